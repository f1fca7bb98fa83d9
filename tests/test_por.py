"""Portuguese: rules, stem-change classes, the irregular lexicon with its
suffix bases, the hiatus accents, the forms made from the preterite 3pl,
the personal infinitive, the imperative and the compound tenses."""

import pathlib
import re

import pytest

import zelvo

BENCH_VERBS = ["falar", "comer", "partir", "ser", "ter", "pôr", "compor", "sair"]

DATA = pathlib.Path(__file__).resolve().parent.parent / "data" / "por"


def conj(verb):
    return zelvo.conjugate(verb, "por")


def test_falar_whole_table():
    r = conj("falar")
    assert r.infinitive == "falar"
    assert r.gerund == "falando"
    assert r.past_participle == "falado"
    assert r.imperative == ["fala", "fale", "falemos", "falai", "falem"]
    assert r.personal_infinitive == ["falar", "falares", "falar", "falarmos", "falardes",
                                     "falarem"]
    assert r.present == ["falo", "falas", "fala", "falamos", "falais", "falam"]
    assert r.imperfect == ["falava", "falavas", "falava", "falávamos", "faláveis", "falavam"]
    assert r.preterite == ["falei", "falaste", "falou", "falámos", "falastes", "falaram"]
    assert r.pluperfect == ["falara", "falaras", "falara", "faláramos", "faláreis", "falaram"]
    assert r.future == ["falarei", "falarás", "falará", "falaremos", "falareis", "falarão"]
    assert r.conditional == ["falaria", "falarias", "falaria", "falaríamos", "falaríeis",
                             "falariam"]
    assert r.subjunctive_present == ["fale", "fales", "fale", "falemos", "faleis", "falem"]
    assert r.subjunctive_imperfect == ["falasse", "falasses", "falasse", "falássemos",
                                       "falásseis", "falassem"]
    assert r.subjunctive_future == ["falar", "falares", "falar", "falarmos", "falardes",
                                    "falarem"]
    assert r.perfeito_composto == ["tenho falado", "tens falado", "tem falado",
                                   "temos falado", "tendes falado", "têm falado"]
    assert r.mais_que_perfeito_composto[3] == "tínhamos falado"
    assert r.futuro_composto[5] == "terão falado"
    assert r.condicional_composto[4] == "teríeis falado"
    assert r.conjuntivo_perfeito[0] == "tenha falado"
    assert r.conjuntivo_mais_que_perfeito[3] == "tivéssemos falado"
    assert repr(r) == 'PortugueseConjugation("falar")'


@pytest.mark.parametrize("verb,attr,index,form", [
    # spelling at the stem end
    ("pagar", "preterite", 0, "paguei"),
    ("ficar", "preterite", 0, "fiquei"),
    ("começar", "preterite", 0, "comecei"),
    ("começar", "subjunctive_present", 3, "comecemos"),
    ("proteger", "present", 0, "protejo"),
    ("conhecer", "present", 0, "conheço"),
    ("erguer", "present", 0, "ergo"),
    ("distinguir", "subjunctive_present", 0, "distinga"),
    ("delinquir", "present", 0, "delinco"),
    ("fugir", "present", 0, "fujo"),
    # the i of the ending after a vowel: its own syllable, with an accent
    ("sair", "present", 3, "saímos"),
    ("sair", "imperfect", 0, "saía"),
    ("sair", "preterite", 1, "saíste"),
    ("sair", "preterite", 2, "saiu"),
    ("sair", "subjunctive_imperfect", 0, "saísse"),
    ("sair", "subjunctive_future", 5, "saírem"),
    ("sair", "past_participle", None, "saído"),
    ("construir", "preterite", 5, "construíram"),
    ("construir", "pluperfect", 3, "construíramos"),
    ("distinguir", "preterite", 0, "distingui"),
])
def test_joining_spellings(verb, attr, index, form):
    value = getattr(conj(verb), attr)
    assert (value if index is None else value[index]) == form


@pytest.mark.parametrize("verb,attr,forms", [
    ("sentir", "present", ["sinto", "sentes", "sente", "sentimos", "sentis", "sentem"]),
    ("sentir", "subjunctive_present", ["sinta", "sintas", "sinta", "sintamos", "sintais",
                                       "sintam"]),
    ("dormir", "present", ["durmo", "dormes", "dorme", "dormimos", "dormis", "dormem"]),
    ("subir", "present", ["subo", "sobes", "sobe", "subimos", "subis", "sobem"]),
    ("subir", "subjunctive_present", ["suba", "subas", "suba", "subamos", "subais", "subam"]),
    ("agredir", "present", ["agrido", "agrides", "agride", "agredimos", "agredis", "agridem"]),
    ("agredir", "subjunctive_present", ["agrida", "agridas", "agrida", "agridamos",
                                        "agridais", "agridam"]),
    ("odiar", "present", ["odeio", "odeias", "odeia", "odiamos", "odiais", "odeiam"]),
    ("passear", "present", ["passeio", "passeias", "passeia", "passeamos", "passeais",
                            "passeiam"]),
    ("passear", "subjunctive_present", ["passeie", "passeies", "passeie", "passeemos",
                                        "passeeis", "passeiem"]),
    ("proibir", "present", ["proíbo", "proíbes", "proíbe", "proibimos", "proibis", "proíbem"]),
    ("reunir", "present", ["reúno", "reúnes", "reúne", "reunimos", "reunis", "reúnem"]),
    ("saudar", "subjunctive_present", ["saúde", "saúdes", "saúde", "saudemos", "saudeis",
                                       "saúdem"]),
    ("sair", "present", ["saio", "sais", "sai", "saímos", "saís", "saem"]),
    ("sair", "subjunctive_present", ["saia", "saias", "saia", "saiamos", "saiais", "saiam"]),
    ("construir", "present", ["construo", "construis", "construi", "construímos", "construís",
                              "construem"]),
])
def test_stem_classes_and_vowel_stems(verb, attr, forms):
    assert getattr(conj(verb), attr) == forms


# Verbs that no table lists, one of each regular conjugation and spelling change, and verbs whose
# family is listed and gives them its stem changes: their forms come from the spelling alone.
UNKNOWN_VERBS = [
    ('encriptar', {  # -ar
        'gerund': 'encriptando',
        'past_participle': 'encriptado',
        'present': ['encripto', 'encriptas', 'encripta', 'encriptamos', 'encriptais', 'encriptam'],
        'preterite': ['encriptei', 'encriptaste', 'encriptou', 'encriptámos', 'encriptastes', 'encriptaram'],
        'imperfect': ['encriptava', 'encriptavas', 'encriptava', 'encriptávamos', 'encriptáveis', 'encriptavam'],
        'future': ['encriptarei', 'encriptarás', 'encriptará', 'encriptaremos', 'encriptareis', 'encriptarão'],
        'subjunctive_present': ['encripte', 'encriptes', 'encripte', 'encriptemos', 'encripteis', 'encriptem'],
        'subjunctive_imperfect': ['encriptasse', 'encriptasses', 'encriptasse', 'encriptássemos', 'encriptásseis', 'encriptassem'],
        'imperative': ['encripta', 'encripte', 'encriptemos', 'encriptai', 'encriptem'],
    }),
    ('resetar', {  # -ar, open e stays in the spelling
        'gerund': 'resetando',
        'past_participle': 'resetado',
        'present': ['reseto', 'resetas', 'reseta', 'resetamos', 'resetais', 'resetam'],
        'preterite': ['resetei', 'resetaste', 'resetou', 'resetámos', 'resetastes', 'resetaram'],
        'imperfect': ['resetava', 'resetavas', 'resetava', 'resetávamos', 'resetáveis', 'resetavam'],
        'future': ['resetarei', 'resetarás', 'resetará', 'resetaremos', 'resetareis', 'resetarão'],
        'subjunctive_present': ['resete', 'resetes', 'resete', 'resetemos', 'reseteis', 'resetem'],
        'subjunctive_imperfect': ['resetasse', 'resetasses', 'resetasse', 'resetássemos', 'resetásseis', 'resetassem'],
        'imperative': ['reseta', 'resete', 'resetemos', 'resetai', 'resetem'],
    }),
    ('castigar', {  # -gar: gu before e
        'gerund': 'castigando',
        'past_participle': 'castigado',
        'present': ['castigo', 'castigas', 'castiga', 'castigamos', 'castigais', 'castigam'],
        'preterite': ['castiguei', 'castigaste', 'castigou', 'castigámos', 'castigastes', 'castigaram'],
        'imperfect': ['castigava', 'castigavas', 'castigava', 'castigávamos', 'castigáveis', 'castigavam'],
        'future': ['castigarei', 'castigarás', 'castigará', 'castigaremos', 'castigareis', 'castigarão'],
        'subjunctive_present': ['castigue', 'castigues', 'castigue', 'castiguemos', 'castigueis', 'castiguem'],
        'subjunctive_imperfect': ['castigasse', 'castigasses', 'castigasse', 'castigássemos', 'castigásseis', 'castigassem'],
        'imperative': ['castiga', 'castigue', 'castiguemos', 'castigai', 'castiguem'],
    }),
    ('esboçar', {  # -çar: c before e
        'gerund': 'esboçando',
        'past_participle': 'esboçado',
        'present': ['esboço', 'esboças', 'esboça', 'esboçamos', 'esboçais', 'esboçam'],
        'preterite': ['esbocei', 'esboçaste', 'esboçou', 'esboçámos', 'esboçastes', 'esboçaram'],
        'imperfect': ['esboçava', 'esboçavas', 'esboçava', 'esboçávamos', 'esboçáveis', 'esboçavam'],
        'future': ['esboçarei', 'esboçarás', 'esboçará', 'esboçaremos', 'esboçareis', 'esboçarão'],
        'subjunctive_present': ['esboce', 'esboces', 'esboce', 'esbocemos', 'esboceis', 'esbocem'],
        'subjunctive_imperfect': ['esboçasse', 'esboçasses', 'esboçasse', 'esboçássemos', 'esboçásseis', 'esboçassem'],
        'imperative': ['esboça', 'esboce', 'esbocemos', 'esboçai', 'esbocem'],
    }),
    ('linkar', {  # -kar: k before e too
        'gerund': 'linkando',
        'past_participle': 'linkado',
        'present': ['linko', 'linkas', 'linka', 'linkamos', 'linkais', 'linkam'],
        'preterite': ['linkei', 'linkaste', 'linkou', 'linkámos', 'linkastes', 'linkaram'],
        'imperfect': ['linkava', 'linkavas', 'linkava', 'linkávamos', 'linkáveis', 'linkavam'],
        'future': ['linkarei', 'linkarás', 'linkará', 'linkaremos', 'linkareis', 'linkarão'],
        'subjunctive_present': ['linke', 'linkes', 'linke', 'linkemos', 'linkeis', 'linkem'],
        'subjunctive_imperfect': ['linkasse', 'linkasses', 'linkasse', 'linkássemos', 'linkásseis', 'linkassem'],
        'imperative': ['linka', 'linke', 'linkemos', 'linkai', 'linkem'],
    }),
    ('eleger', {  # -ger: j before a and o
        'gerund': 'elegendo',
        'past_participle': 'elegido',
        'present': ['elejo', 'eleges', 'elege', 'elegemos', 'elegeis', 'elegem'],
        'preterite': ['elegi', 'elegeste', 'elegeu', 'elegemos', 'elegestes', 'elegeram'],
        'imperfect': ['elegia', 'elegias', 'elegia', 'elegíamos', 'elegíeis', 'elegiam'],
        'future': ['elegerei', 'elegerás', 'elegerá', 'elegeremos', 'elegereis', 'elegerão'],
        'subjunctive_present': ['eleja', 'elejas', 'eleja', 'elejamos', 'elejais', 'elejam'],
        'subjunctive_imperfect': ['elegesse', 'elegesses', 'elegesse', 'elegêssemos', 'elegêsseis', 'elegessem'],
        'imperative': ['elege', 'eleja', 'elejamos', 'elegei', 'elejam'],
    }),
    ('entardecer', {  # -cer: ç before a and o
        'gerund': 'entardecendo',
        'past_participle': 'entardecido',
        'present': ['entardeço', 'entardeces', 'entardece', 'entardecemos', 'entardeceis', 'entardecem'],
        'preterite': ['entardeci', 'entardeceste', 'entardeceu', 'entardecemos', 'entardecestes', 'entardeceram'],
        'imperfect': ['entardecia', 'entardecias', 'entardecia', 'entardecíamos', 'entardecíeis', 'entardeciam'],
        'future': ['entardecerei', 'entardecerás', 'entardecerá', 'entardeceremos', 'entardecereis', 'entardecerão'],
        'subjunctive_present': ['entardeça', 'entardeças', 'entardeça', 'entardeçamos', 'entardeçais', 'entardeçam'],
        'subjunctive_imperfect': ['entardecesse', 'entardecesses', 'entardecesse', 'entardecêssemos', 'entardecêsseis', 'entardecessem'],
        'imperative': ['entardece', 'entardeça', 'entardeçamos', 'entardecei', 'entardeçam'],
    }),
    ('imergir', {  # -gir: j before a and o
        'gerund': 'imergindo',
        'past_participle': 'imergido',
        'present': ['imerjo', 'imerges', 'imerge', 'imergimos', 'imergis', 'imergem'],
        'preterite': ['imergi', 'imergiste', 'imergiu', 'imergimos', 'imergistes', 'imergiram'],
        'imperfect': ['imergia', 'imergias', 'imergia', 'imergíamos', 'imergíeis', 'imergiam'],
        'future': ['imergirei', 'imergirás', 'imergirá', 'imergiremos', 'imergireis', 'imergirão'],
        'subjunctive_present': ['imerja', 'imerjas', 'imerja', 'imerjamos', 'imerjais', 'imerjam'],
        'subjunctive_imperfect': ['imergisse', 'imergisses', 'imergisse', 'imergíssemos', 'imergísseis', 'imergissem'],
        'imperative': ['imerge', 'imerja', 'imerjamos', 'imergi', 'imerjam'],
    }),
    ('zunir', {  # -ir
        'gerund': 'zunindo',
        'past_participle': 'zunido',
        'present': ['zuno', 'zunes', 'zune', 'zunimos', 'zunis', 'zunem'],
        'preterite': ['zuni', 'zuniste', 'zuniu', 'zunimos', 'zunistes', 'zuniram'],
        'imperfect': ['zunia', 'zunias', 'zunia', 'zuníamos', 'zuníeis', 'zuniam'],
        'future': ['zunirei', 'zunirás', 'zunirá', 'zuniremos', 'zunireis', 'zunirão'],
        'subjunctive_present': ['zuna', 'zunas', 'zuna', 'zunamos', 'zunais', 'zunam'],
        'subjunctive_imperfect': ['zunisse', 'zunisses', 'zunisse', 'zuníssemos', 'zunísseis', 'zunissem'],
        'imperative': ['zune', 'zuna', 'zunamos', 'zuni', 'zunam'],
    }),
    ('readerir', {  # family of aderir: e -> i in eu and the subjunctive
        'gerund': 'readerindo',
        'past_participle': 'readerido',
        'present': ['readiro', 'readeres', 'readere', 'readerimos', 'readeris', 'readerem'],
        'preterite': ['readeri', 'readeriste', 'readeriu', 'readerimos', 'readeristes', 'readeriram'],
        'imperfect': ['readeria', 'readerias', 'readeria', 'readeríamos', 'readeríeis', 'readeriam'],
        'future': ['readerirei', 'readerirás', 'readerirá', 'readeriremos', 'readerireis', 'readerirão'],
        'subjunctive_present': ['readira', 'readiras', 'readira', 'readiramos', 'readirais', 'readiram'],
        'subjunctive_imperfect': ['readerisse', 'readerisses', 'readerisse', 'readeríssemos', 'readerísseis', 'readerissem'],
        'imperative': ['readere', 'readira', 'readiramos', 'readeri', 'readiram'],
    }),
    ('redormir', {  # family of dormir: o -> u
        'gerund': 'redormindo',
        'past_participle': 'redormido',
        'present': ['redurmo', 'redormes', 'redorme', 'redormimos', 'redormis', 'redormem'],
        'preterite': ['redormi', 'redormiste', 'redormiu', 'redormimos', 'redormistes', 'redormiram'],
        'imperfect': ['redormia', 'redormias', 'redormia', 'redormíamos', 'redormíeis', 'redormiam'],
        'future': ['redormirei', 'redormirás', 'redormirá', 'redormiremos', 'redormireis', 'redormirão'],
        'subjunctive_present': ['redurma', 'redurmas', 'redurma', 'redurmamos', 'redurmais', 'redurmam'],
        'subjunctive_imperfect': ['redormisse', 'redormisses', 'redormisse', 'redormíssemos', 'redormísseis', 'redormissem'],
        'imperative': ['redorme', 'redurma', 'redurmamos', 'redormi', 'redurmam'],
    }),
    ('retransgredir', {  # family of transgredir
        'gerund': 'retransgredindo',
        'past_participle': 'retransgredido',
        'present': ['retransgrido', 'retransgrides', 'retransgride', 'retransgredimos', 'retransgredis', 'retransgridem'],
        'preterite': ['retransgredi', 'retransgrediste', 'retransgrediu', 'retransgredimos', 'retransgredistes', 'retransgrediram'],
        'imperfect': ['retransgredia', 'retransgredias', 'retransgredia', 'retransgredíamos', 'retransgredíeis', 'retransgrediam'],
        'future': ['retransgredirei', 'retransgredirás', 'retransgredirá', 'retransgrediremos', 'retransgredireis', 'retransgredirão'],
        'subjunctive_present': ['retransgrida', 'retransgridas', 'retransgrida', 'retransgridamos', 'retransgridais', 'retransgridam'],
        'subjunctive_imperfect': ['retransgredisse', 'retransgredisses', 'retransgredisse', 'retransgredíssemos', 'retransgredísseis', 'retransgredissem'],
        'imperative': ['retransgride', 'retransgrida', 'retransgridamos', 'retransgredi', 'retransgridam'],
    }),
    ('desproibir', {  # family of proibir: í where stressed
        'gerund': 'desproibindo',
        'past_participle': 'desproibido',
        'present': ['desproíbo', 'desproíbes', 'desproíbe', 'desproibimos', 'desproibis', 'desproíbem'],
        'preterite': ['desproibi', 'desproibiste', 'desproibiu', 'desproibimos', 'desproibistes', 'desproibiram'],
        'imperfect': ['desproibia', 'desproibias', 'desproibia', 'desproibíamos', 'desproibíeis', 'desproibiam'],
        'future': ['desproibirei', 'desproibirás', 'desproibirá', 'desproibiremos', 'desproibireis', 'desproibirão'],
        'subjunctive_present': ['desproíba', 'desproíbas', 'desproíba', 'desproibamos', 'desproibais', 'desproíbam'],
        'subjunctive_imperfect': ['desproibisse', 'desproibisses', 'desproibisse', 'desproibíssemos', 'desproibísseis', 'desproibissem'],
        'imperative': ['desproíbe', 'desproíba', 'desproibamos', 'desproibi', 'desproíbam'],
    }),
]


@pytest.mark.parametrize("verb, cells", UNKNOWN_VERBS)
def test_unknown_verbs_get_whole_tables(verb, cells):
    result = conj(verb)
    assert result.known is False
    for attribute, expected in cells.items():
        assert getattr(result, attribute) == expected, attribute


@pytest.mark.parametrize("verb,attr,forms", [
    ("ter", "present", ["tenho", "tens", "tem", "temos", "tendes", "têm"]),
    ("ter", "pluperfect", ["tivera", "tiveras", "tivera", "tivéramos", "tivéreis", "tiveram"]),
    ("ter", "imperative", ["tem", "tenha", "tenhamos", "tende", "tenham"]),
    ("obter", "present", ["obtenho", "obténs", "obtém", "obtemos", "obtendes", "obtêm"]),
    ("convir", "present", ["convenho", "convéns", "convém", "convimos", "convindes",
                           "convêm"]),
    # ter and vir behind a prefix that no row names
    ("sobreter", "present", ["sobretenho", "sobreténs", "sobretém", "sobretemos",
                             "sobretendes", "sobretêm"]),
    ("contravir", "imperative", ["contravém", "contravenha", "contravenhamos", "contravinde",
                                 "contravenham"]),
    ("compor", "present", ["componho", "compões", "compõe", "compomos", "compondes",
                           "compõem"]),
    ("compor", "preterite", ["compus", "compuseste", "compôs", "compusemos", "compusestes",
                             "compuseram"]),
    ("compor", "future", ["comporei", "comporás", "comporá", "comporemos", "comporeis",
                          "comporão"]),
    ("compor", "personal_infinitive", ["compor", "compores", "compor", "compormos",
                                       "compordes", "comporem"]),
    ("pôr", "personal_infinitive", ["pôr", "pores", "pôr", "pormos", "pordes", "porem"]),
    ("pôr", "conditional", ["poria", "porias", "poria", "poríamos", "poríeis", "poriam"]),
    ("perder", "pluperfect", ["perdera", "perderas", "perdera", "perdêramos", "perdêreis",
                              "perderam"]),
    ("ser", "pluperfect", ["fora", "foras", "fora", "fôramos", "fôreis", "foram"]),
    ("ser", "subjunctive_imperfect", ["fosse", "fosses", "fosse", "fôssemos", "fôsseis",
                                      "fossem"]),
    ("ser", "imperative", ["sê", "seja", "sejamos", "sede", "sejam"]),
    ("ir", "imperative", ["vai", "vá", "vamos", "ide", "vão"]),
    ("fazer", "subjunctive_future", ["fizer", "fizeres", "fizer", "fizermos", "fizerdes",
                                     "fizerem"]),
    ("desfazer", "future", ["desfarei", "desfarás", "desfará", "desfaremos", "desfareis",
                            "desfarão"]),
    ("conduzir", "present", ["conduzo", "conduzes", "conduz", "conduzimos", "conduzis",
                             "conduzem"]),
    ("contradizer", "preterite", ["contradisse", "contradisseste", "contradisse",
                                  "contradissemos", "contradissestes", "contradisseram"]),
    # roer, moer, doer: ê before the stressed ending (preterite 1sg roí)
    ("roer", "pluperfect", ["roera", "roeras", "roera", "roêramos", "roêreis", "roeram"]),
    ("moer", "subjunctive_imperfect", ["moesse", "moesses", "moesse", "moêssemos",
                                       "moêsseis", "moessem"]),
    ("corroer", "present", ["corroo", "corróis", "corrói", "corroemos", "corroeis",
                            "corroem"]),
    ("requerer", "present", ["requeiro", "requeres", "requer", "requeremos", "requereis",
                             "requerem"]),
])
def test_lexicon_rows_and_families(verb, attr, forms):
    assert getattr(conj(verb), attr) == forms


@pytest.mark.parametrize("verb,participle", [
    ("falar", "falado"), ("comer", "comido"), ("partir", "partido"), ("cair", "caído"),
    ("abrir", "aberto"), ("entreabrir", "entreaberto"), ("cobrir", "coberto"),
    ("descobrir", "descoberto"), ("escrever", "escrito"), ("descrever", "descrito"),
    ("fazer", "feito"), ("compor", "composto"), ("pôr", "posto"), ("vir", "vindo"),
    ("ver", "visto"), ("prever", "previsto"), ("dizer", "dito"), ("ler", "lido"),
])
def test_past_participles(verb, participle):
    r = conj(verb)
    assert r.past_participle == participle
    assert r.perfeito_composto[0] == "tenho " + participle


@pytest.mark.parametrize("verb,personal", [
    ("sair", ["sair", "saíres", "sair", "sairmos", "sairdes", "saírem"]),
    ("construir", ["construir", "construíres", "construir", "construirmos", "construirdes",
                   "construírem"]),
    ("seguir", ["seguir", "seguires", "seguir", "seguirmos", "seguirdes", "seguirem"]),
])
def test_personal_infinitive(verb, personal):
    assert conj(verb).personal_infinitive == personal


@pytest.mark.parametrize("verb,attr,index,form", [
    # the short participle used with ter
    ("ganhar", "past_participle", None, "ganho"),
    ("gastar", "past_participle", None, "gasto"),
    ("pagar", "perfeito_composto", 0, "tenho pago"),
    ("entregar", "past_participle", None, "entregue"),
    # the stress on the i before the last
    ("mobiliar", "present", 0, "mobílio"),
    # like ler and roer
    ("tresler", "present", 2, "treslê"),
    ("soer", "present", 2, "sói"),
    # a pluperfect from a preterite whose base already has its accent
    ("sair", "subjunctive_imperfect", 3, "saíssemos"),
    # i class verbs the source shows (genuflicto)
    ("genuflectir", "present", 0, "genuflicto"),
    # hyphenated verbs conjugate their last word
    ("pré-datar", "preterite", 0, "pré-datei"),
])
def test_audit_fixes(verb, attr, index, form):
    value = getattr(conj(verb), attr)
    assert (value if index is None else value[index]) == form


@pytest.mark.parametrize("text,infinitive", [
    ("  Falar ", "falar"),
    ("PÔR", "pôr"),
    ("po\u0302r", "pôr"),          # the accent typed as a combining mark
    ("comec\u0327ar", "começar"),
])
def test_normalised(text, infinitive):
    assert conj(text).infinitive == infinitive


@pytest.mark.parametrize("text,message", [
    ("xyz-se", "not a supported Portuguese verb"),
    ("-se", "not a Portuguese infinitive"),
    ("lavar-se-se", "not a Portuguese infinitive"),
    ("lavar -se", "not a Portuguese infinitive"),
    ("xyz", "not a supported Portuguese verb"),
    ("a", "not a supported Portuguese verb"),
    ("falou", "not a supported Portuguese verb"),
    ("falar bem", "not a Portuguese infinitive"),
    ("", "not a Portuguese infinitive"),
    ("   ", "not a Portuguese infinitive"),
    ("d'ar", "not a Portuguese infinitive"),
    ("xor", "not a Portuguese infinitive"),
    ("xrar", "not a Portuguese infinitive"),
    ("-ar", "not a Portuguese infinitive"),
    ("fal1r", "not a Portuguese infinitive"),
    ("говорить", "not a Portuguese infinitive"),
    ("fa\u0300\u0301lar", "not a Portuguese infinitive"),
])
def test_errors(text, message):
    with pytest.raises(ValueError, match=f"^{message}: "):
        conj(text)


def test_header_examples():
    header = (DATA.parent.parent / "src" / "por.hpp").read_text(encoding="utf-8")
    examples = re.findall(r'zelvo\.conjugate\("([^"]+)", "por"\)\.(\w+)\[(\d)\] -> "([^"]+)"',
                          header)
    assert len(examples) == 2
    for verb, attr, index, form in examples:
        assert getattr(conj(verb), attr)[int(index)] == form


def data_lines(name):
    for line in (DATA / name).read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            yield line


def test_lexicon_is_well_formed():
    lemmas = []
    for line in data_lines("lexicon.tsv"):
        f = line.split("\t")
        assert len(f) == 15, line
        for i in (7, 8):
            assert len(f[i].split(",")) == 6, line
        assert f[11] == "-" or len(f[11].split(",")) == 6, line
        if f[0].endswith(("or", "ôr")):
            assert "-" not in (f[10], f[11], f[12]), line  # pp, impf6, ger
        lemmas.append(f[0])
    assert len(lemmas) == len(set(lemmas))


def test_classes_are_well_formed():
    labels = {"ei", "i", "u", "uo", "iw", "acc-i", "acc-u"}
    for line in data_lines("classes.tsv"):
        lemma, label = line.split("\t")
        assert label in labels, line
        conj(lemma)  # every listed verb conjugates


# A reflexive verb, European order: the pronoun after the verb with a hyphen
# (the -s of -mos falls before nos), inside the future and the conditional,
# before the subjunctive, and after ter in the compound tenses.
REFLEXIVE = {
    "lavar-se": {
        "infinitive": "lavar-se", "gerund": "lavando-se", "past_participle": "lavado",
        "present": ["lavo-me", "lavas-te", "lava-se", "lavamo-nos", "lavais-vos", "lavam-se"],
        "imperfect": ["lavava-me", "lavavas-te", "lavava-se", "lavávamo-nos", "laváveis-vos",
                      "lavavam-se"],
        "preterite": ["lavei-me", "lavaste-te", "lavou-se", "lavámo-nos", "lavastes-vos",
                      "lavaram-se"],
        "pluperfect": ["lavara-me", "lavaras-te", "lavara-se", "laváramo-nos", "laváreis-vos",
                       "lavaram-se"],
        "future": ["lavar-me-ei", "lavar-te-ás", "lavar-se-á", "lavar-nos-emos", "lavar-vos-eis",
                   "lavar-se-ão"],
        "conditional": ["lavar-me-ia", "lavar-te-ias", "lavar-se-ia", "lavar-nos-íamos",
                        "lavar-vos-íeis", "lavar-se-iam"],
        "subjunctive_present": ["me lave", "te laves", "se lave", "nos lavemos", "vos laveis",
                                "se lavem"],
        "subjunctive_imperfect": ["me lavasse", "te lavasses", "se lavasse", "nos lavássemos",
                                  "vos lavásseis", "se lavassem"],
        "subjunctive_future": ["me lavar", "te lavares", "se lavar", "nos lavarmos",
                               "vos lavardes", "se lavarem"],
        "personal_infinitive": ["lavar-me", "lavares-te", "lavar-se", "lavarmo-nos",
                                "lavardes-vos", "lavarem-se"],
        "imperative": ["lava-te", "lave-se", "lavemo-nos", "lavai-vos", "lavem-se"],
        "perfeito_composto": ["tenho-me lavado", "tens-te lavado", "tem-se lavado",
                              "temo-nos lavado", "tendes-vos lavado", "têm-se lavado"],
        "mais_que_perfeito_composto": ["tinha-me lavado", "tinhas-te lavado", "tinha-se lavado",
                                       "tínhamo-nos lavado", "tínheis-vos lavado",
                                       "tinham-se lavado"],
        "futuro_composto": ["ter-me-ei lavado", "ter-te-ás lavado", "ter-se-á lavado",
                            "ter-nos-emos lavado", "ter-vos-eis lavado", "ter-se-ão lavado"],
        "condicional_composto": ["ter-me-ia lavado", "ter-te-ias lavado", "ter-se-ia lavado",
                                 "ter-nos-íamos lavado", "ter-vos-íeis lavado",
                                 "ter-se-iam lavado"],
        "conjuntivo_perfeito": ["me tenha lavado", "te tenhas lavado", "se tenha lavado",
                                "nos tenhamos lavado", "vos tenhais lavado", "se tenham lavado"],
        "conjuntivo_mais_que_perfeito": ["me tivesse lavado", "te tivesses lavado",
                                         "se tivesse lavado", "nos tivéssemos lavado",
                                         "vos tivésseis lavado", "se tivessem lavado"],
    },
    "levantar-se": {
        "present": ["levanto-me", "levantas-te", "levanta-se", "levantamo-nos",
                    "levantais-vos", "levantam-se"],
        "imperative": ["levanta-te", "levante-se", "levantemo-nos", "levantai-vos",
                       "levantem-se"],
    },
    "queixar-se": {
        "future": ["queixar-me-ei", "queixar-te-ás", "queixar-se-á", "queixar-nos-emos",
                   "queixar-vos-eis", "queixar-se-ão"],
        "subjunctive_present": ["me queixe", "te queixes", "se queixe", "nos queixemos",
                                "vos queixeis", "se queixem"],
    },
    # irregular verbs: the short future stem, pôr's accent, a preterite in -s
    "fazer-se": {
        "future": ["far-me-ei", "far-te-ás", "far-se-á", "far-nos-emos", "far-vos-eis",
                   "far-se-ão"],
        "preterite": ["fiz-me", "fizeste-te", "fez-se", "fizemo-nos", "fizestes-vos",
                      "fizeram-se"],
    },
    "pôr-se": {
        "conditional": ["pôr-me-ia", "pôr-te-ias", "pôr-se-ia", "pôr-nos-íamos",
                        "pôr-vos-íeis", "pôr-se-iam"],
        "present": ["ponho-me", "pões-te", "põe-se", "pomo-nos", "pondes-vos", "põem-se"],
        "imperative": ["põe-te", "ponha-se", "ponhamo-nos", "ponde-vos", "ponham-se"],
    },
    "sentir-se": {
        "present": ["sinto-me", "sentes-te", "sente-se", "sentimo-nos", "sentis-vos",
                    "sentem-se"],
        "gerund": "sentindo-se",
    },
    "Queixar-se ": {"infinitive": "queixar-se"},
}


@pytest.mark.parametrize("verb, attr", [(v, a) for v, cells in REFLEXIVE.items() for a in cells])
def test_reflexive_verbs(verb, attr):
    assert getattr(conj(verb), attr) == REFLEXIVE[verb][attr]


@pytest.mark.parametrize("verb, known", [
    ("lavar-se", True),
    ("queixar-se", True),
    ("blorpar-se", False),
])
def test_reflexive_known_follows_the_base(verb, known):
    assert conj(verb).known is known


@pytest.mark.parametrize("verb, known", [
    ("ter", True),           # a row of the irregular lexicon
    ("repor", True),         # prefix on the row of pôr
    ("bendizer", True),      # prefix on the row of dizer
    ("ingerir", True),       # a row of the stem-class list only
    ("contra-atacar", True), # attested in the source, built by rule
    ("blorduzir", False),    # the bound stem duzir alone makes no verb known
    ("redormir", False),     # a class guessed from the ending -dormir
    ("blorpar", False),
])
def test_known_says_whether_the_verb_is_in_the_tables(verb, known):
    assert conj(verb).known is known
