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
        # The row leaves the imperative to the rules: a consonant stem takes и,
        # on the present stem (г -> ж as in можу; допоможи, бережи).
        ("могти", "можу можеш може можем можете можуть", "можи можімо можіть",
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
    assert str(e.value).startswith("not a Ukrainian infinitive: ")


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


# Verbs that no table lists, one per productive class: the two patterns alone
# must give the whole table, and known must say so.
@pytest.mark.parametrize(
    "word,present,imperative,past",
    [
        # -ати, -яти
        ("слухати", "слухаю слухаєш слухає слухаємо слухаєте слухають",
         "слухай слухаймо слухайте", "слухав слухала слухало слухали"),
        ("гуляти", "гуляю гуляєш гуляє гуляємо гуляєте гуляють", "гуляй гуляймо гуляйте",
         "гуляв гуляла гуляло гуляли"),
        # -іти of the first conjugation (біліти like червоніти)
        ("біліти", "білію білієш біліє біліємо білієте біліють", "білій біліймо білійте",
         "білів біліла біліло біліли"),
        # -іти, -ити of the second: д → дж, labial + л, т → ч in the 1sg
        ("сидіти", "сиджу сидиш сидить сидимо сидите сидять", "сиди сидімо сидіть",
         "сидів сиділа сиділо сиділи"),
        ("робити", "роблю робиш робить робимо робите роблять", "роби робімо робіть",
         "робив робила робило робили"),
        ("платити", "плачу платиш платить платимо платите платять", "плати платімо платіть",
         "платив платила платило платили"),
        # -увати, -ювати
        ("малювати", "малюю малюєш малює малюємо малюєте малюють", "малюй малюймо малюйте",
         "малював малювала малювало малювали"),
        ("танцювати", "танцюю танцюєш танцює танцюємо танцюєте танцюють",
         "танцюй танцюймо танцюйте", "танцював танцювала танцювало танцювали"),
        # -нути
        ("крикнути", "крикну крикнеш крикне крикнемо крикнете крикнуть",
         "крикни крикнімо крикніть", "крикнув крикнула крикнуло крикнули"),
        # a consonant stem in -кти, -гти: the imperative on the present stem
        ("волокти", "волочу волочеш волоче волочемо волочете волочуть",
         "волочи волочімо волочіть", "волік волокла волокло волокли"),
        # reflexive -ся
        ("умиватися", "умиваюся умиваєшся умивається умиваємося умиваєтеся умиваються",
         "умивайся умиваймося умивайтеся", "умивався умивалася умивалося умивалися"),
        ("сміятися", "сміюся смієшся сміється сміємося смієтеся сміються",
         "смійся сміймося смійтеся", "сміявся сміялася сміялося сміялися"),
    ],
)
def test_unknown_verbs_get_whole_tables(word, present, imperative, past):
    assert conj(word).known is False
    assert table(word) == (present, imperative, past)


# The shapes that a prefix or the conjugation class used to hide: an -іти
# verb whose root is a consonant before р or л is of the first conjugation
# (гріти: грію, not грю); на-, о-, по- before діти make compounds of діти
# (надіти: надіну), not of іти, whose compounds are spelt -йти; тягти and its
# kin take the present of -нути (одягти: одягну, not одяжу).
@pytest.mark.parametrize(
    "word,present,imperative,past",
    [
        ("гріти", "грію грієш гріє гріємо грієте гріють", "грій гріймо грійте",
         "грів гріла гріло гріли"),
        ("зігріти", "зігрію зігрієш зігріє зігріємо зігрієте зігріють",
         "зігрій зігріймо зігрійте", "зігрів зігріла зігріло зігріли"),
        ("тліти", "тлію тлієш тліє тліємо тлієте тліють", "тлій тліймо тлійте",
         "тлів тліла тліло тліли"),
        ("надіти", "надіну надінеш надіне надінемо надінете надінуть",
         "надінь надіньмо надіньте", "надів наділа наділо наділи"),
        ("подітися", "подінуся подінешся подінеться подінемося подінетеся подінуться",
         "подінься подіньмося подіньтеся", "подівся поділася поділося поділися"),
        ("одягти", "одягну одягнеш одягне одягнемо одягнете одягнуть",
         "одягни одягнімо одягніть", "одяг одягла одягло одягли"),
        ("досягти", "досягну досягнеш досягне досягнемо досягнете досягнуть",
         "досягни досягнімо досягніть", "досяг досягла досягло досягли"),
        # the second conjugation stays where the root ends otherwise
        ("сидіти", "сиджу сидиш сидить сидимо сидите сидять", "сиди сидімо сидіть",
         "сидів сиділа сиділо сиділи"),
        ("терпіти", "терплю терпиш терпить терпимо терпите терплять", "терпи терпімо терпіть",
         "терпів терпіла терпіло терпіли"),
    ],
)
def test_shapes_of_unknown_verbs(word, present, imperative, past):
    assert conj(word).known is False
    assert table(word) == (present, imperative, past)


# The reflexive of a lexicon verb takes the verb's row and -ся/-сь: битися
# was read as a verb of the second pattern (блюся, бишся, бися).
@pytest.mark.parametrize("word,present,imperative,past", [
    ("битися", "б'юся б'єшся б'ється б'ємося б'єтеся б'ються", "бийся биймося бийтеся",
     "бився билася билося билися"),
    ("митися", "миюся миєшся миється миємося миєтеся миються", "мийся миймося мийтеся",
     "мився милася милося милися"),
])
def test_reflexive_of_a_lexicon_verb(word, present, imperative, past):
    assert table(word) == (present, imperative, past)
    assert conj(word).known
