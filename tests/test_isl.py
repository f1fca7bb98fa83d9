"""Icelandic: the weak -a rules with u-umlaut, and a lexicon of base lemmas
matched at the end of the word."""

import pytest

import zelvo

BENCH_VERBS = ["kalla", "vera", "hafa", "uppfinna", "borða", "taka", "öðlast", "segja"]


def conj(word):
    return zelvo.conjugate(word, "isl")


def test_kalla_throughout():
    r = conj("kalla")
    assert r.present == ["kalla", "kallar", "kallar", "köllum", "kallið", "kalla"]
    assert r.past == ["kallaði", "kallaðir", "kallaði", "kölluðum", "kölluðuð", "kölluðu"]
    assert r.subjunctive_present == ["kalli", "kallir", "kalli", "köllum", "kallið", "kalli"]
    assert r.subjunctive_past == ["kallaði", "kallaðir", "kallaði", "kölluðum", "kölluðuð",
                                  "kölluðu"]
    assert (r.supine, r.present_participle, r.imperative) == (
        "kallað", "kallandi", ["kalla", "kallið"])


def test_lexicon_rows():
    r = conj("Vera")
    assert r.infinitive == "Vera"
    assert r.present == ["er", "ert", "er", "erum", "eruð", "eru"]
    assert (r.imperative, r.supine, r.present_participle) == (
        ["ver", "verið"], "verið", "Verandi")
    # hafa has no present subjunctive in the table: the rules give it.
    r = conj("hafa")
    assert r.present[:3] == ["hef", "hefur", "hefur"]
    assert r.subjunctive_present == ["hafi", "hafir", "hafi", "höfum", "hafið", "hafi"]


def test_prefix_put_back():
    r = conj("uppfinna")
    assert r.present[:2] == ["uppfinn", "uppfinnur"]
    assert (r.past[5], r.supine) == ("uppfundu", "uppfundið")
    # finna has no present subjunctive: the rules run on the stem uppfinn.
    assert r.subjunctive_present[:3] == ["uppfinni", "uppfinnir", "uppfinni"]
    assert r.imperative[0] == "uppfinn"


@pytest.mark.parametrize(
    "word,present,past",
    [
        # No umlaut where the stem's last vowel is not a.
        ("borða", ["borða", "borðar", "borðar", "borðum", "borðið", "borða"],
         ["borðaði", "borðaðir", "borðaði", "borðuðum", "borðuðuð", "borðuðu"]),
        # aka is whole-word only: it ends baka, which is weak.
        ("baka", ["baka", "bakar", "bakar", "bökum", "bakið", "baka"],
         ["bakaði", "bakaðir", "bakaði", "bökuðum", "bökuðuð", "bökuðu"]),
        ("aka", ["ek", "ekur", "ekur", "ökum", "akið", "aka"],
         ["ók", "ókst", "ók", "ókum", "ókuð", "óku"]),
        # taka from its row; endurtaka by the suffix match.
        ("taka", ["tek", "tekur", "tekur", "tökum", "takið", "taka"],
         ["tók", "tókst", "tók", "tókum", "tókuð", "tóku"]),
        ("endurtaka", ["endurtek", "endurtekur", "endurtekur", "endurtökum", "endurtakið",
                       "endurtaka"],
         ["endurtók", "endurtókst", "endurtók", "endurtókum", "endurtókuð", "endurtóku"]),
        # Audit rows: verbs outside the -aði class.
        ("heyra", ["heyri", "heyrir", "heyrir", "heyrum", "heyrið", "heyra"],
         ["heyrði", "heyrðir", "heyrði", "heyrðum", "heyrðuð", "heyrðu"]),
        ("telja", ["tel", "telur", "telur", "teljum", "teljið", "telja"],
         ["taldi", "taldir", "taldi", "töldum", "tölduð", "töldu"]),
        ("sjá", ["sé", "sérð", "sér", "sjáum", "sjáið", "sjá"],
         ["sá", "sást", "sá", "sáum", "sáuð", "sáu"]),
        ("verða", ["verð", "verður", "verður", "verðum", "verðið", "verða"],
         ["varð", "varðst", "varð", "urðum", "urðuð", "urðu"]),
        ("vita", ["veit", "veist", "veit", "vitum", "vitið", "vita"],
         ["vissi", "vissir", "vissi", "vissum", "vissuð", "vissu"]),
        # setja has its own row, not the one of etja that ends it.
        ("setja", ["set", "setur", "setur", "setjum", "setjið", "setja"],
         ["setti", "settir", "setti", "settum", "settuð", "settu"]),
        ("búa", ["bý", "býrð", "býr", "búum", "búið", "búa"],
         ["bjó", "bjóst", "bjó", "bjuggum", "bjugguð", "bjuggu"]),
        # vinna ends tvinna, which is weak and has a row of its own.
        ("vinna", ["vinn", "vinnur", "vinnur", "vinnum", "vinnið", "vinna"],
         ["vann", "vannst", "vann", "unnum", "unnuð", "unnu"]),
        ("tvinna", ["tvinna", "tvinnar", "tvinnar", "tvinnum", "tvinnið", "tvinna"],
         ["tvinnaði", "tvinnaðir", "tvinnaði", "tvinnuðum", "tvinnuðuð", "tvinnuðu"]),
        ("selja", ["sel", "selur", "selur", "seljum", "seljið", "selja"],
         ["seldi", "seldir", "seldi", "seldum", "selduð", "seldu"]),
        ("mæla", ["mæli", "mælir", "mælir", "mælum", "mælið", "mæla"],
         ["mælti", "mæltir", "mælti", "mæltum", "mæltuð", "mæltu"]),
        ("þurfa", ["þarf", "þarft", "þarf", "þurfum", "þurfið", "þurfa"],
         ["þurfti", "þurftir", "þurfti", "þurftum", "þurftuð", "þurftu"]),
        # j after r keeps -aði.
        ("byrja", ["byrja", "byrjar", "byrjar", "byrjum", "byrjið", "byrja"],
         ["byrjaði", "byrjaðir", "byrjaði", "byrjuðum", "byrjuðuð", "byrjuðu"]),
    ],
)
def test_indicative(word, present, past):
    r = conj(word)
    assert (r.present, r.past) == (present, past)


def test_middle_voice_without_match():
    r = conj("öðlast")
    assert r.present == ["öðlast", "öðlast", "öðlast", "öðlumst", "öðlist", "öðlast"]
    assert r.past == ["öðlaðist", "öðlaðist", "öðlaðist", "öðluðumst", "öðluðust", "öðluðust"]
    assert r.subjunctive_present[0] == "öðlist"
    assert (r.supine, r.imperative, r.present_participle) == (
        "öðlast", ["öðlast", "öðlist"], "öðlandi")


# The middle voice of a verb of any class: its active verb's forms with an
# ending r, ð or -ur giving way to st (present, past, supine, imperative,
# present participle).
@pytest.mark.parametrize(
    "word,present,past,supine,imperative,participle",
    [
        ("komast", ["kemst", "kemst", "kemst", "komumst", "komist", "komast"],
         ["komst", "komst", "komst", "komumst", "komust", "komust"], "komist",
         ["komst", "komist"], "komandi"),
        ("takast", ["tekst", "tekst", "tekst", "tökumst", "takist", "takast"],
         ["tókst", "tókst", "tókst", "tókumst", "tókust", "tókust"], "tekist",
         ["takst", "takist"], "takandi"),
        ("gerast", ["gerist", "gerist", "gerist", "gerumst", "gerist", "gerast"],
         ["gerðist", "gerðist", "gerðist", "gerðumst", "gerðust", "gerðust"], "gerst",
         ["gerst", "gerist"], "gerandi"),
        ("heyrast", ["heyrist", "heyrist", "heyrist", "heyrumst", "heyrist", "heyrast"],
         ["heyrðist", "heyrðist", "heyrðist", "heyrðumst", "heyrðust", "heyrðust"], "heyrst",
         ["heyrst", "heyrist"], "heyrandi"),
        ("gleðjast", ["gleðst", "gleðst", "gleðst", "gleðjumst", "gleðjist", "gleðjast"],
         ["gladdist", "gladdist", "gladdist", "glöddumst", "glöddust", "glöddust"], "glaðst",
         ["gleðst", "gleðjist"], "gleðjandi"),
        ("sjást", ["sést", "sést", "sést", "sjáumst", "sjáist", "sjást"],
         ["sást", "sást", "sást", "sáumst", "sáust", "sáust"], "sést",
         ["sjást", "sjáist"], "sjáandi"),
        ("fást", ["fæst", "fæst", "fæst", "fáumst", "fáist", "fást"],
         ["fékkst", "fékkst", "fékkst", "fengumst", "fengust", "fengust"], "fengist",
         ["fást", "fáist"], "fáandi"),
        ("segjast", ["segist", "segist", "segist", "segjumst", "segist", "segjast"],
         ["sagðist", "sagðist", "sagðist", "sögðumst", "sögðust", "sögðust"], "sagst",
         ["segst", "segist"], "segjandi"),
        ("hittast", ["hittist", "hittist", "hittist", "hittumst", "hittist", "hittast"],
         ["hittist", "hittist", "hittist", "hittumst", "hittust", "hittust"], "hist",
         ["hittst", "hittist"], "hittandi"),
        # The middle verb's own line gives its past; the source's
        # "subclauses" is no participle.
        ("finnast", ["finnst", "finnst", "finnst", "finnumst", "finnist", "finnast"],
         ["fannst", "fannst", "fannst", "fundumst", "fundust", "fundust"], "fundist",
         ["finnst", "finnist"], "finnandi"),
    ],
)
def test_middle_voice(word, present, past, supine, imperative, participle):
    r = conj(word)
    assert (r.present, r.past, r.supine, r.imperative, r.present_participle) == (
        present, past, supine, imperative, participle)
    assert r.known


def test_longest_lemma_wins():
    # gefa ends fyrirgefa; no shorter lemma (efa is weak) takes it.
    r = conj("fyrirgefa")
    assert (r.past[0], r.supine) == ("fyrirgaf", "fyrirgefið")


@pytest.mark.parametrize("text", ["", "  ", "elsk", "xyz", "kalla mig", "kalla1", "kallа", "k@lla"])
def test_refused(text):
    with pytest.raises(ValueError) as e:
        conj(text)
    assert str(e.value).startswith("not an Icelandic infinitive: ")


def test_class_conventions():
    r = conj("kalla")
    assert repr(r) == 'IcelandicConjugation("kalla")'
    assert type(r).__doc__ == ("The synthetic active paradigm of one Icelandic verb. Person rows "
                               "are\n[ég, þú, hann/hún, við, þið, þeir].")


# Verbs outside the lexicon whose stem says -ði/-di/-ti: root vowel æ, ý, y,
# ey, or j after a consonant.  (present 1sg, past 1sg, past 3pl, supine,
# imperative singular)
@pytest.mark.parametrize(
    "word,pres1,past1,past6,supine,imp",
    [
        ("hreyfa", "hreyfi", "hreyfði", "hreyfðu", "hreyft", "hreyf"),
        ("leysa", "leysi", "leysti", "leystu", "leyst", "leys"),
        ("dreyma", "dreymi", "dreymdi", "dreymdu", "dreymt", "dreym"),
        ("sýna", "sýni", "sýndi", "sýndu", "sýnt", "sýn"),
        ("hræra", "hræri", "hrærði", "hrærðu", "hrært", "hrær"),
        ("framlengja", "framlengi", "framlengdi", "framlengdu", "framlengt", "framleng"),
    ],
)
def test_weak_i_class_guessed(word, pres1, past1, past6, supine, imp):
    r = conj(word)
    assert (r.present[0], r.past[0], r.past[5], r.supine, r.imperative[0]) == (
        pres1, past1, past6, supine, imp)
    assert r.present[3] == word[:-1] + "um" and r.subjunctive_past == r.past


@pytest.mark.parametrize(
    "word,past,supine",
    [
        # -di/-ti guessed from the stem: ei before two consonants, e before
        # a cluster in p, f, ð (rð gives rt), lt or rt; elska keeps -aði.
        ("kreista", ["kreisti", "kreistir", "kreisti", "kreistum", "kreistuð", "kreistu"], "kreist"),
        ("skerða", ["skerti", "skertir", "skerti", "skertum", "skertuð", "skertu"], "skert"),
        ("herpa", ["herpti", "herptir", "herpti", "herptum", "herptuð", "herptu"], "herpt"),
        ("elska", ["elskaði", "elskaðir", "elskaði", "elskuðum", "elskuðuð", "elskuðu"], "elskað"),
        # æ, ý, y before a consonant + l take -aði; before one consonant -di.
        ("æxla", ["æxlaði", "æxlaðir", "æxlaði", "æxluðum", "æxluðuð", "æxluðu"], "æxlað"),
        ("sýsla", ["sýslaði", "sýslaðir", "sýslaði", "sýsluðum", "sýsluðuð", "sýsluðu"], "sýslað"),
        ("æla", ["ældi", "ældir", "ældi", "ældum", "ælduð", "ældu"], "ælt"),
        ("þvæla", ["þvældi", "þvældir", "þvældi", "þvældum", "þvælduð", "þvældu"], "þvælt"),
        ("skæla", ["skældi", "skældir", "skældi", "skældum", "skælduð", "skældu"], "skælt"),
        ("kröfla", ["kröflaði", "kröflaðir", "kröflaði", "kröfluðum", "kröfluðuð", "kröfluðu"],
         "kröflað"),
    ],
)
def test_weak_class_guessed(word, past, supine):
    r = conj(word)
    assert (r.past, r.supine) == (past, supine)


def test_j_not_written_before_i_after_g():
    r = conj("framlengja")
    assert r.subjunctive_present == ["framlengi", "framlengir", "framlengi", "framlengjum",
                                     "framlengið", "framlengi"]
    assert r.imperative[1] == "framlengið"


# Classes told by the stem's shape, for verbs without a row: (present 1-3sg,
# past 1sg, 2sg, 1pl, past subjunctive 1sg, 1pl, supine, imperative).
@pytest.mark.parametrize(
    "word,forms",
    [
        # A short e, y before one consonant + j: velja, valdi, valið.
        ("dvelja", "dvel dvelur dvelur dvaldi dvaldir dvöldum dveldi dveldum dvalið dvel"),
        ("temja", "tem temur temur tamdi tamdir tömdum temdi temdum tamið tem"),
        ("hrekja", "hrek hrekur hrekur hrakti hraktir hröktum hrekti hrektum hrakið hrek"),
        ("hylja", "hyl hylur hylur huldi huldir huldum hyldi hyldum hulið hyl"),
        ("flytja", "flyt flytur flytur flutti fluttir fluttum flytti flyttum flutt flyt"),
        # One-syllable -ýja: flýja, flúði, flúið.
        ("flýja", "flý flýrð flýr flúði flúðir flúðum flýði flýðum flúið flý"),
        # The jú/jó and í series of strong verbs.
        ("ljúga", "lýg lýgur lýgur laug laugst lugum lygi lygjum logið ljúg"),
        ("njóta", "nýt nýtur nýtur naut naust nutum nyti nytum notið njót"),
        ("kjósa", "kýs kýst kýs kaus kaust kusum kysi kysum kosið kjós"),
        ("bíta", "bít bítur bítur beit beist bitum biti bitum bitið bít"),
        ("rífa", "ríf rífur rífur reif reifst rifum rifi rifum rifið ríf"),
        # -ði/-di/-ti by the consonants: ei + ð, í + sonorant, geminates.
        ("meiða", "meiði meiðir meiðir meiddi meiddir meiddum meiddi meiddum meitt meið"),
        ("hvíla", "hvíli hvílir hvílir hvíldi hvíldir hvíldum hvíldi hvíldum hvílt hvíl"),
        ("fylla", "fylli fyllir fyllir fyllti fylltir fylltum fyllti fylltum fyllt fyll"),
        ("klippa", "klippi klippir klippir klippti klipptir klipptum klippti klipptum klippt klipp"),
        ("skipta", "skipti skiptir skiptir skipti skiptir skiptum skipti skiptum skipt skipt"),
        ("lenda", "lendi lendir lendir lenti lentir lentum lenti lentum lent lend"),
        # -aði: inchoatives, -ka/-ga after a consonant, -kt, -dd, vowel + j.
        ("vakna", "vakna vaknar vaknar vaknaði vaknaðir vöknuðum vaknaði vöknuðum vaknað vakna"),
        ("stækka", "stækka stækkar stækkar stækkaði stækkaðir stækkuðum stækkaði stækkuðum "
                   "stækkað stækka"),
        ("rækta", "rækta ræktar ræktar ræktaði ræktaðir ræktuðum ræktaði ræktuðum ræktað rækta"),
        ("krydda", "krydda kryddar kryddar kryddaði kryddaðir krydduðum kryddaði krydduðum "
                   "kryddað krydda"),
        ("endurnýja", "endurnýja endurnýjar endurnýjar endurnýjaði endurnýjaðir endurnýjuðum "
                      "endurnýjaði endurnýjuðum endurnýjað endurnýja"),
    ],
)
def test_class_from_shape(word, forms):
    r = conj(word)
    got = r.present[:3] + [r.past[0], r.past[1], r.past[3], r.subjunctive_past[0],
                           r.subjunctive_past[3], r.supine, r.imperative[0]]
    assert got == forms.split()


@pytest.mark.parametrize(
    "word,subjunctive,imperative_plural",
    [
        # The j of velja stays before i; after ý it is not written.
        ("dvelja", "dvelji", "dveljið"),
        ("áfrýja", "áfrýi", "áfrýið"),
        ("flýja", "flýi", "flýið"),
        ("strauja", "strauji", "straujið"),
    ],
)
def test_j_before_i(word, subjunctive, imperative_plural):
    r = conj(word)
    assert (r.subjunctive_present[0], r.imperative[1]) == (subjunctive, imperative_plural)


# Audit of common verbs: (present 3sg, past 1sg, past 1pl, supine, imperative).
@pytest.mark.parametrize(
    "word,forms",
    [
        ("fylgja", "fylgir fylgdi fylgdum fylgt fylg"),
        ("spá", "spáir spáði spáðum spáð spá"),
        ("slá", "slær sló slógum slegið slá"),
        ("þvo", "þvær þvoði þvoðum þvegið þvo"),
        ("róa", "rær reri rerum róið ró"),
        ("ríða", "ríður reið riðum riðið ríð"),
        ("verja", "ver varði vörðum varið ver"),
        ("vaxa", "vex óx uxum vaxið vax"),
        ("grafa", "grefur gróf grófum grafið graf"),
        ("binda", "bindur batt bundum bundið bind"),
        ("stökkva", "stekkur stökk stukkum stokkið stökk"),
        ("þegja", "þegir þagði þögðum þagað þeg"),
        ("skína", "skín skein skinum skinið skín"),
        # Short bases that end weak verbs match whole words only.
        ("tala", "talar talaði töluðum talað tala"),
        ("útvega", "útvegar útvegaði útveguðum útvegað útvega"),
        ("þróa", "þróar þróaði þróuðum þróað þróa"),
    ],
)
def test_audit(word, forms):
    r = conj(word)
    assert [r.present[2], r.past[0], r.past[3], r.supine, r.imperative[0]] == forms.split()


@pytest.mark.parametrize("word, known", [
    ("vera", True),          # a line of the lexicon
    ("uppfinna", True),      # prefix on the line of finna
    ("adda", True),          # attested in the source, built by rule
    ("Adda", True),          # capital dropped for the lookup
    ("óttast", True),        # an attested middle-voice verb
    ("afbakast", True),      # middle voice of an attested verb
    ("öðlast", False),       # its active verb öðla is in no table
    ("komast", True),        # middle voice on the line of koma
    ("blorpa", False),
    ("blorpast", False),
])
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert conj(word).known is known


# Verbs in no table, of the weak classes in -aði and in -ja (-di, -ti): their forms come from the
# spelling alone.
UNKNOWN_VERBS = [
    ('tala', {  # -aði, u-umlaut a -> ö before u
        'supine': 'talað',
        'present_participle': 'talandi',
        'imperative': ['tala', 'talið'],
        'present': ['tala', 'talar', 'talar', 'tölum', 'talið', 'tala'],
        'past': ['talaði', 'talaðir', 'talaði', 'töluðum', 'töluðuð', 'töluðu'],
        'subjunctive_present': ['tali', 'talir', 'tali', 'tölum', 'talið', 'tali'],
        'subjunctive_past': ['talaði', 'talaðir', 'talaði', 'töluðum', 'töluðuð', 'töluðu'],
    }),
    ('dansa', {  # -aði, umlaut before a cluster
        'supine': 'dansað',
        'present_participle': 'dansandi',
        'imperative': ['dansa', 'dansið'],
        'present': ['dansa', 'dansar', 'dansar', 'dönsum', 'dansið', 'dansa'],
        'past': ['dansaði', 'dansaðir', 'dansaði', 'dönsuðum', 'dönsuðuð', 'dönsuðu'],
        'subjunctive_present': ['dansi', 'dansir', 'dansi', 'dönsum', 'dansið', 'dansi'],
        'subjunctive_past': ['dansaði', 'dansaðir', 'dansaði', 'dönsuðum', 'dönsuðuð', 'dönsuðu'],
    }),
    ('spjalla', {  # -aði, ja -> jö
        'supine': 'spjallað',
        'present_participle': 'spjallandi',
        'imperative': ['spjalla', 'spjallið'],
        'present': ['spjalla', 'spjallar', 'spjallar', 'spjöllum', 'spjallið', 'spjalla'],
        'past': ['spjallaði', 'spjallaðir', 'spjallaði', 'spjölluðum', 'spjölluðuð', 'spjölluðu'],
        'subjunctive_present': ['spjalli', 'spjallir', 'spjalli', 'spjöllum', 'spjallið', 'spjalli'],
        'subjunctive_past': ['spjallaði', 'spjallaðir', 'spjallaði', 'spjölluðum', 'spjölluðuð', 'spjölluðu'],
    }),
    ('sauma', {  # -aði, au takes no umlaut
        'supine': 'saumað',
        'present_participle': 'saumandi',
        'imperative': ['sauma', 'saumið'],
        'present': ['sauma', 'saumar', 'saumar', 'saumum', 'saumið', 'sauma'],
        'past': ['saumaði', 'saumaðir', 'saumaði', 'saumuðum', 'saumuðuð', 'saumuðu'],
        'subjunctive_present': ['saumi', 'saumir', 'saumi', 'saumum', 'saumið', 'saumi'],
        'subjunctive_past': ['saumaði', 'saumaðir', 'saumaði', 'saumuðum', 'saumuðuð', 'saumuðu'],
    }),
    ('gúgla', {  # a loan in -aði
        'supine': 'gúglað',
        'present_participle': 'gúglandi',
        'imperative': ['gúgla', 'gúglið'],
        'present': ['gúgla', 'gúglar', 'gúglar', 'gúglum', 'gúglið', 'gúgla'],
        'past': ['gúglaði', 'gúglaðir', 'gúglaði', 'gúgluðum', 'gúgluðuð', 'gúgluðu'],
        'subjunctive_present': ['gúgli', 'gúglir', 'gúgli', 'gúglum', 'gúglið', 'gúgli'],
        'subjunctive_past': ['gúglaði', 'gúglaðir', 'gúglaði', 'gúgluðum', 'gúgluðuð', 'gúgluðu'],
    }),
    ('hringja', {  # -ja, -di after a voiced stem
        'supine': 'hringt',
        'present_participle': 'hringjandi',
        'imperative': ['hring', 'hringið'],
        'present': ['hringi', 'hringir', 'hringir', 'hringjum', 'hringið', 'hringja'],
        'past': ['hringdi', 'hringdir', 'hringdi', 'hringdum', 'hringduð', 'hringdu'],
        'subjunctive_present': ['hringi', 'hringir', 'hringi', 'hringjum', 'hringið', 'hringi'],
        'subjunctive_past': ['hringdi', 'hringdir', 'hringdi', 'hringdum', 'hringduð', 'hringdu'],
    }),
    ('reykja', {  # -ja, -ti after k
        'supine': 'reykt',
        'present_participle': 'reykjandi',
        'imperative': ['reyk', 'reykið'],
        'present': ['reyki', 'reykir', 'reykir', 'reykjum', 'reykið', 'reykja'],
        'past': ['reykti', 'reyktir', 'reykti', 'reyktum', 'reyktuð', 'reyktu'],
        'subjunctive_present': ['reyki', 'reykir', 'reyki', 'reykjum', 'reykið', 'reyki'],
        'subjunctive_past': ['reykti', 'reyktir', 'reykti', 'reyktum', 'reyktuð', 'reyktu'],
    }),
]


@pytest.mark.parametrize("verb, cells", UNKNOWN_VERBS)
def test_unknown_verbs_get_whole_tables(verb, cells):
    result = conj(verb)
    assert result.known is False
    for attribute, expected in cells.items():
        assert getattr(result, attribute) == expected, attribute
