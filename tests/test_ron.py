"""Romanian: classes and their presents, the perfect base, the lexicon rows,
the analytic rows and the input the conjugator accepts."""

import pathlib
import re

import pytest

import zelvo

BENCH_VERBS = ["lucra", "vorbi", "fi", "merge", "face", "dormi", "hotărî", "vedea"]


def conj(word):
    return zelvo.conjugate(word, "ron")


def test_lucra_whole_table():
    r = conj("lucra")
    assert r.infinitive == "lucra"
    assert r.gerund == "lucrând"
    assert r.participle == "lucrat"
    assert r.imperative == ["lucrează", "lucrați"]
    assert r.present == ["lucrez", "lucrezi", "lucrează", "lucrăm", "lucrați", "lucrează"]
    assert r.imperfect == ["lucram", "lucrai", "lucra", "lucram", "lucrați", "lucrau"]
    assert r.simple_perfect == ["lucrai", "lucrași", "lucră", "lucrarăm", "lucrarăți", "lucrară"]
    assert r.pluperfect == ["lucrasem", "lucraseși", "lucrase", "lucraserăm", "lucraserăți",
                            "lucraseră"]
    assert r.subjunctive == ["lucrez", "lucrezi", "lucreze", "lucrăm", "lucrați", "lucreze"]
    assert r.perfect_compus == ["am lucrat", "ai lucrat", "a lucrat", "am lucrat", "ați lucrat",
                                "au lucrat"]
    assert r.viitor == ["voi lucra", "vei lucra", "va lucra", "vom lucra", "veți lucra",
                        "vor lucra"]
    assert r.conditional_prezent == ["aș lucra", "ai lucra", "ar lucra", "am lucra", "ați lucra",
                                     "ar lucra"]
    assert r.subjunctive_perfect == ["fi lucrat"] * 6
    assert r.conditional_perfect == ["aș fi lucrat", "ai fi lucrat", "ar fi lucrat",
                                     "am fi lucrat", "ați fi lucrat", "ar fi lucrat"]
    assert r.viitor_anterior == ["voi fi lucrat", "vei fi lucrat", "va fi lucrat",
                                 "vom fi lucrat", "veți fi lucrat", "vor fi lucrat"]


@pytest.mark.parametrize("text", ["a lucra", "A Lucra", "  a lucra  ", "a  lucra", "LUCRA"])
def test_particle_and_case(text):
    r = conj(text)
    assert repr(r) == 'RomanianConjugation("lucra")'
    assert r.present == conj("lucra").present
    assert r.simple_perfect == conj("lucra").simple_perfect


@pytest.mark.parametrize(
    "word,attr,expected",
    [
        # The default class of each ending, and listed classes.
        ("parca", "present", ["parchez", "parchezi", "parchează", "parcăm", "parcați",
                              "parchează"]),
        ("gusta", "present", ["gust", "guști", "gustă", "gustăm", "gustați", "gustă"]),
        ("dormi", "present", ["dorm", "dormi", "doarme", "dormim", "dormiți", "dorm"]),
        ("dormi", "subjunctive", ["dorm", "dormi", "doarmă", "dormim", "dormiți", "doarmă"]),
        ("vorbi", "present", ["vorbesc", "vorbești", "vorbește", "vorbim", "vorbiți", "vorbesc"]),
        ("vorbi", "imperfect", ["vorbeam", "vorbeai", "vorbea", "vorbeam", "vorbeați",
                                "vorbeau"]),
        ("vorbi", "simple_perfect", ["vorbii", "vorbiși", "vorbi", "vorbirăm", "vorbirăți",
                                     "vorbiră"]),
        ("vorbi", "subjunctive", ["vorbesc", "vorbești", "vorbească", "vorbim", "vorbiți",
                                  "vorbească"]),
        ("vorbi", "gerund", "vorbind"),
        ("hotărî", "present", ["hotărăsc", "hotărăști", "hotărăște", "hotărâm", "hotărâți",
                               "hotărăsc"]),
        ("hotărî", "imperfect", ["hotăram", "hotărai", "hotăra", "hotăram", "hotărați",
                                 "hotărau"]),
        ("hotărî", "participle", "hotărât"),
        ("hotărî", "simple_perfect", ["hotărâi", "hotărâși", "hotărî", "hotărârăm",
                                      "hotărârăți", "hotărâră"]),
        ("hotărî", "subjunctive", ["hotărăsc", "hotărăști", "hotărască", "hotărâm", "hotărâți",
                                   "hotărască"]),
        ("merge", "present", ["merg", "mergi", "merge", "mergem", "mergeți", "merg"]),
        ("merge", "imperfect", ["mergeam", "mergeai", "mergea", "mergeam", "mergeați",
                                "mergeau"]),
        ("merge", "gerund", "mergând"),
        # Imperfect after a vowel stem: locuia, pustia.
        ("locui", "imperfect", ["locuiam", "locuiai", "locuia", "locuiam", "locuiați",
                                "locuiau"]),
    ],
)
def test_rules(word, attr, expected):
    assert getattr(conj(word), attr) == expected


@pytest.mark.parametrize(
    "word,attr,expected",
    [
        ("fi", "present", ["sunt", "ești", "e", "suntem", "sunteți", "sunt"]),
        ("fi", "imperfect", ["eram", "erai", "era", "eram", "erați", "erau"]),
        ("fi", "simple_perfect", ["fui", "fuși", "fu", "furăm", "furăți", "fură"]),
        ("fi", "pluperfect", ["fusesem", "fuseseși", "fusese", "fuseserăm", "fuseserăți",
                              "fuseseră"]),
        ("fi", "subjunctive", ["fiu", "fii", "fie", "fim", "fiți", "fie"]),
        ("fi", "imperative", ["fii", "fiți"]),
        ("fi", "perfect_compus", ["am fost", "ai fost", "a fost", "am fost", "ați fost",
                                  "au fost"]),
        ("fi", "gerund", "fiind"),
        # trage: present, subjunctive and imperative by the rules of -e,
        # the rest from its row.
        ("trage", "present", ["trag", "tragi", "trage", "tragem", "trageți", "trag"]),
        ("trage", "subjunctive", ["trag", "tragi", "tragă", "tragem", "trageți", "tragă"]),
        ("trage", "imperative", ["trage", "trageți"]),
        ("trage", "participle", "tras"),
        ("trage", "gerund", "trăgând"),
        ("trage", "imperfect", ["trăgeam", "trăgeai", "trăgea", "trăgeam", "trăgeați",
                                "trăgeau"]),
        ("trage", "simple_perfect", ["trăsei", "trăseși", "trase", "traserăm", "traserăți",
                                     "traseră"]),
        ("trage", "pluperfect", ["trăsesem", "trăseseși", "trăsese", "trăseserăm",
                                 "trăseserăți", "trăseseră"]),
        # A vowel group at the start of the word is not raised.
        ("arde", "simple_perfect", ["arsei", "arseși", "arse", "arserăm", "arserăți",
                                    "arseră"]),
        ("merge", "participle", "mers"),
        ("merge", "simple_perfect", ["mersei", "merseși", "merse", "merserăm", "merserăți",
                                     "merseră"]),
        ("merge", "pluperfect", ["mersesem", "merseseși", "mersese", "merseserăm",
                                 "merseserăți", "merseseră"]),
        ("face", "imperative", ["fă", "faceți"]),
        ("coborî", "present", ["cobor", "cobori", "coboară", "coborâm", "coborâți", "coboară"]),
        ("coborî", "simple_perfect", ["coborâi", "coborâși", "coborî", "coborârăm",
                                      "coborârăți", "coborâră"]),
        ("coborî", "imperfect", ["coboram", "coborai", "cobora", "coboram", "coborați",
                                 "coborau"]),
        ("veghea", "simple_perfect", ["vegheai", "vegheași", "veghe", "veghearăm",
                                      "veghearăți", "vegheară"]),
        ("veghea", "present", ["veghez", "veghezi", "veghează", "veghem", "vegheați",
                               "veghează"]),
        ("studia", "simple_perfect", ["studiai", "studiași", "studie", "studiarăm",
                                      "studiarăți", "studiară"]),
        ("studia", "present", ["studiez", "studiezi", "studiază", "studiem", "studiați",
                               "studiază"]),
        ("copia", "simple_perfect", ["copiai", "copiași", "copie", "copiarăm", "copiarăți",
                                     "copiară"]),
        ("tăia", "simple_perfect", ["tăiai", "tăiași", "tăie", "tăiarăm", "tăiarăți",
                                    "tăiară"]),
    ],
)
def test_lexicon_rows(word, attr, expected):
    assert getattr(conj(word), attr) == expected


# Read with a teacher's eye: where the source was wrong or kept the rarer
# form, and the verbs it lacks.
@pytest.mark.parametrize(
    "word,attr,expected",
    [
        ("lăsa", "present", ["las", "lași", "lasă", "lăsăm", "lăsați", "lasă"]),
        ("scoate", "simple_perfect", ["scosei", "scoseși", "scoase", "scoaserăm", "scoaserăți",
                                      "scoaseră"]),
        ("roade", "simple_perfect", ["rosei", "roseși", "roase", "roaserăm", "roaserăți",
                                     "roaseră"]),
        ("merge", "imperative", ["mergi", "mergeți"]),
        ("dormi", "imperative", ["dormi", "dormiți"]),
        ("auzi", "imperative", ["auzi", "auziți"]),
        ("ploua", "present", ["plou", "ploui", "plouă", "plouăm", "plouați", "plouă"]),
        ("trebui", "present", ["trebuiesc", "trebuiești", "trebuie", "trebuim", "trebuiți",
                               "trebuie"]),
        ("avea", "present", ["am", "ai", "are", "avem", "aveți", "au"]),
        ("avea", "subjunctive", ["am", "ai", "aibă", "avem", "aveți", "aibă"]),
        ("vedea", "simple_perfect", ["văzui", "văzuși", "văzu", "văzurăm", "văzurăți",
                                     "văzură"]),
        ("ști", "imperfect", ["știam", "știai", "știa", "știam", "știați", "știau"]),
        ("veni", "imperative", ["vino", "veniți"]),
        ("da", "simple_perfect", ["dădui", "dăduși", "dădu", "dădurăm", "dădurăți", "dădură"]),
        ("pieri", "present", ["pier", "pieri", "piere", "pierim", "pieriți", "pier"]),
        ("turna", "present", ["torn", "torni", "toarnă", "turnăm", "turnați", "toarnă"]),
        ("călca", "present", ["calc", "calci", "calcă", "călcăm", "călcați", "calcă"]),
        ("înnoda", "present", ["înnod", "înnozi", "înnoadă", "înnodăm", "înnodați", "înnoadă"]),
        ("recunoaște", "imperfect", ["recunoșteam", "recunoșteai", "recunoștea", "recunoșteam",
                                     "recunoșteați", "recunoșteau"]),
        ("aduna", "present", ["adun", "aduni", "adună", "adunăm", "adunați", "adună"]),
        ("preda", "present", ["predau", "predai", "predă", "predăm", "predați", "predau"]),
        ("preda", "simple_perfect", ["predai", "predași", "predă", "predarăm", "predarăți",
                                     "predară"]),
        ("repeta", "subjunctive", ["repet", "repeți", "repete", "repetăm", "repetați",
                                   "repete"]),
        ("costa", "present", ["cost", "costi", "costă", "costăm", "costați", "costă"]),
    ],
)
def test_audit(word, attr, expected):
    assert getattr(conj(word), attr) == expected


# Verbs in neither table: the class and stem are guessed from the word.
@pytest.mark.parametrize(
    "word,attr,expected",
    [
        # A compound of a listed verb conjugates like it.
        ("repune", "simple_perfect", ["repusei", "repuseși", "repuse", "repuserăm",
                                      "repuserăți", "repuseră"]),
        ("readormi", "present", ["readorm", "readormi", "readoarme", "readormim",
                                 "readormiți", "readorm"]),
        # presta is not a compound of sta.
        ("presta", "present", ["prestez", "prestezi", "prestează", "prestăm", "prestați",
                               "prestează"]),
        ("reclasifica", "present", ["reclasific", "reclasifici", "reclasifică",
                                    "reclasificăm", "reclasificați", "reclasifică"]),
        ("reclasifica", "subjunctive", ["reclasific", "reclasifici", "reclasifice",
                                        "reclasificăm", "reclasificați", "reclasifice"]),
        ("chirui", "present", ["chiruiesc", "chiruiești", "chiruiește", "chiruim", "chiruiți",
                               "chiruiesc"]),
        ("chirui", "subjunctive", ["chiruiesc", "chiruiești", "chiruiască", "chiruim",
                                   "chiruiți", "chiruiască"]),
        ("asocia", "present", ["asociez", "asociezi", "asociază", "asociem", "asociați",
                               "asociază"]),
        ("asocia", "simple_perfect", ["asociai", "asociași", "asocie", "asociarăm", "asociarăți",
                                      "asociară"]),
        # -a verbs whose ending mostly goes without -ez.
        ("merita", "present", ["merit", "meriți", "merită", "merităm", "meritați", "merită"]),
        ("merita", "subjunctive", ["merit", "meriți", "merite", "merităm", "meritați",
                                   "merite"]),
        ("imita", "present", ["imit", "imiți", "imită", "imităm", "imitați", "imită"]),
        ("recombina", "present", ["recombin", "recombini", "recombină", "recombinăm",
                                  "recombinați", "recombină"]),
        ("evita", "present", ["evit", "eviți", "evită", "evităm", "evitați", "evită"]),
        # the ending's majority does not hold for every verb: a class row
        ("vizita", "present", ["vizitez", "vizitezi", "vizitează", "vizităm", "vizitați",
                               "vizitează"]),
        ("împunge", "participle", "împuns"),
        ("împunge", "simple_perfect", ["împunsei", "împunseși", "împunse", "împunserăm",
                                       "împunserăți", "împunseră"]),
        # An -ia verb listed without -ez: the stem in i takes -e, not -ă.
        ("reapropia", "present", ["reapropii", "reapropii", "reapropie", "reapropiem",
                                  "reapropiați", "reapropie"]),
        ("îngenunchea", "present", ["îngenunchez", "îngenunchezi", "îngenunchează",
                                    "îngenunchem", "îngenuncheați", "îngenunchează"]),
        ("îngenunchea", "simple_perfect", ["îngenuncheai", "îngenuncheași", "îngenunche",
                                           "îngenunchearăm", "îngenunchearăți",
                                           "îngenuncheară"]),
        ("îngenunchea", "gerund", "îngenunchind"),
        ("îngenunchea", "participle", "îngenuncheat"),
        ("tunde", "gerund", "tunzând"),
        ("tunde", "participle", "tuns"),
        ("scârțâi", "gerund", "scârțâind"),
        ("paște", "present", ["pasc", "paști", "paște", "paștem", "pașteți", "pasc"]),
        ("bâigui", "imperfect", ["bâiguiam", "bâiguiai", "bâiguia", "bâiguiam", "bâiguiați",
                                 "bâiguiau"]),
    ],
)
def test_unknown_verbs(word, attr, expected):
    assert getattr(conj(word), attr) == expected


@pytest.mark.parametrize("word", ["a", "A", "a a", "a "])
def test_single_letter_a(word):
    r = conj(word)
    assert r.infinitive == "a"
    assert all(isinstance(c, str) for c in r.present + r.simple_perfect + r.subjunctive)


@pytest.mark.parametrize("text,same_as", [
    ("şti", "ști"), ("ţine", "ține"), ("ȘTI", "ști"),
    ("s\u0326ti", "ști"), ("ta\u0306ia", "tăia"), ("hota\u0306ri\u0302", "hotărî"),
])
def test_romanian_letters_folded(text, same_as):
    assert conj(text).present == conj(same_as).present
    assert conj(text).infinitive == same_as


@pytest.mark.parametrize(
    "word",
    ["lucra2", "l'ua", "lucra bine", "vorbo", "", "   ", "e", "ea", "a e", "A EA",
     "lucrà", "работать", "x\u0306a", "lucra\u200b", "-",
     # a reflexive pronoun alone, or twice
     "se", "a se", "își", "a-și", "se se spăla", "a-și se spăla", "își își aminti",
     # a bare ending, a hyphen before the word
     "-a", "-lucra"],
)
def test_refused(word):
    with pytest.raises(ValueError, match="^not a Romanian infinitive: "):
        conj(word)


def test_every_cell_a_string():
    for word in ["lucra", "i", "î", "xe", "bea", "ii", "ăî"]:
        r = conj(word)
        for name in type(r)._fields:
            value = getattr(r, name)
            for cell in value if isinstance(value, list) else [value]:
                assert isinstance(cell, str)


def test_header_examples():
    text = (pathlib.Path(__file__).resolve().parent.parent / "src" / "ron.hpp").read_text(
        encoding="utf-8")
    examples = re.findall(r'^//   (zelvo\.conjugate\(.*\)\S*) -> "(.*)"$', text, re.M)
    assert examples
    for call, expected in examples:
        assert eval(call, {"zelvo": zelvo}) == expected


def _generator():
    import importlib.util
    path = pathlib.Path(__file__).resolve().parent.parent / "tools" / "ron_lexicon.py"
    spec = importlib.util.spec_from_file_location("ron_lexicon", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def _table(name):
    path = pathlib.Path(__file__).resolve().parent.parent / "data" / "ron" / name
    for line in path.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            yield line.split("\t")


def test_generator_models_the_module():
    # The generator keeps only the cells its model of the rules misses, so
    # the model must build what the module builds, tables and all.
    gen = _generator()
    rows = {f[0]: {k: v for k, v in zip(gen.FIELDS, f[1:]) if v not in ("", "-")}
            for f in _table("lexicon.tsv")}
    classes = {f[0]: f[1] for f in _table("classes.tsv")}
    words = sorted(rows)[::7] + sorted(classes)[::7] + [
        "lucra", "parca", "vorbi", "hotărî", "repune", "reclasifica", "chirui", "asocia",
        "împunge", "purcede", "bâigui", "îngenunchea", "deochea", "reapropia", "reîncheia",
        "scoate", "cunoaște", "scrie", "a", "i", "î"]
    for word in words:
        r = conj(word)
        want = gen.model(word, *gen.effective(word, rows, classes))
        for attr in gen.CELLS:
            assert getattr(r, attr) == want[attr], (word, attr)


@pytest.mark.parametrize("word, known", [
    ("oferi", True),         # a row of principal parts
    ("mirosi", True),        # a row of the class list only
    ("a afirma", True),      # the same, after "a"
    ("abandona", True),      # attested in the source, built by rule
    ("reabandona", True),    # prefix on an attested verb
    ("descuia", True),       # listed itself
    ("reoferi", True),       # prefix on a row verb
    ("blorpa", False),
    ("reblorpa", False),
    ("presta", False),       # sta lends nothing to its compounds
])
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert conj(word).known is known


# Verbs that no table lists, whole tables of each conjugation: -a with -ez, -a without it after a
# listed family, -e after a listed family, -i and -ui with -esc, -âi without it, -î with -ăsc.
UNKNOWN_VERBS = [
    ('formata', {  # -a with -ez
        'gerund': 'formatând',
        'participle': 'formatat',
        'present': ['formatez', 'formatezi', 'formatează', 'formatăm', 'formatați', 'formatează'],
        'subjunctive': ['formatez', 'formatezi', 'formateze', 'formatăm', 'formatați', 'formateze'],
        'imperfect': ['formatam', 'formatai', 'formata', 'formatam', 'formatați', 'formatau'],
        'simple_perfect': ['formatai', 'formatași', 'formată', 'formatarăm', 'formatarăți', 'formatară'],
        'imperative': ['formatează', 'formatați'],
    }),
    ('accesa', {  # -a with -ez
        'gerund': 'accesând',
        'participle': 'accesat',
        'present': ['accesez', 'accesezi', 'accesează', 'accesăm', 'accesați', 'accesează'],
        'subjunctive': ['accesez', 'accesezi', 'acceseze', 'accesăm', 'accesați', 'acceseze'],
        'imperfect': ['accesam', 'accesai', 'accesa', 'accesam', 'accesați', 'accesau'],
        'simple_perfect': ['accesai', 'accesași', 'accesă', 'accesarăm', 'accesarăți', 'accesară'],
        'imperative': ['accesează', 'accesați'],
    }),
    ('reclasifica', {  # -a without -ez, as clasifica
        'gerund': 'reclasificând',
        'participle': 'reclasificat',
        'present': ['reclasific', 'reclasifici', 'reclasifică', 'reclasificăm', 'reclasificați', 'reclasifică'],
        'subjunctive': ['reclasific', 'reclasifici', 'reclasifice', 'reclasificăm', 'reclasificați', 'reclasifice'],
        'imperfect': ['reclasificam', 'reclasificai', 'reclasifica', 'reclasificam', 'reclasificați', 'reclasificau'],
        'simple_perfect': ['reclasificai', 'reclasificași', 'reclasifică', 'reclasificarăm', 'reclasificarăți', 'reclasificară'],
        'imperative': ['reclasifică', 'reclasificați'],
    }),
    ('repune', {  # -e, as pune
        'gerund': 'repunând',
        'participle': 'repus',
        'present': ['repun', 'repui', 'repune', 'repunem', 'repuneți', 'repun'],
        'subjunctive': ['repun', 'repui', 'repună', 'repunem', 'repuneți', 'repună'],
        'imperfect': ['repuneam', 'repuneai', 'repunea', 'repuneam', 'repuneați', 'repuneau'],
        'simple_perfect': ['repusei', 'repuseși', 'repuse', 'repuserăm', 'repuserăți', 'repuseră'],
        'imperative': ['repune', 'repuneți'],
    }),
    ('chatui', {  # -ui with -esc
        'gerund': 'chatuind',
        'participle': 'chatuit',
        'present': ['chatuiesc', 'chatuiești', 'chatuiește', 'chatuim', 'chatuiți', 'chatuiesc'],
        'subjunctive': ['chatuiesc', 'chatuiești', 'chatuiască', 'chatuim', 'chatuiți', 'chatuiască'],
        'imperfect': ['chatuiam', 'chatuiai', 'chatuia', 'chatuiam', 'chatuiați', 'chatuiau'],
        'simple_perfect': ['chatuii', 'chatuiși', 'chatui', 'chatuirăm', 'chatuirăți', 'chatuiră'],
        'imperative': ['chatuiește', 'chatuiți'],
    }),
    ('sictiri', {  # -i with -esc
        'gerund': 'sictirind',
        'participle': 'sictirit',
        'present': ['sictiresc', 'sictirești', 'sictirește', 'sictirim', 'sictiriți', 'sictiresc'],
        'subjunctive': ['sictiresc', 'sictirești', 'sictirească', 'sictirim', 'sictiriți', 'sictirească'],
        'imperfect': ['sictiream', 'sictireai', 'sictirea', 'sictiream', 'sictireați', 'sictireau'],
        'simple_perfect': ['sictirii', 'sictiriși', 'sictiri', 'sictirirăm', 'sictirirăți', 'sictiriră'],
        'imperative': ['sictirește', 'sictiriți'],
    }),
    ('mărunți', {  # -ți with -esc
        'gerund': 'mărunțind',
        'participle': 'mărunțit',
        'present': ['mărunțesc', 'mărunțești', 'mărunțește', 'mărunțim', 'mărunțiți', 'mărunțesc'],
        'subjunctive': ['mărunțesc', 'mărunțești', 'mărunțească', 'mărunțim', 'mărunțiți', 'mărunțească'],
        'imperfect': ['mărunțeam', 'mărunțeai', 'mărunțea', 'mărunțeam', 'mărunțeați', 'mărunțeau'],
        'simple_perfect': ['mărunții', 'mărunțiși', 'mărunți', 'mărunțirăm', 'mărunțirăți', 'mărunțiră'],
        'imperative': ['mărunțește', 'mărunțiți'],
    }),
    ('pârî', {  # -î with -ăsc
        'gerund': 'pârând',
        'participle': 'pârât',
        'present': ['pârăsc', 'pârăști', 'pârăște', 'pârâm', 'pârâți', 'pârăsc'],
        'subjunctive': ['pârăsc', 'pârăști', 'pârască', 'pârâm', 'pârâți', 'pârască'],
        'imperfect': ['pâram', 'pârai', 'pâra', 'pâram', 'pârați', 'pârau'],
        'simple_perfect': ['pârâi', 'pârâși', 'pârî', 'pârârăm', 'pârârăți', 'pârâră'],
        'imperative': ['pârăște', 'pârâți'],
    }),
    ('țârâi', {  # sound-verb in -âi after â: no -esc, -ie in the 3rd person
        'gerund': 'țârâind',
        'participle': 'țârâit',
        'present': ['țârâi', 'țârâi', 'țârâie', 'țârâim', 'țârâiți', 'țârâie'],
        'subjunctive': ['țârâi', 'țârâi', 'țârâie', 'țârâim', 'țârâiți', 'țârâie'],
        'imperfect': ['țârâiam', 'țârâiai', 'țârâia', 'țârâiam', 'țârâiați', 'țârâiau'],
        'simple_perfect': ['țârâii', 'țârâiși', 'țârâi', 'țârâirăm', 'țârâirăți', 'țârâiră'],
        'imperative': ['țârâie', 'țârâiți'],
    }),
]


@pytest.mark.parametrize("verb, cells", UNKNOWN_VERBS)
def test_unknown_verbs_get_whole_tables(verb, cells):
    result = conj(verb)
    assert result.known is False
    for attribute, expected in cells.items():
        assert getattr(result, attribute) == expected, attribute


# Reflexive verbs: the pronoun before each finite form, its short form before
# the auxiliaries am and aș, after the imperative and the gerund.
REFLEXIVE = {
    "a se spăla": {
        "infinitive": "se spăla", "gerund": "spălându-se", "participle": "spălat",
        "imperative": ["spală-te", "spălați-vă"],
        "present": ["mă spăl", "te speli", "se spală", "ne spălăm", "vă spălați", "se spală"],
        "imperfect": ["mă spălam", "te spălai", "se spăla", "ne spălam", "vă spălați",
                      "se spălau"],
        "subjunctive": ["mă spăl", "te speli", "se spele", "ne spălăm", "vă spălați",
                        "se spele"],
        "perfect_compus": ["m-am spălat", "te-ai spălat", "s-a spălat", "ne-am spălat",
                           "v-ați spălat", "s-au spălat"],
        "viitor": ["mă voi spăla", "te vei spăla", "se va spăla", "ne vom spăla",
                   "vă veți spăla", "se vor spăla"],
        "conditional_prezent": ["m-aș spăla", "te-ai spăla", "s-ar spăla", "ne-am spăla",
                                "v-ați spăla", "s-ar spăla"],
        "conditional_perfect": ["m-aș fi spălat", "te-ai fi spălat", "s-ar fi spălat",
                                "ne-am fi spălat", "v-ați fi spălat", "s-ar fi spălat"],
        "subjunctive_perfect": ["mă fi spălat", "te fi spălat", "se fi spălat", "ne fi spălat",
                                "vă fi spălat", "se fi spălat"],
        "viitor_anterior": ["mă voi fi spălat", "te vei fi spălat", "se va fi spălat",
                            "ne vom fi spălat", "vă veți fi spălat", "se vor fi spălat"],
    },
    "se spăla": {"present": ["mă spăl", "te speli", "se spală", "ne spălăm", "vă spălați",
                             "se spală"]},
    "A se spăla": {"infinitive": "se spăla"},
    "a-şi aminti": {"infinitive": "își aminti"},   # ş with a cedilla
    "a își aminti": {"infinitive": "își aminti"},
    "a-și aminti": {
        "infinitive": "își aminti", "gerund": "amintindu-și",
        "imperative": ["amintește-ți", "amintiți-vă"],
        "present": ["îmi amintesc", "îți amintești", "își amintește", "ne amintim",
                    "vă amintiți", "își amintesc"],
        "perfect_compus": ["mi-am amintit", "ți-ai amintit", "și-a amintit", "ne-am amintit",
                           "v-ați amintit", "și-au amintit"],
        "conditional_prezent": ["mi-aș aminti", "ți-ai aminti", "și-ar aminti", "ne-am aminti",
                                "v-ați aminti", "și-ar aminti"],
        "viitor": ["îmi voi aminti", "îți vei aminti", "își va aminti", "ne vom aminti",
                   "vă veți aminti", "își vor aminti"],
    },
    "își aminti": {"subjunctive": ["îmi amintesc", "îți amintești", "își amintească",
                                   "ne amintim", "vă amintiți", "își amintească"]},
    # an irregular imperative and a strong perfect
    "a se duce": {"imperative": ["du-te", "duceți-vă"],
                  "simple_perfect": ["mă dusei", "te duseși", "se duse", "ne duserăm",
                                     "vă duserăți", "se duseră"]},
    "se teme": {"gerund": "temându-se",
                "subjunctive": ["mă tem", "te temi", "se teamă", "ne temem", "vă temeți",
                                "se teamă"]},
}


@pytest.mark.parametrize("verb, attr", [(v, a) for v, cells in REFLEXIVE.items() for a in cells])
def test_reflexive_verbs(verb, attr):
    assert getattr(conj(verb), attr) == REFLEXIVE[verb][attr]


@pytest.mark.parametrize("verb, known", [
    ("a se spăla", True),    # spăla is attested
    ("se teme", True),
    ("a se blorpa", False),
])
def test_reflexive_known_follows_the_base(verb, known):
    assert conj(verb).known is known


# The class of an unknown -a verb from its shape: a stem vowel ă or u in a
# verb of two or three syllables goes without -ez (the old verbs: spăla,
# număra, suna); the others take -ez (the neologisms: testa, formata, and
# all of four syllables or more).  The ă of the last syllable turns e
# before the -i of the 2sg, as in spăla: speli, număra: numeri.
@pytest.mark.parametrize("word,present", [
    ("durbăla", ["durbăl", "durbeli", "durbălă", "durbălăm", "durbălați", "durbălă"]),
    ("cuna", ["cun", "cuni", "cună", "cunăm", "cunați", "cună"]),
    ("scrumba", ["scrumb", "scrumbi", "scrumbă", "scrumbăm", "scrumbați", "scrumbă"]),
    ("testa", ["testez", "testezi", "testează", "testăm", "testați", "testează"]),
    ("printa", ["printez", "printezi", "printează", "printăm", "printați", "printează"]),
    ("formata", ["formatez", "formatezi", "formatează", "formatăm", "formatați",
                 "formatează"]),
    ("durbălupa", ["durbălupez", "durbălupezi", "durbălupează", "durbălupăm",
                   "durbălupați", "durbălupează"]),
])
def test_unknown_a_verbs_class_by_shape(word, present):
    r = conj(word)
    assert r.known is False
    assert r.present == present


# An -a verb without -ez whose stem is one syllable with ă (after în-):
# the stressed ă opens to a (las, lași, lasă, lase); -sc, -șc are -șt
# before -i, -e (caști, caște).  Unknown verbs of that shape, then the
# listed verbs whose rows the rule now makes.
@pytest.mark.parametrize("word,present,subjunctive_3,known", [
    ("găpa", ["gap", "gapi", "gapă", "găpăm", "găpați", "gapă"], "gape", False),
    ("tăsca", ["tasc", "taști", "tască", "tăscăm", "tăscați", "tască"], "taște", False),
    ("înzgăda", ["înzgad", "înzgazi", "înzgadă", "înzgădăm", "înzgădați", "înzgadă"],
     "înzgade", False),
    ("sălta", ["salt", "salți", "saltă", "săltăm", "săltați", "saltă"], "salte", True),
    ("lăsa", ["las", "lași", "lasă", "lăsăm", "lăsați", "lasă"], "lase", True),
    ("încărca", ["încarc", "încarci", "încarcă", "încărcăm", "încărcați", "încarcă"],
     "încarce", True),
    ("căsca", ["casc", "caști", "cască", "căscăm", "căscați", "cască"], "caște", True),
    ("spăla", ["spăl", "speli", "spală", "spălăm", "spălați", "spală"], "spele", True),
    ("număra", ["număr", "numeri", "numără", "numărăm", "numărați", "numără"], "numere", True),
])
def test_a_verbs_with_a_stressed_a_breve(word, present, subjunctive_3, known):
    r = conj(word)
    assert (r.present, r.subjunctive[2], r.imperative[0], r.known) == (
        present, subjunctive_3, present[2], known)


# The class of a verb in no table, read off the present 1sg of the source's
# verbs that share its last four letters or more (the learned guesser):
# -gura, -mula take -ez (augura, stimula), though the shape of the word
# alone says otherwise.
@pytest.mark.parametrize("word,present,subjunctive_3", [
    ("inaugura", ["inaugurez", "inaugurezi", "inaugurează", "inaugurăm", "inaugurați",
                  "inaugurează"], "inaugureze"),
    ("configura", ["configurez", "configurezi", "configurează", "configurăm", "configurați",
                   "configurează"], "configureze"),
    ("formula", ["formulez", "formulezi", "formulează", "formulăm", "formulați",
                 "formulează"], "formuleze"),
    ("simula", ["simulez", "simulezi", "simulează", "simulăm", "simulați", "simulează"],
     "simuleze"),
])
def test_class_from_the_learned_endings(word, present, subjunctive_3):
    r = conj(word)
    assert r.known is False
    assert (r.present, r.subjunctive[2]) == (present, subjunctive_3)


# Slips of the source that the tables do not follow.
@pytest.mark.parametrize("word,present", [
    ("cugeta", ["cuget", "cugeți", "cugetă", "cugetăm", "cugetați", "cugetă"]),
    ("lansa", ["lansez", "lansezi", "lansează", "lansăm", "lansați", "lansează"]),
])
def test_source_slips_corrected(word, present):
    assert conj(word).present == present


# Verbs without -ez whose stem has two syllables or more and ă in the last:
# the ă turns e before the -i of the 2sg and the -e of the subjunctive
# (număra: numeri, numere; învăța: înveți, învețe); the 3sg keeps it.
@pytest.mark.parametrize("word,second,third,subjunctive_3", [
    ("număra", "numeri", "numără", "numere"),
    ("legăna", "legeni", "leagănă", "legene"),
    ("supăra", "superi", "supără", "supere"),
    ("învăța", "înveți", "învață", "învețe"),
])
def test_a_of_the_last_syllable_before_i_and_e(word, second, third, subjunctive_3):
    r = conj(word)
    assert (r.present[1], r.present[2], r.subjunctive[2]) == (second, third, subjunctive_3)


# The e of the last of two syllables or more is not stressed in the 3rd
# persons and stays (fulgeră, judecă); one syllable, after în- or another
# prefix too, opens it (pleacă, încearcă, retează, deșteaptă).
@pytest.mark.parametrize("word,third", [
    ("fulgera", "fulgeră"), ("judeca", "judecă"), ("vindeca", "vindecă"),
    ("pleca", "pleacă"), ("încerca", "încearcă"), ("reteza", "retează"),
    ("deștepta", "deșteaptă"),
])
def test_unstressed_e_of_the_last_syllable(word, third):
    r = conj(word)
    assert (r.present[2], r.present[5]) == (third, third)
