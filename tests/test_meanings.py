"""Every attribute of every result class says what it holds (the text the
reference pages and the type stubs show), and a row's description names
as many cells as the row has."""

import re

import pytest

import zelvo
from languages import LANGUAGES, bench_verbs

CODES = [code for code, *_ in LANGUAGES]


def bracketed_counts(meaning):
    """The number of items of each [a, b, c] list in a description."""
    return [len(inner.split(", ")) for inner in re.findall(r"\[([^\[\]]+)\]", meaning)]


@pytest.mark.parametrize("code", CODES)
def test_every_attribute_is_described(code):
    cls = type(zelvo.conjugate(bench_verbs(code)[0], lang=code))
    described = zelvo._describe(cls)
    assert [name for name, _, _ in described] == list(cls._fields)
    results = [zelvo.conjugate(v, lang=code) for v in bench_verbs(code)]
    for name, type_text, meaning in described:
        assert meaning and meaning[0].isupper() and meaning.endswith("."), (name, meaning)
        assert "  " not in meaning and "\n" not in meaning, (name, meaning)
        if not type_text.startswith("list"):
            continue
        lengths = {len(getattr(r, name)) for r in results if getattr(r, name) is not None}
        if len(lengths) == 1:
            # A fixed row: its description lists its cells in order.
            assert lengths.pop() in bracketed_counts(meaning), (name, meaning)
