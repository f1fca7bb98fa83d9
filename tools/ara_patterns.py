"""The regular patterns of the Arabic stems, by which tools/ara_lexicon.py
derives the principal parts a paradigm does not show: the imperfect of a
perfect whose pattern fixes it, a Form I imperfect from its stem vowel,
and the passive parts."""

from ara_text import (
    ALEF, DAMMA, FATHA, HAMZA_ALEF, KASRA, MAQSURA, SHADDA, SUKUN, WAW, WEAK, YAA, flat,
    normalise, seat, set_vowel, units, vowel_of)


def passive_perfect(pa):
    """The regular passive of a perfect: u before the last radicals, i on the
    one before the last (kutiba, ustuktiba, qīla, rumiya, umtudda)."""
    us = units(pa)
    if us and us[0][0] == "\u0622" and not us[0][1]:
        # ʾāṯara, ʾāxā: the long ā of the first syllable becomes ū (أُوثِرَ).
        us = [[HAMZA_ALEF, [DAMMA]], [WAW, []]] + us[1:]
    elif len(us) == 4 and us[0][0] == HAMZA_ALEF and us[1][0] == YAA and us[1][1] == [SUKUN]:
        # ʾayqaẓa: ū after the damma is written with waw (أُوقِظَ).
        us[1][0] = WAW
    n = len(us)
    if n < 2:
        return None
    last = us[-1]
    if last[0] in (MAQSURA, ALEF) and not last[1]:  # رَمَى, دَعَا
        last[0], last[1] = YAA, [FATHA]
        pen = n - 2
    elif SHADDA in last[1] and n == 3 and us[1] == [ALEF, []]:
        # Form III of a doubled root (رَادَّ): its long ā is ū (رُودَّ).
        set_vowel(us[0], DAMMA)
        us[1][0] = WAW
        return flat(us)
    elif us[-2][0] == ALEF and not us[-2][1]:  # hollow قَالَ
        us[-2][0] = YAA
        pen = n - 3
        if pen < 0:
            return None
        set_vowel(us[pen], KASRA)
        for u in us[:pen]:
            if vowel_of(u):
                set_vowel(u, DAMMA)
        return flat(us)
    elif SHADDA in last[1]:  # doubled: the geminate keeps its fatha
        pen = n - 2
        v = DAMMA if n == 2 or (us[0][0] == ALEF and n == 4) else KASRA
        for u in us[:pen]:
            if vowel_of(u):
                set_vowel(u, DAMMA)
            elif u[0] == ALEF and not u[1]:
                u[0], u[1] = WAW, []
        if vowel_of(us[pen]):
            set_vowel(us[pen], v)
        return flat(us)
    else:
        pen = n - 2
    for i, u in enumerate(us[:pen]):
        if vowel_of(u):
            set_vowel(u, DAMMA)
        elif u[0] == ALEF and not u[1] and i > 0:  # Form III/VI kaataba -> kuutiba
            u[0] = WAW
    if us[pen][0] in WEAK and not us[pen][1]:
        return None
    set_vowel(us[pen], KASRA)
    return flat(us)


def passive_imperfect(ia):
    """yuktabu, yuqaalu, yurmaa, yumaddu from the active imperfect."""
    us = units(ia)
    n = len(us)
    if n < 3:
        return None
    set_vowel(us[0], DAMMA)
    last = us[-1]
    # defective; a vowelled waw or yaa before the last letter is a consonant
    # (yudāwī, yudāwā)
    if last[0] in (WAW, YAA) and not last[1] and (us[-2][0] not in WEAK or vowel_of(us[-2])):
        set_vowel(us[-2], FATHA)
        last[0] = MAQSURA
    elif last[0] == MAQSURA:
        pass
    elif us[-2][0] in (WAW, YAA, ALEF) and not us[-2][1] and n >= 4:  # hollow
        us[-2][0] = ALEF
        set_vowel(us[-3], FATHA)
    elif vowel_of(us[-2]):
        set_vowel(us[-2], FATHA)
    return flat(us)


# Form I imperfects the paradigms do not show, and common verbs the source
# lacks: lemma -> (perfect, imperfect, has passive).
def form1_imperfect(pa, v):
    """The Form I imperfect with stem vowel v (u, i, a): yaktubu, yaʿidu
    (initial waw dropped), yaqūlu, yarmī, yamuddu."""
    vowel = {"u": DAMMA, "i": KASRA, "a": FATHA}[v]
    long = {"u": WAW, "i": YAA, "a": ALEF}[v]
    us = units(pa)
    if len(us) == 2 and SHADDA in us[1][1]:
        out = [[YAA, [FATHA]], [us[0][0], [vowel]], [us[1][0], [DAMMA, SHADDA]]]
    elif len(us) != 3:
        return None
    elif us[1][0] == ALEF and not us[1][1]:
        out = [[YAA, [FATHA]], [us[0][0], [vowel]], [long, []], [us[2][0], [DAMMA]]]
    elif us[2][0] in (MAQSURA, ALEF, YAA) and (not us[2][1] or vowel_of(us[1]) == KASRA):
        final = {"u": WAW, "i": YAA, "a": MAQSURA}[v]
        out = [[YAA, [FATHA]], [us[0][0], [SUKUN]], [us[1][0], [vowel]], [final, []]]
    elif us[0][0] == WAW:
        out = [[YAA, [FATHA]], [us[1][0], [vowel]], [us[2][0], [DAMMA]]]
    else:
        out = [[YAA, [FATHA]], [us[0][0], [SUKUN]], [us[1][0], [vowel]], [us[2][0], [DAMMA]]]
    return seat(flat(out))


def is_sound(pa):
    """No weak letter, hamza or shadda: the jussive shows the stem vowel."""
    return not any(c in WEAK + SHADDA + "\u0621\u0623\u0624\u0626\u0622" for c in pa)


def is_defective(pa):
    us = units(pa)
    return bool(us) and (us[-1][0] in (MAQSURA, ALEF) and not us[-1][1] or us[-1][0] in (WAW, YAA))


def predict_imperfect(pa):
    """The imperfect of a perfect whose pattern fixes it, or None."""
    us = units(pa)
    if len(us) >= 3 and us[-1][0] in (MAQSURA, ALEF) and not us[-1][1] and vowel_of(us[-2]) == FATHA:
        if len(us) == 3 and vowel_of(us[0]) == FATHA and us[0][0] not in (ALEF, HAMZA_ALEF) \
                and SHADDA not in us[1][1]:
            # Form I: رَمَى يَرْمِي, دَعَا يَدْعُو
            v, w = (KASRA, YAA) if us[-1][0] == MAQSURA else (DAMMA, WAW)
            return flat([[YAA, [FATHA]], [us[0][0], [SUKUN]], [us[1][0], [v]], [w, []]])
        # A derived stem: conjugate it as if sound, then the last radical
        # becomes the long vowel of the stem vowel (yuʿṭī, yatamannā).
        sound = predict_sound_imperfect(flat(us[:-1] + [["X", [FATHA]]]))
        if sound is None or not sound.endswith("X" + DAMMA):
            return None
        stem = units(sound[:-2])
        v = vowel_of(stem[-1])
        w = {KASRA: YAA, DAMMA: WAW, FATHA: MAQSURA}.get(v)
        if w is None:
            return None
        return flat(stem + [[w, []]])
    return predict_sound_imperfect(pa)


def predict_sound_imperfect(pa):
    """The imperfect of a perfect whose pattern fixes it (derived stems and
    the vowel-determined Form I classes), or None."""
    us = units(pa)
    n = len(us)
    bases = "".join(b for b, _ in us)
    # Form I triliteral: C a C v C a / C a C a ى / C a C a ا / C a C C (doubled)
    if n == 3 and us[0][0] != ALEF and vowel_of(us[0]) == FATHA and SHADDA not in us[1][1] \
            and SHADDA not in us[2][1]:
        c1, c2, c3 = us
        v2 = vowel_of(c2)
        if c3[0] in (MAQSURA, ALEF) and not c3[1]:
            return None
        if c2[0] == ALEF and not c2[1]:
            return None  # hollow: the middle radical is not shown
        if v2 == KASRA:
            if c1[0] == WAW:
                return None
            if c3[0] == YAA:  # بَقِيَ يَبْقَى
                return flat([[YAA, [FATHA]], [c1[0], [SUKUN]], [c2[0], [FATHA]], [MAQSURA, []]])
            return flat([[YAA, [FATHA]], [c1[0], [SUKUN]], [c2[0], [FATHA]], [c3[0], [DAMMA]]])
        if v2 == DAMMA:
            return flat([[YAA, [FATHA]], [c1[0], [SUKUN]], [c2[0], [DAMMA]], [c3[0], [DAMMA]]])
        return None
    # Form II: C a C C a C a -> yu C a C C i C u
    if n == 3 and SHADDA in us[1][1] and vowel_of(us[0]) == FATHA:
        return flat([[YAA, [DAMMA]], [us[0][0], [FATHA]], [us[1][0], [KASRA, SHADDA]], [us[2][0], [DAMMA]]])
    # Form III: C a ا C a C a
    if n == 4 and us[1][0] == ALEF and not us[1][1] and us[3][0] not in WEAK:
        return flat([[YAA, [DAMMA]], [us[0][0], [FATHA]], [ALEF, []], [us[2][0], [KASRA]], [us[3][0], [DAMMA]]])
    # Form IV sound: أ a C sukun C a C a; an initial yaa becomes the waw of
    # the long ū after the damma (أَيْقَظَ يُوقِظُ, like أَوْقَفَ يُوقِفُ).
    if n == 4 and us[0][0] == HAMZA_ALEF and SUKUN in us[1][1] and us[3][0] not in WEAK:
        c1 = WAW if us[1][0] == YAA else us[1][0]
        return flat([[YAA, [DAMMA]], [c1, [SUKUN]], [us[2][0], [KASRA]], [us[3][0], [DAMMA]]])
    # Form V and VI: ta + II / III, imperfect keeps fatha throughout
    if n >= 4 and us[0][0] == "\u062a" and vowel_of(us[0]) == FATHA and vowel_of(us[1]) == FATHA \
            and us[-1][0] not in WEAK:
        rest = [[b, list(m)] for b, m in us]
        rest[-1][1] = [DAMMA]
        return flat([[YAA, [FATHA]]] + rest)
    # Forms VII, VIII, X: اِ ... -> ya ... i C u; hollow VII and VIII keep
    # their ā (yazdādu), hollow X has ī (yastaʿīnu); doubled VII and VIII
    # keep the fatha (yabtazzu), doubled X has kasra (yastamiddu).
    if n >= 4 and us[0][0] == ALEF and vowel_of(us[0]) == KASRA and us[-1][0] not in WEAK:
        body = [[b, list(m)] for b, m in us[1:]]
        form_x = len(body) >= 3 and body[0][0] == "\u0633" and body[1][0] == "\u062a"
        if body[-2][0] == ALEF and not body[-2][1]:
            if form_x:
                body[-2][0] = YAA
                set_vowel(body[-3], KASRA)
        elif SHADDA in body[-1][1]:
            if form_x:
                set_vowel(body[-2], KASRA)
        elif body[-2][0] in WEAK and not body[-2][1]:
            return None
        else:
            set_vowel(body[-2], KASRA)
        body[-1][1] = [m for m in body[-1][1] if m == SHADDA] + [DAMMA]
        return flat([[YAA, [FATHA]]] + body)
    # Form IV hollow and doubled: أَقَامَ يُقِيمُ, أَتَمَّ يُتِمُّ
    if us[0][0] == HAMZA_ALEF and vowel_of(us[0]) == FATHA:
        if n == 4 and us[2][0] == ALEF and not us[2][1]:
            return flat([[YAA, [DAMMA]], [us[1][0], [KASRA]], [YAA, []], [us[3][0], [DAMMA]]])
        if n == 3 and SHADDA in us[2][1]:
            return flat([[YAA, [DAMMA]], [us[1][0], [KASRA]], [us[2][0], [DAMMA, SHADDA]]])
    # Form IV of a hamza-initial root: آمَنَ يُؤْمِنُ
    if n == 3 and us[0][0] == "\u0622" and not us[0][1] and us[2][0] not in WEAK:
        return flat([[YAA, [DAMMA]], ["\u0624", [SUKUN]], [us[1][0], [KASRA]], [us[2][0], [DAMMA]]])
    # Quadriliteral: C a C sukun C a C a -> yu C a C sukun C i C u
    if n == 4 and vowel_of(us[0]) == FATHA and SUKUN in us[1][1] and us[3][0] not in WEAK:
        return flat([[YAA, [DAMMA]], [us[0][0], [FATHA]], [us[1][0], [SUKUN]], [us[2][0], [KASRA]], [us[3][0], [DAMMA]]])
    return None


def passive_of(pa, ia):
    """The passive imperfect; an assimilated Form I gets its waw back
    (وَعَدَ يَعِدُ يُوعَدُ)."""
    us, ius = units(pa), units(ia)
    if len(us) == 3 and us[0][0] == WAW and len(ius) == 3:
        ia = flat([ius[0], [WAW, [SUKUN]], [ius[1][0], [DAMMA]], ius[2]])
        return normalise(seat(passive_imperfect(ia)))
    return seat_or_none(passive_imperfect(ia))


def seat_or_none(text):
    return seat(text) if text else None


def intransitive(pa):
    """Stems that form no personal passive: Forms VII and IX, the stative
    Form I faʿula."""
    us = units(pa)
    # Form VII inCaCaCa; inta- is Form VIII of a root with initial n
    # (intaqada, intahaza), which has a passive.
    if us and us[0][0] == ALEF and len(us) >= 3 and us[1][0] == "\u0646" and SUKUN in us[1][1] \
            and us[2][0] != "\u062a":
        return True
    if us and SHADDA in us[-1][1] and us[0][0] == ALEF:
        return len(us) == 4 and SUKUN in us[1][1] and us[2][0] != "\u062a"
    if len(us) == 3 and vowel_of(us[1]) == DAMMA:
        return True
    return False
