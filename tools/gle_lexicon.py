"""Generates data/gle/lexicon.tsv and checks the Irish rules against UniMorph.

    python tools/gle_lexicon.py            # write the table, then check
    python tools/gle_lexicon.py --check    # check only (needs the built module)

The table gives, per lemma, the principal parts the rules get wrong, in
nine columns: lemma, present base, past base (unlenited), future base,
verbal noun, verbal adjective, imperative 2sg, imperative 2pl, present
autonomous; "-" leaves a part to the rules.

Its rows are
1. the irregular verbs and common verbs the source lacks, written from
   knowledge of the language (KNOWN, kept as written);
2. the UniMorph Irish verbs: each principal part is read from its cell
   (particles and mutations stripped, the past's lenition undone); a part
   is kept only where the module's own rules, run over the table without
   it (through tools/common.py), reproduce fewer of the verb's source
   cells.  A verb whose cells the rules give without any part has no row.

The check compares every source cell that has a cell in the module's table
(the relative forms and the past subjunctive have none) with the module's
cell for it: a source "sé" is read as the module's "sé/sí", the
subjunctive's particle "go" and its eclipsis are stripped.
"""

import argparse
import collections
import pathlib
import shutil
import sys

import common

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "gle" / "lexicon.tsv"

COLUMNS = ["prs-base", "pst-base", "fut-base", "vn", "ptcp", "imp2sg", "imp2pl", "prs-auto"]

# From knowledge of the language.  Where the nine columns cannot give a
# verb's real forms, the row gives only real ones: bí takes the habitual
# present bíonn (bím, bímid, bítear; tá stands outside the pattern) and has
# no verbal adjective ("—").
KNOWN = [
    # the irregular verbs
    ("abair", "deir", "dúirt", "déarfaidh", "rá", "ráite", "-", "abraigí", "deirtear"),
    ("beir", "-", "rug", "béarfaidh", "breith", "beirthe", "-", "-", "-"),
    ("bí", "bíonn", "bí", "beidh", "bheith", "—", "-", "-", "-"),
    ("clois", "-", "cuala", "-", "cloisteáil", "-", "-", "-", "-"),
    ("cluin", "-", "cuala", "-", "cluinstin", "-", "-", "-", "-"),
    ("déan", "-", "rinne", "-", "déanamh", "-", "-", "-", "-"),
    ("faigh", "faigheann", "fuair", "gheobhaidh", "fáil", "-", "-", "-", "-"),
    ("feic", "-", "conaic", "-", "feiceáil", "feicthe", "-", "-", "-"),
    ("ith", "-", "-", "íosfaidh", "ithe", "ite", "-", "-", "itear"),
    ("tabhair", "tugann", "tug", "tabharfaidh", "tabhairt", "tugtha", "-", "-", "-"),
    ("tar", "tagann", "táinig", "tiocfaidh", "teacht", "tagtha", "-", "tagaigí", "tagtar"),
    ("téigh", "téann", "cuaigh", "rachaidh", "dul", "dulta", "-", "-", "-"),
    # léigh and bris as the tables have them
    ("léigh", "léann", "léigh", "léifidh", "léamh", "léite", "-", "léigí", "léitear"),
    ("bris", "-", "-", "brisfidh", "-", "-", "-", "-", "-"),
    # common verbs the source lacks, with a verbal noun or adjective of
    # their own
    ("bain", "-", "-", "-", "baint", "-", "-", "-", "-"),
    ("ceannaigh", "-", "-", "-", "ceannach", "-", "-", "-", "-"),
    ("cuir", "-", "-", "-", "cur", "curtha", "-", "-", "-"),
    ("díol", "-", "-", "-", "díol", "-", "-", "-", "-"),
    ("gabh", "-", "-", "-", "gabháil", "gafa", "-", "-", "-"),
    ("imigh", "-", "-", "-", "imeacht", "-", "-", "-", "-"),
    ("inis", "-", "-", "-", "insint", "inste", "-", "-", "-"),
    ("léim", "-", "-", "-", "léim", "léimthe", "-", "-", "-"),
    ("lig", "-", "-", "-", "ligean", "ligthe", "-", "-", "-"),
    ("meas", "-", "-", "-", "meas", "-", "-", "-", "-"),
    ("rith", "-", "-", "-", "rith", "-", "-", "-", "-"),
    ("scríobh", "-", "-", "-", "scríobh", "scríofa", "-", "-", "-"),
    ("troid", "-", "-", "-", "troid", "-", "-", "-", "-"),
    ("coimeád", "-", "-", "-", "coimeád", "-", "-", "-", "-"),
    ("cuardaigh", "-", "-", "-", "cuardach", "-", "-", "-", "-"),
    ("cuimhnigh", "-", "-", "-", "cuimhneamh", "-", "-", "-", "-"),
    ("druid", "-", "-", "-", "druidim", "-", "-", "-", "-"),
    ("fás", "-", "-", "-", "fás", "-", "-", "-", "-"),
    ("fiafraigh", "-", "-", "-", "fiafraí", "-", "-", "-", "-"),
    ("glaoigh", "-", "-", "-", "glaoch", "-", "-", "-", "-"),
    ("íoc", "-", "-", "-", "íoc", "-", "-", "-", "-"),
    ("ól", "-", "-", "-", "ól", "-", "-", "-", "-"),
    ("seinn", "-", "-", "-", "seinm", "-", "-", "-", "-"),
    ("snámh", "-", "-", "-", "snámh", "snáfa", "-", "-", "-"),
    ("tuill", "-", "-", "-", "tuilleamh", "tuillte", "-", "-", "-"),
]

HEADER = """\
# Irish lexicon: the principal parts of the verbs the rules get wrong.
# Columns: lemma, present base, past base (unlenited), future base, verbal
# noun, verbal adjective, imperative 2sg, imperative 2pl, present
# autonomous; "-" means derive the part by rule; "—" marks a form the verb
# lacks.
# Rows: the irregular verbs and common verbs written from knowledge of the
# language (bí takes the habitual present bíonn: the columns cannot give
# tá); then the UniMorph Irish verbs, with only the parts the rules do not
# give.  Source cells kept out: the relative forms and the past subjunctive
# (the table has no cells for them); the past of bí, déan, faigh and feic
# is built on the listed past base.
# Generated by tools/gle_lexicon.py.  Sources: UniMorph Irish (gle),
# CC BY-SA 3.0; the derived table is shared under the same licence.
"""

# ---- The source ------------------------------------------------------------

TENSES = [("present", {"PRS", "IND"}), ("past", {"PST", "IND"}),
          ("past_habitual", {"PST", "HAB", "IND"}), ("future", {"FUT", "IND"}),
          ("conditional", {"COND"}), ("imperative", {"IMP"}), ("subjunctive", {"SBJV", "PRS"})]
PERSONS = [({"1", "SG"}, 0), ({"2", "SG"}, 1), ({"3", "SG"}, 2), ({"1", "PL"}, 3),
           ({"2", "PL"}, 4), ({"3", "PL"}, 5), ({"AUTO"}, 6)]
ALL_TENSE_LABELS = {"PRS", "PST", "HAB", "FUT", "COND", "IMP", "SBJV", "IND"}

ECLIPSIS = [("bhf", "f"), ("mb", "b"), ("gc", "c"), ("nd", "d"), ("ng", "g"), ("bp", "p"),
            ("dt", "t"), ("n-", "")]


def cell_of(features):
    """The module's cell for a source tag: (attribute, index) or None."""
    if "V.MSDR" in features:
        return ("verbal_noun", None)
    if "V.PTCP" in features:
        return ("verbal_adjective", None)
    if "REL" in features:
        return None
    labels = features & ALL_TENSE_LABELS
    for name, tense in TENSES:
        if labels == tense:
            for person, index in PERSONS:
                if person <= features:
                    return (name, index)
    return None


def uneclipse(word):
    for eclipsed, radical in ECLIPSIS:
        if word.startswith(eclipsed) and len(word) > len(eclipsed):
            return radical + word[len(eclipsed):]
    return word


def normal(form, attribute):
    """A source form as the module writes it."""
    if attribute == "subjunctive" and form.startswith("go "):
        words = form[3:].split(" ")
        form = " ".join([uneclipse(words[0])] + words[1:])
    if form.endswith(" sé"):
        form += "/sí"
    return form


def delenite(word):
    if word.startswith("d'fh"):
        return "f" + word[4:]
    if word.startswith("d'"):
        return word[2:]
    if len(word) > 2 and word[1] == "h":
        return word[0] + word[2:]
    return word


def read_source():
    """{lemma: {(attribute, index): form}} for the cells the table has."""
    paradigms = collections.defaultdict(dict)
    for lemma, paradigm in common.unimorph("gle").items():
        for form, features in paradigm:
            cell = cell_of(features)
            if cell:
                paradigms[lemma].setdefault(cell, normal(form, cell[0]))
    return dict(sorted(paradigms.items()))


def without_pronoun(form):
    return form[:-len(" sé/sí")] if form and form.endswith(" sé/sí") else form


def parts_of(lemma, cells):
    """The eight principal parts read from a verb's source cells ("-" where
    a cell is missing)."""
    def get(attribute, index=None):
        return cells.get((attribute, index))
    parts = [
        without_pronoun(get("present", 2)),
        delenite(without_pronoun(get("past", 2)) or "") or None,
        without_pronoun(get("future", 2)),
        get("verbal_noun"),
        get("verbal_adjective"),
        get("imperative", 1) if get("imperative", 1) != lemma else None,
        get("imperative", 4),
        get("present", 6),
    ]
    return [p if p else "-" for p in parts]


# ---- The module's rules --------------------------------------------------


def table_text(rows):
    text = HEADER + "# lemma\t" + "\t".join(COLUMNS) + "\t(- means derive)\n"
    return text + "".join("\t".join([lemma] + list(cells)) + "\n" for lemma, cells in rows)


def cells_of(table):
    out = {("verbal_noun", None): table.verbal_noun,
           ("verbal_adjective", None): table.verbal_adjective}
    for name, _ in TENSES:
        for i, form in enumerate(getattr(table, name)):
            out[(name, i)] = form
    return out


def agree(table, cells):
    if table is None:
        return 0
    built = cells_of(table)
    return sum(built.get(cell) == form for cell, form in cells.items())


def run(rows, lemmas):
    data_dir = common.with_tables({"gle/lexicon.tsv": table_text(rows)})
    try:
        results = common.Runner(data_dir).conjugate("gle", lemmas)
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    return {lemma: common.table(a) for lemma, a in results.items()}


def build_rows(paradigms, known=KNOWN):
    """The table's rows: KNOWN as written, then each source verb's parts,
    a part kept only where dropping it loses source cells."""
    known_rows = [(k[0], list(k[1:])) for k in known]
    listed = {k[0] for k in known}
    lemmas = [lemma for lemma in paradigms if lemma not in listed]
    full = {lemma: parts_of(lemma, paradigms[lemma]) for lemma in lemmas}
    rows = dict(full)

    def score(current):
        listed_rows = [(lemma, current[lemma]) for lemma in lemmas if current[lemma] is not None]
        results = run(known_rows + listed_rows, lemmas)
        return {lemma: agree(results[lemma], paradigms[lemma]) for lemma in lemmas}

    best = score(rows)
    # First the verbs that need no row at all.
    trial = {lemma: None for lemma in lemmas}
    bare = score(trial)
    for lemma in lemmas:
        if bare[lemma] >= best[lemma]:
            rows[lemma] = None
            best[lemma] = bare[lemma]
    # Then each column: dropped where the rules give as many cells without it.
    for column in range(len(COLUMNS)):
        trial = {lemma: (None if row is None else
                         [("-" if i == column else c) for i, c in enumerate(row)])
                 for lemma, row in rows.items()}
        got = score(trial)
        for lemma in lemmas:
            if rows[lemma] is not None and rows[lemma][column] != "-" and got[lemma] >= best[lemma]:
                rows[lemma] = trial[lemma]
                best[lemma] = got[lemma]
    source_rows = [(lemma, row) for lemma, row in rows.items()
                   if row is not None and any(c != "-" for c in row)]
    return sorted(known_rows + source_rows)


def tables(kept):
    known = [k for k in KNOWN if not common.held_out(k[0])]
    return {"gle/lexicon.tsv": table_text(build_rows(kept, known))}


def score(lemma, table, cells):
    return agree(table, cells), len(cells)


def generate(paradigms):
    rows = build_rows(paradigms)
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text(table_text(rows), encoding="utf-8")
    print(f"{OUT.relative_to(ROOT)}: {len(rows)} rows ({len(KNOWN)} from knowledge)")


def check(paradigms, verbose=False):
    figs = common.figures("gle", paradigms, tables, score)
    common.report("gle", figs)
    if verbose:
        results = common.Runner().conjugate("gle", list(paradigms))
        for lemma, cells in paradigms.items():
            t = common.table(results[lemma])
            built = cells_of(t) if t else {}
            for cell, form in cells.items():
                if built.get(cell) != form:
                    print(f"  {lemma} {cell}: {built.get(cell)} != {form}")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="only check, do not write the table")
    ap.add_argument("-v", action="store_true", help="list the source cells missed")
    args = ap.parse_args()
    paradigms = read_source()
    if not args.check:
        generate(paradigms)
    check(paradigms, args.v)


if __name__ == "__main__":
    sys.exit(main())
