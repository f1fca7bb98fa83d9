"""Input is composed (Unicode NFC) before any language sees it: a letter
typed as a base letter and combining marks conjugates as the precomposed
letter, in every language."""

import unicodedata

import pytest

import zelvo
from languages import LANGUAGES, bench_verbs


@pytest.mark.parametrize("code", [code for code, *_ in LANGUAGES])
def test_decomposed_common_verbs_conjugate_as_composed(code):
    for verb in bench_verbs(code):
        composed = unicodedata.normalize("NFC", verb)
        for typed in {unicodedata.normalize("NFD", verb), verb}:
            assert zelvo.conjugate(typed, lang=code) == zelvo.conjugate(composed, lang=code), typed


@pytest.mark.parametrize(
    "typed,lang,attribute,index,form",
    [
        ("gu\u0308lmek", "tur", "progressive", 0, "gülüyorum"),
        ("gu\u0308lmek", "tur", "aorist", 0, "gülerim"),
        ("rei\u0301r", "spa", "imperative", 0, "ríe"),
        ("hyppia\u0308", "fin", "present", 0, "hypin"),
        ("\u304B\u3099\u3093\u306F\u3099\u308B", "jpn", "terminal", None, "がんばる"),
        ("\u1112\u1161\u1103\u1161", "kor", "infinitive", None, "하다"),
        ("c\u0327a", "aze", "infinitive", None, None),
    ],
)
def test_decomposed_input(typed, lang, attribute, index, form):
    if form is None:
        with pytest.raises(ValueError):
            zelvo.conjugate(typed, lang=lang)
        return
    value = getattr(zelvo.conjugate(typed, lang=lang), attribute)
    assert (value if index is None else value[index]) == form


def test_errors_quote_what_the_caller_typed():
    typed = "x\u0301yz"  # composes to nothing German writes either way
    with pytest.raises(ValueError) as info:
        zelvo.conjugate(typed)
    assert str(info.value).startswith(f"not a German infinitive: {typed!r} (")
