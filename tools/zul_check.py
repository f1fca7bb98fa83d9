#!/usr/bin/env python3
"""The Zulu lexicon and the measure of the Zulu rules.

    python tools/zul_check.py           writes data/zul/lexicon.tsv
    python tools/zul_check.py --check   also measures the module on the
                                        UniMorph paradigms (zul.tsv)

Zulu verbs are regular: the lexicon only gives the roots of the four verbs
cited with an i- augment (iza, ima, imba, izwa), written by hand.  The
source's paradigms measure the module: its cells of the persons and of
classes 1 and 2 against the module's table (a cell counts when any of the
source's forms matches; the source marks vowel length with macrons, which
the standard spelling does not write), and the cross-check on a held-out
tenth of its lemmas.  The other noun classes are checked by
tests/native/test_zul.cpp.
"""

import sys
import unicodedata

import common

ROOT = common.ROOT
TABLE = ROOT / "data" / "zul" / "lexicon.tsv"

HEADER = """\
# The Zulu verbs cited with an i- augment: the citation stem, the root the
# concords join, and two flags ("1" yes, "0" no, "-" guessed from the root):
# mono, the root is one syllable (the future keeps ku: ngizokuza; the
# imperative takes yi: yiza), and vowel_initial, the root begins with a vowel.
# Written by hand from the standard grammar of Zulu (tools/zul_check.py).
lemma\troot\tmono\tvowel_initial
"""

ROWS = [
    ("iza", "za", "1", "0"),     # to come
    ("ima", "ma", "1", "0"),     # to stand
    ("imba", "mba", "0", "0"),   # to sing (also dig)
    ("izwa", "zwa", "1", "0"),   # to hear, feel
]


def parts_text(rows):
    return HEADER + "".join("\t".join(r) + "\n" for r in rows)


PERSONS = {("1", "SG"): 0, ("2", "SG"): 1, ("1", "PL"): 3, ("2", "PL"): 4}
CLASSES = {"BANTU1": 2, "BANTU2": 5}


def plain(form):
    """The form without length marks (wāhamba -> wahamba)."""
    return "".join(c for c in unicodedata.normalize("NFD", form) if not unicodedata.combining(c))


def slot(f):
    """[(attribute, index)] of the module's table for a source feature set."""
    if f == {"V", "NFIN"}:
        return [("infinitive", None)]
    if "IMP" in f:
        if "LGSPEC3" in f:
            return []
        return [("imperative", 0 if "SG" in f else 1)]
    if "PROG" in f or "NEG" in f:
        return []
    i = None
    for c, k in CLASSES.items():
        if c in f:
            i = k
    if i is None:
        if any(x.startswith("BANTU") for x in f):
            return []
        p = next((p for p in ("1", "2") if p in f), None)
        n = "SG" if "SG" in f else "PL" if "PL" in f else None
        if p is None or n is None:
            return []
        i = PERSONS[(p, n)]
    if f & {"SBJV"}:
        return [("subjunctive", i)]
    if "V.PTCP" in f:
        return [("participle", i)]
    if "FUT" in f:
        return [("future", i)]
    if "RCT" in f:
        return [("recent_past", i)]
    if "RMT" in f:
        return [("remote_past", i)]
    if "PRS" in f:
        # one cell of the source holds both presents, short and long
        return [("present", i), ("present_long", i)]
    return []


def cells(paradigm):
    out = {}
    for form, f in paradigm:
        for s in slot(f):
            out.setdefault(s, set()).add(plain(form))
    return out


def score(lemma, table, paradigm):
    c = cells(paradigm)
    if table is None:
        return 0, len(c)
    agree = 0
    for (name, i), forms in c.items():
        value = getattr(table, name)
        agree += (value if i is None else value[i]) in forms
    return agree, len(c)


def source():
    """Paradigms keyed by the infinitive a user types (the source's keys are
    citation stems; hlala phansi is a phrase, not a verb)."""
    out = {}
    for stem, paradigm in common.unimorph("zul").items():
        if " " in stem:
            continue
        inf = next((plain(form) for form, f in paradigm if f == {"V", "NFIN"}), None)
        if inf is None:
            # some lemmas without an infinitive lost their first vowel (nza
            # for enza): the first person's present shows it (ngenza)
            first = next((plain(form) for form, f in paradigm if f == {"V", "1", "SG", "PRS"}
                          and plain(form).startswith("ng") and not plain(form).startswith("ngiya")),
                         "")
            full = first[2:]
            vowel_initial = full[:1] in ("a", "e", "o") and full.endswith(stem)
            inf = "ukw" + full if vowel_initial else "uku" + stem
        out[inf] = paradigm
    return out


def write_tables(kept):
    return {"zul/lexicon.tsv": parts_text(ROWS)}  # the rows are fixed, not drawn from the source


def figures():
    return common.figures("zul", source(), write_tables, score)


def main():
    TABLE.parent.mkdir(parents=True, exist_ok=True)
    TABLE.write_text(parts_text(ROWS), encoding="utf-8")
    print(f"wrote {TABLE.relative_to(ROOT)}: {len(ROWS)} rows")
    if "--check" in sys.argv:
        common.report("zul", figures())
        if "--diff" in sys.argv:
            src = source()
            res = common.Runner().conjugate("zul", list(src))
            for lemma, paradigm in src.items():
                t = common.table(res[lemma])
                for (name, i), forms in sorted(cells(paradigm).items(), key=str):
                    v = getattr(t, name) if t else None
                    mine = v if i is None or v is None else v[i]
                    if mine not in forms:
                        print(lemma, name, i, mine, sorted(forms))


if __name__ == "__main__":
    main()
