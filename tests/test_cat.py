"""Catalan: the four conjugations, spelling at the stem boundary, the
reflexive pronouns, the lexicon with its prefixes and exact rows, and the
errors."""

import pathlib
import subprocess
import sys

import pytest

import zelvo

BENCH_VERBS = ["parlar", "menjar", "servir", "dormir", "batre", "ser", "tenir", "aparèixer"]

ROOT = pathlib.Path(__file__).resolve().parent.parent


def conj(verb):
    return zelvo.conjugate(verb, "cat")


def test_parlar_whole_table():
    r = conj("parlar")
    assert r.infinitive == "parlar"
    assert r.gerund == "parlant"
    assert r.past_participle == "parlat"
    assert r.imperative == ["parla", "parli", "parlem", "parleu", "parlin"]
    assert r.present == ["parlo", "parles", "parla", "parlem", "parleu", "parlen"]
    assert r.imperfect == ["parlava", "parlaves", "parlava", "parlàvem", "parlàveu", "parlaven"]
    assert r.preterite == ["parlí", "parlares", "parlà", "parlàrem", "parlàreu", "parlaren"]
    assert r.future == ["parlaré", "parlaràs", "parlarà", "parlarem", "parlareu", "parlaran"]
    assert r.conditional == ["parlaria", "parlaries", "parlaria", "parlaríem", "parlaríeu",
                             "parlarien"]
    assert r.subjunctive_present == ["parli", "parlis", "parli", "parlem", "parleu", "parlin"]
    assert r.subjunctive_imperfect == ["parlés", "parlessis", "parlés", "parléssim",
                                       "parléssiu", "parlessin"]
    assert repr(r) == 'CatalanConjugation("parlar")'


@pytest.mark.parametrize("verb,attr,index,form", [
    # -ar stems respelt before e and i
    ("tocar", "present", 3, "toquem"),
    ("tocar", "subjunctive_present", 0, "toqui"),
    ("menjar", "present", 0, "menjo"),
    ("menjar", "present", 3, "mengem"),
    ("menjar", "subjunctive_present", 0, "mengi"),
    ("començar", "present", 3, "comencem"),
    ("pagar", "preterite", 3, "pagàrem"),
    ("pagar", "subjunctive_imperfect", 0, "pagués"),
    ("averiguar", "subjunctive_present", 0, "averigüi"),
    # an unstressed i after a vowel takes the diaeresis
    ("crear", "subjunctive_present", 0, "creï"),
    ("crear", "subjunctive_present", 1, "creïs"),
    ("crear", "preterite", 0, "creí"),
    ("enviar", "subjunctive_present", 5, "enviïn"),
    # other stems are already spelt for a front vowel
    ("llegir", "present", 0, "llegeixo"),
    ("llegir", "present", 3, "llegim"),
    ("llegir", "subjunctive_present", 3, "llegim"),
    ("seguir", "present", 0, "segueixo"),
    ("seguir", "imperfect", 0, "seguia"),
    ("seguir", "past_participle", None, "seguit"),
    ("fugir", "present", 1, "fuges"),
    # -uir and -air: diaeresis in the participle, not in the gerund
    ("construir", "past_participle", None, "construït"),
    ("construir", "gerund", None, "construint"),
    ("construir", "present", 3, "construïm"),
    ("construir", "imperfect", 0, "construïa"),
    ("agrair", "past_participle", None, "agraït"),
    ("agrair", "present", 0, "agraeixo"),
    ("lluir", "past_participle", None, "lluït"),
    # an -er stem loses its accent
    ("témer", "present", 0, "temo"),
    ("témer", "imperfect", 0, "temia"),
    ("témer", "gerund", None, "tement"),
    ("témer", "past_participle", None, "temut"),
    ("témer", "future", 0, "temeré"),
    ("córrer", "imperfect", 0, "corria"),
    ("córrer", "future", 0, "correré"),
])
def test_rules(verb, attr, index, form):
    value = getattr(conj(verb), attr)
    assert (value if index is None else value[index]) == form


@pytest.mark.parametrize("verb,present,subjunctive", [
    ("servir", ["serveixo", "serveixes", "serveix", "servim", "serviu", "serveixen"],
     ["serveixi", "serveixis", "serveixi", "servim", "serviu", "serveixin"]),
    ("dormir", ["dormo", "dorms", "dorm", "dormim", "dormiu", "dormen"],
     ["dormi", "dormis", "dormi", "dormim", "dormiu", "dormin"]),
    ("batre", ["bato", "bats", "bat", "batem", "bateu", "baten"],
     ["bati", "batis", "bati", "batem", "bateu", "batin"]),
])
def test_classes(verb, present, subjunctive):
    r = conj(verb)
    assert r.present == present
    assert r.subjunctive_present == subjunctive


def test_batre_non_finite():
    r = conj("batre")
    assert (r.future[0], r.gerund, r.past_participle) == ("batré", "batent", "batut")
    assert r.preterite == ["batí", "bateres", "baté", "batérem", "batéreu", "bateren"]


@pytest.mark.parametrize("verb,infinitive,present,imperative", [
    ("rentar-se", "rentar-se",
     ["em rento", "et rentes", "es renta", "ens rentem", "us renteu", "es renten"],
     ["renta", "renti", "rentem", "renteu", "rentin"]),
    ("afaitar-se", "afaitar-se",
     ["m'afaito", "t'afaites", "s'afaita", "ens afaitem", "us afaiteu", "s'afaiten"],
     ["afaita", "afaiti", "afaitem", "afaiteu", "afaitin"]),
    ("rentar-s", "rentar-se",
     ["em rento", "et rentes", "es renta", "ens rentem", "us renteu", "es renten"],
     ["renta", "renti", "rentem", "renteu", "rentin"]),
    ("batre's", "batre's", ["em bato", "et bats", "es bat", "ens batem", "us bateu", "es baten"],
     ["bat", "bati", "batem", "bateu", "batin"]),
    ("Humiliar-se", "humiliar-se",
     ["m'humilio", "t'humilies", "s'humilia", "ens humiliem", "us humilieu", "s'humilien"],
     ["humilia", "humiliï", "humiliem", "humilieu", "humiliïn"]),
])
def test_reflexive(verb, infinitive, present, imperative):
    r = conj(verb)
    assert r.infinitive == infinitive
    assert r.present == present
    assert r.imperative == imperative
    assert not r.gerund.startswith(("es", "s'"))


def test_reflexive_every_finite_row():
    r = conj("asseure's")
    assert r.preterite[0] == "m'asseguí"
    assert r.future[3] == "ens asseurem"
    assert r.subjunctive_imperfect[5] == "s'asseguessin"
    assert r.gerund == "asseient"


@pytest.mark.parametrize("verb,attr,index,form", [
    # anar: the simple present vas; the future stem anir
    ("anar", "present", None, ["vaig", "vas", "va", "anem", "aneu", "van"]),
    ("anar", "future", 0, "aniré"),
    ("anar", "imperative", None, ["vés", "vagi", "anem", "aneu", "vagin"]),
    ("anar", "preterite", 2, "anà"),
    # parèixer carries aparèixer behind the prefix a
    ("aparèixer", "present", 0, "aparec"),
    ("aparèixer", "future", 0, "apareixeré"),
    ("aparèixer", "past_participle", None, "aparegut"),
    ("aparèixer", "preterite", 2, "aparegué"),
    # tenir is exact: mantenir has its own row, and a prefixed word with
    # only exact rows at its end is made by rule
    ("tenir", "present", None, ["tinc", "tens", "té", "tenim", "teniu", "tenen"]),
    ("tenir", "future", 0, "tindré"),
    ("tenir", "imperative", 0, "ten"),
    ("mantenir", "present", None, ["mantinc", "mantens", "manté", "mantenim", "manteniu",
                                   "mantenen"]),
    ("mantenir", "future", 0, "mantindré"),
    ("mantenir", "past_participle", None, "mantingut"),
    ("xtenir", "present", 0, "xteneixo"),
    ("ser", "present", None, ["sóc", "ets", "és", "som", "sou", "són"]),
    # The imperative of ser is its subjunctive's (sigueu, not the present sou).
    ("ser", "imperative", None, ["sigues", "sigui", "siguem", "sigueu", "siguin"]),
    ("ser", "subjunctive_present", None, ["sigui", "siguis", "sigui", "siguem", "sigueu",
                                          "siguin"]),
    ("ésser", "imperative", 3, "sigueu"),
    ("fer", "preterite", 2, "féu"),
    ("desfer", "present", 2, "desfà"),
    ("dir", "present", 1, "dius"),
    ("decidir", "present", 0, "decideixo"),
    ("contestar", "present", 0, "contesto"),
])
def test_lexicon(verb, attr, index, form):
    value = getattr(conj(verb), attr)
    assert (value if index is None else value[index]) == form


@pytest.mark.parametrize("text,message", [
    ("-se", "not a Catalan infinitive"),
    ("'s", "not a Catalan infinitive"),
    ("", "not a Catalan infinitive"),
    ("ar", "not a Catalan infinitive"),
    ("ir-se", "not a Catalan infinitive"),
    ("par lar", "not a Catalan infinitive"),
    ("parl-ar", "not a Catalan infinitive"),
    ("x-se", "not a supported Catalan verb"),
    ("x", "not a supported Catalan verb"),
    ("parlo", "not a supported Catalan verb"),
    ("xyz", "not a supported Catalan verb"),
    ("parlar1", "not a Catalan infinitive"),
    ("cant\u0327ar", "not a Catalan infinitive"),  # a cedilla under t is no letter
    ("говорить", "not a Catalan infinitive"),
])
def test_errors(text, message):
    with pytest.raises(ValueError, match=f"^{message}: "):
        conj(text)


@pytest.mark.parametrize("text,infinitive", [
    ("  PARLAR ", "parlar"),
    ("CÓRRER", "córrer"),
    ("co\u0301rrer", "córrer"),
    ("pare\u0300ixer", "parèixer"),
    ("col·locar", "col·locar"),
    ("COĿLOCAR", "col·locar"),
    ("rentar\u2019s", "rentar-se"),
])
def test_input_folding(text, infinitive):
    assert conj(text).infinitive == infinitive


def test_dur_family():
    # -ur is no infinitive ending, but dur and its compounds have rows
    assert conj("dur").present == ["duc", "duus", "duu", "duem", "dueu", "duen"]
    assert conj("endur-se").present[:3] == ["m'enduc", "t'enduus", "s'enduu"]


def test_table_check():
    lines = [l for l in (ROOT / "data" / "cat" / "lexicon.tsv").read_text(
        encoding="utf-8").splitlines() if l and not l.startswith("#")]
    lemmas = set()
    for line in lines:
        f = line.split("\t")
        assert len(f) == 13, line
        assert f[10] in ("1", "-"), line
        for cell in f[1:6]:
            assert cell == "-" or len(cell.split(",")) == 6, line
        assert f[0] not in lemmas, line
        lemmas.add(f[0])


def test_header_examples():
    assert conj("parlar").present[0] == "parlo"
    assert conj("aparèixer").present[0] == "aparec"


@pytest.mark.parametrize("verb, known", [
    ("fer", True),           # a row of the irregular lexicon
    ("sostreure", True),     # prefix on the row of treure
    ("aparèixer", True),     # attested in the source
    ("queixar", True),       # the source lists it as queixar-se
    ("queixar-se", True),
    ("asseure's", True),
    ("blorscriure", False),  # the bound stem scriure alone makes no verb known
    ("blortendre", False),   # nor does tendre (entendre)
    ("blorpar", False),
    ("blorpar-se", False),
])
def test_known_says_whether_the_verb_is_in_the_tables(verb, known):
    assert conj(verb).known is known


# Verbs that no table lists, one of each conjugation and spelling change: their forms come from
# the spelling alone.
UNKNOWN_VERBS = [
    ('formatar', {  # -ar
        'gerund': 'formatant',
        'past_participle': 'formatat',
        'present': ['formato', 'formates', 'formata', 'formatem', 'formateu', 'formaten'],
        'imperfect': ['formatava', 'formataves', 'formatava', 'formatàvem', 'formatàveu', 'formataven'],
        'preterite': ['formatí', 'formatares', 'formatà', 'formatàrem', 'formatàreu', 'formataren'],
        'future': ['formataré', 'formataràs', 'formatarà', 'formatarem', 'formatareu', 'formataran'],
        'subjunctive_present': ['formati', 'formatis', 'formati', 'formatem', 'formateu', 'formatin'],
        'subjunctive_imperfect': ['formatés', 'formatessis', 'formatés', 'formatéssim', 'formatéssiu', 'formatessin'],
        'imperative': ['formata', 'formati', 'formatem', 'formateu', 'formatin'],
    }),
    ('piular', {  # -ar after a diphthong
        'gerund': 'piulant',
        'past_participle': 'piulat',
        'present': ['piulo', 'piules', 'piula', 'piulem', 'piuleu', 'piulen'],
        'imperfect': ['piulava', 'piulaves', 'piulava', 'piulàvem', 'piulàveu', 'piulaven'],
        'preterite': ['piulí', 'piulares', 'piulà', 'piulàrem', 'piulàreu', 'piularen'],
        'future': ['piularé', 'piularàs', 'piularà', 'piularem', 'piulareu', 'piularan'],
        'subjunctive_present': ['piuli', 'piulis', 'piuli', 'piulem', 'piuleu', 'piulin'],
        'subjunctive_imperfect': ['piulés', 'piulessis', 'piulés', 'piuléssim', 'piuléssiu', 'piulessin'],
        'imperative': ['piula', 'piuli', 'piulem', 'piuleu', 'piulin'],
    }),
    ('tuitejar', {  # -ejar: g before e and i
        'gerund': 'tuitejant',
        'past_participle': 'tuitejat',
        'present': ['tuitejo', 'tuiteges', 'tuiteja', 'tuitegem', 'tuitegeu', 'tuitegen'],
        'imperfect': ['tuitejava', 'tuitejaves', 'tuitejava', 'tuitejàvem', 'tuitejàveu', 'tuitejaven'],
        'preterite': ['tuitegí', 'tuitejares', 'tuitejà', 'tuitejàrem', 'tuitejàreu', 'tuitejaren'],
        'future': ['tuitejaré', 'tuitejaràs', 'tuitejarà', 'tuitejarem', 'tuitejareu', 'tuitejaran'],
        'subjunctive_present': ['tuitegi', 'tuitegis', 'tuitegi', 'tuitegem', 'tuitegeu', 'tuitegin'],
        'subjunctive_imperfect': ['tuitegés', 'tuitegessis', 'tuitegés', 'tuitegéssim', 'tuitegéssiu', 'tuitegessin'],
        'imperative': ['tuiteja', 'tuitegi', 'tuitegem', 'tuitegeu', 'tuitegin'],
    }),
    ('clicar', {  # -car: qu before e and i
        'gerund': 'clicant',
        'past_participle': 'clicat',
        'present': ['clico', 'cliques', 'clica', 'cliquem', 'cliqueu', 'cliquen'],
        'imperfect': ['clicava', 'clicaves', 'clicava', 'clicàvem', 'clicàveu', 'clicaven'],
        'preterite': ['cliquí', 'clicares', 'clicà', 'clicàrem', 'clicàreu', 'clicaren'],
        'future': ['clicaré', 'clicaràs', 'clicarà', 'clicarem', 'clicareu', 'clicaran'],
        'subjunctive_present': ['cliqui', 'cliquis', 'cliqui', 'cliquem', 'cliqueu', 'cliquin'],
        'subjunctive_imperfect': ['cliqués', 'cliquessis', 'cliqués', 'cliquéssim', 'cliquéssiu', 'cliquessin'],
        'imperative': ['clica', 'cliqui', 'cliquem', 'cliqueu', 'cliquin'],
    }),
    ('navegar', {  # -gar: gu before e and i
        'gerund': 'navegant',
        'past_participle': 'navegat',
        'present': ['navego', 'navegues', 'navega', 'naveguem', 'navegueu', 'naveguen'],
        'imperfect': ['navegava', 'navegaves', 'navegava', 'navegàvem', 'navegàveu', 'navegaven'],
        'preterite': ['naveguí', 'navegares', 'navegà', 'navegàrem', 'navegàreu', 'navegaren'],
        'future': ['navegaré', 'navegaràs', 'navegarà', 'navegarem', 'navegareu', 'navegaran'],
        'subjunctive_present': ['navegui', 'naveguis', 'navegui', 'naveguem', 'navegueu', 'naveguin'],
        'subjunctive_imperfect': ['navegués', 'naveguessis', 'navegués', 'naveguéssim', 'naveguéssiu', 'naveguessin'],
        'imperative': ['navega', 'navegui', 'naveguem', 'navegueu', 'naveguin'],
    }),
    ('pujar', {  # -jar: g before e and i
        'gerund': 'pujant',
        'past_participle': 'pujat',
        'present': ['pujo', 'puges', 'puja', 'pugem', 'pugeu', 'pugen'],
        'imperfect': ['pujava', 'pujaves', 'pujava', 'pujàvem', 'pujàveu', 'pujaven'],
        'preterite': ['pugí', 'pujares', 'pujà', 'pujàrem', 'pujàreu', 'pujaren'],
        'future': ['pujaré', 'pujaràs', 'pujarà', 'pujarem', 'pujareu', 'pujaran'],
        'subjunctive_present': ['pugi', 'pugis', 'pugi', 'pugem', 'pugeu', 'pugin'],
        'subjunctive_imperfect': ['pugés', 'pugessis', 'pugés', 'pugéssim', 'pugéssiu', 'pugessin'],
        'imperative': ['puja', 'pugi', 'pugem', 'pugeu', 'pugin'],
    }),
    ('témer', {  # -er
        'gerund': 'tement',
        'past_participle': 'temut',
        'present': ['temo', 'tems', 'tem', 'temem', 'temeu', 'temen'],
        'imperfect': ['temia', 'temies', 'temia', 'temíem', 'temíeu', 'temien'],
        'preterite': ['temí', 'temeres', 'temé', 'temérem', 'teméreu', 'temeren'],
        'future': ['temeré', 'temeràs', 'temerà', 'temerem', 'temereu', 'temeran'],
        'subjunctive_present': ['temi', 'temis', 'temi', 'temem', 'temeu', 'temin'],
        'subjunctive_imperfect': ['temés', 'temessis', 'temés', 'teméssim', 'teméssiu', 'temessin'],
        'imperative': ['tem', 'temi', 'temem', 'temeu', 'temin'],
    }),
    ('batre', {  # -re
        'gerund': 'batent',
        'past_participle': 'batut',
        'present': ['bato', 'bats', 'bat', 'batem', 'bateu', 'baten'],
        'imperfect': ['batia', 'baties', 'batia', 'batíem', 'batíeu', 'batien'],
        'preterite': ['batí', 'bateres', 'baté', 'batérem', 'batéreu', 'bateren'],
        'future': ['batré', 'batràs', 'batrà', 'batrem', 'batreu', 'batran'],
        'subjunctive_present': ['bati', 'batis', 'bati', 'batem', 'bateu', 'batin'],
        'subjunctive_imperfect': ['batés', 'batessis', 'batés', 'batéssim', 'batéssiu', 'batessin'],
        'imperative': ['bat', 'bati', 'batem', 'bateu', 'batin'],
    }),
    ('perdre', {  # -re
        'gerund': 'perdent',
        'past_participle': 'perdut',
        'present': ['perdo', 'perds', 'perd', 'perdem', 'perdeu', 'perden'],
        'imperfect': ['perdia', 'perdies', 'perdia', 'perdíem', 'perdíeu', 'perdien'],
        'preterite': ['perdí', 'perderes', 'perdé', 'perdérem', 'perdéreu', 'perderen'],
        'future': ['perdré', 'perdràs', 'perdrà', 'perdrem', 'perdreu', 'perdran'],
        'subjunctive_present': ['perdi', 'perdis', 'perdi', 'perdem', 'perdeu', 'perdin'],
        'subjunctive_imperfect': ['perdés', 'perdessis', 'perdés', 'perdéssim', 'perdéssiu', 'perdessin'],
        'imperative': ['perd', 'perdi', 'perdem', 'perdeu', 'perdin'],
    }),
    ('dormir', {  # pure -ir, as its family
        'gerund': 'dormint',
        'past_participle': 'dormit',
        'present': ['dormo', 'dorms', 'dorm', 'dormim', 'dormiu', 'dormen'],
        'imperfect': ['dormia', 'dormies', 'dormia', 'dormíem', 'dormíeu', 'dormien'],
        'preterite': ['dormí', 'dormires', 'dormí', 'dormírem', 'dormíreu', 'dormiren'],
        'future': ['dormiré', 'dormiràs', 'dormirà', 'dormirem', 'dormireu', 'dormiran'],
        'subjunctive_present': ['dormi', 'dormis', 'dormi', 'dormim', 'dormiu', 'dormin'],
        'subjunctive_imperfect': ['dormís', 'dormissis', 'dormís', 'dormíssim', 'dormíssiu', 'dormissin'],
        'imperative': ['dorm', 'dormi', 'dormim', 'dormiu', 'dormin'],
    }),
    ('brandir', {  # inchoative -ir: -eix-
        'gerund': 'brandint',
        'past_participle': 'brandit',
        'present': ['brandeixo', 'brandeixes', 'brandeix', 'brandim', 'brandiu', 'brandeixen'],
        'imperfect': ['brandia', 'brandies', 'brandia', 'brandíem', 'brandíeu', 'brandien'],
        'preterite': ['brandí', 'brandires', 'brandí', 'brandírem', 'brandíreu', 'brandiren'],
        'future': ['brandiré', 'brandiràs', 'brandirà', 'brandirem', 'brandireu', 'brandiran'],
        'subjunctive_present': ['brandeixi', 'brandeixis', 'brandeixi', 'brandim', 'brandiu', 'brandeixin'],
        'subjunctive_imperfect': ['brandís', 'brandissis', 'brandís', 'brandíssim', 'brandíssiu', 'brandissin'],
        'imperative': ['brandeix', 'brandeixi', 'brandim', 'brandiu', 'brandeixin'],
    }),
    ('fruir', {  # inchoative -ir after a vowel: diaeresis on i
        'gerund': 'fruint',
        'past_participle': 'fruït',
        'present': ['frueixo', 'frueixes', 'frueix', 'fruïm', 'fruïu', 'frueixen'],
        'imperfect': ['fruïa', 'fruïes', 'fruïa', 'fruíem', 'fruíeu', 'fruïen'],
        'preterite': ['fruí', 'fruïres', 'fruí', 'fruírem', 'fruíreu', 'fruïren'],
        'future': ['fruiré', 'fruiràs', 'fruirà', 'fruirem', 'fruireu', 'fruiran'],
        'subjunctive_present': ['frueixi', 'frueixis', 'frueixi', 'fruïm', 'fruïu', 'frueixin'],
        'subjunctive_imperfect': ['fruís', 'fruïssis', 'fruís', 'fruíssim', 'fruíssiu', 'fruïssin'],
        'imperative': ['frueix', 'frueixi', 'fruïm', 'fruïu', 'frueixin'],
    }),
]


@pytest.mark.parametrize("verb, cells", UNKNOWN_VERBS)
def test_unknown_verbs_get_whole_tables(verb, cells):
    result = conj(verb)
    assert result.known is False
    for attribute, expected in cells.items():
        assert getattr(result, attribute) == expected, attribute
