#!/usr/bin/env python3
"""Builds the Arabic tables from the UniMorph paradigms and reports coverage.

    python tools/ara_lexicon.py lexicon   # writes data/ara/lexicon.tsv
    python tools/ara_lexicon.py check     # cells the module reproduces, and the accuracy
    python tools/ara_lexicon.py residue   # writes data/ara/overrides.tsv

The source (UniMorph Arabic, lemma TAB form TAB features, read through
tools/common.py)
spells its lemmas three ways: fully vocalised ("هَجَمَ"), without the final
vowel and with the shadda before the vowel ("عَكَّر"), or with alef wasla and
bare long alef ("ٱِنْتَقَد", "تَقاعَس").  Every lemma and form is brought to
NFC (which puts the vowel before the shadda), alef wasla becomes alef, a bare
long alef gets the fatha of the consonant before it, and the lemma gets its
final fatha.  The key of a row is the unvocalised perfect.

The four principal parts (3 sg masc perfect and imperfect, active and
passive) come from the paradigm's own cells where it has them, otherwise
from another cell of the same tense (stripping its person affixes), otherwise
from the regular patterns of the derived stems; a Form I imperfect whose stem
vowel the source does not show is taken from FORM_I or the row is left out.
FORM_I, FORM_I_MORE and the DERIVED lists add common verbs the source lacks.

The residue table holds whole cells for the roots the rules do not reach
(is_hard: hamza-initial, hamza-hollow, doubly weak, Form I with an initial
hamza): the source cells the module does not reproduce, the cells of a
doubly weak root conjugated like a sound-rooted verb of the same pattern,
and curated cells (أُوثِرُ, آثِرْ, كُلْ, وَدِدْتُ, أَوْقِفْ).  `residue` runs the
module's rules through common.Runner over the lexicon as `lexicon` writes it
and no residue, so that the table holds only cells the rules do not build.
`check` prints the accuracy.
"""

import collections
import pathlib
import re
import shutil
import sys
import unicodedata

import common

ROOT = pathlib.Path(__file__).resolve().parent.parent
LEXICON = ROOT / "data" / "ara" / "lexicon.tsv"
OVERRIDES = ROOT / "data" / "ara" / "overrides.tsv"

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


# ---- Source cells --------------------------------------------------------

PERSONS = {"1": 1, "2": 2, "3": 3}


def parse_tag(tag):
    """(mood, passive, person, number, gender) or None; mood 'SJ' is the
    source's mood-less imperfect, which stands for subjunctive and jussive."""
    comps = set(tag.split(";"))
    if comps & {"V.PTCP", "V.MSDR"}:
        return None
    person = next((PERSONS[c] for c in comps if c in PERSONS), None)
    number = next((c for c in ("SG", "DU", "PL") if c in comps), None)
    if person is None or number is None:
        return None
    gender = "FEM" if "FEM" in comps else "MASC" if "MASC" in comps else None
    passive = "PASS" in comps
    if "IMP" in comps:
        mood = "IMP"
    elif comps & {"PRF", "PFV"}:
        mood = "PRF"
    elif comps & {"JUS", "LGSPEC1"}:
        mood = "JUS"
    elif "SBJV" in comps:
        mood = "SBJV"
    elif "IND" in comps:
        mood = "IND"
    else:
        mood = "SJ"
    return mood, passive, person, number, gender


ROW = [(1, "SG", None), (2, "SG", "MASC"), (2, "SG", "FEM"), (3, "SG", "MASC"), (3, "SG", "FEM"),
       (2, "DU", None), (3, "DU", "MASC"), (3, "DU", "FEM"), (1, "PL", None), (2, "PL", "MASC"),
       (2, "PL", "FEM"), (3, "PL", "MASC"), (3, "PL", "FEM")]
IMP_ROW = [(2, "SG", "MASC"), (2, "SG", "FEM"), (2, "DU", None), (2, "PL", "MASC"), (2, "PL", "FEM")]


def slot(person, number, gender, row):
    for i, (p, n, g) in enumerate(row):
        if p == person and n == number and (g is None or g == (gender or "MASC")):
            return i
    return None


def canonical_tag(person, number, gender, mood, passive):
    comps = [str(person), number]
    if gender:
        comps.append(gender)
    comps += {"PRF": ["PRF", "PST", "IND"], "IND": ["IPFV", "IND"], "SBJV": ["SBJV"],
              "JUS": ["JUS"], "IMP": ["IMP"]}[mood]
    comps.append("PASS" if passive else "ACT")
    return "V;" + ";".join(sorted(comps))


def read_source():
    """lemma -> list of (cell, form), cell = (mood, passive, person, number, gender)."""
    by = collections.defaultdict(list)
    for lemma, paradigm in common.unimorph("ara").items():
        if not lemma.strip():
            continue
        for raw, features in paradigm:
            cell = parse_tag(";".join(c.strip() for c in features))
            if cell is None:
                by[lemma]  # the lemma exists even when all its cells are non-finite
                continue
            form = spelling(normalise(raw), cell)
            if not form:
                continue
            by[lemma].append((cell, form))
    return by


# ---- Principal parts from cells -------------------------------------------

def spelling(form, cell):
    """Brings the spelling conventions of some paradigms to the one of the
    rest: the silent alef after the plural waw (تَعْتَرِفُو), the final sukun
    (كَتَبَت, كَتَبْتُم) and no sukun on a long vowel (يُبْقِيْنَ)."""
    mood, _, _, number, gender = cell
    us = units(form)
    if not us:
        return form
    if number == "PL" and gender == "MASC" and mood != "IND" and us[-1][0] == WAW and not us[-1][1] \
            and len(us) > 1 and vowel_of(us[-2]) == DAMMA:
        us.append([ALEF, []])
    # The dual alef after a radical waw wants its fatha (تَغْزُوَا, تَلَوَا).
    if number == "DU" and len(us) > 2 and us[-1] == [ALEF, []] and us[-2] == [WAW, []]:
        us[-2][1].append(FATHA)
    # A hamza written on the line after a kasra sits on yaa (تُهَيِّئِينَ,
    # where one paradigm has تُهَيِّءِينَ).
    for i in range(1, len(us)):
        if us[i][0] == "\u0621" and vowel_of(us[i - 1]) == KASRA:
            us[i][0] = "\u0626"
    last = us[-1]
    if not last[1] and last[0] not in WEAK + "\u0622":
        last[1].append(SUKUN)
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
        # ... and stays on the line when it takes fatha (the passive يُلَاءَمُ).
        if us[i][0] in "\u0623\u0626" and us[i - 1] == [ALEF, []] and i < len(us) - 1 \
                and vowel_of(us[i]) == FATHA:
            us[i][0] = "\u0621"
            continue
        if us[i][0] not in "\u0623\u0624\u0626":
            continue
        # A final hamza sits by the vowel before it alone (يَمْلَأُ).
        vs = {vowel_of(us[i - 1])} if i == len(us) - 1 else {vowel_of(us[i]), vowel_of(us[i - 1])}
        if vs == {None}:
            continue
        us[i][0] = "\u0626" if KASRA in vs else "\u0624" if DAMMA in vs else HAMZA_ALEF
    return flat(us)


BARE = {(1, "SG", None), (2, "SG", "MASC"), (3, "SG", "MASC"), (3, "SG", "FEM"), (1, "PL", None)}


def imperfect_from_cells(cells, passive, defective=False, sound=False):
    """3 sg masc indicative from the imperfect cells of one voice; a
    defective verb only from its singular cells."""
    best = None
    for (mood, pas, person, number, gender), form in cells:
        if pas != passive or mood not in ("IND", "SBJV", "SJ"):
            continue
        key = (person, number, gender if person != 1 else None)
        us = units(form)
        if len(us) < 2:
            continue
        cand, rank = None, 9
        if mood == "IND" and key == (3, "SG", "MASC"):
            return form
        if mood == "IND" and key in BARE:
            us[0][0] = YAA
            cand, rank = flat(us), 1
        elif mood == "SBJV" and key in BARE:
            us[0][0] = YAA
            last = us[-1]
            if last[0] in (WAW, YAA) and vowel_of(last) == FATHA:
                last[1] = [m for m in last[1] if m != FATHA]
            elif last[0] == MAQSURA:
                pass
            elif vowel_of(last) == FATHA:
                set_vowel(last, DAMMA)
            else:
                continue
            cand, rank = flat(us), 2
        elif not defective and mood == "IND" and number in ("DU", "PL") and person != 1 and not (number == "PL" and gender == "FEM"):
            tail = [b for b, _ in us[-2:]]
            if tail not in ([ALEF, "\u0646"], [WAW, "\u0646"]):
                continue
            stem = us[:-2]
            if len(stem) < 2 or stem[-1][0] in WEAK or vowel_of(stem[-1]) is None:
                continue
            if tail[0] == WAW and SHADDA not in stem[-1][1] and vowel_of(stem[-1]) != DAMMA:
                continue
            stem[0][0] = YAA
            set_vowel(stem[-1], DAMMA)
            cand, rank = flat(stem), 3
        elif not defective and mood == "IND" and key == (2, "SG", "FEM"):
            tail = [b for b, _ in us[-2:]]
            stem = us[:-2]
            if tail != [YAA, "\u0646"] or len(stem) < 2 or vowel_of(stem[-1]) != KASRA:
                continue
            stem[0][0] = YAA
            set_vowel(stem[-1], DAMMA)
            cand, rank = flat(stem), 4
        elif sound and mood == "JUS" and key in BARE and us[-1][1] == [SUKUN]:
            us[0][0] = YAA
            us[-1][1] = [DAMMA]
            cand, rank = flat(us), 5
        if cand and (best is None or rank < best[1]):
            best = (cand, rank)
    return best[0] if best else None


def perfect_from_cells(cells, passive):
    """3 sg masc perfect; the active only from that very cell (a defective
    dual رَمَيَا does not give رَمَى back), the passive also from the 3rd
    person feminine and dual cells."""
    best = None
    for (mood, pas, person, number, gender), form in cells:
        if pas != passive or mood != "PRF" or person != 3:
            continue
        if number == "SG" and gender != "FEM":
            return form
        if not passive:
            continue
        us = units(form)
        cand = None
        if number == "SG" and form.endswith(FATHA + "\u062a" + SUKUN):
            cand = form[: -2]
        elif number == "DU" and gender == "FEM" and form.endswith(FATHA + "\u062a" + FATHA + ALEF):
            cand = form[: -3]
        elif number == "DU" and gender != "FEM" and form.endswith(FATHA + ALEF):
            cand = form[: -1]
        if cand and len(units(cand)) >= 2:
            best = cand
    return best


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
CURATED = {
    "كتب": ("كَتَبَ", "يَكْتُبُ", True),
    "مد": ("مَدَّ", "يَمُدُّ", True),
    "آنث": ("آنَثَ", "يُؤْنِثُ", False),
    "أكرم": ("أَكْرَمَ", "يُكْرِمُ", True),
    "أكد": ("أَكَّدَ", "يُؤَكِّدُ", True),
    "سكن": ("سَكَنَ", "يَسْكُنُ", True),
    # The paradigm of لان mixes Form I لَانَ يَلِينُ with the imperfect of Form
    # IV أَلَانَ يُلِينُ.
    "لان": ("لَانَ", "يَلِينُ", False),
    # Paradigms whose imperfect the source spells with a misplaced hamza or
    # the wrong stem vowel.
    "ملأ": ("مَلَأَ", "يَمْلَأُ", True),
    "برئ": ("بَرِئَ", "يَبْرَأُ", False),
    "نأى": ("نَأَى", "يَنْأَى", False),
    "أمل": ("أَمَلَ", "يَأْمُلُ", True),
    "استاء": ("اِسْتَاءَ", "يَسْتَاءُ", False),
    # Common verbs the source lacks.
    "أساء": ("أَسَاءَ", "يُسِيءُ", True),
    "أرى": ("أَرَى", "يُرِي", True),
    "حيي": ("حَيِيَ", "يَحْيَا", False),
    "وفى": ("وَفَى", "يَفِي", True),
    "قوي": ("قَوِيَ", "يَقْوَى", False),
    "غني": ("غَنِيَ", "يَغْنَى", False),
    "ولي": ("وَلِيَ", "يَلِي", True),
    "وعى": ("وَعَى", "يَعِي", True),
    "أوشك": ("أَوْشَكَ", "يُوشِكُ", False),
    # Form III of a hamza-initial root (the derived patterns would read آ
    # as Form IV).
    "آخذ": ("آخَذَ", "يُؤَاخِذُ", True),
    # "to wake up" has no passive (the source's اُسْتُيْقِظَ).
    "استيقظ": ("اِسْتَيْقَظَ", "يَسْتَيْقِظُ", False),
    # An assimilated verb that keeps its waw (a-imperfect).
    "وجل": ("وَجِلَ", "يَوْجَلُ", False),
    # Form VI of roots with an initial hamza (the long ā written as madda).
    "تآمر": ("تَآمَرَ", "يَتَآمَرُ", False),
    "تآكل": ("تَآكَلَ", "يَتَآكَلُ", False),
    "تآلف": ("تَآلَفَ", "يَتَآلَفُ", False),
}

# Second verbs of one unvocalised spelling (وَثِقَ beside وَثَّقَ): listed after
# the row the key serves, found by the vowels a user types.
# (perfect, imperfect, has passive)
ALTERNATES = [
    ("وَثِقَ", "يَثِقُ", True), ("رَوَى", "يَرْوِي", True), ("وَلِيَ", "يَلِي", True),
    ("عَلَّمَ", "يُعَلِّمُ", True), ("دَرَّسَ", "يُدَرِّسُ", True),
    ("أَلِفَ", "يَأْلَفُ", True), ("أَلِمَ", "يَأْلَمُ", False),
]


# Form I verbs whose spelling serves a commoner Form II (صَدَّقَ, then
# صَدَقَ): (perfect, vowel[, passive?]), found by typed vowels.
FORM_I_SECOND = [
    ("صَدَقَ", "u"), ("فَرَقَ", "u"), ("سَلِمَ", "a", False), ("حَسُنَ", "u", False),
    ("صَغُرَ", "u", False), ("كَمُلَ", "u", False), ("طَهُرَ", "u", False), ("فَضَلَ", "u"),
    ("مَثُلَ", "u", False), ("نَظَمَ", "i"),
    ("حَرَمَ", "i"), ("خَلَفَ", "u"), ("سَخِرَ", "a"), ("نَعِمَ", "a", False), ("صَلُحَ", "u", False),
    ("حَزَنَ", "u"), ("كَلِفَ", "a", False), ("بَرَعَ", "a", False), ("عَجِزَ", "a", False),
    ("قَضَمَ", "a"), ("هَنَأَ", "a", False), ("عَلِقَ", "a", False),
]

# Form II verbs far commoner than the Form I verb of their spelling, which
# the source gives (مَثَّلَ "represent" before مَثُلَ "appear"): the key serves
# them, the Form I verb comes second (FORM_I_SECOND).
DERIVED_FIRST = ["مَثَّلَ", "نَظَّمَ"]

# Form II verbs whose spelling serves a commoner Form I (قَدِمَ, then قَدَّمَ).
DERIVED_SECOND = [
    "قَدَّمَ", "كَذَّبَ", "عَرَّفَ", "بَلَّغَ", "كَسَّرَ", "قَطَّعَ", "جَمَّعَ", "نَزَّلَ", "خَرَّجَ",
    "كَبَّرَ", "قَرَّبَ", "عَبَّرَ", "قَبَّلَ", "خَلَّصَ", "غَرَّقَ", "وَلَّدَ", "فَرَّحَ", "فَهَّمَ",
    "جَرَّحَ", "جَهَّلَ", "شَرَّحَ", "كَثَّرَ", "عَمَّرَ", "نَشَّطَ", "سَخَّنَ", "بَرَّدَ", "ضَحَّكَ",
    "عَلَّمَ", "دَرَّسَ", "حَمَّلَ", "رَكَّبَ", "خَزَّنَ", "شَغَّلَ", "حَدَّثَ", "عَبَّدَ",
    "قَدَّرَ", "هَرَّبَ", "قَصَّرَ", "حَكَّمَ", "هَجَّرَ", "وَرَّدَ", "شَطَّبَ", "نَقَّلَ", "مَلَّكَ",
    "سَرَّبَ", "سَكَّنَ", "عَقَّدَ", "دَعَّمَ", "هَدَّمَ", "رَحَّلَ", "مَتَّعَ", "صَعَّدَ", "دَوَّى",
    "أَسَرَّ", "أَلَّمَ",
]


def second_verbs():
    """(perfect, imperfect, has passive) of every listed verb that may stand
    second under its spelling: ALTERNATES (kept even where the root is one
    the rules do not reach), FORM_I_SECOND and the derived stems."""
    out = list(ALTERNATES)
    for entry in FORM_I_SECOND:
        out.append((entry[0], form1_imperfect(entry[0], entry[1]), entry[2] if len(entry) > 2 else True))
    for pa in (DERIVED_SECOND + DERIVED + DERIVED_MORE + DERIVED_COMMON + DERIVED_EXTRA
               + DERIVED_FURTHER + DERIVED_LATEST):
        if (ia := predict_imperfect(pa)):
            out.append((pa, seat(ia), not intransitive(pa)))
    return out


def alternate_rows(rows):
    """(key, parts) of the second verbs whose key serves another verb; one
    row per verb, none for a root the rules do not reach (its residue cells
    are those of the key's verb)."""
    out, seen = [], set()
    for n, (pa, ia, has_passive) in enumerate(second_verbs()):
        key, pa = unvocalised(pa), normalise(pa)
        if key not in rows or normalise(rows[key][0]) == pa or pa in seen:
            continue
        if n >= len(ALTERNATES) and hard_parts(key, pa, ia):
            continue
        seen.add(pa)
        pp = seat_or_none(passive_perfect(pa)) if has_passive else None
        ip = passive_of(pa, ia) if has_passive else None
        out.append((key, tuple(normalise(x) if x else None for x in (pa, ia, pp, ip))))
    return out


# Form I verbs whose imperfect vowel the paradigms do not show (or that the
# source lacks): key -> (perfect, stem vowel of the imperfect: u, i or a, for
# a hollow verb its long vowel, for a defective one its final[, passive?]).
FORM_I = {
    "بصق": ("بَصَقَ", "u"), "بلغ": ("بَلَغَ", "u"), "جرح": ("جَرَحَ", "a"), "حبك": ("حَبَكَ", "u"),
    "حجز": ("حَجَزَ", "i"), "حذف": ("حَذَفَ", "i"), "حظر": ("حَظَرَ", "u"), "حفر": ("حَفَرَ", "i"),
    "خطر": ("خَطَرَ", "u"), "خلع": ("خَلَعَ", "a"), "خلق": ("خَلَقَ", "u"), "خنق": ("خَنَقَ", "u"),
    "دخل": ("دَخَلَ", "u"), "دعم": ("دَعَمَ", "a"), "دهم": ("دَهَمَ", "a"), "ذكر": ("ذَكَرَ", "u"),
    "ربط": ("رَبَطَ", "u"), "رزق": ("رَزَقَ", "u"), "رسم": ("رَسَمَ", "u"), "رفد": ("رَفَدَ", "i"),
    "رمز": ("رَمَزَ", "u"), "رمق": ("رَمَقَ", "u"), "زرع": ("زَرَعَ", "a"), "سبح": ("سَبَحَ", "a"),
    "سحب": ("سَحَبَ", "a"), "سطع": ("سَطَعَ", "a"), "سكت": ("سَكَتَ", "u"), "سلب": ("سَلَبَ", "u"),
    "شرح": ("شَرَحَ", "a"), "شرق": ("شَرَقَ", "u"), "شطر": ("شَطَرَ", "u"), "شكر": ("شَكَرَ", "u"),
    "صمد": ("صَمَدَ", "u"), "صنع": ("صَنَعَ", "a"), "ضبط": ("ضَبَطَ", "i"), "ضرب": ("ضَرَبَ", "i"),
    "طرد": ("طَرَدَ", "u"), "طلب": ("طَلَبَ", "u"), "طلع": ("طَلَعَ", "u"), "عصف": ("عَصَفَ", "i"),
    "عكف": ("عَكَفَ", "u"), "فطن": ("فَطَنَ", "u"), "فعل": ("فَعَلَ", "a"), "قبع": ("قَبَعَ", "a"),
    "قتل": ("قَتَلَ", "u"), "قطف": ("قَطَفَ", "i"), "قفل": ("قَفَلَ", "u"), "كشف": ("كَشَفَ", "i"),
    "كنس": ("كَنَسَ", "u"), "لمس": ("لَمَسَ", "i"), "منح": ("مَنَحَ", "a"), "منع": ("مَنَعَ", "a"),
    "نبع": ("نَبَعَ", "a"), "نتج": ("نَتَجَ", "u"), "نثر": ("نَثَرَ", "u"), "نحت": ("نَحَتَ", "i"),
    "نذر": ("نَذَرَ", "u"), "نزح": ("نَزَحَ", "a"), "نسج": ("نَسَجَ", "u"), "نسف": ("نَسَفَ", "i"),
    "نشد": ("نَشَدَ", "u"), "نهش": ("نَهَشَ", "a"), "هدم": ("هَدَمَ", "i"), "هزم": ("هَزَمَ", "i"),
    "أجر": ("أَجَرَ", "u"), "أخذ": ("أَخَذَ", "u"), "أمر": ("أَمَرَ", "u"), "ملأ": ("مَلَأَ", "a"),
    "وجد": ("وَجَدَ", "i"), "وسم": ("وَسَمَ", "i"), "وصف": ("وَصَفَ", "i"), "وضع": ("وَضَعَ", "a"),
    "وهب": ("وَهَبَ", "a"), "وعد": ("وَعَدَ", "i"), "وقف": ("وَقَفَ", "i"), "ولد": ("وَلَدَ", "i"),
    "ذهب": ("ذَهَبَ", "a"), "سمع": ("سَمِعَ", "a"), "حمل": ("حَمَلَ", "i"), "رجع": ("رَجَعَ", "i"),
    "ركب": ("رَكِبَ", "a"), "غسل": ("غَسَلَ", "i"), "لعب": ("لَعِبَ", "a"), "نصر": ("نَصَرَ", "u"),
    "فرح": ("فَرِحَ", "a", False), "يبس": ("يَبِسَ", "a", False), "يئس": ("يَئِسَ", "a", False),
    "خرج": ("خَرَجَ", "u"), "جلس": ("جَلَسَ", "i"), "فتح": ("فَتَحَ", "a"), "شرب": ("شَرِبَ", "a"),
    "أكل": ("أَكَلَ", "u"),
    # The source has the rarer عَجِزَ يَعْجَزُ and only Form II عَبَّدَ.
    "عجز": ("عَجَزَ", "i"), "عبد": ("عَبَدَ", "u"),
    "حلا": ("حَلَا", "u", False), "وقد": ("وَقَدَ", "i", False), "دفئ": ("دَفِئَ", "a", False),
    "رأف": ("رَأَفَ", "a"), "وأد": ("وَأَدَ", "i"),
    # hollow
    "جاء": ("جَاءَ", "i"), "جاش": ("جَاشَ", "i"), "جال": ("جَالَ", "u"), "حاد": ("حَادَ", "i"),
    "حاك": ("حَاكَ", "u"), "حال": ("حَالَ", "u"), "ساد": ("سَادَ", "u"), "ساغ": ("سَاغَ", "u"),
    "شاء": ("شَاءَ", "a"), "عاب": ("عَابَ", "i"), "عاث": ("عَاثَ", "i"), "عاد": ("عَادَ", "u"),
    "لام": ("لَامَ", "u"), "هام": ("هَامَ", "i"), "نال": ("نَالَ", "a"), "كان": ("كَانَ", "u", False),
    "مات": ("مَاتَ", "u", False), "نام": ("نَامَ", "a", False), "باع": ("بَاعَ", "i"), "قام": ("قَامَ", "u"),
    "زار": ("زَارَ", "u"), "صار": ("صَارَ", "i", False), "خاف": ("خَافَ", "a"),
    # doubled
    "بت": ("بَتَّ", "u"), "جف": ("جَفَّ", "i", False), "حس": ("حَسَّ", "i"), "حق": ("حَقَّ", "i"),
    "خص": ("خَصَّ", "u"), "رن": ("رَنَّ", "i"), "ضج": ("ضَجَّ", "i", False), "ضل": ("ضَلَّ", "i"),
    "ضم": ("ضَمَّ", "u"), "ظل": ("ظَلَّ", "a", False), "عد": ("عَدَّ", "u"), "غض": ("غَضَّ", "u"),
    "كر": ("كَرَّ", "u"), "كف": ("كَفَّ", "u"), "مس": ("مَسَّ", "a"), "مل": ("مَلَّ", "a"),
    "ود": ("وَدَّ", "a"), "ظن": ("ظَنَّ", "u"), "شد": ("شَدَّ", "u"), "شك": ("شَكَّ", "u"),
    "فر": ("فَرَّ", "i", False), "حج": ("حَجَّ", "u"), "رد": ("رَدَّ", "u"), "دل": ("دَلَّ", "u"),
    # defective
    "بكى": ("بَكَى", "i"), "هدى": ("هَدَى", "i"), "سعى": ("سَعَى", "a"), "مشى": ("مَشَى", "i"),
    "لقي": ("لَقِيَ", "a"), "نسي": ("نَسِيَ", "a"), "أتى": ("أَتَى", "i"), "جرى": ("جَرَى", "i", False),
    "بنى": ("بَنَى", "i"),
}


# Common derived-stem verbs the source lacks; their parts follow the stem.
DERIVED = [
    "تَكَلَّمَ", "اِسْتَقْبَلَ", "اِسْتَخْدَمَ", "تَعَلَّمَ", "عَلَّمَ", "دَرَّسَ", "أَرْسَلَ", "أَخْبَرَ", "اِنْتَظَرَ",
    "اِجْتَمَعَ", "اِسْتَمَعَ", "اِحْتَرَمَ", "أَصْبَحَ", "أَمْسَكَ", "أَغْلَقَ", "سَاعَدَ", "شَاهَدَ", "قَابَلَ",
    "تَذَكَّرَ", "تَحَدَّثَ", "اِنْطَلَقَ", "اِنْكَسَرَ", "أَحْضَرَ", "اِسْتَطَاعَ", "أَرَادَ", "اِحْتَاجَ", "أَعَدَّ",
    "اِسْتَمَرَّ", "اِهْتَمَّ", "أَلْقَى", "اِشْتَرَى", "أَعْطَى", "اِنْتَهَى", "تَمَنَّى", "سَمَّى", "صَلَّى",
    "نَادَى", "اِسْتَثْنَى", "تَرْجَمَ", "تَعَاوَنَ", "تَنَاوَلَ", "اِسْتَفَادَ", "أَقَامَ", "اِخْتَارَ",
]


# More common Form I verbs, from the same knowledge: (perfect, vowel[, passive?]).
FORM_I_MORE = [
    ("نَظَرَ", "u"), ("قَرَأَ", "a"), ("سَأَلَ", "a"), ("عَمِلَ", "a"), ("فَهِمَ", "a"), ("عَرَفَ", "i"),
    ("حَصَلَ", "u"), ("طَبَخَ", "u"), ("رَقَصَ", "u", False), ("سَجَدَ", "u", False), ("سَرَقَ", "i"),
    ("صَبَرَ", "i"), ("صَرَخَ", "u", False), ("ضَحِكَ", "a"), ("عَبَرَ", "u"), ("عَزَفَ", "i"),
    ("غَفَرَ", "i"), ("فَقَدَ", "i"), ("قَصَدَ", "i"), ("كَسَرَ", "i"), ("لَبِسَ", "a"), ("نَزَلَ", "i"),
    ("نَقَلَ", "u"), ("هَجَمَ", "u"), ("حَكَمَ", "u"), ("حَسَبَ", "u"), ("حَضَرَ", "u"), ("حَرَسَ", "u"),
    ("حَلَبَ", "u"), ("حَمِدَ", "a"), ("خَدَمَ", "u"), ("خَزَنَ", "u"), ("دَرَسَ", "u"), ("دَفَعَ", "a"),
    ("دَفَنَ", "i"), ("ذَبَحَ", "a"), ("رَبِحَ", "a"), ("رَحَلَ", "a", False), ("رَسَبَ", "u", False),
    ("رَفَضَ", "u"), ("رَفَعَ", "a"), ("رَكَضَ", "u", False), ("زَعَمَ", "u"), ("سَجَنَ", "u"),
    ("سَحَرَ", "a"), ("سَقَطَ", "u", False), ("شَعَرَ", "u"), ("شَغَلَ", "a"), ("صَدَرَ", "u", False),
    ("صَعِدَ", "a"), ("ضَغَطَ", "a"), ("طَحَنَ", "a"), ("طَرَقَ", "u"), ("ظَلَمَ", "i"), ("عَجَنَ", "i"),
    ("عَدَلَ", "i"), ("عَصَرَ", "i"), ("عَقَدَ", "i"), ("عَكَسَ", "i"), ("غَرَسَ", "i"), ("غَلَبَ", "i"),
    ("فَرَضَ", "i"), ("فَرَكَ", "u"), ("فَصَلَ", "i"), ("قَبَضَ", "i"), ("قَدَرَ", "i"), ("قَرَعَ", "a"),
    ("قَسَمَ", "i"), ("قَصَفَ", "i"), ("قَطَعَ", "a"), ("قَعَدَ", "u", False), ("كَذَبَ", "i"),
    ("كَسَبَ", "i"), ("لَفَظَ", "i"), ("لَمَعَ", "a", False), ("مَدَحَ", "a"), ("مَزَجَ", "u"),
    ("مَسَحَ", "a"), ("مَلَكَ", "i"), ("نَبَحَ", "a", False), ("نَجَحَ", "a", False), ("نَحَرَ", "a"),
    ("نَسَخَ", "a"), ("نَشَرَ", "u"), ("نَصَحَ", "a"), ("نَطَقَ", "i"), ("نَظَمَ", "i"), ("نَفَخَ", "u"),
    ("هَبَطَ", "i", False), ("هَتَفَ", "i", False), ("هَجَرَ", "u"), ("هَرَبَ", "u", False),
    ("هَمَسَ", "i"), ("وَصَلَ", "i"), ("وَلَجَ", "i", False), ("وَزَنَ", "i"), ("وَرَدَ", "i"),
    ("وَقَعَ", "a", False), ("وَثَبَ", "i", False), ("وَجَبَ", "i", False), ("جَمَعَ", "a"),
    ("بَحَثَ", "a"), ("بَعَثَ", "a"), ("بَلَعَ", "a"), ("تَرَكَ", "u"), ("تَبِعَ", "a"),
    ("ثَبَتَ", "u", False), ("جَذَبَ", "i"), ("جَهِلَ", "a"), ("حَدَثَ", "u", False), ("حَرَثَ", "u"),
    ("حَزِنَ", "a", False), ("حَفِظَ", "a"), ("خَسِرَ", "a"), ("خَطَبَ", "u"), ("خَلَطَ", "i"),
    ("دَهَنَ", "u"), ("رَجَمَ", "u"), ("رَصَدَ", "u"), ("رَقَدَ", "u", False), ("سَبَقَ", "i"),
    ("سَتَرَ", "u"), ("سَرَدَ", "u"), ("سَمَحَ", "a"), ("شَتَمَ", "i"), ("عَلِمَ", "a"), ("كَرِهَ", "a"),
    ("شَهِدَ", "a"), ("ظَهَرَ", "a", False), ("نَفَعَ", "a"), ("نَقَصَ", "u"), ("بَرَدَ", "u", False),
    # hollow
    ("صَادَ", "i"), ("صَامَ", "u"), ("طَارَ", "i", False), ("فَاضَ", "i", False), ("فَازَ", "u", False),
    ("قَادَ", "u"), ("لَاحَ", "u", False), ("مَالَ", "i", False), ("نَاحَ", "u", False), ("سَارَ", "i", False),
    ("عَاشَ", "i", False), ("غَابَ", "i", False), ("طَافَ", "u"), ("ذَابَ", "u", False), ("دَارَ", "u", False),
    ("دَامَ", "u", False), ("بَاتَ", "i", False), ("شَاعَ", "i", False), ("صَاغَ", "u"), ("صَاحَ", "i", False),
    ("فَاقَ", "u"), ("هَانَ", "u", False), ("رَاحَ", "u", False), ("تَابَ", "u", False), ("جَاعَ", "u", False),
    ("صَانَ", "u"), ("عَاقَ", "u"), ("كَالَ", "i"), ("سَاقَ", "u"), ("زَادَ", "i"), ("بَاحَ", "u"),
    ("نَامَ", "a", False), ("هَابَ", "a"),
    # doubled
    ("جَرَّ", "u"), ("دَقَّ", "u"), ("رَشَّ", "u"), ("سَدَّ", "u"), ("شَقَّ", "u"), ("صَبَّ", "u"),
    ("عَضَّ", "a"), ("فَكَّ", "u"), ("قَصَّ", "u"), ("لَفَّ", "u"), ("مَرَّ", "u"), ("هَزَّ", "u"),
    ("سَرَّ", "u"), ("ضَرَّ", "u"), ("تَمَّ", "i", False), ("خَفَّ", "i", False), ("قَلَّ", "i", False),
    ("دَبَّ", "i", False), ("شَمَّ", "a"), ("حَلَّ", "u"), ("صَحَّ", "i", False), ("عَمَّ", "u"),
    ("جَفَّ", "i", False), ("حَثَّ", "u"), ("بَثَّ", "u"), ("رَصَّ", "u"),
    # defective
    ("رَعَى", "a"), ("حَمَى", "i"), ("كَفَى", "i"), ("قَضَى", "i"), ("شَكَا", "u"), ("نَجَا", "u", False),
    ("عَفَا", "u"), ("بَدَا", "u", False), ("سَمَا", "u", False), ("غَزَا", "u"), ("مَحَا", "u"),
    ("تَلَا", "u"), ("رَجَا", "u"), ("دَنَا", "u", False), ("عَلَا", "u"), ("نَمَا", "u", False),
    ("شَفَى", "i"), ("جَنَى", "i"), ("رَثَى", "i"), ("سَقَى", "i"), ("قَلَى", "i"), ("كَسَا", "u"),
    ("نَهَى", "a"), ("نَعَى", "a"), ("خَشِيَ", "a"), ("رَضِيَ", "a"), ("بَقِيَ", "a"), ("صَفَا", "u", False),
    ("دَعَا", "u"), ("رَمَى", "i"), ("مَشَى", "i", False), ("بَكَى", "i"), ("هَدَى", "i"),
    ("أَبَهَ", "a"), ("أَسَا", "u"), ("أَنَّ", "i", False), ("سَدَلَ", "u"), ("شَغَفَ", "a"),
    ("مَتَعَ", "a"), ("نَبَغَ", "a", False), ("نَضَحَ", "a"), ("وَرِثَ", "i"), ("وَكَسَ", "i"),
    ("لَأَمَ", "a"),
    ("بَعُدَ", "u", False), ("بَسَطَ", "u"), ("بَطَلَ", "u", False), ("ثَقُلَ", "u", False), ("جَبَرَ", "u"),
    ("جَمَدَ", "u", False), ("حَبَسَ", "i"), ("حَزَمَ", "i"), ("حَسَدَ", "u"), ("حَسَمَ", "i"),
    ("حَشَدَ", "u"), ("حَفَلَ", "i"), ("حَلَفَ", "i", False), ("خَبَزَ", "i"), ("خَدَعَ", "a"),
    ("خَلَدَ", "u", False), ("خَلَصَ", "u", False), ("خَمَدَ", "u", False), ("دَهِشَ", "a", False),
    ("رَدَعَ", "a"), ("زَحَفَ", "a", False), ("سَمِنَ", "a", False), ("سَهِرَ", "a", False), ("شَرَعَ", "a"),
    ("صَعُبَ", "u", False), ("صَلَبَ", "u"), ("طَبَعَ", "a"), ("طَرَحَ", "a"), ("طَعَنَ", "u"),
    ("طَمِعَ", "a"), ("ظَفِرَ", "a"), ("عَزَلَ", "i"), ("عَزَمَ", "i"), ("عَشِقَ", "a"), ("عَصَى", "i"),
    ("عَطَسَ", "i", False), ("عَمَرَ", "u"), ("غَضِبَ", "a", False), ("غَمَرَ", "u"),
    ("فَخَرَ", "a", False), ("فَرَزَ", "i"), ("فَرَغَ", "u", False), ("فَزِعَ", "a", False),
    ("فَسَدَ", "u", False), ("قَرُبَ", "u", False), ("قَلَبَ", "i"), ("قَلَعَ", "a"), ("كَتَمَ", "u"),
    ("كَثُرَ", "u", False), ("كَسِلَ", "a", False), ("لَحِقَ", "a"), ("لَزِمَ", "a"), ("لَطُفَ", "u", False),
    ("لَعَنَ", "a"), ("مَحَقَ", "a"), ("مَرِضَ", "a", False), ("مَزَحَ", "a", False), ("مَسَكَ", "i"),
    ("نَبَتَ", "u", False), ("نَسَبَ", "u"), ("نَشَأَ", "a", False), ("نَعَسَ", "a", False),
    ("نَفَرَ", "i", False), ("نَقَدَ", "u"), ("نَكِرَ", "a"), ("نَهَبَ", "a"), ("نَهَضَ", "a", False),
    ("هَدَفَ", "i"), ("هَضَمَ", "i"), ("هَلَكَ", "i", False),
]

# More common derived-stem verbs.
DERIVED_MORE = [
    "كَلَّمَ", "قَدَّمَ", "سَلَّمَ", "غَيَّرَ", "فَكَّرَ", "صَدَّقَ", "جَرَّبَ", "نَظَّفَ", "رَتَّبَ", "حَضَّرَ",
    "وَصَّلَ", "دَخَّنَ", "كَرَّرَ", "قَرَّرَ", "سَافَرَ", "حَاوَلَ", "نَاقَشَ", "قَاتَلَ", "حَارَبَ", "بَارَكَ",
    "سَامَحَ", "طَالَبَ", "تَابَعَ", "شَارَكَ", "أَكْمَلَ", "أَعْلَنَ", "أَنْتَجَ", "أَنْهَى", "أَصْلَحَ",
    "أَسْرَعَ", "أَطْلَقَ", "أَدْخَلَ", "أَخْرَجَ", "أَنْقَذَ", "أَشْعَلَ", "أَطْفَأَ", "أَضَافَ", "أَعَادَ",
    "أَجَابَ", "أَشَارَ", "أَفَادَ", "أَحَسَّ", "أَهْدَى", "أَبْقَى", "أَجْرَى", "تَعَرَّفَ", "تَقَدَّمَ",
    "تَأَخَّرَ", "تَغَيَّرَ", "تَحَرَّكَ", "تَوَقَّفَ", "تَوَقَّعَ", "تَزَوَّجَ", "تَخَرَّجَ", "تَبَادَلَ",
    "تَعَامَلَ", "تَسَاءَلَ", "اِنْصَرَفَ", "اِنْفَجَرَ", "اِنْقَطَعَ", "اِنْتَقَلَ", "اِنْتَشَرَ", "اِشْتَغَلَ",
    "اِسْتَعْمَلَ", "اِحْتَفَلَ", "اِعْتَبَرَ", "اِعْتَقَدَ", "اِبْتَسَمَ", "اِقْتَرَحَ", "اِكْتَشَفَ",
    "اِخْتَلَفَ", "اِسْتَقَرَّ", "اِسْتَعَدَّ", "اِحْتَلَّ", "اِسْتَرَاحَ", "اِخْتَفَى", "اِلْتَقَى",
    "اِسْتَدْعَى", "أَحْضَرَ", "أَغْلَقَ", "أَرْسَلَ", "أَخْبَرَ", "اِنْتَظَرَ", "اِجْتَمَعَ", "اِسْتَمَعَ",
    "دَرَّسَ", "عَلَّمَ", "تَعَلَّمَ", "تَكَلَّمَ", "اِسْتَقْبَلَ", "اِسْتَخْدَمَ", "سَاعَدَ", "شَاهَدَ",
    "قَابَلَ", "تَذَكَّرَ", "تَحَدَّثَ", "اِنْطَلَقَ", "أَمْسَكَ", "أَصْبَحَ", "اِحْتَرَمَ", "أَقَامَ",
    "اِخْتَارَ", "اِسْتَفَادَ", "أَرَادَ", "اِحْتَاجَ", "أَعَدَّ", "اِسْتَمَرَّ", "اِهْتَمَّ", "أَلْقَى",
    "اِشْتَرَى", "أَعْطَى", "اِنْتَهَى", "تَمَنَّى", "سَمَّى", "صَلَّى", "نَادَى", "تَرْجَمَ", "تَعَاوَنَ",
    "تَنَاوَلَ", "اِسْتَثْنَى", "اِسْتَطَاعَ", "أَكْرَمَ", "أَحَبَّ", "اِسْتَقَامَ", "اِسْتَمَدَّ",
]
# Further common derived-stem verbs (Forms II to X).
DERIVED_COMMON = [
    "نَفَّذَ", "وَقَّعَ", "وَزَّعَ", "وَجَّهَ", "وَضَّحَ", "وَفَّرَ", "وَظَّفَ", "حَدَّثَ",
    "حَرَّكَ", "حَسَّنَ", "حَقَّقَ", "حَمَّلَ", "خَفَّضَ", "خَطَّطَ", "دَرَّبَ", "ذَكَّرَ",
    "رَبَّى", "رَحَّبَ", "رَكَّبَ", "سَجَّلَ", "سَهَّلَ", "شَجَّعَ", "شَغَّلَ", "صَحَّحَ",
    "صَمَّمَ", "ضَيَّعَ", "طَوَّرَ", "عَبَّرَ", "عَدَّلَ", "عَطَّلَ", "عَلَّقَ", "عَيَّنَ",
    "فَتَّشَ", "فَضَّلَ", "قَسَّمَ", "قَلَّلَ", "كَمَّلَ", "لَخَّصَ", "مَثَّلَ", "مَرَّنَ",
    "نَظَّمَ", "نَبَّهَ", "هَدَّدَ", "وَدَّعَ", "بَدَّلَ", "جَهَّزَ", "حَذَّرَ", "خَزَّنَ",
    "زَيَّنَ", "سَبَّبَ", "صَوَّرَ", "عَوَّدَ", "غَطَّى", "قَوَّى", "كَبَّرَ", "صَغَّرَ",
    "لَوَّنَ", "نَوَّعَ", "جَادَلَ", "حَاسَبَ", "خَالَفَ", "رَاقَبَ", "رَاجَعَ", "زَامَلَ",
    "سَابَقَ", "صَادَفَ", "صَارَعَ", "عَالَجَ", "عَامَلَ", "عَاقَبَ", "فَاوَضَ", "قَارَنَ",
    "كَافَحَ", "لَاحَظَ", "مَارَسَ", "نَافَسَ", "هَاجَمَ", "هَاجَرَ", "وَاجَهَ", "وَافَقَ",
    "بَادَرَ", "حَافَظَ", "دَافَعَ", "شَاوَرَ", "صَالَحَ", "عَارَضَ", "أَبْلَغَ", "أَتْقَنَ",
    "أَثْبَتَ", "أَحْرَزَ", "أَحْسَنَ", "أَخْطَأَ", "أَدْرَكَ", "أَرْجَعَ", "أَرْشَدَ", "أَسْقَطَ",
    "أَسْلَمَ", "أَشْرَفَ", "أَصْدَرَ", "أَضْحَكَ", "أَطْعَمَ", "أَعْجَبَ", "أَعْلَمَ", "أَغْضَبَ",
    "أَفْسَدَ", "أَقْنَعَ", "أَكْثَرَ", "أَلْزَمَ", "أَمْكَنَ", "أَنْزَلَ", "أَنْكَرَ", "أَهْمَلَ",
    "أَوْقَفَ", "أَوْضَحَ", "أَنْشَأَ", "أَنْفَقَ", "أَبْدَعَ", "أَحْدَثَ", "أَخْفَى", "أَلْغَى",
    "أَمْضَى", "أَرْضَى", "أَبْدَى", "أَفَاقَ", "أَثَارَ", "أَدَارَ", "أَصَابَ", "أَطَاعَ",
    "أَضَاعَ", "أَنَارَ", "أَعَانَ", "أَمَاتَ", "أَحَاطَ", "أَتَاحَ", "أَقَرَّ", "أَصَرَّ",
    "أَحَبَّ", "أَعَدَّ", "أَمَدَّ", "أَهَمَّ", "تَأَكَّدَ", "تَأَثَّرَ", "تَجَنَّبَ", "تَحَسَّنَ",
    "تَحَمَّلَ", "تَخَلَّصَ", "تَدَخَّلَ", "تَدَرَّبَ", "تَرَدَّدَ", "تَسَلَّمَ", "تَصَرَّفَ",
    "تَطَوَّرَ", "تَعَوَّدَ", "تَفَضَّلَ", "تَقَبَّلَ", "تَكَوَّنَ", "تَمَكَّنَ", "تَنَفَّسَ",
    "تَوَجَّهَ", "تَوَلَّى", "تَحَدَّى", "تَعَدَّى", "تَبَنَّى", "تَلَقَّى", "تَمَنَّى",
    "تَغَدَّى", "تَعَشَّى", "تَخَيَّلَ", "تَعَلَّقَ", "تَفَرَّجَ", "تَبَادَلَ", "تَسَابَقَ",
    "تَشَاوَرَ", "تَصَالَحَ", "تَظَاهَرَ", "تَعَارَفَ", "تَفَاوَضَ", "تَقَاتَلَ", "تَنَافَسَ",
    "تَوَاصَلَ", "تَجَاهَلَ", "تَحَاوَرَ", "تَنَاقَشَ", "تَجَاوَزَ", "تَضَاعَفَ", "تَكَاثَرَ",
    "تَمَارَضَ", "تَنَاسَى", "تَعَافَى", "تَلَاقَى", "تَمَادَى", "اِنْسَحَبَ", "اِنْقَلَبَ",
    "اِنْفَصَلَ", "اِنْهَارَ", "اِنْضَمَّ", "اِنْدَفَعَ", "اِنْخَفَضَ", "اِنْطَفَأَ", "اِنْفَتَحَ",
    "اِنْدَهَشَ", "اِنْعَقَدَ", "اِنْحَنَى", "اِنْقَضَى", "اِبْتَعَدَ", "اِبْتَكَرَ", "اِتَّصَلَ",
    "اِتَّفَقَ", "اِتَّجَهَ", "اِتَّخَذَ", "اِجْتَازَ", "اِحْتَجَّ", "اِحْتَفَظَ", "اِحْتَوَى",
    "اِخْتَبَرَ", "اِخْتَصَرَ", "اِرْتَفَعَ", "اِرْتَكَبَ", "اِسْتَمَعَ", "اِشْتَرَكَ",
    "اِشْتَهَرَ", "اِعْتَادَ", "اِعْتَذَرَ", "اِعْتَرَفَ", "اِعْتَمَدَ", "اِفْتَتَحَ",
    "اِقْتَرَبَ", "اِكْتَفَى", "اِلْتَزَمَ", "اِمْتَنَعَ", "اِنْتَبَهَ", "اِنْتَخَبَ",
    "اِنْتَصَرَ", "اِهْتَزَّ", "اِرْتَاحَ", "اِحْتَاجَ", "اِمْتَدَّ", "اِخْتَصَّ", "اِشْتَدَّ",
    "اِعْتَدَى", "اِقْتَضَى", "اِنْتَمَى", "اِدَّعَى", "اِبْتَغَى", "اِسْتَأْجَرَ", "اِسْتَجَابَ",
    "اِسْتَخْرَجَ", "اِسْتَرْجَعَ", "اِسْتَسْلَمَ", "اِسْتَشَارَ", "اِسْتَعَادَ", "اِسْتَعْرَضَ",
    "اِسْتَغْرَبَ", "اِسْتَغْرَقَ", "اِسْتَقَالَ", "اِسْتَكْمَلَ", "اِسْتَنْتَجَ", "اِسْتَهْلَكَ",
    "اِسْتَوْعَبَ", "اِسْتَوْرَدَ", "اِسْتَيْقَظَ", "اِسْتَنَدَ", "اِسْتَمْتَعَ", "اِسْتَعْجَلَ",
    "اِسْتَقْبَلَ", "اِسْتَحَقَّ", "وَصَّى", "اِسْتَغَلَّ", "اِسْتَقَلَّ", "اِسْتَمَرَّ", "اِسْتَدَلَّ",
    "اِسْتَغْنَى", "اِسْتَثْنَى", "اِسْتَوْلَى", "اِسْتَدْعَى", "اِسْتَحْيَا",
]


# Still more common Form I verbs the source lacks: (perfect, vowel[, passive?]).
FORM_I_COMMON = [
    ("لَجَأَ", "a", False), ("نَفِدَ", "a", False), ("نَقَشَ", "u"), ("عَطِشَ", "a", False),
    ("جَزَى", "i"), ("رَبَا", "u", False), ("لَهَا", "u", False), ("حَبَا", "u", False),
    ("قَسَا", "u", False), ("غَفَا", "u", False), ("عَامَ", "u", False), ("حَامَ", "u", False),
    ("بَانَ", "i", False), ("لَاقَ", "i", False), ("خَانَ", "u"), ("دَاسَ", "u"),
    ("لَاذَ", "u", False), ("خَاضَ", "u"), ("سَبَّ", "u"), ("صَدَّ", "u"), ("لَمَّ", "u"),
    ("هَمَّ", "u"), ("جَدَّ", "i", False), ("رَقَّ", "i", False), ("سَلَّ", "u"), ("حَكَّ", "u"),
    ("غَشَّ", "u"), ("بَلَّ", "u"), ("ذَمَّ", "u"), ("حَنَّ", "i", False), ("كَلَّ", "i", False),
    ("عَثَرَ", "u"), ("غَمَزَ", "i"), ("لَدَغَ", "a"), ("لَطَمَ", "i"), ("نَدِمَ", "a", False),
    ("وَعَظَ", "i"), ("بَزَغَ", "u", False), ("ثَقَبَ", "u"), ("جَلَبَ", "i"),
    ("حَرَصَ", "i", False), ("خَتَمَ", "i"), ("رَكَعَ", "a", False), ("رَفَسَ", "u"),
    ("سَكِرَ", "a", False), ("سَلَكَ", "u"), ("شَحَنَ", "a"), ("شَنَقَ", "u"), ("صَفَعَ", "a"),
    ("صَقَلَ", "u"), ("ضَمِنَ", "a"), ("طَلَى", "i"), ("غَرَزَ", "i"), ("غَزَلَ", "i"),
    ("فَتَلَ", "i"), ("قَرَصَ", "u"), ("قَشَرَ", "u"), ("نَبَشَ", "u"), ("وَخَزَ", "i"),
    ("رَاجَ", "u", False), ("مَاجَ", "u", False), ("هَاجَ", "i", False), ("عَاذَ", "u", False),
    ("فَارَ", "u", False), ("غَاظَ", "i"), ("نَابَ", "u", False), ("صَالَ", "u", False),
    ("هَبَّ", "u", False), ("جَزَّ", "u"), ("زَفَّ", "u"), ("فَضَّ", "u"), ("رَجَّ", "u"),
    ("نَصَّ", "u"), ("هَدَّ", "u"), ("هَجَا", "u"), ("جَلَا", "u"), ("سَبَى", "i"),
    ("رَسَا", "u", False), ("غَطَسَ", "i", False),
    ("صَهَرَ", "a"), ("غَمَسَ", "i"), ("كَنَزَ", "i"), ("لَسَعَ", "a"), ("نَطَحَ", "a"),
    ("بَتَرَ", "u"), ("جَدَلَ", "i"), ("خَدَشَ", "i"), ("خَصَمَ", "i"), ("دَحَضَ", "a"),
    ("زَجَرَ", "u"), ("سَلَقَ", "u"), ("صَبَغَ", "u"), ("طَمَسَ", "i"), ("عَجِبَ", "a", False),
    ("عَلَفَ", "i"), ("فَلَحَ", "a"), ("قَدَحَ", "a"), ("كَبَحَ", "a"), ("مَسَخَ", "a"),
    ("نَفَثَ", "u"), ("هَرَسَ", "u"), ("بَخِلَ", "a", False), ("جَهَرَ", "a", False),
    ("نَضِجَ", "a", False), ("جَمُلَ", "u", False), ("سَاسَ", "u"), ("عَالَ", "u"),
    ("مَادَ", "i", False), ("شَقِيَ", "a", False), ("خَفِيَ", "a", False), ("عَمِيَ", "a", False),
    ("غَلَا", "u", False), ("جَفَا", "u"), ("نَمَّ", "u", False),
    ("شَوَى", "i"),
]

# Still more common derived-stem verbs the source lacks (Forms II to X and
# quadriliterals).
DERIVED_EXTRA = [
    "أَلَّفَ", "صَرَّحَ", "صَنَّفَ", "ضَحَّى", "مَيَّزَ", "وَحَّدَ", "خَاطَبَ", "هَاتَفَ",
    "عَاتَبَ", "حَاكَمَ", "دَاوَى", "أَمْطَرَ", "أَجْبَرَ", "أَسْعَدَ", "أَزْعَجَ", "أَتْعَبَ",
    "أَجَادَ", "أَعْرَبَ", "أَوْجَدَ", "أَضَرَّ", "تَذَوَّقَ", "تَصَوَّرَ", "تَحَقَّقَ",
    "تَعَرَّضَ", "تَسَبَّبَ", "تَخَصَّصَ", "تَوَفَّرَ", "تَبَرَّعَ", "تَدَفَّقَ", "تَحَوَّلَ",
    "تَرَاجَعَ", "تَصَادَمَ", "تَقَابَلَ", "تَنَازَلَ", "تَعَاقَدَ", "تَضَامَنَ", "اِنْقَسَمَ",
    "اِنْعَكَسَ", "اِنْبَهَرَ", "اِنْجَرَفَ", "اِنْخَرَطَ", "اِنْقَادَ", "اِنْحَازَ", "اِشْتَاقَ",
    "اِكْتَسَبَ", "اِتَّبَعَ", "اِشْتَكَى", "اِهْتَدَى", "اِقْتَنَى", "اِسْتَنْكَرَ",
    "اِسْتَخْلَصَ", "اِسْتَعَارَ", "سَيْطَرَ", "بَعْثَرَ", "خَمَّنَ", "شَرَّفَ", "سَوَّقَ",
    "سَخَّنَ", "ذَوَّبَ", "كَثَّفَ", "عَمَّقَ", "سَرَّعَ", "أَخَّرَ", "عَوَّضَ", "كَوَّنَ",
    "دَوَّنَ", "عَاوَنَ", "نَاقَضَ", "عَاشَرَ", "زَاوَلَ", "دَاهَمَ", "حَاصَرَ", "نَاشَدَ",
    "أَتْلَفَ", "أَرْعَبَ", "أَقْلَقَ", "أَحْزَنَ", "أَفْرَحَ", "أَبْهَجَ", "أَبَاحَ", "أَذَابَ",
    "أَطَالَ", "أَزَالَ", "أَعَاقَ", "تَجَمَّعَ", "تَعَجَّبَ", "تَأَلَّمَ", "تَفَوَّقَ",
    "تَشَرَّفَ", "تَكَبَّرَ", "تَنَكَّرَ", "تَرَبَّى", "تَمَشَّى", "تَسَوَّقَ", "تَذَمَّرَ",
    "تَبَخَّرَ", "تَجَمَّدَ", "تَوَهَّمَ", "تَجَسَّسَ", "تَحَمَّسَ", "تَوَتَّرَ", "تَغَلَّبَ",
    "تَقَلَّصَ", "تَسَلَّلَ", "تَطَلَّعَ", "تَفَقَّدَ", "تَصَفَّحَ", "تَوَصَّلَ", "تَطَوَّعَ",
    "تَكَاسَلَ", "تَنَاوَبَ", "تَسَارَعَ", "تَشَابَهَ", "تَغَاضَى", "تَصَارَعَ", "تَخَاصَمَ",
    "تَزَايَدَ", "تَنَاقَصَ", "اِنْدَمَجَ", "اِنْعَزَلَ", "اِنْكَشَفَ", "اِنْغَمَسَ", "اِنْحَرَفَ",
    "اِنْدَلَعَ", "اِنْزَعَجَ", "اِنْتَهَزَ", "اِغْتَالَ", "اِخْتَطَفَ", "اِفْتَرَضَ", "اِقْتَبَسَ",
    "اِشْتَرَطَ", "اِحْتَالَ", "اِفْتَخَرَ", "اِدَّخَرَ", "اِصْطَدَمَ", "اِصْطَادَ", "اِسْتَرْخَى",
    "اِسْتَفَزَّ", "اِسْتَغَاثَ", "زَخْرَفَ", "غَرْبَلَ",
    "دَلَّلَ", "رَسَّخَ", "سَلَّطَ", "شَخَّصَ", "غَلَّفَ", "لَقَّبَ", "نَسَّقَ", "هَذَّبَ",
    "أَثَّثَ", "جَنَّدَ", "رَمَّمَ", "حَرَّضَ", "نَقَّبَ", "كَيَّفَ", "نَوَّهَ", "عَزَّى", "سَلَّى",
    "نَقَّى", "رَقَّى", "زَكَّى", "حَلَّى", "خَاصَمَ", "طَابَقَ", "عَانَقَ", "غَادَرَ", "لَاطَفَ",
    "وَاكَبَ", "بَادَلَ", "حَابَى", "دَارَى", "أَبْطَلَ", "أَخْلَصَ", "أَرْفَقَ", "أَشْبَعَ",
    "أَغْنَى", "أَفْشَى", "أَقْصَى", "أَكْرَهَ", "أَمْتَعَ", "أَبْصَرَ", "أَحْصَى", "أَرْسَى",
    "أَفْتَى", "أَمْلَى", "أَنْجَبَ", "أَبْكَى", "أَشْغَلَ", "أَغْرَقَ", "أَجْلَسَ", "أَسْرَفَ",
    "أَخْمَدَ", "أَلْبَسَ", "أَجَازَ", "أَنَابَ", "أَمَالَ", "أَلَانَ", "أَذَاقَ", "أَطَاحَ",
    "أَحَالَ", "تَبَسَّمَ", "تَحَرَّرَ", "تَخَطَّى", "تَسَلَّحَ", "تَشَكَّلَ", "تَصَدَّرَ",
    "تَعَطَّلَ", "تَعَقَّدَ", "تَفَرَّقَ", "تَكَلَّفَ", "تَلَوَّثَ", "تَنَوَّعَ", "تَوَحَّدَ",
    "تَوَسَّعَ", "تَأَسَّسَ", "تَأَهَّلَ", "تَعَدَّدَ", "تَغَذَّى", "تَوَزَّعَ", "تَزَيَّنَ",
    "تَوَاضَعَ", "تَقَاطَعَ", "تَدَاخَلَ", "تَرَاوَحَ", "تَقَارَبَ", "تَمَاسَكَ", "تَغَافَلَ",
    "اِنْجَذَبَ", "اِنْسَكَبَ", "اِنْشَرَحَ", "اِنْعَطَفَ", "اِنْفَلَتَ", "اِنْهَالَ", "اِنْحَلَّ",
    "اِنْدَسَّ", "اِتَّضَحَ", "اِحْتَضَنَ", "اِرْتَجَفَ", "اِرْتَقَى", "اِضْطَهَدَ", "اِعْتَزَلَ",
    "اِغْتَنَمَ", "اِفْتَرَقَ", "اِرْتَدَّ", "اِمْتَصَّ", "اِلْتَفَّ", "اِعْتَزَّ", "اِسْتَدْرَكَ",
    "اِسْتَرْسَلَ", "اِسْتَنْسَخَ", "اِسْتَخَفَّ",
    "طَلَّقَ", "أَظْهَرَ", "شَيَّدَ", "آمَنَ",
]


# Further Form I verbs the source lacks: (perfect, vowel[, passive?]); the
# statives faʿula and the verbs of sound, light and motion have no passive.
FORM_I_FURTHER = [
    ("بَذَرَ", "u"), ("حَصَدَ", "u"), ("خَبَطَ", "i"), ("رَكَلَ", "u"), ("قَرَضَ", "i"),
    ("كَمَنَ", "u", False), ("عَطَفَ", "i"), ("كَبَتَ", "i"), ("لَكَمَ", "u"), ("دَهَسَ", "a"),
    ("جَلَدَ", "i"), ("رَجَفَ", "u", False), ("كَفَلَ", "u"), ("رَهَنَ", "a"), ("شَمِتَ", "a", False),
    ("غَدَرَ", "i"), ("خَذَلَ", "u"), ("شَحَذَ", "a"), ("لَحِسَ", "a"), ("نَبَذَ", "i"), ("حَجَبَ", "u"),
    ("نَدَبَ", "u"), ("صَهَلَ", "i", False), ("نَعَقَ", "i", False), ("زَأَرَ", "i", False), ("جَحَدَ", "a"),
    ("كَدَحَ", "a", False), ("لَهَثَ", "a", False), ("هَمَدَ", "u", False), ("خَسَفَ", "i"), ("نَزَفَ", "i"),
    ("رَشَفَ", "u"), ("شَهَقَ", "a", False), ("زَفَرَ", "i", False), ("صَفَرَ", "i", False),
    ("بَرَقَ", "u", False), ("هَطَلَ", "i", False), ("غَرَبَ", "u", False), ("ذَبَلَ", "u", False),
    ("صَدِئَ", "a", False), ("ظَمِئَ", "a", False), ("قَبُحَ", "u", False), ("نَبُلَ", "u", False),
    ("جَبُنَ", "u", False), ("غَلُظَ", "u", False), ("خَشُنَ", "u", False), ("ظَرُفَ", "u", False),
    ("فَصُحَ", "u", False), ("ضَجِرَ", "a", False), ("طَرِبَ", "a", False), ("ثَمِلَ", "a", False),
    ("قَنِعَ", "a", False), ("عَرِقَ", "a", False), ("مَرِحَ", "a", False), ("ذَاعَ", "i", False),
    ("بَادَ", "i", False), ("جَازَ", "u", False), ("شَابَ", "i", False), ("عَافَ", "a"),
    ("رَاقَ", "u", False), ("شَاخَ", "i", False), ("خَاطَ", "i"), ("دَاخَ", "u", False),
    ("حَارَ", "a", False), ("جَارَ", "u", False), ("لَاكَ", "u"), ("رَامَ", "u"), ("خَارَ", "u", False),
    ("طَابَ", "i", False), ("رَاعَ", "u"), ("جَثَا", "u", False), ("حَشَا", "u"), ("خَبَا", "u", False),
    ("شَدَا", "u", False), ("طَهَا", "u"), ("كَبَا", "u", False), ("نَحَا", "u"), ("زَهَا", "u", False),
    ("بَغَى", "i"), ("سَرَى", "i", False), ("هَذَى", "i", False), ("عَتَا", "u", False), ("جَسَّ", "u"),
    ("حَضَّ", "u"), ("دَكَّ", "u"), ("صَكَّ", "u"), ("خَرَّ", "i", False), ("طَنَّ", "i", False),
    ("كَبَّ", "u"), ("شَجَّ", "u"), ("شَذَّ", "i", False), ("عَزَّ", "i", False), ("ذَلَّ", "i", False),
    ("قَرَّ", "i", False), ("ذَرَّ", "u"), ("صَفَّ", "u"),
    ("رَضَعَ", "a"), ("فَطَمَ", "i"), ("نَهَقَ", "i", False), ("جَنَحَ", "a", False), ("لَجَمَ", "u"),
    ("صَفَحَ", "a"), ("حَنَثَ", "a", False), ("بَخَسَ", "a"), ("غَبَنَ", "i"), ("دَمَغَ", "a"),
    ("سَخِطَ", "a", False), ("رَهِبَ", "a"), ("جَزِعَ", "a", False), ("زَلَّ", "i", False), ("رَدَمَ", "i"),
    ("طَمَرَ", "i"), ("سَبَكَ", "u"), ("فَطَرَ", "u"), ("عَقَرَ", "i"), ("نَفَقَ", "u", False),
    ("نَقَمَ", "i"), ("ضَمَرَ", "u", False), ("رَزَحَ", "a", False), ("لَبِثَ", "a", False),
    ("فَتِئَ", "a", False), ("طَفِقَ", "a", False), ("هَجَعَ", "a", False), ("غَفَلَ", "u", False),
    ("وَكَلَ", "i"), ("نَوَى", "i"), ("كَوَى", "i"), ("عَوَى", "i", False), ("ذَوَى", "i", False),
    ("أَسِفَ", "a", False), ("أَفَلَ", "u", False), ("أَنِسَ", "a", False),
    ("نَبَسَ", "i", False), ("غَمَّ", "u"), ("مَنَّ", "u", False), ("قَنَطَ", "i", False), ("هَتَكَ", "i"),
    ("نَكَثَ", "u"), ("خَفَقَ", "i", False), ("نَبَضَ", "i", False),
    ("بَرَكَ", "u", False), ("بَطَشَ", "i", False), ("جَثَمَ", "u", False), ("جَزَمَ", "i"),
    ("جَمَحَ", "a", False), ("حَتَمَ", "i"), ("حَزَرَ", "i"), ("خَتَنَ", "i"), ("خَرَقَ", "i"),
    ("خَضَبَ", "i"), ("خَنَعَ", "a", False), ("دَحَرَ", "a"), ("دَرَأَ", "a"), ("دَرَجَ", "u", False),
    ("دَعَكَ", "a"), ("دَلَفَ", "i", False), ("دَمَعَ", "a", False), ("ذَرَفَ", "i"), ("رَشَدَ", "u", False),
    ("رَقَعَ", "a"), ("رَكَدَ", "u", False), ("زَهَقَ", "a", False), ("سَلَفَ", "u", False), ("شَبَكَ", "i"),
    ("شَخَرَ", "i", False), ("شَطَحَ", "a", False), ("شَغَبَ", "a", False), ("شَفَعَ", "a", False),
    ("شَمَخَ", "a", False), ("صَدَحَ", "a", False), ("ضَمَدَ", "i"), ("طَفَحَ", "a", False),
    ("عَبَقَ", "a", False), ("عَذَرَ", "i"), ("عَرَكَ", "u"), ("عَطِبَ", "a", False), ("عَقَلَ", "i"),
    ("عَلَكَ", "u"), ("عَمَدَ", "i", False), ("غَبَطَ", "i"), ("غَزُرَ", "u", False), ("غَصَبَ", "i"),
    ("فَدَى", "i"), ("فَرَسَ", "i"), ("فَسَحَ", "a"), ("فَضَحَ", "a"), ("فَقَأَ", "a"), ("قَبَسَ", "i"),
    ("قَصَمَ", "i"), ("قَمَعَ", "a"), ("قَنَصَ", "i"), ("كَحَلَ", "u"), ("كَسَدَ", "u", False),
    ("كَظَمَ", "i"), ("كَفَرَ", "u"), ("كَلَأَ", "a"), ("لَحَنَ", "a", False), ("لَذَعَ", "a"),
    ("لَقَطَ", "u"), ("لَكَزَ", "u"), ("لَهَجَ", "a", False), ("مَرَقَ", "u", False), ("مَقَتَ", "u"),
    ("مَكَرَ", "u"), ("نَتَفَ", "i"), ("نَخَرَ", "u"), ("نَدَرَ", "u", False), ("نَسَكَ", "u", False),
    ("نَضَبَ", "u", False), ("نَكَبَ", "u"), ("نَكَسَ", "u"), ("نَكَصَ", "u", False), ("نَهَجَ", "a"),
    ("هَزِئَ", "a", False), ("وَشَمَ", "i"), ("وَمَضَ", "i", False), ("نَاطَ", "u"), ("رَاغَ", "u", False),
    ("طَاشَ", "i", False), ("فَاهَ", "u", False), ("غَشِيَ", "a"),
]

# Further derived stems (Forms II to X, II only where the key is free of a
# Form I verb) and quadriliterals, with their Form II (tadaḥraja).
DERIVED_FURTHER = [
    "لَاحَقَ", "خَادَعَ", "خَاطَرَ", "طَالَعَ", "عَاصَرَ", "غَامَرَ", "مَاطَلَ", "نَازَعَ", "هَادَنَ",
    "جَالَسَ", "حَاوَرَ", "وَاعَدَ", "رَاوَغَ", "وَازَنَ", "جَازَى", "كَاشَفَ", "زَاحَمَ", "شَابَهَ",
    "جَابَهَ", "نَاهَضَ", "قَايَضَ", "نَاصَرَ", "عَاوَدَ", "غَازَلَ", "لَاعَبَ", "رَاوَدَ", "وَاسَى",
    "ضَارَبَ", "وَاظَبَ", "جَاهَرَ", "أَسْعَفَ", "أَفْرَطَ", "أَفْضَى", "أَفَاضَ", "أَغَاثَ", "أَدَامَ",
    "أَلَحَّ", "أَخَلَّ", "أَبْحَرَ", "أَتْبَعَ", "أَمْعَنَ", "أَنْعَمَ", "أَبْطَأَ", "أَجْمَعَ", "أَضْرَبَ",
    "أَفْشَلَ", "أَمْسَى", "أَلْهَى", "تَضَمَّنَ", "تَمَرَّدَ", "تَمَيَّزَ", "تَنَبَّأَ", "تَوَلَّدَ",
    "تَحَرَّشَ", "تَخَوَّفَ", "تَعَثَّرَ", "تَفَتَّحَ", "تَفَهَّمَ", "تَكَرَّرَ", "تَكَيَّفَ", "تَلَفَّظَ",
    "تَمَثَّلَ", "تَنَزَّهَ", "تَنَهَّدَ", "تَيَقَّنَ", "تَسَرَّعَ", "تَأَهَّبَ", "تَبَدَّلَ", "تَجَسَّدَ",
    "تَحَرَّى", "تَسَتَّرَ", "تَشَبَّثَ", "تَشَتَّتَ", "تَطَفَّلَ", "تَعَذَّرَ", "تَقَلَّبَ", "تَوَسَّطَ",
    "تَوَغَّلَ", "تَفَاءَلَ", "تَسَامَحَ", "تَعَانَقَ", "تَنَازَعَ", "تَجَاوَبَ", "تَنَاسَبَ", "تَوَاجَدَ",
    "تَوَارَى", "تَنَامَى", "تَهَاوَنَ", "تَنَاقَضَ", "تَصَافَحَ", "تَبَارَى", "تَمَايَلَ", "تَقَاضَى",
    "اِنْبَعَثَ", "اِنْكَمَشَ", "اِنْبَطَحَ", "اِنْدَثَرَ", "اِنْسَابَ", "اِنْفَرَجَ", "اِنْكَبَّ",
    "اِنْقَبَضَ", "اِنْقَشَعَ", "اِنْشَطَرَ", "اِنْصَهَرَ", "اِنْفَكَّ", "اِنْقَضَّ", "اِنْزَاحَ",
    "اِنْبَرَى", "اِخْتَنَقَ", "اِشْتَبَهَ", "اِصْطَحَبَ", "اِطَّلَعَ", "اِغْتَرَبَ", "اِقْتَصَرَ",
    "اِمْتَلَأَ", "اِنْتَحَرَ", "اِنْتَابَ", "اِعْتَدَّ", "اِخْتَلَّ", "اِقْتَدَى", "اِعْتَلَى", "اِبْتَلَى",
    "اِنْتَقَى", "اِضْطَلَعَ", "اِحْتَفَى", "اِفْتَدَى", "اِمْتَطَى", "اِسْتَدْرَجَ", "اِسْتَنْشَقَ",
    "اِسْتَوْطَنَ", "اِسْتَفَاقَ", "اِسْتَوْضَحَ", "اِسْتَبْشَرَ", "اِسْتَنْجَدَ", "اِسْتَرْشَدَ",
    "اِسْتَنْفَدَ", "اِسْتَعْصَى", "اِسْتَدَانَ", "اِصْفَرَّ", "اِخْضَرَّ", "اِسْوَدَّ", "اِبْيَضَّ",
    "غَرَّدَ", "ثَمَّنَ", "نَقَّحَ", "حَفَّزَ", "قَيَّمَ", "حَمَّصَ", "قَطَّرَ", "بَخَّرَ", "خَدَّرَ",
    "دَلَّكَ", "بَلَّطَ", "حَجَّمَ", "نَوَّمَ", "شَوَّقَ", "عَلَّلَ", "مَوَّهَ", "هَوَّنَ", "دَجَّنَ",
    "أَمَّمَ", "دَغْدَغَ", "قَهْقَهَ", "هَيْمَنَ", "سَلْسَلَ", "عَسْكَرَ", "دَبْلَجَ", "زَعْزَعَ",
    "خَلْخَلَ", "زَحْزَحَ", "ذَبْذَبَ", "زَمْجَرَ", "غَمْغَمَ", "عَوْلَمَ", "قَوْلَبَ", "دَرْدَشَ",
    "خَرْبَشَ", "زَرْكَشَ", "قَرْصَنَ", "مَغْنَطَ", "حَمْلَقَ", "خَصْخَصَ", "تَدَهْوَرَ", "تَزَحْلَقَ",
    "تَزَعْزَعَ", "تَدَحْرَجَ", "تَسَلْسَلَ", "تَفَلْسَفَ", "تَبَخْتَرَ", "تَمَلْمَلَ", "تَزَلْزَلَ",
    "تَعَرْقَلَ", "تَقَهْقَرَ",
    "جَفَّفَ", "مَدَّدَ", "رَقَّقَ", "صَفَّفَ", "تَمَّمَ", "عَمَّمَ", "حَمَّمَ", "شَتَّتَ", "قَنَّنَ",
    "لَيَّنَ", "وَطَّنَ", "نَوَّرَ", "جَوَّدَ", "طَوَّلَ", "ضَيَّقَ", "زَيَّفَ", "طَيَّرَ", "سَيَّرَ",
    "فَوَّضَ", "خَيَّبَ", "جَوَّعَ", "رَوَّعَ", "عَوَّلَ", "سَيَّسَ", "بَيَّتَ", "صَفَّى", "نَجَّى",
    "نَحَّى", "عَرَّى", "بَيَّضَ", "سَوَّدَ", "قَاضَى", "نَاظَرَ", "خَالَجَ", "صَاهَرَ", "بَارَحَ",
    "فَاتَحَ", "بَاعَدَ", "جَامَعَ", "أَفْطَرَ", "أَعْجَزَ", "أَجْلَى", "أَرْدَى", "أَوْلَى", "أَوْفَى",
    "أَطْرَقَ", "أَغْمَضَ", "أَفْلَتَ", "أَنْبَتَ", "أَنْهَكَ", "أَوْعَزَ", "أَوْهَمَ", "أَبْرَزَ",
    "أَجْدَى", "أَخْلَفَ", "أَسْدَلَ", "أَشْفَقَ", "أَظْلَمَ", "أَنْصَتَ", "أَشَاحَ", "أَعَالَ", "أَمَاطَ",
    "أَسَالَ", "أَضَلَّ", "أَعَزَّ", "أَكَنَّ", "أَظَلَّ", "أَدْمَى", "أَذْكَى", "أَرْخَى", "أَغْفَى",
    "أَفْنَى", "أَوْصَى", "أَوْدَى", "أَضْنَى", "أَغْوَى", "تَحَدَّدَ", "تَشَدَّدَ", "تَقَرَّرَ",
    "تَعَزَّزَ", "تَحَلَّلَ", "تَدَلَّلَ", "تَفَكَّكَ", "تَسَرَّبَ", "تَعَرَّى", "تَوَخَّى", "تَجَلَّى",
    "تَرَجَّى", "تَقَوَّى", "تَأَتَّى", "تَفَشَّى", "تَعَزَّى", "تَرَقَّى", "تَبَقَّى", "تَوَضَّأَ",
    "تَجَزَّأَ", "تَأَزَّمَ", "تَأَذَّى", "تَأَنَّى", "تَجَرَّدَ", "تَجَهَّزَ", "تَحَصَّنَ", "تَحَيَّزَ",
    "تَخَلَّفَ", "تَدَبَّرَ", "تَرَأَّسَ", "تَرَبَّصَ", "تَرَحَّمَ", "تَزَلَّجَ", "تَسَلَّطَ", "تَسَمَّمَ",
    "تَشَرَّدَ", "تَصَدَّقَ", "تَصَنَّعَ", "تَطَهَّرَ", "تَظَلَّمَ", "تَعَجَّلَ", "تَعَصَّبَ", "تَعَطَّرَ",
    "تَعَلَّلَ", "تَفَحَّصَ", "تَفَرَّعَ", "تَقَصَّى", "تَقَلَّدَ", "تَقَمَّصَ", "تَكَبَّدَ", "تَكَدَّسَ",
    "تَكَهَّنَ", "تَلَذَّذَ", "تَلَهَّفَ", "تَمَرَّنَ", "تَمَلَّقَ", "تَمَهَّلَ", "تَنَبَّهَ", "تَنَصَّلَ",
    "تَنَعَّمَ", "تَهَدَّمَ", "تَهَيَّبَ", "تَوَجَّسَ", "تَوَحَّشَ", "تَوَعَّدَ", "تَيَسَّرَ", "تَيَمَّمَ",
    "تَرَنَّحَ", "تَدَلَّى", "تَهَلَّلَ", "تَعَاطَى", "تَفَاخَرَ", "تَنَاغَمَ", "تَبَاعَدَ", "تَعَارَضَ",
    "تَكَافَأَ", "تَوَازَنَ", "تَوَافَدَ", "تَبَاحَثَ", "تَجَادَلَ", "تَحَارَبَ", "تَزَاحَمَ", "تَنَاثَرَ",
    "تَنَاسَلَ", "تَوَاتَرَ", "تَجَاذَبَ", "تَطَاوَلَ", "اِنْخَدَعَ", "اِنْطَبَعَ", "اِنْحَطَّ", "اِنْسَلَّ",
    "اِنْهَدَمَ", "اِنْفَضَّ", "اِنْجَرَّ", "اِنْحَبَسَ", "اِنْطَوَى", "اِتَّكَلَ", "اِتَّزَنَ",
    "اِبْتَدَعَ", "اِبْتَهَجَ", "اِبْتَهَلَ", "اِجْتَرَّ", "اِحْتَدَمَ", "اِحْتَرَسَ", "اِحْتَقَرَ",
    "اِحْتَكَّ", "اِحْتَمَى", "اِخْتَزَنَ", "اِخْتَلَسَ", "اِخْتَلَقَ", "اِرْتَطَمَ", "اِرْتَعَشَ",
    "اِسْتَتَرَ", "اِشْتَقَّ", "اِضْطَجَعَ", "اِعْتَصَرَ", "اِعْتَكَفَ", "اِغْتَرَّ", "اِغْتَنَى",
    "اِفْتَتَنَ", "اِفْتَرَسَ", "اِقْتَلَعَ", "اِكْتَأَبَ", "اِكْتَرَثَ", "اِلْتَصَقَ", "اِمْتَعَضَ",
    "اِمْتَهَنَ", "اِنْتَدَبَ", "اِنْتَشَلَ", "اِنْتَفَعَ", "اِنْتَهَكَ", "اِجْتَثَّ", "اِحْتَدَّ",
    "اِمْتَنَّ", "اِعْتَلَّ", "اِرْتَضَى", "اِرْتَمَى", "اِبْتَلَّ", "اِصْطَفَى", "اِهْتَاجَ", "اِقْتَاتَ",
    "اِحْتَارَ", "اِرْتَوَى", "اِلْتَوَى", "اِكْتَوَى", "اِسْتَأْنَسَ", "اِسْتَبَدَّ", "اِسْتَبَاحَ",
    "اِسْتَبْسَلَ", "اِسْتَتَبَّ", "اِسْتَحَالَ", "اِسْتَرْعَى", "اِسْتَعْطَفَ", "اِسْتَمَالَ",
    "اِسْتَنْبَطَ", "اِسْتَوْحَى", "اِسْتَوْجَبَ", "اِسْتَفْحَلَ", "اِسْتَشْرَفَ", "اِسْتَخْلَفَ",
    "اِسْتَرْضَى", "اِسْتَقْطَعَ", "بَلْبَلَ", "زَحْلَقَ", "عَرْبَدَ", "فَهْرَسَ", "هَيْكَلَ", "تَلَعْثَمَ",
    "تَبَعْثَرَ", "تَقَوْقَعَ", "تَزَحْزَحَ",
    "أَجْهَدَ", "أَوْجَزَ", "أَبْهَرَ", "أَحْدَقَ", "أَخْرَسَ", "أَفْزَعَ", "أَدْفَأَ", "أَبْرَأَ",
    "أَزْرَى", "أَسْرَى", "تَمَنْطَقَ", "تَأَسَّى", "تَبَرَّمَ", "تَبَصَّرَ", "تَجَمَّلَ", "تَحَاسَبَ",
    "تَحَايَلَ", "تَحَرَّقَ", "تَحَزَّبَ", "تَحَصَّلَ", "تَحَوَّطَ", "تَخَاذَلَ", "تَخَلَّلَ", "تَدَثَّرَ",
    "تَذَبْذَبَ", "تَرَاشَقَ", "تَرَاقَصَ", "تَرَسَّخَ", "تَرَفَّعَ", "تَزَاوَجَ", "تَسَامَى", "تَشَاغَلَ",
    "تَشَبَّعَ", "تَصَاغَرَ", "تَصَبَّرَ", "تَصَلَّبَ", "تَضَخَّمَ", "تَضَرَّعَ", "تَطَابَقَ", "تَطَرَّفَ",
    "تَعَجْرَفَ", "تَعَفَّنَ", "تَغَطْرَسَ", "تَغَلَّفَ", "تَفَتَّتَ", "تَفَرَّدَ", "تَفَوَّهَ", "تَقَاذَفَ",
    "تَقَاطَرَ", "تَقَشَّفَ", "تَكَاثَفَ", "تَكَتَّلَ", "تَكَلَّسَ", "تَلَوَّنَ", "تَمَاهَى", "تَمَدَّنَ",
    "تَمَوَّجَ", "تَنَدَّرَ", "تَنَصَّتَ", "تَهَاوَى", "تَهَدَّدَ", "تَهَرَّأَ", "تَوَارَثَ", "تَوَاعَدَ",
    "تَوَاكَلَ", "تَوَثَّقَ", "تَوَجَّعَ", "تَوَسَّدَ", "تَوَطَّدَ", "تَوَقَّدَ", "تَيَبَّسَ", "اِنْسَدَّ",
    "اِنْعَتَقَ", "اِنْفَرَطَ", "اِنْفَلَقَ", "اِنْكَسَفَ", "اِنْمَحَى", "اِنْهَضَمَ", "اِتَّجَرَ",
    "اِتَّقَدَ", "اِبْتَاعَ", "اِجْتَرَأَ", "اِجْتَزَأَ", "اِحْتَبَسَ", "اِحْتَسَى", "اِحْتَضَرَ",
    "اِحْتَطَبَ", "اِرْتَحَلَ", "اِرْتَعَبَ", "اِرْتَقَبَ", "اِزْدَرَى", "اِسْتَبَقَ", "اِصْطَبَغَ",
    "اِضْطَرَمَ", "اِعْتَدَلَ", "اِعْتَنَقَ", "اِغْتَابَ", "اِغْتَمَّ", "اِفْتَرَشَ", "اِقْتَصَّ",
    "اِلْتَجَأَ", "اِنْتَصَبَ", "اِنْتَظَمَ", "اِنْتَقَصَ", "اِهْتَرَأَ", "اِسْتَثْقَلَ", "اِسْتَجْلَبَ",
    "اِسْتَحْلَى", "اِسْتَرَقَّ", "اِسْتَسْهَلَ", "اِسْتَشْفَى", "اِسْتَصْرَخَ", "اِسْتَطْرَدَ",
    "اِسْتَظْهَرَ", "اِسْتَمْلَكَ", "اِسْتَنْطَقَ", "اِسْتَوْدَعَ", "اِسْتَيْقَنَ", "اِسْتَصْغَرَ",
    "اِسْتَعْذَبَ", "اِسْتَعَاضَ", "اِسْتَلَذَّ", "اِسْتَشَفَّ", "قَرْفَصَ", "فَبْرَكَ", "دَوْزَنَ",
    "سَمْسَرَ", "جَرْجَرَ", "طَأْطَأَ", "عَلْمَنَ", "شَرْعَنَ", "مَنْهَجَ", "مَرْكَزَ", "بَسْتَرَ",
    "تَأَكْسَدَ", "هَلْوَسَ", "نَمْذَجَ", "حَوْسَبَ", "رَقْمَنَ",
    "لَاءَمَ", "وَاءَمَ", "نَاوَرَ", "زَايَدَ", "رَاكَمَ", "أَقْحَمَ", "أَطْرَبَ", "أَدْبَرَ", "أَزْمَعَ",
    "أَشْهَرَ", "أَخْطَرَ", "أَوْهَنَ", "أَوْقَدَ", "أَوْمَأَ", "تَأَوَّهَ", "تَجَشَّأَ", "تَدَفَّأَ",
    "تَرَبَّعَ", "تَرَفَّقَ", "تَسَوَّلَ", "تَصَعَّدَ", "تَصَبَّبَ", "تَفَسَّخَ", "تَقَطَّعَ", "تَلَبَّدَ",
    "تَلَطَّخَ", "تَمَرَّغَ", "تَنَقَّبَ", "تَهَشَّمَ", "تَوَرَّمَ", "تَيَتَّمَ", "تَفَكَّرَ", "تَسَمَّرَ",
    "تَحَجَّرَ", "تَخَدَّرَ", "تَخَثَّرَ", "تَخَمَّرَ", "تَصَحَّرَ", "تَجَعَّدَ", "تَعَرَّقَ", "تَشَقَّقَ",
    "تَكَتَّمَ", "تَدَافَعَ", "تَرَاخَى", "تَصَادَقَ", "تَعَاهَدَ", "تَكَالَبَ", "تَلَاطَمَ", "تَنَاحَرَ",
    "تَهَامَسَ", "تَجَانَسَ", "تَنَاقَلَ", "تَوَازَى", "تَرَابَطَ", "تَكَاتَبَ", "تَرَاسَلَ", "تَنَاظَرَ",
    "اِحْتَرَزَ", "اِخْتَلَجَ", "اِرْتَسَمَ", "اِسْتَفَاضَ", "اِسْتَبَانَ", "اِسْتَصْلَحَ", "اِسْتَلْطَفَ",
    "اِسْتَجْدَى",
    "بَوَّبَ", "دَوَّخَ", "قَوَّسَ", "كَوَّمَ", "هَيَّجَ", "سَيَّجَ", "عَيَّرَ", "زَيَّتَ", "جَوَّفَ",
    "سَوَّفَ", "شَوَّشَ", "عَوَّمَ", "بَدَّدَ", "بَلَّلَ", "كَلَّلَ", "دَلَّى", "حَاذَى", "بَاهَى", "وَارَى",
    "عَافَى", "مَاشَى", "نَاهَزَ", "غَالَى", "أَحْرَجَ", "أَفْحَمَ", "أَكْبَرَ", "أَوْجَسَ", "أَجْحَفَ",
    "أَرْدَفَ", "أَطْبَقَ", "أَعْتَمَ", "أَغْمَدَ", "أَبْدَلَ", "تَبَجَّحَ", "تَبَدَّدَ", "تَجَمْهَرَ",
    "تَرَسَّبَ", "تَرَصَّدَ", "تَشَبَّهَ", "تَشَعَّبَ", "تَضَوَّرَ", "تَعَنَّتَ", "تَقَزَّزَ", "تَلَبَّسَ",
    "تَمَرَّسَ", "تَهَكَّمَ", "تَهَوَّرَ", "تَوَجَّبَ", "تَيَقَّظَ", "تَأَجَّلَ", "تَأَجَّجَ", "تَأَصَّلَ",
    "تَأَنَّقَ", "تَحَرَّجَ", "تَخَيَّرَ", "تَدَيَّنَ", "تَشَكَّكَ", "تَعَكَّرَ", "تَغَرَّبَ", "تَمَلَّصَ",
    "اِحْتَجَبَ", "اِحْتَرَفَ", "اِحْتَقَنَ", "اِخْتَصَمَ", "اِخْتَلَى", "اِرْتَشَى", "اِغْتَاظَ",
    "اِكْتَنَفَ", "اِمْتَدَحَ", "اِبْتَعَثَ", "اِسْتَلَفَ", "اِسْتَمْرَأَ", "اِسْتَحْكَمَ", "اِسْتَشْرَى",
    "اِسْتَعْفَى", "اِسْتَكَانَ", "اِسْتَلَبَ", "اِسْتَوْحَشَ",
]


# Common verbs still missing from the lists above: Form I with its
# imperfect vowel (perfect, vowel[, passive?]) and derived stems.
FORM_I_LATEST = [
    ("طَرَأَ", "a", False), ("زَكَا", "u", False), ("نَدِيَ", "a", False),
    ("غَوَى", "i", False), ("كَنَى", "i"), ("بَرَّ", "a"), ("حَمُقَ", "u", False), ("خَبُثَ", "u", False),
    ("بَلِيَ", "a", False), ("شَرَطَ", "i"), ("عَرَجَ", "u", False), ("فَرَشَ", "u"), ("فَقُرَ", "u", False),
    ("لَحَظَ", "a"), ("نَجَمَ", "u", False), ("زَلِقَ", "a", False), ("قَرَنَ", "i"), ("مَهَرَ", "a", False),
    ("وَجَمَ", "i", False),
]
DERIVED_LATEST = [
    "أَدْمَجَ", "أَبَانَ", "سَوَّى", "جَزَّأَ", "بَرَّأَ", "خَبَّأَ", "وَطَّأَ", "اِئْتَمَنَ",
    "أَعْمَى", "أَسْلَفَ", "أَسْمَعَ", "أَفْهَمَ", "أَنْمَى", "صَيَّرَ", "شَذَّبَ", "خَطَّأَ", "نَبَّأَ",
    "اِسْتَبْطَأَ", "اِسْتَدْفَأَ", "تَبَوَّأَ", "تَفَاجَأَ", "اِسْتَهْوَى", "تَلَوَّى", "تَسَاوَى",
    "تَدَاوَى", "اِنْغَلَقَ", "قَسَّمَ", "فَصَّلَ", "أَمَّنَ", "جَلَّى", "شَوَّهَ",
]


for _entry in FORM_I_MORE + FORM_I_COMMON + FORM_I_FURTHER + FORM_I_LATEST:
    FORM_I.setdefault(unvocalised(_entry[0]), _entry)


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


_HARD = None


def is_hard(key):
    """Roots the rules do not reach, whose cells the residue table supplies:
    an initial long ā (hamza-initial Forms III and IV, آثر, and the
    hamza-hollow آض), the hollow roots with a final hamza (ضاء), the doubly
    weak roots (حوى, أحيى, وفى) and the Form I roots with an initial hamza
    (أكل, أبى), whose imperatives are irregular."""
    global _HARD
    if _HARD is None:
        _HARD = {k for k, parts in build_rows()[0].items() if hard_parts(k, *parts[:2])}
    return key in _HARD


def hard_parts(key, pa, ia):
    if len(key) < 2:
        return False
    if key[0] == "\u0622":
        return True
    if pa.startswith(HAMZA_ALEF + FATHA) and ia.startswith(YAA + FATHA + HAMZA_ALEF + SUKUN):
        return True
    if key[-1] in "\u0621\u0623" and len(key) >= 3 and key[-2] in WEAK:
        return True
    if key[-1] in WEAK and (key[-2] in WEAK or (len(key) == 3 and key[0] == WAW)):
        return True
    return False


# Form I imperatives that drop the initial hamza altogether.
SHORT_IMPERATIVES = {"أكل": "كُل", "أخذ": "خُذ", "أمر": "مُر"}
IMP_ENDINGS = [SUKUN, KASRA + YAA, FATHA + ALEF, DAMMA + WAW + ALEF, SUKUN + "\u0646" + FATHA]


def hamza_imperatives(key, table):
    """Imperatives of the roots with an initial hamza: كُلْ, خُذْ, مُرْ, and
    otherwise the hamza after the prothetic vowel sits on the seat of that
    vowel (اِئْذَنْ, اُؤْمُرْ, اِئْتَمَّ)."""
    out = {}
    for i, form in enumerate(table.imperative):
        tag = canonical_tag(*IMP_ROW[i], "IMP", False)
        if key in SHORT_IMPERATIVES:
            out[tag] = SHORT_IMPERATIVES[key] + IMP_ENDINGS[i]
        elif form and form.startswith(ALEF + KASRA + HAMZA_ALEF + SUKUN):
            out[tag] = ALEF + KASRA + "\u0626" + form[3:]
        elif form and form.startswith(ALEF + DAMMA + HAMZA_ALEF + SUKUN):
            out[tag] = ALEF + DAMMA + "\u0624" + form[3:]
        elif form and form[2:3] in ("\u0626", "\u0624") and form[:2] in (ALEF + KASRA, ALEF + DAMMA) \
                and key not in CURATED:
            out[tag] = form  # already in the table (a curated row's own come from the rules)
    return out


def doubled_kasra_cells(key, table):
    """A doubled Form I with a fatha imperfect (وَدَّ يَوَدُّ, ظَلَّ يَظَلُّ) has
    kasra between the split radicals of its perfect: وَدِدْتُ, not وَدَدْتُ."""
    out = {}
    c = key[-1]
    split = c + FATHA + c + SUKUN
    for i, cell in enumerate(ROW):
        form = table.perfect[i]
        if form and split in form:
            out[canonical_tag(*cell, "PRF", False)] = form.replace(split, c + KASRA + c + SUKUN)
        elif form and c + KASRA + c + SUKUN in form:
            out[canonical_tag(*cell, "PRF", False)] = form
    return out


def madda_cells(table):
    """Cells of a hamza-initial Form IV (آثَرَ يُؤْثِرُ) that the rules spell with
    two hamzas: the 1st singular أُؤْ is أُو (أُوثِرُ), the imperative اِئْ is
    آ (آثِرْ)."""
    out = {}
    for attr, mood, passive in (("imperfect", "IND", False), ("subjunctive", "SBJV", False),
                                ("jussive", "JUS", False), ("imperfect_passive", "IND", True),
                                ("subjunctive_passive", "SBJV", True), ("jussive_passive", "JUS", True)):
        form = getattr(table, attr)[0]
        if form and form.startswith(HAMZA_ALEF + DAMMA + "\u0624" + SUKUN):
            form = HAMZA_ALEF + DAMMA + WAW + form[4:]
        if form and form.startswith(HAMZA_ALEF + DAMMA + WAW):  # also when the table has it already
            out[canonical_tag(1, "SG", None, mood, passive)] = form
    for i, form in enumerate(table.imperative):
        # the rules seat the hamza after the prothetic kasra on ya (اِئْثِرْ)
        if form and form[:2] == ALEF + KASRA and form[2:3] in ("\u0624", "\u0626") and form[3:4] == SUKUN:
            form = "\u0622" + form[4:]
        if form and form.startswith("\u0622"):
            out[canonical_tag(*IMP_ROW[i], "IMP", False)] = form
    return out


def weak_form_iv_imperatives(pa, table):
    """Form IV of a root with initial waw or yaa (أَوْقَفَ يُوقِفُ, أَيْقَظَ
    يُوقِظُ): the imperative takes the prefix and the first radical of the
    perfect, with its sukun, where the rules copy the long ū of the
    imperfect (أَوْقِفْ, أَيْقِظْ, not أَوقِفْ)."""
    out = {}
    head = pa[:4]  # hamza, fatha, first radical, sukun
    for i, form in enumerate(table.imperative):
        if form and form.startswith(HAMZA_ALEF + FATHA + WAW) and form[3:4] != SUKUN:
            form = head + form[3:]
        if form and form.startswith(head):  # also when the table has it already
            out[canonical_tag(*IMP_ROW[i], "IMP", False)] = form
    return out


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


def build_rows(exclude=frozenset()):
    """The lexicon rows, the source cells of each, and counts; no row for a
    key in `exclude` (the cross-check's held-out verbs)."""
    by = read_source()
    groups = collections.defaultdict(list)  # key -> [(pa, lemma, cells)]
    for lemma, cells in by.items():
        pa = perfect_from_cells(cells, False) or perfect_of_lemma(lemma)
        if pa is None:
            continue
        groups[unvocalised(pa)].append((pa, lemma, cells))
    # Unvocalised spellings join the vocalised spelling of the same key.
    for lemma, cells in by.items():
        if perfect_of_lemma(lemma) is None and not perfect_from_cells(cells, False):
            key = normalise(lemma)
            if key in groups:
                groups[key][0][2].extend(cells)

    rows, sources, stats = {}, {}, collections.Counter()
    for key, spellings in groups.items():
        if key in exclude:
            continue
        merged = collections.defaultdict(list)
        for pa, lemma, cells in spellings:
            merged[pa].append(cells)
        # Two verbs with one consonant skeleton (سَكَنَ, سَكَّنَ): the key
        # serves the one with more source cells, the plainer on a tie.
        pa, lists = max(merged.items(),
                        key=lambda kv: (sum(map(len, kv[1])), -kv[0].count(SHADDA), -len(kv[0])))
        # Where two spellings of one verb disagree, the fuller paradigm wins.
        lists.sort(key=len, reverse=True)
        cells = [c for l in lists for c in l]

        def first(get):
            return next((r for r in map(get, lists) if r), None)

        derived_first = {unvocalised(d): d for d in DERIVED_FIRST}
        if key in derived_first:
            pa, lists, cells = derived_first[key], [], []
            ia, has_passive = seat(predict_imperfect(pa)), None
        elif key in CURATED:
            pa, ia, has_passive = CURATED[key]
        elif key in FORM_I and (FORM_I[key][0] != pa or
                                not first(lambda l: imperfect_from_cells(l, False, is_defective(pa)))):
            entry = FORM_I[key]
            if entry[0] != pa:  # the key serves the commoner verb (أَكَلَ, not أَكَلَّ)
                lists, cells = [], []
            pa, ia = entry[0], form1_imperfect(entry[0], entry[1])
            has_passive = entry[2] if len(entry) > 2 else None
        else:
            ia = first(lambda l: imperfect_from_cells(l, False, is_defective(pa), is_sound(pa)))
            predicted = predict_imperfect(pa)
            # A derived stem fixes the prefix vowel (Form II يُفَعِّلُ): a
            # source form with the other one belongs to another verb.
            if predicted and ia and units(ia)[0][1] != units(predicted)[0][1]:
                ia = None
            if ia is None and predicted:
                ia = seat(predicted)
            has_passive = None
        if ia is None:
            stats["no imperfect"] += 1
            continue
        has_passive_cells = any(c[1] for c, _ in cells)
        if has_passive is None:
            has_passive = has_passive_cells or not intransitive(pa)
        pp = ip = None
        if has_passive:
            pp = first(lambda l: perfect_from_cells(l, True)) or seat_or_none(passive_perfect(pa))
            ip = first(lambda l: imperfect_from_cells(l, True, is_defective(pa))) or passive_of(pa, ia)
        if not (pp and ip):
            pp = ip = None
        # Forms VII, VIII, X begin with hamzat al-waṣl in the passive too;
        # some paradigms write hamza there (أُسْتُقْبِلَ).
        if pp and pa.startswith(ALEF + KASRA) and pp.startswith(HAMZA_ALEF + DAMMA):
            pp = ALEF + pp[1:]
        rows[key] = tuple(normalise(x) if x else None for x in (pa, ia, pp, ip))
        sources[key] = cells
        stats["rows"] += 1
    # A Form I verb keeps its spelling before a derived stem of the same
    # letters (حَمَلَ before حَمَّلَ), which comes second.
    for key, entry in FORM_I.items():
        if key not in rows and key not in exclude:
            pa, ia = entry[0], form1_imperfect(entry[0], entry[1])
            has_passive = entry[2] if len(entry) > 2 else True
            rows[key] = (pa, ia, seat_or_none(passive_perfect(pa)) if has_passive else None,
                         passive_of(pa, ia) if has_passive else None)
            stats["curated only"] += 1
    for pa in (DERIVED + DERIVED_MORE + DERIVED_COMMON + DERIVED_EXTRA + DERIVED_FURTHER
               + DERIVED_LATEST):
        key = unvocalised(pa)
        if key not in rows and key not in exclude and key not in CURATED and (ia := predict_imperfect(pa)):
            ia = seat(ia)
            passive = not intransitive(pa)
            rows[key] = (pa, ia, seat_or_none(passive_perfect(pa)) if passive else None,
                         passive_of(pa, ia) if passive else None)
            stats["curated only"] += 1
    for key, (cpa, cia, has_passive) in CURATED.items():
        if key not in rows:
            pp = passive_perfect(cpa) if has_passive else None
            ip = passive_of(cpa, cia) if has_passive else None
            rows[key] = (cpa, cia, pp, ip)
            stats["curated only"] += 1
    rows = {k: tuple(normalise(x) if x else None for x in parts) for k, parts in rows.items()
            if k not in exclude}
    return rows, sources, stats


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


HEADER_LEXICON = """\
# Arabic principal parts: the unvocalised perfect (the key), then the vocalised
# 3rd person masculine singular perfect active (PA), imperfect active
# indicative (IA), perfect passive (PP) and imperfect passive (IP); "-" when the
# verb has no passive.  Generated by tools/ara_lexicon.py from the UniMorph
# Arabic paradigms (https://github.com/unimorph/ara, CC BY-SA 3.0), normalised
# to NFC with the vowel before the shadda.  Parts the paradigms do not show
# follow the regular patterns of the derived stems or, in Form I, a curated stem
# vowel; some 1,700 common verbs the source lacks are curated by the developers,
# who also replace a plainly wrong paradigm (لان has the imperfect of Form IV
# ألان يُلِينُ in the source) and reseat a hamza written on the line after a
# kasra (تُهَيِّءِينَ, read تُهَيِّئِينَ).  A key may have a second row, a
# second verb of the same spelling (وَثَّقَ, then وَثِقَ), chosen by typed vowels.
# lemma\tPA\tIA\tPP\tIP
"""


def lexicon_text(rows):
    lines = [HEADER_LEXICON]
    alternates = collections.defaultdict(list)
    for key, parts in alternate_rows(rows):
        alternates[key].append(parts)
    for key in sorted(rows):
        for pa, ia, pp, ip in [rows[key]] + alternates[key]:
            lines.append("\t".join([key, pa, ia, pp or "-", ip or "-"]) + "\n")
    return "".join(lines)


def write_lexicon():
    rows, _, stats = build_rows()
    LEXICON.write_text(lexicon_text(rows), encoding="utf-8")
    print(f"{len(rows)} verbs, {sum(1 for r in rows.values() if r[2] is None)} without passive; {dict(stats)}")


# ---- Comparison with the installed module -------------------------------

ATTRS = {("PRF", False): "perfect", ("IND", False): "imperfect", ("SBJV", False): "subjunctive",
         ("JUS", False): "jussive", ("PRF", True): "perfect_passive", ("IND", True): "imperfect_passive",
         ("SBJV", True): "subjunctive_passive", ("JUS", True): "jussive_passive"}


def compared(key, table, cells):
    """(total, same, wrong) for the source cells of one verb; `table` is the
    module's result (common.Anything() for a refused verb)."""
    total = same = 0
    wrong = []
    seen = set()
    for (mood, passive, person, number, gender), form in cells:
        if mood == "IMP":
            if passive:
                continue
            i = slot(person, number, gender, IMP_ROW)
            if i is None:
                continue
            got = [table.imperative[i]]
            tags = [canonical_tag(*IMP_ROW[i], "IMP", False)]
        else:
            i = slot(person, number, gender, ROW)
            if i is None:
                continue
            moods = ["SBJV", "JUS"] if mood == "SJ" else [mood]
            got = [getattr(table, ATTRS[(m, passive)])[i] for m in moods]
            tags = [canonical_tag(*ROW[i], m, passive) for m in moods]
        if (tags[0], form) in seen:
            continue
        seen.add((tags[0], form))
        total += 1
        if form in got:
            same += 1
        else:
            wrong.append((key, tags[0], form, got[0]))
    return total, same, wrong


def conjugated(keys, tables=None):
    """{key: the module's table} (None for a refused key), the module run
    through common.Runner over the committed data with `tables` written over
    it ({"ara/<name>.tsv": text}; none: the committed tables as they are)."""
    keys = sorted(set(keys))
    data_dir = common.with_tables(tables) if tables else None
    try:
        results = common.Runner(data_dir).conjugate("ara", keys)
    finally:
        if data_dir:
            shutil.rmtree(data_dir, ignore_errors=True)
    return {key: common.table(results[key]) for key in keys}


def compare(sources, tables):
    """(total, same, wrong) over the source cells of every key, against the
    module's `tables` (see conjugated)."""
    total = same = 0
    wrong = []
    for key, cells in sorted(sources.items()):
        t, s, w = compared(key, tables[key] or common.Anything(), cells)
        total += t
        same += s
        wrong += w
    return total, same, wrong


def score(key, table, cells):
    total, same, _ = compared(key, table or common.Anything(), cells)
    return same, total


def figures():
    """The source is keyed as the table is, by the unvocalised perfect (the
    spellings of one verb are one verb): a held-out key loses its lexicon
    row and its residue cells."""
    _, sources, _ = build_rows()
    sources = dict(sorted(sources.items()))

    def tables(kept):
        exclude = frozenset(sources) - set(kept)
        residue = "".join(line for line in OVERRIDES.read_text(encoding="utf-8").splitlines(True)
                          if line.startswith("#") or line.split("\t")[0] not in exclude)
        return {"ara/lexicon.tsv": lexicon_text(build_rows(exclude)[0]), "ara/overrides.tsv": residue}

    return common.figures("ara", sources, tables, score)


def source_tags(cells):
    tags = set()
    for (mood, passive, person, number, gender), _ in cells:
        row = IMP_ROW if mood == "IMP" else ROW
        i = slot(person, number, gender, row)
        if i is None:
            continue
        for m in (["SBJV", "JUS"] if mood == "SJ" else [mood]):
            tags.add(canonical_tag(*row[i], m, passive))
    return tags


def check():
    _, sources, _ = build_rows()
    total, same, wrong = compare(sources, conjugated(sources))
    print(f"source cells: {total}, reproduced: {same} ({100.0 * same / max(total, 1):.1f}%)")
    for key, tag, form, got in wrong[: int(sys.argv[2]) if len(sys.argv) > 2 else 0]:
        print(key, tag, form, got, sep="\t")
    common.report("ara", figures())


HEADER_OVERRIDES = """\
# lemma\tfeatures\tform
# Arabic residue: whole cells of the roots the rules do not reach (hamza-initial, hamza-hollow, doubly weak), by tools/ara_lexicon.py:
# UniMorph Arabic cells (CC BY-SA 3.0) the rules miss, doubly weak roots conjugated like a sound-rooted verb of their pattern, curated cells.
"""


# Letters a proxy's root may not have where it differs from the target's:
# they also occur as affixes, long vowels or hamza seats.
AFFIX_LETTERS = set("\u062a\u0646\u064a\u0648\u0627\u0645\u0649\u0623\u0622\u0626\u0624\u0621\u0633\u0625")


def all_cells(table):
    """canonical tag -> form (or None) of a whole table."""
    out = {}
    for (mood, passive), attr in ATTRS.items():
        for i, cell in enumerate(ROW):
            out[canonical_tag(*cell, mood, passive)] = getattr(table, attr)[i]
    for i, cell in enumerate(IMP_ROW):
        out[canonical_tag(*cell, "IMP", False)] = table.imperative[i]
    return out


def find_proxy(key, parts, rows):
    """A verb the rules do reach whose principal parts, with its root letters
    replaced by those of `key`, are exactly the parts of `key`: حوى is
    conjugated as بكى (ḥawā yaḥwī like bakā yabkī).  Returns (proxy key,
    letter map) or None."""
    for other, oparts in sorted(rows.items()):
        if other == key or is_hard(other) or len(other) != len(key):
            continue
        mapping = {}
        ok = True
        for a, b in zip(other, key):
            if a == b:
                continue
            if a in AFFIX_LETTERS or b in "\u0621\u0623\u0624\u0626\u0622\u0625" or mapping.get(a, b) != b:
                ok = False
                break
            mapping[a] = b
        if not ok or not mapping or set(mapping.values()) & set(mapping):
            continue
        table = str.maketrans(mapping)
        mapped = [p.translate(table) if p else None for p in oparts]
        if mapped[:2] != list(parts[:2]):
            continue
        if parts[2] is not None and mapped[2:] != list(parts[2:]):
            continue
        return other, table
    return None


HAMZA_SEATS = str.maketrans({c: "\u0621" for c in "\u0623\u0624\u0625\u0626"})


def same_but_seat(a, b):
    """Whether two spellings differ only in the seats of their hamzas."""
    return a.translate(HAMZA_SEATS) == b.translate(HAMZA_SEATS)


# Whole cells written by the developers where neither the source nor the
# rules have them right: the doubly weak أَوَى (as رَمَى) and آوَى (as أَعْطَى),
# and the imperative of أَبَى.
CURATED_CELLS = {
    ("آوى", "V;1;ACT;IND;IPFV;SG"): "أُووِي",
    ("آوى", "V;2;ACT;IMP;MASC;SG"): "آوِ",
    ("آوى", "V;2;ACT;FEM;IMP;SG"): "آوِي",
    ("آوى", "V;2;ACT;DU;IMP"): "آوِيَا",
    ("آوى", "V;2;ACT;IMP;MASC;PL"): "آوُوا",
    ("آوى", "V;2;ACT;FEM;IMP;PL"): "آوِينَ",
    ("أوى", "V;2;ACT;IMP;MASC;SG"): "اِئْوِ",
    ("أوى", "V;2;ACT;FEM;IMP;SG"): "اِئْوِي",
    ("أوى", "V;2;ACT;DU;IMP"): "اِئْوِيَا",
    ("أوى", "V;2;ACT;IMP;MASC;PL"): "اِئْوُوا",
    ("أوى", "V;2;ACT;FEM;IMP;PL"): "اِئْوِينَ",
    # the hamza after the prothetic kasra sits on ya, as in اِئْذَنْ, اِئْتِ
    ("أبى", "V;2;ACT;IMP;MASC;SG"): "اِئْبَ",
    ("أبى", "V;2;ACT;FEM;IMP;SG"): "اِئْبَيْ",
    ("أبى", "V;2;ACT;DU;IMP"): "اِئْبَيَا",
    ("أبى", "V;2;ACT;IMP;MASC;PL"): "اِئْبَوْا",
    ("أبى", "V;2;ACT;FEM;IMP;PL"): "اِئْبَيْنَ",
}


def malformed(tag, form):
    """Source slips no verb has: a mark on alif maqsura (أُووَىُ), or a
    jussive or imperative whose ending is only its mood (1sg, 2sg masc, 3sg,
    1pl) ending in a long vowel (آوِيْ for آوِ, اِئْوِي for اِئْوِ)."""
    if re.search(MAQSURA + "[\u064b-\u0652]", form):
        return True
    feats = set(tag.split(";"))
    bare = ("SG" in feats and not {"2", "FEM"} <= feats) or {"1", "PL"} <= feats
    if feats & {"JUS", "IMP"} and bare:
        return bool(re.search("[" + KASRA + DAMMA + "][" + YAA + WAW + MAQSURA + "]" + SUKUN + "?$", form))
    return False


def residue():
    lexicon_rows, sources, _ = build_rows()
    # The rules alone, over the lexicon as written now and no residue.
    tables = conjugated(set(lexicon_rows) | set(sources),
                        {"ara/lexicon.tsv": lexicon_text(lexicon_rows), "ara/overrides.tsv": HEADER_OVERRIDES})
    _, _, wrong = compare(sources, tables)
    rows = {}
    proxies = 0
    # Hard roots conjugated like a verb of the same pattern with a sound root.
    for key, parts in lexicon_rows.items():
        if not is_hard(key):
            continue
        found = find_proxy(key, parts, lexicon_rows)
        if not found:
            continue
        proxies += 1
        other, table = found
        current = all_cells(tables[key])
        for tag, form in all_cells(tables[other]).items():
            if form is None or (tag.endswith("PASS") or ";PASS;" in tag) and parts[2] is None:
                continue
            form = form.translate(table)
            if current[tag] != form:
                rows[(key, tag)] = form
    # A source cell that differs from the module's only in the seat of its
    # hamza (تُضِيءَا for تُضِيئَا) is the other spelling convention, and a
    # curated row replaces its source paradigm (أَمَلَ يَأْمُلُ, not يَأْمَلُ).
    for key, tag, form, got in wrong:
        if is_hard(key) and key not in CURATED and not (got and same_but_seat(form, got)) \
                and not malformed(tag, form):
            rows[(key, tag)] = form
    for key, (pa, ia, _, _) in lexicon_rows.items():
        if ia.startswith(YAA + FATHA + HAMZA_ALEF + SUKUN):
            for tag, form in hamza_imperatives(key, tables[key]).items():
                if not malformed(tag, form):
                    rows.setdefault((key, tag), form)
        if pa.startswith("\u0622") and ia.startswith(YAA + DAMMA + "\u0624" + SUKUN):
            for tag, form in madda_cells(tables[key]).items():
                if not malformed(tag, form):
                    rows.setdefault((key, tag), form)
        if re.match(HAMZA_ALEF + FATHA + "[" + WAW + YAA + "]" + SUKUN, pa) and ia.startswith(YAA + DAMMA + WAW):
            for tag, form in weak_form_iv_imperatives(pa, tables[key]).items():
                if not malformed(tag, form):
                    rows.setdefault((key, tag), form)
        if len(key) == 2 and pa.endswith(SHADDA) and units(ia)[1][1] == [FATHA]:
            for tag, form in doubled_kasra_cells(key, tables[key]).items():
                if not malformed(tag, form):
                    rows.setdefault((key, tag), form)
    rows.update(CURATED_CELLS)
    lines = [HEADER_OVERRIDES] + [f"{k}\t{t}\t{f}\n" for (k, t), f in sorted(rows.items())]
    OVERRIDES.write_text("".join(lines), encoding="utf-8")
    print(f"{len(rows)} residue cells for {len({k for k, _ in rows})} lemmas ({proxies} conjugated by analogy)")


if __name__ == "__main__":
    {"lexicon": write_lexicon, "check": check, "residue": residue}[sys.argv[1]]()
