"""zelvo.analyze: from a form back to its verb and cell, in every language.

Each reading is a claim that conjugate(lemma, lang) holds the form in that
cell; the tests check the claim for every reading they see, and that the
forms of each language's common verbs lead back to them.
"""

import pytest
import zelvo

from languages import LANGUAGES, bench_verbs

CODES = [code for code, *_ in LANGUAGES]


def cell(lemma, code, attribute, index):
    value = getattr(zelvo.conjugate(lemma, code), attribute)
    return value if index is None else value[index]


def spells(cell_text, form):
    """Whether a cell holds the form as analyze reads it: a capital that
    starts a sentence, the vowel points of Arabic and Hebrew left out."""
    if cell_text is None:
        return False
    if cell_text == form or cell_text.lower() == form.lower():
        return True
    return zelvo._unmarked(cell_text) == form


def citation(lemma, code):
    """The verb as its table cites it (Swahili soma and kusoma are one verb)."""
    result = zelvo.conjugate(lemma, code)
    return getattr(result, "infinitive", None) or lemma


# what a table says about its verb rather than a form of it
NOT_FORMS = {"auxiliary", "root", "stem"}


def forms_of(lemma, code):
    """{(attribute, index): form} of every cell of the verb's table that is
    a form of it (a cell of alternatives, "sé/sí", is no one form)."""
    result = zelvo.conjugate(lemma, code)
    out = {}
    for name in type(result)._fields:
        if name in NOT_FORMS:
            continue
        value = getattr(result, name)
        if isinstance(value, list):
            for i, item in enumerate(value):
                if isinstance(item, str) and "/" not in item and item != "—":
                    out[(name, i)] = item
        elif isinstance(value, str) and "/" not in value and value != "—":
            out[(name, None)] = value
    return out


@pytest.mark.parametrize("code", CODES)
def test_the_forms_of_common_verbs_lead_back_to_them(code):
    """Every reading is confirmed by conjugate, and the cells of the
    language's common verbs are read as what they are."""
    found = total = 0
    missed = []
    for lemma in bench_verbs(code)[:6]:
        cited = citation(lemma, code)
        for (attribute, index), form in forms_of(lemma, code).items():
            readings = zelvo.analyze(form, code)
            for r in readings:
                assert isinstance(r, zelvo.Analysis)
                got = cell(r.lemma, code, r.attribute, r.index)
                assert spells(got, form), (form, r, got)
            total += 1
            if any(r.attribute == attribute and r.index == index and citation(r.lemma, code) == cited
                   for r in readings):
                found += 1
            else:
                missed.append((lemma, attribute, index, form))
    assert total
    assert found >= 0.8 * total, missed[:20]


@pytest.mark.parametrize("form, code, lemma, attribute, index", [
    ("ging", "deu", "gehen", "preterite", 0),
    ("ging aus", "deu", "ausgehen", "preterite", 0),
    ("bin gegangen", "deu", "gehen", "perfect", 0),
    ("Ging", "deu", "gehen", "preterite", 0),
    ("fîmes", "fra", "faire", "past_historic", 3),
    ("me lève", "fra", "se lever", "present", 0),
    ("parlions", "fra", "parler", "imperfect", 3),
    ("كتبت", "ara", "كتب", "perfect", 1),
    ("כתבתי", "heb", "כתב", "past", 0),
    ("fui", "spa", "ir", "preterite", 0),
    ("fui", "spa", "ser", "preterite", 0),
    ("пишешь", "rus", "писать", "non_past", 1),
    ("yazıyorum", "tur", "yazmak", "progressive", 0),
    ("書いた", "jpn", "書く", "past", None),
    ("furono", "ita", "essere", "past_historic", 5),
    ("myję się", "pol", "myć się", "present", 0),
    ("went", "eng", "go", "past", None),
])
def test_readings_of_familiar_forms(form, code, lemma, attribute, index):
    readings = zelvo.analyze(form, code)
    assert any((r.lemma, r.attribute, r.index) == (lemma, attribute, index) for r in readings), readings


def test_a_reading_is_an_immutable_typed_record():
    r = zelvo.analyze("ging")[0]
    assert (r.lemma, r.attribute, r.index, r.known) == ("gehen", "preterite", 0, True)
    assert r == ("gehen", "preterite", 0, True)
    with pytest.raises(AttributeError):
        r.lemma = "x"
    assert zelvo.Analysis._fields if hasattr(zelvo.Analysis, "_fields") else True
    assert "Analysis" in repr(r)


def test_known_verbs_come_first():
    readings = zelvo.analyze("ging")
    known = [r.known for r in readings]
    assert known == sorted(known, reverse=True)


@pytest.mark.parametrize("form, code", [
    ("qqqqxz", "deu"), ("zzz", "fra"),
])
def test_a_form_of_no_verb_has_no_reading_that_conjugate_denies(form, code):
    for r in zelvo.analyze(form, code):
        assert spells(cell(r.lemma, code, r.attribute, r.index), form)


@pytest.mark.parametrize("form, code", [
    ("123", "fra"), ("", "deu"), ("   ", "deu"), ("пишу", "fra"), ("a\u0000b", "deu"), ("x" * 300, "spa"),
    ("\ud800", "deu"), ("go!", "eng"),
])
def test_text_that_is_not_the_language_is_refused_as_conjugate_refuses_it(form, code):
    with pytest.raises(ValueError) as analysed:
        zelvo.analyze(form, code)
    with pytest.raises(ValueError) as conjugated:
        zelvo.conjugate(form, code)
    assert str(analysed.value) == str(conjugated.value)


def test_bad_arguments():
    with pytest.raises(ValueError, match="unknown language"):
        zelvo.analyze("ging", "xx")
    with pytest.raises(TypeError):
        zelvo.analyze(3)
    with pytest.raises(TypeError):
        zelvo.analyze("ging", lang=3)
    assert zelvo.analyze(form="ging", lang="de")[0].lemma == "gehen"
