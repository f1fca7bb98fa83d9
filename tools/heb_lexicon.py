#!/usr/bin/env python3
"""Builds the Hebrew tables from the UniMorph paradigms and reports accuracy.

    python tools/heb_lexicon.py           # writes data/heb/lexicon.tsv and overrides.tsv
    python tools/heb_lexicon.py --check   # the three accuracy figures

lexicon.tsv holds the principal parts of every source verb (its 3 sg masc
past and future, masc sg present and infinitive cells) and of the common
verbs in EXTRA that the source lacks.  overrides.tsv holds whole cells: the
source cells that the module's rules, run over lexicon.tsv, do not reproduce
(tags compared by their sorted components; the source's genderless third
person plural past answers both gendered cells), then the CURATED cells,
which win.  The rules are the module's own, run through common.Runner on
tables that are not committed.
"""

import argparse
import pathlib
import shutil
import sys

import common

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "heb" / "lexicon.tsv"
OVERRIDES = ROOT / "data" / "heb" / "overrides.tsv"

# (attribute, index, canonical tag) for every cell the table asks for.
PERSONS = [("1", "SG", None), ("2", "SG", "MASC"), ("2", "SG", "FEM"), ("3", "SG", "MASC"),
           ("3", "SG", "FEM"), ("1", "PL", None), ("2", "PL", "MASC"), ("2", "PL", "FEM"),
           ("3", "PL", "MASC"), ("3", "PL", "FEM")]
GENDERS = [("SG", "MASC"), ("SG", "FEM"), ("PL", "MASC"), ("PL", "FEM")]


def canonical(*features):
    return "V;" + ";".join(sorted(f for f in features if f))


CELLS = ([("past", i, canonical(p, n, g, "PST")) for i, (p, n, g) in enumerate(PERSONS)]
         + [("present", i, canonical(g, n, "PRS")) for i, (n, g) in enumerate(GENDERS)]
         + [("future", i, canonical(p, n, g, "FUT")) for i, (p, n, g) in enumerate(PERSONS)]
         + [("imperative", i, canonical("2", g, n, "IMP")) for i, (n, g) in enumerate(GENDERS)]
         + [("infinitive", None, "V;NFIN")])
BY_FEATURES = {}
for attr, index, tag in CELLS:
    BY_FEATURES.setdefault(common.features(tag), []).append((attr, index, tag))
# The source's third person plural past has no gender: it answers both cells.
BY_FEATURES[common.features("V;3;PL;PST")] = [c for c in CELLS if c[2] in
                                             ("V;3;MASC;PL;PST", "V;3;FEM;PL;PST")]

# Common verbs the source lacks, from our own knowledge: lemma, past,
# future, present, infinitive ("-" for none).
EXTRA = """\
אבזר	אבזר	יאבזר	מאבזר	-
אושר	אשר	יאשר	מאשר	-
התכנס	התכנס	יתכנס	מתכנס	להתכנס
ישן	ישן	יישן	ישן	לישון
יצא	יצא	יצא	יוצא	לצאת
שאל	שאל	ישאל	שואל	לשאול
נסע	נסע	ייסע	נוסע	לנסוע
שלח	שלח	ישלח	שולח	לשלוח
ביקש	ביקש	יבקש	מבקש	לבקש
בכה	בכה	יבכה	בוכה	לבכות
נולד	נולד	ייוולד	נולד	להיוולד
נשאר	נשאר	יישאר	נשאר	להישאר
השאיר	השאיר	ישאיר	משאיר	להשאיר
טלפן	טלפן	יטלפן	מטלפן	לטלפן
נרדם	נרדם	יירדם	נרדם	להירדם
ניגן	ניגן	ינגן	מנגן	לנגן
תיקן	תיקן	יתקן	מתקן	לתקן
הרס	הרס	יהרוס	הורס	להרוס
אסף	אסף	יאסוף	אוסף	לאסוף
ציין	ציין	יציין	מציין	לציין
קפץ	קפץ	יקפוץ	קופץ	לקפוץ
המשיך	המשיך	ימשיך	ממשיך	להמשיך
שכר	שכר	ישכור	שוכר	לשכור
השכיר	השכיר	ישכיר	משכיר	להשכיר
חסך	חסך	יחסוך	חוסך	לחסוך
הלווה	הלווה	ילווה	מלווה	להלוות
ניצב	ניצב	ייצב	ניצב	להיצב
"""

# Cells we set by our own knowledge; they win over the source.  (The first
# future person of אבד, אֹבַד, is written with the holam's vav in the full
# spelling, אובד, as the source has it and as אוכל, אומר are.)  הגן is a hif'il whose feminine present takes he; נסע loses its first
# radical in the imperative (סע; יצא does so by rule, from its future יֵצֵא:
# צא).  יכול has no imperative: "-" is a cell the verb lacks.
CURATED = """\
הגן	V;FEM;PRS;SG	מגינה
יכול	V;2;IMP;MASC;SG	-
יכול	V;2;FEM;IMP;SG	-
יכול	V;2;IMP;MASC;PL	-
יכול	V;2;FEM;IMP;PL	-
נסע	V;2;IMP;MASC;SG	סע
נסע	V;2;FEM;IMP;SG	סעי
נסע	V;2;IMP;MASC;PL	סעו
נסע	V;2;FEM;IMP;PL	סענה
"""

# Cells the source gets wrong, set right before any table is made from it:
# the source gives לקח the imperative לקח and the infinitive ליקוח (the shape
# of a regular pa'al); the verb drops its lamed as נתן drops its nun: קח, קחי,
# קחו, קחנה, and the infinitive לקחת; so does it give נגע and נטע the
# infinitives ליגוע and ליטוע for לגעת and לטעת.
SOURCE_ERRORS = """\
נגע	V;NFIN	לגעת
נטע	V;NFIN	לטעת
לקח	V;2;SG;IMP;MASC	קח
לקח	V;2;SG;IMP;FEM	קחי
לקח	V;2;PL;IMP;MASC	קחו
לקח	V;2;PL;IMP;FEM	קחנה
לקח	V;NFIN	לקחת
"""


def corrected_source():
    """The UniMorph Hebrew paradigms with SOURCE_ERRORS set right."""
    source = common.unimorph("heb")
    for line in SOURCE_ERRORS.splitlines():
        lemma, tag, form = line.split("\t")
        want = common.features(tag)
        paradigm = source.get(lemma)
        if paradigm is None:
            continue
        source[lemma] = [(form if feats == want else f, feats) for f, feats in paradigm]
    return source


HEADER_TABLE = """\
# lemma\tpast\tfuture\tpresent\tinfinitive
# Hebrew principal parts (3 sg masc past and future, masc sg present, infinitive), by tools/heb_lexicon.py
# from UniMorph Hebrew (CC BY-SA 3.0) and common verbs added by hand; "-" for none.
"""

HEADER_OVERRIDES = """\
# lemma\tfeatures\tform
# Hebrew residue: whole cells the letter rules do not build from the principal parts, by tools/heb_lexicon.py
# from UniMorph Hebrew (CC BY-SA 3.0), the cells of its paradigms that the rules miss, and a few cells set by hand.
# Tags in canonical order: V; then the features sorted.
"""


# Cells that stay as the rules build them where the source spells them
# otherwise (lemma -> tags, or None for every cell): כתב is the pattern
# verb of the rules, with the holam of its future stem unwritten before נה
# (תכתבנה, source תכתובנה); שבת writes one tav for the two that meet in
# שבתי, as ישן writes one nun in ישנו (source שבתתי).
RULE_SPELLED = {"כתב": None,
                "שבת": {"V;1;PST;SG", "V;2;MASC;PST;SG", "V;2;FEM;PST;SG", "V;2;MASC;PL;PST",
                        "V;2;FEM;PL;PST"}}


def cell_of(paradigm, tag):
    want = common.features(tag)
    for form, feats in paradigm:
        if feats == want:
            return form
    return None


def source_rows(source):
    """{lemma: (past, future, present, infinitive)}; a paradigm without a
    future cell is left out (named in the header)."""
    rows, skipped = {}, []
    for lemma, paradigm in source.items():
        past = cell_of(paradigm, "V;3;SG;PST;MASC") or lemma
        future = cell_of(paradigm, "V;3;SG;FUT;MASC")
        if not future:
            skipped.append(lemma)
            continue
        rows[lemma] = (past, future, cell_of(paradigm, "V;SG;PRS;MASC") or "-",
                       cell_of(paradigm, "V;NFIN") or "-")
    return rows, skipped


def extra_rows():
    return {f[0]: tuple(f[1:5]) for f in (l.split("\t") for l in EXTRA.splitlines()) if f[0]}


def table_text(rows, skipped):
    head = HEADER_TABLE
    if skipped:
        head += "# Kept out (no future in the source): " + ", ".join(sorted(skipped)) + "\n"
    return head + "".join("\t".join((lemma,) + parts) + "\n" for lemma, parts in rows.items())


def compared(table, paradigm):
    """[(tag, source form, module form)] for every source cell the table has."""
    out = []
    for form, feats in paradigm:
        for attr, index, tag in BY_FEATURES.get(feats, []):
            got = None
            if table is not None:
                got = getattr(table, attr)
                if index is not None:
                    got = got[index]
            out.append((tag, form, got))
    return out


def score(lemma, table, paradigm):
    cells = compared(table, paradigm)
    return sum(form == got for _, form, got in cells), len(cells)


def residue_text(rows_by_lemma, source, curated=True):
    """The residue rows: source cells that the rules over `rows_by_lemma`
    (with no residue) miss, then the curated cells."""
    tables = {"heb/lexicon.tsv": table_text(rows_by_lemma, []), "heb/overrides.tsv": HEADER_OVERRIDES}
    data_dir = common.with_tables(tables)
    try:
        lemmas = [l for l in source if l in rows_by_lemma]
        results = common.Runner(data_dir).conjugate("heb", lemmas)
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    residue = {}
    for lemma in lemmas:
        kept_out = RULE_SPELLED.get(lemma, set())
        for tag, form, got in compared(common.table(results[lemma]), source[lemma]):
            if form != got and kept_out is not None and tag not in kept_out:
                residue.setdefault((lemma, tag), form)
    if curated:
        for line in CURATED.splitlines():
            lemma, tag, form = line.split("\t")
            residue[(lemma, tag)] = form
    head = HEADER_OVERRIDES + "# Source cells kept out (the rules' spelling stands): " + ", ".join(
        l + (" (" + ", ".join(sorted(t)) + ")" if t else "") for l, t in sorted(RULE_SPELLED.items())) + "\n"
    return head + "".join(f"{l}\t{t}\t{f}\n" for (l, t), f in sorted(residue.items()))


def all_rows(source, kept=None):
    rows, skipped = source_rows(source if kept is None else kept)
    for lemma, parts in extra_rows().items():
        rows.setdefault(lemma, parts)
    return rows, skipped


def write():
    source = corrected_source()
    rows, skipped = all_rows(source)
    TABLE.write_text(table_text(rows, skipped), encoding="utf-8")
    OVERRIDES.write_text(residue_text(rows, source), encoding="utf-8")
    n = sum(1 for l in OVERRIDES.read_text(encoding="utf-8").splitlines() if not l.startswith("#"))
    print(f"heb: {len(rows)} table rows, {n} residue cells")


def check():
    source = corrected_source()

    def tables(kept):
        rows, skipped = all_rows(source, kept)
        return {"heb/lexicon.tsv": table_text(rows, skipped),
                "heb/overrides.tsv": residue_text(rows, kept)}

    common.report("heb", common.figures("heb", source, tables, score))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="print the accuracy figures")
    args = parser.parse_args()
    check() if args.check else write()
