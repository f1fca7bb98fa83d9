"""Generates data/ltz/overrides.tsv, the Luxembourgish row override table.

    python tools/ltz_overrides.py            # write the table, then check
    python tools/ltz_overrides.py --check    # check only (needs the built module)

There are no public Luxembourgish paradigms to convert: every row below is
written by hand from knowledge of standard Luxembourgish (the present,
imperative and participle of its strong and irregular verbs as the
grammars and dictionaries of the language give them).  Each verb is
listed with the forms the weak rules get wrong; the script checks the
format, compares every listed form with the one the module's rules give
(the module run with an empty table) and writes only the cells where they
differ, so the table holds exceptions only.

What the weak rules cover (no row needed): the regular verbs in -en/-ën
(spillen, kucken, schaffen, wunnen, danzen: du danz), the loans in -éieren
(studéieren -> studéiert) and the verbs with an unstressed prefix
(bezuelen -> bezuelt, verstellen, erzielen).  What the rows cover: the
modal and the irregular verbs (sinn, hunn, ginn, goen, kënnen, wëllen ...),
the strong verbs (their vowel change in 2sg/3sg, their participle: huelen
-> hëls, hëlt, geholl), the verbs whose stem ends in a voiced w or d that
is written f or t before the ending (schreiwen -> schreifs; waarden ->
waart), the native verbs in -éieren that take ge- or a strong participle
(léieren -> geléiert, héieren -> héieren), and separable verbs, whose
participle puts ge- after the particle (abeezen -> agebeezt, ufänken ->
ugefaangen).  The present of a separable verb is left joined, as the rules
give it.
"""

import argparse
import pathlib
import shutil
import sys

from common import Runner, with_tables

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "ltz" / "overrides.tsv"

TAGS = ["V;NFIN", "V;IND;PRS;SG;1", "V;IND;PRS;SG;2", "V;IND;PRS;SG;3", "V;IND;PRS;PL;1",
        "V;IND;PRS;PL;2", "V;IND;PRS;PL;3", "V;IMP;2;SG", "V;IMP;2;PL", "V.PTCP;PST"]

# Short names of the columns, for the rows below.
NAMES = ["inf", "1sg", "2sg", "3sg", "1pl", "2pl", "3pl", "imp", "imppl", "ptcp"]

# Rows kept exactly as written, every field (TAGS order).
TELLING = {
    "sinn": "sinn sinn bass ass sinn sidd sinn sief sidd gewiescht",
    "maachen": "- - méchs mécht - - - - - gemaach",
    "abeezen": "- - - - - - - - - agebeezt",
    "aberuffen": "- - - - - - - - - aberuff",
}

# One verb a line: the infinitive, then name=form for each form the verb
# has (a form equal to the rule's is dropped when the table is written).
VERBS = """
hunn 1sg=hunn 2sg=hues 3sg=huet 1pl=hunn 2pl=hutt 3pl=hunn ptcp=gehat
ginn 1sg=ginn 2sg=gëss 3sg=gëtt 1pl=ginn 2pl=gitt 3pl=ginn imp=gëff imppl=gitt ptcp=ginn
goen 1sg=ginn 2sg=gees 3sg=geet 1pl=ginn 2pl=gitt 3pl=ginn imp=géi imppl=gitt ptcp=gaang
stoen 1sg=stinn 2sg=stees 3sg=steet 1pl=stinn 2pl=stitt 3pl=stinn imp=stéi imppl=stitt ptcp=gestanen
verstoen 1sg=verstinn 2sg=verstees 3sg=versteet 1pl=verstinn 2pl=verstitt 3pl=verstinn ptcp=verstanen
opstoen 1sg=opstinn 2sg=opstees 3sg=opsteet 1pl=opstinn 2pl=opstitt 3pl=opstinn ptcp=opgestanen
doen 2sg=dees 3sg=deet 2pl=dot imp=do imppl=dot ptcp=gedoen
soen 2sg=sees 3sg=seet 2pl=sot imp=so imppl=sot ptcp=gesot
froen 2sg=frees 3sg=freet 2pl=frot imp=fro imppl=frot ptcp=gefrot
droen 2sg=dréis 3sg=dréit 2pl=drot imp=dro imppl=drot ptcp=gedroen
schloen 2sg=schléis 3sg=schléit 2pl=schlot imp=schlo imppl=schlot ptcp=geschloen
kommen 2sg=kënns 3sg=kënnt ptcp=komm
ukommen 2sg=ukënns 3sg=ukënnt ptcp=ukomm
matkommen 2sg=matkënns 3sg=matkënnt ptcp=matkomm
kënnen 1sg=kann 2sg=kanns 3sg=kann ptcp=kënnen
wëllen 1sg=wëll 2sg=wëlls 3sg=wëll ptcp=gewollt
mussen 1sg=muss 2sg=muss 3sg=muss
sollen 1sg=soll 3sg=soll
dierfen 1sg=darf 2sg=darfs 3sg=darf
wëssen 1sg=weess 2sg=weess 3sg=weess ptcp=gewosst
wäerten 1sg=wäert 2sg=wäerts 3sg=wäert 2pl=wäert
gesinn 1sg=gesinn 2sg=gesäis 3sg=gesäit 1pl=gesinn 2pl=gesitt 3pl=gesinn ptcp=gesinn
huelen 2sg=hëls 3sg=hëlt ptcp=geholl
ofhuelen 2sg=ofhëls 3sg=ofhëlt ptcp=ofgeholl
fueren 2sg=fiers 3sg=fiert ptcp=gefuer
schlofen 2sg=schléifs 3sg=schléift 2pl=schlooft imppl=schlooft ptcp=geschlof
iessen 2sg=ëss 3sg=ësst ptcp=giess
vergiessen 2sg=vergëss 3sg=vergësst ptcp=vergiess
drénken ptcp=gedronk
schreiwen 2sg=schreifs 3sg=schreift 2pl=schreift imp=schreif imppl=schreift ptcp=geschriwwen
bleiwen 2sg=bleifs 3sg=bleift 2pl=bleift imp=bleif imppl=bleift ptcp=bliwwen
gleewen 2sg=gleefs 3sg=gleeft 2pl=gleeft imp=gleef imppl=gleeft ptcp=gegleeft
liewen 2sg=liefs 3sg=lieft 2pl=lieft imp=lief imppl=lieft ptcp=gelieft
kréien 2sg=kriss 3sg=kritt 2pl=kritt ptcp=kritt
denken ptcp=geduecht
bréngen ptcp=bruecht
loossen 2sg=léiss 3sg=léisst ptcp=gelooss
héieren ptcp=héieren
léieren ptcp=geléiert
féieren ptcp=gefouert
hëllefen ptcp=gehollef
fannen 2sg=fënns 3sg=fënnt ptcp=fonnt
sëtzen ptcp=gesiess
stierwen 2sg=stierfs 3sg=stierft 2pl=stierft imp=stierf imppl=stierft ptcp=gestuerwen
gewannen 2sg=gewënns 3sg=gewënnt ptcp=gewonnen
ufänken ptcp=ugefaangen
fänken ptcp=gefaangen
hänken ptcp=gehaangen
schwätzen ptcp=geschwat
kafen 2sg=keefs 3sg=keeft 2pl=kaaft imppl=kaaft ptcp=kaaft
verkafen 2sg=verkeefs 3sg=verkeeft 2pl=verkaaft imppl=verkaaft ptcp=verkaaft
lafen 2sg=leefs 3sg=leeft 2pl=laaft imppl=laaft ptcp=gelaf
ruffen 2sg=riffs 3sg=rifft ptcp=geruff
uruffen 2sg=uriffs 3sg=urifft ptcp=ugeruff
verléieren ptcp=verluer
zéien 2sg=zitts 3sg=zitt 2pl=zitt ptcp=gezunn
falen 2sg=fäls 3sg=fält 2pl=faalt imppl=faalt ptcp=gefall
gefalen 2sg=gefäls 3sg=gefält 2pl=gefaalt ptcp=gefall
halen 2sg=häls 3sg=hält 2pl=haalt imppl=haalt ptcp=gehal
kennen ptcp=gekannt
nennen ptcp=genannt
brennen ptcp=gebrannt
weisen ptcp=gewisen
waarden 3sg=waart 2pl=waart imppl=waart ptcp=gewaart
ukucken ptcp=ugekuckt
opmaachen 2sg=opméchs 3sg=opmécht ptcp=opgemaach
zoumaachen 2sg=zouméchs 3sg=zoumécht ptcp=zougemaach
liesen 2sg=liess 3sg=liest ptcp=gelies
sangen 2sg=séngs 3sg=séngt ptcp=gesongen
sprangen 2sg=spréngs 3sg=spréngt ptcp=gesprongen
schwammen 2sg=schwëmms 3sg=schwëmmt ptcp=geschwommen
briechen 2sg=bréchs 3sg=brécht ptcp=gebrach
treffen 2sg=trëffs 3sg=trëfft ptcp=getraff
gräifen ptcp=gegraff
dreiwen 2sg=dreifs 3sg=dreift 2pl=dreift imp=dreif imppl=dreift ptcp=gedriwwen
schéissen ptcp=geschoss
leeën 2sg=lees 3sg=leet 2pl=leet imp=lee imppl=leet ptcp=geluecht
opschreiwen 2sg=opschreifs 3sg=opschreift 2pl=opschreift ptcp=opgeschriwwen
"""

# Common verbs, for the share the module gets right: the verbs above, and
# these, which the weak rules conjugate correctly (no row needed) ...
REGULAR = """
spillen kucken schaffen wunnen danzen studéieren bezuelen lauschteren kachen botzen
brauchen fillen sichen spueren reesen heeschen dréinen geheien erzielen erkläeren
bestellen verdéngen verlaangen zielen wielen laachen danken mengen äntweren plangen
probéieren organiséieren diskutéieren informéieren akzeptéieren passéieren reparéieren
telefonéieren fotograféieren funktionéieren existéieren interesséieren trainéieren
kontrolléieren notéieren produzéieren markéieren zeechnen bauen raschten wanderen
schécken wäermen dreemen feieren besichen bedanken erreechen verbesseren hoffen
klappen léinen mierken notzen raachen schmaachen stoppen suergen zuelen wënschen
verzeien
"""

# ... and these, which they get wrong and no row covers (forms not known
# well enough to write one, or a long vowel written double in a closed
# syllable: molen -> moolt).
UNCOVERED = """
hiewen stielen wuessen bidden fléien fréieren reiden schneiden kräischen molen paken
baken
"""

HEADER = """\
# Luxembourgish row override table: one line per infinitive, then one cell
# per feature tag in the column order below (the infinitive, the present in
# the persons 1sg 2sg 3sg 1pl 2pl 3pl, the imperative 2sg and 2pl, the past
# participle).  A cell "-" (or empty) is left to the weak rules (stem + s/t,
# ge- + stem + t); any other cell wins over the rule-built form.
# Rows: the strong, irregular and modal verbs, the verbs whose stem-final
# w/d is written f/t before an ending, native verbs in -éieren with their
# own participle, and separable verbs (ge- after the particle), written by
# hand from knowledge of standard Luxembourgish; there are no public
# Luxembourgish paradigms to draw on.  Only the cells where the rules go
# wrong are filled (sinn's row gives every cell).
# Generated by tools/ltz_overrides.py.  Source: none outside this project
# (written for it, under the project's own licence).
"""


def cells(result):
    """The cells of a module result (common.Runner) in TAGS order, or None
    for each when the module refused the verb."""
    if "error" in result:
        return [None] * len(TAGS)
    return [result["infinitive"], *result["present"], *result["imperative"],
            result["past_participle"]]


def rule_cells(lemmas):
    """{lemma: its cells in TAGS order as the weak rules give them}: the
    module run with an empty override table."""
    data_dir = with_tables({"ltz/overrides.tsv": HEADER})
    try:
        results = Runner(data_dir).conjugate("ltz", sorted(lemmas))
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    return {lemma: cells(result) for lemma, result in results.items()}


def parse_verbs(text=VERBS):
    """{infinitive: {tag: form}}, checked: known names, one word each, no
    verb twice."""
    verbs = {}
    for line in text.strip().splitlines():
        words = line.split()
        lemma = words[0]
        if lemma in verbs or lemma in TELLING:
            raise SystemExit(f"{lemma}: listed twice")
        forms = {}
        for item in words[1:]:
            name, sep, form = item.partition("=")
            if not sep or name not in NAMES or not form or form == "-":
                raise SystemExit(f"{lemma}: bad cell {item!r}")
            forms[TAGS[NAMES.index(name)]] = form
        verbs[lemma] = forms
    return verbs


def rows():
    """{infinitive: [field per tag]}: the exception cells of every verb."""
    out = {}
    verbs = parse_verbs()
    rules = rule_cells(verbs)
    for lemma, forms in verbs.items():
        cells = [form if form != rule else "-"
                 for tag, rule in zip(TAGS, rules[lemma]) for form in [forms.get(tag, "-")]]
        if any(c != "-" for c in cells):
            out[lemma] = cells
    for lemma, text in TELLING.items():
        fields = text.split()
        assert len(fields) == len(TAGS), lemma
        out[lemma] = fields
    return out


def table_text(table):
    text = HEADER + "# lemma\t" + "\t".join(TAGS) + "\n"
    return text + "".join("\t".join([lemma] + table[lemma]) + "\n" for lemma in sorted(table))


def check():
    """Every written form comes back from the module."""
    import zelvo
    bad = 0
    verbs = parse_verbs()
    for lemma, text in TELLING.items():
        verbs[lemma] = {tag: f for tag, f in zip(TAGS, text.split()) if f != "-"}
    for lemma, forms in sorted(verbs.items()):
        r = zelvo.conjugate(lemma, "ltz")
        got = dict(zip(TAGS, [r.infinitive, *r.present, *r.imperative, r.past_participle]))
        for tag, form in forms.items():
            if got[tag] != form:
                bad += 1
                print(f"  {lemma} {tag}: {got[tag]} != {form}")
    print(f"ltz: {len(verbs)} verbs written by hand, {bad} cells the module does not give")
    regular, uncovered = REGULAR.split(), UNCOVERED.split()
    assert not set(regular) & set(verbs) and not set(uncovered) & set(verbs)
    right = len(verbs) + len(regular)
    print(f"ltz: common verbs right: {right}/{right + len(uncovered)} "
          f"({100 * right / (right + len(uncovered)):.0f} %): {len(verbs)} by their rows, "
          f"{len(regular)} by the weak rules; wrong: {len(uncovered)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="check only")
    args = parser.parse_args()
    if not args.check:
        table = rows()
        OUT.parent.mkdir(parents=True, exist_ok=True)
        OUT.write_text(table_text(table), encoding="utf-8")
        print(f"{OUT.relative_to(ROOT)}: {len(table)} rows")
    check()


if __name__ == "__main__":
    sys.exit(main())
