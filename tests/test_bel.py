"""Belarusian: cells by feature tag, from the override table or by rule."""

import pytest

import zelvo

BENCH_VERBS = ["чытаць", "дараваць", "крыкнуць", "хадзіць", "несці", "гаварыць", "умець", "забіць"]


def conj(word):
    return zelvo.conjugate(word, "bel")


def words(row):
    return " ".join("None" if c is None else c for c in row)


# The aspect keeps one of present and future: an imperfective verb has the
# present and the analytic future (буду + the infinitive), a perfective one
# the simple future and no present.
@pytest.mark.parametrize(
    "word,present,future,past,imperative",
    [
        ("чытаць", "чытаю чытаеш чытае чытаем чытаеце чытаюць", "буду чытаць будзеш чытаць будзе чытаць будзем чытаць будзеце чытаць будуць чытаць",
         "чытаў чытала чытала чыталі", "чытай чытайце"),
        ("дараваць", "дарую даруеш даруе даруем даруеце даруюць", "буду дараваць будзеш дараваць будзе дараваць будзем дараваць будзеце дараваць будуць дараваць",
         "дараваў даравала даравала даравалі", "даруй даруйце"),
        ("крыкнуць", "None None None None None None",
         "крыкну крыкнеш крыкне крыкнем крыкнеце крыкнуць",
         "крыкнуў крыкнула крыкнула крыкнулі", "крыкні крыкніце"),
        # The row holds only the present; the rest is the rules' (the first
        # singular mutates дз to дж).
        ("хадзіць", "хаджу ходзіш ходзіць ходзім ходзіце ходзяць", "буду хадзіць будзеш хадзіць будзе хадзіць будзем хадзіць будзеце хадзіць будуць хадзіць",
         "хадзіў хадзіла хадзіла хадзілі", "хадзі хадзіце"),
        ("несці", "нясу нясеш нясе нясём несяце нясуць", "буду несці будзеш несці будзе несці будзем несці будзеце несці будуць несці",
         "нёс несла несла неслі", "нясі нясіце"),
        # A reflexive verb without a row: its verb's cells with -ся, -цца.
        ("чытацца", "чытаюся чытаешся чытаецца чытаемся чытаецеся чытаюцца",
         "буду чытацца будзеш чытацца будзе чытацца будзем чытацца будзеце чытацца будуць чытацца", "чытаўся чыталася чыталася чыталіся", "чытайся чытайцеся"),
        ("гуляць", "гуляю гуляеш гуляе гуляем гуляеце гуляюць", "буду гуляць будзеш гуляць будзе гуляць будзем гуляць будзеце гуляць будуць гуляць",
         "гуляў гуляла гуляла гулялі", "гуляй гуляйце"),
        ("сушыць", "сушу сушыш сушыць сушым сушыце сушаць", "буду сушыць будзеш сушыць будзе сушыць будзем сушыць будзеце сушыць будуць сушыць",
         "сушыў сушыла сушыла сушылі", "сушы сушыце"),
        ("умець", "умею умееш умее умеем умееце умеюць", "буду умець будзеш умець будзе умець будзем умець будзеце умець будуць умець",
         "умеў умела умела умелі", "умей умейце"),
        ("абяцаваць", "абяцую абяцуеш абяцуе абяцуем абяцуеце абяцуюць",
         "буду абяцаваць будзеш абяцаваць будзе абяцаваць будзем абяцаваць будзеце абяцаваць будуць абяцаваць", "абяцаваў абяцавала абяцавала абяцавалі",
         "абяцуй абяцуйце"),
        # быць: its row is its whole table, of the present only ёсць.
        ("быць", "None None ёсць None None None", "буду будзеш будзе будзем будзеце будуць",
         "быў была было былі", "будзь будзьце"),
        # A modal has no imperative.
        ("магчы", "магу можаш можа можам можаце могуць", "буду магчы будзеш магчы будзе магчы будзем магчы будзеце магчы будуць магчы",
         "мог магла магло маглі", "None None"),
    ],
)
def test_whole_tables(word, present, future, past, imperative):
    r = conj(word)
    assert r.infinitive == word
    assert (words(r.present), words(r.future), words(r.past), words(r.imperative)) == (
        present, future, past, imperative)


# Verbs in none of the tables, one of each main class, conjugated in full:
# their shape tells the class and the aspect.
@pytest.mark.parametrize(
    "word,present,future,past,imperative",
    [
        # second conjugation in -жаць, -чаць
        ("ляжаць", "ляжу ляжыш ляжыць ляжым ляжыце ляжаць", "буду ляжаць будзеш ляжаць будзе ляжаць будзем ляжаць будзеце ляжаць будуць ляжаць",
         "ляжаў ляжала ляжала ляжалі", "ляжы ляжыце"),
        ("крычаць", "крычу крычыш крычыць крычым крычыце крычаць", "буду крычаць будзеш крычаць будзе крычаць будзем крычаць будзеце крычаць будуць крычаць",
         "крычаў крычала крычала крычалі", "крычы крычыце"),
        # a secondary imperfective, and a prefixed verb on a verb of the table
        ("выконваць", "выконваю выконваеш выконвае выконваем выконваеце выконваюць",
         "буду выконваць будзеш выконваць будзе выконваць будзем выконваць будзеце выконваць будуць выконваць", "выконваў выконвала выконвала выконвалі",
         "выконвай выконвайце"),
        ("перачытаць", "None None None None None None",
         "перачытаю перачытаеш перачытае перачытаем перачытаеце перачытаюць",
         "перачытаў перачытала перачытала перачыталі", "перачытай перачытайце"),
        ("вывучыць", "None None None None None None", "вывучу вывучыш вывучыць вывучым вывучыце вывучаць",
         "вывучыў вывучыла вывучыла вывучылі", "вывучы вывучыце"),
        # -чы: к, г before у; ч, ж before the other endings
        ("пячы", "пяку пячэш пячэ пячом печаце пякуць", "буду пячы будзеш пячы будзе пячы будзем пячы будзеце пячы будуць пячы",
         "пёк пякла пякло пяклі", "пячы пячыце"),
        ("сцерагчы", "сцерагу сцеражэш сцеражэ сцеражом сцеражаце сцерагуць",
         "буду сцерагчы будзеш сцерагчы будзе сцерагчы будзем сцерагчы будзеце сцерагчы будуць сцерагчы", "сцярог сцерагла сцерагло сцераглі", "сцеражы сцеражыце"),
        # -оць: о under the stress of the root, а before it
        ("калоць", "калю колеш коле колем колеце колюць", "буду калоць будзеш калоць будзе калоць будзем калоць будзеце калоць будуць калоць",
         "калоў калола калола калолі", "калі каліце"),
        # -ерці: the е drops in the present (памру), ё in the masculine past
        ("памерці", "None None None None None None", "памру памрэш памрэ памром памраце памруць",
         "памёр памерла памерла памерлі", "памры памрыце"),
        # compounds of ісці: й after a vowel, ы after a consonant
        ("знайсці", "None None None None None None", "знайду знойдзеш знойдзе знойдзем знойдзеце знойдуць",
         "знайшоў знайшла знайшло знайшлі", "знайдзі знайдзіце"),
        ("падысці", "None None None None None None",
         "падыду падыдзеш падыдзе падыдзём падыдзяце падыдуць", "падышоў падышла падышло падышлі",
         "падыдзі падыдзіце"),
        # a reflexive verb of each conjugation
        ("вучыцца", "вучуся вучышся вучыцца вучымся вучыцеся вучацца", "буду вучыцца будзеш вучыцца будзе вучыцца будзем вучыцца будзеце вучыцца будуць вучыцца",
         "вучыўся вучылася вучылася вучыліся", "вучыся вучыцеся"),
        ("прачынацца", "прачынаюся прачынаешся прачынаецца прачынаемся прачынаецеся прачынаюцца",
         "буду прачынацца будзеш прачынацца будзе прачынацца будзем прачынацца будзеце прачынацца будуць прачынацца", "прачынаўся прачыналася прачыналася прачыналіся",
         "прачынайся прачынайцеся"),
    ],
)
def test_unknown_verbs_whole(word, present, future, past, imperative):
    r = conj(word)
    assert r.infinitive == word
    assert (words(r.present), words(r.future), words(r.past), words(r.imperative)) == (
        present, future, past, imperative)


# The verbs that users found wanting, and the classes their shape now
# tells: the second conjugation in -жаць (ляжаць), the -каць verbs'
# к/ч (скакаць), a vowel before -яць kept in the stem (сеяць, веяць), the
# compounds of the bound root -няць (прыму, займу, зніму), perfective, and
# a verb whose imperfective in -яць is listed (змяніць: змяняць).
@pytest.mark.parametrize(
    "word,present,future,past,imperative",
    [
        ("ляжаць", "ляжу ляжыш ляжыць ляжым ляжыце ляжаць", "буду ляжаць будзеш ляжаць будзе ляжаць будзем ляжаць будзеце ляжаць будуць ляжаць",
         "ляжаў ляжала ляжала ляжалі", "ляжы ляжыце"),
        ("скакаць", "скачу скачаш скача скачам скачаце скачуць", "буду скакаць будзеш скакаць будзе скакаць будзем скакаць будзеце скакаць будуць скакаць",
         "скакаў скакала скакала скакалі", "скачы скачыце"),
        ("сеяць", "сею сееш сее сеем сееце сеюць", "буду сеяць будзеш сеяць будзе сеяць будзем сеяць будзеце сеяць будуць сеяць",
         "сеяў сеяла сеяла сеялі", "сей сейце"),
        # no с + таяць, as стаяць in the table would make it
        ("таяць", "таю таеш тае таем таеце таюць", "буду таяць будзеш таяць будзе таяць будзем таяць будзеце таяць будуць таяць",
         "таяў таяла таяла таялі", "тай тайце"),
        ("веяць", "вею вееш вее веем вееце веюць", "буду веяць будзеш веяць будзе веяць будзем веяць будзеце веяць будуць веяць",
         "веяў веяла веяла веялі", "вей вейце"),
        # after a prefix, perfective: no secondary imperfective ends so
        ("пасеяць", "None None None None None None", "пасею пасееш пасее пасеем пасееце пасеюць",
         "пасеяў пасеяла пасеяла пасеялі", "пасей пасейце"),
        # a compound of цвісці (цвіту: the т that the infinitive hides)
        ("зацвісці", "None None None None None None", "зацвіту зацвіцеш зацвіце зацвіцём зацвіцяце зацвітуць",
         "зацвіў зацвіла зацвіло зацвілі", "зацвіці зацвіціце"),
        ("прыняць", "None None None None None None", "прыму прымеш прыме прымем прымеце прымуць",
         "прыняў прыняла прыняло прынялі", "прымі прыміце"),
        ("заняць", "None None None None None None", "займу зоймеш зойме зоймем зоймеце зоймуць",
         "заняў заняла заняло занялі", "займі займіце"),
        ("узняць", "None None None None None None", "узніму узнімеш узніме узнімем узнімеце узнімуць",
         "узняў узняла узняло узнялі", "узнімі узніміце"),
        ("змяніць", "None None None None None None", "змяню зменіш зменіць зменім зменіце зменяць",
         "змяніў змяніла змяніла змянілі", "змяні змяніце"),
        ("ліць", "лью льеш лье льём льяце льюць", "буду ліць будзеш ліць будзе ліць будзем ліць будзеце ліць будуць ліць",
         "ліў ліла ліло лілі", "лі ліце"),
        ("знайсці", "None None None None None None", "знайду знойдзеш знойдзе знойдзем знойдзеце знойдуць",
         "знайшоў знайшла знайшло знайшлі", "знайдзі знайдзіце"),
        ("класці", "кладу кладзеш кладзе кладзём кладзяце кладуць", "буду класці будзеш класці будзе класці будзем класці будзеце класці будуць класці",
         "клаў клала клала клалі", "кладзі кладзіце"),
        ("расці", "расту расцеш расце расцём расцяце растуць", "буду расці будзеш расці будзе расці будзем расці будзеце расці будуць расці",
         "рос расла расло раслі", "расці расціце"),
        ("бегчы", "бягу бяжыш бяжыць бяжым бежыце бягуць", "буду бегчы будзеш бегчы будзе бегчы будзем бегчы будзеце бегчы будуць бегчы",
         "бег бегла бегла беглі", "бяжы бяжыце"),
    ],
)
def test_reported_verbs_whole(word, present, future, past, imperative):
    r = conj(word)
    assert (words(r.present), words(r.future), words(r.past), words(r.imperative)) == (
        present, future, past, imperative)


# Every cell is written in Belarusian letters: no Latin letter, no spacing
# accent (U+00B4) or stress mark that the source writes in a few forms
# (былі´, крыжмýю, былó), in any verb of the tables or the source.
def test_every_cell_in_belarusian_letters():
    import pathlib
    import re
    root = pathlib.Path(__file__).resolve().parent.parent
    verbs = {"быць", "крыжмаваць"}
    for name in ("overrides.tsv", "verbs.tsv"):
        for line in (root / "data" / "bel" / name).read_text(encoding="utf-8").splitlines():
            if line and not line.startswith("#"):
                verbs.add(line.split("\t")[0])
    bad = []
    for verb in sorted(verbs):
        r = conj(verb)
        for cell in list(r.present) + list(r.future) + list(r.past) + list(r.imperative):
            if cell is not None and not re.fullmatch(r"[а-яёіў' -]+", cell):
                bad.append((verb, cell))
    assert bad == []


# The first singular of -іць verbs mutates the stem's last consonant.
@pytest.mark.parametrize(
    "word,first",
    [("вазіць", "важу"), ("плаціць", "плачу"), ("чысціць", "чышчу"), ("любіць", "люблю"),
     ("ставіць", "стаўлю"), ("хваліць", "хвалю"), ("касіць", "кашу")],
)
def test_first_singular(word, first):
    assert conj(word).present[0] == first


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
        # No compound of есці (that would be written з'есці): its own row.
        ("сесці", "сяду сядзеш сядзе", "сядзь"),
    ],
)
def test_shape_of_the_infinitive(word, future, imperative):
    # the present of an imperfective verb, the future of a perfective one
    r = conj(word)
    cells = r.future if r.present[0] is None else r.present
    assert (words(cells[:3]), words(r.imperative[:1])) == (future, imperative)


# Verbs outside the table: compounds of its verbs take their cells behind the
# prefix (a compound is perfective: its future is its verb's present), and
# у/ў spell one verb.
@pytest.mark.parametrize(
    "word,present,future,past0",
    [
        ("занесці", "None None", "занясу занясеш", "занёс"),
        ("пражыць", "None None", "пражыву пражывеш", "пражыў"),
        ("паўстаць", "None None", "паўстану паўстанеш", "паўстаў"),
        ("адбіць", "None None", "адаб'ю адаб'еш", "адбіў"),
        ("выпіць", "None None", "вып'ю вып'еш", "выпіў"),
        ("паехаць", "None None", "паеду паедзеш", "паехаў"),
        # A bare verb from its compound in the table (пакінуць), perfective
        # by its -нуць.
        ("кінуць", "None None", "кіну кінеш", "кінуў"),
        # Neither a compound of мець (маю) nor of сумець's с + у.
        ("умець", "умею умееш", "буду умець будзеш умець", "умеў"),
        ("сумець", "None None", "сумею сумееш", "сумеў"),
    ],
)
def test_outside_the_table(word, present, future, past0):
    r = conj(word)
    assert (words(r.present[:2]), words(r.future[:2]), r.past[0]) == (present, future, past0)


@pytest.mark.parametrize(
    "text,infinitive,first",
    [("  чытаць ", "чытаць", "чытаю"), ("Чытаць", "чытаць", "чытаю"), ("НЕСЦІ", "несці", "нясу"),
     ("з’есці", "з'есці", None), ("ЧЫТАЦЬ", "чытаць", "чытаю"), ("Глорпаць", "глорпаць", "глорпаю")],
)
def test_accepted(text, infinitive, first):
    # A verb is conjugated in lower case, whatever its capitals.
    r = conj(text)
    assert (r.infinitive, r.present[0]) == (infinitive, first)


@pytest.mark.parametrize(
    "text", ["", "  ", "чытаю", "чыт аць", "ць", "ці", "чы", "цца", "-ць", "'ць", "читать",
             "chytac", "чытаць1", "сці", "зць"],
)
def test_refused(text):
    with pytest.raises(ValueError) as e:
        conj(text)
    assert str(e.value).startswith("not a Belarusian verb: ")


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
        ("чытацца", True),    # the reflexive of a verb of the source
        ("вучыцца", False),   # nor is вучыць one
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert zelvo.conjugate(word, "bel").known is known


# An imperfective verb's future is analytic (буду + the infinitive, a
# reflexive one too); a perfective verb has the simple future and no present.
@pytest.mark.parametrize(
    "word,present,future",
    [
        ("класці", "кладу кладзеш кладзе кладзём кладзяце кладуць",
         "буду класці будзеш класці будзе класці будзем класці будзеце класці будуць класці"),
        ("расці", "расту расцеш расце расцём расцяце растуць",
         "буду расці будзеш расці будзе расці будзем расці будзеце расці будуць расці"),
        ("бегчы", "бягу бяжыш бяжыць бяжым бежыце бягуць",
         "буду бегчы будзеш бегчы будзе бегчы будзем бегчы будзеце бегчы будуць бегчы"),
        ("вучыцца", "вучуся вучышся вучыцца вучымся вучыцеся вучацца",
         "буду вучыцца будзеш вучыцца будзе вучыцца будзем вучыцца будзеце вучыцца "
         "будуць вучыцца"),
        ("пісаць", "пішу пішаш піша пішам пішаце пішуць",
         "буду пісаць будзеш пісаць будзе пісаць будзем пісаць будзеце пісаць будуць пісаць"),
        ("напісаць", "None None None None None None",
         "напішу напішаш напіша напішам напішаце напішуць"),
        # -нуць: perfective after a root with a vowel, imperfective without
        ("крыкнуць", "None None None None None None",
         "крыкну крыкнеш крыкне крыкнем крыкнеце крыкнуць"),
        # the source's выкапаць holds капаць's forms; the verb is perfective
        ("выкапаць", "None None None None None None",
         "выкапаю выкапаеш выкапае выкапаем выкапаеце выкапаюць"),
        ("гнуць", "гну гнеш гне гнем гнеце гнуць",
         "буду гнуць будзеш гнуць будзе гнуць будзем гнуць будзеце гнуць будуць гнуць"),
    ],
)
def test_future_by_aspect(word, present, future):
    r = conj(word)
    assert (words(r.present), words(r.future)) == (present, future)


# Every cell of the -ці and -чы verbs is filled.
@pytest.mark.parametrize("word", ["класці", "расці", "бегчы", "вучыцца", "несці", "пячы"])
def test_sci_chy_verbs_have_every_cell(word):
    r = conj(word)
    assert None not in list(r.present) + list(r.future) + list(r.past) + list(r.imperative)


# Source paradigms with the past masculine and the imperative singular
# swapped (павазіць) are put back, and вазіць, which the table reaches
# through павазіць, has them right too.
@pytest.mark.parametrize(
    "word,past,imperative",
    [("павазіць", "павазіў павазіла павазіла павазілі", "павазі павазіце"),
     ("вазіць", "вазіў вазіла вазіла вазілі", "вазі вазіце")],
)
def test_swapped_source_cells(word, past, imperative):
    r = conj(word)
    assert (words(r.past), words(r.imperative)) == (past, imperative)


def test_generated_table_is_written_in_belarusian_letters():
    import pathlib
    import re
    text = (pathlib.Path(__file__).resolve().parent.parent / "data" / "bel" / "overrides.tsv"
            ).read_text(encoding="utf-8")
    for line in text.splitlines():
        if line.startswith("#"):
            continue
        for cell in line.split("\t")[:-1]:
            assert cell == "-" or re.fullmatch(r"[\u0400-\u04ff'-]+", cell), (line, cell)


# A root without a vowel before -аваць stresses the endings (куём, куяце);
# a prefix meets a root in a vowel through the apostrophe (з'явіцца is
# perfective, a compound).
@pytest.mark.parametrize(
    "word,present,future",
    [
        ("каваць", "кую куеш куе куём куяце куюць", None),
        ("жаваць", "жую жуеш жуе жуём жуяце жуюць", None),
        ("будаваць", "будую будуеш будуе будуем будуеце будуюць", None),
        ("з'явіцца", "None None None None None None",
         "з'яўлюся з'явішся з'явіцца з'явімся з'явіцеся з'явяцца"),
    ],
)
def test_stress_and_apostrophe(word, present, future):
    r = conj(word)
    assert words(r.present) == present
    if future is not None:
        assert words(r.future) == future
