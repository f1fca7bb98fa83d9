#!/usr/bin/env python3
"""Builds the Amharic tables from the UniMorph paradigms and reports accuracy.

    python tools/amh_lexicon.py           # writes data/amh/lexicon.tsv and overrides.tsv
    python tools/amh_lexicon.py --check   # the three accuracy figures

lexicon.tsv holds the principal parts of every source verb that has a third
person masculine singular perfective: its "V;PFV;3;SG;MASC",
"V;IPFV;3;SG;MASC", "V;PRF;3;SG;MASC", present, "V;IPFV;NFIN;3;SG;MASC" and
"V;IMP;2;SG;MASC" cells (the source's "V;IMP" cells of the other persons are
the jussive row; a verb without that imperative whose jussive the module
would not derive gets the imperative of its jussive), and of the common verbs
in EXTRA that the source lacks.  overrides.tsv holds whole cells: the source cells that the
module's rules, run over lexicon.tsv, do not reproduce (tags compared by their
sorted components), every cell of a source verb without that perfective
(reciprocal verbs given in the plural only, the copula ነው), then the
CURATED cells, which win.  The rules are the module's own, run through
common.Runner on tables that are not committed.
"""

import argparse
import pathlib
import shutil

import common

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "amh" / "lexicon.tsv"
OVERRIDES = ROOT / "data" / "amh" / "overrides.tsv"

PERSONS = [("1", "SG", None), ("2", "SG", "MASC"), ("2", "SG", "FEM"), ("3", "SG", "MASC"),
           ("3", "SG", "FEM"), ("1", "PL", None), ("2", "PL", None), ("3", "PL", None)]
ROWS = [("perfective", ("PFV",)), ("perfect", ("PRF",)), ("imperfective", ("IPFV",)),
        ("imperfective_nfin", ("IPFV", "NFIN")), ("jussive", ("IMP",))]


def canonical(features):
    return "V;" + ";".join(sorted(f for f in features if f and f != "V"))


CELLS = [(attr, i, canonical((p, n, g) + own)) for attr, own in ROWS for i, (p, n, g) in enumerate(PERSONS)]
BY_FEATURES = {common.features(tag): (attr, i, tag) for attr, i, tag in CELLS}

PARTS = ["V;PFV;3;SG;MASC", "V;IPFV;3;SG;MASC", "V;PRF;3;SG;MASC", "V;PRS;3;SG;MASC",
         "V;IPFV;NFIN;3;SG;MASC", "V;IMP;2;SG;MASC"]

# Common verbs the source lacks, from our own knowledge: lemma, pfv, ipfv,
# prf, prs, ipfvn, imp ("-" for none).  The script does not write a long
# consonant, so a plain three-consonant verb whose middle consonant stays
# long in the jussive and imperative (type B: ቀደሰ, ይቀድስ, ቀድስ) looks like
# one that shortens it (type A: ሰበረ, ይስበር, ስበር); an unlisted verb is
# taken as type A, the type of most of the source's such verbs (43 of 70;
# no ending or first letter tells the types apart better than that), and
# the common type B verbs the source lacks are listed here (ቀደሰ to ደበቀ).
EXTRA = """\
ሠራ	ሠራ	ይሠራል	ሠርቷል	-	ይሠራ	ሥራ
አነበበ	አነበበ	ያነብባል	አንብቧል	-	ያነብብ	አንብብ
ገዛ	ገዛ	ይገዛል	ገዝቷል	-	ይገዛ	ግዛ
ወደደ	ወደደ	ይወዳል	ወዷል	-	ይወድ	ውደድ
አወቀ	አወቀ	ያውቃል	አውቋል	-	ያውቅ	እወቅ
መለሰ	መለሰ	ይመልሳል	መልሷል	-	ይመልስ	መልስ
ዘጋ	ዘጋ	ይዘጋል	ዘግቷል	-	ይዘጋ	ዝጋ
ጀመረ	ጀመረ	ይጀምራል	ጀምሯል	-	ይጀምር	ጀምር
ዋኘ	ዋኘ	ይዋኛል	ዋኝቷል	-	ይዋኝ	ዋኝ
ዘፈነ	ዘፈነ	ይዘፍናል	ዘፍኗል	-	ይዘፍን	ዝፈን
ተጫወተ	ተጫወተ	ይጫወታል	ተጫውቷል	-	ይጫወት	ተጫወት
አሰበ	አሰበ	ያስባል	አስቧል	-	ያስብ	አስብ
አስተማረ	አስተማረ	ያስተምራል	አስተምሯል	-	ያስተምር	አስተምር
ቀደሰ	ቀደሰ	ይቀድሳል	ቀድሷል	-	ይቀድስ	ቀድስ
ፈተነ	ፈተነ	ይፈትናል	ፈትኗል	-	ይፈትን	ፈትን
መረቀ	መረቀ	ይመርቃል	መርቋል	-	ይመርቅ	መርቅ
ደመረ	ደመረ	ይደምራል	ደምሯል	-	ይደምር	ደምር
ቀለደ	ቀለደ	ይቀልዳል	ቀልዷል	-	ይቀልድ	ቀልድ
ጠገነ	ጠገነ	ይጠግናል	ጠግኗል	-	ይጠግን	ጠግን
ደበቀ	ደበቀ	ይደብቃል	ደብቋል	-	ይደብቅ	ደብቅ
"""

# Cells set by hand; they win over the source.  መጣ has the suppletive
# imperative ና; a verb whose last two consonants are the same keeps both
# in the perfect's first person (ወዷል, ወድጃለሁ).
CURATED = """\
ለቀቀ	V;1;PRF;SG	ለቅቄያለሁ
ላከ	V;1;PFV;SG	ላኩ
መጣ	V;2;IMP;MASC;SG	ና
መጣ	V;2;FEM;IMP;SG	ነይ
መጣ	V;2;IMP;PL	ኑ
ወደደ	V;1;PRF;SG	ወድጃለሁ
በረረ	V;1;PRF;SG	በርሬያለሁ
ተለቀቀ	V;1;PRF;SG	ተለቅቄያለሁ
ተካተተ	V;1;PRF;SG	ተካትቻለሁ
ፈሰሰ	V;1;PRF;SG	ፈስሻለሁ
"""

HEADER_TABLE = """\
# lemma\tpfv\tipfv\tprf\tprs\tipfvn\timp
# Amharic principal parts (3 sg masc perfective, imperfective, perfect, present, non-finite imperfective; 2 sg masc imperative), by tools/amh_lexicon.py
# from UniMorph Amharic (CC BY-SA 3.0); "-" for none.
"""

HEADER_OVERRIDES = """\
# lemma\tfeature\tform -- Amharic residue: whole cells the syllable rules do not build from the principal parts, by tools/amh_lexicon.py from UniMorph Amharic (CC BY-SA 3.0) and a few cells set by hand; tags as V; then the features sorted.
"""


def cell_of(paradigm, tag):
    want = common.features(tag)
    for form, feats in paradigm:
        if feats == want:
            return form
    return None


def _slot(c, n):
    return chr((ord(c) & ~7) + n)


def stem_from_imperfective(parts):
    """The imperative the module derives from the non-finite imperfective
    when a row has none (ያመጣ -> አምጣ, ይሰብር -> ስበር, a ተ-verb's stem as it
    stands), or None."""
    pfv, nfin = parts[0], parts[4]
    if nfin == "-" or len(nfin) <= 1:
        return None
    stem = nfin[1:]
    if ord(nfin[0]) & 7 == 3:
        return "አ" + stem
    if pfv.startswith("ተ"):
        return stem
    stem = _slot(stem[0], 5) + stem[1:]
    return stem[0] + _slot(stem[1], 0) + stem[2:] if len(stem) > 2 else stem


def imperative_from_jussive(pfv, jussive):
    """The 2sg masculine imperative of a verb from its 3sg masculine jussive:
    the jussive's stem, after ተ- for a ተ-verb (ይሰበር -> ተሰበር), after አ- for
    an a-prefix verb (ያምጣ -> አምጣ), after እ- for a verb with a first ʔ
    (ይነስ -> እነስ); None for a verb that keeps its ተ in the jussive
    (ይተላለፍ), whose imperative is that stem as the module derives it."""
    stem = jussive[1:]
    if not stem:
        return None
    if jussive[0] == "ያ":
        return "አ" + stem
    if pfv.startswith("ተ") and len(pfv) >= 3:
        if stem[0] == "ተ" and stem[1:2] == pfv[1:2]:
            return None
        return "ተ" + stem
    if pfv.startswith("አ"):
        return "እ" + stem
    return stem


def source_rows(source):
    rows = {}
    for lemma, p in source.items():
        if not cell_of(p, PARTS[0]):
            continue
        parts = tuple(cell_of(p, t) or "-" for t in PARTS)
        # A row without an imperative whose jussive the module would not
        # derive from the imperfective gets the imperative of its jussive
        # (ተሰበረ: ተሰበር, where the imperfective gives ሰበር; በረረ: ብረር).
        jussive = cell_of(p, "V;IMP;3;SG;MASC")
        if parts[5] == "-" and jussive:
            imp = imperative_from_jussive(parts[0], jussive)
            if imp and imp != stem_from_imperfective(parts):
                parts = parts[:5] + (imp,)
        rows[lemma] = parts
    for line in EXTRA.splitlines():
        f = line.split("\t")
        rows.setdefault(f[0], tuple(f[1:7]))
    return rows


def table_text(rows):
    return HEADER_TABLE + "".join("\t".join((lemma,) + parts) + "\n" for lemma, parts in rows.items())


def compared(table, paradigm):
    """[(tag, source form, module form)] for every source cell the table has."""
    out = []
    for form, feats in paradigm:
        cell = BY_FEATURES.get(feats)
        if cell is None:
            continue
        attr, index, tag = cell
        got = getattr(table, attr)[index] if table is not None else None
        out.append((tag, form, got))
    return out


def score(lemma, table, paradigm):
    cells = compared(table, paradigm)
    return sum(form == got for _, form, got in cells), len(cells)


def residue_text(rows, source):
    tables = {"amh/lexicon.tsv": table_text(rows), "amh/overrides.tsv": HEADER_OVERRIDES}
    data_dir = common.with_tables(tables)
    try:
        lemmas = [l for l in source if l in rows]
        results = common.Runner(data_dir).conjugate("amh", lemmas)
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    residue = {}
    for lemma in lemmas:
        for tag, form, got in compared(common.table(results[lemma]), source[lemma]):
            if form != got:
                residue.setdefault((lemma, tag), form)
    # Verbs without a perfective to build from: every cell they have.
    for lemma, paradigm in source.items():
        if lemma in rows:
            continue
        for form, feats in paradigm:
            if any(f.startswith("V.") for f in feats):
                continue
            residue.setdefault((lemma, canonical(feats)), form)
    for line in CURATED.splitlines():
        lemma, tag, form = line.split("\t")
        residue[(lemma, tag)] = form
    return HEADER_OVERRIDES + "".join(f"{l}\t{t}\t{f}\n" for (l, t), f in sorted(residue.items()))


def write():
    source = common.unimorph("amh")
    rows = source_rows(source)
    TABLE.write_text(table_text(rows), encoding="utf-8")
    OVERRIDES.write_text(residue_text(rows, source), encoding="utf-8")
    n = sum(1 for l in OVERRIDES.read_text(encoding="utf-8").splitlines() if not l.startswith("#"))
    print(f"amh: {len(rows)} table rows, {n} residue cells")


def check():
    source = common.unimorph("amh")

    def tables(kept):
        rows = source_rows(kept)
        return {"amh/lexicon.tsv": table_text(rows), "amh/overrides.tsv": residue_text(rows, kept)}

    common.report("amh", common.figures("amh", source, tables, score))


def why(alone):
    """The held-out tenth's wrong cells, verb by verb, with the module's
    rules over tables built without those verbs (no residue: it only holds
    cells of the verbs kept); with `alone`, every source verb's wrong cells
    with empty tables."""
    source = common.unimorph("amh")
    if alone:
        out = list(source)
        tables = common.empty_tables("amh")
    else:
        kept = {l: p for l, p in source.items() if not common.held_out(l)}
        out = [l for l in source if common.held_out(l)]
        tables = {"amh/lexicon.tsv": table_text(source_rows(kept)), "amh/overrides.tsv": HEADER_OVERRIDES}
    data_dir = common.with_tables(tables)
    try:
        results = common.Runner(data_dir).conjugate("amh", out)
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    agree = total = 0
    for lemma in out:
        cells = compared(common.table(results[lemma]), source[lemma])
        bad = [(tag, form, got) for tag, form, got in cells if form != got]
        agree += len(cells) - len(bad)
        total += len(cells)
        if bad:
            print(f"{lemma}: {len(bad)}/{len(cells)}  " + "  ".join(f"{t}={f}/{g}" for t, f, g in bad))
    print(f"{agree}/{total} ({100.0 * agree / max(total, 1):.2f} %)")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="print the accuracy figures")
    parser.add_argument("--why", action="store_true", help="list the held-out verbs' wrong cells")
    parser.add_argument("--why-alone", action="store_true", help="list every verb's wrong cells by the rules alone")
    args = parser.parse_args()
    if args.check:
        check()
    elif args.why or args.why_alone:
        why(args.why_alone)
    else:
        write()
