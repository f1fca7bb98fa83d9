#!/usr/bin/env python3
"""The Swedish lexicon of principal parts, from the UniMorph Swedish
paradigms and a hand-written list of the verbs the source lacks.

    python tools/swe_lexicon.py             writes data/swe/lexicon.tsv
    python tools/swe_lexicon.py --check     compares the module with every
                                            source cell, the rules alone and
                                            the cross-check

The conjugator's rules: a verb in -a without a line takes the class of the
source verbs that share its ending (data/swe/guess.tsv, tools/swe_guess.py:
kasta, kastar, kastade; köpa, köper, köpte), except that a compound of a
listed verb inflects as that verb (förstå as stå) and a verb in a vowel
other than a is of the third class (bo, bor, bodde, bott); deponents (in -s) take their forms from
their line or from the passive of the verb without the s.  Every verb is
run through the module itself (common.Runner, over the lines kept so far)
and a line is kept only where the source (or the list) gives something
else.  The source's particle verbs (föra in) are conjugated by their first
word and get no line.
"""

import argparse
import collections
import pathlib
import re
import shutil
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from scandinavian import Runner, check, read_unimorph, with_tables  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "swe" / "lexicon.tsv"

PRS, PST, SUP, IMP = "V;ACT;IND;PRS", "V;ACT;IND;PST", "V.CVB;ACT", "V;IMP"
PINF, PPRS, PPST, PSUP = "V;PASS;NFIN", "V;PASS;IND;PRS", "V;PASS;IND;PST", "V.CVB;PASS"
COLUMNS = (PRS, PST, SUP, IMP)  # the table's columns that the source fills
WORD = re.compile(r"^[a-zåäöéA-ZÅÄÖÉ-]*[a-zåäöé][a-zåäöéA-ZÅÄÖÉ-]*$")


# ---- the rules of the conjugator -------------------------------------------

def module_forms(table, verbatim, lemmas):
    """{lemma: {tag: form or None}} as the module conjugates `lemmas` with
    the lines of `table` (a verbatim line as it is written)."""
    data_dir = with_tables({"swe/lexicon.tsv": table_text(table, verbatim)})
    try:
        results = Runner(data_dir).conjugate("swe", sorted(lemmas))
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    return {lemma: dict.fromkeys(ATTRS) if "error" in r else {t: r[a] for t, a in ATTRS.items()}
            for lemma, r in results.items()}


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
stryka stryker strök strukit stryk
strypa stryper strypte strypt stryp
skälva skälver skälvde skälvt skälv
tälja täljer täljde täljt tälj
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
lyfta lyfter lyfte lyft lyft
kyssa kysser kysste kysst kyss
leka leker lekte lekt lek
ansluta ansluter anslöt anslutit anslut
besluta beslutar beslöt beslutit besluta
utesluta utesluter uteslöt uteslutit uteslut
innesluta innesluter inneslöt inneslutit inneslut
omsluta omsluter omslöt omslutit omslut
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
    # Shorter lemmas first: a compound inflects as the shorter verb it ends
    # in, a deponent as the verb without its s, so the verbs of one length
    # are weighed together against the lines kept so far.
    by_length = collections.defaultdict(list)
    for lemma in lemmas:
        if " " not in lemma:
            by_length[len(lemma)].append(lemma)
    for length in sorted(by_length):
        wanted = {}
        for lemma in sorted(by_length[length]):
            if lemma in verbatim:
                table[lemma] = {c: f for c, f in zip(COLUMNS, verbatim[lemma][1:]) if f != "-"}
            elif lemma in verbs:
                wanted[lemma] = {c: [f] for c, f in verbs[lemma].items()}
            else:
                want = {t: [f for f in fs if WORD.match(f)]
                        for t, fs in paradigms[lemma].items() if t in ATTRS}
                want = {t: fs for t, fs in want.items() if fs}
                if lemma.endswith("s"):
                    want.pop(IMP, None)  # a deponent has no imperative
                wanted[lemma] = want
        # Without a line the verb gets the rules (or a compound's base).
        unlisted = module_forms(table, verbatim, wanted)
        new = {lemma: {} for lemma, want in wanted.items() if lemma in verbs
               or not all(unlisted[lemma][t] in fs for t, fs in want.items())}
        # A line: the principal parts that differ from the rules (with the
        # parts kept before them; the passive follows from them).
        for c in COLUMNS:
            asked = [lemma for lemma in new if c in wanted[lemma]]
            got = module_forms({**table, **new}, verbatim, asked)
            for lemma in asked:
                if got[lemma][c] not in wanted[lemma][c]:
                    new[lemma][c] = wanted[lemma][c][0]
        table.update(new)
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
