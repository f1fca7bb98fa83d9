#!/usr/bin/env python3
"""The Afrikaans verb lexicon, written by hand.

    python tools/afr_lexicon.py           checks the rows and writes
                                          data/afr/lexicon.tsv

No public paradigm set exists for Afrikaans, so the rows below are written
from the standard grammar of Afrikaans (as the Taalkommissie's spelling
has it).  Only forms that differ from the conjugator's defaults are given:
present = the infinitive, no simple past, past participle = ge + infinitive
(geë before an initial e), present participle = infinitive + ende,
imperative = the infinitive.  "-" = the default.  A participle with ge-
after a prefix (opgestaan, voorgestel) makes the verb separable.  The
common verbs that follow the rules in every form (COMMON) get a line with
no field, so that they are known.
"""

import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "afr" / "lexicon.tsv"

# lemma, present, past, past participle, present participle, imperative
ROWS = """
wees is was - synde -
hê het had gehad hebbende -
eet - - - etend -
SMS - - ge-SMS - -
ervaar - - ervaar - -
kan - kon - - -
moet - moes - - -
sal - sou - - -
wil - wou - - -
mag - mog - - -
weet - wis - - -
dink - dag - - -
durf - dors - - -
sien - - - siende -
doen - - - doende -
gaan - - - gaande -
staan - - - staande -
slaan - - - slaande -
loop - - - lopende -
lees - - - lesende -
skryf - - - skrywende -
sterf - - - sterwende -
slaap - - - slapende -
spreek - - - sprekende -
hoop - - - hopende -
sit - - - sittende -
lag - - - laggende -
kom - - - komende -
kook - - - kokende -
ry - - - rydende -
ly - - - lydende -
begin - - begin - -
besluit - - besluit - -
betaal - - betaal - -
beteken - - beteken - -
bestaan - - bestaan - -
beskryf - - beskryf beskrywende -
besoek - - besoek - -
bedoel - - bedoel - -
behandel - - behandel - -
beweer - - beweer - -
bewys - - bewys - -
beloof - - beloof - -
bestel - - bestel - -
bevestig - - bevestig - -
erken - - erken - -
gebeur - - gebeur - -
gebruik - - gebruik - -
geniet - - geniet - -
gehoorsaam - - gehoorsaam - -
herhaal - - herhaal - -
herken - - herken - -
herinner - - herinner - -
ontvang - - ontvang - -
ontmoet - - ontmoet - -
ontdek - - ontdek - -
ontwikkel - - ontwikkel - -
onthou - - onthou - -
ontsnap - - ontsnap - -
verstaan - - verstaan verstaande -
vergeet - - vergeet - -
verduidelik - - verduidelik - -
verkoop - - verkoop - -
verloor - - verloor - -
vertel - - vertel - -
verander - - verander - -
verbeter - - verbeter - -
vertrek - - vertrek - -
verwag - - verwag verwagtende -
versoek - - versoek - -
verdien - - verdien - -
verlaat - - verlaat - -
verkies - - verkies - -
verbind - - verbind - -
oortuig - - oortuig - -
opstaan - - opgestaan opstaande -
aankom - - aangekom - -
opbel - - opgebel - -
uitgaan - - uitgegaan uitgaande -
inkom - - ingekom - -
teruggaan - - teruggegaan teruggaande -
weggaan - - weggegaan weggaande -
aantrek - - aangetrek - -
opmaak - - opgemaak - -
uitvind - - uitgevind - -
aanhou - - aangehou - -
oopmaak - - oopgemaak - -
toemaak - - toegemaak - -
afsluit - - afgesluit - -
saamwerk - - saamgewerk - -
voorstel - - voorgestel voorstellende -
inskryf - - ingeskryf - -
oplos - - opgelos - -
uitnooi - - uitgenooi - -
afskakel - - afgeskakel - -
word - werd - - -
gee - - - gewende -
bly - - - blywende -
kry - - - krygende -
hou - - - houdende -
vlieg - - - vlieënde -
berei - - berei - -
bedel - - gebedel - -
bevry - - bevry bevrydende -
opeet - - opgeëet - -
nader - - genader - -
oordeel - - geoordeel - -
regverdig - - geregverdig - -
aanvaar - - aanvaar - -
aanbid - - aanbid - -
aanskou - - aanskou - -
omhels - - omhels - -
omring - - omring - -
omvat - - omvat - -
omskryf - - omskryf omskrywende -
omsingel - - omsingel - -
omarm - - omarm - -
deursoek - - deursoek - -
deurstaan - - deurstaan deurstaande -
deurgrond - - deurgrond - -
agtervolg - - agtervolg - -
agterhaal - - agterhaal - -
voorspel - - voorspel - -
voorsien - - voorsien voorsiende -
oorgaan - - oorgegaan oorgaande -
oorneem - - oorgeneem - -
oordra - - oorgedra - -
oorbly - - oorgebly - -
oorgee - - oorgegee - -
oorslaan - - oorgeslaan - -
"""

# Common verbs whose forms all follow the rules: listed so that they are
# known (a learner's first few hundred verbs), with no field of their own.
# Prefixed ones are conjugated by the prefix rules: be-, er-, ge-, her-,
# ont-, ver- and mostly onder- and oor- take no ge- (bestudeer, ondersoek,
# oortuig); the particles before the rest take ge- after them (afgesluit).
COMMON = """
antwoord bak bel besef bemin bestee bid bied bind blaas bou braai breek brand bring buig
dans dek deel dien doen dra draai drink droom druk dryf duur dwing eis erf groei groet
haal haat hang help hoor huil huur jag ken kies kla klim klink klop kook koop kos kyk
land leen leer lei lewe lieg lig los luister lui maak meet meld mis noem nooi oefen pak
pas pluk praat probeer raak raai reën reis rook roep ruik ruil rus sê sing sink skei
skep skiet skilder skink skop skree skud sleep sluit smaak smeer smelt sny soek sorg
speel spel spring stap steel steek stel stoot stop stuur styg swem swyg tel teken toets
trek trou vang val vat vee veg verf vind vra vries waai wag wandel was weeg wen werk
wens woon wys glimlag stem tik trap twyfel voel volg voed vul vrees wieg plant pomp
plaas stry rol sweet kan moet mag wil sal hoef
begryp behandel behoort behou bekyk beland beleef bepaal beplan bereik beseer beskerm
beskou beskuldig beslis bespreek bestudeer bestuur betrek bevat bewaar beweeg bedank
bederf bedien begeer begrawe behaal
ontwerp ontken ontstaan ontslaan ontneem ontspan ontbreek
herstel hersien herskryf herbou herwin
gesels getuig gedra
verhuis vermy verseker versamel verskyn vertaal verwyder verdwyn vergelyk vergader
verhoog verklaar vermeerder verminder verneem veroorsaak verras versprei versterk
vertrou verwys verwelkom verwerk verwoes verlang voltooi
oorweeg oorleef oorwin oorval oortree oorheers oorreed oorhandig oorkom
ondersoek onderskei ondersteun onderteken onderhandel onderneem onderbreek onderwerp
ondervind onderrig onderhou onderskat onderdruk onderstreep
voorberei voorlees voorskryf voorkom
deurgaan deurbring deurlees deurstuur deurmaak
omdraai omgaan omkom omval omsit omkeer omruil omkyk
agterlaat agterbly
aanbied aandring aangaan aanleer aanmeld aanneem aanpas aanraak aanskakel aansluit
aanstel aanval aanvul aanbeveel
afhaal afhang afkom aflaai afluister afmaak afneem afspreek afsny afstuur afwag
bybring bydra byvoeg bywoon
inbring inkoop inlig inneem inpak insluit instel invul invoer
meebring meedoen meedeel meeneem meewerk
nadink naboots nagaan nakom naslaan nakyk
neerlê neersit neerskryf
opgee opgaan ophou oplaai oplet opneem oppas opruim opsê opsit opsom opstel opvolg
opdaag opklim optel optree opval opwek
saamstem saamkom saamgaan
terugkom terugbel terugbetaal teruggee terugkeer terugkyk terugstuur terugtrek
toegee toeken toelaat toepas toestaan toevoeg toesluit toestem
uitbrei uitdruk uitkom uitreik uitskakel uitslaap uitsluit uitsoek uitspreek uitstel
uitvoer uitwerk uitdaag uitbeeld uitdink uitkyk uitleen uitmaak uitroep uittrek uitval
weggooi wegbly wegkom wegloop wegneem wegsteek wegstuur
loslaat losmaak vasmaak vasstel vashou
binnegaan binnekom plaasvind deelneem skoonmaak regmaak regkry klaarmaak stilstaan
doodmaak rondloop voortgaan vrylaat teenkom
"""

HEADER = """\
# Afrikaans verb lexicon: the forms that differ from the productive defaults
# (present = infinitive, no simple past, past participle ge + infinitive,
# present participle in -ende spelled by rule, imperative = infinitive).  Rows: the
# closed set with a simple past (wees, hê, kan, moet, sal, wil, mag, weet,
# dink, durf), the verbs with a present of their own (wees, hê), participles
# without ge- (inseparable be-, er-, ge-, her-, ont-, ver-, oor-),
# separable verbs (opstaan -> opgestaan) and the verbs separable or not by
# stress (voorgestel, oortuig), present participles that the spelling rule
# does not give (eet -> etend, kom -> komende with the long vowel of the
# older open syllable), and the common verbs a learner meets, with no field
# of their own where the rules give every form.  Written by hand in
# tools/afr_lexicon.py from the standard grammar of Afrikaans; no
# third-party data.
# lemma\tpresent\tpast\tpast-participle\tpresent-participle\timperative  ("-" = productive default)
"""


def rows():
    out = []
    seen = set()
    for line in ROWS.strip().splitlines():
        fields = line.split()
        assert len(fields) == 6, line
        assert fields[0] not in seen, line
        seen.add(fields[0])
        for f in fields:
            assert f == "-" or all(c.isalpha() or c == "-" for c in f), line
        out.append(fields)
    for lemma in COMMON.split():
        assert lemma not in seen or lemma in ROW_LEMMAS, lemma
        if lemma in seen:
            continue
        assert all(c.isalpha() for c in lemma), lemma
        seen.add(lemma)
        out.append([lemma, "-", "-", "-", "-", "-"])
    return out


ROW_LEMMAS = {line.split()[0] for line in ROWS.strip().splitlines()}


def main():
    table = rows()
    TABLE.parent.mkdir(parents=True, exist_ok=True)
    with TABLE.open("w", encoding="utf-8", newline="\n") as out:
        out.write(HEADER)
        for fields in table:
            out.write("\t".join(fields) + "\n")
    counts = [sum(f[i] != "-" for f in table) for i in range(1, 6)]
    print(f"lines: {len(table)}; present {counts[0]}, past {counts[1]}, past participle "
          f"{counts[2]}, present participle {counts[3]}, imperative {counts[4]}")


if __name__ == "__main__":
    sys.exit(main())
