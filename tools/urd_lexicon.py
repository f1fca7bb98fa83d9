#!/usr/bin/env python3
"""The Urdu lexicon of irregular verbs, from our own knowledge and the
UniMorph Urdu paradigms.

    python tools/urd_lexicon.py           writes data/urd/lexicon.tsv
    python tools/urd_lexicon.py --check   compares the module with every
                                          source cell (three figures) and
                                          lists the differences by kind

The layout is Hindi's (tools/hin_lexicon.py): a row keyed by the verb (the
last word of a compound) with its perfective triple, subjunctive row and
imperative triple, "-" where the rules are right.  The rows of KNOWN are
written by hand; the others are read off the source verb's own paradigm,
in normalised spelling, where it differs from the rules by more than a
spelling (ۓ for ئے, a missing hamza seat ئ, و for ؤ: the same
word written two ways).
"""

import argparse
import collections
import pathlib
import sys
import unicodedata

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import common  # noqa: E402

TABLE = common.DATA / "urd" / "lexicon.tsv"

KNOWN = {
    "ہونا": ("ہوا,ہوئے,ہوئی", "ہوں,ہو,ہو,ہوں,ہو,ہوں", "ہو,ہوؤ,ہوئیے"),
    "جانا": ("گیا,گئے,گئی", "-", "-"),
    "کرنا": ("کیا,کیے,کی", "-", "کر,کرو,کیجیے"),
    "دینا": ("دیا,دیے,دی", "دوں,دے,دے,دیں,دو,دیں", "دے,دو,دیجیے"),
    "لینا": ("لیا,لیے,لی", "لوں,لے,لے,لیں,لو,لیں", "لے,لو,لیجیے"),
    "پینا": ("پیا,پیے,پی", "پیوں,پیے,پیے,پئیں,پیو,پئیں", "پی,پیو,پیجیے"),
    "جینا": ("جیا,جیے,جی", "جیوں,جیے,جیے,جئیں,جیو,جئیں", "جی,جیو,جیجیے"),
    "سینا": ("سیا,سیے,سی", "سیوں,سیے,سیے,سئیں,سیو,سئیں", "سی,سیو,سیجیے"),
    # چھونا loses the glide of a و-stem in the perfective (چھوا, not چھویا)
    "چھونا": ("چھوا,چھوئے,چھوئی", "-", "-"),
}

VOWEL_FINAL = set("آاو")
FAMILIAR, POLITE = ("و", "ؤ"), "ئیے"
PERFECTIVE = (("ا", "یا"), ("ے", "ئے"), ("ی", "ئی"))
SUBJUNCTIVE = (("وں", "ؤں"), ("ے", "ئے"), ("ے", "ئے"), ("یں", "ئیں"), ("و", "ؤ"), ("یں", "ئیں"))

CELLS = {
    "V;NFIN;LGSPEC1": ("infinitive", None),
    "V;NFIN;LGSPEC2": ("oblique_infinitive", None),
    "V;2;SG;IMP;INFM": ("imperative", 0),
    "V;2;SG;IMP;FORM": ("imperative", 1),
    "V;2;PL;IMP;FORM": ("imperative", 2),
    "V;V.PTCP;MASC;SG;IPFV": ("imperfective", 0),
    "V;V.PTCP;MASC;PL;IPFV": ("imperfective", 1),
    "V;V.PTCP;FEM;SG;IPFV": ("imperfective", 2),
    "V;V.PTCP;FEM;PL;IPFV": ("imperfective", 2),
    "V;V.PTCP;MASC;SG;PFV": ("perfective", 0),
    "V;V.PTCP;MASC;PL;PFV": ("perfective", 1),
    "V;V.PTCP;FEM;SG;PFV": ("perfective", 2),
    "V;V.PTCP;FEM;PL;PFV": ("perfective", 2),
}
for i, (p, n) in enumerate([("1", "SG"), ("2", "SG"), ("3", "SG"), ("1", "PL"), ("2", "PL"), ("3", "PL")]):
    CELLS[f"V;{p};{n};SBJV"] = ("subjunctive", i)
    CELLS[f"V;{p};{n};SBJV;MASC"] = ("future_masculine", i)
    CELLS[f"V;{p};{n};SBJV;FEM"] = ("future_feminine", i)
CELLS = {common.features(tag): cell for tag, cell in CELLS.items()}
# The source writes the pronoun first (میں کروں); the third person as the
# pair "یہ  وہ" (this / that).
PRONOUNS = ("یہ  وہ ", "میں ", "تو ", "ہم ", "تم ")


def normalize(text):
    """The module's normaliser, in Python: marks and controls dropped,
    Arabic letter forms folded."""
    out = []
    for c in text:
        o = ord(c)
        if o in (0x200E, 0x200F, 0x061C, 0x200C, 0x200D) or 0x064B <= o <= 0x0652 \
                or o in (0x0640, 0x0658, 0x0670):
            continue
        out.append({"أ": "ا", "إ": "ا", "ٱ": "ا", "ة": "ه", "ك": "ک", "ى": "ی", "ي": "ی"}.get(c, c))
    return "".join(out)


def spelling(form):
    """One word written two ways compares equal: ۓ and ئے, with or without
    the hamza seat ئ (رویں, روئیں; اٹھایی, اٹھائی; کیجئے, کیجیے), and ؤ
    and و (اٹھاوں, اٹھاؤں)."""
    form = form.replace("ۓ", "ئے").replace("ئ", "").replace("ؤ", "و").replace("یی", "ی").replace("یے", "ے")
    return form


def cells_of(paradigm):
    out = {}
    for form, feats in paradigm:
        cell = CELLS.get(feats)
        if cell is None:
            continue
        form = normalize(form)
        for p in PRONOUNS:
            if form.startswith(p):
                form = form[len(p):]
                break
        out.setdefault(cell, form)
    return out


def rules(word):
    stem = word[:-2]
    v = 1 if stem and stem[-1] in VOWEL_FINAL else 0
    return ([stem + e[v] for e in PERFECTIVE], [stem + e[v] for e in SUBJUNCTIVE],
            [stem, stem + FAMILIAR[v], stem + POLITE])


def build_rows(source, unseen=()):
    """The rows from `source`; the rows written by hand for the verbs in
    `unseen` (the cross-check's held-out lemmas) are left out too."""
    rows = {}
    for lemma, paradigm in source.items():
        word = normalize(lemma)
        if " " in word or not word.endswith("نا") or word in KNOWN:
            continue
        cells = cells_of(paradigm)
        fields = []
        for ruled, (attr, n) in zip(rules(word), (("perfective", 3), ("subjunctive", 6),
                                                  ("imperative", 3))):
            got = [cells.get((attr, i)) for i in range(n)]
            if None in got or [spelling(f) for f in got] == [spelling(f) for f in ruled]:
                fields.append("-")
            else:
                fields.append(",".join(got))
        if any(f != "-" for f in fields):
            rows[word] = tuple(fields)
    rows.update({w: f for w, f in KNOWN.items() if w not in unseen})
    return rows


HEADER = """\
# The Urdu lexicon: the irregular groups of a verb, keyed by the verb (the
# last word of a compound: one row serves every compound built on it).
# A group is written comma-separated; "-" leaves it to the rules.  Keys and
# forms are read through the Perso-Arabic normaliser.
#   pfv:  the perfective participle, masculine singular, masculine plural, feminine
#   subj: the subjunctive, 1sg 2sg 3sg 1pl 2pl 3pl (the future adds گا/گے/گی)
#   imp:  the imperative, intimate (تو), familiar (تم), polite (آپ)
# Source: our own knowledge of Urdu, and the UniMorph Urdu paradigms
# (https://unimorph.github.io, CC BY-SA 3.0), generated by tools/urd_lexicon.py.
# Licence of the derived table: CC BY-SA 3.0.
# lemma\tpfv(m.sg,m.pl,f)\tsubj(1sg,2sg,3sg,1pl,2pl,3pl)\timp(intim,famil,polite)
"""


def table_text(rows):
    lines = [HEADER]
    for word in sorted(rows, key=lambda w: (w not in KNOWN, w)):
        lines.append("\t".join((word,) + tuple(rows[word])) + "\n")
    return "".join(lines)


DIFFERENCES = collections.Counter()


def kind(got, want):
    if spelling(got) == spelling(want):
        return "spelling (ۓ/ئے, ئ, ؤ/و)"
    return "form"


def score(lemma, table, paradigm, lenient=False):
    cells = cells_of(paradigm)
    if table is None:
        DIFFERENCES["refused"] += len(cells)
        return 0, len(cells)
    agree = 0
    for (attr, index), form in cells.items():
        got = getattr(table, attr)
        if index is not None:
            got = got[index]
        if got == form or (lenient and spelling(got) == spelling(form)):
            agree += 1
        else:
            DIFFERENCES[(attr, kind(got, form))] += 1
    return agree, len(cells)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="only check, do not write the table")
    ap.add_argument("--show", action="store_true", help="list every cell that differs")
    args = ap.parse_args()
    source = common.unimorph("urd")
    if not args.check:
        rows = build_rows(source)
        TABLE.parent.mkdir(parents=True, exist_ok=True)
        TABLE.write_text(table_text(rows), encoding="utf-8")
        print(f"{TABLE.relative_to(common.ROOT)}: {len(rows)} rows")
        return
    figs = common.figures("urd", source,
                          lambda kept: {"urd/lexicon.tsv": table_text(build_rows(kept, common.held_out_lemmas(source)))}, score)
    DIFFERENCES.clear()
    common._score(common.Runner(), "urd", list(source), source, score)
    common.report("urd", figs)
    a, t, n = common.cross_check("urd", source,
                                 lambda kept: {"urd/lexicon.tsv": table_text(build_rows(kept, common.held_out_lemmas(source)))},
                                 lambda *args: score(*args, lenient=True))
    print(f"urd cross-check, a word written two ways counted as one: {common.percent(a, t)}")
    print("differences left with the committed table (attribute, kind):")
    for (attr, k), n in DIFFERENCES.most_common():
        print(f"  {attr}: {k}: {n}")


if __name__ == "__main__":
    main()
