"""Generates data/oci/overrides.tsv and checks the Occitan rules against UniMorph.

    python tools/oci_overrides.py            # write the table, then check
    python tools/oci_overrides.py --check    # check only (needs the built module)

The table is the Occitan row override table: the infinitive, then one field
per feature tag (48 columns, in the order of TAGS); "-" leaves the cell to
the rules.  The rules know the -ar verbs and the inchoative -ir verbs
(bastir: bastissi); a faithful model of them (below; it must agree with
src/oci.cpp) conjugates every lemma, and a lemma gets a row only for the
cells where the model and ../shared/sources/unimorph/oci.tsv differ -- so
every -er and -re verb and every -ir verb that is not inchoative has its
whole paradigm here.  Rows from knowledge of the language (KNOWN) correct
the source: èsser's present 2sg is ès.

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
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
SOURCE = pathlib.Path("/work/shared/sources/unimorph/oci.tsv")
OUT = ROOT / "data" / "oci" / "overrides.tsv"

try:
    from common import held_out  # noqa: E402
except ImportError:  # pragma: no cover - before the shared helper exists
    def held_out(lemma):
        return zlib.crc32(lemma.encode("utf-8")) % 10 == 0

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

ENDINGS = {
    "ar": ["i as a am atz an", "avi avas ava àvem àvetz avan", "èri ères èt èrem èretz èron",
           "arai aràs arà arem aretz aràn", "ariái ariás ariá ariam ariatz arián",
           "e es e em etz en", "èssi èsses èsse èssem èssetz èsson",
           "a em atz", "ar at ant"],
    "ir": ["issi isses ís issèm issètz isson", "issiái issiás issiá issiam issiatz issián",
           "iguèri iguères iguèt iguèrem iguèretz iguèron", "irai iràs irà irem iretz iràn",
           "iriái iriás iriá iriam iriatz irián", "isca iscas isca iscam iscatz iscan",
           "iguèsse iguèsses iguèsse iguèssem iguèssetz iguèsson",
           "ís iscam issetz", "ir it issent"],
}
RULE = {kind: dict(zip(TAGS, " ".join(rows).split())) for kind, rows in ENDINGS.items()}


def rule(word, tag):
    """The module's cell for a verb without a row: -ar and inchoative -ir;
    a word that is only the ending has none."""
    if len(word.encode("utf-8")) <= 2 or word[-2:] not in RULE:
        return None
    end = RULE[word[-2:]].get(tag)
    return None if end is None else word[:-2] + end


def form(word, tag, rows):
    row = rows.get(word, {})
    return row[tag] if tag in row else rule(word, tag)


KNOWN = {
    # The source puts the imperfect-like "èssiás" in the present 2sg.
    "èsser": {"V;IND;PRS;2;SG": "ès"},
}


def tag_of(features):
    f = set(features.split(";"))
    if "LGSPEC2" in f:
        return None
    f.discard("LGSPEC1")
    for tag in TAGS:
        if set(tag.split(";")) == f:
            return tag
    return None


def read_source():
    paradigms = collections.defaultdict(dict)
    for line in SOURCE.read_text(encoding="utf-8").splitlines():
        parts = line.split("\t")
        if len(parts) >= 3 and (tag := tag_of(parts[2])):
            paradigms[parts[0]][tag] = parts[1]
    return paradigms


def target(paradigms):
    cells = {lemma: dict(p) for lemma, p in paradigms.items()}
    for lemma, known in KNOWN.items():
        cells.setdefault(lemma, {}).update(known)
    return cells


def build_rows(cells):
    rows = {}
    for lemma in sorted(cells):
        row = {t: f for t, f in cells[lemma].items() if rule(lemma, t) != f}
        if row:
            rows[lemma] = row
    return rows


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
# of the language in place of the source's "èssiás".
# Generated by tools/oci_overrides.py.  Source: UniMorph Occitan (oci),
# CC BY-SA 3.0; the derived table is shared under the same licence.
"""


def write(rows):
    OUT.parent.mkdir(parents=True, exist_ok=True)
    with OUT.open("w", encoding="utf-8") as out:
        out.write(HEADER)
        out.write("# infinitive\t" + "\t".join(TAGS) + "\n")
        for lemma in sorted(rows):
            out.write("\t".join([lemma] + [rows[lemma].get(t, "-") for t in TAGS]) + "\n")
    print(f"{OUT.relative_to(ROOT)}: {len(rows)} rows, "
          f"{sum(len(r) for r in rows.values())} cells")


def read_table():
    rows = {}
    for line in OUT.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        f = line.split("\t")
        rows[f[0]] = {t: c for t, c in zip(TAGS, f[1:]) if c not in ("", "-")}
    return rows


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


def score(cells, predict):
    hit = total = 0
    misses = []
    for lemma in sorted(cells):
        for tag, f in cells[lemma].items():
            if tag == "V;NFIN":
                continue  # the infinitive is the word itself
            total += 1
            got = predict(lemma, tag)
            if got == f:
                hit += 1
            else:
                misses.append(f"{lemma} {tag}: {got} != {f}")
    return hit, total, misses


def pct(hit, total):
    return f"{hit}/{total} ({100 * hit / max(total, 1):.1f} %)"


def check(paradigms):
    cells = target(paradigms)
    source_cells = {l: p for l, p in cells.items() if l in paradigms}
    rows = read_table()
    hit, total, _ = score(source_cells, rule)
    print(f"oci rules alone: {pct(hit, total)}")
    kept = {l: c for l, c in cells.items() if not held_out(l)}
    out = {l: c for l, c in source_cells.items() if held_out(l)}
    rows_kept = build_rows(kept)
    hit, total, misses = score(out, lambda l, t: form(l, t, rows_kept))
    print(f"oci cross-check ({len(out)} held-out lemmas: {', '.join(sorted(out))}): "
          f"{pct(hit, total)}")
    for m in misses[:8]:
        print("  " + m)
    try:
        import zelvo
    except ImportError:
        print("zelvo is not installed: no module check")
        return

    def conj(lemma):
        try:
            return zelvo.conjugate(lemma, "oci")
        except ValueError:
            return None

    results = {l: conj(l) for l in cells}
    hit, total, misses = score(source_cells, lambda l, t: module_cell(results[l], t))
    print(f"oci module: {pct(hit, total)} source cells over {len(source_cells)} lemmas")
    for m in misses[:10]:
        print("  " + m)
    disagree = sum(module_cell(results[l], t) != form(l, t, rows)
                   for l in cells for t in TAGS[:-3] + TAGS[-2:])
    print(f"oci: model and module disagree on {disagree} cells")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="only check, do not write the table")
    args = ap.parse_args()
    paradigms = read_source()
    if not args.check:
        write(build_rows(target(paradigms)))
    check(paradigms)


if __name__ == "__main__":
    sys.exit(main())
