"""The UniMorph Arabic cells, read by tools/ara_lexicon.py: their feature
tags as table cells, and the third person masculine singular principal
parts taken from the cells of a paradigm."""

import collections

import common
from ara_text import (
    ALEF, DAMMA, FATHA, KASRA, MAQSURA, SHADDA, SUKUN, WAW, WEAK, YAA, flat, normalise,
    set_vowel, units, vowel_of)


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
        # (a lemma that starts with a hamza on waw or ya, ؤَخِّر, is a slip)
        if not lemma.strip() or lemma[0] in "\u0624\u0626":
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
