"""Occitan: cells by feature tag, from the override table or by rule."""

import pytest

import zelvo

CODE = "oci"

BENCH_VERBS = ["trabalhar", "parlar", "bastir", "anar", "èsser", "aver", "faire", "voler"]


def conj(word):
    return zelvo.conjugate(word, "oci")


def test_trabalhar_whole_table():
    r = conj("trabalhar")
    assert r.infinitive == "trabalhar"
    assert r.present == ["trabalhi", "trabalhas", "trabalha", "trabalham", "trabalhatz",
                         "trabalhan"]
    assert r.imperfect == ["trabalhavi", "trabalhavas", "trabalhava", "trabalhàvem",
                           "trabalhàvetz", "trabalhavan"]
    assert r.preterite == ["trabalhèri", "trabalhères", "trabalhèt", "trabalhèrem",
                           "trabalhèretz", "trabalhèron"]
    assert r.future == ["trabalharai", "trabalharàs", "trabalharà", "trabalharem",
                        "trabalharetz", "trabalharàn"]
    assert r.conditional == ["trabalhariái", "trabalhariás", "trabalhariá", "trabalhariam",
                             "trabalhariatz", "trabalharián"]
    assert r.present_subjunctive == ["trabalhe", "trabalhes", "trabalhe", "trabalhem",
                                     "trabalhetz", "trabalhen"]
    assert r.imperfect_subjunctive == ["trabalhèssi", "trabalhèsses", "trabalhèsse",
                                       "trabalhèssem", "trabalhèssetz", "trabalhèsson"]
    assert r.imperative == ["trabalha", "trabalhem", "trabalhatz"]
    assert (r.past_participle, r.gerund) == ("trabalhat", "trabalhant")


def test_bastir_whole_table():
    r = conj("bastir")
    assert r.present == ["bastissi", "bastisses", "bastís", "bastissèm", "bastissètz",
                         "bastisson"]
    assert r.imperfect == ["bastissiái", "bastissiás", "bastissiá", "bastissiam",
                           "bastissiatz", "bastissián"]
    assert r.preterite[0] == "bastiguèri"
    assert r.future[0] == "bastirai"
    assert r.conditional[0] == "bastiriái"
    assert r.present_subjunctive == ["bastisca", "bastiscas", "bastisca", "bastiscam",
                                     "bastiscatz", "bastiscan"]
    assert r.imperfect_subjunctive[0] == "bastiguèsse"
    assert r.imperative == ["bastís", "bastiscam", "bastissetz"]
    assert (r.past_participle, r.gerund) == ("bastit", "bastissent")


@pytest.mark.parametrize("word,attr,expected", [
    # Row and rule mixed: the present and the imperative 2sg from the row.
    ("anar", "present", ["vau", "vas", "va", "anèm", "anètz", "van"]),
    ("anar", "imperative", ["vai", "anem", "anatz"]),
    ("anar", "imperfect", ["anavi", "anavas", "anava", "anàvem", "anàvetz", "anavan"]),
    # èsser's row gives the present 2sg ès.
    ("èsser", "present", ["soi", "ès", "es", "sèm", "sètz", "son"]),
    ("èsser", "future", ["serai", "seràs", "serà", "serem", "seretz", "seràn"]),
])
def test_rows(word, attr, expected):
    assert getattr(conj(word), attr) == expected


@pytest.mark.parametrize("word,present,participle", [
    ("interdire", ["interdisi", "interdises", "interditz", "interdisèm", "interdisètz",
                   "interdison"], "interdich"),
    ("refaire", ["refau", "refas", "refa", "refasèm", "refasètz", "refan"], "refach"),
    ("revenir", ["reveni", "revenes", "reven", "revenèm", "revenètz", "revenon"], "revengut"),
])
def test_prefix_on_a_verb_with_a_row(word, present, participle):
    r = conj(word)
    assert (r.present, r.past_participle) == (present, participle)


def test_er_verb_only_from_its_row():
    r = conj("aver")
    assert r.present[0] == "ai"
    assert r.past_participle == "agut"


def test_letter_case():
    assert conj("Trabalhar").present[:2] == ["Trabalhi", "Trabalhas"]
    assert conj("ÈSSER").infinitive == "èsser"


@pytest.mark.parametrize("word", ["", " ", "cantèt", "ar", "ir", "r", "re", "ire",
                                  "trabalhar parlar"])
def test_refused(word):
    with pytest.raises(ValueError, match="^not an Occitan infinitive: "):
        conj(word)


def test_repr():
    assert repr(conj("parlar")) == 'OccitanConjugation("parlar")'


def _header(code):
    import pathlib
    return (pathlib.Path(__file__).resolve().parent.parent / "src" / f"{code}.hpp").read_text(
        encoding="utf-8")


def test_header_examples_and_tags():
    import importlib.util
    import pathlib
    import re
    text = _header(CODE)
    examples = re.findall(r'^//   (zelvo\.conjugate\(.*\)\S*) -> "(.*)"$', text, re.M)
    assert examples
    for call, expected in examples:
        assert eval(call, {"zelvo": zelvo}) == expected
    # The generator writes the columns the module reads.
    tags = re.search(r"kTags = \{(.*?)\};", text, re.S).group(1)
    tool = pathlib.Path(__file__).resolve().parent.parent / "tools" / f"{CODE}_overrides.py"
    spec = importlib.util.spec_from_file_location(f"{CODE}_overrides", tool)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    assert re.findall(r'"([^"]*)"', tags) == module.TAGS


@pytest.mark.parametrize("word, known", [
    ("venir", True),         # a row of the override table
    ("revenir", True),       # prefix on the row of venir
    ("parlar", True),        # attested in the source, built by rule
    ("Parlar", True),        # capital dropped for the lookup
    ("reparlar", True),      # prefix on an attested verb
    ("bastir", False),       # an inchoative -ir built by rule, in no table
    ("blorpar", False),
    ("reblorpar", False),
])
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert conj(word).known is known


# Verbs that no table lists, -ar verbs with each spelling change and inchoative -ir verbs: their
# forms come from the spelling alone.
UNKNOWN_VERBS = [
    ('formatar', {  # -ar
        'present': ['formati', 'formatas', 'formata', 'formatam', 'formatatz', 'formatan'],
        'imperfect': ['formatavi', 'formatavas', 'formatava', 'formatàvem', 'formatàvetz', 'formatavan'],
        'preterite': ['formatèri', 'formatères', 'formatèt', 'formatèrem', 'formatèretz', 'formatèron'],
        'future': ['formatarai', 'formataràs', 'formatarà', 'formatarem', 'formataretz', 'formataràn'],
        'conditional': ['formatariái', 'formatariás', 'formatariá', 'formatariam', 'formatariatz', 'formatarián'],
        'present_subjunctive': ['formate', 'formates', 'formate', 'formatem', 'formatetz', 'formaten'],
        'imperative': ['formata', 'formatem', 'formatatz'],
        'past_participle': 'formatat',
        'gerund': 'formatant',
    }),
    ('trabalhar', {  # -ar
        'present': ['trabalhi', 'trabalhas', 'trabalha', 'trabalham', 'trabalhatz', 'trabalhan'],
        'imperfect': ['trabalhavi', 'trabalhavas', 'trabalhava', 'trabalhàvem', 'trabalhàvetz', 'trabalhavan'],
        'preterite': ['trabalhèri', 'trabalhères', 'trabalhèt', 'trabalhèrem', 'trabalhèretz', 'trabalhèron'],
        'future': ['trabalharai', 'trabalharàs', 'trabalharà', 'trabalharem', 'trabalharetz', 'trabalharàn'],
        'conditional': ['trabalhariái', 'trabalhariás', 'trabalhariá', 'trabalhariam', 'trabalhariatz', 'trabalharián'],
        'present_subjunctive': ['trabalhe', 'trabalhes', 'trabalhe', 'trabalhem', 'trabalhetz', 'trabalhen'],
        'imperative': ['trabalha', 'trabalhem', 'trabalhatz'],
        'past_participle': 'trabalhat',
        'gerund': 'trabalhant',
    }),
    ('pagar', {  # -gar: gu before e, è and i
        'present': ['pagui', 'pagas', 'paga', 'pagam', 'pagatz', 'pagan'],
        'imperfect': ['pagavi', 'pagavas', 'pagava', 'pagàvem', 'pagàvetz', 'pagavan'],
        'preterite': ['paguèri', 'paguères', 'paguèt', 'paguèrem', 'paguèretz', 'paguèron'],
        'future': ['pagarai', 'pagaràs', 'pagarà', 'pagarem', 'pagaretz', 'pagaràn'],
        'conditional': ['pagariái', 'pagariás', 'pagariá', 'pagariam', 'pagariatz', 'pagarián'],
        'present_subjunctive': ['pague', 'pagues', 'pague', 'paguem', 'paguetz', 'paguen'],
        'imperative': ['paga', 'paguem', 'pagatz'],
        'past_participle': 'pagat',
        'gerund': 'pagant',
    }),
    ('tocar', {  # -car: qu before e, è and i
        'present': ['toqui', 'tocas', 'toca', 'tocam', 'tocatz', 'tocan'],
        'imperfect': ['tocavi', 'tocavas', 'tocava', 'tocàvem', 'tocàvetz', 'tocavan'],
        'preterite': ['toquèri', 'toquères', 'toquèt', 'toquèrem', 'toquèretz', 'toquèron'],
        'future': ['tocarai', 'tocaràs', 'tocarà', 'tocarem', 'tocaretz', 'tocaràn'],
        'conditional': ['tocariái', 'tocariás', 'tocariá', 'tocariam', 'tocariatz', 'tocarián'],
        'present_subjunctive': ['toque', 'toques', 'toque', 'toquem', 'toquetz', 'toquen'],
        'imperative': ['toca', 'toquem', 'tocatz'],
        'past_participle': 'tocat',
        'gerund': 'tocant',
    }),
    ('començar', {  # -çar: c before e, è and i
        'present': ['comenci', 'començas', 'comença', 'començam', 'començatz', 'començan'],
        'imperfect': ['començavi', 'començavas', 'començava', 'començàvem', 'començàvetz', 'començavan'],
        'preterite': ['comencèri', 'comencères', 'comencèt', 'comencèrem', 'comencèretz', 'comencèron'],
        'future': ['començarai', 'començaràs', 'començarà', 'començarem', 'començaretz', 'començaràn'],
        'conditional': ['començariái', 'començariás', 'començariá', 'començariam', 'començariatz', 'començarián'],
        'present_subjunctive': ['comence', 'comences', 'comence', 'comencem', 'comencetz', 'comencen'],
        'imperative': ['comença', 'comencem', 'començatz'],
        'past_participle': 'començat',
        'gerund': 'començant',
    }),
    ('bastir', {  # inchoative -ir
        'present': ['bastissi', 'bastisses', 'bastís', 'bastissèm', 'bastissètz', 'bastisson'],
        'imperfect': ['bastissiái', 'bastissiás', 'bastissiá', 'bastissiam', 'bastissiatz', 'bastissián'],
        'preterite': ['bastiguèri', 'bastiguères', 'bastiguèt', 'bastiguèrem', 'bastiguèretz', 'bastiguèron'],
        'future': ['bastirai', 'bastiràs', 'bastirà', 'bastirem', 'bastiretz', 'bastiràn'],
        'conditional': ['bastiriái', 'bastiriás', 'bastiriá', 'bastiriam', 'bastiriatz', 'bastirián'],
        'present_subjunctive': ['bastisca', 'bastiscas', 'bastisca', 'bastiscam', 'bastiscatz', 'bastiscan'],
        'past_participle': 'bastit',
        'gerund': 'bastissent',
    }),
    ('florir', {  # inchoative -ir
        'present': ['florissi', 'florisses', 'florís', 'florissèm', 'florissètz', 'florisson'],
        'imperfect': ['florissiái', 'florissiás', 'florissiá', 'florissiam', 'florissiatz', 'florissián'],
        'preterite': ['floriguèri', 'floriguères', 'floriguèt', 'floriguèrem', 'floriguèretz', 'floriguèron'],
        'future': ['florirai', 'floriràs', 'florirà', 'florirem', 'floriretz', 'floriràn'],
        'conditional': ['floririái', 'floririás', 'floririá', 'floririam', 'floririatz', 'floririán'],
        'present_subjunctive': ['florisca', 'floriscas', 'florisca', 'floriscam', 'floriscatz', 'floriscan'],
        'past_participle': 'florit',
        'gerund': 'florissent',
    }),
    ('causir', {  # inchoative -ir
        'present': ['causissi', 'causisses', 'causís', 'causissèm', 'causissètz', 'causisson'],
        'imperfect': ['causissiái', 'causissiás', 'causissiá', 'causissiam', 'causissiatz', 'causissián'],
        'preterite': ['causiguèri', 'causiguères', 'causiguèt', 'causiguèrem', 'causiguèretz', 'causiguèron'],
        'future': ['causirai', 'causiràs', 'causirà', 'causirem', 'causiretz', 'causiràn'],
        'conditional': ['causiriái', 'causiriás', 'causiriá', 'causiriam', 'causiriatz', 'causirián'],
        'present_subjunctive': ['causisca', 'causiscas', 'causisca', 'causiscam', 'causiscatz', 'causiscan'],
        'past_participle': 'causit',
        'gerund': 'causissent',
    }),
]


@pytest.mark.parametrize("verb, cells", UNKNOWN_VERBS)
def test_unknown_verbs_get_whole_tables(verb, cells):
    result = conj(verb)
    assert result.known is False
    for attribute, expected in cells.items():
        assert getattr(result, attribute) == expected, attribute


# -re verbs outside the table: a consonant before -re takes the -re rules
# (vendre); others follow the verb of the table whose infinitive ends the
# same way (deure like beure), or the table's spelling of the same verb
# (creire: créser, véser: veire).
@pytest.mark.parametrize("word,present,future_1sg,participle", [
    ("vendre", ["vendi", "vendes", "vend", "vendèm", "vendètz", "vendon"], "vendrai", "vendut"),
    ("batre", ["bati", "bates", "bat", "batèm", "batètz", "baton"], "batrai", "batut"),
    ("metre", ["meti", "metes", "met", "metèm", "metètz", "meton"], "metrai", "mes"),
    ("comprendre", ["compreni", "comprenes", "compren", "comprenèm", "comprenètz", "comprenon"],
     "comprendrai", "compres"),
    ("deure", ["devi", "deves", "deu", "devèm", "devètz", "devon"], "deurai", "degut"),
    ("creire", ["cresi", "creses", "cres", "cresèm", "cresètz", "creson"], "cresrai", "cregut"),
    ("véser", ["vesi", "veses", "vei", "vesèm", "vesètz", "veson"], "veirai", "vist"),
])
def test_re_verbs_outside_the_table(word, present, future_1sg, participle):
    r = conj(word)
    assert (r.present, r.future[0], r.past_participle) == (present, future_1sg, participle)


# -ir verbs that are not inchoative: the plain stem, its o open under the
# stress; the others take -iss- (bastir: bastissi).
@pytest.mark.parametrize("word,present,subjunctive_1sg,imperative,participle", [
    ("dormir", ["dòrmi", "dòrmes", "dòrm", "dormèm", "dormètz", "dòrmon"], "dòrma",
     ["dòrm", "dormam", "dormètz"], "dormit"),
    ("sortir", ["sòrti", "sòrtes", "sòrt", "sortèm", "sortètz", "sòrton"], "sòrta",
     ["sòrt", "sortam", "sortètz"], "sortit"),
    ("partir", ["parti", "partes", "part", "partèm", "partètz", "parton"], "parta",
     ["part", "partam", "partètz"], "partit"),
    ("morir", ["mòri", "mòres", "mòr", "morèm", "morètz", "mòron"], "mòra",
     ["mòr", "moram", "morètz"], "mòrt"),
    ("sentir", ["senti", "sentes", "sent", "sentèm", "sentètz", "senton"], "senta",
     ["sent", "sentam", "sentètz"], "sentit"),
    ("servir", ["servi", "serves", "serv", "servèm", "servètz", "servon"], "serva",
     ["serv", "servam", "servètz"], "servit"),
    ("tenir", ["teni", "tenes", "ten", "tenèm", "tenètz", "tenon"], "tenga",
     ["tèni", "tengam", "tenètz"], "tengut"),
    ("venir", ["veni", "venes", "ven", "venèm", "venètz", "venon"], "venga",
     ["vèni", "vengam", "venètz"], "vengut"),
    ("bastir", ["bastissi", "bastisses", "bastís", "bastissèm", "bastissètz", "bastisson"],
     "bastisca", ["bastís", "bastiscam", "bastissetz"], "bastit"),
])
def test_ir_verbs_inchoative_or_not(word, present, subjunctive_1sg, imperative, participle):
    r = conj(word)
    assert (r.present, r.present_subjunctive[0], r.imperative, r.past_participle) == (
        present, subjunctive_1sg, imperative, participle)


def test_far_is_not_an_ar_verb():
    r = conj("far")
    assert r.infinitive == "far"
    assert r.present == ["fau", "fas", "fa", "fasèm", "fasètz", "fan"]
    assert (r.future[0], r.past_participle) == ("farai", "fach")
    assert r.gerund == "fasent"  # from fasèm, not the -ar rule's "fant"


def test_prendre():
    r = conj("prendre")
    assert r.present == ["preni", "prenes", "pren", "prenèm", "prenètz", "prenon"]
    assert (r.preterite[0], r.future[0], r.present_subjunctive[0]) == (
        "prenguèri", "prendrai", "prenga")
    assert (r.imperative, r.past_participle) == (["pren", "prengam", "prenètz"], "pres")


# escriure and the verbs built on it: escri- + -v- in the present and
# imperfect, -g- in the preterite and the subjunctives, escrich.
@pytest.mark.parametrize("word", ["escriure", "descriure", "inscriure", "prescriure",
                                  "transcriure"])
def test_escriure_and_its_compounds(word):
    head = word[:-len("scriure")]
    r = conj(word)
    assert r.present == [head + f for f in
                         ["scrivi", "scrives", "scriu", "scrivèm", "scrivètz", "scrivon"]]
    assert r.imperfect[0] == head + "scriviái"
    assert r.preterite == [head + f for f in ["scriguèri", "scriguères", "scriguèt",
                                              "scriguèrem", "scriguèretz", "scriguèron"]]
    assert (r.future[0], r.conditional[0]) == (head + "scriurai", head + "scriuriái")
    assert r.present_subjunctive == [head + f for f in [
        "scriga", "scrigas", "scriga", "scrigam", "scrigatz", "scrigan"]]
    assert r.imperfect_subjunctive[5] == head + "scriguèsson"
    assert r.imperative == [head + f for f in ["scriu", "scrigam", "scrivètz"]]
    assert (r.past_participle, r.gerund) == (head + "scrich", head + "scrivent")
    assert r.known is (word == "escriure")


# faire (Languedocien) is the verb fer of the table, and so are its
# compounds; desfar keeps the -ar rules.
@pytest.mark.parametrize("word,present,preterite_1sg,participle", [
    ("faire", ["fau", "fas", "fa", "fasèm", "fasètz", "fan"], "faguèri", "fach"),
    ("desfaire", ["desfau", "desfas", "desfa", "desfasèm", "desfasètz", "desfan"],
     "desfaguèri", "desfach"),
    ("desfar", ["desfi", "desfas", "desfa", "desfam", "desfatz", "desfan"], "desfèri", "desfat"),
])
def test_faire_and_its_compounds(word, present, preterite_1sg, participle):
    r = conj(word)
    assert (r.present, r.preterite[0], r.past_participle) == (present, preterite_1sg, participle)
    assert r.present_subjunctive[0] == ("desfe" if word == "desfar" else word[:-5] + "faga")


# The classical spelling before e, è, i: c is qu, ç is c (assuquèri, auce).
@pytest.mark.parametrize("word,present_1sg,preterite_1sg,subjunctive", [
    ("assucar", "assuqui", "assuquèri", ["assuque", "assuques", "assuque", "assuquem",
                                         "assuquetz", "assuquen"]),
    ("auçar", "auci", "aucèri", ["auce", "auces", "auce", "aucem", "aucetz", "aucen"]),
])
def test_spelling_of_c_and_c_cedilla_before_front_vowels(word, present_1sg, preterite_1sg,
                                                         subjunctive):
    r = conj(word)
    assert (r.present[0], r.preterite[0], r.present_subjunctive) == (
        present_1sg, preterite_1sg, subjunctive)


# The gerund of the -er and -re verbs of the table: the stem of the 1pl and
# -ent; èsser's is essent; venir and its compounds are not inchoative.
@pytest.mark.parametrize("word,gerund", [
    ("aver", "avent"), ("dire", "disent"), ("poder", "podent"), ("saber", "sabent"),
    ("veire", "vesent"), ("viure", "vivent"), ("faire", "fasent"), ("èsser", "essent"),
    ("venir", "venent"), ("revenir", "revenent"), ("tenir", "tenent"),
])
def test_gerund_of_verbs_of_the_table(word, gerund):
    assert conj(word).gerund == gerund


# Verbs that no table holds, -er and -re after a vowel: built by rule in
# every cell, none refused.  plaire has -s- before a vowel, -g- in the
# preterite, the subjunctives and the participle, the infinitive in the
# future; córrer drops the accent that marks the stress of -er.
def test_vowel_re_verb_outside_the_table():
    r = conj("plaire")
    assert r.known is False
    assert r.present == ["plasi", "plases", "plai", "plasèm", "plasètz", "plason"]
    assert r.imperfect == ["plasiái", "plasiás", "plasiá", "plasiam", "plasiatz", "plasián"]
    assert r.preterite == ["plaguèri", "plaguères", "plaguèt", "plaguèrem", "plaguèretz",
                           "plaguèron"]
    assert r.future == ["plairai", "plairàs", "plairà", "plairem", "plairetz", "plairàn"]
    assert r.conditional[0] == "plairiái"
    assert r.present_subjunctive == ["plaga", "plagas", "plaga", "plagam", "plagatz", "plagan"]
    assert r.imperfect_subjunctive[0] == "plaguèsse"
    assert r.imperative == ["plai", "plagam", "plasètz"]
    assert (r.past_participle, r.gerund) == ("plagut", "plasent")


@pytest.mark.parametrize("word,present,imperfect_1sg,future_1sg", [
    ("jaire", ["jasi", "jases", "jai", "jasèm", "jasètz", "jason"], "jasiái", "jairai"),
    ("rire", ["risi", "rises", "ri", "risèm", "risètz", "rison"], "risiái", "rirai"),
    ("plòure", ["plòvi", "plòves", "plòu", "plòvèm", "plòvètz", "plòvon"], "plòviái",
     "plòurai"),
    ("córrer", ["corri", "corres", "cor", "corrèm", "corrètz", "corron"], "corriái",
     "correrai"),
    ("nàisser", ["naissi", "naisses", "nais", "naissèm", "naissètz", "naisson"], "naissiái",
     "naisserai"),
])
def test_er_and_vowel_re_verbs_are_built_whole(word, present, imperfect_1sg, future_1sg):
    r = conj(word)
    assert (r.present, r.imperfect[0], r.future[0]) == (present, imperfect_1sg, future_1sg)
    cells = [c for row in (r.present, r.imperfect, r.preterite, r.future, r.conditional,
                           r.present_subjunctive, r.imperfect_subjunctive, r.imperative)
             for c in row] + [r.past_participle, r.gerund]
    assert None not in cells


# A verb of the table whose present is built on other stems (èsser: soi)
# is no model for one that only rhymes with it; an -eisser verb has -g-
# and -sc- on its root (coneguèri, conesca, conegut).
@pytest.mark.parametrize("word", ["conéisser", "paréisser"])
def test_eisser_verbs(word):
    head = word[:-len("éisser")]
    r = conj(word)
    assert r.present[:2] == [head + "eissi", head + "eisses"]
    assert (r.preterite[0], r.present_subjunctive[0], r.past_participle) == (
        head + "eguèri", head + "esca", head + "egut")
    assert None not in r.present + r.future


# The row of an -er verb of the table is whole: an impersonal verb keeps
# its missing persons missing.
def test_impersonal_verb_of_the_table_has_no_first_person():
    r = conj("caler")
    assert r.present[2] == "cal" and r.present[0] is None
