"""Hand-written Italian data for tools/ita_lexicon.py: the irregular rows,
the strong verbs, the class list and the auxiliary list, from the grammar of
standard Italian.  The source paradigms add to the strong and class lists
(see ita_lexicon.py)."""

# ---------------------------------------------------------------------------
# The irregular lexicon.  One entry per row:
#   lemma | pres1..pres6 | subj6 | pr6 | fut_stem | pp | impf6 | ger | imp2
# Forms in a cell are blank-separated here; "-" = made by rule.  A lemma
# ending in "+" also serves every infinitive that ends in it, with the part
# in front carried onto every form.
IRREGULAR = """
essere | sono sei è siamo siete sono | sia sia sia siamo siate siano | fui fosti fu fummo foste furono | sar | stato | ero eri era eravamo eravate erano | - | sii
avere | ho hai ha abbiamo avete hanno | abbia abbia abbia abbiamo abbiate abbiano | ebbi avesti ebbe avemmo aveste ebbero | avr | avuto | - | - | abbi
andare | vado vai va andiamo andate vanno | vada vada vada andiamo andiate vadano | andai andasti andò andammo andaste andarono | andr | - | - | - | va'
dare | do dai dà diamo date danno | dia dia dia diamo diate diano | diedi desti diede demmo deste diedero | dar | - | - | - | da'
ridare | ridò ridai ridà ridiamo ridate ridanno | ridia ridia ridia ridiamo ridiate ridiano | ridiedi ridesti ridiede ridemmo rideste ridiedero | ridar | - | - | - | ridai
stare | sto stai sta stiamo state stanno | stia stia stia stiamo stiate stiano | stetti stesti stette stemmo steste stettero | star | - | - | - | sta'
fare | faccio fai fa facciamo fate fanno | faccia faccia faccia facciamo facciate facciano | feci facesti fece facemmo faceste fecero | far | fatto | facevo facevi faceva facevamo facevate facevano | facendo | fa'
dire | dico dici dice diciamo dite dicono | dica dica dica diciamo diciate dicano | dissi dicesti disse dicemmo diceste dissero | dir | detto | dicevo dicevi diceva dicevamo dicevate dicevano | dicendo | di'
bere | bevo bevi beve beviamo bevete bevono | beva beva beva beviamo beviate bevano | bevvi bevesti bevve bevemmo beveste bevvero | berr | bevuto | bevevo bevevi beveva bevevamo bevevate bevevano | bevendo | bevi
dovere | devo devi deve dobbiamo dovete devono | debba debba debba dobbiamo dobbiate debbano | dovetti dovesti dovette dovemmo doveste dovettero | dovr | - | - | - | -
potere | posso puoi può possiamo potete possono | possa possa possa possiamo possiate possano | potei potesti poté potemmo poteste poterono | potr | - | - | - | -
volere | voglio vuoi vuole vogliamo volete vogliono | voglia voglia voglia vogliamo vogliate vogliano | volli volesti volle volemmo voleste vollero | vorr | - | - | - | vogli
sapere | so sai sa sappiamo sapete sanno | sappia sappia sappia sappiamo sappiate sappiano | seppi sapesti seppe sapemmo sapeste seppero | sapr | - | - | - | sappi
venire+ | vengo vieni viene veniamo venite vengono | venga venga venga veniamo veniate vengano | venni venisti venne venimmo veniste vennero | verr | venuto | - | - | vieni
tenere+ | tengo tieni tiene teniamo tenete tengono | tenga tenga tenga teniamo teniate tengano | tenni tenesti tenne tenemmo teneste tennero | terr | - | - | - | tieni
uscire+ | esco esci esce usciamo uscite escono | esca esca esca usciamo usciate escano | uscii uscisti uscì uscimmo usciste uscirono | - | - | - | - | esci
porre+ | pongo poni pone poniamo ponete pongono | ponga ponga ponga poniamo poniate pongano | posi ponesti pose ponemmo poneste posero | porr | posto | ponevo ponevi poneva ponevamo ponevate ponevano | ponendo | poni
trarre+ | traggo trai trae traiamo traete traggono | tragga tragga tragga traiamo traiate traggano | trassi traesti trasse traemmo traeste trassero | trarr | tratto | traevo traevi traeva traevamo traevate traevano | traendo | trai
durre+ | duco duci duce duciamo ducete ducono | duca duca duca duciamo duciate ducano | dussi ducesti dusse ducemmo duceste dussero | durr | dotto | ducevo ducevi duceva ducevamo ducevate ducevano | ducendo | duci
scegliere+ | scelgo scegli sceglie scegliamo scegliete scelgono | scelga scelga scelga scegliamo scegliate scelgano | scelsi scegliesti scelse scegliemmo sceglieste scelsero | - | scelto | - | - | scegli
cogliere+ | colgo cogli coglie cogliamo cogliete colgono | colga colga colga cogliamo cogliate colgano | colsi cogliesti colse cogliemmo coglieste colsero | - | colto | - | - | cogli
togliere+ | tolgo togli toglie togliamo togliete tolgono | tolga tolga tolga togliamo togliate tolgano | tolsi togliesti tolse togliemmo toglieste tolsero | - | tolto | - | - | togli
salire+ | salgo sali sale saliamo salite salgono | salga salga salga saliamo saliate salgano | salii salisti salì salimmo saliste salirono | - | - | - | - | sali
piacere+ | piaccio piaci piace piacciamo piacete piacciono | piaccia piaccia piaccia piacciamo piacciate piacciano | piacqui piacesti piacque piacemmo piaceste piacquero | - | piaciuto | - | - | piaci
tacere+ | taccio taci tace tacciamo tacete tacciono | taccia taccia taccia tacciamo tacciate tacciano | tacqui tacesti tacque tacemmo taceste tacquero | - | taciuto | - | - | taci
giacere+ | giaccio giaci giace giacciamo giacete giacciono | giaccia giaccia giaccia giacciamo giacciate giacciano | giacqui giacesti giacque giacemmo giaceste giacquero | - | giaciuto | - | - | giaci
sedere+ | siedo siedi siede sediamo sedete siedono | sieda sieda sieda sediamo sediate siedano | sedetti sedesti sedette sedemmo sedeste sedettero | - | - | - | - | siedi
vedere+ | vedo vedi vede vediamo vedete vedono | veda veda veda vediamo vediate vedano | vidi vedesti vide vedemmo vedeste videro | vedr | visto | - | - | vedi
cadere+ | cado cadi cade cadiamo cadete cadono | cada cada cada cadiamo cadiate cadano | caddi cadesti cadde cademmo cadeste caddero | cadr | - | - | - | cadi
vivere+ | vivo vivi vive viviamo vivete vivono | viva viva viva viviamo viviate vivano | vissi vivesti visse vivemmo viveste vissero | vivr | vissuto | - | - | vivi
valere+ | valgo vali vale valiamo valete valgono | valga valga valga valiamo valiate valgano | valsi valesti valse valemmo valeste valsero | varr | valso | - | - | vali
cucire+ | cucio cuci cuce cuciamo cucite cuciono | cucia cucia cucia cuciamo cuciate cuciano | cucii cucisti cucì cucimmo cuciste cucirono | - | - | - | - | cuci
cuocere+ | cuocio cuoci cuoce cuociamo cuocete cuociono | cuocia cuocia cuocia cuociamo cuociate cuociano | cossi cuocesti cosse cuocemmo cuoceste cossero | - | cotto | - | - | cuoci
spegnere+ | spengo spegni spegne spegniamo spegnete spengono | spenga spenga spenga spegniamo spegniate spengano | spensi spegnesti spense spegnemmo spegneste spensero | - | spento | - | - | spegni
sciogliere+ | sciolgo sciogli scioglie sciogliamo sciogliete sciolgono | sciolga sciolga sciolga sciogliamo sciogliate sciolgano | sciolsi sciogliesti sciolse sciogliemmo scioglieste sciolsero | - | sciolto | - | - | sciogli
nuocere+ | nuoccio nuoci nuoce nuociamo nuocete nuocciono | nuoccia nuoccia nuoccia nuociamo nuociate nuocciano | nocqui nuocesti nocque nuocemmo nuoceste nocquero | - | nuociuto | - | - | nuoci
morire | muoio muori muore moriamo morite muoiono | muoia muoia muoia moriamo moriate muoiano | morii moristi morì morimmo moriste morirono | - | morto | - | - | muori
udire | odo odi ode udiamo udite odono | oda oda oda udiamo udiate odano | udii udisti udì udimmo udiste udirono | - | - | - | - | odi
riempire | riempio riempi riempie riempiamo riempite riempiono | riempia riempia riempia riempiamo riempiate riempiano | riempii riempisti riempì riempimmo riempiste riempirono | - | riempito | - | riempiendo | riempi
empire | empio empi empie empiamo empite empiono | empia empia empia empiamo empiate empiano | empii empisti empì empimmo empiste empirono | - | empito | - | empiendo | empi
parere | paio pari pare paiamo parete paiono | paia paia paia paiamo paiate paiano | parvi paresti parve paremmo pareste parvero | parr | parso | - | - | -
dolere | dolgo duoli duole doliamo dolete dolgono | dolga dolga dolga doliamo doliate dolgano | dolsi dolesti dolse dolemmo doleste dolsero | dorr | doluto | - | - | duoli
rimanere | rimango rimani rimane rimaniamo rimanete rimangono | rimanga rimanga rimanga rimaniamo rimaniate rimangano | rimasi rimanesti rimase rimanemmo rimaneste rimasero | rimarr | rimasto | - | - | rimani
permanere | permango permani permane permaniamo permanete permangono | permanga permanga permanga permaniamo permaniate permangano | permasi permanesti permase permanemmo permaneste permasero | permarr | permaso | - | - | permani
provvedere | provvedo provvedi provvede provvediamo provvedete provvedono | provveda provveda provveda provvediamo provvediate provvedano | provvidi provvedesti provvide provvedemmo provvedeste provvidero | - | provveduto | - | - | provvedi
compiere | compio compi compie compiamo compiete compiono | compia compia compia compiamo compiate compiano | compiei compiesti compié compiemmo compieste compierono | compir | compiuto | compivo compivi compiva compivamo compivate compivano | compiendo | compi
ringiovenire | ringiovenisco ringiovenisci ringiovenisce ringioveniamo ringiovenite ringioveniscono | ringiovenisca ringiovenisca ringiovenisca ringioveniamo ringioveniate ringioveniscano | ringiovenii ringiovenisti ringiovenì ringiovenimmo ringioveniste ringiovenirono | - | - | - | - | -
godere | godo godi gode godiamo godete godono | goda goda goda godiamo godiate godano | godei godesti godé godemmo godeste goderono | godr | - | - | - | godi
solere | soglio suoli suole sogliamo solete sogliono | soglia soglia soglia sogliamo sogliate sogliano | solei solesti solé solemmo soleste solerono | - | solito | - | - | -
"""

# Compounds of the verbs above that match only themselves: their forms are
# those of the simple verb behind the prefix, a stressed monosyllable taking
# its accent (rifà, risò); the compounds of fare and dire make their tu
# imperative from the 2sg (rifai, predici).
COMPOUNDS = {
    "fare": """rifare strafare sopraffare contraffare assuefare liquefare putrefare rarefare
        stupefare tumefare torrefare disfare ridisfare soddisfare sodisfare disassuefare
        mansuefare tepefare artefare benefare malfare misfare perfare prefare sfare""",
    "dire": """benedire maledire contraddire contradire disdire predire ridire interdire indire
        addire ribenedire strabenedire stramaledire""",
    "bere": "strabere",
    "volere": "rivolere disvolere stravolere",
    "potere": "ripotere prepotere",
    "sapere": "risapere presapere strasapere soprassapere",
    "godere": "stragodere",
}

# The -parire family (appaio, apparvi, apparso), by prefix; sparire is
# regular (sparisco) and not one of them.
PARIRE = "ap com scom riap ricom tras dis"

# ---------------------------------------------------------------------------
# Strong verbs: lemma, passato remoto 1sg, past participle ("-" = by rule).
# Bound stems (primere, cludere, fendere ...) serve their whole family.
STRONG = """
accendere accesi acceso
affiggere affissi affisso
fliggere flissi flitto
ardere arsi arso
aprire - aperto
coprire - coperto
offrire - offerto
soffrire - sofferto
seppellire - sepolto
assumere assunsi assunto
presumere presunsi presunto
chiedere chiesi chiesto
chiudere chiusi chiuso
ludere lusi luso
cidere cisi ciso
conoscere conobbi conosciuto
correre corsi corso
crescere crebbi cresciuto
mescere - mesciuto
cuotere cossi cosso
decidere decisi deciso
ridere risi riso
dividere divisi diviso
fendere fesi feso
dipendere dipesi dipeso
appendere appesi appeso
sospendere sospesi sospeso
spendere spesi speso
dirigere diressi diretto
erigere eressi eretto
redigere redassi redatto
esigere - esatto
discutere discussi discusso
cutere cussi cusso
pellere pulsi pulso
emergere emersi emerso
mergere mersi merso
ergere ersi erto
tergere tersi terso
spergere spersi sperso
spargere sparsi sparso
esprimere espressi espresso
primere pressi presso
redimere redensi redento
fingere finsi finto
cingere cinsi cinto
tingere tinsi tinto
pingere pinsi pinto
spingere spinsi spinto
stringere strinsi stretto
giungere giunsi giunto
mungere munsi munto
pungere punsi punto
ungere unsi unto
piangere piansi pianto
frangere fransi franto
fondere fusi fuso
friggere frissi fritto
figgere fissi fisso
sconfiggere sconfissi sconfitto
trafiggere trafissi trafitto
stinguere stinsi stinto
volvere - voluto
lidere lisi liso
leggere lessi letto
reggere ressi retto
proteggere protessi protetto
struggere strussi strutto
mettere misi messo
muovere mossi mosso
nascere nacqui nato
nascondere nascosi nascosto
rispondere risposi risposto
perdere persi perso
piovere piovvi piovuto
porgere porsi porto
scorgere scorsi scorto
sorgere sorsi sorto
accorgere accorsi accorto
prendere presi preso
radere rasi raso
vadere vasi vaso
suadere suasi suaso
rodere rosi roso
plodere plosi ploso
ledere lesi leso
mordere morsi morso
rendere resi reso
rompere ruppi rotto
scendere scesi sceso
scindere scissi scisso
scrivere scrissi scritto
sistere - sistito
solvere solsi solto
tendere tesi teso
torcere torsi torto
uccidere uccisi ucciso
vincere vinsi vinto
volgere volsi volto
concedere concessi concesso
succedere successi successo
annettere - annesso
connettere - connesso
vergere - -
flettere flessi flesso
espandere espansi espanso
intridere intrisi intriso
"""

# ---------------------------------------------------------------------------
# The class list.  plain: -ire verbs without -isc-; ii: -iare verbs whose i
# is stressed in the present (invio, invii, inviino); etti: -ere verbs with
# the remoto in -etti.
PLAIN = """
    dormire sentire aprire seguire partire
    acconsentire consentire assentire dissentire presentire risentire
    riaprire coprire ricoprire scoprire riscoprire offrire soffrire
    vestire rivestire svestire travestire investire
    servire disservire
    inseguire proseguire conseguire susseguire perseguire eseguire rieseguire
    fuggire sfuggire rifuggire
    bollire ribollire
    avvertire convertire divertire invertire pervertire sovvertire riconvertire
    mentire pentire
    ripartire dipartire
    nutrire sortire languire
"""
# The roots of the closed set of -ire verbs without -isc-, which serve their
# compounds too, and the compounds on them that take -isc- (as
# kPlainIreRoots and kIscOnPlainRoots in src/ita.cpp).
PLAIN_ROOTS = """
    aprire bollire coprire cucire dormire empire fuggire mentire offrire partire
    pentire seguire sentire servire soffrire vertire vestire
"""
ISC_ON_PLAIN_ROOTS = "smentire impartire compartire spartire bipartire tripartire asservire"
II = "inviare spiare avviare espiare rinviare sciare deviare sviare traviare fuorviare ovviare obliare riavviare"
ETTI = ""

# ---------------------------------------------------------------------------
# Auxiliary: verbs that take essere, and those that take either (essere
# intransitively, avere transitively or by usage).  Not listed: avere.
ESSERE = """
    andare riandare venire avvenire divenire provenire pervenire sopravvenire
    intervenire svenire
    arrivare giungere sopraggiungere partire tornare ritornare entrare rientrare
    uscire riuscire fuoriuscire restare rimanere permanere stare essere
    diventare nascere rinascere morire cadere ricadere accadere scadere decadere
    succedere apparire comparire scomparire riapparire sparire svanire
    piacere dispiacere bastare sembrare parere costare dipendere
    esistere preesistere sussistere coesistere occorrere capitare
    emergere riemergere sorgere risorgere insorgere
    fuggire scappare sfuggire
    tramontare sbocciare appassire fiorire sfiorire
    arrossire impallidire ammutolire dimagrire
    inorridire impazzire ammattire rinsavire
    ammuffire avvizzire intristire incanutire
    sopravvivere crollare sprofondare scoppiare
    decedere perire sottostare
    risultare constare spettare garbare bisognare
    incorrere intercorrere decorrere accorrere
    rincasare subentrare addivenire
    ammalare
    diventare ridiventare
    sgorgare
    pervenire
    annottare imbrunire


"""
EITHER = """
    correre ricorrere scorrere trascorrere
    vivere
    salire risalire scendere discendere
    passare ripassare
    cominciare ricominciare iniziare finire terminare continuare cessare
    aumentare diminuire crescere calare avanzare
    cambiare mutare migliorare peggiorare
    durare
    piovere nevicare grandinare tuonare lampeggiare
    atterrare decollare approdare sbarcare espatriare emigrare immigrare
    affondare naufragare
    fallire
    gelare congelare
    inciampare scivolare rotolare precipitare
    volare
    saltare
    convenire
    valere prevalere equivalere
    importare interessare toccare
    procedere retrocedere recedere
    ingrassare
    esplodere
    evaporare
    bruciare

    suonare
    trasalire
    giacere

    mancare guarire rinvenire ripartire dimorare trapassare evadere invecchiare ringiovanire ingiallire imbruttire inaridire affogare annegare spuntare soggiacere zampillare compiacere sovvenire marcire
"""
