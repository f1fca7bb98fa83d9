"""zelvo.verbs: the verbs the module's tables hold, per language."""

import pytest
import zelvo

from languages import LANGUAGES

CODES = [code for code, *_ in LANGUAGES]


@pytest.mark.parametrize("code", CODES)
def test_every_listed_verb_is_known_sorted_and_once(code):
    verbs = zelvo.verbs(code)
    assert verbs == sorted(set(verbs), key=lambda v: v.encode("utf-8"))
    for verb in verbs[:: max(1, len(verbs) // 40)]:
        assert zelvo.conjugate(verb, code).known is True, verb
    if verbs:
        # a prefix keeps exactly the verbs that start with it
        prefix = verbs[len(verbs) // 2][:2]
        assert zelvo.verbs(code, prefix) == [v for v in verbs if v.startswith(prefix)]


@pytest.mark.parametrize("code, verb", [
    ("fra", "parler"), ("deu", "gehen"), ("spa", "hablar"), ("rus", "писать"),
    ("jpn", "書く"), ("ara", "كتب"), ("fin", "olla"), ("pol", "pisać"),
])
def test_common_verbs_are_listed(code, verb):
    assert verb in zelvo.verbs(code)


def test_prefix_and_language_names():
    assert zelvo.verbs("fr", "parl") == zelvo.verbs("French", prefix="parl")
    assert "parler" in zelvo.verbs("fra", "parl")
    assert zelvo.verbs("fra", "zzzzz") == []
    # a prefix typed with a combining accent is composed first
    assert zelvo.verbs("fra", "e\u0301ta") == zelvo.verbs("fra", "éta")


def test_bad_arguments():
    with pytest.raises(ValueError, match="unknown language"):
        zelvo.verbs("xx")
    with pytest.raises(TypeError):
        zelvo.verbs()
    with pytest.raises(TypeError):
        zelvo.verbs("fra", 3)
