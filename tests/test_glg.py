"""Galician: cells by feature tag, from the override table or by rule."""

import pytest

import zelvo

CODE = "glg"

BENCH_VERBS = ["falar", "comer", "partir", "facer", "ir", "ser", "manter", "construír"]


def conj(word):
    return zelvo.conjugate(word, "glg")


# An i or u in hiatus after a vowel bears the written accent where the stem
# is stressed: the present and its subjunctive but for nós and vós, and the
# imperative singular; elsewhere the stress falls on the ending.
@pytest.mark.parametrize(
    "word,attr,expected",
    [
        ("saudar", "present", ["saúdo", "saúdas", "saúda", "saudamos", "saudades", "saúdan"]),
        ("saudar", "present_subjunctive", ["saúde", "saúdes", "saúde", "saudemos", "saudedes",
                                           "saúden"]),
        ("saudar", "imperative", ["saúda", "saudade"]),
        ("saudar", "imperfect", ["saudaba", "saudabas", "saudaba", "saudabamos", "saudabades",
                                 "saudaban"]),
        ("reunir", "present", ["reúno", "reúnes", "reúne", "reunimos", "reunides", "reúnen"]),
        ("reunir", "present_subjunctive", ["reúna", "reúnas", "reúna", "reunamos", "reunades",
                                           "reúnan"]),
        ("prohibir", "present", ["prohíbo", "prohíbes", "prohíbe", "prohibimos", "prohibides",
                                 "prohíben"]),
        ("prohibir", "imperative", ["prohíbe", "prohibide"]),
        ("cohibir", "present_subjunctive", ["cohíba", "cohíbas", "cohíba", "cohibamos",
                                            "cohibades", "cohíban"]),
        ("afiuzar", "present", ["afiúzo", "afiúzas", "afiúza", "afiuzamos", "afiuzades",
                                "afiúzan"]),
        ("enraizar", "present_subjunctive", ["enraíce", "enraíces", "enraíce", "enraicemos",
                                             "enraicedes", "enraícen"]),
        ("amiudar", "present", ["amiúdo", "amiúdas", "amiúda", "amiudamos", "amiudades",
                                "amiúdan"]),
        # -uar after a consonant: ú where the stem is stressed; not after g.
        ("actuar", "present", ["actúo", "actúas", "actúa", "actuamos", "actuades", "actúan"]),
        ("continuar", "present_subjunctive", ["continúe", "continúes", "continúe",
                                              "continuemos", "continuedes", "continúen"]),
        ("situar", "imperative", ["sitúa", "situade"]),
        ("averiguar", "present", ["averiguo", "averiguas", "averigua", "averiguamos",
                                  "averiguades", "averiguan"]),
        # -er after a vowel: í in hiatus, ï in the imperfect plural.
        ("roer", "participle", ["roído", "roída", "roídos", "roídas"]),
        ("roer", "imperfect", ["roía", "roías", "roía", "roïamos", "roïades", "roían"]),
        ("moer", "preterite", ["moín", "moíches", "moeu", "moemos", "moestes", "moeron"]),
        ("moer", "present", ["moo", "moes", "moe", "moemos", "moedes", "moen"]),
        # and after a the endings o and a take i
        ("raer", "present", ["raio", "raes", "rae", "raemos", "raedes", "raen"]),
        ("raer", "present_subjunctive", ["raia", "raias", "raia", "raiamos", "raiades",
                                         "raian"]),
        # A diphthong stays as it is.
        ("causar", "present", ["causo", "causas", "causa", "causamos", "causades", "causan"]),
        ("reinar", "present", ["reino", "reinas", "reina", "reinamos", "reinades", "reinan"]),
        ("deixar", "present_subjunctive", ["deixe", "deixes", "deixe", "deixemos", "deixedes",
                                           "deixen"]),
    ],
)
def test_hiatus_accent(word, attr, expected):
    assert getattr(conj(word), attr) == expected


def test_falar_whole_table():
    r = conj("falar")
    assert r.infinitive == "falar"
    assert r.gerund == "falando"
    assert r.participle == ["falado", "falada", "falados", "faladas"]
    assert r.present == ["falo", "falas", "fala", "falamos", "falades", "falan"]
    assert r.imperfect == ["falaba", "falabas", "falaba", "falabamos", "falabades", "falaban"]
    assert r.preterite == ["falei", "falaches", "falou", "falamos", "falastes", "falaron"]
    assert r.pluperfect == ["falara", "falaras", "falara", "falaramos", "falarades", "falaran"]
    assert r.future == ["falarei", "falarás", "falará", "falaremos", "falaredes", "falarán"]
    assert r.conditional == ["falaría", "falarías", "falaría", "falariamos", "falariades",
                             "falarían"]
    assert r.present_subjunctive == ["fale", "fales", "fale", "falemos", "faledes", "falen"]
    assert r.imperfect_subjunctive == ["falase", "falases", "falase", "falásemos", "falásedes",
                                       "falasen"]
    expected = ["falar", "falares", "falar", "falarmos", "falardes", "falaren"]
    assert r.future_subjunctive == expected
    assert r.personal_infinitive == expected
    assert r.imperative == ["fala", "falade"]


@pytest.mark.parametrize(
    "word,attr,expected",
    [
        ("comer", "present", ["como", "comes", "come", "comemos", "comedes", "comen"]),
        ("comer", "preterite", ["comín", "comiches", "comeu", "comemos", "comestes", "comeron"]),
        ("comer", "imperfect", ["comía", "comías", "comía", "comiamos", "comiades", "comían"]),
        ("partir", "present", ["parto", "partes", "parte", "partimos", "partides", "parten"]),
        ("partir", "preterite", ["partín", "partiches", "partiu", "partimos", "partistes",
                                 "partiron"]),
        # Row and rule mixed: 1pl and 2pl are regular.
        ("facer", "present", ["fago", "fas", "fai", "facemos", "facedes", "fan"]),
        ("facer", "preterite", ["fixen", "fixeches", "fixo", "fixemos", "fixestes", "fixeron"]),
        ("facer", "participle", ["feito", "feita", "feitos", "feitas"]),
        ("abrir", "participle", ["aberto", "aberta", "abertos", "abertas"]),
        ("abrir", "present", ["abro", "abres", "abre", "abrimos", "abrides", "abren"]),
        ("escribir", "participle", ["escrito", "escrita", "escritos", "escritas"]),
        ("ir", "present", ["vou", "vas", "vai", "imos", "ides", "van"]),
        ("ir", "preterite", ["fun", "fuches", "foi", "fomos", "fostes", "foron"]),
        ("ir", "imperative", ["vai", "ide"]),
        ("ser", "present", ["son", "es", "é", "somos", "sodes", "son"]),
        # The spelling of the stem's last consonant before e, o, a.
        ("buscar", "present_subjunctive", ["busque", "busques", "busque", "busquemos",
                                           "busquedes", "busquen"]),
        ("chegar", "preterite", ["cheguei", "chegaches", "chegou", "chegamos", "chegastes",
                                 "chegaron"]),
        ("comezar", "present_subjunctive", ["comece", "comeces", "comece", "comecemos",
                                            "comecedes", "comecen"]),
        ("merecer", "present", ["merezo", "mereces", "merece", "merecemos", "merecedes",
                                "merecen"]),
        ("distinguir", "present_subjunctive", ["distinga", "distingas", "distinga",
                                               "distingamos", "distingades", "distingan"]),
        # -ír after a vowel, with no row: accents of the hiatus.
        ("atribuír", "present", ["atribúo", "atribúes", "atribúe", "atribuímos", "atribuídes",
                                 "atribúen"]),
        ("atribuír", "imperfect", ["atribuía", "atribuías", "atribuía", "atribuïamos",
                                   "atribuïades", "atribuían"]),
        ("atribuír", "preterite", ["atribuín", "atribuíches", "atribuíu", "atribuímos",
                                   "atribuístes", "atribuíron"]),
        ("atribuír", "future", ["atribuirei", "atribuirás", "atribuirá", "atribuiremos",
                                "atribuiredes", "atribuirán"]),
        ("atribuír", "present_subjunctive", ["atribúa", "atribúas", "atribúa", "atribuamos",
                                             "atribuades", "atribúan"]),
        ("sobresaír", "present", ["sobresaio", "sobresaes", "sobresae", "sobresaímos",
                                  "sobresaídes", "sobresaen"]),
        # Built on a verb with a row: the prefix before its forms.
        ("reter", "present", ["reteño", "retés", "retén", "retemos", "retendes", "reteñen"]),
        ("propor", "present", ["propoño", "propós", "propón", "propomos", "propondes",
                               "propoñen"]),
        ("desfacer", "preterite", ["desfixen", "desfixeches", "desfixo", "desfixemos",
                                   "desfixestes", "desfixeron"]),
        ("desfacer", "present", ["desfago", "desfás", "desfai", "desfacemos", "desfacedes",
                                 "desfán"]),
    ],
)
def test_rows(word, attr, expected):
    assert getattr(conj(word), attr) == expected


@pytest.mark.parametrize("word,gerund,participle", [
    ("comer", "comendo", "comido"), ("partir", "partindo", "partido"),
    ("ir", "indo", "ido"), ("construír", "construíndo", "construído"),
    ("compor", "compondo", "composto"),
])
def test_nonfinite(word, gerund, participle):
    r = conj(word)
    assert (r.gerund, r.participle[0]) == (gerund, participle)


# Audit of common verbs, one case each: source slips corrected.
@pytest.mark.parametrize("word,attr,slot,form", [
    ("manter", "present", 2, "mantén"),
    ("deter", "imperative", 0, "detén"),
    ("pór", "present", 5, "poñen"),
    ("compor", "present", 5, "compoñen"),
    ("seguir", "imperative", 0, "segue"),
    ("ver", "personal_infinitive", 4, "verdes"),
    ("ver", "participle", 0, "visto"),
    ("traer", "participle", 0, "traído"),
    ("estar", "present", 0, "estou"),
    ("vir", "present", 2, "vén"),
    ("dar", "preterite", 2, "deu"),
    ("durmir", "imperative", 0, "dorme"),
    ("sentir", "imperative", 0, "sente"),
    ("fuxir", "imperative", 0, "foxe"),
    ("servir", "present", 0, "sirvo"),
    ("servir", "present_subjunctive", 3, "sirvamos"),
    ("subir", "present", 2, "sobe"),
    ("cubrir", "present", 5, "cobren"),
])
def test_audit(word, attr, slot, form):
    assert getattr(conj(word), attr)[slot] == form


def test_letter_case():
    r = conj("Falar")
    assert r.infinitive == "Falar"
    assert r.present[:2] == ["Falo", "Falas"]
    assert conj("ABRIR").participle[0] == "aberto"
    assert conj("  comer ").infinitive == "comer"


@pytest.mark.parametrize("word", ["lavarse"])
def test_accepted_without_cells(word):
    r = conj(word)
    assert r.infinitive == word
    assert r.gerund is None and r.participle == [None] * 4
    assert r.present == [None] * 6 and r.imperative == [None, None]


@pytest.mark.parametrize("word", ["", "   ", "FALAR", "falou", "falar comer", "fala\tr",
                                  # an ending with no stem before it
                                  "r", "ar", "er", "ír"])
def test_refused(word):
    with pytest.raises(ValueError, match="^not a Galician infinitive: "):
        conj(word)


def test_repr():
    assert repr(conj("falar")) == 'GalicianConjugation("falar")'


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
    ("facer", True),         # a row of the override table
    ("desfacer", True),      # prefix on the row of facer
    ("construír", True),     # attested in the source, built by rule
    ("Abandonar", True),     # capital dropped for the lookup
    ("reabandonar", True),   # prefix on an attested verb
    ("blorpar", False),
    ("reblorpar", False),
])
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert conj(word).known is known


# Verbs that no table lists, one of each conjugation and spelling change: their forms come from
# the spelling alone.
UNKNOWN_VERBS = [
    ('falar', {  # -ar
        'gerund': 'falando',
        'participle': ['falado', 'falada', 'falados', 'faladas'],
        'present': ['falo', 'falas', 'fala', 'falamos', 'falades', 'falan'],
        'preterite': ['falei', 'falaches', 'falou', 'falamos', 'falastes', 'falaron'],
        'imperfect': ['falaba', 'falabas', 'falaba', 'falabamos', 'falabades', 'falaban'],
        'pluperfect': ['falara', 'falaras', 'falara', 'falaramos', 'falarades', 'falaran'],
        'future': ['falarei', 'falarás', 'falará', 'falaremos', 'falaredes', 'falarán'],
        'conditional': ['falaría', 'falarías', 'falaría', 'falariamos', 'falariades', 'falarían'],
        'present_subjunctive': ['fale', 'fales', 'fale', 'falemos', 'faledes', 'falen'],
        'imperfect_subjunctive': ['falase', 'falases', 'falase', 'falásemos', 'falásedes', 'falasen'],
        'imperative': ['fala', 'falade'],
    }),
    ('tuitear', {  # -ear: no i inserted
        'gerund': 'tuiteando',
        'participle': ['tuiteado', 'tuiteada', 'tuiteados', 'tuiteadas'],
        'present': ['tuiteo', 'tuiteas', 'tuitea', 'tuiteamos', 'tuiteades', 'tuitean'],
        'preterite': ['tuiteei', 'tuiteaches', 'tuiteou', 'tuiteamos', 'tuiteastes', 'tuitearon'],
        'imperfect': ['tuiteaba', 'tuiteabas', 'tuiteaba', 'tuiteabamos', 'tuiteabades', 'tuiteaban'],
        'pluperfect': ['tuiteara', 'tuitearas', 'tuiteara', 'tuitearamos', 'tuitearades', 'tuitearan'],
        'future': ['tuitearei', 'tuitearás', 'tuiteará', 'tuitearemos', 'tuitearedes', 'tuitearán'],
        'conditional': ['tuitearía', 'tuitearías', 'tuitearía', 'tuiteariamos', 'tuiteariades', 'tuitearían'],
        'present_subjunctive': ['tuitee', 'tuitees', 'tuitee', 'tuiteemos', 'tuiteedes', 'tuiteen'],
        'imperfect_subjunctive': ['tuitease', 'tuiteases', 'tuitease', 'tuiteásemos', 'tuiteásedes', 'tuiteasen'],
        'imperative': ['tuitea', 'tuiteade'],
    }),
    ('clicar', {  # -car: qu before e
        'gerund': 'clicando',
        'participle': ['clicado', 'clicada', 'clicados', 'clicadas'],
        'present': ['clico', 'clicas', 'clica', 'clicamos', 'clicades', 'clican'],
        'preterite': ['cliquei', 'clicaches', 'clicou', 'clicamos', 'clicastes', 'clicaron'],
        'imperfect': ['clicaba', 'clicabas', 'clicaba', 'clicabamos', 'clicabades', 'clicaban'],
        'pluperfect': ['clicara', 'clicaras', 'clicara', 'clicaramos', 'clicarades', 'clicaran'],
        'future': ['clicarei', 'clicarás', 'clicará', 'clicaremos', 'clicaredes', 'clicarán'],
        'conditional': ['clicaría', 'clicarías', 'clicaría', 'clicariamos', 'clicariades', 'clicarían'],
        'present_subjunctive': ['clique', 'cliques', 'clique', 'cliquemos', 'cliquedes', 'cliquen'],
        'imperfect_subjunctive': ['clicase', 'clicases', 'clicase', 'clicásemos', 'clicásedes', 'clicasen'],
        'imperative': ['clica', 'clicade'],
    }),
    ('navegar', {  # -gar: gu before e
        'gerund': 'navegando',
        'participle': ['navegado', 'navegada', 'navegados', 'navegadas'],
        'present': ['navego', 'navegas', 'navega', 'navegamos', 'navegades', 'navegan'],
        'preterite': ['naveguei', 'navegaches', 'navegou', 'navegamos', 'navegastes', 'navegaron'],
        'imperfect': ['navegaba', 'navegabas', 'navegaba', 'navegabamos', 'navegabades', 'navegaban'],
        'pluperfect': ['navegara', 'navegaras', 'navegara', 'navegaramos', 'navegarades', 'navegaran'],
        'future': ['navegarei', 'navegarás', 'navegará', 'navegaremos', 'navegaredes', 'navegarán'],
        'conditional': ['navegaría', 'navegarías', 'navegaría', 'navegariamos', 'navegariades', 'navegarían'],
        'present_subjunctive': ['navegue', 'navegues', 'navegue', 'naveguemos', 'naveguedes', 'naveguen'],
        'imperfect_subjunctive': ['navegase', 'navegases', 'navegase', 'navegásemos', 'navegásedes', 'navegasen'],
        'imperative': ['navega', 'navegade'],
    }),
    ('esbozar', {  # -zar: c before e
        'gerund': 'esbozando',
        'participle': ['esbozado', 'esbozada', 'esbozados', 'esbozadas'],
        'present': ['esbozo', 'esbozas', 'esboza', 'esbozamos', 'esbozades', 'esbozan'],
        'preterite': ['esbocei', 'esbozaches', 'esbozou', 'esbozamos', 'esbozastes', 'esbozaron'],
        'imperfect': ['esbozaba', 'esbozabas', 'esbozaba', 'esbozabamos', 'esbozabades', 'esbozaban'],
        'pluperfect': ['esbozara', 'esbozaras', 'esbozara', 'esbozaramos', 'esbozarades', 'esbozaran'],
        'future': ['esbozarei', 'esbozarás', 'esbozará', 'esbozaremos', 'esbozaredes', 'esbozarán'],
        'conditional': ['esbozaría', 'esbozarías', 'esbozaría', 'esbozariamos', 'esbozariades', 'esbozarían'],
        'present_subjunctive': ['esboce', 'esboces', 'esboce', 'esbocemos', 'esbocedes', 'esbocen'],
        'imperfect_subjunctive': ['esbozase', 'esbozases', 'esbozase', 'esbozásemos', 'esbozásedes', 'esbozasen'],
        'imperative': ['esboza', 'esbozade'],
    }),
    ('temer', {  # -er
        'gerund': 'temendo',
        'participle': ['temido', 'temida', 'temidos', 'temidas'],
        'present': ['temo', 'temes', 'teme', 'tememos', 'temedes', 'temen'],
        'preterite': ['temín', 'temiches', 'temeu', 'tememos', 'temestes', 'temeron'],
        'imperfect': ['temía', 'temías', 'temía', 'temiamos', 'temiades', 'temían'],
        'pluperfect': ['temera', 'temeras', 'temera', 'temeramos', 'temerades', 'temeran'],
        'future': ['temerei', 'temerás', 'temerá', 'temeremos', 'temeredes', 'temerán'],
        'conditional': ['temería', 'temerías', 'temería', 'temeriamos', 'temeriades', 'temerían'],
        'present_subjunctive': ['tema', 'temas', 'tema', 'temamos', 'temades', 'teman'],
        'imperfect_subjunctive': ['temese', 'temeses', 'temese', 'temésemos', 'temésedes', 'temesen'],
        'imperative': ['teme', 'temede'],
    }),
    ('coller', {  # -er after ll
        'gerund': 'collendo',
        'participle': ['collido', 'collida', 'collidos', 'collidas'],
        'present': ['collo', 'colles', 'colle', 'collemos', 'colledes', 'collen'],
        'preterite': ['collín', 'colliches', 'colleu', 'collemos', 'collestes', 'colleron'],
        'imperfect': ['collía', 'collías', 'collía', 'colliamos', 'colliades', 'collían'],
        'pluperfect': ['collera', 'colleras', 'collera', 'colleramos', 'collerades', 'colleran'],
        'future': ['collerei', 'collerás', 'collerá', 'colleremos', 'colleredes', 'collerán'],
        'conditional': ['collería', 'collerías', 'collería', 'colleriamos', 'colleriades', 'collerían'],
        'present_subjunctive': ['colla', 'collas', 'colla', 'collamos', 'collades', 'collan'],
        'imperfect_subjunctive': ['collese', 'colleses', 'collese', 'collésemos', 'collésedes', 'collesen'],
        'imperative': ['colle', 'collede'],
    }),
    ('fundir', {  # -ir
        'gerund': 'fundindo',
        'participle': ['fundido', 'fundida', 'fundidos', 'fundidas'],
        'present': ['fundo', 'fundes', 'funde', 'fundimos', 'fundides', 'funden'],
        'preterite': ['fundín', 'fundiches', 'fundiu', 'fundimos', 'fundistes', 'fundiron'],
        'imperfect': ['fundía', 'fundías', 'fundía', 'fundiamos', 'fundiades', 'fundían'],
        'pluperfect': ['fundira', 'fundiras', 'fundira', 'fundiramos', 'fundirades', 'fundiran'],
        'future': ['fundirei', 'fundirás', 'fundirá', 'fundiremos', 'fundiredes', 'fundirán'],
        'conditional': ['fundiría', 'fundirías', 'fundiría', 'fundiriamos', 'fundiriades', 'fundirían'],
        'present_subjunctive': ['funda', 'fundas', 'funda', 'fundamos', 'fundades', 'fundan'],
        'imperfect_subjunctive': ['fundise', 'fundises', 'fundise', 'fundísemos', 'fundísedes', 'fundisen'],
        'imperative': ['funde', 'fundide'],
    }),
    ('unir', {  # -ir
        'gerund': 'unindo',
        'participle': ['unido', 'unida', 'unidos', 'unidas'],
        'present': ['uno', 'unes', 'une', 'unimos', 'unides', 'unen'],
        'preterite': ['unín', 'uniches', 'uniu', 'unimos', 'unistes', 'uniron'],
        'imperfect': ['unía', 'unías', 'unía', 'uniamos', 'uniades', 'unían'],
        'pluperfect': ['unira', 'uniras', 'unira', 'uniramos', 'unirades', 'uniran'],
        'future': ['unirei', 'unirás', 'unirá', 'uniremos', 'uniredes', 'unirán'],
        'conditional': ['uniría', 'unirías', 'uniría', 'uniriamos', 'uniriades', 'unirían'],
        'present_subjunctive': ['una', 'unas', 'una', 'unamos', 'unades', 'unan'],
        'imperfect_subjunctive': ['unise', 'unises', 'unise', 'unísemos', 'unísedes', 'unisen'],
        'imperative': ['une', 'unide'],
    }),
]


@pytest.mark.parametrize("verb, cells", UNKNOWN_VERBS)
def test_unknown_verbs_get_whole_tables(verb, cells):
    result = conj(verb)
    assert result.known is False
    for attribute, expected in cells.items():
        assert getattr(result, attribute) == expected, attribute
