"""Generates data/oci/overrides.tsv and checks the Occitan rules against UniMorph.

    python tools/oci_overrides.py            # write the table, then check
    python tools/oci_overrides.py --check    # check only (needs the built module)

The table is the Occitan row override table: the infinitive, then one field
per feature tag (48 columns, in the order of TAGS); "-" leaves the cell to
the rules.  The rules know the -ar verbs and the inchoative -ir verbs
(bastir: bastissi); the built module (tools/common.py's Runner) conjugates
every lemma, and a lemma gets a row only for the cells where the module and
../shared/sources/unimorph/oci.tsv differ -- so every -er and -re verb and
every -ir verb that is not inchoative has its whole paradigm here.  Rows from knowledge of the language (KNOWN) correct
the source: èsser's present 2sg is ès and its gerund essent; escriure's
present subjunctive is escriga, escrigas, escriga (the source swaps 2sg and
3sg).

Source cells are matched to our tags by their set of labels.  Kept out: the
present participle (V.PTCP;PRS) and, of the LGSPEC1/LGSPEC2 pairs, the
second.

The check counts the source cells the module reproduces, the same by the
rules alone (no rows), and the cross-check: the table built without a fixed
tenth of the lemmas, and the share of that tenth's cells the rules get
right -- what a verb outside the table gets (an -er or -re verb outside it
is refused, so all of its cells count as misses).
"""

import argparse
import collections
import pathlib
import sys
import shutil
import types

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
OUT = ROOT / "data" / "oci" / "overrides.tsv"

import module_rows  # noqa: E402
from common import Runner, cross_check, held_out, percent, unimorph, with_tables  # noqa: E402

SLOTS = [("1", "SG"), ("2", "SG"), ("3", "SG"), ("1", "PL"), ("2", "PL"), ("3", "PL")]
ROWS = [
    ("present", "V;IND;PRS;{p};{n}"),
    ("imperfect", "V;IND;PST;{p};{n};IPFV"),
    ("preterite", "V;IND;PST;{p};{n};PFV"),
    ("future", "V;{p};{n};IND;FUT"),
    ("conditional", "V;{p};{n};COND"),
    ("present_subjunctive", "V;{p};{n};SBJV;PRS"),
    ("imperfect_subjunctive", "V;{p};{n};SBJV;PST;IPFV"),
]
IMPERATIVE = ["V;2;SG;IMP", "V;1;PL;IMP", "V;2;PL;IMP"]
TAGS = ([pattern.format(p=p, n=n) for _, pattern in ROWS for p, n in SLOTS]
        + IMPERATIVE + ["V;NFIN", "V.PTCP;PST", "V.CVB;PRS"])
assert len(TAGS) == 48

# How the spelling of an -ar stem's last consonant changes before e, è and i
# (toquèri, pague, comence): the consonant and how it is then written.
RESPELT = [("c", "qu"), ("g", "gu"), ("ç", "c")]


def unrespelt(word, cell):
    """The rule's cell for an -ar verb written as bare stem + ending (the
    spelling the source sometimes keeps: cerce for cerque), or None."""
    if not cell or not word.endswith("ar"):
        return None
    stem = word[:-2]
    for plain, written in RESPELT:
        head = stem[:-len(plain)]
        if stem.endswith(plain) and cell.startswith(head + written):
            return stem + cell[len(head) + len(written):]
    return None


def _paradigm(*rows):
    forms = " ".join(rows).split()
    assert len(forms) == len(TAGS), len(forms)
    return dict(zip(TAGS, forms))


KNOWN = {
    # The source puts the imperfect-like "èssiás" in the present 2sg.
    # and has no gerund; it is essent.
    "èsser": {"V;IND;PRS;2;SG": "ès", "V.CVB;PRS": "essent"},
    # The source swaps escriure's present subjunctive 2sg and 3sg
    # (escriga, escrigas): que tu escrigas, qu'el escriga.
    "escriure": {"V;2;SG;SBJV;PRS": "escrigas", "V;3;SG;SBJV;PRS": "escriga"},
    # prendre is not in the source: its stem is pren- (preni, prenguèri,
    # prenga), prend- only before -r (prendrai); its compounds (aprendre,
    # comprendre) follow it.
    "prendre": _paradigm(
        "preni prenes pren prenèm prenètz prenon",
        "preniái preniás preniá preniam preniatz prenián",
        "prenguèri prenguères prenguèt prenguèrem prenguèretz prenguèron",
        "prendrai prendràs prendrà prendrem prendretz prendràn",
        "prendriái prendriás prendriá prendriam prendriatz prendrián",
        "prenga prengas prenga prengam prengatz prengan",
        "prenguèsse prenguèsses prenguèsse prenguèssem prenguèssetz prenguèsson",
        "pren prengam prenètz",
        "prendre pres prenent"),
}

# Verbs the source conjugates as inchoative (sentissi) that the module
# conjugates on the plain stem, as the standard language does (senti,
# sentes, sent; servi, serves, serv): their source cells are set aside.
PLAIN_STEM = {"sentir", "servir"}


def tag_of(features):
    if "LGSPEC2" in features:
        return None
    f = set(features) - {"LGSPEC1"}
    for tag in TAGS:
        if set(tag.split(";")) == f:
            return tag
    return None


def read_source():
    paradigms = collections.defaultdict(dict)
    for lemma, cells in unimorph("oci").items():
        for form_, features in cells:
            if (tag := tag_of(features)):
                paradigms[lemma][tag] = form_
    return paradigms


def target(paradigms, keep=lambda lemma: True):
    """The source cells, corrected: an -ar verb's cell that the source
    writes as bare stem + ending where the spelling needs qu, gu or c
    (cerce, afoge, auçe for cerque, afogue, auce) is taken in the spelling
    the rules give it, and KNOWN rows replace their cells."""
    rules = module_rows.conjugate("oci", paradigms, {"oci/overrides.tsv": table_text({})})
    cells = {}
    for lemma, p in paradigms.items():
        r = rules[lemma]
        cells[lemma] = {}
        for t, f in p.items():
            rule = module_cell(r, t)
            cells[lemma][t] = rule if rule != f and unrespelt(lemma, rule) == f else f
    for lemma in PLAIN_STEM:
        cells.pop(lemma, None)
    for lemma, known in KNOWN.items():
        if keep(lemma):
            cells.setdefault(lemma, {}).update(known)
    return cells


def build_rows(cells):
    """The cells the module misses, lemma by lemma.  Shorter words first: a
    verb built on another by a prefix (interdire on dire) then keeps only
    the cells where it differs from that verb's row; an -er or -re verb,
    which the module refuses without a row, keeps its whole paradigm."""
    # The rules that the module gives an -er verb or an -re verb after a
    # vowel (córrer, plaire) are for a verb that no table holds: one with a
    # row keeps its whole paradigm (caler has no 1sg, and must not get one).
    def whole(rows):
        return {lemma: dict(cells[lemma]) if takes_rows_whole(lemma) else row
                for lemma, row in rows.items()}

    return whole(module_rows.build_rows("oci", cells, lambda rows: table_text(whole(rows)),
                                        module_cell))


def takes_rows_whole(lemma):
    """An -er verb, or an -re verb after a vowel: the shapes whose rules
    the module keeps for the verbs without a row."""
    return len(lemma.encode()) > 3 and (lemma.endswith("er") or (
        lemma.endswith("re") and lemma[-3] in "aeiou"))


HEADER = """\
# Occitan row override table: one line per infinitive, then one cell per
# feature tag in the column order below (present, imperfect, preterite,
# future, conditional, present and imperfect subjunctive in the persons 1sg
# 2sg 3sg 1pl 2pl 3pl; the imperative 2sg, 1pl, 2pl; the infinitive, the
# past participle and the gerund).  A cell "-" (or empty) is left to the
# rules (-ar verbs and inchoative -ir verbs); any other cell wins over the
# rule-built form.  A verb has a line only where the rules miss, so the -er
# and -re verbs have their whole paradigms here.
# Rows: the cells of the UniMorph Occitan paradigms that the rules do not
# reproduce (the present participle and, of LGSPEC1/LGSPEC2 pairs, the
# second are left out), and èsser's present 2sg ès, written from knowledge
# of the language in place of the source's "èssiás", its gerund essent, and
# escriure's present subjunctive 2sg escrigas and 3sg escriga, which the
# source swaps.  A source cell of an
# -ar verb written as bare stem + ending where the spelling needs qu, gu
# or c before e, è, i (cerce, afoge, auçe) is read as cerque, afogue, auce.
# Generated by tools/oci_overrides.py.  Source: UniMorph Occitan (oci),
# CC BY-SA 3.0; the derived table is shared under the same licence.
"""


def table_text(rows):
    lines = [HEADER, "# infinitive\t" + "\t".join(TAGS) + "\n"]
    for lemma in sorted(rows):
        lines.append("\t".join([lemma] + [rows[lemma].get(t, "-") for t in TAGS]) + "\n")
    return "".join(lines)


def write(rows):
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text(table_text(rows), encoding="utf-8")
    print(f"{OUT.relative_to(ROOT)}: {len(rows)} rows, "
          f"{sum(len(r) for r in rows.values())} cells")


def module_cell(r, tag):
    if r is None:
        return None
    i = TAGS.index(tag)
    if i < 42:
        return getattr(r, ROWS[i // 6][0])[i % 6]
    if i < 45:
        return r.imperative[i - 42]
    return {"V;NFIN": r.infinitive, "V.PTCP;PST": r.past_participle,
            "V.CVB;PRS": r.gerund}[tag]


def result_of(attributes):
    return None if "error" in attributes else types.SimpleNamespace(**attributes)


def lemma_misses(lemma, attributes, cells):
    """The source cells of one lemma the module's result misses (the
    infinitive is the word itself and not counted), and their number."""
    r = result_of(attributes)
    tags = [t for t in cells if t != "V;NFIN"]
    out = [f"  {lemma} {t}: {module_cell(r, t)} != {cells[t]}" for t in tags
           if module_cell(r, t) != cells[t]]
    return out, len(tags)


def total_score(results, cells):
    agree = total = 0
    for lemma, c in cells.items():
        m, t = lemma_misses(lemma, results[lemma], c)
        agree += t - len(m)
        total += t
    return agree, total


def check(paradigms, verbose):
    cells = target(paradigms)
    source_cells = {l: p for l, p in cells.items() if l in paradigms}
    results = Runner().conjugate("oci", list(cells))
    print(f"oci module: {percent(*total_score(results, source_cells))} source cells over "
          f"{len(source_cells)} lemmas")
    empty = with_tables({"oci/overrides.tsv": table_text({})})
    try:
        alone = Runner(empty).conjugate("oci", list(source_cells))
    finally:
        shutil.rmtree(empty, ignore_errors=True)
    print(f"oci rules alone: {percent(*total_score(alone, source_cells))}")

    def write_tables(kept):
        return {"oci/overrides.tsv":
                table_text(build_rows(target(kept, keep=lambda l: not held_out(l))))}

    missed = {}

    def score(lemma, attributes, _paradigm):
        missed[lemma], total = lemma_misses(lemma, attributes, source_cells[lemma])
        return total - len(missed[lemma]), total

    agree, total, n = cross_check("oci", dict(paradigms), write_tables, score)
    print(f"oci cross-check ({n} held-out lemmas: {', '.join(sorted(missed))}): "
          f"{percent(agree, total)}")
    if verbose:
        for lemma in sorted(missed, key=lambda l: -len(missed[l])):
            if missed[lemma]:
                print(f"  {lemma}: {len(missed[lemma])} missed")
                print("\n".join(missed[lemma][:4]))


def respelt(lemma, form):
    """A source cell of an -ar verb written as bare stem + ending where the
    spelling needs qu, gu or c before e, è, i (assucèri, auçe), as the
    module writes it (assuquèri, auce); any other cell as it is."""
    if not lemma.endswith("ar"):
        return form
    stem = lemma[:-2]
    for plain_, written in RESPELT:
        if stem.endswith(plain_) and form.startswith(stem) and form[len(stem):][:1] in ("e", "è", "i"):
            return stem[:-len(plain_)] + written + form[len(stem):]
    return form


def checked_source():
    """The source as the module writes it, for tools/accuracy.py: the cells
    of -ar verbs in the spelling before e, è, i that the language requires
    (assucèri, auçe are assuquèri, auce), and escriure's present
    subjunctive 2sg and 3sg, which the source swaps, put back (KNOWN)."""
    out = {}
    for lemma, paradigm in unimorph("oci").items():
        cells = []
        for form_, features in paradigm:
            tag = tag_of(features)
            if tag and tag in KNOWN.get(lemma, {}):
                form_ = KNOWN[lemma][tag]
            cells.append((respelt(lemma, form_), features))
        out[lemma] = cells
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="only check, do not write the table")
    ap.add_argument("-v", "--verbose", action="store_true", help="list cells the module misses")
    args = ap.parse_args()
    paradigms = read_source()
    if not args.check:
        write(build_rows(target(paradigms)))
    check(paradigms, args.verbose)


if __name__ == "__main__":
    sys.exit(main())
