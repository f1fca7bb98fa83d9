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

The spelling of Arabic text is in ara_text.py, the reading of the source
cells in ara_source.py, the stem patterns in ara_patterns.py, the curated
verbs in ara_verbs.py and the residue in ara_residue.py.
"""

import collections
import pathlib
import shutil
import sys

import common
from ara_text import (
    ALEF, DAMMA, FATHA, HAMZA_ALEF, KASRA, SHADDA, SUKUN, WAW, WEAK, YAA, flat, normalise,
    perfect_of_lemma, seat, units, unvocalised)
from ara_source import (
    IMP_ROW, ROW, canonical_tag, imperfect_from_cells, perfect_from_cells, read_source, slot)
from ara_patterns import (
    form1_imperfect, intransitive, is_defective, is_sound, passive_of, passive_perfect,
    predict_imperfect, seat_or_none)
from ara_verbs import (
    ALTERNATES, CURATED, DERIVED, DERIVED_COMMON, DERIVED_EXTRA, DERIVED_FIRST,
    DERIVED_FURTHER, DERIVED_LATEST, DERIVED_MORE, DERIVED_SECOND, FORM_I, FORM_I_SECOND)

ROOT = pathlib.Path(__file__).resolve().parent.parent
LEXICON = ROOT / "data" / "ara" / "lexicon.tsv"
OVERRIDES = ROOT / "data" / "ara" / "overrides.tsv"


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
            ia = seat_or_none(first(lambda l: imperfect_from_cells(l, False, is_defective(pa), is_sound(pa))))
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
        # A doubled root contracts its passive perfect as its active one
        # (رَادَّ, رُودَّ): the source's رُودِدَ is the form before a consonant
        # ending.
        if pp and SHADDA in units(pa)[-1][1]:
            pus = units(pp)
            if len(pus) >= 3 and pus[-1][0] == pus[-2][0] and pus[-2][1] == [KASRA] and pus[-1][1] == [FATHA]:
                pp = flat(pus[:-2] + [[pus[-1][0], [FATHA, SHADDA]]])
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

if __name__ == "__main__":
    if sys.argv[1] == "residue":
        import ara_residue
        ara_residue.residue()
    else:
        {"lexicon": write_lexicon, "check": check}[sys.argv[1]]()
