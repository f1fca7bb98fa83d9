"""Esperanto: fully regular, pure rules."""

import pytest
from hypothesis import given, strategies as st

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["esti", "havi", "iri", "veni", "paroli", "fari", "ĉesi", "aŭskulti"]

ENDINGS = ["a", "aj", "an", "ajn", "o", "oj", "on", "ojn", "e"]
WHITE_SPACE = "\t\n\v\f\r \x85\xa0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a\u2028\u2029\u202f\u205f\u3000"


def test_esti_whole_table():
    r = zelvo.conjugate("esti", "epo")
    assert r.infinitive == "esti"
    assert (r.present, r.past, r.future, r.conditional, r.volitive) == (
        "estas", "estis", "estos", "estus", "estu")
    assert r.active_present == ["estanta", "estantaj", "estantan", "estantajn", "estanto",
                                "estantoj", "estanton", "estantojn", "estante"]
    for attr, infix in [("active_present", "ant"), ("active_past", "int"), ("active_future", "ont"),
                        ("passive_present", "at"), ("passive_past", "it"), ("passive_future", "ot")]:
        assert getattr(r, attr) == ["est" + infix + e for e in ENDINGS]
    assert r.passive_past[0] == "estita"


@pytest.mark.parametrize(
    "text,infinitive,present",
    [
        ("  Esti ", "esti", "estas"),
        ("ii", "ii", "ias"),
        ("ĈESI", "ĉesi", "ĉesas"),
        ("ĜOJI", "ĝoji", "ĝojas"),
        ("Ŝanĝi", "ŝanĝi", "ŝanĝas"),
        ("AŬSKULTI", "aŭskulti", "aŭskultas"),
        ("ĤORI", "ĥori", "ĥoras"),
        ("ĴURI", "ĵuri", "ĵuras"),
        ("al-iri", "al-iri", "al-iras"),
        ("\u3000vidi\u2029", "vidi", "vidas"),
    ],
)
def test_normalised_and_accepted(text, infinitive, present):
    r = zelvo.conjugate(text, "epo")
    assert r.infinitive == infinitive
    assert r.present == present
    assert repr(r) == f'EsperantoConjugation("{infinitive}")'


def test_hyphen_stays_in_every_form():
    r = zelvo.conjugate("al-iri", "epo")
    assert r.volitive == "al-iru"
    assert all(f.startswith("al-ir") for f in r.passive_future)


@pytest.mark.parametrize(
    "text",
    ["", " ", "i", "I ", "esto", "estі", "esti2", "est'i", "es ti", "es\u00a0ti", "-i", "--i",
     "esti.", "estí", "\0esti", "esti\0"],
)
def test_rejected(text):
    with pytest.raises(ValueError) as info:
        zelvo.conjugate(text, "epo")
    assert str(info.value).startswith("not an Esperanto infinitive: ")


ALPHABET = set("abcdefghijklmnopqrstuvwxyzĉĝĥĵŝŭ")


def _expected(text):
    """The rules over Python's own character data: the Esperanto letters (and
    the other basic Latin ones), hyphens, white space only around the word."""
    stripped = text.strip(WHITE_SPACE)
    if any(not (c == "-" or c.lower() in ALPHABET) for c in stripped):
        return None
    word = stripped.lower()
    if len(word.encode()) < 2 or not word.endswith("i"):
        return None
    if not any(c != "-" for c in word[:-1]) or word.startswith("-"):
        return None  # a stem, not a hyphen before an ending
    return word


letters = st.characters(categories=["Lu", "Ll", "Lt", "Lm", "Lo"], max_codepoint=0x2FFFF)
chunk = st.text(alphabet=st.one_of(letters, st.sampled_from("-Ii ĈŜ\t")), max_size=12)


@given(chunk)
def test_property_letters_and_hyphens(text):
    want = _expected(text + "i")
    try:
        r = zelvo.conjugate(text + "i", "epo")
    except ValueError:
        assert want is None
    else:
        assert r.infinitive == want
        assert r.present == want[:-1] + "as"



# Esperanto has no tables: every verb is regular and known. One verb, its whole table
# written out, ĝ kept in every form.
MANGXI = {
    'infinitive': 'manĝi',
    'present': 'manĝas',
    'past': 'manĝis',
    'future': 'manĝos',
    'conditional': 'manĝus',
    'volitive': 'manĝu',
    'active_present': ['manĝanta', 'manĝantaj', 'manĝantan', 'manĝantajn', 'manĝanto', 'manĝantoj', 'manĝanton', 'manĝantojn', 'manĝante'],
    'active_past': ['manĝinta', 'manĝintaj', 'manĝintan', 'manĝintajn', 'manĝinto', 'manĝintoj', 'manĝinton', 'manĝintojn', 'manĝinte'],
    'active_future': ['manĝonta', 'manĝontaj', 'manĝontan', 'manĝontajn', 'manĝonto', 'manĝontoj', 'manĝonton', 'manĝontojn', 'manĝonte'],
    'passive_present': ['manĝata', 'manĝataj', 'manĝatan', 'manĝatajn', 'manĝato', 'manĝatoj', 'manĝaton', 'manĝatojn', 'manĝate'],
    'passive_past': ['manĝita', 'manĝitaj', 'manĝitan', 'manĝitajn', 'manĝito', 'manĝitoj', 'manĝiton', 'manĝitojn', 'manĝite'],
    'passive_future': ['manĝota', 'manĝotaj', 'manĝotan', 'manĝotajn', 'manĝoto', 'manĝotoj', 'manĝoton', 'manĝotojn', 'manĝote'],
}


@pytest.mark.parametrize("attribute, expected", list(MANGXI.items()))
def test_any_verb_is_known_with_its_whole_table(attribute, expected):
    result = zelvo.conjugate("manĝi", "epo")
    assert result.known is True
    assert getattr(result, attribute) == expected
