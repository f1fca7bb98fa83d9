"""Spanish: rules, stem-change classes, the irregular lexicon, spelling at
the stem boundary, reflexive verbs with enclitic imperatives."""

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["hablar", "comer", "vivir", "ser", "ir", "tener", "pensar", "dormir"]


def conj(verb):
    return zelvo.conjugate(verb, "spa")


def test_hablar_whole_table():
    r = conj("hablar")
    assert r.infinitive == "hablar"
    assert r.gerund == "hablando"
    assert r.past_participle == "hablado"
    assert r.imperative == ["habla", "hable", "hablemos", "hablad", "hablen"]
    assert r.present == ["hablo", "hablas", "habla", "hablamos", "habláis", "hablan"]
    assert r.imperfect == ["hablaba", "hablabas", "hablaba", "hablábamos", "hablabais", "hablaban"]
    assert r.preterite == ["hablé", "hablaste", "habló", "hablamos", "hablasteis", "hablaron"]
    assert r.future == ["hablaré", "hablarás", "hablará", "hablaremos", "hablaréis", "hablarán"]
    assert r.conditional == ["hablaría", "hablarías", "hablaría", "hablaríamos", "hablaríais",
                             "hablarían"]
    assert r.subjunctive_present == ["hable", "hables", "hable", "hablemos", "habléis", "hablen"]
    assert r.subjunctive_imperfect == ["hablara", "hablaras", "hablara", "habláramos", "hablarais",
                                       "hablaran"]
    assert r.subjunctive_future == ["hablare", "hablares", "hablare", "habláremos", "hablareis",
                                    "hablaren"]
    assert r.perfecto_compuesto == ["he hablado", "has hablado", "ha hablado", "hemos hablado",
                                    "habéis hablado", "han hablado"]
    assert r.pluscuamperfecto[0] == "había hablado"
    assert r.preterito_anterior[2] == "hubo hablado"
    assert r.futuro_perfecto[3] == "habremos hablado"
    assert r.condicional_perfecto[4] == "habríais hablado"
    assert r.subjuntivo_perfecto[5] == "hayan hablado"
    assert r.subjuntivo_pluscuamperfecto[3] == "hubiéramos hablado"
    assert repr(r) == 'SpanishConjugation("hablar")'


@pytest.mark.parametrize(
    "verb,attr,index,form",
    [
        # c/z/g/gu/qu at the stem end
        ("buscar", "preterite", 0, "busqué"),
        ("buscar", "subjunctive_present", 0, "busque"),
        ("pagar", "preterite", 0, "pagué"),
        ("pagar", "subjunctive_present", 0, "pague"),
        ("empezar", "subjunctive_present", 0, "empiece"),
        ("empezar", "preterite", 0, "empecé"),
        ("averiguar", "subjunctive_present", 0, "averigüe"),
        ("averiguar", "preterite", 0, "averigüé"),
        ("conocer", "present", 0, "conozco"),
        ("lucir", "present", 0, "luzco"),
        ("vencer", "present", 0, "venzo"),
        ("esparcir", "present", 0, "esparzo"),
        ("cocer", "present", 0, "cuezo"),
        ("cocer", "subjunctive_present", 3, "cozamos"),
        ("mecer", "present", 0, "mezo"),
        ("coger", "present", 0, "cojo"),
        ("coger", "subjunctive_present", 0, "coja"),
        ("dirigir", "present", 0, "dirijo"),
        ("distinguir", "present", 0, "distingo"),
        ("delinquir", "present", 0, "delinco"),
        ("seguir", "present", 0, "sigo"),
        ("elegir", "present", 0, "elijo"),
        # vowel stems, -uir, ñ and ll
        ("leer", "preterite", None, ["leí", "leíste", "leyó", "leímos", "leísteis", "leyeron"]),
        ("leer", "gerund", None, "leyendo"),
        ("leer", "past_participle", None, "leído"),
        ("leer", "subjunctive_imperfect", 0, "leyera"),
        ("creer", "preterite", 3, "creímos"),
        ("construir", "present", None,
         ["construyo", "construyes", "construye", "construimos", "construís", "construyen"]),
        ("construir", "preterite", 2, "construyó"),
        ("construir", "past_participle", None, "construido"),
        ("construir", "gerund", None, "construyendo"),
        ("huir", "subjunctive_present", 0, "huya"),
        ("argüir", "preterite", 2, "arguyó"),
        ("argüir", "present", 0, "arguyo"),
        ("argüir", "present", 3, "argüimos"),
        ("gruñir", "preterite", 2, "gruñó"),
        ("gruñir", "preterite", 5, "gruñeron"),
        ("gruñir", "gerund", None, "gruñendo"),
        ("bullir", "preterite", 5, "bulleron"),
        ("tañer", "gerund", None, "tañendo"),
    ],
)
def test_spelling_at_the_stem_boundary(verb, attr, index, form):
    value = getattr(conj(verb), attr)
    assert (value if index is None else value[index]) == form


@pytest.mark.parametrize(
    "verb,attr,index,form",
    [
        ("pensar", "present", None, ["pienso", "piensas", "piensa", "pensamos", "pensáis", "piensan"]),
        ("presentar", "present", 0, "presento"),
        ("sentir", "present", 0, "siento"),
        ("sentir", "preterite", 2, "sintió"),
        ("sentir", "preterite", 5, "sintieron"),
        ("sentir", "subjunctive_present", 3, "sintamos"),
        ("sentir", "subjunctive_imperfect", 0, "sintiera"),
        ("sentir", "gerund", None, "sintiendo"),
        ("pedir", "present", 0, "pido"),
        ("pedir", "preterite", 2, "pidió"),
        ("pedir", "gerund", None, "pidiendo"),
        ("pedir", "present", 3, "pedimos"),
        ("dormir", "present", 0, "duermo"),
        ("dormir", "preterite", 2, "durmió"),
        ("dormir", "subjunctive_future", 0, "durmiere"),
        ("jugar", "present", 0, "juego"),
        ("jugar", "preterite", 0, "jugué"),
        ("jugar", "subjunctive_present", 0, "juegue"),
        ("oler", "present", 0, "huelo"),
        ("oler", "present", 3, "olemos"),
        ("errar", "present", 0, "yerro"),
        ("errar", "present", 3, "erramos"),
        ("avergonzar", "present", 0, "avergüenzo"),
        ("avergonzar", "subjunctive_present", 0, "avergüence"),
        ("enviar", "present", 0, "envío"),
        ("enviar", "present", 3, "enviamos"),
        ("actuar", "present", 0, "actúo"),
        ("reunir", "present", 0, "reúno"),
        ("adquirir", "present", 0, "adquiero"),
        ("adquirir", "preterite", 2, "adquirió"),
        ("discernir", "present", 0, "discierno"),
        ("discernir", "preterite", 2, "discernió"),
        ("teñir", "preterite", 2, "tiñó"),
        ("morir", "preterite", 2, "murió"),
    ],
)
def test_stem_change_classes(verb, attr, index, form):
    value = getattr(conj(verb), attr)
    assert (value if index is None else value[index]) == form


# Less common members of each class: prefixed derivatives and verbs whose
# source paradigm is regular or unaccented where the norm is not.
@pytest.mark.parametrize(
    "verb,attr,index,form",
    [
        ("aserrar", "present", 0, "asierro"),
        ("incensar", "subjunctive_present", 2, "inciense"),
        ("desherbar", "present", 0, "deshierbo"),
        ("cogobernar", "present", 5, "cogobiernan"),
        ("transcender", "present", 2, "transciende"),
        ("reinvertir", "present", 0, "reinvierto"),
        ("reinvertir", "preterite", 2, "reinvirtió"),
        ("perquirir", "present", 0, "perquiero"),
        ("perquirir", "preterite", 2, "perquirió"),
        ("ensoñar", "present", 0, "ensueño"),
        ("superpoblar", "present", 2, "superpuebla"),
        ("contorcer", "present", 0, "contuerzo"),
        ("contorcerse", "imperative", 0, "contuércete"),
        ("remoler", "subjunctive_present", 0, "remuela"),
        ("solver", "past_participle", None, "suelto"),
        ("descomedir", "present", 2, "descomide"),
        ("descomedir", "subjunctive_present", 3, "descomidamos"),
        ("descomedir", "gerund", None, "descomidiendo"),
        ("reseguir", "present", 0, "resigo"),
        ("taquigrafiar", "present", 0, "taquigrafío"),
        ("serigrafiar", "subjunctive_present", 0, "serigrafíe"),
        ("extasiarse", "imperative", 0, "extasíate"),
        ("escalofriar", "present", 5, "escalofrían"),
        ("descafeinar", "present", 0, "descafeíno"),
        ("homogeneizar", "subjunctive_present", 0, "homogeneíce"),
        ("ahitar", "present", 0, "ahíto"),
        ("sobrehilar", "present", 2, "sobrehíla"),
        ("discontinuar", "present", 0, "discontinúo"),
        ("revaluar", "present", 2, "revalúa"),
        ("garuar", "present", 2, "garúa"),
        ("desembaular", "present", 0, "desembaúlo"),
        ("desembaular", "present", 3, "desembaulamos"),
    ],
)
def test_rarer_stem_changers(verb, attr, index, form):
    value = getattr(conj(verb), attr)
    assert (value if index is None else value[index]) == form


@pytest.mark.parametrize(
    "verb,attr,index,form",
    [
        ("tener", "present", 0, "tengo"),
        ("tener", "preterite", 0, "tuve"),
        ("tener", "future", 0, "tendré"),
        ("tener", "subjunctive_present", 0, "tenga"),
        ("tener", "subjunctive_imperfect", 0, "tuviera"),
        ("tener", "subjunctive_imperfect", 3, "tuviéramos"),
        ("tener", "imperative", 0, "ten"),
        ("obtener", "present", 0, "obtengo"),
        ("obtener", "preterite", 2, "obtuvo"),
        ("obtener", "future", 0, "obtendré"),
        ("obtener", "imperative", 0, "obtén"),
        ("mantener", "imperative", 0, "mantén"),
        ("convenir", "imperative", 0, "convén"),
        ("proponer", "imperative", 0, "propón"),
        ("proponer", "past_participle", None, "propuesto"),
        ("deshacer", "imperative", 0, "deshaz"),
        ("deshacer", "preterite", 2, "deshizo"),
        ("hacer", "preterite", None, ["hice", "hiciste", "hizo", "hicimos", "hicisteis", "hicieron"]),
        ("ir", "present", 0, "voy"),
        ("ir", "preterite", 0, "fui"),
        ("ir", "imperative", 0, "ve"),
        ("ir", "imperative", 2, "vamos"),
        ("ir", "subjunctive_imperfect", 3, "fuéramos"),
        ("ser", "imperfect", 3, "éramos"),
        ("ser", "imperative", 0, "sé"),
        ("dar", "subjunctive_present", 0, "dé"),
        ("ver", "imperfect", 0, "veía"),
        ("haber", "present", 2, "ha"),
        ("estar", "preterite", 2, "estuvo"),
        ("poder", "subjunctive_present", 3, "podamos"),
        ("poder", "gerund", None, "pudiendo"),
        ("decir", "preterite", 5, "dijeron"),
        ("decir", "imperative", 0, "di"),
        ("interdecir", "imperative", 0, "interdice"),
        ("interdecir", "present", 0, "interdigo"),
        ("maldecir", "imperative", 0, "maldice"),
        ("bendecir", "future", 0, "bendeciré"),
        ("bendecir", "past_participle", None, "bendecido"),
        ("conducir", "present", 0, "conduzco"),
        ("conducir", "preterite", 5, "condujeron"),
        ("traducir", "subjunctive_imperfect", 0, "tradujera"),
        ("traer", "preterite", 5, "trajeron"),
        ("caer", "preterite", 2, "cayó"),
        ("oír", "present", None, ["oigo", "oyes", "oye", "oímos", "oís", "oyen"]),
        ("oír", "imperative", 3, "oíd"),
        ("reír", "imperative", 3, "reíd"),
        ("sonreír", "present", 0, "sonrío"),
        ("salir", "future", 0, "saldré"),
        ("andar", "preterite", 0, "anduve"),
        ("desasir", "present", 0, "desasgo"),
        ("desasir", "imperative", 1, "desasga"),
        # exact-only rows do not catch longer verbs
        ("toser", "present", 0, "toso"),
        ("mandar", "preterite", 0, "mandé"),
        ("atrever", "present", 0, "atrevo"),
        ("mover", "present", 0, "muevo"),
    ],
)
def test_lexicon_rows_and_families(verb, attr, index, form):
    value = getattr(conj(verb), attr)
    assert (value if index is None else value[index]) == form


@pytest.mark.parametrize(
    "verb,participle",
    [("abrir", "abierto"), ("cubrir", "cubierto"), ("escribir", "escrito"),
     ("describir", "descrito"), ("volver", "vuelto"), ("resolver", "resuelto"),
     ("morir", "muerto"), ("romper", "roto"), ("pudrir", "podrido"), ("oír", "oído"),
     ("hacer", "hecho"), ("freír", "frito")],
)
def test_past_participles(verb, participle):
    assert conj(verb).past_participle == participle


def test_lavarse():
    r = conj("lavarse")
    assert r.infinitive == "lavarse"
    assert r.present == ["me lavo", "te lavas", "se lava", "nos lavamos", "os laváis", "se lavan"]
    assert r.perfecto_compuesto[0] == "me he lavado"
    assert r.gerund == "lavando"
    assert r.imperative == ["lávate", "lávese", "lavémonos", "lavaos", "lávense"]
    assert repr(r) == 'SpanishConjugation("lavarse")'


@pytest.mark.parametrize(
    "verb,imperative",
    [
        ("vestirse", ["vístete", "vístase", "vistámonos", "vestíos", "vístanse"]),
        ("reírse", ["ríete", "ríase", "riámonos", "reíos", "ríanse"]),
        ("ponerse", ["ponte", "póngase", "pongámonos", "poneos", "pónganse"]),
        # an accent the joined word does not need is dropped
        ("detenerse", ["detente", "deténgase", "detengámonos", "deteneos", "deténganse"]),
        ("mantenerse", ["mantente", "manténgase", "mantengámonos", "manteneos", "manténganse"]),
        ("proponerse", ["proponte", "propóngase", "propongámonos", "proponeos", "propónganse"]),
        ("irse", ["vete", "váyase", "vámonos", "idos", "váyanse"]),
        ("atreverse", ["atrévete", "atrévase", "atrevámonos", "atreveos", "atrévanse"]),
        ("avergonzarse", ["avergüénzate", "avergüéncese", "avergoncémonos", "avergonzaos",
                          "avergüéncense"]),
        ("construirse", ["constrúyete", "constrúyase", "construyámonos", "construíos",
                         "constrúyanse"]),
    ],
)
def test_enclitic_imperatives(verb, imperative):
    assert conj(verb).imperative == imperative


def test_atreverse_is_regular():
    r = conj("atreverse")
    assert r.present[0] == "me atrevo"
    assert r.preterite[2] == "se atrevió"


def test_soler_is_defective():
    r = conj("soler")
    assert r.present[0] == "suelo"
    assert r.future == ["—"] * 6
    assert r.conditional == ["—"] * 6
    assert r.subjunctive_future == ["—"] * 6
    assert r.imperative == [None] * 5
    assert r.subjunctive_present[0] == "suela"


@pytest.mark.parametrize(
    "verb,attr,index,form",
    [
        # the h of rehuir does not part the diphthong: the stressed u is written
        ("rehuir", "present", None,
         ["rehúyo", "rehúyes", "rehúye", "rehuimos", "rehuís", "rehúyen"]),
        ("rehuir", "subjunctive_present", None,
         ["rehúya", "rehúyas", "rehúya", "rehuyamos", "rehuyáis", "rehúyan"]),
        ("rehuir", "imperative", 0, "rehúye"),
        ("rehuir", "preterite", 2, "rehuyó"),
        # -scer after a vowel: sc + zc is written zc
        ("evanescer", "present", 0, "evanezco"),
        ("evanescer", "subjunctive_present", 3, "evanezcamos"),
        ("evanescer", "present", 1, "evanesces"),
        # ue after the prefix of desosar is spelt hue
        ("desosar", "present", None,
         ["deshueso", "deshuesas", "deshuesa", "desosamos", "desosáis", "deshuesan"]),
        ("desosar", "subjunctive_present", 3, "desosemos"),
        # podrir is pudrir with its own infinitive: u everywhere but podrido
        ("podrir", "present", 0, "pudro"),
        ("podrir", "preterite", 2, "pudrió"),
        ("podrir", "gerund", None, "pudriendo"),
        ("podrir", "future", 0, "pudriré"),
        ("podrir", "past_participle", None, "podrido"),
        # one-syllable forms take no accent (rio, like reír's row)
        ("guiar", "preterite", None, ["guie", "guiaste", "guio", "guiamos", "guiasteis", "guiaron"]),
        ("fiar", "present", 4, "fiais"),
        ("criar", "subjunctive_present", 4, "crieis"),
        ("huir", "preterite", 0, "hui"),
        ("huir", "present", 4, "huis"),
        ("desviar", "preterite", 0, "desvié"),
        ("oír", "preterite", 0, "oí"),
        ("leer", "preterite", 0, "leí"),
        ("dar", "subjunctive_present", 0, "dé"),
        # a row taken over behind a prefix that ends in a vowel: the stressed
        # i after it is a hiatus and is written (rehíce, but rehicimos)
        ("rehacer", "preterite", None,
         ["rehíce", "rehiciste", "rehízo", "rehicimos", "rehicisteis", "rehicieron"]),
        # escolar (to strain, from colar) conjugates like contar
        ("escolar", "present", 0, "escuelo"),
    ],
)
def test_audit_fixes(verb, attr, index, form):
    value = getattr(conj(verb), attr)
    assert (value if index is None else value[index]) == form


@pytest.mark.parametrize(
    "text,infinitive",
    [("  Hablar ", "hablar"), ("REÍRSE", "reírse"), ("Reír", "reír"), ("\u3000comer\u2029", "comer"),
     ("ir", "ir"), ("irse", "irse")],
)
def test_normalised(text, infinitive):
    assert conj(text).infinitive == infinitive


@pytest.mark.parametrize(
    "text,message",
    [
        ("ar", "not a Spanish infinitive"),
        ("r", "not a supported Spanish verb"),
        ("hablarx", "not a supported Spanish verb"),
        ("hablar bien", "not a Spanish infinitive"),
        ("habl'ar", "not a Spanish infinitive"),
        ("", "not a Spanish infinitive"),
        ("   ", "not a Spanish infinitive"),
        ("xyzr", "not a supported Spanish verb"),
        ("brr", "not a supported Spanish verb"),
        ("ír", "not a Spanish infinitive"),
        ("se", "not a supported Spanish verb"),
        ("arse", "not a Spanish infinitive"),
        ("hablar\u00a0bien", "not a Spanish infinitive"),
    ],
)
def test_errors(text, message):
    with pytest.raises(ValueError) as info:
        conj(text)
    assert str(info.value).startswith(message + ": ")


def test_tables_are_well_formed():
    # The table check: every data line has a TAB; lexicon rows reach the
    # past participle; the whole-tense cells hold six forms.
    import pathlib
    data = pathlib.Path(__file__).resolve().parent.parent / "data" / "spa"
    for name in ("lexicon.tsv", "classes.tsv"):
        for line in (data / name).read_text(encoding="utf-8").splitlines():
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            assert len(fields) >= 2, f"{name}: data line without a TAB: {line!r}"
            if name == "lexicon.tsv":
                assert len(fields) >= 11, line
                for i in (11, 14):
                    if i < len(fields) and fields[i] != "-":
                        assert len(fields[i].split(",")) == 6, line
            else:
                assert fields[1] in {"ie", "ue", "ei", "acc-i", "acc-u", "ien"}, line


@pytest.mark.parametrize("verb, known", [
    ("tener", True),         # a row of the irregular lexicon
    ("componerse", True),    # prefix on poner's row, reflexive
    ("arrendar", True),      # a row of the stem-changing classes only
    ("hablar", True),        # attested in the source, built by rule
    ("ababillar", True),     # the source lists it as ababillarse
    ("conducir", True),      # attested; its row is the bound stem ducir
    ("blorducir", False),    # the bound stem alone makes no verb known
    ("blorpar", False),
    ("blorparse", False),
])
def test_known_says_whether_the_verb_is_in_the_tables(verb, known):
    assert conj(verb).known is known


# Verbs in no table, one of each regular conjugation and spelling change: their forms come from
# the spelling alone.
UNKNOWN_VERBS = [
    ('formatear', {  # -ear: formateé
        'gerund': 'formateando',
        'past_participle': 'formateado',
        'present': ['formateo', 'formateas', 'formatea', 'formateamos', 'formateáis', 'formatean'],
        'preterite': ['formateé', 'formateaste', 'formateó', 'formateamos', 'formateasteis', 'formatearon'],
        'imperfect': ['formateaba', 'formateabas', 'formateaba', 'formateábamos', 'formateabais', 'formateaban'],
        'future': ['formatearé', 'formatearás', 'formateará', 'formatearemos', 'formatearéis', 'formatearán'],
        'subjunctive_present': ['formatee', 'formatees', 'formatee', 'formateemos', 'formateéis', 'formateen'],
        'subjunctive_imperfect': ['formateara', 'formatearas', 'formateara', 'formateáramos', 'formatearais', 'formatearan'],
        'imperative': ['formatea', 'formatee', 'formateemos', 'formatead', 'formateen'],
    }),
    ('encriptar', {  # -ar
        'gerund': 'encriptando',
        'past_participle': 'encriptado',
        'present': ['encripto', 'encriptas', 'encripta', 'encriptamos', 'encriptáis', 'encriptan'],
        'preterite': ['encripté', 'encriptaste', 'encriptó', 'encriptamos', 'encriptasteis', 'encriptaron'],
        'imperfect': ['encriptaba', 'encriptabas', 'encriptaba', 'encriptábamos', 'encriptabais', 'encriptaban'],
        'future': ['encriptaré', 'encriptarás', 'encriptará', 'encriptaremos', 'encriptaréis', 'encriptarán'],
        'subjunctive_present': ['encripte', 'encriptes', 'encripte', 'encriptemos', 'encriptéis', 'encripten'],
        'subjunctive_imperfect': ['encriptara', 'encriptaras', 'encriptara', 'encriptáramos', 'encriptarais', 'encriptaran'],
        'imperative': ['encripta', 'encripte', 'encriptemos', 'encriptad', 'encripten'],
    }),
    ('castigar', {  # -gar: gu before e
        'gerund': 'castigando',
        'past_participle': 'castigado',
        'present': ['castigo', 'castigas', 'castiga', 'castigamos', 'castigáis', 'castigan'],
        'preterite': ['castigué', 'castigaste', 'castigó', 'castigamos', 'castigasteis', 'castigaron'],
        'imperfect': ['castigaba', 'castigabas', 'castigaba', 'castigábamos', 'castigabais', 'castigaban'],
        'future': ['castigaré', 'castigarás', 'castigará', 'castigaremos', 'castigaréis', 'castigarán'],
        'subjunctive_present': ['castigue', 'castigues', 'castigue', 'castiguemos', 'castiguéis', 'castiguen'],
        'subjunctive_imperfect': ['castigara', 'castigaras', 'castigara', 'castigáramos', 'castigarais', 'castigaran'],
        'imperative': ['castiga', 'castigue', 'castiguemos', 'castigad', 'castiguen'],
    }),
    ('googlizar', {  # -zar: c before e
        'gerund': 'googlizando',
        'past_participle': 'googlizado',
        'present': ['googlizo', 'googlizas', 'googliza', 'googlizamos', 'googlizáis', 'googlizan'],
        'preterite': ['googlicé', 'googlizaste', 'googlizó', 'googlizamos', 'googlizasteis', 'googlizaron'],
        'imperfect': ['googlizaba', 'googlizabas', 'googlizaba', 'googlizábamos', 'googlizabais', 'googlizaban'],
        'future': ['googlizaré', 'googlizarás', 'googlizará', 'googlizaremos', 'googlizaréis', 'googlizarán'],
        'subjunctive_present': ['googlice', 'googlices', 'googlice', 'googlicemos', 'googlicéis', 'googlicen'],
        'subjunctive_imperfect': ['googlizara', 'googlizaras', 'googlizara', 'googlizáramos', 'googlizarais', 'googlizaran'],
        'imperative': ['googliza', 'googlice', 'googlicemos', 'googlizad', 'googlicen'],
    }),
    ('averiguar', {  # -guar: gü before e
        'gerund': 'averiguando',
        'past_participle': 'averiguado',
        'present': ['averiguo', 'averiguas', 'averigua', 'averiguamos', 'averiguáis', 'averiguan'],
        'preterite': ['averigüé', 'averiguaste', 'averiguó', 'averiguamos', 'averiguasteis', 'averiguaron'],
        'imperfect': ['averiguaba', 'averiguabas', 'averiguaba', 'averiguábamos', 'averiguabais', 'averiguaban'],
        'future': ['averiguaré', 'averiguarás', 'averiguará', 'averiguaremos', 'averiguaréis', 'averiguarán'],
        'subjunctive_present': ['averigüe', 'averigües', 'averigüe', 'averigüemos', 'averigüéis', 'averigüen'],
        'subjunctive_imperfect': ['averiguara', 'averiguaras', 'averiguara', 'averiguáramos', 'averiguarais', 'averiguaran'],
        'imperative': ['averigua', 'averigüe', 'averigüemos', 'averiguad', 'averigüen'],
    }),
    ('exceder', {  # -er
        'gerund': 'excediendo',
        'past_participle': 'excedido',
        'present': ['excedo', 'excedes', 'excede', 'excedemos', 'excedéis', 'exceden'],
        'preterite': ['excedí', 'excediste', 'excedió', 'excedimos', 'excedisteis', 'excedieron'],
        'imperfect': ['excedía', 'excedías', 'excedía', 'excedíamos', 'excedíais', 'excedían'],
        'future': ['excederé', 'excederás', 'excederá', 'excederemos', 'excederéis', 'excederán'],
        'subjunctive_present': ['exceda', 'excedas', 'exceda', 'excedamos', 'excedáis', 'excedan'],
        'subjunctive_imperfect': ['excediera', 'excedieras', 'excediera', 'excediéramos', 'excedierais', 'excedieran'],
        'imperative': ['excede', 'exceda', 'excedamos', 'exceded', 'excedan'],
    }),
    ('mecer', {  # -cer after a vowel: z before a and o
        'gerund': 'meciendo',
        'past_participle': 'mecido',
        'present': ['mezo', 'meces', 'mece', 'mecemos', 'mecéis', 'mecen'],
        'preterite': ['mecí', 'meciste', 'meció', 'mecimos', 'mecisteis', 'mecieron'],
        'imperfect': ['mecía', 'mecías', 'mecía', 'mecíamos', 'mecíais', 'mecían'],
        'future': ['meceré', 'mecerás', 'mecerá', 'meceremos', 'meceréis', 'mecerán'],
        'subjunctive_present': ['meza', 'mezas', 'meza', 'mezamos', 'mezáis', 'mezan'],
        'subjunctive_imperfect': ['meciera', 'mecieras', 'meciera', 'meciéramos', 'mecierais', 'mecieran'],
        'imperative': ['mece', 'meza', 'mezamos', 'meced', 'mezan'],
    }),
    ('escoger', {  # -ger: j before a and o
        'gerund': 'escogiendo',
        'past_participle': 'escogido',
        'present': ['escojo', 'escoges', 'escoge', 'escogemos', 'escogéis', 'escogen'],
        'preterite': ['escogí', 'escogiste', 'escogió', 'escogimos', 'escogisteis', 'escogieron'],
        'imperfect': ['escogía', 'escogías', 'escogía', 'escogíamos', 'escogíais', 'escogían'],
        'future': ['escogeré', 'escogerás', 'escogerá', 'escogeremos', 'escogeréis', 'escogerán'],
        'subjunctive_present': ['escoja', 'escojas', 'escoja', 'escojamos', 'escojáis', 'escojan'],
        'subjunctive_imperfect': ['escogiera', 'escogieras', 'escogiera', 'escogiéramos', 'escogierais', 'escogieran'],
        'imperative': ['escoge', 'escoja', 'escojamos', 'escoged', 'escojan'],
    }),
    ('romper', {  # -er, participle roto
        'gerund': 'rompiendo',
        'past_participle': 'roto',
        'present': ['rompo', 'rompes', 'rompe', 'rompemos', 'rompéis', 'rompen'],
        'preterite': ['rompí', 'rompiste', 'rompió', 'rompimos', 'rompisteis', 'rompieron'],
        'imperfect': ['rompía', 'rompías', 'rompía', 'rompíamos', 'rompíais', 'rompían'],
        'future': ['romperé', 'romperás', 'romperá', 'romperemos', 'romperéis', 'romperán'],
        'subjunctive_present': ['rompa', 'rompas', 'rompa', 'rompamos', 'rompáis', 'rompan'],
        'subjunctive_imperfect': ['rompiera', 'rompieras', 'rompiera', 'rompiéramos', 'rompierais', 'rompieran'],
        'imperative': ['rompe', 'rompa', 'rompamos', 'romped', 'rompan'],
    }),
    ('blandir', {  # -ir
        'gerund': 'blandiendo',
        'past_participle': 'blandido',
        'present': ['blando', 'blandes', 'blande', 'blandimos', 'blandís', 'blanden'],
        'preterite': ['blandí', 'blandiste', 'blandió', 'blandimos', 'blandisteis', 'blandieron'],
        'imperfect': ['blandía', 'blandías', 'blandía', 'blandíamos', 'blandíais', 'blandían'],
        'future': ['blandiré', 'blandirás', 'blandirá', 'blandiremos', 'blandiréis', 'blandirán'],
        'subjunctive_present': ['blanda', 'blandas', 'blanda', 'blandamos', 'blandáis', 'blandan'],
        'subjunctive_imperfect': ['blandiera', 'blandieras', 'blandiera', 'blandiéramos', 'blandierais', 'blandieran'],
        'imperative': ['blande', 'blanda', 'blandamos', 'blandid', 'blandan'],
    }),
]


@pytest.mark.parametrize("verb, cells", UNKNOWN_VERBS)
def test_unknown_verbs_get_whole_tables(verb, cells):
    result = conj(verb)
    assert result.known is False
    for attribute, expected in cells.items():
        assert getattr(result, attribute) == expected, attribute
