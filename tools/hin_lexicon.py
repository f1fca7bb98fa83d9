#!/usr/bin/env python3
"""The Hindi lexicon of irregular verbs, from our own knowledge and the
UniMorph Hindi paradigms.

    python tools/hin_lexicon.py           writes data/hin/lexicon.tsv
    python tools/hin_lexicon.py --check   compares the module with every
                                          source cell (three figures) and
                                          lists the differences by kind

A row is keyed by the verb itself (the last word of a compound: one row
serves काम करना, आराम करना ...) and holds only what the rules get wrong:
the perfective triple, the subjunctive row or the imperative triple, each
as a comma-separated group ("-" for a group the rules get right).  The
rows of KNOWN are written by hand; the others are read off the source
verb's own paradigm (never off a compound's: the source often gives a
compound's last verb the endings of a vowel stem, *छापया*).

The source is compared in the conjugator's orthography: candrabindu
written as anusvara, no optional य glide (गये -> गए, खायी -> खाई), no nasal
on the feminine plural.
"""

import argparse
import collections
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import common  # noqa: E402

TABLE = common.DATA / "hin" / "lexicon.tsv"

# Irregular verbs, by hand: perfective (m.sg, m.pl, f), subjunctive
# (1sg 2sg 3sg 1pl 2pl 3pl), imperative (intimate, familiar, polite).
KNOWN = {
    "होना": ("हुआ,हुए,हुई", "होऊं,हो,हो,हों,होओ,हों", "हो,होओ,होइए"),
    "जाना": ("गया,गए,गई", "-", "जा,जाओ,जाइए"),
    "करना": ("किया,किए,की", "-", "कर,करो,कीजिए"),
    "देना": ("दिया,दिए,दी", "दूं,दे,दे,दें,दो,दें", "दे,दो,दीजिए"),
    "लेना": ("लिया,लिए,ली", "लूं,ले,ले,लें,लो,लें", "ले,लो,लीजिए"),
    "पीना": ("पिया,पिए,पी", "पिऊं,पिए,पिए,पिएं,पियो,पिएं", "पी,पियो,पीजिए"),
    "जीना": ("जिया,जिए,जी", "जिऊं,जिए,जिए,जिएं,जियो,जिएं", "जी,जियो,जीजिए"),
    "सीना": ("सिया,सिए,सी", "सिऊं,सिए,सिए,सिएं,सियो,सिएं", "सी,सियो,सीजिए"),
    # a long ū shortens before a vowel ending, and a glide-less आ follows
    "छूना": ("छुआ,छुए,छुई", "छुऊं,छुए,छुए,छुएं,छुओ,छुएं", "छू,छुओ,छुइए"),
}

VOWELS = set("ािीुूृेैोौअआइईउऊएऐओऔ")
FAMILIAR, POLITE = ("ो", "ओ"), ("िए", "इए")
PERFECTIVE = (("ा", "या"), ("े", "ए"), ("ी", "ई"))
SUBJUNCTIVE = (("ूं", "ऊं"), ("े", "ए"), ("े", "ए"), ("ें", "एं"), ("ो", "ओ"), ("ें", "एं"))

# Source tag -> (attribute, index); the subjunctive and future forms carry
# a pronoun first (मैं करूं), which is dropped.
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
PRONOUN_CELLS = {"subjunctive", "future_masculine", "future_feminine"}


def orthography(form, feminine_plural=False):
    """A form in the conjugator's spelling (applied to the source and to the
    module alike when they are compared)."""
    form = form.replace("\u0901", "\u0902")  # candrabindu -> anusvara
    # the optional glide between vowels: गये -> गए, खायी -> खाई
    form = re.sub("(?<=[%s])य([ेी])" % "".join(sorted(VOWELS)),
                  lambda m: {"े": "ए", "ी": "ई"}[m.group(1)], form)
    if feminine_plural and form.endswith("\u0902"):
        form = form[:-1]
    return form


def cells_of(paradigm):
    """{(attribute, index): form} of one source paradigm, in our spelling."""
    out = {}
    for form, feats in paradigm:
        cell = CELLS.get(feats)
        if cell is None:
            continue
        if cell[0] in PRONOUN_CELLS:
            form = form.split(" ", 1)[1] if " " in form else form
        out.setdefault(cell, orthography(form, "FEM" in feats and "PL" in feats and "V.PTCP" in feats))
    return out


def rules(word, swapped=False):
    """The groups the rules give a verb without a row (`swapped`: with the
    endings of the other kind of stem, a slip of the source)."""
    stem = word[:-2]
    v = 1 if stem and stem[-1] in VOWELS else 0
    v ^= swapped
    return ([stem + e[v] for e in PERFECTIVE], [stem + e[v] for e in SUBJUNCTIVE],
            [stem, stem + FAMILIAR[v], stem + POLITE[v]])


def slip(form):
    # the slips are written with and without the glide (छापयी, छापई)
    return orthography(form).replace("यी", "ई")


def groups_from(cells, prefix):
    """The verb's three groups as the source writes them (None where a cell
    is missing), the compound's prefix taken off."""
    def strip(form):
        return form[len(prefix):] if form.startswith(prefix) else None

    out = []
    for attr, n in (("perfective", 3), ("subjunctive", 6), ("imperative", 3)):
        forms = [strip(cells.get((attr, i), "")) if (attr, i) in cells else None for i in range(n)]
        out.append(None if any(f is None or f == "" for f in forms) else forms)
    return out


def build_rows(source, unseen=()):
    """The rows from `source`; the rows written by hand for the verbs in
    `unseen` (the cross-check's held-out lemmas) are left out too."""
    """{verb: (pfv, subj, imp)} for every verb the rules get wrong."""
    own = {}
    for lemma, paradigm in source.items():
        word = lemma.rsplit(" ", 1)[-1]
        if not word.endswith("ना") or len(word) < 3:
            continue
        prefix = lemma[:len(lemma) - len(word)]
        found = groups_from(cells_of(paradigm), prefix)
        if lemma == word:
            own[word] = found
    rows = {}
    for word in sorted(own):
        if word in KNOWN:
            continue
        ruled = [[orthography(f) for f in g] for g in rules(word)]
        slips = [[slip(f) for f in g] for g in rules(word, swapped=True)]
        fields = []
        for i in range(3):
            g = own[word][i]
            # a group with the other stem's endings (उठाा, छापया) is a slip
            # of the source, not Hindi: the rules stand
            fields.append("-" if g is None or (g == ruled[i] or [slip(f) for f in g] == slips[i]) else ",".join(g))
        if any(f != "-" for f in fields):
            rows[word] = tuple(fields)
    for word, fields in KNOWN.items():
        if word not in unseen:
            rows[word] = fields
    return rows


HEADER = """\
# The Hindi lexicon: the irregular groups of a verb, keyed by the verb (the
# last word of a compound: one row serves every compound built on it).
# A group is written comma-separated; "-" leaves it to the rules.
#   pfv:  the perfective participle, masculine singular, masculine plural, feminine
#   subj: the subjunctive, 1sg 2sg 3sg 1pl 2pl 3pl (the future adds -गा/-गे/-गी)
#   imp:  the imperative, intimate (तू), familiar (तुम), polite (आप)
# Source: our own knowledge of Hindi, and the UniMorph Hindi paradigms
# (https://unimorph.github.io, CC BY-SA 3.0), generated by tools/hin_lexicon.py.
# Spelling: anusvara for candrabindu, no optional य glide.
# Licence of the derived table: CC BY-SA 3.0.
# lemma\tpfv(m.sg,m.pl,f)\tsubj(1sg,2sg,3sg,1pl,2pl,3pl)\timp(intim,famil,polite)
"""


def table_text(rows):
    lines = [HEADER]
    for word in sorted(rows, key=lambda w: (w not in KNOWN, w)):
        lines.append("\t".join((word,) + tuple(rows[word])) + "\n")
    return "".join(lines)


DIFFERENCES = collections.Counter()


def slip_cells(lemma):
    """The cells the source would write with the other stem's endings
    (उठाो, छापओगे, होए): {(attribute, index): form}, in our spelling."""
    word = lemma.rsplit(" ", 1)[-1]
    prefix = lemma[:len(lemma) - len(word)]
    pfv, subj, imp = rules(word, swapped=True)
    out = {("perfective", i): f for i, f in enumerate(pfv)}
    out.update({("imperative", i): f for i, f in enumerate(imp)})
    for i, f in enumerate(subj):
        out[("subjunctive", i)] = f
        out[("future_masculine", i)] = f + ("गे" if i >= 3 else "गा")
        out[("future_feminine", i)] = f + "गी"
    return {k: slip(prefix + v) for k, v in out.items()}


def score(lemma, table, paradigm, skip_slips=False):
    cells = cells_of(paradigm)
    slips = slip_cells(lemma)
    if skip_slips:
        cells = {k: f for k, f in cells.items() if slip(f) != slips.get(k)}
    if table is None:
        DIFFERENCES[("all", "refused")] += len(cells)
        return 0, len(cells)
    agree = 0
    for (attr, index), form in cells.items():
        got = getattr(table, attr)
        if index is not None:
            got = got[index]
        if orthography(got) == form:
            agree += 1
        elif slip(form) == slips.get((attr, index)):
            DIFFERENCES[(attr, "the source's slip: the other stem's endings")] += 1
        else:
            DIFFERENCES[(attr, "form")] += 1
    return agree, len(cells)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="only check, do not write the table")
    args = ap.parse_args()
    source = common.unimorph("hin")
    if not args.check:
        rows = build_rows(source)
        TABLE.parent.mkdir(parents=True, exist_ok=True)
        TABLE.write_text(table_text(rows), encoding="utf-8")
        print(f"{TABLE.relative_to(common.ROOT)}: {len(rows)} rows")
        return
    figs = common.figures("hin", source,
                          lambda kept: {"hin/lexicon.tsv": table_text(build_rows(kept, common.held_out_lemmas(source)))}, score)
    DIFFERENCES.clear()
    common._score(common.Runner(), "hin", list(source), source, score)
    common.report("hin", figs)
    a, t, n = common.cross_check("hin", source,
                                 lambda kept: {"hin/lexicon.tsv": table_text(build_rows(kept, common.held_out_lemmas(source)))},
                                 lambda *args: score(*args, skip_slips=True))
    print(f"hin cross-check without the source's slips: {common.percent(a, t)}")
    print("differences left with the committed table (attribute, kind):")
    for (attr, k), n in sorted(DIFFERENCES.items()):
        print(f"  {attr}: {k}: {n}")


if __name__ == "__main__":
    main()
