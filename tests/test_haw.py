"""Hawaiian: causative, reduplicated and passive stems."""

import unicodedata

import pytest

import zelvo

CODE = "haw"

BENCH_VERBS = ["hele", "hana", "noho", "ʻike", "ā", "pono", "lohe", "ʻai"]


def conj(word):
    return zelvo.conjugate(word, "haw")


@pytest.mark.parametrize(
    "stem,causative,reduplicated,passive",
    [
        # causatives from the table
        ("hele", "hoʻohelehele", "helehele", "heleʻia"),
        ("ā", "hōʻā", "āā", "āʻia"),
        ("ʻōlapa", "hoʻōlapa", "ʻōlapaʻōlapa", "ʻōlapaʻia"),
        ("ʻike", "hōʻike", "ʻikeʻike", "ʻikeʻia"),
        ("ala", "hoʻāla", "alaala", "alaʻia"),
        ("hoʻi", "hoʻihoʻi", "hoʻihoʻi", "hoʻiʻia"),
        # the later of the stem's two lines
        ("hoʻokolo", "hoʻokolokolo", "hoʻokolohoʻokolo", "hoʻokoloʻia"),
        # rules
        ("hana", "hoʻohana", "hanahana", "hanaʻia"),
        # hoʻo fuses into hō before the ʻokina
        ("ʻō", "hōʻō", "ʻōʻō", "ʻōʻia"),
        # a stem that is two like halves is taken as already reduplicated
        ("ikaika", "hoʻoikaika", "ikaika", "ikaikaʻia"),
        # no case folding, so no row either
        ("Hele", "hoʻoHele", "HeleHele", "Heleʻia"),
    ],
)
def test_tables(stem, causative, reduplicated, passive):
    r = conj(stem)
    assert (r.stem, r.causative, r.reduplicated, r.passive) == (stem, causative, reduplicated, passive)


def test_trimmed():
    r = conj("  hele\n")
    assert r.stem == "hele"
    assert repr(r) == 'HawaiianConjugation("hele")'


def test_decomposed_kahako_is_composed():
    r = conj(unicodedata.normalize("NFD", "ā"))
    assert (r.stem, r.causative) == ("ā", "hōʻā")


@pytest.mark.parametrize(
    "text",
    [
        "hele1",
        "he le",
        "",
        "  ",
        "ʻ",
        "-",
        "hele!",
        # Latin letters that Hawaiian does not write
        "helé",
        "heleʉ",
        "日本",
    ],
)
def test_refused(text):
    with pytest.raises(ValueError, match="^not a Hawaiian verb stem: "):
        conj(text)


# The ʻokina as keyboards give it: the apostrophe, the quotes, the backtick
# and the modifier apostrophe are read as it, and the forms write ʻ.
@pytest.mark.parametrize("typed", ["ho'okolo", "ho\u2018okolo", "ho\u2019okolo", "ho`okolo",
                                   "ho\u02bcokolo"])
def test_typed_okina(typed):
    r = conj(typed)
    assert (r.stem, r.causative, r.known) == ("hoʻokolo", "hoʻokolokolo", True)


# Hawaiian has no source of paradigms: a stem is known when the override
# table has a row for it; any other stem is ruled alone.
@pytest.mark.parametrize(
    "stem,known",
    [
        ("ʻike", True),       # a lexicalised causative row (hōʻike)
        ("hele", True),       # a row whose causative rests on the reduplication
        ("a\u0304", True),    # ā typed decomposed finds its row
        ("hana", False),      # a real, regular stem: hoʻohana by rule
        ("lumeke", False),    # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(stem, known):
    assert conj(stem).known is known


# Stems in no table: hoʻo + stem for the causative, the two-syllable stem
# doubled, -ʻia for the passive.  None: a cell not asserted (a longer stem's
# reduplication is often partial, an intransitive's passive rarely said).
@pytest.mark.parametrize(
    "stem,causative,reduplicated,passive",
    [
        # a consonant
        ("holo", "hoʻoholo", "holoholo", None),
        ("moe", "hoʻomoe", "moemoe", None),
        ("lawe", "hoʻolawe", "lawelawe", "laweʻia"),
        ("kuʻi", "hoʻokuʻi", "kuʻikuʻi", "kuʻiʻia"),
        ("noho", "hoʻonoho", None, "nohoʻia"),
        ("lilo", "hoʻolilo", None, None),
        # a vowel: hoʻo stays whole before the regular stems
        ("ulu", "hoʻoulu", None, None),
        ("ikaika", "hoʻoikaika", None, None),
        # the ʻokina: hoʻo fuses into hō
        ("ʻā", "hōʻā", "ʻāʻā", None),
        ("ʻole", "hōʻole", "ʻoleʻole", None),
        # a stem already reduplicated is not doubled again
        ("heluhelu", "hoʻoheluhelu", "heluhelu", "heluheluʻia"),
        ("wikiwiki", "hoʻowikiwiki", "wikiwiki", None),
        # a stem of two like syllables is a base, and doubles
        ("lele", "hoʻolele", "lelelele", None),
    ],
)
def test_unknown_verbs_get_whole_tables(stem, causative, reduplicated, passive):
    r = conj(stem)
    assert r.known is False
    assert (r.stem, r.causative) == (stem, causative)
    if reduplicated is not None:
        assert r.reduplicated == reduplicated
    if passive is not None:
        assert r.passive == passive
