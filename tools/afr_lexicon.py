#!/usr/bin/env python3
"""The Afrikaans verb lexicon, written by hand.

    python tools/afr_lexicon.py           checks the rows and writes
                                          data/afr/lexicon.tsv

No public paradigm set exists for Afrikaans, so the rows below are written
from the standard grammar of Afrikaans (as the Taalkommissie's spelling
has it).  Only forms that differ from the conjugator's defaults are given:
present = the infinitive, no simple past, past participle = ge + infinitive
(geë before an initial e), present participle = infinitive + ende,
imperative = the infinitive.  "-" = the default.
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
"""

HEADER = """\
# Afrikaans verb lexicon: the forms that differ from the productive defaults
# (present = infinitive, no simple past, past participle ge + infinitive,
# present participle in -ende spelled by rule, imperative = infinitive).  Rows: the
# closed set with a simple past (wees, hê, kan, moet, sal, wil, mag, weet,
# dink, durf), the verbs with a present of their own (wees, hê), participles
# without ge- (inseparable be-, er-, ge-, her-, ont-, ver-, oor-),
# separable verbs (opstaan -> opgestaan), present participles that the
# spelling rule does not give (eet -> etend, kom -> komende with the long
# vowel of the older open syllable).  Written by hand in tools/afr_lexicon.py from the
# standard grammar of Afrikaans; no third-party data.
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
    return out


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
