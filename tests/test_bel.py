"""Belarusian: cells by feature tag, from the override table or by rule."""

import pytest

import zelvo

BENCH_VERBS = ["чытаць", "дараваць", "крыкнуць", "хадзіць", "несці", "гаварыць", "умець", "забіць"]


def conj(word):
    return zelvo.conjugate(word, "bel")


def words(row):
    return " ".join("None" if c is None else c for c in row)


@pytest.mark.parametrize(
    "word,present,future,past,imperative",
    [
        ("чытаць", "чытаю чытаеш чытае чытаем чытаеце чытаюць", "чытаю чытаеш чытае чытаем чытаеце чытаюць",
         "чытаў чытала чытала чыталі", "чытай чытайце"),
        ("дараваць", "дарую даруеш даруе даруем даруеце даруюць", "дарую даруеш даруе даруем даруеце даруюць",
         "дараваў даравала даравала даравалі", "даруй даруйце"),
        ("крыкнуць", "крыкну крыкнеш крыкне крыкнем крыкнеце крыкнуць",
         "крыкну крыкнеш крыкне крыкнем крыкнеце крыкнуць",
         "крыкнуў крыкнула крыкнула крыкнулі", "крыкні крыкніце"),
        # The row holds only the present; the rest is the rules' (the first
        # singular mutates дз to дж).
        ("хадзіць", "хаджу ходзіш ходзіць ходзім ходзіце ходзяць", "хаджу хадзіш хадзіць хадзім хадзіце хадзяць",
         "хадзіў хадзіла хадзіла хадзілі", "хадзі хадзіце"),
        # -ці: the row alone fills the cells; its future columns are empty.
        ("несці", "нясу нясеш нясе нясём несяце нясуць", "None None None None None None",
         "нёс несла несла неслі", "нясі нясіце"),
        ("чытацца", "None None None None None None", "None None None None None None",
         "None None None None", "None None"),
        ("гуляць", "гуляю гуляеш гуляе гуляем гуляеце гуляюць", "гуляю гуляеш гуляе гуляем гуляеце гуляюць",
         "гуляў гуляла гуляла гулялі", "гуляй гуляйце"),
        ("сушыць", "сушу сушыш сушыць сушым сушыце сушаць", "сушу сушыш сушыць сушым сушыце сушаць",
         "сушыў сушыла сушыла сушылі", "сушы сушыце"),
        ("умець", "умею умееш умее умеем умееце умеюць", "умею умееш умее умеем умееце умеюць",
         "умеў умела умела умелі", "умей умейце"),
        ("абяцаваць", "абяцую абяцуеш абяцуе абяцуем абяцуеце абяцуюць",
         "абяцую абяцуеш абяцуе абяцуем абяцуеце абяцуюць", "абяцаваў абяцавала абяцавала абяцавалі",
         "абяцуй абяцуйце"),
    ],
)
def test_whole_tables(word, present, future, past, imperative):
    r = conj(word)
    assert r.infinitive == word
    assert (words(r.present), words(r.future), words(r.past), words(r.imperative)) == (
        present, future, past, imperative)


# The first singular of -іць verbs mutates the stem's last consonant.
@pytest.mark.parametrize(
    "word,first",
    [("вазіць", "важу"), ("плаціць", "плачу"), ("чысціць", "чышчу"), ("любіць", "люблю"),
     ("ставіць", "стаўлю"), ("хваліць", "хвалю"), ("касіць", "кашу")],
)
def test_first_singular(word, first):
    assert conj(word).future[0] == first


# What the infinitive's shape tells beyond the ending tables (audit fixes).
@pytest.mark.parametrize(
    "word,future,imperative",
    [
        ("прадаваць", "прадаю прадаеш прадае", "прадавай"),
        ("пазнаваць", "пазнаю пазнаеш пазнае", "пазнавай"),
        ("казаць", "кажу кажаш кажа", "кажы"),
        ("сядзець", "сяджу сядзіш сядзіць", "сядзі"),
        ("ляцець", "лячу ляціш ляціць", "ляці"),
        ("вісець", "вішу вісіш вісіць", "вісі"),
        ("мыць", "мыю мыеш мые", "мый"),
        ("шыць", "шыю шыеш шые", "шый"),
        ("ліць", "лью льеш лье", "лі"),
        ("віць", "в'ю в'еш в'е", "ві"),
        ("разліць", "разлью разльеш разлье", "разлі"),
        # адпа- is no prefix before a one-syllable root; the row gives адпачну.
        ("адпачыць", "адпачну адпачнеш адпачне", "адпачні"),
        # No compound of есці: that would be written з'есці.
        ("сесці", "None None None", "None"),
    ],
)
def test_shape_of_the_infinitive(word, future, imperative):
    r = conj(word)
    assert (words(r.future[:3]), words(r.imperative[:1])) == (future, imperative)


# Verbs outside the table: compounds of its verbs take their cells behind the
# prefix (a compound's future is its verb's present), and у/ў spell one verb.
@pytest.mark.parametrize(
    "word,present,future,past0",
    [
        ("занесці", "занясу занясеш", "занясу занясеш", "занёс"),
        ("пражыць", "пражыву пражывеш", "пражыву пражывеш", "пражыў"),
        ("паўстаць", "паўстану паўстанеш", "паўстану паўстанеш", "паўстаў"),
        ("адбіць", "адаб'ю адаб'еш", "адаб'ю адаб'еш", "адбіў"),
        ("выпіць", "вып'ю вып'еш", "вып'ю вып'еш", "выпіў"),
        ("паехаць", "паеду паедзеш", "паеду паедзеш", "паехаў"),
        # A bare verb from its compound in the table (пакінуць).
        ("кінуць", "кіну кінеш", "кіну кінеш", "кінуў"),
        # Neither a compound of мець (маю) nor of сумець's с + у.
        ("умець", "умею умееш", "умею умееш", "умеў"),
        ("сумець", "сумею сумееш", "сумею сумееш", "сумеў"),
    ],
)
def test_outside_the_table(word, present, future, past0):
    r = conj(word)
    assert (words(r.present[:2]), words(r.future[:2]), r.past[0]) == (present, future, past0)


@pytest.mark.parametrize(
    "text,infinitive", [("  чытаць ", "чытаць"), ("Чытаць", "Чытаць"), ("НЕСЦІ", "несці"), ("з’есці", "з'есці")],
)
def test_accepted(text, infinitive):
    # Capitals are lowered only for a key of the override table.
    assert conj(text).infinitive == infinitive


@pytest.mark.parametrize(
    "text", ["", "  ", "чытаю", "ЧЫТАЦЬ", "чыт аць", "ць", "ці", "чы", "цца", "-ць", "'ць", "читать",
             "chytac", "чытаць1"],
)
def test_refused(text):
    with pytest.raises(ValueError) as e:
        conj(text)
    assert str(e.value) == "not a Belarusian verb"


def test_tag_lists_agree():
    import pathlib
    import re
    header = (pathlib.Path(__file__).resolve().parent.parent / "src" / "bel.hpp").read_text(encoding="utf-8")
    block = header[header.index("kTags"):header.index("};", header.index("kTags"))]
    import sys
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tools"))
    import bel_overrides
    assert re.findall(r'"([^"]+)"', block) == bel_overrides.TAGS


def test_class_conventions():
    r = conj("чытаць")
    cls = type(r)
    assert repr(r) == 'BelarusianConjugation("чытаць")'
    assert cls.__doc__ == "The conjugation table of one Belarusian verb."
    assert list(cls._fields) == [
        "infinitive", "present", "future", "past", "imperative"]


def test_header_examples():
    assert conj("чытаць").present[0] == "чытаю"
    assert conj("крыкнуць").imperative[0] == "крыкні"


# known: a verb with a row, a compound of a row's verb or the bare verb of a
# compound's row, a verb of the source (also in the other spelling of its
# first у/ў, and whatever its case); anything else is conjugated from its
# spelling alone.
@pytest.mark.parametrize(
    "word,known",
    [
        ("пісаць", True),     # a row (the source lacks it)
        ("прынесці", True),   # пры- on the несці row
        ("пячы", True),       # the bare verb of the запячы row
        ("думаць", True),     # regular, a verb of the source
        ("Думаць", True),     # looked up lower-cased
        ("ўпякаць", True),    # the source spells it упякаць
        ("глорпаць", False),  # made up
        ("глорпацца", False),
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert zelvo.conjugate(word, "bel").known is known
