"""Slovenian: the present by class with the dual, the imperative, the
l-participle and the analytic tenses; lexicon cells win over the rules."""

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["delati", "videti", "kupovati", "iti", "biti", "pisati", "reči", "imeti"]


def conj(word):
    return zelvo.conjugate(word, "slv")


@pytest.mark.parametrize(
    "word,present,imperative,participle",
    [
        ("videti", ["vidim", "vidiš", "vidi", "vidiva", "vidita", "vidita", "vidimo", "vidite",
                    "vidijo"],
         ["vidi", "vidiva", "vidita", "vidimo", "vidite"],
         ["videl", "videla", "videli", "videla", "videli", "videle", "videlo", "videli",
          "videla"]),
        ("kupovati", ["kupujem", "kupuješ", "kupuje", "kupujeva", "kupujeta", "kupujeta",
                      "kupujemo", "kupujete", "kupujejo"],
         ["kupuj", "kupujva", "kupujta", "kupujmo", "kupujte"],
         ["kupoval", "kupovala", "kupovali", "kupovala", "kupovali", "kupovale", "kupovalo",
          "kupovali", "kupovala"]),
        ("iti", ["grem", "greš", "gre", "greva", "gresta", "gresta", "gremo", "greste", "grejo"],
         ["pojdi", "pojdiva", "pojdita", "pojdimo", "pojdite"],
         ["šel", "šla", "šli", "šla", "šli", "šle", "šlo", "šli", "šla"]),
        ("biti", ["sem", "si", "je", "sva", "sta", "sta", "smo", "ste", "so"],
         ["bodi", "bodiva", "bodita", "bodimo", "bodite"],
         ["bil", "bila", "bili", "bila", "bili", "bile", "bilo", "bili", "bila"]),
        ("delati", ["delam", "delaš", "dela", "delava", "delata", "delata", "delamo", "delate",
                    "delajo"],
         ["delaj", "delajva", "delajta", "delajmo", "delajte"],
         ["delal", "delala", "delali", "delala", "delali", "delale", "delalo", "delali",
          "delala"]),
    ],
)
def test_whole_tables(word, present, imperative, participle):
    r = conj(word)
    assert (r.present, r.imperative, r.participle) == (present, imperative, participle)


@pytest.mark.parametrize("word,supine", [("delati", "delat"), ("videti", "videt"), ("iti", "it"),
                                         ("biti", "bit"), ("reči", "reč")])
def test_supine(word, supine):
    assert conj(word).supine == supine


def test_analytic_tenses():
    r = conj("kupovati")
    assert r.preteklik[0] == "sem kupoval"
    assert conj("iti").prihodnjik[::3] == ["bom šel", "bova šla", "bomo šli"]
    assert conj("delati").pogojnik[::3] == ["bi delal", "bi delala", "bi delali"]
    assert conj("delati").preteklik[::3] == ["sem delal", "sva delala", "smo delali"]


@pytest.mark.parametrize(
    "word,sg1,sg3",
    [
        ("dvigniti", "dvignem", "dvigne"),   # labelled ne
        ("maniti", "manim", "mani"),         # no label: i
        # Labelled i: the stem loses -ati, never "držatiim".
        ("držati", "držim", "drži"),
        ("razumeti", "razumem", "razume"),   # labelled a
        ("pisati", "pišem", "piše"),         # from p-sg1
        ("vedeti", "vem", "ve"),
        # Audit: compounds of dati and stati, šteti.
        ("izdati", "izdam", "izda"),
        ("ostati", "ostanem", "ostane"),
        ("šteti", "štejem", "šteje"),
        ("izbrati", "izberem", "izbere"),
        ("sprejeti", "sprejmem", "sprejme"),
        # Consonant stems outside the lexicon: the bare root takes e.
        ("prinesti", "prinesem", "prinese"),
        ("zapeči", "zapečem", "zapeče"),
        # Shapes that tell the class: -sati, -zati soften (e class), -umeti
        # goes like delati; a label ne softens -kati, -cati, -skati.
        ("opisati", "opišem", "opiše"),
        ("vezati", "vežem", "veže"),
        ("umeti", "umem", "ume"),
        ("jokati", "jočem", "joče"),
        ("iskati", "iščem", "išče"),
        ("plakati", "plačem", "plače"),
        # -lj- of the e class, from knowledge of the language
        ("kopati", "kopljem", "koplje"),
        ("dremati", "dremljem", "dremlje"),
    ],
)
def test_present_classes(word, sg1, sg3):
    r = conj(word)
    assert (r.present[0], r.present[2]) == (sg1, sg3)


@pytest.mark.parametrize(
    "word,imp2sg,participle_m,participle_f",
    [
        ("reči", "reci", "rekel", "rekla"),
        ("jesti", "jej", "jedel", "jedla"),
        ("priti", "pridi", "prišel", "prišla"),
        ("umreti", "umri", "umrl", "umrla"),
        # Outside the lexicon: č turns c in the imperative, k before -el.
        ("zapeči", "zapeci", "zapekel", "zapekla"),
        ("prinesti", "prinesi", "prinesel", "prinesla"),
        # Audit: č stays in the imperative of the i class.
        ("učiti", "uči", "učil", "učila"),
        ("molčati", "molči", "molčal", "molčala"),
        ("ostati", "ostani", "ostal", "ostala"),
        ("zaspati", "zaspi", "zaspal", "zaspala"),
    ],
)
def test_irregular_forms(word, imp2sg, participle_m, participle_f):
    r = conj(word)
    assert (r.imperative[0], r.participle[0], r.participle[3]) == (
        imp2sg, participle_m, participle_f)


@pytest.mark.parametrize("word", ["", "  ", "---", "del'ati", "delati2", "de lati", "дelati"])
def test_refused(word):
    with pytest.raises(ValueError, match="^not a Slovenian infinitive: "):
        conj(word)


def test_capitals_and_hyphens():
    assert conj("  DELATI ").infinitive == "delati"
    assert conj("a-delati").present[0] == "a-delam"


def test_docs_and_repr():
    cls = type(conj("delati"))
    assert cls.__doc__ == ("The full conjugation table of one Slovenian verb. Nine-slot rows\n"
                           "run [sg1, sg2, sg3, du1, du2, du3, pl1, pl2, pl3]; participles\n"
                           "run [m, f, n] × [sg, du, pl].")
    assert cls.imperative.__doc__ == "[2sg, 1du, 2du, 1pl, 2pl]"
    assert repr(conj("delati")) == 'SlovenianConjugation("delati")'


# known: a verb of the principal forms or the class table, or a verb of the
# source, which cites a verb that is only reflexive with se; anything else
# is conjugated from its spelling alone.
@pytest.mark.parametrize(
    "word,known",
    [
        ("bati", True),       # principal forms (the source lacks it)
        ("bežati", True),     # only its class is listed
        ("govoriti", True),   # regular, a verb of the source
        ("Govoriti", True),   # folded to lower case first
        ("roditi", True),     # the source has only roditi se
        ("delati", False),    # regular and not listed
        ("glorpati", False),  # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert zelvo.conjugate(word, "slv").known is known


# A verb in none of the tables, one of each main class, conjugated in full:
# the semelfactive -niti takes the e class by its shape (brcnem), an n of an
# adjective's stem stays in the i class (pojasnim, from jasen), and the
# other classes come from the source verbs that share the ending.
@pytest.mark.parametrize(
    "word,base,imperative,participle",
    [
        ("brcniti", "brcne", "brcni", "brcnil"),
        ("kihniti", "kihne", "kihni", "kihnil"),
        ("pojasniti", "pojasni", "pojasni", "pojasnil"),
        ("grabiti", "grabi", "grabi", "grabil"),
        ("trgati", "trga", "trgaj", "trgal"),
        ("trpeti", "trpi", "trpi", "trpel"),
        ("česati", "češe", "češi", "česal"),
        ("obiskovati", "obiskuje", "obiskuj", "obiskoval"),
        # -evati after a soft consonant is -ujem; after another, the e is the
        # root's and the verb of the a class
        ("kupčevati", "kupčuje", "kupčuj", "kupčeval"),
        ("bojevati", "bojuje", "bojuj", "bojeval"),
        ("velevati", "veleva", "velevaj", "veleval"),
        ("prepevati", "prepeva", "prepevaj", "prepeval"),
    ],
)
def test_unknown_verbs_whole(word, base, imperative, participle):
    r = conj(word)
    assert r.known is False
    assert r.present == [base + e for e in ("m", "š", "", "va", "ta", "ta", "mo", "te", "jo")]
    assert r.imperative == [imperative + e for e in ("", "va", "ta", "mo", "te")]
    stem = participle[:-1]
    assert r.participle == [participle] + [stem + e for e in (
        "la", "li", "la", "li", "le", "lo", "li", "la")]
    assert r.prihodnjik[0] == "bom " + participle


# The small classes that the infinitive hides, bare and behind a prefix:
# greti grejem, mleti meljem, klati koljem, and a consonant before -reti
# (treti trem, trl).
@pytest.mark.parametrize(
    "word,base,imperative,participle",
    [
        ("greti", "greje", "grej", "grel"),
        ("pogreti", "pogreje", "pogrej", "pogrel"),
        ("mleti", "melje", "melji", "mlel"),
        ("zmleti", "zmelje", "zmelji", "zmlel"),
        ("klati", "kolje", "kolji", "klal"),
        ("zaklati", "zakolje", "zakolji", "zaklal"),
        ("treti", "tre", "tri", "trl"),
        ("umeti", "ume", "umi", "umel"),
        ("požeti", "požanje", "požanji", "požel"),
        ("prekleti", "prekolne", "prekolni", "preklel"),
        ("streti", "stre", "stri", "strl"),
        # the -nem semelfactives
        ("migniti", "migne", "migni", "mignil"),
        ("pljuniti", "pljune", "pljuni", "pljunil"),
        ("skleniti", "sklene", "skleni", "sklenil"),
    ],
)
def test_small_classes(word, base, imperative, participle):
    r = conj(word)
    assert r.known is False
    assert r.present == [base + e for e in ("m", "š", "", "va", "ta", "ta", "mo", "te", "jo")]
    assert r.imperative == [imperative + e for e in ("", "va", "ta", "mo", "te")]
    assert r.participle[0] == participle
    assert r.participle[3] == participle + "a"


# A compound that no table lists takes the forms of its listed base verb
# behind its prefix (and is known with it), or, for a root the tables hold
# only in compounds (iti, miti, biti "beat", stati), those of a listed
# compound: [sg1, pl3], imperative 2sg, l-participle m sg and f sg, known.
@pytest.mark.parametrize(
    "word,present,imperative,participle,known",
    [
        ("sprati", ["sperem", "sperejo"], "speri", ["spral", "sprala"], True),
        ("oprati", ["operem", "operejo"], "operi", ["opral", "oprala"], True),
        ("prinesti", ["prinesem", "prinesejo"], "prinesi", ["prinesel", "prinesla"], True),
        ("popiti", ["popijem", "popijejo"], "popij", ["popil", "popila"], True),
        ("pokriti", ["pokrijem", "pokrijejo"], "pokrij", ["pokril", "pokrila"], True),
        ("razviti", ["razvijem", "razvijejo"], "razvij", ["razvil", "razvila"], True),
        ("pozvati", ["pozovem", "pozovejo"], "pozovi", ["pozval", "pozvala"], True),
        ("priklicati", ["prikličem", "prikličejo"], "prikliči", ["priklical", "priklicala"], True),
        ("zajokati", ["zajočem", "zajočejo"], "zajoči", ["zajokal", "zajokala"], True),
        ("poiskati", ["poiščem", "poiščejo"], "poišči", ["poiskal", "poiskala"], True),
        ("izkopati", ["izkopljem", "izkopljejo"], "izkoplji", ["izkopal", "izkopala"], True),
        ("razdati", ["razdam", "razdajo"], "razdaj", ["razdal", "razdala"], True),
        ("zahoteti", ["zahočem", "zahočejo"], "zahoti", ["zahotel", "zahotela"], True),
        ("pomoči", ["pomorem", "pomorejo"], "pomozi", ["pomogel", "pomogla"], True),
        ("pomiti", ["pomijem", "pomijejo"], "pomij", ["pomil", "pomila"], False),
        ("razbiti", ["razbijem", "razbijejo"], "razbij", ["razbil", "razbila"], False),
        ("uiti", ["uidem", "uidejo"], "uidi", ["ušel", "ušla"], False),
        ("dojti", ["dojdem", "dojdejo"], "dojdi", ["došel", "došla"], False),
        ("prestati", ["prestanem", "prestanejo"], "prestani", ["prestal", "prestala"], False),
        ("izvesti", ["izvedem", "izvedejo"], "izvedi", ["izvedel", "izvedla"], True),
        ("pričeti", ["pričnem", "pričnejo"], "prični", ["pričel", "pričela"], False),
        ("izuti", ["izujem", "izujejo"], "izuj", ["izul", "izula"], False),
        ("prispeti", ["prispem", "prispejo"], "prispi", ["prispel", "prispela"], False),
        # not compounds of the verb they end in
        ("dobiti", ["dobim", "dobijo"], "dobi", ["dobil", "dobila"], False),
        ("predlagati", ["predlagam", "predlagajo"], "predlagaj", ["predlagal", "predlagala"], True),
        ("prejemati", ["prejemam", "prejemajo"], "prejemaj", ["prejemal", "prejemala"], False),
        ("prodajati", ["prodajam", "prodajajo"], "prodajaj", ["prodajal", "prodajala"], False),
    ],
)
def test_compounds_follow_their_base(word, present, imperative, participle, known):
    r = conj(word)
    assert (r.present[0], r.present[8]) == tuple(present)
    assert r.imperative[0] == imperative
    assert (r.participle[0], r.participle[3]) == tuple(participle)
    assert r.known is known


def test_a_reflexive_compound_follows_its_base():
    r = conj("najesti se")
    assert r.present == [f + " se" for f in ("najem", "naješ", "naje", "najeva", "najesta",
                                             "najesta", "najemo", "najeste", "najejo")]
    assert r.imperative[0] == "najej se"
    assert r.participle[:4] == ["najedel", "najedla", "najedli", "najedla"]
    assert r.preteklik[2] == "se je najedel"
    assert r.known is True


def test_goreti_stays_in_the_i_class():
    assert conj("goreti").present[0] == "gorim"


def test_the_future_of_biti_is_its_auxiliary():
    assert conj("biti").prihodnjik == ["bom", "boš", "bo", "bova", "bosta", "bosta", "bomo",
                                       "boste", "bodo"]
    assert conj("biti").preteklik[0] == "sem bil"


# A reflexive verb cited with its pronoun: the pronoun follows each finite
# form, and joins the auxiliaries in the compound tenses (sem se, se je, se
# bom, bi se); the participle and the supine stay bare.
@pytest.mark.parametrize(
    "word,present0,imperative0,preteklik,prihodnjik0,pogojnik0,known",
    [
        ("umiti se", "umijem se", "umij se", ["sem se umil", "si se umil", "se je umil"],
         "se bom umil", "bi se umil", True),
        ("roditi se", "rodim se", "rodi se", ["sem se rodil", "si se rodil", "se je rodil"],
         "se bom rodil", "bi se rodil", True),
        ("dotakniti se", "dotaknem se", "dotakni se",
         ["sem se dotaknil", "si se dotaknil", "se je dotaknil"], "se bom dotaknil",
         "bi se dotaknil", True),
        ("zapomniti si", "zapomnim si", "zapomni si",
         ["sem si zapomnil", "si si zapomnil", "si je zapomnil"], "si bom zapomnil",
         "bi si zapomnil", False),
    ],
)
def test_reflexive_citations(word, present0, imperative0, preteklik, prihodnjik0, pogojnik0,
                             known):
    r = conj(word)
    assert r.infinitive == word
    assert r.known is known
    assert (r.present[0], r.imperative[0], r.preteklik[:3], r.prihodnjik[0], r.pogojnik[0]) == (
        present0, imperative0, preteklik, prihodnjik0, pogojnik0)
    assert " " not in r.participle[0] and " " not in r.supine


# The modals have no imperative: every slot is None, the rest of the table
# is whole.
@pytest.mark.parametrize("word,sg1,participle", [
    ("moči", "morem", "mogel"),
    ("morati", "moram", "moral"),
    ("smeti", "smem", "smel"),
])
def test_modals_have_no_imperative(word, sg1, participle):
    r = conj(word)
    assert r.imperative == [None] * 5
    assert (r.present[0], r.participle[0]) == (sg1, participle)
    assert r.prihodnjik[0] == "bom " + participle
