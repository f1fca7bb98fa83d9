"""Tatar: cells by feature tag, from the override table or by rule."""

import pytest

import zelvo

BENCH_VERBS = ["килү", "бару", "уйнау", "эшләү", "кайту", "күтәрү", "язу", "эчү"]


def conj(word):
    return zelvo.conjugate(word, "tat")


def test_kilu_whole_table():
    r = conj("килү")
    assert r.infinitive == "килү"
    assert r.present == ["киләм", "киләсең", "килә", "киләбез", "киләсез", "киләләр"]
    assert r.past == ["килдем", "килдең", "килде", "килдек", "килдегез", "килделәр"]
    # A row: кил- is one of the verbs with the narrow future (килер).
    assert r.future == ["килермен", "килерсең", "килер", "килербез", "килерсез", "килерләр"]
    assert r.conditional == ["килсәм", "килсәң", "килсә", "килсәк", "килсәгез", "килсәләр"]
    assert r.imperative == ["кил", "килегез"]


# present 1sg and 3pl, past 1sg, future 1sg, conditional 1pl, imperative
@pytest.mark.parametrize(
    "word,present,present3pl,past,future,cond,imperative",
    [
        ("уйнау", "уйныйм", "уйныйлар", "уйнадым", "уйнармын", "уйнасак", ["уйна", "уйнагыз"]),
        ("эшләү", "эшлим", "эшлиләр", "эшләдем", "эшләрмен", "эшләсәк", ["эшлә", "эшләгез"]),
        ("кайту", "кайтам", "кайталар", "кайттым", "кайтармын", "кайтсак", ["кайт", "кайтыгыз"]),
        ("күтәрү", "күтәрәм", "күтәрәләр", "күтәрдем", "күтәрермен", "күтәрсәк",
         ["күтәр", "күтәрегез"]),
        ("эчү", "эчәм", "эчәләр", "эчтем", "эчәрмен", "эчсәк", ["эч", "эчегез"]),
        ("язу", "язам", "язалар", "яздым", "язармын", "язсак", ["яз", "языгыз"]),
        # Rows: the narrow future of бару and its kin.
        ("бару", "барам", "баралар", "бардым", "барырмын", "барсак", ["бар", "барыгыз"]),
        ("алу", "алам", "алалар", "алдым", "алырмын", "алсак", ["ал", "алыгыз"]),
        ("бирү", "бирәм", "бирәләр", "бирдем", "бирермен", "бирсәк", ["бир", "бирегез"]),
        ("керү", "керәм", "керәләр", "кердем", "керермен", "керсәк", ["кер", "керегез"]),
        # A final г/б is к/п before a consonant and at the end.
        ("чыгу", "чыгам", "чыгалар", "чыктым", "чыгармын", "чыксак", ["чык", "чыгыгыз"]),
        ("табу", "табам", "табалар", "таптым", "табармын", "тапсак", ["тап", "табыгыз"]),
        # к after a vowel hides the stem's ы/е: уку is укы-у.
        ("уку", "укыйм", "укыйлар", "укыдым", "укырмын", "укысак", ["укы", "укыгыз"]),
        # Stems in й take -ю: й and the vowel after it are written я, е.
        ("кую", "куям", "куялар", "куйдым", "куярмын", "куйсак", ["куй", "куегыз"]),
        ("тыю", "тыям", "тыялар", "тыйдым", "тыярмын", "тыйсак", ["тый", "тыегыз"]),
        ("сөю", "сөям", "сөяләр", "сөйдем", "сөярмен", "сөйсәк", ["сөй", "сөегез"]),
        ("елмаю", "елмаям", "елмаялар", "елмайдым", "елмаермын", "елмайсак",
         ["елмай", "елмаегыз"]),
        ("кию", "киям", "кияләр", "кидем", "киярмен", "кисәк", ["ки", "кигез"]),
    ],
)
def test_cells(word, present, present3pl, past, future, cond, imperative):
    r = conj(word)
    assert (r.present[0], r.present[5], r.past[0], r.future[0], r.conditional[3],
            r.imperative) == (present, present3pl, past, future, cond, imperative)


def test_bar_future_from_the_row():
    assert conj("бару").future == ["барырмын", "барырсың", "барыр", "барырбыз", "барырсыз",
                                   "барырлар"]


@pytest.mark.parametrize("text,infinitive", [(" килү ", "килү"), ("БАРУ", "бару"),
                                             ("Килү", "килү"), ("КИЛҮ", "килү"),
                                             ("Ярдәм  Итү", "ярдәм итү")])
def test_accepted(text, infinitive):
    assert conj(text).infinitive == infinitive


def test_capitals_conjugate_as_lower_case():
    assert conj("УКУ").present == conj("уку").present


# A noun and a light verb: the verb is conjugated, the words before it stay.
def test_compound():
    r = conj("ярдәм итү")
    assert r.infinitive == "ярдәм итү"
    assert r.present == ["ярдәм итәм", "ярдәм итәсең", "ярдәм итә", "ярдәм итәбез",
                         "ярдәм итәсез", "ярдәм итәләр"]
    assert r.past == ["ярдәм иттем", "ярдәм иттең", "ярдәм итте", "ярдәм иттек",
                      "ярдәм иттегез", "ярдәм иттеләр"]
    assert r.future == ["ярдәм итәрмен", "ярдәм итәрсең", "ярдәм итәр", "ярдәм итәрбез",
                        "ярдәм итәрсез", "ярдәм итәрләр"]
    assert r.conditional == ["ярдәм итсәм", "ярдәм итсәң", "ярдәм итсә", "ярдәм итсәк",
                             "ярдәм итсәгез", "ярдәм итсәләр"]
    assert r.imperative == ["ярдәм ит", "ярдәм итегез"]


@pytest.mark.parametrize("text", ["", "кил", "килү дә", "ярдәм ү", "у", "ү", "ю", "kilü",
                                  "килү1"])
def test_refused(text):
    with pytest.raises(ValueError) as e:
        conj(text)
    assert str(e.value).startswith("not a Tatar verbal noun: ")


def test_class_conventions():
    r = conj("килү")
    assert repr(r) == 'TatarConjugation("килү")'
    assert type(r).__doc__ == "The conjugation table of one Tatar verb."
    assert list(type(r)._fields) == [
        "infinitive", "present", "past", "future", "conditional", "imperative"]


@pytest.mark.parametrize(
    "text, known",
    [
        ("бару", True),   # a row of the override table (its future барыр)
        ("бирү", True),   # the same, front harmony
        ("язу", False),   # real, built by rule: the Latin-script source cannot vouch for it
        ("кайтып килү", True),  # its verb has a row
        ("ярдәм итү", False),
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(text, known):
    assert conj(text).known is known
