#!/usr/bin/env python3
"""The German exception lexicon: curated rows, the table writer, a cross-check.

    python tools/deu_lexicon.py           writes data/deu/lexicon.tsv
    python tools/deu_lexicon.py --check   compares the strong, mixed and
                                          preterite-present rows with the
                                          UniMorph German paradigms

The rows below are written by hand from the grammar of Standard German
(reformed spelling).  The check derives the principal parts that each row
implies (3rd singular present, 1st singular preterite and Konjunktiv II,
singular imperative, past participle) and compares them with every source
paradigm whose lemma is the row's verb or a prefixed form of it.  The
source is only consulted, never copied; rows where the source was found
wrong are listed in SOURCE_ERRORS and in the table's header.
"""

import argparse
import collections
import pathlib
import sys

import common

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "deu" / "lexicon.tsv"

# ---------------------------------------------------------------------------
# Strong verbs: infinitive, pres (2nd/3rd sg stem), pret, konj2, part2, imp, aux
STRONG = """
befehlen    befiehl   befahl    beföhl    befohlen     befiehl   h
beginnen    -         begann    begänn    begonnen     -         h
beißen      -         biss      biss      gebissen     -         h
bergen      birg      barg      bärg      geborgen     birg      h
bersten     birst     barst     bärst     geborsten    birst     s
biegen      -         bog       bög       gebogen      -         h
bieten      -         bot       böt       geboten      -         h
binden      -         band      bänd      gebunden     -         h
bitten      -         bat       bät       gebeten      -         h
blasen      bläs      blies     blies     geblasen     -         h
bleiben     -         blieb     blieb     geblieben    -         s
braten      brät      briet     briet     gebraten     -         h
brechen     brich     brach     bräch     gebrochen    brich     h
dreschen    drisch    drosch    drösch    gedroschen   drisch    h
dringen     -         drang     dräng     gedrungen    -         s
empfehlen   empfiehl  empfahl   empföhl   empfohlen    empfiehl  h
erlöschen   erlisch   erlosch   erlösch   erloschen    erlisch   s
erschaffen  -         erschuf   erschüf   erschaffen   -         h
erschrecken erschrick erschrak  erschräk  erschrocken  erschrick s
erküren     -         erkor     erkör     erkoren      -         h
essen       iss       aß        äß        gegessen     iss       h
fahren      fähr      fuhr      führ      gefahren     -         s
fallen      fäll      fiel      fiel      gefallen     -         s
fangen      fäng      fing      fing      gefangen     -         h
fechten     ficht     focht     föcht     gefochten    ficht     h
finden      -         fand      fänd      gefunden     -         h
flechten    flicht    flocht    flöcht    geflochten   flicht    h
fliegen     -         flog      flög      geflogen     -         s
fliehen     -         floh      flöh      geflohen     -         s
fließen     -         floss     flöss     geflossen    -         s
fressen     friss     fraß      fräß      gefressen    friss     h
frieren     -         fror      frör      gefroren     -         h
gären       -         gor       gör       gegoren      -         h
gebären     -         gebar     gebär     geboren      gebäre    h
geben       gib       gab       gäb       gegeben      gib       h
gedeihen    -         gedieh    gedieh    gediehen     -         s
gehen       -         ging      ging      gegangen     -         s
gelingen    -         gelang    geläng    gelungen     -         s
gelten      gilt      galt      gält      gegolten     gilt      h
genesen     -         genas     genäs     genesen      -         s
genießen    -         genoss    genöss    genossen     -         h
geschehen   geschieh  geschah   geschäh   geschehen    geschieh  s
gewinnen    -         gewann    gewänn    gewonnen     -         h
gießen      -         goss      göss      gegossen     -         h
gleichen    -         glich     glich     geglichen    -         h
gleiten     -         glitt     glitt     geglitten    -         s
glimmen     -         glomm     glömm     geglommen    -         h
graben      gräb      grub      grüb      gegraben     -         h
greifen     -         griff     griff     gegriffen    -         h
halten      hält      hielt     hielt     gehalten     -         h
hängen      -         hing      hing      gehangen     -         h
heben       -         hob       höb       gehoben      -         h
heißen      -         hieß      hieß      geheißen     -         h
helfen      hilf      half      hülf      geholfen     hilf      h
klimmen     -         klomm     klömm     geklommen    -         s
klingen     -         klang     kläng     geklungen    -         h
kneifen     -         kniff     kniff     gekniffen    -         h
kommen      -         kam       käm       gekommen     -         s
kriechen    -         kroch     kröch     gekrochen    -         s
laden       läd       lud       lüd       geladen      -         h
lassen      läss      ließ      ließ      gelassen     -         h
laufen      läuf      lief      lief      gelaufen     -         s
leiden      -         litt      litt      gelitten     -         h
leihen      -         lieh      lieh      geliehen     -         h
lesen       lies      las       läs       gelesen      lies      h
liegen      -         lag       läg       gelegen      -         h
lügen       -         log       lög       gelogen      -         h
meiden      -         mied      mied      gemieden     -         h
messen      miss      maß       mäß       gemessen     miss      h
misslingen  -         misslang  missläng  misslungen   -         s
mißlingen   -         mißlang   mißläng   mißlungen    -         s
nehmen      nimm      nahm      nähm      genommen     nimm      h
pfeifen     -         pfiff     pfiff     gepfiffen    -         h
preisen     -         pries     pries     gepriesen    -         h
quellen     quill     quoll     quöll     gequollen    quill     s
raten       rät       riet      riet      geraten      -         h
reiben      -         rieb      rieb      gerieben     -         h
reißen      -         riss      riss      gerissen     -         h
reiten      -         ritt      ritt      geritten     -         s
riechen     -         roch      röch      gerochen     -         h
ringen      -         rang      räng      gerungen     -         h
rinnen      -         rann      ränn      geronnen     -         s
rufen       -         rief      rief      gerufen      -         h
saufen      säuf      soff      söff      gesoffen     -         h
saugen      -         sog       sög       gesogen      -         h
scheiden    -         schied    schied    geschieden   -         h
scheinen    -         schien    schien    geschienen   -         h
scheißen    -         schiss    schiss    geschissen   -         h
schelten    schilt    schalt    schölt    gescholten   schilt    h
scheren     -         schor     schör     geschoren    -         h
schieben    -         schob     schöb     geschoben    -         h
schießen    -         schoss    schöss    geschossen   -         h
schlafen    schläf    schlief   schlief   geschlafen   -         h
schlagen    schläg    schlug    schlüg    geschlagen   -         h
schleichen  -         schlich   schlich   geschlichen  -         s
schleifen   -         schliff   schliff   geschliffen  -         h
schleißen   -         schliss   schliss   geschlissen  -         h
schließen   -         schloss   schlöss   geschlossen  -         h
schlingen   -         schlang   schläng   geschlungen  -         h
schmeißen   -         schmiss   schmiss   geschmissen  -         h
schmelzen   schmilz   schmolz   schmölz   geschmolzen  schmilz   s
schneiden   -         schnitt   schnitt   geschnitten  -         h
schreiben   -         schrieb   schrieb   geschrieben  -         h
schreien    -         schrie    schrie    geschrien    -         h
schreiten   -         schritt   schritt   geschritten  -         s
schweigen   -         schwieg   schwieg   geschwiegen  -         h
schwellen   schwill   schwoll   schwöll   geschwollen  schwill   s
schwimmen   -         schwamm   schwömm   geschwommen  -         s
schwinden   -         schwand   schwänd   geschwunden  -         s
schwingen   -         schwang   schwäng   geschwungen  -         h
schwören    -         schwor    schwör    geschworen   -         h
sehen       sieh      sah       säh       gesehen      sieh      h
singen      -         sang      säng      gesungen     -         h
sinken      -         sank      sänk      gesunken     -         s
sinnen      -         sann      sänn      gesonnen     -         h
sitzen      -         saß       säß       gesessen     -         h
speien      -         spie      spie      gespien      -         h
spinnen     -         spann     spänn     gesponnen    -         h
spleißen    -         spliss    spliss    gesplissen   -         h
sprechen    sprich    sprach    spräch    gesprochen   sprich    h
sprießen    -         spross    spröss    gesprossen   -         s
springen    -         sprang    spräng    gesprungen   -         s
stechen     stich     stach     stäch     gestochen    stich     h
stehen      -         stand     stünd     gestanden    -         h
stehlen     stiehl    stahl     stähl     gestohlen    stiehl    h
steigen     -         stieg     stieg     gestiegen    -         s
sterben     stirb     starb     stürb     gestorben    stirb     s
stieben     -         stob      stöb      gestoben     -         s
stinken     -         stank     stänk     gestunken    -         h
stoßen      stöß      stieß     stieß     gestoßen     -         h
streichen   -         strich    strich    gestrichen   -         h
streiten    -         stritt    stritt    gestritten   -         h
tragen      träg      trug      trüg      getragen     -         h
treffen     triff     traf      träf      getroffen    triff     h
treiben     -         trieb     trieb     getrieben    -         h
treten      tritt     trat      trät      getreten     tritt     h
trinken     -         trank     tränk     getrunken    -         h
trügen      -         trog      trög      getrogen     -         h
verderben   verdirb   verdarb   verdürb   verdorben    verdirb   h
verdrießen  -         verdross  verdröss  verdrossen   -         h
vergessen   vergiss   vergaß    vergäß    vergessen    vergiss   h
verlieren   -         verlor    verlör    verloren     -         h
verlöschen  verlisch   verlosch  verlösch  verloschen   verlisch  s
verschleißen -        verschliss verschliss verschlissen -      h
verzeihen   -         verzieh   verzieh   verziehen    -         h
wachsen     wächs     wuchs     wüchs     gewachsen    -         s
wägen       -         wog       wög       gewogen      -         h
waschen     wäsch     wusch     wüsch     gewaschen    -         h
weichen     -         wich      wich      gewichen     -         s
weisen      -         wies      wies      gewiesen     -         h
werben      wirb      warb      würb      geworben     wirb      h
werfen      wirf      warf      würf      geworfen     wirf      h
wiegen      -         wog       wög       gewogen      -         h
winden      -         wand      wänd      gewunden     -         h
wringen     -         wrang     wräng     gewrungen    -         h
zeihen      -         zieh      zieh      geziehen     -         h
ziehen      -         zog       zög       gezogen      -         h
zwingen     -         zwang     zwäng     gezwungen    -         h
"""

# Mixed verbs: weak endings on a changed stem.
MIXED = """
backen      -         backt     backt     gebacken     -         h
brennen     -         brannt    brennt    gebrannt     -         h
bringen     -         bracht    brächt    gebracht     -         h
denken      -         dacht     dächt     gedacht      -         h
haben       ha        hatt      hätt      gehabt       -         h
hauen       -         haut      haut      gehauen      -         h
kennen      -         kannt     kennt     gekannt      -         h
mahlen      -         mahlt     mahlt     gemahlen     -         h
melken      -         melkt     melkt     gemolken     -         h
nennen      -         nannt     nennt     genannt      -         h
rennen      -         rannt     rennt     gerannt      -         s
salzen      -         salzt     salzt     gesalzen     -         h
schinden    -         schindet  schindet  geschunden   -         h
senden      -         sandt     sendet    gesandt      -         h
sieden      -         siedet    siedet    gesotten     -         h
spalten     -         spaltet   spaltet   gespalten    -         h
wenden      -         wandt     wendet    gewandt      -         h
"""

# Preterite-present verbs: pres is the whole singular stem.
PRETERITE_PRESENT = """
dürfen      darf      durft     dürft     gedurft      -         h
können      kann      konnt     könnt     gekonnt      -         h
mögen       mag       mocht     möcht     gemocht      -         h
müssen      muss      musst     müsst     gemusst      -         h
sollen      soll      sollt     sollt     gesollt      -         h
wissen      weiß      wusst     wüsst     gewusst      wisse     h
wollen      will      wollt     wollt     gewollt      -         h
"""

# ---------------------------------------------------------------------------
# Verbs that take "sein" although their base (or the default) says "haben".
# Rows above carry their own auxiliary; these are the weak verbs of motion
# and change of state, and prefixed verbs whose base takes "haben".
SEIN = """
abbiegen abblättern abbröckeln abdriften abflauen abhauen abmagern absacken
abschweifen abspringen abstürzen abtauchen abwandern abreisen abrutschen
altern anbrennen anreisen anrücken anschwellen aufblühen aufbrechen
auferstehen auffliegen aufkreuzen aufleben aufprallen aufstehen aufstoßen
auftauchen auftauen auftreten aufwachen aufwachsen ausarten ausbrechen
ausreißen ausrücken ausrutschen ausscheiden ausschlüpfen ausschwärmen
austreten auswandern ausufern ausziehen avancieren beitreten begegnen
bummeln davonrennen degenerieren durchbrennen eilen einbrechen einfrieren
einkehren einmarschieren einreisen einrasten einrücken einschlafen
einschnappen einstürzen eintreffen eintreten einwandern einziehen
emigrieren emporsteigen entarten entgleisen entschlafen entstehen erblassen
erblinden erblühen erbleichen ergrauen erkalten erkranken erlahmen ermüden
erröten erscheinen erschlaffen erstarren ersticken erwachen eskalieren
expandieren explodieren fehlschlagen flattern flitzen flüchten folgen
fortziehen gefrieren gelangen geraten hasten heimkehren herantreten
herumziehen hervortreten hinzutreten hochschrecken hopsen humpeln hüpfen
huschen immigrieren joggen kentern klettern kollabieren kollidieren
konvertieren krabbeln kraxeln krepieren landen losziehen marschieren
mutieren nähertreten paddeln passieren platzen purzeln radeln rasen reifen
reisen rollen rosten rücken rudern rutschen sausen scheitern schlendern
schleudern schlittern schlüpfen schmelzen schrumpfen schweben schwenken
segeln skaten spazieren sprinten stapfen starten stolpern stranden
streunen stürzen tappen tauchen taumeln torkeln trampen traben trippeln
trotten umkehren umkippen umschlagen umsiedeln umziehen untertauchen
verarmen verblassen verbluten verblühen verdampfen verdorren verdunsten
verdursten verebben verenden verfaulen vergilben verglühen verhallen
verhungern verkümmern verreisen verrosten verrotten versanden
verschimmeln versiegen verstummen verunglücken verwaisen verwelken
verwesen verwildern vorbeiziehen vorrücken vorstoßen wandern watscheln
weiterziehen wegziehen welken wiederkehren zerplatzen zerschellen
zufrieren zurückkehren zurücktreten zusammenbrechen zusammenstoßen
zusammenzucken zustoßen zutreten
einrosten entwischen erfrieren erstarken ertauben faulen gesunden glücken
missglücken schlurfen sickern strömen vereinsamen verblöden verkrusten
verlanden veröden verrohen versauern versumpfen vertrocknen verwahrlosen
verwittern zerbröckeln
"""

# Verbs that take "haben" although their base takes "sein".
HABEN = """
befahren befallen begehen bekommen bereisen beschreiten besteigen
bespringen durchdringen durchwandern erfahren erklettern erklimmen
erschleichen ersteigen gefallen hintergehen missfallen überfahren
überfallen überfliegen überschreiten überspringen übersteigen umfließen
umsegeln verfahren verkriechen willfahren
aufrollen beeilen befliegen befolgen beglücken belaufen beschleichen
besegeln bestürzen betreten einrollen ereilen erwandern übereilen
übergehen überkommen überrennen übertreten verfolgen verrücken vertreten
zertreten
"""

# Reflexive verbs take "haben" even where the verb alone takes "sein"
# (sie ist gestürzt, but sie hat sich gestürzt); listed whole, with "sich".
REFLEXIVE_HABEN = """
anschleichen ausziehen davonschleichen einschleichen festfahren flüchten
heranschleichen rollen stürzen umziehen verfliegen verlaufen warmlaufen
"""

# Weak verbs that a prefix split would misread, with their own singular
# imperative where the stem alone is not one ("-": the regular one).
WEAK = """
antworten       -
beichten        -
malochen        -
öden            -
ölen            -
üben            -
biken           bike
faken           fake
langweilen      -
leasen          lease
liebäugeln      -
liebkosen       -
liken           like
managen         manage
nachtwandeln    -
raven           rave
rechtfertigen   -
schlafwandeln   -
staubsaugen     -
stylen          style
timen           time
wehklagen       -
weissagen       -
wetteifern      -
geistern        -
beuteln         -
kundschaften    -
säen            säe
outsourcen      outsource
"""

# Prefixed verbs over a base that already takes "sein": listed whole, so
# that the table names every common "sein" verb.
SEIN_COMPOUNDS = """
abfahren abfallen abfliegen abgehen abkommen ablaufen abreiten abrutschen
absinken absteigen absterben abweichen ankommen anlaufen anspringen
anwachsen aufbleiben auffallen aufgehen aufkommen auflaufen aufspringen
aufsteigen ausbleiben ausfallen ausfliegen ausgehen ausgleiten auskommen
auslaufen aussteigen aussterben ausweichen beikommen beispringen bleiben
dabeibleiben dahinschwinden davonfahren davonfliegen davongehen
davonkommen davonlaufen dazukommen durchfallen eindringen einfallen
eingehen einlaufen einsinken einsteigen entfallen entfliehen entgegenkommen
entgehen entgleiten entkommen entlaufen entrinnen entschwinden entspringen
entweichen ergehen ersterben ertrinken erwachsen fernbleiben fortfahren
fortgehen fortlaufen gehen heimgehen heimkommen heranwachsen herauskommen
herfallen herkommen herunterfallen herunterkommen hinaufsteigen
hinausgehen hinfallen hingehen hinkommen hinterherlaufen hochfahren
hochkommen liegenbleiben losfahren losgehen mitfahren mitgehen mitkommen
nachfolgen nachgehen nachkommen nachlaufen niedergehen reingehen
sitzenbleiben spazierengehen stehenbleiben überlaufen
umfallen umgehen umkommen umsteigen unterkommen untergehen verfallen
vergehen verkommen verlaufen verschwinden versinken versterben
vorangehen vorankommen vorausgehen vorbeifahren vorbeigehen vorbeikommen
vorgehen vorkommen vorübergehen wegbleiben wegfahren wegfallen weggehen
weglaufen weiterfahren weitergehen weiterkommen wiederkommen zergehen
zerfallen zerfließen zerrinnen zerspringen zufallen zugehen zukommen
zulaufen zurückbleiben zurückfahren zurückgehen zurückkommen zurückweichen
zusammenkommen zuwachsen
"""

# Prefix overrides: infinitive, prefix ("-": none), participle ("-": rule).
# Separable readings the prefix table does not give: -ieren verbs (whose
# base the prefix search rejects), separable über-, unter-, wider-, voll-,
# gegen- and beisammen- verbs.
SEPARABLE = """
abkassieren abkommandieren abmontieren abqualifizieren abreagieren
abservieren abtransportieren anmontieren anprobieren antrainieren
anvisieren aufaddieren aufmarschieren aufpolieren auftoupieren
ausdiskutieren ausformulieren auskurieren ausprobieren ausradieren
ausrangieren durchdiskutieren durchexerzieren einbalsamieren
einkassieren einmarschieren einprogrammieren einquartieren einstudieren
einzementieren hineininterpretieren mitfinanzieren mitregieren
nachdatieren nachjustieren nachkontrollieren nachpolieren umdirigieren
umdisponieren umfunktionieren umprogrammieren umquartieren umstrukturieren
vorfinanzieren vorprogrammieren wegradieren wegrationalisieren
zurückdatieren zusammenaddieren wegtolerieren radfahren:rad
ausspionieren einkalkulieren aussortieren umorganisieren vorformulieren
einsortieren umsortieren vorsortieren mitorganisieren
überhängen:über überkochen:über überlaufen:über überquellen:über
überschnappen:über überschäumen:über überschwappen:über übersiedeln:über
übersprudeln:über überstreifen:über überwechseln:über übergreifen:über
überkippen:über überfließen:über
unterbringen:unter untergehen:unter unterhaken:unter unterjubeln:unter
unterkommen:unter unterkriegen:unter unterordnen:unter untertauchen:unter
unterbuttern:unter untermischen:unter unterschlüpfen:unter
untersinken:unter
widerhallen:wider widerspiegeln:wider widerklingen:wider
vollgießen:voll vollladen:voll vollmachen:voll vollpacken:voll
vollpumpen:voll vollschreiben:voll vollstopfen:voll volltanken:voll
vollstellen:voll vollsaugen:voll vollschmieren:voll volllaufen:voll
vollkritzeln:voll vollspritzen:voll vollquatschen:voll
gegenhalten:gegen gegenlesen:gegen gegenrechnen:gegen gegensteuern:gegen
gegenzeichnen:gegen
beisammenbleiben:beisammen beisammenhaben:beisammen beisammensitzen:beisammen
wertschätzen:wert vorwärtsgehen:vorwärts vorwärtskommen:vorwärts
rückwärtsfahren:rückwärts rückwärtsgehen:rückwärts hintenanstehen:hintenan
hintenanstellen:hintenan dreinreden:drein dreinschauen:drein dreinblicken:drein
spitzbekommen:spitz spitzkriegen:spitz eislaufen:eis kopfstehen:kopf
leidtun:leid maßhalten:maß
hängenbleiben:hängen hängenlassen:hängen klebenbleiben:kleben
fallenlassen:fallen gehenlassen:gehen laufenlassen:laufen
sausenlassen:sausen bleibenlassen:bleiben fahrenlassen:fahren
"""

# Inseparable readings of um-, durch- and wieder-, and prefixes outside the
# table that stay attached.
INSEPARABLE = """
umarmen:um umfassen:um umgeben:um umgarnen:um umhüllen:um umklammern:um
umkreisen:um umrahmen:um umranden:um umrunden:um umschließen:um
umschlingen:um umschmeicheln:um umsegeln:um umsorgen:um umwerben:um
umzingeln:um umzäunen:um umfließen:um umschiffen:um umspielen:um
durchbohren:durch durchdenken:durch durchdringen:durch durchforsten:durch
durchkreuzen:durch durchleben:durch durchleuchten:durch durchlöchern:durch
durchqueren:durch durchschauen:durch durchstöbern:durch durchströmen:durch
durchsuchen:durch durchtränken:durch durchwandern:durch durchzucken:durch
durchnässen:durch durchfluten:durch durchmessen:durch durchwachen:durch
durchwühlen:durch durchschreiten:durch ummanteln:um
wiederholen:wieder
auferlegen:auf auferstehen:auf frohlocken:froh obliegen:ob
generalüberholen:general zwangsversteigern:zwangs zwangsernähren:zwangs
strafversetzen:straf feuerverzinken:feuer zweckentfremden:zweck
"""

# Fused prefixes: attached in finite forms, "ge" and "zu" after them
# (uraufgeführt, notzulanden).  An optional third field is the participle.
FUSED = """
obsiegen:ob:obsiegt missverstehen:miss:missverstanden uraufführen:ur notlanden:not bruchlanden:bruch
bauchlanden:bauch notschlachten:not notbremsen:not notwassern:not
zwangsräumen:zwangs schutzimpfen:schutz probefahren:probe
sandstrahlen:sand lobpreisen:lob punktschweißen:punkt kunststopfen:kunst
hohnlachen:hohn endlagern:end
"""

# Separable prefix over a weak verb that looks like a strong one
# (hängte auf, weichte ein).
SEPARABLE_WEAK = """
anhängen:an aufhängen:auf aushängen:aus einhängen:ein umhängen:um
weghängen:weg zuhängen:zu aufweichen:auf einweichen:ein durchweichen:durch
"""

# Inseparable prefix over a weak verb that looks like a strong one
# (begleitete, bereitete, beantragt), or no prefix at all: the whole word
# is a weak verb without "ge" (veranlasst, prophezeit, trompetet).
INSEPARABLE_WEAK = """
veranlassen:- beauftragen:be beantragen:be begleiten:be bereiten:be
bescheren:be beinhalten:be beringen:be behängen:be entwenden:ent
erhängen:er erweichen:er verhängen:ver verleiden:ver offenbaren:offen
willfahren:will umringen:um veranschlagen:ver
empören:- interviewen:- kalfatern:- kasteien:- krakeelen:- kredenzen:-
miauen:- palavern:- posaunen:- prophezeien:- rumoren:- schanghaien:-
relaxen:- promoten:- pediküren:- baldowern:- recyceln:-
bemitleiden:be beherbergen:be
schmarotzen:- stibitzen:- trompeten:-
"""

# Where the UniMorph paradigms were found wrong (or give a rarer variant),
# the row keeps the standard form.  Shown in the table's header.
SOURCE_ERRORS = {
    "gelten": "imperative gilt (source: gelte)",
    "schelten": "imperative schilt, Konjunktiv II schölte (source: schelte, schälte)",
    "kommen": "Konjunktiv II käme (source, hereinkommen: kame)",
    "schreiben": "unterschreiben has no ge (source: untergeschrieben)",
    "salzen": "participle gesalzen (source: the rare gesalzt)",
    "befehlen": "Konjunktiv II beföhle (source: the variant befähle)",
    "stehen": "Konjunktiv II stünde (source: the variant stände)",
    "veranschlagen": "weak, veranschlagte (source: schlagte / schlagt forms)",
}

# The separable prefixes of the conjugator's prefix table, used to find the
# prefix of an -ieren line given without one.
SEPARABLE_PREFIXES = sorted("""
auseinander entgegen gegenüber herunter herüber hinunter hinüber zusammen
überein herauf heraus herein hervor hinauf hinaus hinein nieder weiter
wieder zurück durcheinander hintereinander nebeneinander untereinander
übereinander aufeinander aneinander beieinander gegeneinander ineinander
umeinander voneinander zueinander abhanden aufrecht beiseite hinterher
vornüber vorüber zufrieden zugrunde zunichte zustande zutage zuwider zupass
zugute dafür darüber daneben entzwei durch fest fort heim hoch los mit nach
teil weg da ab an auf aus bei dar ein her hin um vor zu
""".split(), key=lambda p: -len(p.encode()))

HEADER = """\
# Exception lexicon: strong (s), mixed (m), and preterite-present (p) verbs.
# Also auxiliary overrides (a: "s" = sein, "h" = haben), weak verbs that the
# prefix search would misread (w, with their own singular imperative in
# the imp column), and prefix overrides: x separable, i inseparable,
# f fused (attached, but "ge" and "zu" after the prefix), xw / iw with
# the base conjugated as a weak verb; for these pres holds the prefix and
# part2 an optional past participle.
# infinitive\tclass\tpres\tpret\tkonj2\tpart2\timp\taux
# "-" means: not applicable / derive by rule.
#
# pres: stem of the 2nd and 3rd person singular present (s, m), the whole
# singular present stem (p); pret / konj2: preterite and Konjunktiv II
# stems; part2: the past participle; imp: the singular imperative.
#
# Sources: compiled by hand from the grammar of Standard German in the
# reformed spelling (principal parts as listed in the common reference
# grammars and dictionaries); generated by tools/deu_lexicon.py.  The s, m
# and p rows were cross-checked with the German verb paradigms of UniMorph
# / SIGMORPHON (CC BY-SA 3.0, https://creativecommons.org/licenses/by-sa/3.0/);
# no row is copied from that source.
"""


def rows_of(text, cls):
    rows = []
    for line in text.strip().splitlines():
        f = line.split()
        if len(f) != 7:
            sys.exit(f"bad {cls} row: {line!r}")
        rows.append((f[0], cls, *f[1:]))
    return rows


def words(text):
    return text.split()


def override_rows(text, cls, default_prefix=False):
    rows = []
    for item in text.split():
        parts = item.split(":")
        infinitive = parts[0]
        if len(parts) == 1 and default_prefix:
            prefix = next(p for p in SEPARABLE_PREFIXES if infinitive.startswith(p))
        else:
            prefix = parts[1]
        participle = parts[2] if len(parts) > 2 else "-"
        if prefix != "-" and not infinitive.startswith(prefix):
            sys.exit(f"prefix {prefix!r} does not begin {infinitive!r}")
        rows.append((infinitive, cls, prefix, "-", "-", participle, "-", "-"))
    return rows


def build_rows():
    principal = (rows_of(STRONG, "s") + rows_of(MIXED, "m")
                 + rows_of(PRETERITE_PRESENT, "p"))
    aux_of_row = {r[0]: r[7] for r in principal}
    rows = list(principal)
    aux = {}
    for verb in words(SEIN) + words(SEIN_COMPOUNDS):
        aux[verb] = "s"
    for verb in words(HABEN):
        if verb in aux:
            sys.exit(f"{verb} is listed with both auxiliaries")
        aux[verb] = "h"
    for verb in words(REFLEXIVE_HABEN):
        aux["sich " + verb] = "h"
    for verb, a in sorted(aux.items()):
        if verb in aux_of_row:
            if aux_of_row[verb] != a:
                sys.exit(f"{verb}: auxiliary line contradicts its row")
            continue  # the row says it already
        rows.append((verb, "a", "-", "-", "-", "-", "-", a))
    for line in WEAK.strip().splitlines():
        verb, imp = line.split()
        rows.append((verb, "w", "-", "-", "-", "-", imp, "-"))
    rows += override_rows(SEPARABLE, "x", default_prefix=True)
    rows += override_rows(INSEPARABLE, "i")
    rows += override_rows(FUSED, "f")
    rows += override_rows(SEPARABLE_WEAK, "xw")
    rows += override_rows(INSEPARABLE_WEAK, "iw")
    keys = collections.Counter((r[0], r[1] in "smp") for r in rows if r[1] in "smpa")
    return rows


def table_text(rows):
    header = HEADER
    if SOURCE_ERRORS:
        header += "#\n# Where the UniMorph paradigms disagree, these rows keep the standard form:\n"
        for verb, note in sorted(SOURCE_ERRORS.items()):
            header += f"#   {verb}: {note}\n"
    return header + "".join("\t".join(r) + "\n" for r in rows)


def tables(kept):
    """The table without the rows of held-out verbs (the rows are curated; a
    held-out compound still finds the row of its simple verb)."""
    return {"deu/lexicon.tsv": table_text([r for r in build_rows() if not common.held_out(r[0])])}


def write(rows):
    TABLE.parent.mkdir(parents=True, exist_ok=True)
    TABLE.write_text(table_text(rows), encoding="utf-8")
    counts = collections.Counter(r[1] for r in rows)
    print(f"wrote {TABLE.relative_to(ROOT)}: {len(rows)} rows",
          ", ".join(f"{c} {n}" for c, n in sorted(counts.items())))

# ---------------------------------------------------------------------------
# The cross-check.

ALL_PREFIXES = SEPARABLE_PREFIXES + """
stehen stand überhand falsch übrig brach näher lahm vonstatten stecken liegen
stramm blank krank satt inne gern feil leer kahl hier rund bey auß mal
wichtig recht selig übel quer tief weis schlecht schlapp stark scheckig
gering gesund bereit sauber publik locker besser dicht glatt höher kehrt
mobil flach klug halt neu alt arm bekannt schwarz gerade gefangen fremd
krumm platt blau dank fehl frei kalt kund rot warm wund bloß drauf dran
drin spazieren verloren zurecht zwischen entlang hintan richtig allein
kennen sitzen empor gleich sicher statt fertig kaputt runter rüber offen
schön still davon preis schief weich acht alle fern groß heiß irre klar
klein kurz lang lieb matt nahe nass raus rein wach wahr wett wohl gut rum
ran tot weh hinter unter wider miss voll über emp ent ver zer be er ge
""".split()


CELLS = {"IND PRS 2 SG": ("present", 1), "IND PRS 3 SG": ("present", 2),
         "IND PST 1 SG": ("preterite", 0), "IND PST 2 SG": ("preterite", 1),
         "SBJV PST 1 SG": ("konjunktiv2", 0), "PTCP PST": ("past_participle", None),
         "IMP 2 SG": ("imperative", 0)}


def principal_parts(results, row):
    """The cells a principal-part row gives, keyed by UniMorph labels: the
    module's own forms of the row's verb (`results` as Runner.conjugate
    returns them)."""
    table = common.table(results[row[0]])
    cells = {}
    for key, (name, slot) in CELLS.items():
        value = getattr(table, name)
        value = value if slot is None else value[slot]
        if value:
            cells[key] = value
    return cells


def labels_of(features):
    """A source feature set with V.PTCP read as V and PTCP."""
    return set(features) - {"V.PTCP"} | ({"V", "PTCP"} if "V.PTCP" in features else set())


def cell_key(features):
    labels = labels_of(features)
    for key in ("IND PRS 2 SG", "IND PRS 3 SG", "IND PST 1 SG", "IND PST 2 SG",
                "SBJV PST 1 SG", "IMP 2 SG", "PTCP PST"):
        want = set(key.split()) | {"V"}
        if labels == want:
            return key
    return None


def decompose(prefix):
    """Whether `prefix` is a sequence of verb prefixes."""
    if not prefix:
        return True
    return any(prefix.startswith(p) and decompose(prefix[len(p):]) for p in ALL_PREFIXES)


def base_form(form, prefix):
    """The source form with the lemma's prefixes removed, and whether the
    prefix was inseparable (None when the form does not fit the prefix)."""
    words = form.split()
    separated = "".join(words[1:])
    if not prefix.startswith(separated):
        return None, None
    attached = prefix[len(separated):]
    if not words or not words[0].startswith(attached):
        return None, None
    return words[0][len(attached):], attached


def check(rows):
    principal = {r[0]: r for r in rows if r[1] in "smp"}
    # Verbs that are weak although they end in a strong verb (bereiten and
    # its compounds) are no evidence about the strong row.
    overridden = [r[0] for r in rows if r[1] in ("w", "xw", "iw")]
    source = collections.defaultdict(dict)
    for lemma, paradigm in common.unimorph("deu").items():
        for form, features in paradigm:
            key = cell_key(features)
            if key and " " not in lemma:
                source[lemma].setdefault(key, form)
    by_length = sorted(principal, key=len, reverse=True)
    results = common.Runner().conjugate("deu", principal)
    covered_rows, lemmas, cells, agree = set(), 0, 0, 0
    disagreements = collections.defaultdict(list)
    for lemma, forms in sorted(source.items()):
        if any(lemma.endswith(w) for w in overridden):
            continue
        base = next((b for b in by_length if lemma.endswith(b) and decompose(lemma[:-len(b)])), None)
        if base is None:
            continue
        prefix = lemma[:-len(base)]
        expected = principal_parts(results, principal[base])
        lemmas += 1
        covered_rows.add(base)
        finite = [forms[k] for k in ("IND PRS 3 SG", "IND PRS 2 SG", "IND PST 1 SG",
                                     "IND PST 2 SG", "SBJV PST 1 SG") if k in forms]
        if not finite:
            continue
        separated = finite[0].split()[1:]
        for key, form in forms.items():
            if key not in expected:
                continue
            if key == "PTCP PST":
                sep = "".join(separated)
                rest = prefix[len(sep):] if prefix.startswith(sep) else None
                if rest is None:
                    continue
                want = expected[key]
                if rest and want.startswith("ge"):
                    want = want[2:]
                got_ok = form == sep + rest + want
                got = form
                want = sep + rest + want
            else:
                got, _ = base_form(form, prefix)
                if got is None:
                    continue
                want = expected[key]
                got_ok = got == want
            cells += 1
            if got_ok:
                agree += 1
            else:
                disagreements[base].append((lemma, key, got, want))
    print(f"cross-check: {len(covered_rows)} of {len(principal)} principal-part rows covered "
          f"by {lemmas} source lemmas; {agree} of {cells} cells agree")
    for base in sorted(disagreements):
        items = disagreements[base]
        print(f"  {base}: {len(items)} disagreeing cells")
        for lemma, key, got, want in items[:6]:
            print(f"      {lemma:20} {key:14} source {got!r:22} row {want!r}")
    missing = sorted(set(principal) - covered_rows)
    print(f"rows without a source paradigm ({len(missing)}):", " ".join(missing))


def module_cell(table, labels):
    """The installed module's cell for a set of UniMorph labels."""
    person = {"1": 0, "2": 1, "3": 2}
    if labels == {"V", "NFIN"}:
        return table.infinitive
    if labels == {"V", "PTCP", "PRS"}:
        return table.present_participle
    if labels == {"V", "PTCP", "PST"}:
        return table.past_participle
    if "IMP" in labels and "2" in labels:
        return table.imperative[1 if "PL" in labels else 0]
    p = next((person[x] for x in labels if x in person), None)
    if p is None or not ({"SG", "PL"} & labels):
        return None
    f = p + (3 if "PL" in labels else 0)
    row = {("IND", "PRS"): table.present, ("IND", "PST"): table.preterite,
           ("SBJV", "PRS"): table.konjunktiv1, ("SBJV", "PST"): table.konjunktiv2}
    for (mood, tense), cells in row.items():
        if mood in labels and tense in labels:
            return cells[f]
    return None


def score(lemma, table, paradigm):
    """The source cells of one lemma that the module reproduces (a refused
    lemma misses every cell the module has)."""
    agree = total = 0
    for form, features in paradigm:
        got = module_cell(table or common.Anything(), labels_of(features))
        if got is None:
            continue
        total += 1
        agree += got == form
    return agree, total


def figures():
    source = common.unimorph("deu")
    return common.figures("deu", {lemma: source[lemma] for lemma in sorted(source)}, tables, score)


def accuracy(limit):
    """Every source cell against the installed module."""
    import zelvo
    cells = agree = 0
    wrong = collections.Counter()
    examples = collections.defaultdict(list)
    rejected = []
    tables = {}
    for lemma, paradigm in common.unimorph("deu").items():
        for form, features in paradigm:
            if lemma not in tables:
                try:
                    tables[lemma] = zelvo.conjugate(lemma)
                except ValueError:
                    tables[lemma] = None
                    rejected.append(lemma)
            table = tables[lemma]
            if table is None:
                continue
            got = module_cell(table, labels_of(features))
            if got is None:
                continue
            cells += 1
            if got == form:
                agree += 1
            else:
                wrong[lemma] += 1
                examples[lemma].append((common.tag_text(features), form, got))
    print(f"module: {agree} of {cells} source cells reproduced ({100 * agree / cells:.1f}%), "
          f"{len(tables)} lemmas, {len(rejected)} rejected: {' '.join(rejected[:20])}")
    for lemma, n in wrong.most_common(limit):
        shown = "; ".join(f"{feat} {src!r}/{got!r}" for feat, src, got in examples[lemma][:3])
        print(f"  {lemma}: {n}  {shown}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="cross-check with UniMorph")
    parser.add_argument("--accuracy", type=int, metavar="N", nargs="?", const=40,
                        help="compare every source cell with the installed module, "
                             "listing the N lemmas with most differences")
    args = parser.parse_args()
    rows = build_rows()
    if args.accuracy is not None:
        accuracy(args.accuracy)
    elif args.check:
        check(rows)
        common.report("deu", figures())
    else:
        write(rows)


if __name__ == "__main__":
    main()
