#!/usr/bin/env python3
"""Builds the Amharic tables from the UniMorph paradigms and reports accuracy.

    python tools/amh_lexicon.py           # writes data/amh/table.tsv and overrides.tsv
    python tools/amh_lexicon.py --check   # the three accuracy figures

table.tsv holds the principal parts of every source verb that has a third
person masculine singular perfective: its "V;PFV;3;SG;MASC",
"V;IPFV;3;SG;MASC", "V;PRF;3;SG;MASC", present, "V;IPFV;NFIN;3;SG;MASC" and
"V;IMP;2;SG;MASC" cells (the source's "V;IMP" cells of the other persons are
the jussive row), and of the common verbs in EXTRA that the source lacks.  overrides.tsv holds whole cells: the source cells that the
module's rules, run over table.tsv, do not reproduce (tags compared by their
sorted components), every cell of a source verb without that perfective
(reciprocal verbs given in the plural only, the copula ነው), then the
CURATED cells, which win.  The rules are the module's own, run through
common.Runner on tables that are not committed.
"""

import argparse
import collections
import pathlib
import shutil

import common

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "amh" / "table.tsv"
PATTERNS = ROOT / "data" / "amh" / "patterns.tsv"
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
# prf, prs, ipfvn, imp ("-" for none).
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
አስተማረ	አስተማረ	ያስተምራል	አስተምሯል	-	ያስተምር	አስተምር
"""

# Cells set by hand; they win over the source.  መጣ has the suppletive
# imperative ና.
CURATED = """\
ለቀቀ	V;1;PRF;SG	ለቅቄያለሁ
ላከ	V;1;PFV;SG	ላኩ
መጣ	V;2;IMP;MASC;SG	ና
መጣ	V;2;FEM;IMP;SG	ነይ
መጣ	V;2;IMP;PL	ኑ
"""

HEADER_TABLE = """\
# lemma\tpfv\tipfv\tprf\tprs\tipfvn\timp
# Amharic principal parts (3 sg masc perfective, imperfective, perfect, present, non-finite imperfective; 2 sg masc imperative), by tools/amh_lexicon.py
# from UniMorph Amharic (CC BY-SA 3.0); "-" for none.
"""

HEADER_OVERRIDES = """\
# lemma\tfeature\tform -- Amharic residue: whole cells the syllable rules do not build from the principal parts, by tools/amh_lexicon.py from UniMorph Amharic (CC BY-SA 3.0) and a few cells set by hand; tags as V; then the features sorted.
"""


# ---- Patterns of unlisted verbs -------------------------------------------
# A perfective's shape is its syllables' consonant classes and vowel slots
# (f:), the same with only alef/ayin and a first ተ told apart (c:), its
# first class, length and last slot (l:), its length and last slot (n:) and
# its last slot (z:), tried in that order.  A template writes a part in terms
# of the perfective's consonants: "k.n" consonant k in slot n, "k.np" its
# palatal counterpart, "k.w" its wa form; other letters stand for
# themselves.  The module reads the same shapes (src/amh.cpp).
VELAR = {0x1240:0x1248, 0x1250:0x1258, 0x1280:0x1288, 0x12A8:0x12B0, 0x12B8:0x12C0, 0x1308:0x1310}
LABIAL = set(VELAR.values())
PAL = {0x1208:0x12E8,0x1220:0x1238,0x1230:0x1238,0x1270:0x1278,0x1290:0x1298,0x12D8:0x12E0,0x12F0:0x1300,0x1320:0x1328,0x1338:0x1328,0x1340:0x1328}
PALROWS = {0x1238,0x1278,0x1298,0x12E0,0x12E8,0x1300,0x1328}
def syl(c): return 0x1200 <= ord(c) <= 0x137F
def row(c): return ord(c) & ~7
def slot(c): return ord(c) & 7
def cls(c, i):
    r = row(c)
    if r in (0x12A0, 0x12D0): return 'A'
    if r == 0x1270 and i == 0: return 'T'
    if r in VELAR: return 'V'
    if r in LABIAL: return 'L'
    if r in PAL: return 'P'
    if r in PALROWS: return 'Y'
    return 'C'
def shapes(pfv):
    fine = 'f:' + ''.join(cls(c,i)+str(slot(c)) for i,c in enumerate(pfv))
    coarse = 'c:' + ''.join(('A' if cls(c,i)=='A' else 'T' if cls(c,i)=='T' else 'C')+str(slot(c)) for i,c in enumerate(pfv))
    c0 = cls(pfv[0], 0)
    last = 'l:' + ('A' if c0 == 'A' else 'T' if c0 == 'T' else 'C') + str(len(pfv)) + str(slot(pfv[-1]))
    return fine, coarse, last, 'n:' + str(len(pfv)) + str(slot(pfv[-1])), 'z:' + str(slot(pfv[-1]))
def wa(c):
    r = row(c)
    if r in VELAR: return chr(VELAR[r]+3)
    return chr(r+7)
def relation(c, s):
    """The token that writes `c` from the perfective's syllable `s`, or None."""
    if not syl(c) or not syl(s):
        return None
    r = row(s)
    # the wa form first: ሯ is ረ in slot 7, but a velar's is its labialised
    # row (ኳ), and one template serves both
    if c == wa(s):
        return "w"
    if row(c) == r:
        return str(slot(c))
    if r in PAL and row(c) == PAL[r]:
        return f"{slot(c)}p"
    return None


def template(pfv, part, fixed_first=False, fixed_last=False):
    """`part` written in terms of the perfective's consonants, aligned so
    that as many letters as possible come from them, in order."""
    n, m = len(part), len(pfv)
    free = [not (fixed_first and i == 0 or fixed_last and i == n - 1) for i in range(n)]
    best = [[0] * (m + 1) for _ in range(n + 1)]
    for i in range(n - 1, -1, -1):
        for k in range(m - 1, -1, -1):
            v = max(best[i + 1][k], best[i][k + 1])
            if free[i] and relation(part[i], pfv[k]) is not None:
                v = max(v, 1 + best[i + 1][k + 1])
            best[i][k] = v
    toks, i, k = [], 0, 0
    while i < n:
        rel = relation(part[i], pfv[k]) if k < m and free[i] else None
        if rel is not None and best[i][k] == 1 + best[i + 1][k + 1]:
            toks.append(f"{k}.{rel}")
            i += 1
            k += 1
        elif k < m and best[i][k] == best[i][k + 1]:
            k += 1
        else:
            toks.append(part[i])
            i += 1
    return " ".join(toks)


def apply(pfv, tmpl):
    out = []
    for t in tmpl.split(' '):
        if '.' in t:
            k, rest = t.split('.'); k = int(k)
            if k >= len(pfv): return None
            s = pfv[k]
            if not syl(s): return None
            if rest == 'w': out.append(wa(s))
            elif rest.endswith('p'):
                r = row(s); out.append(chr(PAL.get(r, r) + int(rest[:-1])))
            else: out.append(chr(row(s) + int(rest)))
        else: out.append(t)
    return ''.join(out)
FIX = [(True, True), (False, True), (True, False), (False, False)]
def learn(rows):
    """{shape: (ipfv, prf, ipfvn, imp) templates}: for each shape of a
    perfective, the commonest template of each part among the rows."""
    votes = collections.defaultdict(lambda: [collections.Counter() for _ in range(4)])
    for lemma, parts in rows.items():
        pfv = parts[0]
        if not all(syl(c) for c in pfv): continue
        for key in shapes(pfv):
            for i, p in enumerate((parts[1], parts[2], parts[4], parts[5])):
                if p != '-': votes[key][i][template(pfv, p, *FIX[i])] += 1
    return {k: tuple(c.most_common(1)[0][0] if c else '-' for c in v) for k, v in votes.items()}

HEADER_PATTERNS = """\
# shape\tipfv\tprf\tipfvn\timp
# Amharic patterns of unlisted verbs: for each shape of a perfective, the commonest template of each principal part, by tools/amh_lexicon.py
# from the principal parts of UniMorph Amharic (CC BY-SA 3.0).
"""


def patterns_text(rows):
    return HEADER_PATTERNS + "".join(f"{k}\t" + "\t".join(t) + "\n" for k, t in sorted(learn(rows).items()))


def cell_of(paradigm, tag):
    want = common.features(tag)
    for form, feats in paradigm:
        if feats == want:
            return form
    return None


def source_rows(source):
    rows = {lemma: tuple(cell_of(p, t) or "-" for t in PARTS)
            for lemma, p in source.items() if cell_of(p, PARTS[0])}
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
    tables = {"amh/table.tsv": table_text(rows), "amh/overrides.tsv": HEADER_OVERRIDES,
              "amh/patterns.tsv": patterns_text(rows)}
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
    PATTERNS.write_text(patterns_text(rows), encoding="utf-8")
    OVERRIDES.write_text(residue_text(rows, source), encoding="utf-8")
    n = sum(1 for l in OVERRIDES.read_text(encoding="utf-8").splitlines() if not l.startswith("#"))
    print(f"amh: {len(rows)} table rows, {n} residue cells")


def check():
    source = common.unimorph("amh")

    def tables(kept):
        rows = source_rows(kept)
        return {"amh/table.tsv": table_text(rows), "amh/overrides.tsv": residue_text(rows, kept),
                "amh/patterns.tsv": patterns_text(rows)}

    common.report("amh", common.figures("amh", source, tables, score))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="print the accuracy figures")
    args = parser.parse_args()
    check() if args.check else write()
