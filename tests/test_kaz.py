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
    "text,infinitive", [("  бару ", "бару"), ("Бару", "Бару"), ("АРУ", "ару"), ("Есту", "есту"), ("Оқу", "Оқу")],
)
def test_accepted(text, infinitive):
    # Capitals are lowered only for a key of the override table.
    assert conj(text).infinitive == infinitive


@pytest.mark.parametrize(
    "text", ["", "  ", "бар", "бару мен", "БАРУ", "у", "ю", "У", "baru", "бару\u2003x"],
)
def test_refused(text):
    with pytest.raises(ValueError) as e:
        conj(text)
    assert str(e.value) == "not a Kazakh infinitive"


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
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(text, known):
    assert conj(text).known is known
