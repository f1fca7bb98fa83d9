"""Uzbek: third-person cells by feature tag, from the override table or by rule."""

import pytest

import zelvo

BENCH_VERBS = ["kelmoq", "oʻqimoq", "anglamoq", "tanimoq", "bormoq", "ishlamoq", "yozmoq",
               "tugʻmoq"]


def conj(word):
    return zelvo.conjugate(word, "uzb")


def rows(r):
    return [r.present, r.past, r.future, r.aorist, r.imperative]


@pytest.mark.parametrize(
    "word,expected",
    [
        ("kelmoq", [["keladi", "keladilar"], ["keldi", "keldilar"], ["kelajak", "kelajaklar"],
                    ["kelar", "kelarlar"], ["kelsin", "kelsinlar"]]),
        # A row supplies the aorist (tanir, not *taniar).
        ("tanimoq", [["taniydi", "taniydilar"], ["tanidi", "tanidilar"],
                     ["taniyajak", "taniyajaklar"], ["tanir", "tanirlar"],
                     ["tanisin", "tanisinlar"]]),
        ("oʻqimoq", [["oʻqiydi", "oʻqiydilar"], ["oʻqidi", "oʻqidilar"],
                     ["oʻqiyajak", "oʻqiyajaklar"], ["oʻqir", "oʻqirlar"],
                     ["oʻqisin", "oʻqisinlar"]]),
        ("anglamoq", [["anglaydi", "anglaydilar"], ["angladi", "angladilar"],
                      ["anglayajak", "anglayajaklar"], ["anglar", "anglarlar"],
                      ["anglasin", "anglasinlar"]]),
        # The ʻ of gʻ ends a consonant, that of oʻ a vowel.
        ("tugʻmoq", [["tugʻadi", "tugʻadilar"], ["tugʻdi", "tugʻdilar"],
                     ["tugʻajak", "tugʻajaklar"], ["tugʻar", "tugʻarlar"],
                     ["tugʻsin", "tugʻsinlar"]]),
        ("soʻmoq", [["soʻydi", "soʻydilar"], ["soʻdi", "soʻdilar"],
                    ["soʻyajak", "soʻyajaklar"], ["soʻr", "soʻrlar"],
                    ["soʻsin", "soʻsinlar"]]),
        # The infinitive ending alone is an infinitive with an empty stem.
        ("moq", [["adi", "adilar"], ["di", "dilar"], ["ajak", "ajaklar"], ["ar", "arlar"],
                 ["sin", "sinlar"]]),
    ],
)
def test_tables(word, expected):
    r = conj(word)
    assert r.infinitive == word
    assert rows(r) == expected


@pytest.mark.parametrize(
    "word,aorist", [("ishlamoq", "ishlar"), ("demoq", "der"), ("yozmoq", "yozar")],
)
def test_aorist_by_stem_shape(word, aorist):
    assert conj(word).aorist[0] == aorist


@pytest.mark.parametrize(
    "text,infinitive",
    [("  kelmoq ", "kelmoq"), ("TANIMOQ", "tanimoq"), ("Kelmoq", "Kelmoq")],
)
def test_accepted(text, infinitive):
    assert conj(text).infinitive == infinitive


@pytest.mark.parametrize("text", ["", " ", "kel", "kel moq", "KELMOQ", "kelmoq2", "келмоқ"])
def test_refused(text):
    with pytest.raises(ValueError) as e:
        conj(text)
    assert str(e.value) == "not an Uzbek infinitive"


def test_class_conventions():
    r = conj("kelmoq")
    assert repr(r) == 'UzbekConjugation("kelmoq")'
    assert "[3sg, 3pl]" in type(r).__doc__
    assert list(type(r)._fields) == [
        "infinitive", "present", "past", "future", "aorist", "imperative"]


@pytest.mark.parametrize(
    "text, known",
    [
        ("oʻqimoq", True),      # a row of the override table
        ("kelmoq", True),       # by rule, listed by the source
        ("boʻlmoq", True),      # listed as bo'lmoq: the source's apostrophe
        ("taʼminlamoq", True),  # listed as ta'minlamoq
        ("gullamoq", False),    # real, but in no table
        ("xumpirlamoq", False),  # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(text, known):
    assert conj(text).known is known
