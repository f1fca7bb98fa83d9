#!/usr/bin/env python3
"""Generates data/fin/lexicon.tsv, the Finnish principal-part lexicon.

    python tools/fin_lexicon.py             write the table
    python tools/fin_lexicon.py --check     compare the installed module
                                            with the source
    python tools/fin_lexicon.py --validate  test the inflection model on
                                            the source

The source is UniMorph Finnish (lemma TAB form TAB features, CC BY-SA 3.0),
read through tools/common.py.

Every source lemma gets the twelve principal parts that its paradigm shows
(a cell read straight from its own form, or worked back from another form of
the same stem: a conditional first plural gives the conditional stem, a
negative present gives the connegative, a perfect gives the participle).  A
model of the conjugator's rules (the same stems and endings as
src/fin/table.cpp) then decides which of them the rules get wrong, and only
those cells are written; a verb whose every form the rules already produce
gets no row.  The model stays because it tries many candidate rows for each
verb before any table exists for the module to read;
tests/test_tool_models.py holds it, and the guesses below, to the module.
Hand-made rows (from the grammar of standard Finnish) add common verbs that
the source lacks or shows only in part.

The conjugator guesses every principal part a row leaves open (all twelve
for a verb with no row) from the shape of the infinitive: the model of
Finnish verb types in fin_verbtypes.py (guess()), which src/fin/model.cpp
carries over cell for cell.  The Model here applies the same guesses, so a row holds
only the attested cells where the guess is wrong; an attested cell always
wins.

--validate runs the model on every source verb and reports how many of the
attested principal parts it predicts right, which ones it declines and why,
and how whole paradigms fare when only their participle is known.

--check reports how many source cells of the table's attributes the built
module reproduces, and whether the model here agrees with the module.
"""

import functools
import os
import sys
from collections import Counter, defaultdict

import common
import fin_verbtypes as verbtypes

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUTPUT = os.path.join(ROOT, "data", "fin", "lexicon.tsv")

CELLS = ["p1sg", "p3sg", "pst1sg", "pst3sg", "nut", "pass_prs", "pass_pst", "imp2sg",
         "p3pl", "imp2pl", "cond3sg", "pot3sg"]

# The rows the conjugator's own description quotes, written as they stand
# (tietää also gets its participle tiennyt and its k-imperative stem tiet-,
# which the rules cannot find from the infinitive).
TELLING = {
    "olla": "olen on olin oli ollut ollaan oltiin ole ovat olkaa olisi lienee",
    "tietää": "tiedän - tiesin tiesi tiennyt tiedetään tiedettiin tiedä - tietkää - tiennee",
    "katsoa": "- - - - - - - - - - - katsonee",
    "viedä": "vien vie vein vei vienyt viedään vietiin vie vievät - veisi vienee",
}

# Common verbs, all twelve principal parts, from the standard grammar; the
# generator keeps only the cells the rules get wrong.
HAND = """
antaa annan antaa annoin antoi antanut annetaan annettiin anna antavat antakaa antaisi antanee
ottaa otan ottaa otin otti ottanut otetaan otettiin ota ottavat ottakaa ottaisi ottanee
lukea luen lukee luin luki lukenut luetaan luettiin lue lukevat lukekaa lukisi lukenee
tehdä teen tekee tein teki tehnyt tehdään tehtiin tee tekevät tehkää tekisi tehnee
nähdä näen näkee näin näki nähnyt nähdään nähtiin näe näkevät nähkää näkisi nähnee
juosta juoksen juoksee juoksin juoksi juossut juostaan juostiin juokse juoksevat juoskaa juoksisi juossee
käydä käyn käy kävin kävi käynyt käydään käytiin käy käyvät käykää kävisi käynee
syödä syön syö söin söi syönyt syödään syötiin syö syövät syökää söisi syönee
juoda juon juo join joi juonut juodaan juotiin juo juovat juokaa joisi juonee
tuoda tuon tuo toin toi tuonut tuodaan tuotiin tuo tuovat tuokaa toisi tuonee
lyödä lyön lyö löin löi lyönyt lyödään lyötiin lyö lyövät lyökää löisi lyönee
myydä myyn myy myin myi myynyt myydään myytiin myy myyvät myykää myisi myynee
saada saan saa sain sai saanut saadaan saatiin saa saavat saakaa saisi saanee
voida voin voi voin voi voinut voidaan voitiin voi voivat voikaa voisi voinee
uida uin ui uin ui uinut uidaan uitiin ui uivat uikaa uisi uinee
jäädä jään jää jäin jäi jäänyt jäädään jäätiin jää jäävät jääkää jäisi jäänee
mennä menen menee menin meni mennyt mennään mentiin mene menevät menkää menisi mennee
tulla tulen tulee tulin tuli tullut tullaan tultiin tule tulevat tulkaa tulisi tullee
panna panen panee panin pani pannut pannaan pantiin pane panevat pankaa panisi pannee
purra puren puree purin puri purrut purraan purtiin pure purevat purkaa purisi purree
surra suren suree surin suri surrut surraan surtiin sure surevat surkaa surisi surree
kuolla kuolen kuolee kuolin kuoli kuollut kuollaan kuoltiin kuole kuolevat kuolkaa kuolisi kuollee
kuulla kuulen kuulee kuulin kuuli kuullut kuullaan kuultiin kuule kuulevat kuulkaa kuulisi kuullee
ajatella ajattelen ajattelee ajattelin ajatteli ajatellut ajatellaan ajateltiin ajattele ajattelevat ajatelkaa ajattelisi ajatellee
kuunnella kuuntelen kuuntelee kuuntelin kuunteli kuunnellut kuunnellaan kuunneltiin kuuntele kuuntelevat kuunnelkaa kuuntelisi kuunnellee
opiskella opiskelen opiskelee opiskelin opiskeli opiskellut opiskellaan opiskeltiin opiskele opiskelevat opiskelkaa opiskelisi opiskellee
nousta nousen nousee nousin nousi noussut noustaan noustiin nouse nousevat nouskaa nousisi noussee
pestä pesen pesee pesin pesi pessyt pestään pestiin pese pesevät peskää pesisi pessee
haluta haluan haluaa halusin halusi halunnut halutaan haluttiin halua haluavat halutkaa haluaisi halunnee
tavata tapaan tapaa tapasin tapasi tavannut tavataan tavattiin tapaa tapaavat tavatkaa tapaisi tavannee
hypätä hyppään hyppää hyppäsin hyppäsi hypännyt hypätään hypättiin hyppää hyppäävät hypätkää hyppäisi hypännee
osata osaan osaa osasin osasi osannut osataan osattiin osaa osaavat osatkaa osaisi osannee
maata makaan makaa makasin makasi maannut maataan maattiin makaa makaavat maatkaa makaisi maannee
huomata huomaan huomaa huomasin huomasi huomannut huomataan huomattiin huomaa huomaavat huomatkaa huomaisi huomannee
vastata vastaan vastaa vastasin vastasi vastannut vastataan vastattiin vastaa vastaavat vastatkaa vastaisi vastannee
herätä herään herää heräsin heräsi herännyt herätään herättiin herää heräävät herätkää heräisi herännee
pelätä pelkään pelkää pelkäsin pelkäsi pelännyt pelätään pelättiin pelkää pelkäävät pelätkää pelkäisi pelännee
kaivata kaipaan kaipaa kaipasin kaipasi kaivannut kaivataan kaivattiin kaipaa kaipaavat kaivatkaa kaipaisi kaivannee
levätä lepään lepää lepäsin lepäsi levännyt levätään levättiin lepää lepäävät levätkää lepäisi levännee
tarvita tarvitsen tarvitsee tarvitsin tarvitsi tarvinnut tarvitaan tarvittiin tarvitse tarvitsevat tarvitkaa tarvitsisi tarvinnee
valita valitsen valitsee valitsin valitsi valinnut valitaan valittiin valitse valitsevat valitkaa valitsisi valinnee
ansaita ansaitsen ansaitsee ansaitsin ansaitsi ansainnut ansaitaan ansaittiin ansaitse ansaitsevat ansaitkaa ansaitsisi ansainnee
pudota putoan putoaa putosin putosi pudonnut pudotaan pudottiin putoa putoavat pudotkaa putoaisi pudonnee
tarjota tarjoan tarjoaa tarjosin tarjosi tarjonnut tarjotaan tarjottiin tarjoa tarjoavat tarjotkaa tarjoaisi tarjonnee
vanheta vanhenen vanhenee vanhenin vanheni vanhennut vanhetaan vanhettiin vanhene vanhenevat vanhetkaa vanhenisi vanhennee
paeta pakenen pakenee pakenin pakeni paennut paetaan paettiin pakene pakenevat paetkaa pakenisi paennee
kirjoittaa kirjoitan kirjoittaa kirjoitin kirjoitti kirjoittanut kirjoitetaan kirjoitettiin kirjoita kirjoittavat kirjoittakaa kirjoittaisi kirjoittanee
ymmärtää ymmärrän ymmärtää ymmärsin ymmärsi ymmärtänyt ymmärretään ymmärrettiin ymmärrä ymmärtävät ymmärtäkää ymmärtäisi ymmärtänee
pitää pidän pitää pidin piti pitänyt pidetään pidettiin pidä pitävät pitäkää pitäisi pitänee
tuntea tunnen tuntee tunsin tunsi tuntenut tunnetaan tunnettiin tunne tuntevat tuntekaa tuntisi tuntenee
lähteä lähden lähtee lähdin lähti lähtenyt lähdetään lähdettiin lähde lähtevät lähtekää lähtisi lähtenee
elää elän elää elin eli elänyt eletään elettiin elä elävät eläkää eläisi elänee
odottaa odotan odottaa odotin odotti odottanut odotetaan odotettiin odota odottavat odottakaa odottaisi odottanee
alkaa alan alkaa aloin alkoi alkanut aletaan alettiin ala alkavat alkakaa alkaisi alkanee
ostaa ostan ostaa ostin osti ostanut ostetaan ostettiin osta ostavat ostakaa ostaisi ostanee
maksaa maksan maksaa maksoin maksoi maksanut maksetaan maksettiin maksa maksavat maksakaa maksaisi maksanee
rakastaa rakastan rakastaa rakastin rakasti rakastanut rakastetaan rakastettiin rakasta rakastavat rakastakaa rakastaisi rakastanee
nukkua nukun nukkuu nukuin nukkui nukkunut nukutaan nukuttiin nuku nukkuvat nukkukaa nukkuisi nukkunee
oppia opin oppii opin oppi oppinut opitaan opittiin opi oppivat oppikaa oppisi oppinee
etsiä etsin etsii etsin etsi etsinyt etsitään etsittiin etsi etsivät etsikää etsisi etsinee
kertoa kerron kertoo kerroin kertoi kertonut kerrotaan kerrottiin kerro kertovat kertokaa kertoisi kertonee
löytää löydän löytää löysin löysi löytänyt löydetään löydettiin löydä löytävät löytäkää löytäisi löytänee
pyytää pyydän pyytää pyysin pyysi pyytänyt pyydetään pyydettiin pyydä pyytävät pyytäkää pyytäisi pyytänee
saattaa saatan saattaa saatoin saattoi saattanut saatetaan saatettiin saata saattavat saattakaa saattaisi saattanee
hakea haen hakee hain haki hakenut haetaan haettiin hae hakevat hakekaa hakisi hakenee
kantaa kannan kantaa kannoin kantoi kantanut kannetaan kannettiin kanna kantavat kantakaa kantaisi kantanee
kulkea kuljen kulkee kuljin kulki kulkenut kuljetaan kuljettiin kulje kulkevat kulkekaa kulkisi kulkenee
tappaa tapan tappaa tapoin tappoi tappanut tapetaan tapettiin tapa tappavat tappakaa tappaisi tappanee
nauraa nauran nauraa nauroin nauroi nauranut nauretaan naurettiin naura nauravat naurakaa nauraisi nauranee
laulaa laulan laulaa lauloin lauloi laulanut lauletaan laulettiin laula laulavat laulakaa laulaisi laulanee
ajaa ajan ajaa ajoin ajoi ajanut ajetaan ajettiin aja ajavat ajakaa ajaisi ajanee
rakentaa rakennan rakentaa rakensin rakensi rakentanut rakennetaan rakennettiin rakenna rakentavat rakentakaa rakentaisi rakentanee
tarkoittaa tarkoitan tarkoittaa tarkoitin tarkoitti tarkoittanut tarkoitetaan tarkoitettiin tarkoita tarkoittavat tarkoittakaa tarkoittaisi tarkoittanee
taitaa taidan taitaa taisin taisi taitanut taidetaan taidettiin taida taitavat taitakaa taitaisi taitanee
kieltää kiellän kieltää kielsin kielsi kieltänyt kielletään kiellettiin kiellä kieltävät kieltäkää kieltäisi kieltänee
kaatua kaadun kaatuu kaaduin kaatui kaatunut kaadutaan kaaduttiin kaadu kaatuvat kaatukaa kaatuisi kaatunee
lentää lennän lentää lensin lensi lentänyt lennetään lennettiin lennä lentävät lentäkää lentäisi lentänee
syntyä synnyn syntyy synnyin syntyi syntynyt synnytään synnyttiin synny syntyvät syntykää syntyisi syntynee
seistä seison seisoo seisoin seisoi seissyt seistään seistiin seiso seisovat seiskää seisoisi seissee
puhua puhun puhuu puhuin puhui puhunut puhutaan puhuttiin puhu puhuvat puhukaa puhuisi puhunee
sanoa sanon sanoo sanoin sanoi sanonut sanotaan sanottiin sano sanovat sanokaa sanoisi sanonee
auttaa autan auttaa autoin auttoi auttanut autetaan autettiin auta auttavat auttakaa auttaisi auttanee
avata avaan avaa avasin avasi avannut avataan avattiin avaa avaavat avatkaa avaisi avannee
sulkea suljen sulkee suljin sulki sulkenut suljetaan suljettiin sulje sulkevat sulkekaa sulkisi sulkenee
hymyillä hymyilen hymyilee hymyilin hymyili hymyillyt hymyillään hymyiltiin hymyile hymyilevät hymyilkää hymyilisi hymyillee
itkeä itken itkee itkin itki itkenyt itketään itkettiin itke itkevät itkekää itkisi itkenee
näyttää näytän näyttää näytin näytti näyttänyt näytetään näytettiin näytä näyttävät näyttäkää näyttäisi näyttänee
tuntua tunnun tuntuu tunnuin tuntui tuntunut tunnutaan tunnuttiin tunnu tuntuvat tuntukaa tuntuisi tuntunee
jatkaa jatkan jatkaa jatkoin jatkoi jatkanut jatketaan jatkettiin jatka jatkavat jatkakaa jatkaisi jatkanee
päättää päätän päättää päätin päätti päättänyt päätetään päätettiin päätä päättävät päättäkää päättäisi päättänee
muistaa muistan muistaa muistin muisti muistanut muistetaan muistettiin muista muistavat muistakaa muistaisi muistanee
unohtaa unohdan unohtaa unohdin unohti unohtanut unohdetaan unohdettiin unohda unohtavat unohtakaa unohtaisi unohtanee
pelata pelaan pelaa pelasin pelasi pelannut pelataan pelattiin pelaa pelaavat pelatkaa pelaisi pelannee
leikkiä leikin leikkii leikin leikki leikkinyt leikitään leikittiin leiki leikkivät leikkikää leikkisi leikkinee
soittaa soitan soittaa soitin soitti soittanut soitetaan soitettiin soita soittavat soittakaa soittaisi soittanee
lähettää lähetän lähettää lähetin lähetti lähettänyt lähetetään lähetettiin lähetä lähettävät lähettäkää lähettäisi lähettänee
matkustaa matkustan matkustaa matkustin matkusti matkustanut matkustetaan matkustettiin matkusta matkustavat matkustakaa matkustaisi matkustanee
siivota siivoan siivoaa siivosin siivosi siivonnut siivotaan siivottiin siivoa siivoavat siivotkaa siivoaisi siivonnee
korjata korjaan korjaa korjasin korjasi korjannut korjataan korjattiin korjaa korjaavat korjatkaa korjaisi korjannee
käyttää käytän käyttää käytin käytti käyttänyt käytetään käytettiin käytä käyttävät käyttäkää käyttäisi käyttänee
riittää riitän riittää riitin riitti riittänyt riitetään riitettiin riitä riittävät riittäkää riittäisi riittänee
kiittää kiitän kiittää kiitin kiitti kiittänyt kiitetään kiitettiin kiitä kiittävät kiittäkää kiittäisi kiittänee
vaatia vaadin vaatii vaadin vaati vaatinut vaaditaan vaadittiin vaadi vaativat vaatikaa vaatisi vaatinee
kasvaa kasvan kasvaa kasvoin kasvoi kasvanut kasvetaan kasvettiin kasva kasvavat kasvakaa kasvaisi kasvanee
vaihtaa vaihdan vaihtaa vaihdoin vaihtoi vaihtanut vaihdetaan vaihdettiin vaihda vaihtavat vaihtakaa vaihtaisi vaihtanee
esittää esitän esittää esitin esitti esittänyt esitetään esitettiin esitä esittävät esittäkää esittäisi esittänee
tutkia tutkin tutkii tutkin tutki tutkinut tutkitaan tutkittiin tutki tutkivat tutkikaa tutkisi tutkinee
seurata seuraan seuraa seurasin seurasi seurannut seurataan seurattiin seuraa seuraavat seuratkaa seuraisi seurannee
johtaa johdan johtaa johdin johti johtanut johdetaan johdettiin johda johtavat johtakaa johtaisi johtanee
kehittää kehitän kehittää kehitin kehitti kehittänyt kehitetään kehitettiin kehitä kehittävät kehittäkää kehittäisi kehittänee
tapahtua tapahdun tapahtuu tapahduin tapahtui tapahtunut tapahdutaan tapahduttiin tapahdu tapahtuvat tapahtukaa tapahtuisi tapahtunee
muuttaa muutan muuttaa muutin muutti muuttanut muutetaan muutettiin muuta muuttavat muuttakaa muuttaisi muuttanee
toimia toimin toimii toimin toimi toiminut toimitaan toimittiin toimi toimivat toimikaa toimisi toiminee
laskea lasken laskee laskin laski laskenut lasketaan laskettiin laske laskevat laskekaa laskisi laskenee
nostaa nostan nostaa nostin nosti nostanut nostetaan nostettiin nosta nostavat nostakaa nostaisi nostanee
jakaa jaan jakaa jaoin jakoi jakanut jaetaan jaettiin jaa jakavat jakakaa jakaisi jakanee
hoitaa hoidan hoitaa hoidin hoiti hoitanut hoidetaan hoidettiin hoida hoitavat hoitakaa hoitaisi hoitanee
kuvata kuvaan kuvaa kuvasin kuvasi kuvannut kuvataan kuvattiin kuvaa kuvaavat kuvatkaa kuvaisi kuvannee
todeta totean toteaa totesin totesi todennut todetaan todettiin totea toteavat todetkaa toteaisi todennee
estää estän estää estin esti estänyt estetään estettiin estä estävät estäkää estäisi estänee
voittaa voitan voittaa voitin voitti voittanut voitetaan voitettiin voita voittavat voittakaa voittaisi voittanee
hävitä häviän häviää hävisin hävisi hävinnyt hävitään hävittiin häviä häviävät hävitkää häviäisi hävinnee
yrittää yritän yrittää yritin yritti yrittänyt yritetään yritettiin yritä yrittävät yrittäkää yrittäisi yrittänee
ehtiä ehdin ehtii ehdin ehti ehtinyt ehditään ehdittiin ehdi ehtivät ehtikää ehtisi ehtinee
mahtua mahdun mahtuu mahduin mahtui mahtunut mahdutaan mahduttiin mahdu mahtuvat mahtukaa mahtuisi mahtunee
katsella katselen katselee katselin katseli katsellut katsellaan katseltiin katsele katselevat katselkaa katselisi katsellee
kävellä kävelen kävelee kävelin käveli kävellyt kävellään käveltiin kävele kävelevät kävelkää kävelisi kävellee
tanssia tanssin tanssii tanssin tanssi tanssinut tanssitaan tanssittiin tanssi tanssivat tanssikaa tanssisi tanssinee
juhlia juhlin juhlii juhlin juhli juhlinut juhlitaan juhlittiin juhli juhlivat juhlikaa juhlisi juhlinee
kokea koen kokee koin koki kokenut koetaan koettiin koe kokevat kokekaa kokisi kokenee
hankkia hankin hankkii hankin hankki hankkinut hankitaan hankittiin hanki hankkivat hankkikaa hankkisi hankkinee
tarkistaa tarkistan tarkistaa tarkistin tarkisti tarkistanut tarkistetaan tarkistettiin tarkista tarkistavat tarkistakaa tarkistaisi tarkistanee
selittää selitän selittää selitin selitti selittänyt selitetään selitettiin selitä selittävät selittäkää selittäisi selittänee
luottaa luotan luottaa luotin luotti luottanut luotetaan luotettiin luota luottavat luottakaa luottaisi luottanee
huutaa huudan huutaa huusin huusi huutanut huudetaan huudettiin huuda huutavat huutakaa huutaisi huutanee
pelastaa pelastan pelastaa pelastin pelasti pelastanut pelastetaan pelastettiin pelasta pelastavat pelastakaa pelastaisi pelastanee
lopettaa lopetan lopettaa lopetin lopetti lopettanut lopetetaan lopetettiin lopeta lopettavat lopettakaa lopettaisi lopettanee
aloittaa aloitan aloittaa aloitin aloitti aloittanut aloitetaan aloitettiin aloita aloittavat aloittakaa aloittaisi aloittanee
valmistaa valmistan valmistaa valmistin valmisti valmistanut valmistetaan valmistettiin valmista valmistavat valmistakaa valmistaisi valmistanee
kylpeä kylven kylpee kylvin kylpi kylpenyt kylvetään kylvettiin kylve kylpevät kylpekää kylpisi kylpenee
kestää kestän kestää kestin kesti kestänyt kestetään kestettiin kestä kestävät kestäkää kestäisi kestänee
näkyä näyn näkyy näyin näkyi näkynyt näytään näyttiin näy näkyvät näkykää näkyisi näkynee
vihata vihaan vihaa vihasin vihasi vihannut vihataan vihattiin vihaa vihaavat vihatkaa vihaisi vihannee
kuvitella kuvittelen kuvittelee kuvittelin kuvitteli kuvitellut kuvitellaan kuviteltiin kuvittele kuvittelevat kuvitelkaa kuvittelisi kuvitellee
keskustella keskustelen keskustelee keskustelin keskusteli keskustellut keskustellaan keskusteltiin keskustele keskustelevat keskustelkaa keskustelisi keskustellee
valehdella valehtelen valehtelee valehtelin valehteli valehdellut valehdellaan valehdeltiin valehtele valehtelevat valehdelkaa valehtelisi valehdellee
häiritä häiritsen häiritsee häiritsin häiritsi häirinnyt häiritään häirittiin häiritse häiritsevät häiritkää häiritsisi häirinnee
merkitä merkitsen merkitsee merkitsin merkitsi merkinnyt merkitään merkittiin merkitse merkitsevät merkitkää merkitsisi merkinnee
hallita hallitsen hallitsee hallitsin hallitsi hallinnut hallitaan hallittiin hallitse hallitsevat hallitkaa hallitsisi hallinnee
lämmetä lämpenen lämpenee lämpenin lämpeni lämmennyt lämmetään lämmettiin lämpene lämpenevät lämmetkää lämpenisi lämmennee
kadota katoan katoaa katosin katosi kadonnut kadotaan kadottiin katoa katoavat kadotkaa katoaisi kadonnee
kaivaa kaivan kaivaa kaivoin kaivoi kaivanut kaivetaan kaivettiin kaiva kaivavat kaivakaa kaivaisi kaivanee
heittää heitän heittää heitin heitti heittänyt heitetään heitettiin heitä heittävät heittäkää heittäisi heittänee
pudottaa pudotan pudottaa pudotin pudotti pudottanut pudotetaan pudotettiin pudota pudottavat pudottakaa pudottaisi pudottanee
osoittaa osoitan osoittaa osoitin osoitti osoittanut osoitetaan osoitettiin osoita osoittavat osoittakaa osoittaisi osoittanee
kuulostaa kuulostan kuulostaa kuulostin kuulosti kuulostanut kuulostetaan kuulostettiin kuulosta kuulostavat kuulostakaa kuulostaisi kuulostanee
palata palaan palaa palasin palasi palannut palataan palattiin palaa palaavat palatkaa palaisi palannee
lukita lukitsen lukitsee lukitsin lukitsi lukinnut lukitaan lukittiin lukitse lukitsevat lukitkaa lukitsisi lukinnee
sopia sovin sopii sovin sopi sopinut sovitaan sovittiin sovi sopivat sopikaa sopisi sopinee
luvata lupaan lupaa lupasin lupasi luvannut luvataan luvattiin lupaa lupaavat luvatkaa lupaisi luvannee
ampua ammun ampuu ammuin ampui ampunut ammutaan ammuttiin ammu ampuvat ampukaa ampuisi ampunee
hakata hakkaan hakkaa hakkasin hakkasi hakannut hakataan hakattiin hakkaa hakkaavat hakatkaa hakkaisi hakannee
tykätä tykkään tykkää tykkäsin tykkäsi tykännyt tykätään tykättiin tykkää tykkäävät tykätkää tykkäisi tykännee
saapua saavun saapuu saavuin saapui saapunut saavutaan saavuttiin saavu saapuvat saapukaa saapuisi saapunee
pysähtyä pysähdyn pysähtyy pysähdyin pysähtyi pysähtynyt pysähdytään pysähdyttiin pysähdy pysähtyvät pysähtykää pysähtyisi pysähtynee
vetää vedän vetää vedin veti vetänyt vedetään vedettiin vedä vetävät vetäkää vetäisi vetänee
työntää työnnän työntää työnsin työnsi työntänyt työnnetään työnnettiin työnnä työntävät työntäkää työntäisi työntänee
asettaa asetan asettaa asetin asetti asettanut asetetaan asetettiin aseta asettavat asettakaa asettaisi asettanee
liittyä liityn liittyy liityin liittyi liittynyt liitytään liityttiin liity liittyvät liittykää liittyisi liittynee
olettaa oletan olettaa oletin oletti olettanut oletetaan oletettiin oleta olettavat olettakaa olettaisi olettanee
edustaa edustan edustaa edustin edusti edustanut edustetaan edustettiin edusta edustavat edustakaa edustaisi edustanee
esiintyä esiinnyn esiintyy esiinnyin esiintyi esiintynyt esiinnytään esiinnyttiin esiinny esiintyvät esiintykää esiintyisi esiintynee
käsitellä käsittelen käsittelee käsittelin käsitteli käsitellyt käsitellään käsiteltiin käsittele käsittelevät käsitelkää käsittelisi käsitellee
mainita mainitsen mainitsee mainitsin mainitsi maininnut mainitaan mainittiin mainitse mainitsevat mainitkaa mainitsisi maininnee
liikkua liikun liikkuu liikuin liikkui liikkunut liikutaan liikuttiin liiku liikkuvat liikkukaa liikkuisi liikkunee
laittaa laitan laittaa laitoin laittoi laittanut laitetaan laitettiin laita laittavat laittakaa laittaisi laittanee
tuottaa tuotan tuottaa tuotin tuotti tuottanut tuotetaan tuotettiin tuota tuottavat tuottakaa tuottaisi tuottanee
sisältää sisällän sisältää sisälsin sisälsi sisältänyt sisälletään sisällettiin sisällä sisältävät sisältäkää sisältäisi sisältänee
perustaa perustan perustaa perustin perusti perustanut perustetaan perustettiin perusta perustavat perustakaa perustaisi perustanee
vaikuttaa vaikutan vaikuttaa vaikutin vaikutti vaikuttanut vaikutetaan vaikutettiin vaikuta vaikuttavat vaikuttakaa vaikuttaisi vaikuttanee
saavuttaa saavutan saavuttaa saavutin saavutti saavuttanut saavutetaan saavutettiin saavuta saavuttavat saavuttakaa saavuttaisi saavuttanee
pyrkiä pyrin pyrkii pyrin pyrki pyrkinyt pyritään pyrittiin pyri pyrkivät pyrkikää pyrkisi pyrkinee
tulkita tulkitsen tulkitsee tulkitsin tulkitsi tulkinnut tulkitaan tulkittiin tulkitse tulkitsevat tulkitkaa tulkitsisi tulkinnee
kuluttaa kulutan kuluttaa kulutin kulutti kuluttanut kulutetaan kulutettiin kuluta kuluttavat kuluttakaa kuluttaisi kuluttanee
ilmoittaa ilmoitan ilmoittaa ilmoitin ilmoitti ilmoittanut ilmoitetaan ilmoitettiin ilmoita ilmoittavat ilmoittakaa ilmoittaisi ilmoittanee
vähentää vähennän vähentää vähensin vähensi vähentänyt vähennetään vähennettiin vähennä vähentävät vähentäkää vähentäisi vähentänee
lisätä lisään lisää lisäsin lisäsi lisännyt lisätään lisättiin lisää lisäävät lisätkää lisäisi lisännee
päästä pääsen pääsee pääsin pääsi päässyt päästään päästiin pääse pääsevät pääskää pääsisi päässee
julkaista julkaisen julkaisee julkaisin julkaisi julkaissut julkaistaan julkaistiin julkaise julkaisevat julkaiskaa julkaisisi julkaissee
ratkaista ratkaisen ratkaisee ratkaisin ratkaisi ratkaissut ratkaistaan ratkaistiin ratkaise ratkaisevat ratkaiskaa ratkaisisi ratkaissee
kärsiä kärsin kärsii kärsin kärsi kärsinyt kärsitään kärsittiin kärsi kärsivät kärsikää kärsisi kärsinee
menettää menetän menettää menetin menetti menettänyt menetetään menetettiin menetä menettävät menettäkää menettäisi menettänee
puolustaa puolustan puolustaa puolustin puolusti puolustanut puolustetaan puolustettiin puolusta puolustavat puolustakaa puolustaisi puolustanee
hyötyä hyödyn hyötyy hyödyin hyötyi hyötynyt hyödytään hyödyttiin hyödy hyötyvät hyötykää hyötyisi hyötynee
taistella taistelen taistelee taistelin taisteli taistellut taistellaan taisteltiin taistele taistelevat taistelkaa taistelisi taistellee
myöntää myönnän myöntää myönsin myönsi myöntänyt myönnetään myönnettiin myönnä myöntävät myöntäkää myöntäisi myöntänee
kääntää käännän kääntää käänsin käänsi kääntänyt käännetään käännettiin käännä kääntävät kääntäkää kääntäisi kääntänee
sietää siedän sietää siedin sieti sietänyt siedetään siedettiin siedä sietävät sietäkää sietäisi sietänee
pukea puen pukee puin puki pukenut puetaan puettiin pue pukevat pukekaa pukisi pukenee
kuivata kuivaan kuivaa kuivasin kuivasi kuivannut kuivataan kuivattiin kuivaa kuivaavat kuivatkaa kuivaisi kuivannee
paistaa paistan paistaa paistoin paistoi paistanut paistetaan paistettiin paista paistavat paistakaa paistaisi paistanee
keittää keitän keittää keitin keitti keittänyt keitetään keitettiin keitä keittävät keittäkää keittäisi keittänee
tarttua tartun tarttuu tartuin tarttui tarttunut tartutaan tartuttiin tartu tarttuvat tarttukaa tarttuisi tarttunee
opettaa opetan opettaa opetin opetti opettanut opetetaan opetettiin opeta opettavat opettakaa opettaisi opettanee
arvata arvaan arvaa arvasin arvasi arvannut arvataan arvattiin arvaa arvaavat arvatkaa arvaisi arvannee
arvioida arvioin arvioi arvioin arvioi arvioinut arvioidaan arvioitiin arvioi arvioivat arvioikaa arvioisi arvioinee
ehdottaa ehdotan ehdottaa ehdotin ehdotti ehdottanut ehdotetaan ehdotettiin ehdota ehdottavat ehdottakaa ehdottaisi ehdottanee
imeä imen imee imin imi imenyt imetään imettiin ime imevät imekää imisi imenee
naida nain nai nain nai nainut naidaan naitiin nai naivat naikaa naisi nainee
rukoilla rukoilen rukoilee rukoilin rukoili rukoillut rukoillaan rukoiltiin rukoile rukoilevat rukoilkaa rukoilisi rukoillee
verrata vertaan vertaa vertasin vertasi verrannut verrataan verrattiin vertaa vertaavat verratkaa vertaisi verrannee
noutaa noudan noutaa noudin nouti noutanut noudetaan noudettiin nouda noutavat noutakaa noutaisi noutanee
sataa sadan sataa sadoin satoi satanut sadetaan sadettiin sada satavat satakaa sataisi satanee
kaataa kaadan kaataa kaadoin kaatoi kaatanut kaadetaan kaadettiin kaada kaatavat kaatakaa kaataisi kaatanee
valjeta valkenen valkenee valkenin valkeni valjennut valjetaan valjettiin valkene valkenevat valjetkaa valkenisi valjennee
tummeta tummenen tummenee tummenin tummeni tummennut tummetaan tummettiin tummene tummenevat tummetkaa tummenisi tummennee
rohjeta rohkenen rohkenee rohkenin rohkeni rohjennut rohjetaan rohjettiin rohkene rohkenevat rohjetkaa rohkenisi rohjennee
tarjeta tarkenen tarkenee tarkenin tarkeni tarjennut tarjetaan tarjettiin tarkene tarkenevat tarjetkaa tarkenisi tarjennee
pyyhkiä pyyhin pyyhkii pyyhin pyyhki pyyhkinyt pyyhitään pyyhittiin pyyhi pyyhkivät pyyhkikää pyyhkisi pyyhkinee
mitata mittaan mittaa mittasin mittasi mitannut mitataan mitattiin mittaa mittaavat mitatkaa mittaisi mitannee
ohjata ohjaan ohjaa ohjasin ohjasi ohjannut ohjataan ohjattiin ohjaa ohjaavat ohjatkaa ohjaisi ohjannee
vuotaa vuodan vuotaa vuodin vuoti vuotanut vuodetaan vuodettiin vuoda vuotavat vuotakaa vuotaisi vuotanee
rangaista rankaisen rankaisee rankaisin rankaisi rangaissut rangaistaan rangaistiin rankaise rankaisevat rangaiskaa rankaisisi rangaissee
korvata korvaan korvaa korvasin korvasi korvannut korvataan korvattiin korvaa korvaavat korvatkaa korvaisi korvannee
grillata grillaan grillaa grillasin grillasi grillannut grillataan grillattiin grillaa grillaavat grillatkaa grillaisi grillannee
kännätä kännään kännää kännäsin kännäsi kännännyt kännätään kännättiin kännää kännäävät kännätkää kännäisi kännännee
syöstä syöksen syöksee syöksin syöksi syössyt syöstään syöstiin syökse syöksevät syöskää syöksisi syössee
läpikäydä läpikäyn läpikäy läpikävin läpikävi läpikäynyt läpikäydään läpikäytiin läpikäy läpikäyvät läpikäykää läpikävisi läpikäynee
ylläpitää ylläpidän ylläpitää ylläpidin ylläpiti ylläpitänyt ylläpidetään ylläpidettiin ylläpidä ylläpitävät ylläpitäkää ylläpitäisi ylläpitänee
liitää liidän liitää liidin liiti liitänyt liidetään liidettiin liidä liitävät liitäkää liitäisi liitänee
hyytää hyydän hyytää hyydin hyyti hyytänyt hyydetään hyydettiin hyydä hyytävät hyytäkää hyytäisi hyytänee
syytää syydän syytää syydin syyti syytänyt syydetään syydettiin syydä syytävät syytäkää syytäisi syytänee
raataa raadan raataa raadoin raatoi raatanut raadetaan raadettiin raada raatavat raatakaa raataisi raatanee
käväistä käväisen käväisee käväisin käväisi käväissyt käväistään käväistiin käväise käväisevät käväiskää käväisisi käväissee
reväistä reväisen reväisee reväisin reväisi reväissyt reväistään reväistiin reväise reväisevät reväiskää reväisisi reväissee
vavista vapisen vapisee vapisin vapisi vapissut vavistaan vavistiin vapise vapisevat vaviskaa vapisisi vapissee
havista havisen havisee havisin havisi havissut havistaan havistiin havise havisevat haviskaa havisisi havissee
bongailla bongailen bongailee bongailin bongaili bongaillut bongaillaan bongailtiin bongaile bongailevat bongailkaa bongailisi bongaillee
kevetä kevenen kevenee kevenin keveni kevennyt kevetään kevettiin kevene kevenevät kevetkää kevenisi kevennee
nuuhkia nuuhkin nuuhkii nuuhkin nuuhki nuuhkinut nuuhkitaan nuuhkittiin nuuhki nuuhkivat nuuhkikaa nuuhkisi nuuhkinee
voihkia voihkin voihkii voihkin voihki voihkinut voihkitaan voihkittiin voihki voihkivat voihkikaa voihkisi voihkinee
huhkia huhkin huhkii huhkin huhki huhkinut huhkitaan huhkittiin huhki huhkivat huhkikaa huhkisi huhkinee
kuhkia kuhkin kuhkii kuhkin kuhki kuhkinut kuhkitaan kuhkittiin kuhki kuhkivat kuhkikaa kuhkisi kuhkinee
leuhkia leuhkin leuhkii leuhkin leuhki leuhkinut leuhkitaan leuhkittiin leuhki leuhkivat leuhkikaa leuhkisi leuhkinee
ähkiä ähkin ähkii ähkin ähki ähkinyt ähkitään ähkittiin ähki ähkivät ähkikää ähkisi ähkinee
rehkiä rehkin rehkii rehkin rehki rehkinyt rehkitään rehkittiin rehki rehkivät rehkikää rehkisi rehkinee
röhkiä röhkin röhkii röhkin röhki röhkinyt röhkitään röhkittiin röhki röhkivät röhkikää röhkisi röhkinee
piestä pieksen pieksee pieksin pieksi piessyt piestään piestiin piekse pieksevät pieskää pieksisi piessee
virkkaa virkan virkkaa virkoin virkkoi virkkanut virketään virkettiin virka virkkavat virkkakaa virkkaisi virkkanee
vihkiä vihin vihkii vihin vihki vihkinyt vihitään vihittiin vihi vihkivät vihkikää vihkisi vihkinee
keritä kerkiän kerkiää kerkisin kerkisi kerinnyt keritään kerittiin kerkiä kerkiävät keritkää kerkiäisi kerinnee
lämmitä lämpiän lämpiää lämpisin lämpisi lämminnyt lämmitään lämmittiin lämpiä lämpiävät lämmitkää lämpiäisi lämminnee
"""

# Everyday verbs that the source lacks: the generator goes through them too,
# so that a common verb gets a row wherever the sure predictions of the
# verb-type model differ from the conjugator's guess.
COMMON = """
aikaansaada aivastella anella arvella arvostaa arvostella asuttaa aukaista
avustaa erota erottaa etsiskellä filmata haista haistaa halata harjoitella
harjoittaa haukotella havaita hihittää hiihtää huolehtia huoltaa huonontaa
ilahduttaa ilmaista iskeä jakautua jaksaa jarruttaa johtua jumpata jäähtyä
kaipailla kalastaa kattaa katua kieltäytyä kiertää kiinnittää kiivetä kilistä
kirjoittautua kiukutella kohdata kohota kokeilla kopioida korjaantua korostaa
koskea kuiskata kuoria kuvailla kylmetä kylvettää kylvää käsittää laihtua
lainata laskettella laskeutua leikata leipoa lepyttää lisääntyä lohduttaa
luistella luulla maalata mainostaa maistella majoittua marista murtautua
mutustaa mököttää nipistää nurista näyttäytyä oivaltaa oksentaa omia omistaa
onnitella pahentaa painaa palaa palvella parkkeerata pelottaa peruuttaa pettyä
pidättää piiloutua polttaa postittaa potkia purkaa puuttua pysäyttää pyöräillä
päättyä raapia rajoittaa rauhoittaa rauhoittua rekisteröityä remontoida rikkoa
ripustaa rohkaista ruokkia röntgenkuvata sattua satuttaa savustaa selvittää
selvitä siemailla siirtää sijoittaa sisustaa sitoa sulaa suoda suojella
suositella suunnitella suuttua sylkeä sytyttää syöttää särkeä tapella
tarkastella tarkata tervehtyä tilata tiskata todistaa toipua toivottaa totella
tukea tulehtua tuomita tyhjentää unelmoida upota urheilla vahvistaa vajota
valmentaa varastaa varoittaa viettää vilkaista virkata voimistella väitellä
yllättyä yllättää
""".split()

# ---- A model of the conjugator's rules (src/fin/table.cpp) -----------------

BACK, FRONT = set("aou"), set("yäö")


def last_harmonic(word):
    for c in reversed(word):
        if c in BACK:
            return 1
        if c in FRONT:
            return 2
    return 0


@functools.lru_cache(maxsize=None)
def _guess(lemma):
    return verbtypes.guess(lemma)


class Model:
    """The conjugator's rules over a lexicon row; the cells the row leaves
    open are the module's guesses (fin_verbtypes.guess)."""

    def __init__(self, infinitive, row):
        self.inf = infinitive
        self.row = {**_guess(infinitive), **row}

    def h(self, stem, back, front):
        return back if verbtypes.back_stem(stem, self.inf) else front

    def weak(self):
        p = self.row.get("p1sg")
        if p is not None:
            return p[:-1] if p.endswith("n") else p
        return self.inf[:-1]

    def present_3sg(self):
        if "p3sg" in self.row:
            return self.row["p3sg"]
        rest = self.inf[:-1]
        return rest + rest[-1] if rest else "a"

    def strong(self):
        p = self.row.get("p3pl")
        if p is not None:
            stem = p[:-3] if p.endswith("vat") or p.endswith("vät") else p
            w = self.weak()
            if "p1sg" in self.row and stem != p and len(stem) < len(w):
                return w
            return stem
        return self.present_3sg()[:-1]

    def nut(self):
        return self.row.get("nut") or self.inf[:-1] + self.h(self.inf[:-1], "nut", "nyt")

    def pass_pst(self):
        return self.row.get("pass_pst") or self.inf[:-1] + "ttiin"

    def pass_base(self):
        p = self.pass_pst()
        return p[:-3] if p.endswith("iin") else p

    def active(self, tense, slot):
        ends = ["n", "t", "", "mme", "tte", ""]
        r = self.row
        if tense == 0:
            if slot == 2:
                return self.present_3sg()
            if slot == 5:
                p = r.get("p3pl")
                if p is not None and (p.endswith("vat") or p.endswith("vät")):
                    return p
                s = self.strong()
                return s + self.h(s, "vat", "vät")
            return self.weak() + ends[slot]
        if tense == 1:
            p = r.get("pst1sg")
            base = (p[:-1] if p.endswith("n") else p) if p is not None else self.inf[:-1] + "i"
            base3 = r.get("pst3sg", base)
        elif tense == 2:
            if "cond3sg" in r:
                base = r["cond3sg"]
            else:
                s = self.strong()
                if s.endswith(("uo", "yö", "ie")):
                    s = s[:-2] + s[-1]
                elif s and (s[-1] in "ei" or (len(s) >= 2 and s[-1] == s[-2])):
                    s = s[:-1]
                base = s + "isi"
            base3 = base
        else:
            p = r.get("pot3sg")
            if p is not None:
                base = p[:-1] if p.endswith("e") else p
            else:
                base = self.nut()[:-2] + "e"
            if slot == 2:
                return base + "e"
            if slot == 5:
                return base + self.h(base, "vat", "vät")
            return base + ends[slot]
        if slot == 2:
            return base3
        if slot == 5:
            return base3 + self.h(base3, "vat", "vät")
        return base + ends[slot]

    def imperative(self, i):
        if i == 0:
            return self.row.get("imp2sg") or self.weak()
        p = self.row.get("imp2pl")
        if p is not None:
            b = p[:-3] if p.endswith("kaa") or p.endswith("kää") else p
        else:
            b = self.nut()[:-2]
            if b.endswith("n"):
                b = b[:-1]
            elif len(b) >= 2 and b[-1] == b[-2]:
                b = b[:-1]
        return b + self.h(b, *[("koon", "köön"), ("kaamme", "käämme"), ("kaa", "kää"),
                               ("koot", "kööt")][i - 1])

    def table(self):
        nut = self.nut()
        plural = nut[:-2] + "eet"
        pb = self.pass_base()
        t = {}
        for tense, name in enumerate(["present", "past", "conditional", "potential"]):
            for slot in range(6):
                t[name, slot] = self.active(tense, slot)
        for i in range(5):
            t["imperative", i] = self.imperative(i)
        t["present_passive", 0] = (self.row.get("pass_prs")
                                   or self.inf[:-1] + self.h(self.inf[:-1], "taan", "tään"))
        t["past_passive", 0] = self.pass_pst()
        t["conditional_passive", 0] = pb + self.h(pb, "aisiin", "äisiin")
        t["potential_passive", 0] = pb + self.h(pb, "aneen", "äneen")
        t["imperative_passive", 0] = pb + self.h(pb, "akoon", "äköön")
        s = self.strong()
        t["present_participle", 0] = s + self.h(s, "va", "vä")
        t["past_participle", 0] = nut
        t["present_passive_participle", 0] = pb + self.h(pb, "ava", "ävä")
        t["past_passive_participle", 0] = pb + self.h(pb, "u", "y")
        for name, aux in [("perfekti", ["olen", "olet", "on", "olemme", "olette", "ovat"]),
                          ("pluskvamperfekti", ["olin", "olit", "oli", "olimme", "olitte", "olivat"])]:
            for slot in range(6):
                t[name, slot] = aux[slot] + " " + (nut if slot < 3 else plural)
        return t


# The table cell that shows each principal part directly.
DIRECT = {
    "p1sg": ("present", 0), "p3sg": ("present", 2), "pst1sg": ("past", 0),
    "pst3sg": ("past", 2), "nut": ("past_participle", 0), "pass_prs": ("present_passive", 0),
    "pass_pst": ("past_passive", 0), "imp2sg": ("imperative", 0), "p3pl": ("present", 5),
    "imp2pl": ("imperative", 3), "cond3sg": ("conditional", 2), "pot3sg": ("potential", 2),
}

DIRECT_KEYS = set(DIRECT.values())


def responsible(key):
    """The principal part that decides a table cell."""
    name, slot = key
    if name == "present":
        return {2: "p3sg", 5: "p3pl"}.get(slot, "p1sg")
    if name == "past":
        return "pst3sg" if slot in (2, 5) else "pst1sg"
    if name == "conditional":
        return "cond3sg"
    if name == "potential":
        return "pot3sg"
    if name == "imperative":
        return "imp2sg" if slot == 0 else "imp2pl"
    if name == "present_passive":
        return "pass_prs"
    if name == "present_participle":
        return "p3pl"
    if name in ("past_participle", "perfekti", "pluskvamperfekti"):
        return "nut"
    return "pass_pst"


# ---- Reading the source ----------------------------------------------------

def accepted(lemma):
    return lemma and all(c == "-" or c.isalpha() for c in lemma)


def slot_of(f):
    person = next((int(x) for x in "123" if x in f), None)
    number = "PL" if "PL" in f else "SG" if "SG" in f else None
    return person, number


def table_key(f):
    """The table cell a source feature set names, or None."""
    if f == {"V.PTCP", "ACT", "PRS"}:
        return ("present_participle", 0)
    if f == {"V.PTCP", "ACT", "PST"}:
        return ("past_participle", 0)
    if f == {"V.PTCP", "PASS", "PRS"}:
        return ("present_passive_participle", 0)
    if f == {"V.PTCP", "PASS", "PST"}:
        return ("past_passive_participle", 0)
    if "V" not in f or "NEG" in f or "POS" not in f:
        return None
    person, number = slot_of(f)
    if "PASS" in f:
        if "PRF" in f or person:
            return None
        for mood, tense, name in [("IND", "PRS", "present_passive"), ("IND", "PST", "past_passive"),
                                  ("COND", "PRS", "conditional_passive"),
                                  ("POT", "PRS", "potential_passive"),
                                  ("IMP", "PRS", "imperative_passive")]:
            if f == {"V", "POS", "PASS", mood, tense}:
                return (name, 0)
        return None
    if "ACT" not in f or person is None or number is None:
        return None
    slot = person - 1 + (3 if number == "PL" else 0)
    base = {"V", "ACT", "POS", str(person), number}
    if "PRF" in f:
        if f == base | {"PRF", "IND", "PRS"}:
            return ("perfekti", slot)
        if f == base | {"PRF", "IND", "PST"}:
            return ("pluskvamperfekti", slot)
        return None
    for mood, tense, name in [("IND", "PRS", "present"), ("IND", "PST", "past"),
                              ("COND", "PRS", "conditional"), ("POT", "PRS", "potential")]:
        if f == base | {mood, tense}:
            return (name, slot)
    if f == base | {"IMP", "PRS"}:
        index = {0: None, 1: 0, 2: 1, 3: 2, 4: 3, 5: 4}[slot]
        return None if index is None else ("imperative", index)
    return None


def cut(form, ending):
    return form[: -len(ending)] if form.endswith(ending) else None


def infer(lemma, cells, others):
    """Principal parts worked out of the source forms of one verb: `cells`
    maps table keys to forms, `others` holds (features, form) pairs outside
    the table (negatives, other perfects)."""
    found = defaultdict(list)

    def add(name, value):
        if value:
            found[name].append(value)

    def from_row(name, slot_endings, make):
        for slot, endings in slot_endings:
            form = cells.get((name, slot))
            if form is None:
                continue
            for e in endings:
                stem = cut(form, e) if e else form
                if stem is not None:
                    return make(stem)
        return None

    persons = [(1, ["t"]), (3, ["mme"]), (4, ["tte"])]
    add("p1sg", cells.get(("present", 0)) or from_row("present", persons, lambda s: s + "n"))
    add("p3sg", cells.get(("present", 2)))
    add("p3pl", cells.get(("present", 5)))
    add("pst1sg", cells.get(("past", 0)) or from_row("past", persons, lambda s: s + "n"))
    add("pst3sg", cells.get(("past", 2)) or from_row("past", [(5, ["vat", "vät"])], lambda s: s))
    add("cond3sg", cells.get(("conditional", 2)) or from_row(
        "conditional", [(0, ["n"]), (1, ["t"]), (3, ["mme"]), (4, ["tte"]), (5, ["vat", "vät"])],
        lambda s: s))
    add("pot3sg", cells.get(("potential", 2)) or from_row(
        "potential", [(0, ["n"]), (1, ["t"]), (3, ["mme"]), (4, ["tte"]), (5, ["vat", "vät"])],
        lambda s: s + "e"))
    ptcp = cells.get(("present_participle", 0))
    if ptcp and ptcp[-2:] in ("va", "vä"):
        add("p3pl", ptcp + "t")
    add("imp2sg", cells.get(("imperative", 0)))
    imp = cells.get(("imperative", 3))
    if imp is None:
        for slot, (b, f) in [(2, ("kaamme", "käämme")), (1, ("koon", "köön")), (4, ("koot", "kööt"))]:
            form = cells.get(("imperative", slot))
            if form and form.endswith(b):
                imp = form[: -len(b)] + "kaa"
            elif form and form.endswith(f):
                imp = form[: -len(f)] + "kää"
            if imp:
                break
    add("imp2pl", imp)
    add("pass_prs", cells.get(("present_passive", 0)))
    pp = cells.get(("past_passive", 0))
    if pp is None:
        for name, endings in [("past_passive_participle", ["u", "y"]),
                              ("conditional_passive", ["aisiin", "äisiin"]),
                              ("potential_passive", ["aneen", "äneen"]),
                              ("imperative_passive", ["akoon", "äköön"]),
                              ("present_passive_participle", ["ava", "ävä"])]:
            form = cells.get((name, 0))
            for e in endings:
                if form and form.endswith(e):
                    pp = form[: -len(e)] + "iin"
                    break
            if pp:
                break
    add("pass_pst", pp)
    nut = cells.get(("past_participle", 0))
    for slot in range(3):
        for name in ("perfekti", "pluskvamperfekti"):
            if nut is None and (name, slot) in cells:
                nut = cells[name, slot].split(" ")[-1]
    for f, form in others:
        words = form.split(" ")
        if nut is None and "ACT" in f and "SG" in f and ("PRF" in f or ("NEG" in f and "PST" in f)):
            nut = words[-1]
        last = words[-1]
        if "PASS" in f and "PRF" in f:
            add("pass_pst", last[:-1] + "iin")  # on sanottu
        if "NEG" not in f or "PRF" in f or len(words) != 2 or not last:
            continue
        # The connegative: en sano, en sanoisi, en sanone, älkää sanoko,
        # ei sanota, ei sanottu, ei sanottaisi, ei sanottane, älköön sanottako.
        if "ACT" in f:
            if "IND" in f and "PRS" in f or "IMP" in f and "2" in f and "SG" in f:
                add("imp2sg", last)
            elif "IMP" in f and last[-2:] in ("ko", "kö"):
                add("imp2pl", last[:-2] + ("kaa" if last.endswith("ko") else "kää"))
            elif "COND" in f:
                add("cond3sg", last)
            elif "POT" in f:
                add("pot3sg", last + "e")
        elif "IND" in f and "PRS" in f:
            add("pass_prs", last + last[-1] + "n")
        else:
            for e in ("aisi", "äisi", "ane", "äne", "ako", "äkö", "u", "y"):
                if last.endswith(e):
                    add("pass_pst", last[: -len(e)] + "iin")
                    break
    # The plural participle only shows the stem: sanoneet <- sanonut.
    if nut is None:
        plural = [cells[name, slot].split(" ")[-1] for name in ("perfekti", "pluskvamperfekti")
                  for slot in range(3, 6) if (name, slot) in cells]
        plural += [form.split(" ")[-1] for f, form in others
                   if "ACT" in f and "PL" in f and ("PRF" in f or ("NEG" in f and "PST" in f))]
        for word in plural:
            if word.endswith("eet"):
                nut = word[:-3] + ("ut" if last_harmonic(lemma) == 1 else "yt")
                break
    add("nut", nut)
    return {k: v[0] for k, v in found.items()}


def unglued(lemma, word):
    """A few source cells hold two variants run together (häätää: past
    "häädinhääsin" for häädin / hääsin); keep the first."""
    head = lemma[:3]
    if lemma.count(head) != 1:
        return word
    k = word.find(head, 1)
    while k > 0:
        a, b = word[:k], word[k:]
        if len(a) >= len(lemma) - 2 and len(b) >= 4 and a[-1] == b[-1]:
            return a
        k = word.find(head, k + 1)
    return word


def read_source():
    verbs = defaultdict(lambda: ({}, []))
    for raw_lemma, paradigm in common.unimorph("fin").items():
        lemma = raw_lemma.lower()
        if not accepted(lemma):
            continue
        for form, feats in paradigm:
            feats = set(feats)
            form = " ".join(unglued(lemma, w) for w in form.split(" "))
            key = table_key(feats)
            cells, others = verbs[lemma]
            if key is not None:
                cells.setdefault(key, form)
            elif feats != {"V", "NFIN"}:
                others.append((feats, form))
    return verbs


# ---- Choosing the cells ----------------------------------------------------

def mismatches(lemma, row, evidence):
    t = Model(lemma, row).table()
    return [k for k, v in evidence.items() if t.get(k) != v]


def choose(lemma, parts, evidence):
    """The smallest set of principal parts (from `parts`) that makes the
    rules reproduce as much of `evidence` as they can."""
    row = {}
    for _ in range(6):
        wrong = mismatches(lemma, row, evidence)
        added = False
        for k in wrong:
            c = responsible(k)
            if c in parts and c not in row:
                row[c] = parts[c]
                added = True
        if not added:
            break
    # A cell can also mend forms it does not show (a participle in -yt
    # sets front harmony): add any that lowers the count.
    best = len(mismatches(lemma, row, evidence))
    while best:
        gains = []
        for c in parts:
            if c not in row:
                n = len(mismatches(lemma, {**row, c: parts[c]}, evidence))
                if n < best:
                    gains.append((n, CELLS.index(c), c))
        if not gains:
            break
        best, _, c = min(gains)
        row[c] = parts[c]
    for c in list(row):
        trial = {k: v for k, v in row.items() if k != c}
        if len(mismatches(lemma, trial, evidence)) <= best:
            row = trial
    return row


def add_predicted(lemma, row, evidence, predicted, parts):
    """Adds to `row` the predicted principal parts that the rules get
    wrong, where the attested `evidence` loses nothing (a predicted cell
    may bring along attested `parts` that it would otherwise spoil: a
    participle in -nnut needs the source's imp2pl -tkaa beside it), then
    drops every cell the others make redundant."""
    guess = {DIRECT[c]: v for c, v in predicted.items() if DIRECT[c] not in evidence}
    available = {**predicted, **parts}

    def score(r):
        t = Model(lemma, r).table()
        return (sum(t.get(k) != v for k, v in evidence.items()),
                sum(t.get(k) != v for k, v in guess.items()))

    best = score(row)
    improved = True
    while improved:
        improved = False
        for c in CELLS:
            if c not in predicted or c in row:
                continue
            trial = {**row, c: predicted[c]}
            s = score(trial)
            if s >= best:
                t = Model(lemma, trial).table()
                for k, v in list(evidence.items()) + list(guess.items()):
                    f = responsible(k)
                    if t.get(k) != v and f in available and f not in trial:
                        trial[f] = available[f]
                s = score(trial)
            if s < best:
                row, best, improved = trial, s, True
    for c in list(row):
        trial = {k: v for k, v in row.items() if k != c}
        s = score(trial)
        if s <= best:
            row, best = trial, s
    return row


def build(verbs, predict=True, keep=lambda lemma: True):
    """The table rows from the source `verbs` (read_source()) and the
    hand-made rows whose lemma `keep` accepts, and the count of cells and
    rows that the model of fin_verbtypes filled."""
    hand = {}
    for line in HAND.strip().splitlines():
        w = line.split()
        if keep(w[0]):
            hand[w[0]] = dict(zip(CELLS, w[1:]))
    out = {}
    filled = defaultdict(int)
    for lemma in sorted(set(verbs) | set(hand) | {w for w in COMMON if keep(w)}):
        cells, others = verbs.get(lemma, ({}, []))
        parts = infer(lemma, cells, others)
        parts.update(hand.get(lemma, {}))
        evidence = dict(cells)
        for c, v in parts.items():
            evidence.setdefault(DIRECT[c], v)
        if lemma in hand:
            evidence.update({DIRECT[c]: v for c, v in parts.items()})
        row = choose(lemma, parts, evidence)
        if predict and lemma not in TELLING:
            predicted = {c: v for c, v in verbtypes.predict(lemma).parts.items()
                         if c not in parts}
            before = set(row)
            row = add_predicted(lemma, row, evidence, predicted, parts)
            new = [c for c in row if c not in parts]
            if new:
                filled["cells"] += len(new)
                filled["rows"] += 1
                filled["new rows"] += not before
        if row:
            out[lemma] = row
    for lemma, text in TELLING.items():
        if keep(lemma):
            out[lemma] = {c: v for c, v in zip(CELLS, text.split()) if v != "-"}
    return verbs, hand, out, filled


HEADER = """\
# Finnish principal parts: one verb a line, keyed by its first infinitive.
# Only the cells that the conjugator gets wrong are filled; "-" = the cell
# the conjugator guesses from the infinitive's shape.  Columns after imp2sg:
# p3pl (present 3pl), imp2pl (imperative 2pl), cond3sg (conditional 3sg),
# pot3sg (potential 3sg).
#
# Sources: the Finnish verb paradigms of UniMorph / SIGMORPHON (CC BY-SA 3.0,
# https://creativecommons.org/licenses/by-sa/3.0/), each cell read from a
# source form or worked back from another form of the same paradigm; plus
# rows for common verbs written by hand from the grammar of standard
# Finnish.  The tietää row adds the participle tiennyt and the imperative
# tietkää; the kevetä row (kevenee) replaces the source's kepenen.
#
# The conjugator guesses every principal part a row leaves open (and all
# of them for a verb with no row) from the shape of the infinitive, with
# the model of tools/fin_verbtypes.py (guess()): the verb type (sanoa,
# saada, tulla/pestä/ajatella, tavata/haluta, valita, vanheta), consonant
# gradation (kk/k, t/d, nt/nn, lk/lj, ...), the past in -si after lt/nt/rt,
# and listed strong stems of the old verbs that go against the pattern
# (tavata -> tapaa, todeta -> toteaa).  So a row is needed only where that
# guess is wrong: verbs of their own (olla, tehdä, juosta, tuntea ...),
# loans that double a consonant (digata -> diggaa), and the like.  The
# model's sure predictions, on the verbs whose cells the source attests
# (tools/fin_lexicon.py --validate): {right} of the {total} attested
# principal parts are right ({percent}); it declines {declined} more.
# Generated by tools/fin_lexicon.py.
# lemma\tp1sg\tp3sg\tpst1sg\tpst3sg\tnut\tpass-prs\tpass-pst\timp2sg\tp3pl\timp2pl\tcond3sg\tpot3sg
"""


def table_text(out, accuracy):
    right, total, declined = accuracy
    text = HEADER.format(right=right, total=total, declined=declined,
                         percent=f"{100.0 * right / max(total, 1):.2f}%")
    return text + "".join("\t".join([lemma] + [out[lemma].get(c, "-") for c in CELLS]) + "\n"
                          for lemma in sorted(out))


def write(out, accuracy):
    with open(OUTPUT, "w", encoding="utf-8") as f:
        f.write(table_text(out, accuracy))


def tables(kept):
    """The table from the kept source verbs, without the hand-made rows of
    held-out verbs."""
    verbs = defaultdict(lambda: ({}, []), kept)
    _, _, out, _ = build(verbs, keep=lambda lemma: not common.held_out(lemma))
    return {"fin/lexicon.tsv": table_text(out, model_accuracy(kept))}


def cell(table, key):
    name, slot = key
    v = getattr(table, name)
    return v[slot] if isinstance(v, list) else v


def score(lemma, table, verb):
    cells = verb[0]
    if table is None:
        return 0, len(cells)
    return sum(cell(table, k) == v for k, v in cells.items()), len(cells)


def figures(verbs=None):
    verbs = verbs or read_source()
    return common.figures("fin", {lemma: verbs[lemma] for lemma in sorted(verbs)}, tables, score)


def hand_rows():
    return {w[0]: dict(zip(CELLS, w[1:])) for w in map(str.split, HAND.strip().splitlines())}


def verbtypes_agreement(verbs, conjugate):
    """The model of fin_verbtypes against the module on the source verbs:
    (agree, predicted, differ), where differ lists the predicted principal
    parts that the module gives otherwise although neither the source nor a
    hand-made row says the module's form.  conjugate(lemma) is the module's
    result (None when refused)."""
    hand = hand_rows()
    agree = predicted = 0
    differ = []
    for lemma in sorted(verbs):
        table = conjugate(lemma)
        known = {**infer(lemma, *verbs[lemma]), **hand.get(lemma, {})}
        for c, v in verbtypes.predict(lemma).parts.items():
            predicted += 1
            got = cell(table, DIRECT[c]) if table else None
            if got == v:
                agree += 1
            elif known.get(c) != got:
                differ.append((lemma, c, v, got))
    return agree, predicted, differ


def committed_rows():
    lexicon = {}
    with open(OUTPUT, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            w = line.rstrip("\n").split("\t")
            lexicon[w[0]] = {c: v for c, v in zip(CELLS, w[1:]) if v != "-"}
    return lexicon


def model_differs(verbs, conjugate):
    """The source verbs and table rows whose whole table the Model above
    (with the committed row) gives otherwise than the module;
    conjugate(lemma) is the module's result."""
    lexicon = committed_rows()
    differ = []
    for lemma in sorted(set(verbs) | set(lexicon)):
        model = Model(lemma, lexicon.get(lemma, {})).table()
        if {k: cell(conjugate(lemma), k) for k in model} != model:
            differ.append(lemma)
    return differ


def check():
    import zelvo

    verbs = read_source()
    total = same = 0
    model_diff = 0
    lexicon = committed_rows()
    wrong_by_attr = defaultdict(int)
    derived_total = derived_same = 0
    for lemma in sorted(set(verbs) | set(lexicon)):
        r = zelvo.conjugate(lemma, "fin")
        got = {}
        for (name, slot) in Model(lemma, {}).table():
            v = getattr(r, name)
            got[name, slot] = v[slot] if isinstance(v, list) else v
        if got != Model(lemma, lexicon.get(lemma, {})).table():
            model_diff += 1
        for k, v in verbs.get(lemma, ({}, []))[0].items():
            total += 1
            derived = k not in DIRECT_KEYS
            derived_total += derived
            if got[k] == v:
                same += 1
                derived_same += derived
            else:
                wrong_by_attr[k[0]] += 1
    print(f"lexicon rows: {len(lexicon)}")
    print(f"source lemmas (single words): {len(verbs)}")
    print(f"source cells reproduced: {same}/{total} = {100.0 * same / max(total, 1):.2f}%")
    print(f"cells that are not themselves a principal part: {derived_same}/{derived_total} = "
          f"{100.0 * derived_same / max(derived_total, 1):.2f}%")
    print("misses by attribute:", dict(sorted(wrong_by_attr.items(), key=lambda x: -x[1])))
    print(f"verbs where the model here and the module differ: {model_diff}")
    hand_total = hand_same = 0
    for line in HAND.strip().splitlines():
        w = line.split()
        r = zelvo.conjugate(w[0], "fin")
        for c, v in zip(CELLS, w[1:]):
            name, slot = DIRECT[c]
            got = getattr(r, name)
            hand_total += 1
            hand_same += (got[slot] if isinstance(got, list) else got) == v
    print(f"hand-written principal parts reproduced: {hand_same}/{hand_total}")
    agree, predicted, differ = verbtypes_agreement(verbs, lambda lemma: zelvo.conjugate(lemma, "fin"))
    print(f"fin_verbtypes predictions the module gives: {agree}/{predicted}; the others are "
          f"attested otherwise or written by hand, save {len(differ)}")
    for m in differ[:10]:
        print("  lemma %s %s: model %s, module %s" % m)
    common.report("fin", figures(verbs))


def model_accuracy(verbs):
    """(right, total, declined): the source's principal parts that the model
    of fin_verbtypes predicts right, predicts, and declines to predict."""
    right = total = declined = 0
    for lemma in verbs:
        p = verbtypes.predict(lemma)
        for c, v in infer(lemma, *verbs[lemma]).items():
            if c in p.parts:
                total += 1
                right += p.parts[c] == v
            else:
                declined += 1
    return right, total, declined


def validate():
    """How well the model of fin_verbtypes predicts what the source attests:
    its principal parts, the table cells they decide, and, on the verbs
    with a whole paradigm, how a verb known from its participle alone
    fares with and without the model."""
    verbs = read_source()
    total, right, declined = Counter(), Counter(), Counter()
    misses = []
    cell_total = cell_right = 0
    for lemma in sorted(verbs):
        cells, others = verbs[lemma]
        parts = infer(lemma, cells, others)
        p = verbtypes.predict(lemma)
        for c, v in parts.items():
            if c not in p.parts:
                declined[p.unsure.get(c, "verb left to the hand rows" if p.kind == "own"
                                      else "shape not modelled")] += 1
                continue
            total[p.kind] += 1
            if p.parts[c] == v:
                right[p.kind] += 1
            else:
                misses.append(f"{lemma} {c}: source {v}, model {p.parts[c]}")
        table = Model(lemma, p.parts).table()
        for k, v in cells.items():
            if responsible(k) in p.parts:
                cell_total += 1
                cell_right += table[k] == v
    n, ok = sum(total.values()), sum(right.values())
    print(f"principal parts attested in the source and predicted: {ok}/{n} = "
          f"{100.0 * ok / max(n, 1):.2f}% right")
    for kind in sorted(total):
        print(f"  type {kind}: {right[kind]}/{total[kind]}")
    print(f"attested principal parts the model declines: {sum(declined.values())}")
    for reason, k in declined.most_common():
        print(f"  {k:5d}  {reason}")
    print(f"attested table cells built from predicted parts: {cell_right}/{cell_total} = "
          f"{100.0 * cell_right / max(cell_total, 1):.2f}% right")
    print("misses:")
    for m in misses:
        print("  " + m)
    # Verbs with a whole paradigm, seen through their participle only.
    n = with_model = without = 0
    for lemma in sorted(verbs):
        cells, others = verbs[lemma]
        parts = infer(lemma, cells, others)
        if len(parts) < 11 or "nut" not in parts:
            continue
        evidence = {DIRECT["nut"]: parts["nut"]}
        row = choose(lemma, {"nut": parts["nut"]}, evidence)
        predicted = {c: v for c, v in verbtypes.predict(lemma).parts.items() if c != "nut"}
        filled = add_predicted(lemma, row, evidence, predicted, {"nut": parts["nut"]})
        bare, full = Model(lemma, row).table(), Model(lemma, filled).table()
        n += len(cells)
        without += sum(bare[k] == v for k, v in cells.items())
        with_model += sum(full[k] == v for k, v in cells.items())
    print(f"whole paradigms rebuilt from the participle alone: {without}/{n} = "
          f"{100.0 * without / max(n, 1):.2f}% of the cells without the model, "
          f"{with_model}/{n} = {100.0 * with_model / max(n, 1):.2f}% with it")


def main(argv):
    if "--check" in argv:
        check()
        return
    if "--validate" in argv:
        validate()
        return
    verbs, hand, out, filled = build(read_source())
    write(out, model_accuracy(verbs))
    print(f"{len(out)} rows written to {os.path.relpath(OUTPUT, ROOT)} "
          f"({len(verbs)} source lemmas, {len(hand)} hand rows)")
    print(f"filled by the model: {filled['cells']} cells in {filled['rows']} rows "
          f"({filled['new rows']} rows that would otherwise be absent)")


if __name__ == "__main__":
    main(sys.argv[1:])
