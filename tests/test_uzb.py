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
    [("  kelmoq ", "kelmoq"), ("TANIMOQ", "tanimoq"), ("Kelmoq", "kelmoq"), ("KELMOQ", "kelmoq"),
     ("Oʻqimoq", "oʻqimoq"),
     # The apostrophes typed for oʻ and gʻ and for the tutuq belgisi.
     ("ko'rmoq", "koʻrmoq"), ("ko‘rmoq", "koʻrmoq"), ("ko’rmoq", "koʻrmoq"),
     ("ko`rmoq", "koʻrmoq"), ("koʼrmoq", "koʻrmoq"), ("BO'LMOQ", "boʻlmoq"),
     ("tug'moq", "tugʻmoq"), ("ta'minlamoq", "taʼminlamoq"), ("e’lon qilmoq", "eʼlon qilmoq"),
     ("javob   bermoq", "javob bermoq")],
)
def test_accepted(text, infinitive):
    assert conj(text).infinitive == infinitive


def test_apostrophes_typed_conjugate_as_the_letters():
    assert rows(conj("o'qimoq")) == rows(conj("oʻqimoq"))
    assert conj("bo'lmoq").past == ["boʻldi", "boʻldilar"]
    assert conj("bo'lmoq").known is True


# A noun and a light verb: the verb is conjugated, the words before it stay.
@pytest.mark.parametrize(
    "word,expected",
    [
        ("javob bermoq", [["javob beradi", "javob beradilar"], ["javob berdi", "javob berdilar"],
                          ["javob berajak", "javob berajaklar"], ["javob berar", "javob berarlar"],
                          ["javob bersin", "javob bersinlar"]]),
        ("afzal koʻrmoq", [["afzal koʻradi", "afzal koʻradilar"],
                           ["afzal koʻrdi", "afzal koʻrdilar"],
                           ["afzal koʻrajak", "afzal koʻrajaklar"],
                           ["afzal koʻrar", "afzal koʻrarlar"],
                           ["afzal koʻrsin", "afzal koʻrsinlar"]]),
        # The row of the verb (tanir) serves the compound too.
        ("yuzini tanimoq", [["yuzini taniydi", "yuzini taniydilar"],
                            ["yuzini tanidi", "yuzini tanidilar"],
                            ["yuzini taniyajak", "yuzini taniyajaklar"],
                            ["yuzini tanir", "yuzini tanirlar"],
                            ["yuzini tanisin", "yuzini tanisinlar"]]),
    ],
)
def test_compounds(word, expected):
    r = conj(word)
    assert r.infinitive == word
    assert rows(r) == expected


@pytest.mark.parametrize("text", ["e’lon qilmoq", "e'lon qilmoq", "E’LON QILMOQ",
                                  "ma'lum qilmoq"])
def test_apostrophes_typed_before_the_verb_leave_it_whole(text):
    # The typed apostrophe takes a different number of bytes than the letter
    # written for it: the verb (qilmoq) must still be the whole last word.
    r = conj(text)
    words = r.infinitive.split(" ")[0]
    assert r.present == [f"{words} qiladi", f"{words} qiladilar"]
    assert r.imperative == [f"{words} qilsin", f"{words} qilsinlar"]


@pytest.mark.parametrize("text", ["", " ", "kel", "kel moq", "javob moq", "kelmoq2", "келмоқ",
                                  "javob\tbermoq"])
def test_refused(text):
    with pytest.raises(ValueError) as e:
        conj(text)
    assert str(e.value).startswith("not an Uzbek infinitive: ")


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
        ("esga solmoq", True),  # listed whole (solmoq is not)
        ("afzal ko'rmoq", True),  # the same, typed with the source's apostrophe
        ("bekor qilmoq", True),  # its verb listed (qilmoq)
        ("ertaga gullamoq", False),
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(text, known):
    assert conj(text).known is known
