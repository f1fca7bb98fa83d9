"""Albanian: cells by feature tag, from the override table or by the -oj rule."""

import importlib.util
import pathlib
import re

import pytest

import zelvo

CODE = "sqi"
ROOT = pathlib.Path(__file__).resolve().parent.parent

BENCH_VERBS = ["punoj", "flas", "jam", "kam", "bëj", "them", "shoh", "kërkoj"]


def conj(word):
    return zelvo.conjugate(word, "sqi")


def test_punoj_by_the_rule():
    r = conj("punoj")
    assert r.present == "punoj"
    assert r.present_all == ["punoj", "punon", "punon", "punojmë", "punoni", "punojnë"]
    assert r.imperfect == ["punoja", "punoje", "punonte", "punonim", "punonit", "punonin"]
    assert r.aorist == ["punova", "punove", "punoi", "punuam", "punuat", "punuan"]
    assert r.admirative == ["punuakam", "punuake", "punuaka", "punuakemi", "punuakeni",
                            "punuakan"]
    assert r.imperative == ["puno", "punoni"]
    assert r.participle == "punuar"


@pytest.mark.parametrize("word,attr,expected", [
    ("flas", "present_all", ["flas", "flet", "flet", "flasim", "flisni", "flasin"]),
    ("flas", "imperfect", ["flisja", "flisje", "fliste", "flisnim", "flisnit", "flisnin"]),
    ("flas", "aorist", ["fola", "fole", "foli", "folëm", "folët", "folën"]),
    ("flas", "admirative", ["folkam", "folke", "folka", "folkemi", "folkeni", "folkan"]),
    ("flas", "imperative", ["fol", "flisni"]),
    ("flas", "participle", "folur"),
    ("jam", "present_all", ["jam", "je", "është", "jemi", "jeni", "janë"]),
    ("jam", "aorist", ["qeshë", "qe", "qe", "qemë", "qetë", "qenë"]),
    ("kam", "present_all", ["kam", "ke", "ka", "kemi", "keni", "kanë"]),
    ("kam", "aorist", ["pata", "pate", "pati", "patëm", "patët", "patën"]),
    ("dua", "aorist", ["desha", "deshe", "deshi", "deshëm", "deshët", "deshën"]),
    ("vij", "present_all", ["vij", "vjen", "vjen", "vijmë", "vini", "vijnë"]),
    ("them", "present_all", ["them", "thua", "thotë", "themi", "thoni", "thonë"]),
    ("shoh", "aorist", ["pashë", "pe", "pa", "pamë", "patë", "panë"]),
    # Audit: a participle in -rë loses it before the k of the admirative.
    ("blej", "admirative", ["blekam", "bleke", "bleka", "blekemi", "blekeni", "blekan"]),
    # Audit: source slips (shuajim, the imperfect 3sg bëhesh, ngjituar).
    ("shuaj", "present_all", ["shuaj", "shuan", "shuan", "shuajmë", "shuani", "shuajnë"]),
    ("bëhem", "imperfect", ["bëhesha", "bëheshe", "bëhej", "bëheshim", "bëheshit", "bëheshin"]),
    ("ngjitem", "participle", "ngjitur"),
    ("paguaj", "aorist", ["pagova", "pagove", "pagoi", "paguam", "paguat", "paguan"]),
    ("heq", "imperative", ["hiq", "hiqni"]),
    ("kthej", "aorist", ["ktheva", "ktheve", "ktheu", "kthyem", "kthyet", "kthyen"]),
    # Audit: the source's iki had the stem "iki-" (ikiim, ikia, ikiur).
    ("iki", "present_all", ["iki", "ikën", "ikën", "ikim", "ikni", "ikin"]),
    ("iki", "aorist", ["ika", "ike", "iku", "ikëm", "ikët", "ikën"]),
    ("iki", "participle", "ikur"),
    # An -oj verb of the table: its source cells agree with the rule, no row.
    ("kërkoj", "aorist", ["kërkova", "kërkove", "kërkoi", "kërkuam", "kërkuat", "kërkuan"]),
])
def test_rows(word, attr, expected):
    assert getattr(conj(word), attr) == expected


def test_cells_missing_from_the_source_are_written():
    # The source gives ngjitem no aorist and no admirative; its row has them
    # from the active ngjit after u, the aorist 3sg without ending.
    r = conj("ngjitem")
    assert r.present_all[0] == "ngjitem"
    assert r.aorist == ["u ngjita", "u ngjite", "u ngjit", "u ngjitëm", "u ngjitët", "u ngjitën"]
    assert r.admirative == ["u ngjitkam", "u ngjitke", "u ngjitka", "u ngjitkemi", "u ngjitkeni",
                            "u ngjitkan"]


@pytest.mark.parametrize("word,present", [
    ("Flas", "flas"), ("FLAS", "flas"), ("  Bëj ", "bëj"), ("BËJ", "bëj"),
    # Outside the table the word is kept as typed and its ending tested as
    # written ("PUNOJ" is refused).
    ("Punoj", "Punoj"),
])
def test_letter_case(word, present):
    assert conj(word).present == present


@pytest.mark.parametrize("word", [
    "", "  ", "oj", "OJ", "PUNOJ", "punoj flas", "punon", "shkruan", "lexova", "punoj1", "πουνοj",
    "pun\u200boj",
    # No citation forms: a 1pl and a 3pl, participles, a word in a vowel, a
    # bare ending, letters without a vowel.
    "hapim", "hapën", "hapët", "punuar", "kthyer", "hapi", "uaj", "em", "prsh",
    # A mediopassive of a mediopassive.
    "lahemem",
])
def test_refused(word):
    with pytest.raises(ValueError, match="^not an Albanian verb: "):
        conj(word)


def test_repr_and_attributes():
    r = conj("punoj")
    assert repr(r) == 'AlbanianConjugation("punoj")'
    assert list(type(r)._fields) == [
        "present", "present_all", "imperfect", "aorist", "admirative", "imperative",
        "participle"]


def _tool():
    path = ROOT / "tools" / f"{CODE}_overrides.py"
    spec = importlib.util.spec_from_file_location(f"{CODE}_overrides", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def test_generator_model_agrees_with_module():
    # The generator keeps only the cells where its model of the rules
    # differs from the wanted form: a model that drifted from the module
    # would keep the wrong cells.
    tool = _tool()
    if not (tool.common.sources_dir() / f"{CODE}.tsv").exists():
        pytest.skip("no UniMorph source")
    paradigms = tool.unimorph(CODE)
    rows = tool.build_rows(tool.target(paradigms)[0])
    src = tool.source(paradigms)
    wrong = []
    for lemma in sorted(set(rows) | set(src) | {"punoj"}):
        r = conj(lemma)
        table = type("T", (), r.to_dict())
        for tag in tool.TAGS:
            got = tool.module_cell(table, tag)
            if got is not False and got != tool.form(lemma, tag, rows):
                wrong.append((lemma, tag, got))
    assert wrong == []


def test_header_examples_and_tags():
    text = (ROOT / "src" / f"{CODE}.hpp").read_text(encoding="utf-8")
    examples = re.findall(r'^//   (zelvo\.conjugate\(.*\)\S*) -> "(.*)"$', text, re.M)
    assert examples
    for call, expected in examples:
        assert eval(call, {"zelvo": zelvo}) == expected
    tags = re.search(r"kTags = \{(.*?)\};", text, re.S).group(1)
    tool = ROOT / "tools" / f"{CODE}_overrides.py"
    spec = importlib.util.spec_from_file_location(f"{CODE}_overrides", tool)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    assert re.findall(r'"([^"]*)"', tags) == module.TAGS


# known: a verb with a row of the override table or a verb of the source;
# an -oj verb that neither lists is conjugated from its spelling alone.
@pytest.mark.parametrize(
    "word,known",
    [
        ("dua", True),       # a row (the source lacks it)
        ("kërkoj", True),    # regular, a verb of the source
        ("Kërkoj", True),    # looked up lower-cased
        ("punoj", False),    # regular and not listed
        ("glorpoj", False),  # made up
        ("kthehem", True),   # mediopassive: its active kthej has a row
        ("kujtohem", False),  # mediopassive of kujtoj, listed nowhere
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert zelvo.conjugate(word, "sqi").known is known


# A verb in none of the tables, one of each class, conjugated in full by the
# rules of its ending (and the guesser where they leave a cell open): the
# attributes present_all, imperfect, aorist, admirative, imperative, participle.
UNLISTED = {
    # -ej: the aorist plural and the participle in -y-, the imperative in -e.
    "pëlqej": (["pëlqej", "pëlqen", "pëlqen", "pëlqejmë", "pëlqeni", "pëlqejnë"],
               ["pëlqeja", "pëlqeje", "pëlqente", "pëlqenim", "pëlqenit", "pëlqenin"],
               ["pëlqeva", "pëlqeve", "pëlqeu", "pëlqyem", "pëlqyet", "pëlqyen"],
               ["pëlqyekam", "pëlqyeke", "pëlqyeka", "pëlqyekemi", "pëlqyekeni", "pëlqyekan"],
               ["pëlqe", "pëlqeni"], "pëlqyer"),
    # -yej: the aorist singular in -e-.
    "thyej": (["thyej", "thyen", "thyen", "thyejmë", "thyeni", "thyejnë"],
              ["thyeja", "thyeje", "thyente", "thyenim", "thyenit", "thyenin"],
              ["theva", "theve", "theu", "thyem", "thyet", "thyen"],
              ["thyekam", "thyeke", "thyeka", "thyekemi", "thyekeni", "thyekan"],
              ["thyej", "thyeni"], "thyer"),
    # -uaj: the aorist singular in -o-, as shkruaj's.
    "përshkruaj": (["përshkruaj", "përshkruan", "përshkruan", "përshkruajmë", "përshkruani",
                    "përshkruajnë"],
                   ["përshkruaja", "përshkruaje", "përshkruante", "përshkruanim",
                    "përshkruanit", "përshkruanin"],
                   ["përshkrova", "përshkrove", "përshkroi", "përshkruam", "përshkruat",
                    "përshkruan"],
                   ["përshkruakam", "përshkruake", "përshkruaka", "përshkruakemi",
                    "përshkruakeni", "përshkruakan"],
                   ["përshkruaj", "përshkruani"], "përshkruar"),
    # -ij: the participle in -rë, the imperative without -j.
    "shkrij": (["shkrij", "shkrin", "shkrin", "shkrijmë", "shkrini", "shkrijnë"],
               ["shkrija", "shkrije", "shkrinte", "shkrinim", "shkrinit", "shkrinin"],
               ["shkriva", "shkrive", "shkriu", "shkrimë", "shkritë", "shkrinë"],
               ["shkrikam", "shkrike", "shkrika", "shkrikemi", "shkrikeni", "shkrikan"],
               ["shkri", "shkrini"], "shkrirë"),
    # A consonant stem.
    "humb": (["humb", "humb", "humb", "humbim", "humbni", "humbin"],
             ["humbja", "humbje", "humbte", "humbnim", "humbnit", "humbnin"],
             ["humba", "humbe", "humbi", "humbëm", "humbët", "humbën"],
             ["humbkam", "humbke", "humbka", "humbkemi", "humbkeni", "humbkan"],
             ["humb", "humbni"], "humbur"),
    # A stem in k: the aorist 3sg in -u.
    "fik": (["fik", "fik", "fik", "fikim", "fikni", "fikin"],
            ["fikja", "fikje", "fikte", "fiknim", "fiknit", "fiknin"],
            ["fika", "fike", "fiku", "fikëm", "fikët", "fikën"],
            ["fikkam", "fikke", "fikka", "fikkemi", "fikkeni", "fikkan"],
            ["fik", "fikni"], "fikur"),
    # A stem with e that turns to i and o, as ndjek's (the guesser).
    "përndjek": (["përndjek", "përndjek", "përndjek", "përndjekim", "përndiqni", "përndjekin"],
                 ["përndiqja", "përndiqje", "përndiqte", "përndiqnim", "përndiqnit",
                  "përndiqnin"],
                 ["përndoqa", "përndoqe", "përndoqi", "përndoqëm", "përndoqët", "përndoqën"],
                 ["përndjekkam", "përndjekke", "përndjekka", "përndjekkemi", "përndjekkeni",
                  "përndjekkan"],
                 ["përndiq", "përndiqni"], "përndjekur"),
    # The mediopassive on its active verb: u and the aorist, the 3sg the
    # short participle.
    "kujtohem": (["kujtohem", "kujtohesh", "kujtohet", "kujtohemi", "kujtoheni", "kujtohen"],
                 ["kujtohesha", "kujtoheshe", "kujtohej", "kujtoheshim", "kujtoheshit",
                  "kujtoheshin"],
                 ["u kujtova", "u kujtove", "u kujtua", "u kujtuam", "u kujtuat", "u kujtuan"],
                 ["u kujtuakam", "u kujtuake", "u kujtuaka", "u kujtuakemi", "u kujtuakeni",
                  "u kujtuakan"],
                 ["kujtohu", "kujtohuni"], "kujtuar"),
    "pëlqehem": (["pëlqehem", "pëlqehesh", "pëlqehet", "pëlqehemi", "pëlqeheni", "pëlqehen"],
                 ["pëlqehesha", "pëlqeheshe", "pëlqehej", "pëlqeheshim", "pëlqeheshit",
                  "pëlqeheshin"],
                 ["u pëlqeva", "u pëlqeve", "u pëlqye", "u pëlqyem", "u pëlqyet", "u pëlqyen"],
                 ["u pëlqyekam", "u pëlqyeke", "u pëlqyeka", "u pëlqyekemi", "u pëlqyekeni",
                  "u pëlqyekan"],
                 ["pëlqehu", "pëlqehuni"], "pëlqyer"),
}


@pytest.mark.parametrize("word", sorted(UNLISTED))
def test_unlisted_verbs_conjugated_in_full(word):
    r = conj(word)
    assert r.known is False
    assert (r.present_all, r.imperfect, r.aorist, r.admirative, r.imperative,
            r.participle) == UNLISTED[word]


@pytest.mark.parametrize("word,attr,index,form", [
    # A stem in t writes the imperfect 3sg in -ste.
    ("ngjit", "imperfect", 2, "ngjiste"),
    # -aj: the aorist in -va, the participle in -rë (as laj, ndaj).
    ("shpëlaj", "aorist", 0, "shpëlava"),
    ("shpëlaj", "participle", None, "shpëlarë"),
    # -uaj of one syllable keeps -uaj before -ta (as luaj, ruaj).
    ("gjuaj", "aorist", 2, "gjuajti"),
    ("gjuaj", "participle", None, "gjuajtur"),
    # A mediopassive on a stem in gj.
    ("përgjigjem", "aorist", 2, "u përgjigj"),
    ("përgjigjem", "participle", None, "përgjigjur"),
    # ndihem is ndiej's mediopassive (the table has ndih, another verb).
    ("ndihem", "aorist", 0, "u ndjeva"),
    ("ndihem", "participle", None, "ndjerë"),
    ("nxjerr", "aorist", 0, "nxora"),
    # The mediopassive aorist 3sg of a row, mended from the source's u takoi.
    ("takohem", "aorist", 2, "u takua"),
    ("bëhem", "aorist", 2, "u bë"),
])
def test_unlisted_cells(word, attr, index, form):
    value = getattr(conj(word), attr)
    assert (value if index is None else value[index]) == form


# Whole tables of common verbs read by a teacher: the consonant stems with
# the 2pl and the imperfect in -i- (vesh: vishni, vishja) and without it.
WHOLE = {
    "vesh": (["vesh", "vesh", "vesh", "veshim", "vishni", "veshin"],
             ["vishja", "vishje", "vishte", "vishnim", "vishnit", "vishnin"],
             ["vesha", "veshe", "veshi", "veshëm", "veshët", "veshën"],
             ["veshkam", "veshke", "veshka", "veshkemi", "veshkeni", "veshkan"],
             ["vish", "vishni"], "veshur"),
    "lind": (["lind", "lind", "lind", "lindim", "lindni", "lindin"],
             ["lindja", "lindje", "lindte", "lindnim", "lindnit", "lindnin"],
             ["linda", "linde", "lindi", "lindëm", "lindët", "lindën"],
             ["lindkam", "lindke", "lindka", "lindkemi", "lindkeni", "lindkan"],
             ["lind", "lindni"], "lindur"),
    "qëndis": (["qëndis", "qëndis", "qëndis", "qëndisim", "qëndisni", "qëndisin"],
               ["qëndisja", "qëndisje", "qëndiste", "qëndisnim", "qëndisnit", "qëndisnin"],
               ["qëndisa", "qëndise", "qëndisi", "qëndisëm", "qëndisët", "qëndisën"],
               ["qëndiskam", "qëndiske", "qëndiska", "qëndiskemi", "qëndiskeni", "qëndiskan"],
               ["qëndis", "qëndisni"], "qëndisur"),
    "mund": (["mund", "mund", "mund", "mundim", "mundni", "mundin"],
             ["mundja", "mundje", "mundte", "mundnim", "mundnit", "mundnin"],
             ["munda", "munde", "mundi", "mundëm", "mundët", "mundën"],
             ["mundkam", "mundke", "mundka", "mundkemi", "mundkeni", "mundkan"],
             ["mund", "mundni"], "mundur"),
}


@pytest.mark.parametrize("word", sorted(WHOLE))
def test_common_verbs_whole_tables(word):
    r = conj(word)
    assert (r.present_all, r.imperfect, r.aorist, r.admirative, r.imperative,
            r.participle) == WHOLE[word]
