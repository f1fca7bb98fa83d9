"""Faroese: cells by feature tag, from the override table or by the weak rules."""

import pytest

import zelvo

BENCH_VERBS = ["kalla", "telja", "koma", "vera", "døma", "hava", "fara", "byrja"]


def conj(word):
    return zelvo.conjugate(word, "fao")


def table(r):
    return (r.present, r.past, r.imperative, r.supine, r.present_participle, r.past_participle)


@pytest.mark.parametrize(
    "word,present,past,imperative,supine,participles",
    [
        # -aði by the rules; the singular imperative is the infinitive.
        ("kalla", ["kalli", "kallar", "kallar", "kalla"],
         ["kallaði", "kallaði", "kallaði", "kallaðu"], ["kalla", "kallið"], "kallað",
         ["kallandi", "kallaður"]),
        # The row wins cell by cell; the rules fill the plural imperative
        # and the present participle.
        ("telja", ["telji", "telur", "telur", "telja"], ["taldi", "taldi", "taldi", "taldu"],
         ["tel", "teljið"], "talt", ["teljandi", "taldur"]),
        # Strong, from its row: not the weak rules' komar, komaði.
        ("koma", ["komi", "kemur", "kemur", "koma"], ["kom", "komst", "kom", "komu"],
         ["kom", "komið"], "komið", ["komandi", "komin"]),
        # -di/-ti guessed from a rounded root vowel.
        ("døma", ["dømi", "dømir", "dømir", "døma"], ["dømdi", "dømdi", "dømdi", "dømdu"],
         ["døm", "dømið"], "dømt", ["dømandi", "dømdur"]),
        # Strong by the rules: the í-ei-i series.
        ("bíta", ["bíti", "bítur", "bítur", "bíta"], ["beit", "beitst", "beit", "bitu"],
         ["bít", "bítið"], "bitið", ["bítandi", "bitin"]),
    ],
)
def test_whole_tables(word, present, past, imperative, supine, participles):
    r = conj(word)
    assert r.infinitive == word
    assert table(r) == (present, past, imperative, supine, *participles)


# present 1sg, 3sg, past 3sg, imperative 2sg, supine
@pytest.mark.parametrize(
    "word,pres1,pres3,past3,imp,supine",
    [
        # -ja verbs keep their j in the -aði class.
        ("byrja", "byrji", "byrjar", "byrjaði", "byrja", "byrjað"),
        ("tryggja", "tryggji", "tryggjar", "tryggjaði", "tryggja", "tryggjað"),
        # -di/-ti by the rules: d after a voiced sound, ð doubled to dd, t
        # after t.
        ("hoyra", "hoyri", "hoyrir", "hoyrdi", "hoyr", "hoyrt"),
        ("føða", "føði", "føðir", "føddi", "føð", "føtt"),
        ("broyta", "broyti", "broytir", "broytti", "broyt", "broytt"),
        # -di/-ti from rows, where the shape says -aði.
        ("byggja", "byggi", "byggir", "bygdi", "bygg", "bygt"),
        ("benda", "bendi", "bendir", "bendi", "bend", "bent"),
        ("keypa", "keypi", "keypir", "keypti", "keyp", "keypt"),
        # Rows of the source: strong and irregular verbs.
        ("taka", "taki", "tekur", "tók", "tak", "tikið"),
        ("fara", "fari", "fer", "fór", "far", "farið"),
        ("hava", "havi", "hevur", "hevði", "hav", "havt"),
        ("vera", "eri", "er", "var", "ver", "verið"),
        ("bjóða", "bjóði", "býður", "beyð", "bjóð", "boðið"),
        # Audit: strong verbs the source lacks, kunna, leita (-aði), and a
        # source cell that ran two forms together (fallfell).
        ("drekka", "drekki", "drekkur", "drakk", "drekk", "drukkið"),
        ("finna", "finni", "finnur", "fann", "finn", "funnið"),
        ("eta", "eti", "etur", "át", "et", "etið"),
        ("syngja", "syngi", "syngur", "sang", "syng", "sungið"),
        ("kunna", "kann", "kann", "kundi", None, "kunnað"),
        ("leita", "leiti", "leitar", "leitaði", "leita", "leitað"),
        ("falla", "falli", "fellur", "fall", "fall", "fallið"),
    ],
)
def test_principal_cells(word, pres1, pres3, past3, imp, supine):
    r = conj(word)
    assert (r.present[0], r.present[2], r.past[2], r.imperative[0], r.supine) == (
        pres1, pres3, past3, imp, supine)


# Audit: the source has no participles; the table gives each verb the one of
# its class where the rules' guess is another.
@pytest.mark.parametrize(
    "word,participle",
    [("taka", "tikin"), ("fara", "farin"), ("keypa", "keyptur"), ("selja", "seldur"),
     ("bjóða", "boðin"), ("koma", "komin"), ("elska", "elskaður"), ("hoyra", "hoyrdur"),
     ("siga", "sagdur"), ("leggja", "lagdur"), ("heingja", "hongdur"),
     # vera's is the form of its supine; the preterite-presents have none.
     ("vera", "verið"), ("vilja", None), ("skula", None), ("kunna", None), ("vita", None),
     ("eiga", None),
     # strong verða: vorðin, not a weak verddur; síggja: sæddur.
     ("verða", "vorðin"), ("síggja", "sæddur"), ("mega", None), ("munna", None)],
)
def test_past_participle(word, participle):
    assert conj(word).past_participle == participle


def test_row_only_lemma_without_final_a():
    # A middle-voice verb of the table: its row gives what it has, the rest
    # is absent.
    r = conj("ferðast")
    assert r.present == ["ferðist", "ferðast", "ferðast", "ferðast"]
    assert r.imperative == [None, None]
    assert (r.present_participle, r.past_participle) == (None, None)


@pytest.mark.parametrize(
    "text,infinitive",
    [("kalla", "kalla"), ("  kalla\t", "kalla"), ("Kalla", "kalla"), ("KOMA", "koma"),
     # Capitals are folded only to reach a key of the table.
     ("Mæla", "Mæla"), ("Xyzda", "Xyzda"),
     # A verb in long á typed without the a written after it.
     ("fá", "fáa"), ("spá", "spáa"), ("ná", "náa"), ("flá", "fláa")],
)
def test_accepted(text, infinitive):
    assert conj(text).infinitive == infinitive


@pytest.mark.parametrize(
    "text", ["", "   ", "kalla meg", "hoyr", "a", "A", "1a", "kalla1", "kallа", "døm", "ferðas"],
)
def test_refused(text):
    with pytest.raises(ValueError) as e:
        conj(text)
    assert str(e.value).startswith("not a Faroese infinitive: ")


def test_class_conventions():
    r = conj("kalla")
    assert repr(r) == 'FaroeseConjugation("kalla")'
    assert type(r).__doc__ == "The conjugation table of one Faroese verb."
    assert list(type(r)._fields) == [
        "infinitive", "present", "past", "imperative", "supine", "present_participle",
        "past_participle"]


@pytest.mark.parametrize(
    "word,present,past,imperative,supine",
    [
        # A compound takes the row of its last part, the prefix put back.
        ("yvirtaka", ["yvirtaki", "yvirtekur", "yvirtekur", "yvirtaka"],
         ["yvirtók", "yvirtókst", "yvirtók", "yvirtóku"], ["yvirtak", "yvirtakið"], "yvirtikið"),
        # Short e before j: a in the past, -ur after l, the j kept after r.
        ("velja", ["velji", "velur", "velur", "velja"], ["valdi", "valdi", "valdi", "valdu"],
         ["vel", "veljið"], "valt"),
        ("berja", ["berji", "berjir", "berjir", "berja"], ["bardi", "bardi", "bardi", "bardu"],
         ["berj", "berjið"], "bart"),
        # No j written before i after k.
        ("ynskja", ["ynski", "ynskir", "ynskir", "ynskja"],
         ["ynskti", "ynskti", "ynskti", "ynsktu"], ["ynsk", "ynskið"], "ynskt"),
        # e takes -di, but -aði after a final k; y -di, but -aði before nd.
        ("kenna", ["kenni", "kennir", "kennir", "kenna"], ["kendi", "kendi", "kendi", "kendu"],
         ["kenna", "kennið"], "kent"),
        ("spreka", ["spreki", "sprekar", "sprekar", "spreka"],
         ["sprekaði", "sprekaði", "sprekaði", "sprekaðu"], ["spreka", "sprekið"], "sprekað"),
        ("fylla", ["fylli", "fyllir", "fyllir", "fylla"], ["fylti", "fylti", "fylti", "fyltu"],
         ["fyll", "fyllið"], "fylt"),
        ("mynda", ["myndi", "myndar", "myndar", "mynda"],
         ["myndaði", "myndaði", "myndaði", "myndaðu"], ["mynda", "myndið"], "myndað"),
        # -ti after æ and l or n.
        ("mæla", ["mæli", "mælir", "mælir", "mæla"], ["mælti", "mælti", "mælti", "mæltu"],
         ["mæl", "mælið"], "mælt"),
        # Strong ú before p and ó before t, as jó: krýpur, kreyp, krupu, kropið.
        ("krúpa", ["krúpi", "krýpur", "krýpur", "krúpa"], ["kreyp", "kreypst", "kreyp", "krupu"],
         ["krúp", "krúpið"], "kropið"),
        ("bróta", ["bróti", "brýtur", "brýtur", "bróta"], ["breyt", "breytst", "breyt", "brutu"],
         ["brót", "brótið"], "brotið"),
        # ø + kk is strong: støkkur, stakk, stakst, stukku, stokkið.
        ("støkka", ["støkki", "støkkur", "støkkur", "støkka"],
         ["stakk", "stakst", "stakk", "stukku"], ["støkk", "støkkið"], "stokkið"),
        # A long vowel + gv or ggj: ý in the present, -ði in the past.
        ("trúgva", ["trúgvi", "trýrt", "trýr", "trúgva"], ["trúði", "trúði", "trúði", "trúðu"],
         ["trúgv", "trúgvið"], "trúð"),
        ("spýggja", ["spýggi", "spýrt", "spýr", "spýggja"], ["spýði", "spýði", "spýði", "spýðu"],
         ["spýggj", "spýggið"], "spýð"),
        # jú + gv is strong, the j kept.
        ("fljúgva", ["fljúgvi", "fljýgur", "fljýgur", "fljúgva"],
         ["fljeyg", "fljeygst", "fljeyg", "fljugu"], ["fljúg", "fljúgið"], "fljogið"),
        # A root ending in a vowel: -ddi, -tt.
        ("ýa", ["ýi", "ýir", "ýir", "ýa"], ["ýddi", "ýddi", "ýddi", "ýddu"], ["ý", "ýið"], "ýtt"),
        # Short y before one consonant: -ur, u in the past.
        ("flyta", ["flyti", "flytur", "flytur", "flyta"], ["flutti", "flutti", "flutti", "fluttu"],
         ["flyt", "flytið"], "flutt"),
        # A consonant + l, r, n or k takes -aði whatever the vowel; not e + vn.
        ("ætla", ["ætli", "ætlar", "ætlar", "ætla"], ["ætlaði", "ætlaði", "ætlaði", "ætlaðu"],
         ["ætla", "ætlið"], "ætlað"),
        ("følna", ["følni", "følnar", "følnar", "følna"],
         ["følnaði", "følnaði", "følnaði", "følnaðu"], ["følna", "følnið"], "følnað"),
        ("hækka", ["hækki", "hækkar", "hækkar", "hækka"],
         ["hækkaði", "hækkaði", "hækkaði", "hækkaðu"], ["hækka", "hækkið"], "hækkað"),
        ("nevna", ["nevni", "nevnir", "nevnir", "nevna"], ["nevndi", "nevndi", "nevndi", "nevndu"],
         ["nevn", "nevnið"], "nevnt"),
        # ei before ng, nk is o in the past: hongdi, hongt; skonkti.
        ("heingja", ["heingi", "heingir", "heingir", "heingja"],
         ["hongdi", "hongdi", "hongdi", "hongdu"], ["heingj", "heingjið"], "hongt"),
        ("treingja", ["treingi", "treingir", "treingir", "treingja"],
         ["trongdi", "trongdi", "trongdi", "trongdu"], ["treingj", "treingjið"], "trongt"),
        # -ti after íl, øn, enn and yll as after æ + l or n: smílti, lønti,
        # flenti, spenti, fylti; but føla, føldi and kenna, kendi (its row).
        ("smíla", ["smíli", "smílir", "smílir", "smíla"], ["smílti", "smílti", "smílti", "smíltu"],
         ["smíl", "smílið"], "smílt"),
        ("løna", ["løni", "lønir", "lønir", "løna"], ["lønti", "lønti", "lønti", "løntu"],
         ["løn", "lønið"], "lønt"),
        ("flenna", ["flenni", "flennir", "flennir", "flenna"],
         ["flenti", "flenti", "flenti", "flentu"], ["flenn", "flennið"], "flent"),
        ("spenna", ["spenni", "spennir", "spennir", "spenna"],
         ["spenti", "spenti", "spenti", "spentu"], ["spenn", "spennið"], "spent"),
        ("føla", ["føli", "følir", "følir", "føla"], ["føldi", "føldi", "føldi", "føldu"],
         ["føl", "følið"], "følt"),
        # blása is strong: blæs, bles, blósu, blásið.
        ("blása", ["blási", "blæs", "blæs", "blása"], ["bles", "blest", "bles", "blósu"],
         ["blás", "blásið"], "blásið"),
        # í before l, r is weak -di.
        ("skíra", ["skíri", "skírir", "skírir", "skíra"], ["skírdi", "skírdi", "skírdi", "skírdu"],
         ["skír", "skírið"], "skírt"),
        # í before n is weak too: bína, bíndi; skína is strong.
        ("bína", ["bíni", "bínir", "bínir", "bína"], ["bíndi", "bíndi", "bíndi", "bíndu"],
         ["bín", "bínið"], "bínt"),
        ("skína", ["skíni", "skínur", "skínur", "skína"], ["skein", "skeinst", "skein", "skinu"],
         ["skín", "skínið"], "skinið"),
        # i takes -aði, but -di/-ti before pp, ft, st, tt.
        ("klippa", ["klippi", "klippir", "klippir", "klippa"],
         ["klipti", "klipti", "klipti", "kliptu"], ["klipp", "klippið"], "klipt"),
        ("hitta", ["hitti", "hittir", "hittir", "hitta"], ["hitti", "hitti", "hitti", "hittu"],
         ["hitt", "hittið"], "hitt"),
        ("fiska", ["fiski", "fiskar", "fiskar", "fiska"],
         ["fiskaði", "fiskaði", "fiskaði", "fiskaðu"], ["fiska", "fiskið"], "fiskað"),
        # ei takes -di before one consonant, -aði before two.
        ("freista", ["freisti", "freistar", "freistar", "freista"],
         ["freistaði", "freistaði", "freistaði", "freistaðu"], ["freista", "freistið"],
         "freistað"),
        ("greiða", ["greiði", "greiðir", "greiðir", "greiða"],
         ["greiddi", "greiddi", "greiddi", "greiddu"], ["greið", "greiðið"], "greitt"),
        # A verb in long á without its written a: the -áa verb.
        ("spá", ["spái", "spáar", "spáar", "spáa"], ["spáaði", "spáaði", "spáaði", "spáaðu"],
         ["spáa", "spáið"], "spáað"),
        ("fá", ["fái", "fært", "fær", "fáa"], ["fekk", "fekst", "fekk", "fingu"],
         ["fá", "fáið"], "fingið"),
        # Strong verða: vorðið.
        ("verða", ["verði", "verður", "verður", "verða"], ["varð", "varð", "varð", "vórðu"],
         ["verð", "verðið"], "vorðið"),
        # The modal verbs have no imperative; mega's supine is mátt.
        ("mega", ["má", "mást", "má", "mugu"], ["mátti", "mátti", "mátti", "máttu"],
         [None, None], "mátt"),
        ("vilja", ["vil", "vilt", "vil", "vilja"], ["vildi", "vildi", "vildi", "vildu"],
         [None, None], "vilað"),
        # Rows for strong verbs no rule can know.
        ("ganga", ["gangi", "gongur", "gongur", "ganga"], ["gekk", "gekst", "gekk", "gingu"],
         ["gakk", "gangið"], "gingið"),
        ("skera", ["skeri", "skert", "sker", "skera"], ["skar", "skart", "skar", "skóru"],
         ["sker", "skerið"], "skorið"),
        ("leypa", ["leypi", "leypur", "leypur", "leypa"], ["leyp", "leypst", "leyp", "lupu"],
         ["leyp", "leypið"], "lopið"),
        ("svimja", ["svimji", "svimur", "svimur", "svimja"], ["svam", "svamst", "svam", "svumu"],
         ["svim", "svimjið"], "svomið"),
    ],
)
def test_unknown_verb_classes(word, present, past, imperative, supine):
    r = conj(word)
    assert (r.present, r.past, r.imperative, r.supine) == (present, past, imperative, supine)


def test_middle_voice_without_row():
    # The forms of kalla with a final r or ð dropped and "st" added; a
    # middle verb has no past participle.
    r = conj("kallast")
    assert (r.present, r.past, r.imperative, r.supine, r.present_participle,
            r.past_participle) == (
        ["kallist", "kallast", "kallast", "kallast"],
        ["kallaðist", "kallaðist", "kallaðist", "kallaðust"],
        ["kallast", "kallist"], "kallast", "kallandi", None)


@pytest.mark.parametrize("word, known", [
    ("telja", True),         # a row of the override table
    ("viðtaka", True),       # compound on the row of taka
    ("anda", True),          # attested in the source, built by rule
    ("Anda", True),          # capital dropped for the lookup
    ("samanda", True),       # compound on an attested verb
    ("andast", True),        # an attested middle-voice verb
    ("dansast", True),       # middle voice of an attested verb without a row
    ("takast", False),       # built by rule, not on the row of taka
    ("fá", True),            # fáa, its a not written
    ("blorpa", False),
    ("blorpast", False),
])
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert conj(word).known is known


# The source files some paradigms under an inflected form (fekk, komið,
# vóru, samanber, eydnaðist): a form is no verb to conjugate, so the verb
# list and the checked source leave it out and list the infinitive that its
# paradigm names (fáa, eydnast, branda).
@pytest.mark.parametrize("word", ["fekk", "komið", "vóru", "høvdu", "legði", "samanber", "verð"])
def test_inflected_forms_filed_as_lemmas_are_no_verbs(word):
    with pytest.raises(ValueError):
        conj(word)


@pytest.mark.parametrize("word", ["fáa", "eydnast", "branda", "samanbera", "koma"])
def test_the_infinitive_of_a_form_filed_as_lemma_is_known(word):
    assert conj(word).known is True


def test_checked_source_keeps_only_infinitives():
    import pathlib
    import sys
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tools"))
    import common
    import fao_overrides

    if not (common.sources_dir() / "fao.tsv").exists():
        pytest.skip("no source for fao")

    source = fao_overrides.checked_source()
    for form in ("eydnaðist", "fekk", "fingin", "høvdu", "komið", "legði", "samanber", "verð",
                 "vóru"):
        assert form not in source
    assert {"anda", "samanbera", "eydnast"} <= set(source)
    assert fao_overrides.known_lemma("fekk") == "fáa"
    assert fao_overrides.not_lemma("verð")


# Verbs in none of the tables: the strong series i-a-u-u before nn and ng
# (spinna, spann, spunnu, spunnið; springa), and the weak classes that the
# stem's shape tells: a single p or lp takes -ti after another vowel than i
# (skrapa, gapa, stoypa), pp after i (kroppa: -aði) and the other shapes
# -aði.
@pytest.mark.parametrize(
    "word,present,past,imperative,supine,participle",
    [
        ("klinga", ["klingi", "klingur", "klingur", "klinga"],
         ["klakk", "klakst", "klakk", "klungu"], ["kling", "klingið"], "klungið", "klungin"),
        ("brinna", ["brinni", "brinnur", "brinnur", "brinna"],
         ["brann", "branst", "brann", "brunnu"], ["brinn", "brinnið"], "brunnið", "brunnin"),
        ("skrapa", ["skrapi", "skrapir", "skrapir", "skrapa"],
         ["skrapti", "skrapti", "skrapti", "skraptu"], ["skrap", "skrapið"], "skrapt",
         "skraptur"),
        ("gapa", ["gapi", "gapir", "gapir", "gapa"], ["gapti", "gapti", "gapti", "gaptu"],
         ["gap", "gapið"], "gapt", "gaptur"),
        ("stoypa", ["stoypi", "stoypir", "stoypir", "stoypa"],
         ["stoypti", "stoypti", "stoypti", "stoyptu"], ["stoyp", "stoypið"], "stoypt",
         "stoyptur"),
        ("kroppa", ["kroppi", "kroppar", "kroppar", "kroppa"],
         ["kroppaði", "kroppaði", "kroppaði", "kroppaðu"], ["kroppa", "kroppið"], "kroppað",
         "kroppaður"),
        ("sparka", ["sparki", "sparkar", "sparkar", "sparka"],
         ["sparkaði", "sparkaði", "sparkaði", "sparkaðu"], ["sparka", "sparkið"], "sparkað",
         "sparkaður"),
        ("kveikja", ["kveiki", "kveikir", "kveikir", "kveikja"],
         ["kveikti", "kveikti", "kveikti", "kveiktu"], ["kveik", "kveikið"], "kveikt",
         "kveiktur"),
    ],
)
def test_unknown_verbs_in_full(word, present, past, imperative, supine, participle):
    r = conj(word)
    assert r.known is False
    assert (r.present, r.past, r.imperative, r.supine, r.past_participle) == (
        present, past, imperative, supine, participle)


# The strong nn-verbs and the weak ones that look like them.
@pytest.mark.parametrize("word,past,supine", [
    ("finna", "fann", "funnið"), ("vinna", "vann", "vunnið"), ("spinna", "spann", "spunnið"),
    ("minna", "minti", "mint"), ("rinda", "rindaði", "rindað"), ("binda", "bant", "bundið"),
    ("tapa", "tapti", "tapt"), ("keypa", "keypti", "keypt"), ("hjálpa", "hjálpti", "hjálpt"),
])
def test_strong_and_weak_nn_and_p_verbs(word, past, supine):
    r = conj(word)
    assert (r.past[0], r.supine) == (past, supine)


# vera has no past participle of its own: never a weak "verdur".
def test_vera_has_no_weak_participle():
    r = conj("vera")
    assert r.past_participle != "verdur"
    assert r.supine == "verið"
