"""Kazakh: cells by feature tag, from the override table or by rule."""

import pytest

import zelvo

BENCH_VERBS = ["бару", "келу", "ойнау", "қою", "кету", "жабу", "оқу", "айту"]


def conj(word):
    return zelvo.conjugate(word, "kaz")


@pytest.mark.parametrize(
    "word,aorist,past,future,imperative",
    [
        ("бару",
         ["барамын", "барасың", "барасыз", "барады", "барамыз", "барасыңдар", "барасыздар",
          "барады"],
         ["бардым", "бардың", "бардыңыз", "барды", "бардық", "бардыңдар", "бардыңыздар",
          "барды"],
         ["барармын", "барарсың", "барарсыз", "барар", "барармыз", "барарсыңдар",
          "барарсыздар", "барар"],
         ["бар", "барыңыз", "барыңдар"]),
        ("келу",
         ["келемін", "келесің", "келесіз", "келеді", "келеміз", "келесіңдер", "келесіздер",
          "келеді"],
         ["келдім", "келдің", "келдіңіз", "келді", "келдік", "келдіңдер", "келдіңіздер",
          "келді"],
         ["келермін", "келерсің", "келерсіз", "келер", "келерміз", "келерсіңдер",
          "келерсіздер", "келер"],
         ["кел", "келіңіз", "келіңдер"]),
        # A row of the table wins cell by cell: ару hides the ы of its stem.
        ("ару",
         ["аримын", "арисың", "арисыз", "ариды", "аримыз", "арисыңдар", "арисыздар", "ариды"],
         ["арыдым", "арыдың", "арыдыңыз", "арыды", "арыдық", "арыдыңдар", "арыдыңыздар",
          "арыды"],
         ["арырмын", "арырсың", "арырсыз", "арыр", "арырмыз", "арырсыңдар", "арырсыздар",
          "арыр"],
         ["ары", "арыңыз", "арыңдар"]),
    ],
)
def test_whole_tables(word, aorist, past, future, imperative):
    r = conj(word)
    assert r.infinitive == word
    assert (r.aorist, r.past, r.future, r.imperative) == (aorist, past, future, imperative)


# aorist 1sg, past 1sg, future 1sg, imperative [2sg, 2sg formal, 2pl]
@pytest.mark.parametrize(
    "word,aorist,past,future,imperative",
    [
        ("ойнау", "ойнаймын", "ойнадым", "ойнармын", ["ойна", "ойнаңыз", "ойнаңдар"]),
        ("қою", "қоямын", "қойдым", "қоярмын", ["қой", "қойыңыз", "қойыңдар"]),
        ("кету", "кетемін", "кеттім", "кетермін", ["кет", "кетіңіз", "кетіңдер"]),
        ("жабу", "жабамын", "жаптым", "жабармын", ["жап", "жабыңыз", "жабыңдар"]),
        ("сүю", "сүйемін", "сүйдім", "сүйермін", ["сүй", "сүйіңіз", "сүйіңдер"]),
        ("деу", "деймін", "дедім", "дермін", ["де", "деңіз", "деңдер"]),
        ("ішу", "ішемін", "іштім", "ішермін", ["іш", "ішіңіз", "ішіңдер"]),
        # и takes the harmony of the vowel before it and holds the glide й.
        ("жымию", "жымиямын", "жымидым", "жымиярмын", ["жыми", "жымиыңыз", "жымиыңдар"]),
        ("тию", "тиемін", "тидім", "тиермін", ["ти", "тиіңіз", "тиіңдер"]),
        ("кию", "киемін", "кидім", "киермін", ["ки", "киіңіз", "киіңдер"]),
        # As the stem's one vowel, и after қ or ғ is back (қый-).
        ("қию", "қиямын", "қидым", "қиярмын", ["қи", "қиыңыз", "қиыңдар"]),
        # Audit: the bare imperative devoices б, г, ғ as the past does.
        ("шығу", "шығамын", "шықтым", "шығармын", ["шық", "шығыңыз", "шығыңдар"]),
        # Audit rows: the hidden ы/і of оқы-, есті-; қорық- before a consonant.
        ("оқу", "оқимын", "оқыдым", "оқырмын", ["оқы", "оқыңыз", "оқыңдар"]),
        ("есту", "естимін", "естідім", "естірмін", ["есті", "естіңіз", "естіңдер"]),
        ("қорқу", "қорқамын", "қорықтым", "қорқармын", ["қорық", "қорқыңыз", "қорқыңдар"]),
        ("сию", "сиямын", "сидым", "сиярмын", ["си", "сиыңыз", "сиыңдар"]),
    ],
)
def test_first_persons(word, aorist, past, future, imperative):
    r = conj(word)
    assert (r.aorist[0], r.past[0], r.future[0], r.imperative) == (
        aorist, past, future, imperative)


@pytest.mark.parametrize(
    "text,infinitive",
    [("  бару ", "бару"), ("Бару", "бару"), ("БАРУ", "бару"), ("АРУ", "ару"), ("Есту", "есту"),
     ("Оқу", "оқу"), ("ҚИЮ", "қию"), ("Ауа  Жұту", "ауа жұту")],
)
def test_accepted(text, infinitive):
    assert conj(text).infinitive == infinitive


def test_capitals_conjugate_as_lower_case():
    assert conj("ОҚУ").aorist == conj("оқу").aorist


# A noun and a light verb: the verb is conjugated, the words before it stay.
@pytest.mark.parametrize(
    "word,aorist,past,future,imperative",
    [
        ("ауа жұту",
         ["ауа жұтамын", "ауа жұтасың", "ауа жұтасыз", "ауа жұтады", "ауа жұтамыз",
          "ауа жұтасыңдар", "ауа жұтасыздар", "ауа жұтады"],
         ["ауа жұттым", "ауа жұттың", "ауа жұттыңыз", "ауа жұтты", "ауа жұттық", "ауа жұттыңдар",
          "ауа жұттыңыздар", "ауа жұтты"],
         ["ауа жұтармын", "ауа жұтарсың", "ауа жұтарсыз", "ауа жұтар", "ауа жұтармыз",
          "ауа жұтарсыңдар", "ауа жұтарсыздар", "ауа жұтар"],
         ["ауа жұт", "ауа жұтыңыз", "ауа жұтыңдар"]),
        ("жақсы көру",
         ["жақсы көремін", "жақсы көресің", "жақсы көресіз", "жақсы көреді", "жақсы көреміз",
          "жақсы көресіңдер", "жақсы көресіздер", "жақсы көреді"],
         ["жақсы көрдім", "жақсы көрдің", "жақсы көрдіңіз", "жақсы көрді", "жақсы көрдік",
          "жақсы көрдіңдер", "жақсы көрдіңіздер", "жақсы көрді"],
         ["жақсы көрермін", "жақсы көрерсің", "жақсы көрерсіз", "жақсы көрер", "жақсы көрерміз",
          "жақсы көрерсіңдер", "жақсы көрерсіздер", "жақсы көрер"],
         ["жақсы көр", "жақсы көріңіз", "жақсы көріңдер"]),
    ],
)
def test_compounds(word, aorist, past, future, imperative):
    r = conj(word)
    assert (r.infinitive, r.aorist, r.past, r.future, r.imperative) == (
        word, aorist, past, future, imperative)


@pytest.mark.parametrize(
    "text", ["", "  ", "бар", "бару мен", "ауа у", "у", "ю", "У", "baru", "бару\u2003x"],
)
def test_refused(text):
    with pytest.raises(ValueError) as e:
        conj(text)
    assert str(e.value).startswith("not a Kazakh infinitive: ")


def test_no_cell_is_empty_or_missing():
    for word in ["бару", "ару", "оқу", "жию", "хю", "бу"]:
        r = conj(word)
        for row in (r.aorist, r.past, r.future, r.imperative):
            assert all(isinstance(c, str) and c for c in row)


def test_class_conventions():
    r = conj("бару")
    assert repr(r) == 'KazakhConjugation("бару")'
    assert type(r).__doc__ == "The conjugation table of one Kazakh verb."
    assert list(type(r)._fields) == [
        "infinitive", "aorist", "past", "future", "imperative"]


@pytest.mark.parametrize(
    "text, known",
    [
        ("ару", True),     # a row of the override table
        ("беру", True),    # listed by the source as бepу (Latin e and p)
        ("оқу", True),     # listed as oқу (Latin o)
        ("сұрау", True),   # listed as сұpaу
        ("жүзу", False),   # real, but in no table
        ("шымбылдау", False),  # made up
        ("тамақ дайындау", True),  # listed whole (дайындау is not)
        ("рұқсат ету", True),  # listed whole as pұқсaт eту
        ("суда жүзу", False),
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(text, known):
    assert conj(text).known is known


def _tools():
    import pathlib
    import sys
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tools"))
    import kaz_overrides
    return kaz_overrides


# The source's slips of one right form, set right in the scored source:
# оқу on its stem оқы (future оқыр, imperative оқы, not оқар, оқ), and no
# ы/і between a vowel stem and the imperative's ң (шыдаңдар, not шыдаыңдар).
@pytest.mark.parametrize(
    "lemma,form,features,right",
    [
        ("оқу", "оқармын", "V;1;SG;SBJV;FUT", "оқырмын"),
        ("оқу", "оқар", "V;3;SG;SBJV;FUT", "оқыр"),
        ("оқу", "оқ", "V;2;SG;IMP;INFM", "оқы"),
        ("оқу", "оқыңдар", "V;2;PL;IMP;INFM", "оқыңдар"),
        ("шыдау", "шыдаыңдар", "V;2;PL;IMP;INFM", "шыдаңдар"),
        ("шыдау", "шыдаыңыз", "V;2;SG;IMP;FRML", "шыдаңыз"),
        ("шыдау", "шыда", "V;2;SG;IMP;INFM", "шыда"),
    ],
)
def test_source_slips_corrected(lemma, form, features, right):
    assert _tools().corrected_form(lemma, form, frozenset(features.split(";"))) == right
    r = conj(lemma)
    assert right in [*r.future, *r.imperative]
