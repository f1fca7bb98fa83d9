"""Generates data/ind/overrides.tsv and checks the Indonesian rules against UniMorph.

    python tools/ind_overrides.py            # write the table, then check
    python tools/ind_overrides.py --check    # check only (needs the built module)

Indonesian affixation is regular: the module builds every cell by rule, and
the override table holds only the three roots whose usual active verb is a
ber- derivative of a pe- noun (berpenggalak, berpenyakit, berpenampilan),
written from knowledge of the language.

The check reads ../shared/sources/unimorph/ind.tsv, whose "V;ACT" cells hold
the meN- verb, and compares the module's six active and passive cells with
the source's spellings of the same tag and construction (its cells also
hold other verbs of the root -- ber-, memper-, ter-, diper- -- and bare
imperatives, which are left out; a cell matches when the module's form is
one of the spellings kept).  It
reports the source cells the module reproduces, the same with an empty
table (the rules alone), and the cross-check: the table written without a
fixed tenth of the source roots (common.held_out), the module's accuracy on
that tenth.
"""

import argparse
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import common  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "ind" / "overrides.tsv"

HEADER = """\
# Indonesian roots whose active verb is not the meN- form: a ber- verb on the pe- noun of the root.
# Written from knowledge of the language by tools/ind_overrides.py; CC BY-SA 3.0.
# lemma\tV;ACT\tV;ACT;TR\tV;ACT;ITER\tV;PASS\tV;PASS;TR\tV;ITER;PASS  ("-": the rule's form)
"""

# root -> {column index: form}, in the column order of the header (and of
# CELLS below).
ROWS = {
    "galak": {0: "berpenggalak"},
    "sakit": {0: "berpenyakit"},
    "tampil": {0: "berpenampilan"},
}

# (attribute, index) of the table, and the source tag it is compared with.
CELLS = [
    ("active", 0, "V;ACT"), ("active", 1, "V;ACT;TR"), ("active", 2, "V;ACT;ITER"),
    ("passive", 0, "V;PASS"), ("passive", 1, "V;PASS;TR"), ("passive", 2, "V;PASS;ITER"),
]


def write(kept=None):
    """The table; its rows come from knowledge, not from the source, so
    they are the same whichever source roots are kept."""
    return HEADER + "".join(
        "\t".join([root] + [cells.get(i, "-") for i in range(len(CELLS))]) + "\n"
        for root, cells in ROWS.items())


def same_construction(index, form, lemma):
    """Whether a source spelling is the construction of table cell `index`:
    the source's cells also hold other verbs of the root (memper-, ter-,
    diper-) and bare imperatives (ajarkan under the meN-...-kan tag)."""
    if index in (0, 2):
        return form.startswith("me") and not form.startswith("memper")
    if index == 1:
        return form.startswith(lemma)
    return form.startswith("di") and not form.startswith("diper")


def source():
    """{root: [set of spellings per cell, or None]} for one-word roots."""
    out = {}
    for lemma, forms in common.unimorph("ind").items():
        if " " in lemma or lemma != lemma.lower():
            continue
        cells = []
        for index, (_, _, tag) in enumerate(CELLS):
            spellings = {f for f, feats in forms
                         if feats == common.features(tag) and same_construction(index, f, lemma)}
            cells.append(spellings or None)
        if any(cells):
            out[lemma] = cells
    return out


# Slips of the source: (lemma, form) -> the form meant.  ber- loses its r
# before a first syllable that ends in -er (bekerja, beternak).
SOURCE_SLIPS = {("kerja", "berkerja"): "bekerja"}

ACTIVE_DERIVED = {common.features(t) for t in ("V;ACT;TR", "V;ACT;APPL", "V;ACT;CAUS", "V;ACT;ITER")}
ITERATIVE = common.features("V;ACT;ITER")


def another_verb(lemma, form, feats):
    """Whether a source form is no form of its cell but another verb's: a
    bare imperative (tuliskan) or a ber- verb (bertuliskan) under the
    tags of the meN- verbs in -kan and -i, a word that is no verb (selai
    under sela, topi under top), the plain meN- verb under the -i tag
    (mengincar for mengincari: a form of that tag ends in i), or the verb
    of the root's per- derivative (memperjuangkan, diperjuangkan under
    juang)."""
    if form.startswith(("memper", "diper")) and not lemma.startswith("per"):
        return True
    if feats in ACTIVE_DERIVED and not form.startswith("me"):
        return True
    return feats == ITERATIVE and not form.endswith("i")


def checked_source():
    """The source as the module writes it, for tools/accuracy.py: {lemma:
    [(form, features)]}, without the forms of another verb (another_verb)
    and with SOURCE_SLIPS mended."""
    out = {}
    for lemma, paradigm in common.unimorph("ind").items():
        out[lemma] = [(SOURCE_SLIPS.get((lemma, f), f), fs) for f, fs in paradigm
                      if not another_verb(lemma, f, fs)]
    return out


def score(lemma, table, cells):
    wanted = [(CELLS[i], c) for i, c in enumerate(cells) if c]
    if table is None:
        return 0, len(wanted)
    agree = sum(1 for (attr, i, _), spellings in wanted if getattr(table, attr)[i] in spellings)
    return agree, len(wanted)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="check only, do not write")
    args = parser.parse_args()
    src = source()
    if not args.check:
        OUT.parent.mkdir(parents=True, exist_ok=True)
        OUT.write_text(write(src), encoding="utf-8")
        print(f"wrote {OUT.relative_to(ROOT)}: {len(ROWS)} rows")
    figs = common.figures("ind", src, lambda kept: {"ind/overrides.tsv": write(kept)}, score)
    common.report("ind", figs)


if __name__ == "__main__":
    main()
