"""Ukrainian: the present, the imperative and the l-past from the lexicon or
the two patterns."""

import pytest

import zelvo

BENCH_VERBS = ["читати", "ходити", "вчитися", "бути", "нести", "малювати", "сидіти", "перенести"]


def conj(word):
    return zelvo.conjugate(word, "ukr")


def table(word):
    r = conj(word)
    return " ".join(r.present), " ".join(r.imperative), " ".join(r.past)


@pytest.mark.parametrize(
    "word,present,imperative,past",
    [
        ("читати", "читаю читаєш читає читаємо читаєте читають", "читай читаймо читайте",
         "читав читала читало читали"),
        ("ходити", "ходжу ходиш ходить ходимо ходите ходять", "ходи ходімо ходіть",
         "ходив ходила ходило ходили"),
        ("вчитися", "вчуся вчишся вчиться вчимося вчитеся вчаться", "вчися вчімося вчіться",
         "вчився вчилася вчилося вчилися"),
        ("сидіти", "сиджу сидиш сидить сидимо сидите сидять", "сиди сидімо сидіть",
         "сидів сиділа сиділо сиділи"),
        ("малювати", "малюю малюєш малює малюємо малюєте малюють", "малюй малюймо малюйте",
         "малював малювала малювало малювали"),
        # Stored rows, used as they stand (сь included).
        ("бути", "є є є є є суть", "будь будьмо будьте", "був була було були"),
        ("навчатися", "навчаюсь навчаєшся навчається навчаємось навчаєтесь навчаються",
         "навчайсь навчаймось навчайтесь", "навчавсь навчалась навчалось навчались"),
        ("їздити", "їжджу їздиш їздить їздим їздите їздять", "їздь їздьмо їздьте",
         "їздив їздила їздило їздили"),
        # The row leaves the imperative to the rules: a consonant stem takes и.
        ("могти", "можу можеш може можем можете можуть", "моги могімо могіть",
         "міг могла могло могли"),
        ("нести", "несу несеш несе несемо несете несуть", "неси несімо несіть",
         "ніс несла несло несли"),
        ("їсти", "їм їси їсть їмо їсте їдять", "їж їжмо їжте", "їв їла їло їли"),
        ("йти", "йду йдеш йде йдемо йдете йдуть", "йди йдімо йдіть", "йшов йшла йшло йшли"),
    ],
)
def test_whole_tables(word, present, imperative, past):
    assert table(word) == (present, imperative, past)


# The first singular's mutations and the third plural of the second pattern
# (after a vowel и is written ї: доїш).
@pytest.mark.parametrize(
    "word,first,second,third_plural",
    [
        ("любити", "люблю", "любиш", "люблять"), ("купити", "куплю", "купиш", "куплять"),
        ("мостити", "мощу", "мостиш", "мостять"), ("возити", "вожу", "возиш", "возять"),
        ("платити", "плачу", "платиш", "платять"), ("будувати", "будую", "будуєш", "будують"),
        ("носити", "ношу", "носиш", "носять"), ("вчити", "вчу", "вчиш", "вчать"),
        ("доїти", "дою", "доїш", "доять"),
    ],
)
def test_second_pattern(word, first, second, third_plural):
    r = conj(word)
    assert (r.present[0], r.present[1], r.present[5]) == (first, second, third_plural)


# Verbs without a row: the shape of the infinitive, or a lexicon verb it is
# a compound of (or a compound of it), decides.  Each one an audit fix.
@pytest.mark.parametrize(
    "word,present,imperative,past",
    [
        ("перенести", "перенесу перенесеш", "перенеси", "переніс перенесла"),
        ("зібратися", "зберуся зберешся збереться", "зберися", "зібрався зібралася"),
        ("розійтися", "розійдуся розійдешся розійдеться", "розійдися", "розійшовся розійшлася"),
        ("надбати", "надбаю надбаєш", "надбай", "надбав надбала"),
        ("крикнути", "крикну крикнеш крикне", "крикни", "крикнув крикнула"),
        ("видавати", "видаю видаєш видає", "видавай", "видавав видавала"),
        ("перебувати", "перебуваю перебуваєш", "перебувай", "перебував перебувала"),
        ("зеленіти", "зеленію зеленієш", "зеленій", "зеленів зеленіла"),
        ("сіяти", "сію сієш сіє", "сій", "сіяв сіяла"),
        ("надіятися", "надіюся надієшся надіється", "надійся", "надіявся надіялася"),
        ("вмиватися", "вмиваюся вмиваєшся вмивається", "вмивайся", "вмивався вмивалася"),
        ("спекти", "спечу спечеш", "спечи", "спік спекла"),
        ("товкти", "товчу товчеш", "товчи", "товк товкла"),
        ("перетовкти", "перетовчу перетовчеш", "перетовчи", "перетовк перетовкла"),
        ("іти", "іду ідеш іде", "іди", "ішов ішла"),
        ("учитися", "учуся учишся", "учися", "учився училася"),
        ("уміти", "умію умієш", "умій", "умів уміла"),
        ("почувати", "почуваю почуваєш", "почувай", "почував почувала"),
        ("водити", "воджу водиш", "води", "водив водила"),
        ("допомогти", "допоможу допоможеш", "допоможи", "допоміг допомогла"),
        ("надіслати", "надішлю надішлеш", "надішли", "надіслав надіслала"),
        ("розбити", "розіб'ю розіб'єш", "розбий", "розбив розбила"),
        ("відкрити", "відкрию відкриєш", "відкрий", "відкрив відкрила"),
        ("обідати", "обідаю обідаєш", "обідай", "обідав обідала"),
        ("відпочити", "відпочину відпочинеш", "відпочинь", "відпочив відпочила"),
        ("викинути", "викину викинеш", "викинь", "викинув викинула"),
        ("прокинутися", "прокинуся прокинешся прокинеться", "прокинься", "прокинувся прокинулася"),
        ("показувати", "показую показуєш", "показуй", "показував показувала"),
        ("роззуватися", "роззуваюся роззуваєшся", "роззувайся", "роззувався роззувалася"),
        ("зустріти", "зустріну зустрінеш", "зустрінь", "зустрів зустріла"),
        ("відповісти", "відповім відповіси відповість", "відповідж", "відповів відповіла"),
    ],
)
def test_unlisted_verbs(word, present, imperative, past):
    r = conj(word)
    n = len(present.split())
    assert " ".join(r.present[:n]) == present
    assert r.imperative[0] == imperative
    assert " ".join(r.past[:2]) == past


@pytest.mark.parametrize(
    "text,infinitive",
    [("  ЧИТАТИ ", "читати"), ("З’ЇСТИ", "з'їсти"), ("з\u02bcїсти", "з'їсти")],
)
def test_normalised_input(text, infinitive):
    r = conj(text)
    assert r.infinitive == infinitive
    assert r.present == conj(infinitive).present


def test_apostrophe_finds_the_row():
    assert conj("з’їсти").present[:2] == ["з'їм", "з'їси"]


@pytest.mark.parametrize(
    "text", ["", "   ", "чи тати", "читати1", "читати!", "-", "'", "ся", "сь", "-ся", "чит\u0301ати",
             # Latin letters, and Russian ones the Ukrainian alphabet lacks.
             "abc", "Abc", "читатu", "ёлкать", "ыкати"],
)
def test_refused(text):
    with pytest.raises(ValueError) as e:
        conj(text)
    assert str(e.value) == "not a Ukrainian infinitive"


def test_class_conventions():
    r = conj("читати")
    cls = type(r)
    assert repr(r) == 'UkrainianConjugation("читати")'
    assert cls.__doc__ == ("The conjugation table of one Ukrainian verb. The present row is\n"
                           "[1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; the l-past is [masc sg, fem sg,\n"
                           "neut sg, plural].")
    assert list(cls._fields) == ["infinitive", "present", "imperative", "past"]
    assert cls.imperative.__doc__ == "[2sg, 1pl, 2pl]"


def test_header_examples():
    assert conj("ходити").present[0] == "ходжу"
    assert conj("вчитися").past[0] == "вчився"


# known: a verb with a lexicon row, a compound of a row's verb, a verb of
# the source, a reflexive through its bare base; anything else is
# conjugated from its spelling alone.
@pytest.mark.parametrize(
    "word,known",
    [
        ("багатіти", True),     # a row (the source lacks it)
        ("перепити", True),     # пере- on the пити row
        ("розбитися", True),    # a reflexive compound on the бити row
        ("бажати", True),       # regular, a verb of the source
        ("прочитатися", True),  # only прочитати is listed
        ("уставати", True),     # the source spells it вставати
        ("Читати", True),       # folded to lower case first
        ("глорпати", False),    # made up
        ("глорпатися", False),
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert zelvo.conjugate(word, "ukr").known is known
