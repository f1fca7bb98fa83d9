"""Macedonian: three classes by the lemma's last vowel, the variant override
table for the forms the rules get wrong."""

import importlib.util
import pathlib
import re

import pytest

import zelvo

ROOT = pathlib.Path(__file__).resolve().parent.parent

BENCH_VERBS = ["чита", "оди", "пие", "зборува", "работи", "пише", "знае", "гледа"]


def conj(word):
    return zelvo.conjugate(word, "mkd")


def table(r):
    return (r.present, r.imperfect, r.imperfect_participle, r.imperative,
            r.passive_participle, r.converb, r.verbal_noun)


@pytest.mark.parametrize(
    "word,expected",
    [
        # Class A and class I by rule alone: neither has a row.
        ("чита", (["читам", "читаш", "чита", "читаме", "читате", "читаат"],
                  ["читав", "читаше", "читаше", "читавме", "читавте", "читаа"],
                  ["читал", "читала", "читало", "читале"], ["читај", "читајте"],
                  "читан", "читајќи", "читање")),
        ("оди", (["одам", "одиш", "оди", "одиме", "одите", "одат"],
                 ["одев", "одеше", "одеше", "одевме", "одевте", "одеа"],
                 ["одел", "одела", "одело", "оделе"], ["оди", "одете"],
                 "оден", "одејќи", "одење")),
        # A row wins cell by cell: ј between пи- and а, the imperative пиј.
        ("пие", (["пијам", "пиеш", "пие", "пиеме", "пиете", "пијат"],
                 ["пиев", "пиеше", "пиеше", "пиевме", "пиевте", "пиеја"],
                 ["пиел", "пиела", "пиело", "пиеле"], ["пиј", "пијте"],
                 "пиен", "пиејќи", "пиење")),
    ],
)
def test_whole_tables(word, expected):
    r = conj(word)
    assert r.lemma == word
    assert table(r) == expected


@pytest.mark.parametrize(
    "text,lemma",
    [("да чита", "чита"), ("  Да  Чита ", "чита"), ("ЧИТА", "чита"), ("да ", "да"),
     ("дае", "дае"), ("да се бори", "се бори"), ("Се  Бори", "се бори"),
     ("да си оди", "си оди")],
)
def test_analysis(text, lemma):
    r = conj(text)
    assert r.lemma == lemma
    assert table(r) == table(conj(lemma))


@pytest.mark.parametrize(
    "text",
    ["", "  ", "читам", "да читам", "чита те", "чи'та", "чита1", "cita", "чыта",
     "а", "и", "е", "да е", "-а",
     # The pronoun after the verb is no citation form; се before two words.
     "бори се", "се бори се", "се е"],
)
def test_refused(text):
    with pytest.raises(ValueError, match="^not a Macedonian verb: "):
        conj(text)


def test_first_variant_shown(tmp_path):
    # A cell "x|y" shows x, whatever the rule would make; a line with fewer
    # than 22 fields is no row.  Run through the tools build, which reads
    # its tables from a directory.
    build = ROOT / "build" / "tools"
    built = list(build.glob("zelvo/__init__*.so"))
    if not built or built[0].stat().st_mtime < (ROOT / "src" / "mkd.cpp").stat().st_mtime:
        pytest.skip("no current tools build (made by tools/mkd_overrides.py --check)")
    import os
    import shutil
    import subprocess
    import sys
    shutil.copytree(ROOT / "data", tmp_path, dirs_exist_ok=True)
    dashes = ["-"] * 21
    cells = list(dashes)
    cells[0], cells[16] = "читам|чита", "чтај|читај"
    (tmp_path / "mkd" / "overrides.tsv").write_text(
        "\t".join(["чита"] + cells) + "\n" + "\t".join(["оди", "идам"] + dashes[:19]) + "\n",
        encoding="utf-8")
    code = ("import zelvo; r = zelvo.conjugate('чита', 'mkd'); o = zelvo.conjugate('оди', 'mkd');"
            "print(r.present[0], r.imperative[0], r.imperative[1], o.present[0])")
    out = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, check=True,
                         env=dict(os.environ, ZELVO_DATA_DIR=str(tmp_path), PYTHONPATH=str(build)),
                         cwd=str(build)).stdout.split()
    assert out == ["читам", "чтај", "читајте", "одам"]


@pytest.mark.parametrize(
    "word,tag_values",
    [
        ("брани", {"passive_participle": "бранет", "present": ["бранам", "браниш", "брани",
                                                                "браниме", "браните",
                                                                "бранат"]}),
        ("знае", {"present": ["знам", "знаеш", "знае", "знаеме", "знаете", "знаат"],
                  "imperative": ["знај", "знајте"]}),
    ],
)
def test_rows(word, tag_values):
    r = conj(word)
    for name, value in tag_values.items():
        assert getattr(r, name) == value


def test_class_conventions():
    r = conj("чита")
    cls = type(r)
    assert repr(r) == 'MacedonianConjugation("чита")'
    assert cls.__doc__ == (
        "The full conjugation table of one Macedonian verb. No infinitive\n"
        "(Macedonian has none); the lemma is the 3sg present. Present and\n"
        "imperfect rows are [1sg\u20263pl]; the imperfect l-participle is\n"
        "[masc sg, fem sg, neut sg, pl].")
    assert cls.imperative.__doc__ == "[2sg, 2pl]"
    assert list(cls._fields) == [
        "lemma", "present", "imperfect", "imperfect_participle", "imperative",
        "passive_participle", "converb", "verbal_noun"]


def test_header_examples_and_tags():
    text = (ROOT / "src" / "mkd.hpp").read_text(encoding="utf-8")
    examples = re.findall(r'^//   (zelvo\.conjugate\(.*\)\S*) -> "(.*)"$', text, re.M)
    assert examples
    for call, expected in examples:
        assert eval(call, {"zelvo": zelvo}) == expected
    tags = re.search(r"kTags = \{(.*?)\};", text, re.S).group(1)
    spec = importlib.util.spec_from_file_location("mkd_overrides",
                                                  ROOT / "tools" / "mkd_overrides.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    assert re.findall(r'"([^"]*)"', tags) == module.TAGS


# Rows from a teacher's read of common verbs: (attribute, index or None, form).
@pytest.mark.parametrize(
    "word,attribute,index,form",
    [
        ("чуе", "present", 0, "чујам"),
        ("спие", "present", 5, "спијат"),
        ("мие", "imperative", 0, "миј"),
        ("бие", "imperfect", 5, "биеја"),
        ("крие", "imperative", 1, "кријте"),
        ("шие", "present", 0, "шијам"),
        ("убие", "present", 0, "убијам"),
        ("измие", "imperative", 0, "измиј"),
        ("испие", "present", 5, "испијат"),
        ("покрие", "imperative", 1, "покријте"),
        ("открие", "present", 0, "откријам"),
        ("скрие", "imperfect", 5, "скриеја"),
        ("обуе", "present", 0, "обујам"),
        ("собуе", "imperative", 0, "собуј"),
        ("кине", "passive_participle", None, "кинат"),
        ("живее", "imperative", 1, "живејте"),
        ("смее", "imperative", 0, "смеј"),
        ("сее", "imperfect", 5, "сееја"),
        ("жнее", "imperative", 0, "жнеј"),
        ("пее", "imperative", 0, "пеј"),
        ("стои", "present", 0, "стојам"),
        ("брои", "imperative", 0, "број"),
        # Source verbs with a vowel stem: the cells the source lacks.
        ("врие", "present", 0, "вријам"),
        ("лае", "imperative", 0, "лај"),
        ("настрои", "imperfect", 5, "настроеја"),
        ("даде", "imperative", 0, "дај"),
        ("продаде", "imperative", 1, "продајте"),
        ("пише", "passive_participle", None, "пишан"),
        ("напише", "passive_participle", None, "напишан"),
        ("почне", "passive_participle", None, "почнат"),
        ("започне", "passive_participle", None, "започнат"),
    ],
)
def test_audit(word, attribute, index, form):
    value = getattr(conj(word), attribute)
    assert (value if index is None else value[index]) == form


# known: a verb with an override row or a verb of the source, which cites
# a verb that is only reflexive with се or си before it; anything else is
# conjugated from its spelling alone.
@pytest.mark.parametrize(
    "word,known",
    [
        ("брани", True),        # a row (the source lacks it)
        ("абортира", True),     # regular, a verb of the source
        ("да Абортира", True),  # the particle dropped, lower-cased
        ("бања", True),         # the source has only се бања
        ("се бања", True),      # as the source cites it
        ("чита", False),        # regular and not listed
        ("глорпа", False),      # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert zelvo.conjugate(word, "mkd").known is known


# Verbs in none of the tables, conjugated in full: a reflexive verb (the
# pronoun before the finite forms and the l-participle, after the
# imperative and the converb, none with the passive participle and the
# verbal noun), and perfective verbs, which have no converb and no verbal
# noun (after a prefix, a semelfactive in -не).
@pytest.mark.parametrize(
    "word,expected",
    [
        ("се чешла", (["се чешлам", "се чешлаш", "се чешла", "се чешламе", "се чешлате",
                       "се чешлаат"],
                      ["се чешлав", "се чешлаше", "се чешлаше", "се чешлавме", "се чешлавте",
                       "се чешлаа"],
                      ["се чешлал", "се чешлала", "се чешлало", "се чешлале"],
                      ["чешлај се", "чешлајте се"], "чешлан", "чешлајќи се", "чешлање")),
        ("се исплаши", (["се исплашам", "се исплашиш", "се исплаши", "се исплашиме",
                         "се исплашите", "се исплашат"],
                        ["се исплашев", "се исплашеше", "се исплашеше", "се исплашевме",
                         "се исплашевте", "се исплашеа"],
                        ["се исплашел", "се исплашела", "се исплашело", "се исплашеле"],
                        ["исплаши се", "исплашете се"], "исплашен", None, None)),
        ("пропише", (["пропишам", "пропишеш", "пропише", "пропишеме", "пропишете", "пропишат"],
                     ["пропишев", "пропишеше", "пропишеше", "пропишевме", "пропишевте",
                      "пропишеа"],
                     ["пропишел", "пропишела", "пропишело", "пропишеле"],
                     ["пропиши", "пропишете"], "пропишан", None, None)),
        ("клукне", (["клукнам", "клукнеш", "клукне", "клукнеме", "клукнете", "клукнат"],
                    ["клукнев", "клукнеше", "клукнеше", "клукневме", "клукневте", "клукнеа"],
                    ["клукнел", "клукнела", "клукнело", "клукнеле"],
                    ["клукни", "клукнете"], "клукнат", None, None)),
    ],
)
def test_unlisted_verbs_conjugated_in_full(word, expected):
    r = conj(word)
    assert r.lemma == word
    assert r.known is False
    assert table(r) == expected


# Aspect by the verb's shape: (word, has a converb and a verbal noun).
@pytest.mark.parametrize(
    "word,imperfective",
    [
        ("даде", False), ("купи", False), ("бутне", False), ("напише", False),
        ("прочита", False), ("заврши", False), ("се врати", False),
        # Imperfectives: simplex, secondary (-ува, отвора, напушта beside
        # напушти), and those that only look prefixed or in -не.
        ("чита", True), ("оди", True), ("купува", True), ("отвора", True),
        ("напушта", True), ("постои", True), ("полни", True), ("кисне", True),
        ("мрзне", True), ("анализира", True),
    ],
)
def test_aspect(word, imperfective):
    r = conj(word)
    assert (r.converb is not None, r.verbal_noun is not None) == (imperfective, imperfective)


@pytest.mark.parametrize(
    "word,attribute,index,form",
    [
        # A vowel stem outside the table: ј before а, the imperative in ј.
        ("разоткрие", "imperative", 0, "разоткриј"),
        ("обвие", "present", 0, "обвијам"),
        ("опее", "imperfect", 5, "опееја"),
        ("дои", "present", 5, "дојат"),
        # The passive participle of -не verbs in -нат, of -ше, -же in -ан.
        ("прекине", "passive_participle", None, "прекинат"),
        ("препише", "passive_participle", None, "препишан"),
        ("покаже", "passive_participle", None, "покажан"),
        ("поврзе", "passive_participle", None, "поврзан"),
        # даде's imperative in its compounds.
        ("придаде", "imperative", 0, "придај"),
        ("издаде", "imperative", 1, "издајте"),
    ],
)
def test_rules_outside_the_table(word, attribute, index, form):
    value = getattr(conj(word), attribute)
    assert (value if index is None else value[index]) == form


# The source cites a few verbs in a syllabic р with a stray quote (‘рѓоса):
# the list of known verbs holds them as Macedonian writes them.
@pytest.mark.parametrize("word", ["рѓоса", "рѓосува"])
def test_stray_quote_of_the_source_dropped(word):
    assert conj(word).known is True


# Reflexive citations, every cell: the pronoun before the finite forms and
# the l-participle, after the imperative and the converb; a perfective one
# (се појави) has no converb and no verbal noun.
@pytest.mark.parametrize(
    "word,expected",
    [
        ("се смее", (["се смеам", "се смееш", "се смее", "се смееме", "се смеете", "се смеат"],
                     ["се смеев", "се смееше", "се смееше", "се смеевме", "се смеевте",
                      "се смееја"],
                     ["се смеел", "се смеела", "се смеело", "се смееле"],
                     ["смеј се", "смејте се"], "смеен", "смеејќи се", "смеење")),
        ("се бори", (["се борам", "се бориш", "се бори", "се бориме", "се борите", "се борат"],
                     ["се борев", "се бореше", "се бореше", "се боревме", "се боревте",
                      "се бореа"],
                     ["се борел", "се борела", "се борело", "се бореле"],
                     ["бори се", "борете се"], "борен", "борејќи се", "борење")),
        ("се појави", (["се појавам", "се појавиш", "се појави", "се појавиме", "се појавите",
                        "се појават"],
                       ["се појавев", "се појавеше", "се појавеше", "се појавевме",
                        "се појавевте", "се појавеа"],
                       ["се појавел", "се појавела", "се појавело", "се појавеле"],
                       ["појави се", "појавете се"], "појавен", None, None)),
    ],
)
def test_reflexive_citations(word, expected):
    assert table(conj(word)) == expected
