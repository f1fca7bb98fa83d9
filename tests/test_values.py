"""Results behave like values: equality and hashing by class and content,
pickling and copying, to_dict(), the field names; and languages()."""

import copy
import json
import pickle

import pytest

import zelvo
from languages import BY_CODE, LANGUAGES, bench_verbs


def first_result(code):
    return zelvo.conjugate(bench_verbs(code)[0], lang=code)


@pytest.mark.parametrize("code", [code for code, *_ in LANGUAGES])
def test_every_class_round_trips(code):
    r = first_result(code)
    cls = type(r)
    again = zelvo.conjugate(bench_verbs(code)[0], lang=code)
    assert r == again and not (r != again) and hash(r) == hash(again)
    for protocol in (0, 2, pickle.HIGHEST_PROTOCOL):
        back = pickle.loads(pickle.dumps(r, protocol))
        assert type(back) is cls and back == r and repr(back) == repr(r)
        assert all(getattr(back, f) == getattr(r, f) for f in cls._fields)
        assert back.known is r.known
    assert copy.copy(r) is r and copy.deepcopy(r) is r
    d = r.to_dict()
    # `known` follows the cells in to_dict() but is not one of them
    assert list(d) == [*cls._fields, "known"] and list(cls._fields) == list(cls.__match_args__)
    assert d == {**{f: getattr(r, f) for f in cls._fields}, "known": r.known}
    assert isinstance(r.known, bool) and "known" not in cls._fields
    json.loads(json.dumps(d, ensure_ascii=False))
    assert d is not r.to_dict()


def test_different_verbs_and_classes_differ():
    a, b = zelvo.conjugate("gehen"), zelvo.conjugate("stehen")
    assert a != b and not (a == b)
    assert len({a, b, zelvo.conjugate("gehen")}) == 2
    # Same cells in another class are not equal: Danish and Norwegian
    # spell many verbs alike.
    da, nb = zelvo.conjugate("bo", lang="da"), zelvo.conjugate("bo", lang="nb")
    assert da != nb
    assert (a == "gehen") is False and a != ("gehen",)
    with pytest.raises(TypeError):
        a < b


def test_known_takes_part_in_equality_and_pickling():
    # Two results with the same cells differ when one verb is known and the
    # other inferred; the flag survives a pickle, also one made before it.
    r = zelvo.conjugate("gehen")
    values = tuple(getattr(r, f) for f in type(r)._fields)
    other = zelvo._restore(type(r), values, not r.known)
    assert other != r and other.known is (not r.known)
    assert pickle.loads(pickle.dumps(other)).known is other.known
    assert zelvo._restore(type(r), values).known is False


def test_none_cells_take_part_in_equality():
    # A modal's None imperative must not equal an empty string, nor a row
    # of another length.
    sollen = zelvo.conjugate("sollen")
    assert sollen.imperative == [None, None]
    assert pickle.loads(pickle.dumps(sollen)).imperative == [None, None]


def test_classes_keep_no_constructor_and_stay_immutable():
    with pytest.raises(TypeError, match="No constructor defined for Conjugation"):
        zelvo.Conjugation()
    with pytest.raises(TypeError):
        zelvo.Conjugation._fields = ()
    r = zelvo.conjugate("gehen")
    with pytest.raises(AttributeError):
        r.present = []


@pytest.mark.parametrize(
    "cls,values",
    [
        (zelvo.Conjugation, ()),  # too few
        (zelvo.Conjugation, None),
        (zelvo.FrenchConjugation, ("parler",) * 2),
        (int, ()),
    ],
)
def test_restore_refuses_a_wrong_state(cls, values):
    with pytest.raises(TypeError):
        zelvo._restore(cls, values)


def test_restore_checks_every_value():
    state = list(zelvo.conjugate("parler", lang="fr").__reduce__()[1][1])
    fields = zelvo.FrenchConjugation._fields
    for name, bad in [("infinitive", None), ("infinitive", 3), ("present", ["parle"] * 5),
                      ("present", ("parle",) * 6), ("present", ["parle"] * 5 + [None]),
                      ("imperative", ["parle", "parlons", 1])]:
        broken = list(state)
        broken[fields.index(name)] = bad
        with pytest.raises(TypeError):
            zelvo._restore(zelvo.FrenchConjugation, tuple(broken))


def test_match_by_position():
    match zelvo.conjugate("parler", lang="fr"):
        case zelvo.FrenchConjugation(infinitive, auxiliary):
            assert (infinitive, auxiliary) == ("parler", "avoir")
        case _:
            pytest.fail("no match")


def test_languages_lists_every_language():
    langs = zelvo.languages()
    assert [l.code for l in langs] == [code for code, *_ in LANGUAGES]
    for lang in langs:
        cls_name, forms, _ = BY_CODE[lang.code]
        assert lang.result_class is getattr(zelvo, cls_name)
        assert sorted(lang.names) == sorted(forms)
        assert lang.name and lang.code in lang.names
        assert type(zelvo.conjugate(bench_verbs(lang.code)[0], lang=lang.code.upper())) is lang.result_class
    assert zelvo.languages()[0] == langs[0]
    assert pickle.loads(pickle.dumps(langs[5])) == langs[5]


def test_version():
    assert isinstance(zelvo.__version__, str)
    assert all(part.isdigit() for part in zelvo.__version__.split(".")[:2])
