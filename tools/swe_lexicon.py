#!/usr/bin/env python3
"""The Swedish lexicon of principal parts, from the UniMorph Swedish
paradigms and a hand-written list of the verbs the source lacks.

    python tools/swe_lexicon.py             writes data/swe/lexicon.tsv
    python tools/swe_lexicon.py --check     compares the module with every
                                            source cell, the rules alone and
                                            the cross-check

The rules of the conjugator are modelled below (`forms`): class 1 (kasta,
kastar, kastade, kastat) for every verb without a line, except that a
compound of a listed verb inflects as that verb (förstå as stå) and a verb
in a vowel other than a is of the third class (bo, bor, bodde, bott).
Deponents (in -s) take their forms from their line or from the passive of
the verb without the s.  Every verb is run through the rules and a line is
kept only where the source (or the list) gives something else.
"""

import argparse
import collections
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from scandinavian import check, held_out, read_unimorph  # noqa: E402
import scandinavian  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "swe" / "lexicon.tsv"

VOWELS = "aeiouyåäö"
PRS, PST, SUP, IMP = "V;ACT;IND;PRS", "V;ACT;IND;PST", "V.CVB;ACT", "V;IMP"
PINF, PPRS, PPST, PSUP = "V;PASS;NFIN", "V;PASS;IND;PRS", "V;PASS;IND;PST", "V.CVB;PASS"
COLUMNS = (PRS, PST, SUP, IMP)  # the table's columns that the source fills
WORD = re.compile(r"^[a-zåäöéA-ZÅÄÖÉ-]*[a-zåäöé][a-zåäöéA-ZÅÄÖÉ-]*$")

# Prefixes of compound verbs (förstå, uppfatta, återuppstå).
PREFIXES = ("an av be bi bort efter fram fri för före genom in med miss mot ned ner "
            "om på sam sönder till tillbaka upp ut under van över åter").split()


# ---- the rules of the conjugator -------------------------------------------

def prefixes_only(text):
    return text == "" or any(text.startswith(p) and prefixes_only(text[len(p):])
                             for p in PREFIXES)


def split_compound(i, table):
    for cut in range(1, len(i) - 1):
        head, base = i[:cut], i[cut:]
        if base in table and (prefixes_only(head) or (len(head) >= 3 and len(base) >= 4)):
            return head, base
    return None


def own_forms(i, row):
    """present, past, supine, imperative of a verb that is not a deponent."""
    if i[-1] in VOWELS and i[-1] != "a":  # bo, bor, bodde, bott
        rule = (i + "r", i + "dde", i + "tt", i)
    else:
        rule = (i + "r", i + "de", i + "t", i)
    return tuple(row.get(c) or r for c, r in zip(COLUMNS, rule))


def passive(i, row, table, form, depth=0):
    """The s-passive: form 0 infinitive, 1 present, 2 past, 3 supine."""
    if i.endswith("s"):
        if form == 0:
            return i
        if form == 1:
            return row.get(PRS) or i
        field = (None, None, PST, SUP)[form]
        if row.get(field):
            return row[field]
        if len(i) > 1 and i[-2] != "s" and depth == 0:
            base = i[:-1]
            return forms(base, table, depth + 1)[(None, PPRS, PPST, PSUP)[form]]
        return None
    present, past, supine, _ = own_forms(i, row)
    if form == 0:
        return i + "s"
    if form == 1:
        if present == i + "r":
            return i + "s"
        if present.endswith("er"):
            rest = present[:-2]
            if rest.endswith("s"):
                return rest + "es"  # läser -> läses
            if rest.endswith("mm"):
                rest = rest[:-1]  # glömmer -> glöms
            return rest + "s"  # behöver -> behövs, säljer -> säljs
        return present + "s"  # gör -> görs
    return (past if form == 2 else supine) + "s"


def forms(i, table, depth=0):
    """The cells the conjugator gives for `i` (table: lemma -> row, a row
    mapping a column tag to its form)."""
    head = ""
    row = table.get(i)
    word = i
    if row is None:
        row = {}
        split = split_compound(i, table)
        if split:
            head, word = split
            row = table[word]

    def h(form):
        return None if form is None else head + form

    cells = {PINF: h(passive(word, row, table, 0, depth)),
             PPRS: h(passive(word, row, table, 1, depth)),
             PPST: h(passive(word, row, table, 2, depth)),
             PSUP: h(passive(word, row, table, 3, depth))}
    if i == "vara":  # no s-passive: varas, vars, varits are not its forms
        cells = dict.fromkeys(cells)
    if word.endswith("s"):
        cells.update({PRS: cells[PPRS], PST: cells[PPST], SUP: cells[PSUP], IMP: None})
    else:
        cells.update(zip(COLUMNS, map(h, own_forms(word, row))))
    return cells


# ---- the verbs, written by hand -------------------------------------------------
# infinitive, present, past, supine, imperative ("." = the rule's form).

VERBS = """
göra gör gjorde gjort gör
glömma glömmer glömde glömt glöm
behöva behöver behövde behövt behöv
sälja säljer sålde sålt sälj
skriva skriver skrev skrivit skriv
kunna kan kunde kunnat .
vilja vill ville velat .
skola ska skulle skolat .
måste måste måste måst .
böra bör borde bort .
heta heter hette hetat het
minnas minns mindes mints .
få får fick fått .
gå går gick gått .
komma kommer kom kommit kom
ta tar tog tagit .
ge ger gav gett .
bli blir blev blivit .
ligga ligger låg legat ligg
lägga lägger lade lagt lägg
sätta sätter satte satt sätt
finna finner fann funnit finn
äta äter åt ätit ät
dricka dricker drack druckit drick
sova sover sov sovit sov
hjälpa hjälper hjälpte hjälpt hjälp
leva lever levde levt lev
höra hör hörde hört hör
lära lär lärde lärt lär
köra kör körde kört kör
känna känner kände känt känn
resa reser reste rest res
springa springer sprang sprungit spring
vinna vinner vann vunnit vinn
hinna hinner hann hunnit hinn
brinna brinner brann brunnit brinn
försvinna försvinner försvann försvunnit försvinn
binda binder band bundit bind
bära bär bar burit bär
skära skär skar skurit skär
stjäla stjäl stal stulit stjäl
svära svär svor svurit svär
fara far for farit far
dra drar drog dragit .
falla faller föll fallit fall
hålla håller höll hållit håll
låta låter lät låtit låt
slå slår slog slagit .
hugga hugger högg huggit hugg
tycka tycker tyckte tyckt tyck
ringa ringer ringde ringt ring
stänga stänger stängde stängt stäng
ställa ställer ställde ställt ställ
följa följer följde följt följ
gälla gäller gällde gällt gäll
bygga bygger byggde byggt bygg
hänga hänger hängde hängt häng
sända sänder sände sänt sänd
tända tänder tände tänt tänd
vända vänder vände vänt vänd
dölja döljer dolde dolt dölj
skilja skiljer skilde skilt skilj
bjuda bjuder bjöd bjudit bjud
njuta njuter njöt njutit njut
skjuta skjuter sköt skjutit skjut
bryta bryter bröt brutit bryt
bita biter bet bitit bit
gripa griper grep gripit grip
lida lider led lidit lid
rida rider red ridit rid
stiga stiger steg stigit stig
vika viker vek vikit vik
slita sliter slet slitit slit
tiga tiger teg tigit tig
sticka sticker stack stuckit stick
spricka spricker sprack spruckit sprick
ljuga ljuger ljög ljugit ljug
frysa fryser frös frusit frys
knyta knyter knöt knutit knyt
flyta flyter flöt flutit flyt
"""

# Rows written exactly as they stand.
VERBATIM = [
    ("vara", "är", "var", "varit", "var", "vare", "vore"),
    ("läsa", "läser", "läste", "läst", "läs", "-", "-"),
    ("finnas", "finns", "fanns", "funnits", "-", "-", "-"),
    ("ha", "-", "-", "haft", "-", "-", "-"),
]


def curated():
    verbs = {}
    for line in VERBS.strip().splitlines():
        lemma, *cells = line.split()
        verbs[lemma] = {c: f for c, f in zip(COLUMNS, cells) if f != "."}
    return verbs


def build_rows(paradigms, skip=frozenset()):
    verbs = curated()
    verbatim = {v[0]: v for v in VERBATIM}
    table = {}
    lemmas = (set(paradigms) | set(verbs) | set(verbatim)) - set(skip)
    for lemma in sorted(lemmas, key=lambda l: (len(l), l)):
        if lemma in verbatim:
            table[lemma] = {c: f for c, f in zip(COLUMNS, verbatim[lemma][1:]) if f != "-"}
            continue
        if lemma in verbs:
            wanted = {c: [f] for c, f in verbs[lemma].items()}
        else:
            wanted = {t: [f for f in fs if WORD.match(f)]
                      for t, fs in paradigms[lemma].items() if t in ATTRS}
            wanted = {t: fs for t, fs in wanted.items() if fs}
            if lemma.endswith("s"):
                wanted.pop(IMP, None)  # a deponent has no imperative
        unlisted = forms(lemma, table)
        if lemma not in verbs and all(unlisted[t] in fs for t, fs in wanted.items()):
            continue
        # A line: the principal parts that differ from the rules (the
        # passive follows from them).
        row = {}
        for c in COLUMNS:
            if c in wanted and forms(lemma, {**table, lemma: row})[c] not in wanted[c]:
                row[c] = wanted[c][0]
        table[lemma] = row
    return table, verbatim


HEADER = """\
# Swedish principal parts: the forms of each verb that the class-1 rules
# (kasta, kastar, kastade, kastat) do not give.  Generated by
# tools/swe_lexicon.py from the Swedish verb paradigms of UniMorph (CC BY-SA
# 3.0, https://creativecommons.org/licenses/by-sa/3.0/) and a hand-written
# list of common verbs the source lacks (göra, vara, ha, glömma ...).
# lemma\tpresent\tpast\tsupine\timperative\tsubj-pres\tsubj-past ("-" = class-1 default)
"""


def table_text(table, verbatim):
    out = []
    out.append(HEADER)
    for lemma in sorted(table):
        if lemma in verbatim:
            out.append("\t".join(verbatim[lemma]) + "\n")
            continue
        row = table[lemma]
        out.append("\t".join([lemma] + [row.get(c, "-") for c in COLUMNS] + ["-", "-"]) + "\n")
    return "".join(out)


# ---- checking the module ------------------------------------------------------

ATTRS = {PRS: "present", PST: "past", SUP: "supine", IMP: "imperative",
         PINF: "infinitive_passive", PPRS: "present_passive", PPST: "past_passive",
         PSUP: "supine_passive"}


def clean(paradigms):
    out = {}
    for lemma, cells in paradigms.items():
        kept = {t: [f for f in fs if WORD.match(f)] for t, fs in cells.items()}
        out[lemma] = {t: fs for t, fs in kept.items() if fs}
    return out


def model_differs(paradigms, conjugate_module):
    """The source and hand-written lemmas that the model (`forms`, with the
    table it writes) and the module (conjugate_module: zelvo.conjugate, with
    the committed table) conjugate differently: the model decides the rows,
    a compound against the rows of the shorter lemmas so far, so it must
    stay the module's rules."""
    table, _ = build_rows(paradigms)
    # The source's particle verbs (föra in) are no citation the module
    # takes, nor a row of the table.
    lemmas = {lemma for lemma in set(paradigms) | set(table) if " " not in lemma}
    return scandinavian.model_differs("swe", lemmas, ATTRS,
                                      lambda lemma: forms(lemma, table), conjugate_module)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    paradigms = read_unimorph("swe", ATTRS)
    if args.check:
        check("swe", clean(paradigms), ATTRS,
              lambda skip: table_text(*build_rows(paradigms, skip)))
        return
    table, verbatim = build_rows(paradigms)
    TABLE.parent.mkdir(parents=True, exist_ok=True)
    TABLE.write_text(table_text(table, verbatim), encoding="utf-8")
    counts = collections.Counter(c for row in table.values() for c in row)
    print(f"source verbs: {len(paradigms)}; lines: {len(table)} "
          f"({', '.join(f'{ATTRS[k]} {v}' for k, v in counts.items())})"
          )


if __name__ == "__main__":
    main()
