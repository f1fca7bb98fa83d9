"""Arabic text for the table generators: the letters and marks by name, a
word as units (a letter and its marks), the normal spelling of a source
form, the unvocalised key of a verb, and the hamza seats of a predicted
form."""

import unicodedata


FATHA, DAMMA, KASRA, SHADDA, SUKUN = "\u064e", "\u064f", "\u0650", "\u0651", "\u0652"
ALEF, MAQSURA, WAW, YAA = "\u0627", "\u0649", "\u0648", "\u064a"
HAMZA_ALEF, WASLA = "\u0623", "\u0671"
VOWELS = FATHA + DAMMA + KASRA
WEAK = ALEF + MAQSURA + WAW + YAA
GUTTURAL = "\u062d\u0639\u0647\u062e\u063a\u0621\u0623\u0624\u0626"


def is_mark(c):
    return "\u064b" <= c <= "\u0652" or c == "\u0670"


def units(text):
    out = []
    for c in text:
        if is_mark(c):
            if out:
                out[-1][1].append(c)
        else:
            out.append([c, []])
    return out


def flat(us):
    return unicodedata.normalize("NFC", "".join(b + "".join(m) for b, m in us))


def vowel_of(unit):
    for m in unit[1]:
        if m in VOWELS:
            return m
    return None


def set_vowel(unit, v):
    """Replaces the unit's short vowel (or sukun) by v, keeping a shadda."""
    unit[1] = [m for m in unit[1] if m not in VOWELS + SUKUN] + [v]


def unvocalised(text):
    return "".join(c for c in text if not is_mark(c))


def normalise(text):
    text = unicodedata.normalize("NFC", text.strip()).replace(WASLA, ALEF)
    us = units(text)
    # A long alef written bare after an unvowelled consonant: qaala.  The
    # silent alef after the plural waw stays as it is.
    for i in range(1, len(us)):
        b, m = us[i]
        pb, pm = us[i - 1]
        if b != ALEF or m or any(x in VOWELS + SUKUN for x in pm):
            continue
        if pb in (ALEF, MAQSURA, "\u0622") or (pb == WAW and i == len(us) - 1):
            continue
        pm.append(FATHA)
    # Some paradigms write a sukun on a long vowel (يُبْقِيْنَ, أُوْقِفَ).
    for i in range(1, len(us)):
        b, m = us[i]
        pv = vowel_of(us[i - 1])
        if m == [SUKUN] and ((b == YAA and pv == KASRA) or (b == WAW and pv == DAMMA)):
            us[i][1] = []
    return flat(us)


def source_row_key(lemma):
    """The key of a source lemma in the tables: its bare perfect."""
    return unvocalised(normalise(lemma))


def perfect_of_lemma(lemma):
    """The lemma with its final vowel, or None when it is unvocalised."""
    text = normalise(lemma)
    us = units(text)
    if not us or not any(m for _, m in us):
        return None
    last = us[-1]
    if last[0] not in (ALEF, MAQSURA) and vowel_of(last) is None and SUKUN not in last[1]:
        last[1].append(FATHA)
    return flat(us)


def seat(text):
    """Writes a hamza of a predicted form on its seat: after or with kasra on
    yaa, else after or with damma on waw, else on alef (يُؤَثِّرُ)."""
    us = units(text)
    for i in range(1, len(us)):
        # A hamza written on the line after a long vowel (تَسَاءَلَ) goes on
        # yaa when it takes kasra (the passive تُسُوئِلَ, like سُوئِلَ).
        if us[i][0] == "\u0621" and i < len(us) - 1 and vowel_of(us[i]) == KASRA:
            us[i][0] = "\u0626"
            continue
        # ... and stays on the line when it takes fatha (the passive يُلَاءَمُ,
        # يُوءَدُ).
        if us[i][0] in "\u0623\u0626" and us[i - 1] in ([ALEF, []], [WAW, []], [WAW, [SUKUN]]) and i < len(us) - 1 \
                and vowel_of(us[i]) == FATHA:
            us[i][0] = "\u0621"
            continue
        # After a silent ya it sits on ya (يَيْئَسُ).
        if us[i][0] in "\u0623\u0626" and us[i - 1] == [YAA, [SUKUN]] and i < len(us) - 1:
            us[i][0] = "\u0626"
            continue
        if us[i][0] not in "\u0623\u0624\u0626":
            continue
        # A final hamza sits by the vowel before it alone (يَمْلَأُ).
        vs = {vowel_of(us[i - 1])} if i == len(us) - 1 else {vowel_of(us[i]), vowel_of(us[i - 1])}
        if vs == {None}:
            continue
        us[i][0] = "\u0626" if KASRA in vs else "\u0624" if DAMMA in vs else HAMZA_ALEF
    # Alif maqsura after ya is written as alef (يُحَيَّا, not يُحَيَّى).
    if len(us) >= 2 and us[-1] == [MAQSURA, []] and us[-2][0] == YAA and vowel_of(us[-2]) == FATHA:
        us[-1][0] = ALEF
    return flat(us)
