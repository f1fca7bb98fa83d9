#!/usr/bin/env python3
"""The Danish lexicon of principal parts, from the UniMorph Danish paradigms
and a hand-written list of the strong, irregular and -te verbs.

    python tools/dan_lexicon.py             writes data/dan/lexicon.tsv
    python tools/dan_lexicon.py --check     compares the installed module
                                            with every source cell

Every verb, from the source or from the hand-written list, is run through
the module's rules (common.Runner over a table without it), and a field is
kept only where the wanted form differs from the rule-built one: the table
holds exceptions only.  The UniMorph file has 140 verbs, all weak
with the past in -ede; the irregular verbs of the language come from the
lists below, written from the grammar of standard Danish (Retskrivnings-
ordbogen's main forms).
"""

import argparse
import collections
import pathlib
import shutil
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from scandinavian import Runner, check, held_out, read_unimorph, with_tables  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "dan" / "lexicon.tsv"

PRS, PST, PPT, IMP, PRP, PPRS, PPST = (
    "V;ACT;IND;PRS", "V;ACT;IND;PST", "V.PTCP;PASS;PST", "V;ACT;IMP",
    "V.PTCP;ACT;PRS", "V;PASS;IND;PRS", "V;PASS;IND;PST")
# Table columns after the lemma, in order.
FIELDS = ("present", "past", "past_participle", "imperative", "present_participle",
          "passive_past")


# ---- the rules of the conjugator -------------------------------------------

# The fields of a row and the cells they give, in table order.
FIELD_TAGS = tuple(zip(FIELDS, (PRS, PST, PPT, IMP, PRP, PPST)))


def module_cells(rows, lemmas):
    """{lemma: {tag: cell}} as the module conjugates `lemmas` with the table
    `rows` ({} for a lemma it refuses)."""
    data_dir = with_tables({"dan/lexicon.tsv": table_text(rows)})
    try:
        results = Runner(data_dir).conjugate("dan", sorted(lemmas))
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    return {lemma: {} if "error" in r else {tag: r[attr] for tag, attr in ATTRS.items()}
            for lemma, r in results.items()}


# ---- the verbs, written by hand ----------------------------------------------
# One verb a line: infinitive, past, past participle ("." = the rule's form),
# then name=form for the other fields: pr (present), imp (imperative), prp
# (present participle), pp (passive past).  A verb whose passive past needs
# its consonant doubled (drak -> drakkes) gives it as pp.

VERBS = """
være var . pr=er
have havde haft pr=har
blive blev blevet
gøre gjorde gjort pr=gør
kunne kunne kunnet pr=kan
skulle skulle skullet pr=skal
ville ville villet pr=vil
måtte måtte måttet pr=må
burde burde burdet pr=bør
turde turde turdet pr=tør
gide gad gidet
vide vidste vidst pr=ved
sige sagde sagt
spørge spurgte spurgt
tage tog taget
give gav givet
gå gik . pp=gikkes
komme kom kommet
se så . imp=se prp=seende
få fik . pp=fikkes
stå stod .
ligge lå . imp=lig
lægge lagde lagt imp=læg
sidde sad . imp=sid
sætte satte sat imp=sæt
bringe bragte bragt
drikke drak drukket imp=drik pp=drakkes
finde fandt fundet
binde bandt bundet
vinde vandt vundet
svinde svandt svundet
spinde spandt spundet
hjælpe hjalp hjulpet
skrive skrev skrevet
drive drev drevet
rive rev revet
blive blev blevet
gribe greb grebet
knibe kneb knebet
pibe peb pebet
bide bed bidt
glide gled gledet
ride red redet
skride skred skredet
slide sled slidt
smide smed smidt
lide led lidt
stige steg steget
svige sveg sveget
skrige skreg skreget
vige veg veget
hive hev hevet
bryde brød brudt
flyde flød flydt
fryse frøs frosset
gyde gød gydt
krybe krøb krøbet
nyde nød nydt
skyde skød skudt
snyde snød snydt
stryge strøg strøget
lyve løj løjet
flyve fløj fløjet
fyge føg føget
ryge røg røget
lyde lød lydt
nyse nøs nyst
fnyse fnøs fnyst
betyde betød betydet
fortryde fortrød fortrudt
synge sang sunget
springe sprang sprunget
synke sank sunket
stinke stank stinket
tvinge tvang tvunget
klinge klang klinget
slippe slap sluppet imp=slip pp=slappes
trække trak trukket imp=træk pp=trakkes
stikke stak stukket imp=stik pp=stakkes
sprække sprak sprukket imp=spræk
træffe traf truffet imp=træf pp=traffes
briste brast bristet
hænge hang hængt
gælde gjaldt gjaldt
sælge solgte solgt
vælge valgte valgt
tælle talte talt
fortælle fortalte fortalt
række rakte rakt
strække strakte strakt
vække vakte vakt
lade lod ladet
falde faldt faldet
holde holdt holdt
hedde hed heddet
græde græd grædt
slå slog .
le lo leet imp=le prp=leende
tie tav tiet imp=tie
æde åd ædt
fare for faret
sove sov sovet
løbe løb løbet
bede bad bedt
byde bød budt
bære bar båret
skære skar skåret
stjæle stjal stjålet
sværge svor svoret
hugge hug hugget imp=hug
dø døde død
smøre smurte smurt
træde trådte trådt
kvæle kvalte kvalt
følge fulgte fulgt
bage bagte bagt
møde mødte mødt
drage drog draget
# the weak verbs with past in -te and participle in -t
spise spiste spist
læse læste læst
føre førte ført
høre hørte hørt
lære lærte lært
køre kørte kørt
bruge brugte brugt
købe købte købt
tænke tænkte tænkt
mene mente ment
kende kendte kendt
begynde begyndte begyndt
rejse rejste rejst
vise viste vist
sende sendte sendt
dele delte delt
føle følte følt
tale talte talt
kalde kaldte kaldt
betale betalte betalt
glemme glemte glemt
lyse lyste lyst
sluge slugte slugt
søge søgte søgt
nævne nævnte nævnt
tjene tjente tjent
låne lånte lånt
smile smilte smilt
høste høstede høstet
sige sagde sagt
stemme stemte stemt
spænde spændte spændt
brænde brændte brændt
tænde tændte tændt
vende vendte vendt
hente hentede hentet
rende rendte rendt
skænde skændte skændt
bygge byggede bygget
trykke trykte trykt
lukke lukkede lukket
tykke tykte tykt
ramme ramte ramt
gemme gemte gemt
nægte nægtede nægtet
mærke mærkede mærket
tømme tømte tømt
drømme drømte drømt
skynde skyndte skyndt
hilse hilste hilst
blæse blæste blæst
låse låste låst
løse løste løst
knuse knuste knust
pruste prustede prustet
rose roste rost
øse øste øst
stræbe stræbte stræbt
kræve krævede krævet
leve levede levet
svæve svævede svævet
behøve behøvede behøvet
prøve prøvede prøvet
røre rørte rørt
bære bar båret
lære lærte lært
fejre fejrede fejret
male malede malet
dreje drejede drejet
eje ejede ejet
lege legede leget
spille spillede spillet
stille stillede stillet
kigge kiggede kigget
ligne lignede lignet
regne regnede regnet
tegne tegnede tegnet
åbne åbnede åbnet
huske huskede husket
elske elskede elsket
vente ventede ventet
arbejde arbejdede arbejdet
hade hadede hadet
klæbe klæbede klæbet
kløve kløvede kløvet
# Verbs in an unstressed -e after a vowel drop it before the endings.
kue kuede kuet imp=ku
true truede truet imp=tru
bejae bejaede bejaet imp=beja
# Verbs without a final e keep the whole word as stem (bo, bor, boede, boet).
tro troede troet
nå nåede nået
strø strøede strøet
gro groede groet
# Deponents (infinitive in -s): no active imperative; their past and
# participle come from here or are missing.
lykkes lykkedes lykkedes
mislykkes mislykkedes mislykkedes
synes syntes syntes
mødes mødtes mødtes
findes fandtes fundets
trives trivedes trivedes
længes længtes længtes
skændes skændtes skændtes
enes enedes enedes
følges fulgtes fulgtes
færdes færdedes færdedes
kappes kappedes kappedes
væmmes væmmedes væmmedes
undres undredes undredes
ældes ældedes ældedes
mindes mindedes mindedes
slås sloges sloges
ses sås setes
omgås omgikkes omgåedes
brydes brødes brudtes
"""

# Compounds of the verbs above: they inflect as their last part.
COMPOUNDS = """
forstå bestå opstå tilstå afstå fremstå udstå indestå genopstå
forsvinde overvinde
forbinde opfinde befinde
udgive opgive tilgive foregive afgive overgive fragive
påtage foretage optage deltage antage modtage overtage udtage aftage indtage iagttage
fortsætte besætte oversætte udsætte afsætte fastsætte opsætte forudsætte tilsætte
sammensætte nedsætte indsætte ansætte modsætte
bekomme forekomme ankomme undkomme udkomme fremkomme overkomme
medbringe frembringe tilbringe ombringe
opsige afsige frasige tilsige
overse forudse gennemse udse
foreslå anslå afslå opslå udslå nedslå tilslå beslå
overgå undgå foregå indgå forgå opgå omgå tilgå fremgå afgå udgå
beskrive foreskrive indskrive nedskrive omskrive opskrive overskrive udskrive
underskrive tilskrive afskrive
forblive udeblive
aflægge fremlægge nedlægge omlægge pålægge tillægge udlægge forlægge indlægge
beholde indeholde overholde afholde fastholde forholde opholde vedligeholde
begribe angribe indgribe
fordrive overdrive bedrive
nedrive afrive
bestige overstige
forlade tillade efterlade overlade
anbringe
forstå
nedbryde afbryde gennembryde
forlyde
undslippe
tiltrække
overtræffe
opføre indføre udføre anføre overføre forføre medføre
opdele fordele inddele meddele uddele tildele
erkende anerkende bekende
undervise bevise henvise afvise udvise fremvise
udsende afsende tilsende
ankalde tilkalde fremkalde
afbetale udbetale tilbagebetale
opleve overleve
anvende omvende
forhøre
aflyse udlyse belyse oplyse
afhente
forsøge besøge opsøge undersøge
udvælge
bortfalde tilfalde
opløse forløse udløse afløse
forbyde tilbyde påbyde udbyde
fortryde
undgælde
""".split()

# Rows written exactly as they stand (the lexicon's shape shows in them).
VERBATIM = [
    ("være", "er", "var", "-", "-", "-"),
    ("have", "har", "havde", "haft", "-", "-"),
    ("se", "-", "så", "-", "se", "seende"),
    ("lykkes", "-", "lykkedes", "lykkedes", "-", "-", "-"),
    ("adspørge", "-", "adspurgte", "adspurgt", "-", "-", "adspurgtes"),
]

KEYS = {"pr": "present", "imp": "imperative", "prp": "present_participle",
        "pp": "passive_past"}


def curated():
    """lemma -> wanted fields (past and participle always, the rest as given)."""
    verbs = {}
    for line in VERBS.strip().splitlines():
        if not line or line.startswith("#"):
            continue
        lemma, past, ppt, *rest = line.split()
        row = {}
        if past != ".":
            row["past"] = past
        if ppt != ".":
            row["past_participle"] = ppt
        for item in rest:
            key, value = item.split("=")
            row[KEYS[key]] = value
        verbs[lemma] = row
    for word in COMPOUNDS:
        base = max((b for b in verbs if word.endswith(b) and b != word), key=len, default=None)
        if base is None or word in verbs:
            continue
        prefix = word[: len(word) - len(base)]
        verbs[word] = {k: prefix + v for k, v in verbs[base].items()}
    return verbs


# ---- building the table -------------------------------------------------------

def build_rows(paradigms, skip=frozenset()):
    verbs = curated()
    lemmas = sorted((set(paradigms) | set(verbs)) - set(skip))
    wanted = {}
    for lemma in lemmas:
        if lemma in verbs:
            wanted[lemma] = {tag: verbs[lemma][field] for field, tag in FIELD_TAGS
                             if field in verbs[lemma]}
        else:
            wanted[lemma] = {tag: forms[0] for tag, forms in paradigms[lemma].items()}
    rows = {}
    # Each field is kept only where the rules give something else; the
    # passive past, built on the past, is weighed once the pasts are kept.
    for stage in (FIELD_TAGS[:-1], FIELD_TAGS[-1:]):
        rules = module_cells(rows, lemmas)
        for lemma in lemmas:
            for field, tag in stage:
                want = wanted[lemma].get(tag)
                if want is not None and rules[lemma].get(tag) != want:
                    rows.setdefault(lemma, {})[field] = want
    for fields in VERBATIM:
        if fields[0] not in skip:
            rows[fields[0]] = fields
    return rows


HEADER = """\
# Danish principal parts: the forms of each verb that the rules do not give.
# The rules: present infinitive + r; past infinitive + de (after e) or + ede;
# past participle and imperative from the stem (the infinitive without an
# unstressed e after a consonant) + et and bare; present participle + nde or
# + ende; passive past = past + s (after a vowel) or + es.  A "-" field is
# built by those rules.  The seventh field is the passive past.  Deponents
# (infinitive in -s) take their past and participle from here only.
#
# Generated by tools/dan_lexicon.py from the Danish verb paradigms of
# UniMorph (CC BY-SA 3.0, https://creativecommons.org/licenses/by-sa/3.0/)
# and a hand-written list of the strong, irregular and -te verbs of standard
# Danish with their compounds: for each verb the rules are run and only the
# fields that differ are kept.
"""
COLUMNS = ('# lemma\tpresent\tpast\tpast-participle\timperative\t'
           'present-participle ("-" = class-1 default)\n')


def table_text(rows):
    lines = [HEADER, COLUMNS]
    for lemma in sorted(rows):
        row = rows[lemma]
        if isinstance(row, tuple):
            lines.append("\t".join(row) + "\n")
        else:
            lines.append("\t".join([lemma] + [row.get(f, "-") for f in FIELDS]) + "\n")
    return "".join(lines)


# ---- checking the module ------------------------------------------------------

ATTRS = {PRS: "present", PST: "past", PPT: "past_participle", IMP: "imperative",
         PRP: "present_participle", PPRS: "present_passive", PPST: "past_passive"}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    paradigms = read_unimorph("dan", ATTRS)
    if args.check:
        check("dan", paradigms, ATTRS, lambda skip: table_text(build_rows(paradigms, skip)))
        return
    rows = build_rows(paradigms)
    TABLE.parent.mkdir(parents=True, exist_ok=True)
    TABLE.write_text(table_text(rows), encoding="utf-8")
    counts = collections.Counter()
    for row in rows.values():
        if isinstance(row, dict):
            counts.update(row.keys())
    print(f"source verbs: {len(paradigms)}; hand-written verbs: {len(curated())}; "
          f"rows: {len(rows)} ({', '.join(f'{k} {v}' for k, v in sorted(counts.items()))})"
          )


if __name__ == "__main__":
    main()
