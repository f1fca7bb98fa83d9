#!/usr/bin/env python3
"""The Gujarati lexicon of irregular verbs: curated rows, rows read from
the UniMorph paradigms, the writer and a check.

    python tools/guj_lexicon.py           writes data/guj/lexicon.tsv
    python tools/guj_lexicon.py --check   compares the module with every
                                          UniMorph Gujarati paradigm

A row replaces whole groups of cells (present, future, perfective,
imperative, conjunctive); the rules build the rest from the stem.  The
curated rows below are the irregular verbs of standard Gujarati; a source
verb whose group the rules miss gets that group from its paradigm.

The source's cells: present and future by person (the 3rd person is
SG+PL; the future 2sg gives two forms, either counts), the imperative
(2sg and 2pl without their "!", the polite forms), the perfective from
the gendered past (only where the genders differ: a transitive verb's past
agrees with its object and the source gives its neuter only, which is
compared with the neuter singular), the imperfective participles, the
present progressive, the conjunctive (LGSPEC1), the consecutive (LGSPEC2)
and the verbal noun (V.MSDR).
"""

import argparse
import collections
import pathlib
import unicodedata

import common

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "guj" / "lexicon.tsv"

# lemma: present(5), future(5), perfective(5), imperative(4), conjunctive;
# "-" leaves the group to the rules.
CURATED = """
જવું	જાઉં,જાય,જાય,જઈએ,જાઓ	જઈશ,જઈશ,જશે,જઈશું,જશો	ગયો,ગયા,ગઈ,ગયું,ગયાં	જા,જાઓ,જજે,જજો	જઈ
ખાવું	-	-	ખાધો,ખાધા,ખાધી,ખાધું,ખાધાં	-	-
થવું	થાઉં,થાય,થાય,થઈએ,થાઓ	થઈશ,થઈશ,થશે,થઈશું,થશો	થયો,થયા,થઈ,થયું,થયાં	થા,થાઓ,થજે,થજો	થઈ
લેવું	લઉં,લે,લે,લઈએ,લો	લઈશ,લઈશ,લેશે,લઈશું,લેશો	લીધો,લીધા,લીધી,લીધું,લીધાં	લે,લો,લેજે,લેજો	લઈ
દેવું	દઉં,દે,દે,દઈએ,દો	દઈશ,દઈશ,દેશે,દઈશું,દેશો	દીધો,દીધા,દીધી,દીધું,દીધાં	દે,દો,દેજે,દેજો	દઈ
પીવું	-	પીશ,પીશ,પીશે,પીશું,પીશો	પીધો,પીધા,પીધી,પીધું,પીધાં	-	પી
સૂવું	-	-	સૂતો,સૂતા,સૂતી,સૂતું,સૂતાં	-	-
બેસવું	-	-	બેઠો,બેઠા,બેઠી,બેઠું,બેઠાં	-	-
પેસવું	-	-	પેઠો,પેઠા,પેઠી,પેઠું,પેઠાં	-	-
હોવું	હોઉં,હોય,હોય,હોઈએ,હો	હોઈશ,હોઈશ,હશે,હોઈશું,હશો	હતો,હતા,હતી,હતું,હતાં	હો,હો,હોજે,હોજો	હોઈ
"""

GROUPS = ["present", "future", "perfective", "imperative", "conjunctive"]
SIZES = {"present": 5, "future": 5, "perfective": 5, "imperative": 4, "conjunctive": 1}


def nfc(s):
    return unicodedata.normalize("NFC", s)


def curated():
    rows = {}
    for line in nfc(CURATED).strip().splitlines():
        f = line.split("\t")
        rows[f[0]] = {g: v for g, v in zip(GROUPS, f[1:]) if v != "-"}
    return rows


# ---- the source -----------------------------------------------------------

PERSON = {("1", "SG"): 0, ("2", "SG"): 1, ("3", "SG+PL"): 2, ("1", "PL"): 3, ("2", "PL"): 4}
GENDER = {("MASC", "SG"): 0, ("MASC", "PL"): 1, ("FEM", "SG"): 2, ("NEUT", "SG"): 3,
          ("NEUT", "PL"): 4}


def source():
    """{lemma: {(attribute, index): {forms}}}, in NFC."""
    out = {}
    for lemma, paradigm in common.unimorph("guj").items():
        cells = collections.defaultdict(set)
        past = {}
        for form, feats in paradigm:
            form = nfc(form)
            f = set(feats)
            if f == {"V", "V.MSDR"}:
                cells[("verbal_noun", None)].add(form)
            elif f == {"V", "LGSPEC1"}:
                cells[("conjunctive", None)].add(form)
            elif f == {"V", "LGSPEC2"}:
                cells[("consecutive", None)].add(form)
            elif f == {"V", "IND", "PST", "POS"}:
                past[None] = form
            elif "V.PTCP" in f and "3" in f:
                index = 1 if "PL" in f else 0 if "MASC" in f else 2 if "FEM" in f else 3
                cells[("imperfective", index)].add(form)
            elif {"PST", "LGSPEC03", "1"} <= f:
                for (gender, number), i in GENDER.items():
                    if {gender, number} <= f:
                        past[i] = form
            elif {"IND", "POS"} <= f and f & {"PRS", "FUT"} and "PROG" not in f:
                tense = "present" if "PRS" in f else "future"
                for (p, n), i in PERSON.items():
                    if f == {"V", "IND", "POS", "PRS" if tense == "present" else "FUT", p, n}:
                        cells[(tense, i)].add(form)
            elif {"IND", "PRS", "PROG", "POS"} <= f:
                for (p, n), i in PERSON.items():
                    if f == {"V", "IND", "PRS", "PROG", "POS", p, n}:
                        cells[("present_progressive", i)].add(form)
            elif {"IMP", "PRS", "POS"} <= f and "1" not in f:
                i = (2 if "SG" in f else 3) if "POL" in f else (0 if "SG" in f else 1)
                cells[("imperative", i)].add(form.rstrip("!"))
        gendered = {i: form for i, form in past.items() if i is not None}
        if len(set(gendered.values())) > 1:
            for i, form in gendered.items():
                cells[("perfective", i)].add(form)
        elif None in past:
            cells[("perfective", 3)].add(past[None])
        out[nfc(lemma)] = dict(cells)
    return out


# ---- rows read from a paradigm --------------------------------------------

def rule_cells(lemmas):
    """{lemma: {group: cells}}: what the module's rules give each one-word
    verb of `lemmas`, the module run over the curated rows alone (no row of
    the source's verbs)."""
    data = common.with_tables({"guj/lexicon.tsv": table_text(curated())})
    results = common.Runner(data).conjugate("guj", lemmas)
    return {lemma: {g: r[g] if isinstance(r[g], list) else [r[g]] for g in SIZES}
            for lemma, r in results.items() if "error" not in r}


def derived_row(lemma, cells, rules):
    """The groups of a one-word source verb that the rules (`rules`, their
    cells by group) miss, whole."""
    if " " in lemma or not lemma.endswith("વું") or rules is None:
        return None
    row = {}
    for group, size in SIZES.items():
        wanted = [cells.get((group, i if size > 1 else None)) for i in range(size)]
        if group == "perfective" and wanted[4]:
            # The source writes the neuter plural without its nasal (કર્યા
            # for કર્યાં): that alone is no reason for a row.
            wanted[4] = wanted[4] | {w + "\u0a82" for w in wanted[4]}
        if not any(wanted) or all(w is None or r in w for w, r in zip(wanted, rules[group])):
            continue
        if group == "perfective" and wanted[0] is None and wanted[3]:
            # Only the neuter is known (a transitive past): its stem takes
            # the regular agreement endings (લીધું: લીધો, લીધા, લીધી, લીધાં).
            n = next(iter(wanted[3]))
            if not n.endswith("ું"):
                continue
            base = n[: -len("ું")]
            row[group] = ",".join([base + "ો", base + "ા", base + "ી", n, base + "ાં"])
            continue
        if any(w is None for w in wanted):
            continue
        picked = [r if r in w else sorted(w)[0] for w, r in zip(wanted, rules[group])]
        row[group] = ",".join(picked)
    return row or None


def rows(paradigms):
    out = dict(curated())
    rules = rule_cells([lemma for lemma in paradigms if lemma not in out and " " not in lemma])
    for lemma, cells in paradigms.items():
        if lemma in out:
            continue
        row = derived_row(lemma, cells, rules.get(lemma))
        if row:
            out[lemma] = row
    return out


def table_text(entries):
    lines = [
        "# Gujarati irregular verbs: whole groups of cells that replace the rules'.",
        "# Curated rows written by the zelvo developers; the others read from the",
        "# UniMorph Gujarati paradigms (CC BY-SA 3.0) where the rules miss a group",
        "# (tools/guj_lexicon.py).  Groups are comma-separated: present and future",
        "# [1sg, 2sg, 3, 1pl, 2pl], perfective [m sg, m pl, f, n sg, n pl], imperative",
        "# [2sg, 2pl, polite sg, polite pl], conjunctive one form; \"-\": the rules.",
        "# lemma\tpresent\tfuture\tperfective\timperative\tconjunctive",
    ]
    for key, row in entries.items():
        fields = [row.get(g, "-") for g in GROUPS]
        while fields and fields[-1] == "-":
            fields.pop()
        lines.append("\t".join([key] + fields))
    return "\n".join(lines) + "\n"


def tables(kept):
    entries = {k: r for k, r in rows(kept).items() if not common.held_out(k)}
    return {"guj/lexicon.tsv": table_text(entries)}


def build():
    entries = rows(source())
    TABLE.parent.mkdir(parents=True, exist_ok=True)
    TABLE.write_text(table_text(entries), encoding="utf-8")
    print(f"{TABLE.relative_to(ROOT)}: {len(entries)} rows")


# ---- the check ------------------------------------------------------------

def score(lemma, table, wanted):
    if table is None:
        return 0, len(wanted)
    agree = 0
    for (attr, i), forms in wanted.items():
        got = getattr(table, attr)
        agree += (got if i is None else got[i]) in forms
    return agree, len(wanted)


def figures():
    return common.figures("guj", source(), tables, score)


def check():
    import zelvo

    diffs = collections.defaultdict(list)
    for lemma, wanted in source().items():
        try:
            r = zelvo.conjugate(lemma, "guj")
        except ValueError as e:
            diffs["refused"].append(f"{lemma}: {e}")
            continue
        for (attr, i), forms in sorted(wanted.items(), key=lambda kv: (kv[0][0], kv[0][1] or 0)):
            got = getattr(r, attr)
            got = got if i is None else got[i]
            if got not in forms:
                kind = attr if i is None else f"{attr}[{i}]"
                diffs[kind].append(f"{lemma}: {'/'.join(sorted(forms))} (module {got})")
    for kind, items in sorted(diffs.items()):
        print(f"{kind}: {len(items)}")
        for item in items:
            print(f"    {item}")
    common.report("guj", figures())


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    check() if args.check else build()


if __name__ == "__main__":
    main()
