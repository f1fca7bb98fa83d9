"""Polish: cells from the override table; the rules make the infinitive and
the third-person past of a verb in -ć."""

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["być", "mieć", "robić", "czytać", "iść", "móc", "chcieć", "zrobić"]


def conj(word):
    return zelvo.conjugate(word, "pol")


@pytest.mark.parametrize(
    "word,present,future,past,imperative",
    [
        ("robić", ["robię", "robisz", "robi", "robimy", "robicie", "robią"], [None] * 6,
         ["robił", "robiła", "robiło", "robili", "robiły"], ["rób", "róbmy", "róbcie"]),
        ("zrobić", [None] * 6, ["zrobię", "zrobisz", "zrobi", "zrobimy", "zrobicie", "zrobią"],
         ["zrobił", "zrobiła", "zrobiło", "zrobili", "zrobiły"], ["zrób", "zróbmy", "zróbcie"]),
        # być alone of the imperfectives has a simple future.
        ("być", ["jestem", "jesteś", "jest", "jesteśmy", "jesteście", "są"],
         ["będę", "będziesz", "będzie", "będziemy", "będziecie", "będą"],
         ["był", "była", "było", "byli", "były"], ["bądź", "bądźmy", "bądźcie"]),
        ("czytać", ["czytam", "czytasz", "czyta", "czytamy", "czytacie", "czytają"], [None] * 6,
         ["czytał", "czytała", "czytało", "czytali", "czytały"],
         ["czytaj", "czytajmy", "czytajcie"]),
        # The past from the table where stem + ł is wrong.
        ("móc", ["mogę", "możesz", "może", "możemy", "możecie", "mogą"], [None] * 6,
         ["mógł", "mogła", "mogło", "mogli", "mogły"], [None] * 3),
        ("wziąć", [None] * 6, ["wezmę", "weźmiesz", "weźmie", "weźmiemy", "weźmiecie", "wezmą"],
         ["wziął", "wzięła", "wzięło", "wzięli", "wzięły"], ["weź", "weźmy", "weźcie"]),
    ],
)
def test_whole_tables(word, present, future, past, imperative):
    r = conj(word)
    assert (r.infinitive, r.present, r.future, r.past, r.imperative) == (
        word, present, future, past, imperative)


@pytest.mark.parametrize(
    "typed,infinitive,present,past,imperative",
    [
        # The pronoun follows every form of a reflexive verb.
        ("bać  się", "bać się", ["boję się", "boisz się", "boi się", "boimy się", "boicie się", "boją się"],
         ["bał się", "bała się", "bało się", "bali się", "bały się"], ["bój się", "bójmy się", "bójcie się"]),
        ("Myć Się", "myć się", ["myję się", "myjesz się", "myje się", "myjemy się", "myjecie się", "myją się"],
         ["mył się", "myła się", "myło się", "myli się", "myły się"], ["myj się", "myjmy się", "myjcie się"]),
    ],
)
def test_reflexive_verbs(typed, infinitive, present, past, imperative):
    r = conj(typed)
    assert (r.infinitive, r.present, r.past, r.imperative) == (infinitive, present, past, imperative)
    assert r.future == [None] * 6 and r.known


@pytest.mark.parametrize("word", ["się", " się", "bać się się", "się bać"])
def test_a_pronoun_alone_or_misplaced_is_refused(word):
    with pytest.raises(ValueError, match="not a Polish infinitive"):
        conj(word)


@pytest.mark.parametrize(
    "word,present,future,imperative",
    [
        # In no table: the guesser gives the forms of the source verbs with
        # the same ending, and with them the aspect (present or future).
        ("doceniać", ["doceniam", "doceniasz", "docenia", "doceniamy", "doceniacie", "doceniają"],
         [None] * 6, ["doceniaj", "doceniajmy", "doceniajcie"]),
        ("dziergać", ["dziergam", "dziergasz", "dzierga", "dziergamy", "dziergacie", "dziergają"],
         [None] * 6, ["dziergaj", "dziergajmy", "dziergajcie"]),
        ("kopnąć", [None] * 6, ["kopnę", "kopniesz", "kopnie", "kopniemy", "kopniecie", "kopną"],
         ["kopnij", "kopnijmy", "kopnijcie"]),
    ],
)
def test_unknown_verbs_get_a_whole_table(word, present, future, imperative):
    r = conj(word)
    assert r.known is False
    assert (r.present, r.future, r.imperative) == (present, future, imperative)
    assert None not in r.past and r.past[0] == {"kopnąć": "kopnął"}.get(word, word[:-1] + "ł")


@pytest.mark.parametrize(
    "word,past",
    [
        # -eć: e turns a outside the virile plural.
        ("zaszumieć", ["zaszumiał", "zaszumiała", "zaszumiało", "zaszumieli", "zaszumiały"]),
        # -ąć: ą in the masculine, ę elsewhere.
        ("przyciąć", ["przyciął", "przycięła", "przycięło", "przycięli", "przycięły"]),
        # iść and its kin, trzeć, the consonant stems.
        ("przyjść", ["przyszedł", "przyszła", "przyszło", "przyszli", "przyszły"]),
        ("rozejść", ["rozszedł", "rozeszła", "rozeszło", "rozeszli", "rozeszły"]),
        ("przejść", ["przeszedł", "przeszła", "przeszło", "przeszli", "przeszły"]),
        ("umrzeć", ["umarł", "umarła", "umarło", "umarli", "umarły"]),
        ("wynieść", ["wyniósł", "wyniosła", "wyniosło", "wynieśli", "wyniosły"]),
        ("przejeść", ["przejadł", "przejadła", "przejadło", "przejedli", "przejadły"]),
        ("iść", ["szedł", "szła", "szło", "szli", "szły"]),
    ],
)
def test_past_rules(word, past):
    assert conj(word).past == past


@pytest.mark.parametrize(
    "word,field,expected",
    [
        # Common verbs read by hand (audit).
        ("mieć", "past", ["miał", "miała", "miało", "mieli", "miały"]),
        ("chcieć", "present", ["chcę", "chcesz", "chce", "chcemy", "chcecie", "chcą"]),
        ("wiedzieć", "present", ["wiem", "wiesz", "wie", "wiemy", "wiecie", "wiedzą"]),
        ("jeść", "present", ["jem", "jesz", "je", "jemy", "jecie", "jedzą"]),
        ("dać", "future", ["dam", "dasz", "da", "damy", "dacie", "dadzą"]),
        ("pisać", "present", ["piszę", "piszesz", "pisze", "piszemy", "piszecie", "piszą"]),
        ("jechać", "present", ["jadę", "jedziesz", "jedzie", "jedziemy", "jedziecie", "jadą"]),
        ("piec", "past", ["piekł", "piekła", "piekło", "piekli", "piekły"]),
        ("rosnąć", "past", ["rósł", "rosła", "rosło", "rośli", "rosły"]),
        ("prosić", "imperative", ["proś", "prośmy", "proście"]),
        ("jeździć", "present", ["jeżdżę", "jeździsz", "jeździ", "jeździmy", "jeździcie",
                                "jeżdżą"]),
        # The source gives be's 1pl as "będziecie"; the hand row wins.
        ("być", "present", ["jestem", "jesteś", "jest", "jesteśmy", "jesteście", "są"]),
        # Common verbs the source lacks, added in the audit.
        ("przyjąć", "future", ["przyjmę", "przyjmiesz", "przyjmie", "przyjmiemy", "przyjmiecie",
                               "przyjmą"]),
        ("spojrzeć", "imperative", ["spójrz", "spójrzmy", "spójrzcie"]),
        ("pozwolić", "imperative", ["pozwól", "pozwólmy", "pozwólcie"]),
        ("opowiedzieć", "future", ["opowiem", "opowiesz", "opowie", "opowiemy", "opowiecie",
                                   "opowiedzą"]),
        ("zebrać", "future", ["zbiorę", "zbierzesz", "zbierze", "zbierzemy", "zbierzecie",
                              "zbiorą"]),
        # wysiąść: perfective imperative, not the imperfective's "wysiadaj".
        ("wysiąść", "imperative", ["wysiądź", "wysiądźmy", "wysiądźcie"]),
    ],
)
def test_audit(word, field, expected):
    assert getattr(conj(word), field) == expected


def test_hyphenated_key():
    assert conj("e-mailować").past[1] == "e-mailowała"


def test_key_without_c_takes_past_only_from_row():
    # "móc" does not end in ć: accepted for its row; "biec" too.
    assert conj("biec").past[0] == "biegł"
    assert conj("móc").infinitive == "móc"


@pytest.mark.parametrize("word", ["robic", "ro bić", "", "  ", "ć", "mó c", "robić!", "-", "-ć"])
def test_refused(word):
    with pytest.raises(ValueError, match="^not a Polish infinitive: "):
        conj(word)


@pytest.mark.parametrize("word,infinitive", [("ROBIĆ", "robić"), ("  Czytać ", "czytać"),
                                             ("ZAFROBIĆ", None)])
def test_capitals_fold_only_to_a_key(word, infinitive):
    if infinitive is None:
        # Not a key in lower case, and "Ć" is not "ć": no infinitive.
        with pytest.raises(ValueError):
            conj(word)
    else:
        assert conj(word).infinitive == infinitive


def test_repr():
    assert repr(conj("robić")) == 'PolishConjugation("robić")'


# The past the module builds from the infinitive's ending alone (no row
# for these verbs): the longest pattern that ends the word wins, and the
# prefix stays before the pattern's forms.
@pytest.mark.parametrize(
    "word,past",
    [
        ("zafrobić", "zafrobił zafrobiła zafrobiło zafrobili zafrobiły"),
        ("zaszumieć", "zaszumiał zaszumiała zaszumiało zaszumieli zaszumiały"),
        ("przyciąć", "przyciął przycięła przycięło przycięli przycięły"),
        ("przyjść", "przyszedł przyszła przyszło przyszli przyszły"),
        ("wzejść", "wzeszedł wzeszła wzeszło wzeszli wzeszły"),
        ("zetrzeć", "starł starła starło starli starły"),
        ("wyżreć", "wyżarł wyżarła wyżarło wyżarli wyżarły"),
        ("przepatrzeć", "przepatrzył przepatrzyła przepatrzyło przepatrzyli przepatrzyły"),
        ("rozwieźć", "rozwiózł rozwiozła rozwiozło rozwieźli rozwiozły"),
        ("wyleźć", "wylazł wylazła wylazło wyleźli wylazły"),
        ("wgryźć", "wgryzł wgryzła wgryzło wgryźli wgryzły"),
        ("ukłaść", "układł układła układło układli układły"),
        ("dosiąść", "dosiadł dosiadła dosiadło dosiedli dosiadły"),
        ("spleść", "splótł splotła splotło spletli splotły"),
        ("zamieść", "zamiótł zamiotła zamiotło zamietli zamiotły"),
        ("wytrząść", "wytrząsł wytrzęsła wytrzęsło wytrzęśli wytrzęsły"),
        ("podwieść", "podwiódł podwiodła podwiodło podwiedli podwiodły"),
        ("zgnieść", "zgniótł zgniotła zgniotło zgnietli zgniotły"),
        ("oprzeć", "oparł oparła oparło oparli oparły"),
        ("zawrzeć", "zawarł zawarła zawarło zawarli zawarły"),
    ],
)
def test_past_by_the_infinitive_ending(word, past):
    assert conj(word).past == past.split()


# known: a verb with an override row or a verb of the source, which cites
# a verb that is only reflexive with się; anything else is conjugated from
# its spelling alone.
@pytest.mark.parametrize(
    "word,known",
    [
        ("bać", True),        # a row (the source has only bać się)
        ("malować", True),    # a row, not in the source
        ("odkurzać", True),   # regular, a verb of the source
        ("abradować", True),  # the source has only abradować się
        ("Odkurzać", True),   # looked up lower-cased
        ("prasować", False),  # regular and not listed
        ("glorpować", False),  # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert zelvo.conjugate(word, "pol").known is known


# The aspect of a verb in no table, by its shape: a prefix makes a verb
# perfective (a simple future, no present) unless a secondary
# imperfective's suffix follows (-ywać, -awać, -chodzić); a verb without a
# prefix in -ować, -ić, -yć, -eć is imperfective.  A prefixed -ać verb is
# left to the guesser (doceniać above).
@pytest.mark.parametrize(
    "word,aspect,first,imperative",
    [
        ("zaglobować", "p", "zaglobuję", "zaglobuj"),
        ("przeglobować", "p", "przeglobuję", "przeglobuj"),
        ("globować", "i", "globuję", "globuj"),
        ("zimować", "i", "zimuję", "zimuj"),      # z before a vowel is no prefix
        ("wyczyścić", "p", None, "wyczyść"),
        ("pożyczyć", "p", "pożyczę", "pożycz"),
        ("zdementować", "p", "zdementuję", "zdementuj"),
        ("przepisywać", "i", "przepisuję", "przepisuj"),
        ("przychodzić", "i", "przychodzę", "przychodź"),
    ],
)
def test_aspect_of_unknown_verbs_by_shape(word, aspect, first, imperative):
    r = conj(word)
    filled, empty = (r.future, r.present) if aspect == "p" else (r.present, r.future)
    assert empty == [None] * 6
    assert None not in filled
    if first:
        assert filled[0] == first
    assert r.imperative[0] == imperative


# Infinitives in -c: the past and the present on the root's k or g
# (utłukł, utłukę, utłuczesz); biec, lec, rzec, ciec take -nę.
@pytest.mark.parametrize(
    "word,tense,finite,past,imperative",
    [
        ("utłuc", "future", ["utłukę", "utłuczesz", "utłucze", "utłuczemy", "utłuczecie", "utłuką"],
         ["utłukł", "utłukła", "utłukło", "utłukli", "utłukły"], "utłucz"),
        ("przepiec", "future",
         ["przepiekę", "przepieczesz", "przepiecze", "przepieczemy", "przepieczecie", "przepieką"],
         ["przepiekł", "przepiekła", "przepiekło", "przepiekli", "przepiekły"], "przepiecz"),
        ("zaprząc", "future",
         ["zaprzęgę", "zaprzężesz", "zaprzęże", "zaprzężemy", "zaprzężecie", "zaprzęgą"],
         ["zaprzągł", "zaprzęgła", "zaprzęgło", "zaprzęgli", "zaprzęgły"], "zaprzęż"),
        ("obiec", "future",
         ["obiegnę", "obiegniesz", "obiegnie", "obiegniemy", "obiegniecie", "obiegną"],
         ["obiegł", "obiegła", "obiegło", "obiegli", "obiegły"], "obiegnij"),
        ("strzyc", "present", ["strzygę", "strzyżesz", "strzyże", "strzyżemy", "strzyżecie", "strzygą"],
         ["strzygł", "strzygła", "strzygło", "strzygli", "strzygły"], "strzyż"),
        ("wywlec", "future",
         ["wywlekę", "wywleczesz", "wywlecze", "wywleczemy", "wywleczecie", "wywleką"],
         ["wywlókł", "wywlokła", "wywlokło", "wywlekli", "wywlokły"], "wywlecz"),
    ],
)
def test_infinitives_in_c(word, tense, finite, past, imperative):
    r = conj(word)
    other = "present" if tense == "future" else "future"
    assert (getattr(r, tense), getattr(r, other), r.past, r.imperative[0]) == (
        finite, [None] * 6, past, imperative)


@pytest.mark.parametrize("word,past", [
    # prząść and its compounds: a d-stem with ą in the masculine.
    ("zaprząść", ["zaprządł", "zaprzędła", "zaprzędło", "zaprzędli", "zaprzędły"]),
    ("prząść", ["prządł", "przędła", "przędło", "przędli", "przędły"]),
])
def test_past_of_prząść(word, past):
    assert conj(word).past == past


# A verb cited with sobie takes it after every form, as one with się.
@pytest.mark.parametrize("typed,present,future,past,imperative", [
    ("radzić sobie", ["radzę sobie", "radzisz sobie", "radzi sobie", "radzimy sobie",
                      "radzicie sobie", "radzą sobie"], [None] * 6,
     ["radził sobie", "radziła sobie", "radziło sobie", "radzili sobie", "radziły sobie"],
     ["radź sobie", "radźmy sobie", "radźcie sobie"]),
    ("Poradzić Sobie", [None] * 6, ["poradzę sobie", "poradzisz sobie", "poradzi sobie",
                                    "poradzimy sobie", "poradzicie sobie", "poradzą sobie"],
     ["poradził sobie", "poradziła sobie", "poradziło sobie", "poradzili sobie",
      "poradziły sobie"], ["poradź sobie", "poradźmy sobie", "poradźcie sobie"]),
])
def test_reflexive_with_sobie(typed, present, future, past, imperative):
    r = conj(typed)
    assert r.infinitive == typed.lower()
    assert (r.present, r.future, r.past, r.imperative) == (present, future, past, imperative)


# Consonant stems in -ść, -źć that no table lists: the 1sg and 3pl on the
# root of the past, the other persons and the imperative on the
# infinitive's root softened; kraść and paść take -nę, jeść is athematic.
@pytest.mark.parametrize("word,future,imperative", [
    ("rozpleść", ["rozplotę", "rozpleciesz", "rozplecie", "rozpleciemy", "rozpleciecie",
                  "rozplotą"], "rozpleć"),
    ("zaprząść", ["zaprzędę", "zaprzędziesz", "zaprzędzie", "zaprzędziemy", "zaprzędziecie",
                  "zaprzędą"], "zaprzędź"),
    ("przywieść", ["przywiodę", "przywiedziesz", "przywiedzie", "przywiedziemy",
                   "przywiedziecie", "przywiodą"], "przywiedź"),
    ("dowieźć", ["dowiozę", "dowieziesz", "dowiezie", "dowieziemy", "dowieziecie", "dowiozą"],
     "dowieź"),
    ("pokraść", ["pokradnę", "pokradniesz", "pokradnie", "pokradniemy", "pokradniecie",
                 "pokradną"], "pokradnij"),
    ("wyleźć", ["wylezę", "wyleziesz", "wylezie", "wyleziemy", "wyleziecie", "wylezą"], "wyleź"),
    ("dojeść", ["dojem", "dojesz", "doje", "dojemy", "dojecie", "dojedzą"], "dojedz"),
])
def test_consonant_stems_without_a_row(word, future, imperative):
    r = conj(word)
    assert r.known is False
    assert (r.present, r.future, r.imperative[0]) == ([None] * 6, future, imperative)


# An -ić verb in no table: its 1sg, 3pl and imperative from its stem
# (proszę, przenoś, czyszczę), the j-roots' presents with j (nadpiję).
@pytest.mark.parametrize("word,first,third_plural,imperative", [
    ("przenosić", "przenoszę", "przenoszą", "przenoś"),
    ("przewozić", "przewożę", "przewożą", "przewoź"),
    ("wyczyścić", "wyczyszczę", "wyczyszczą", "wyczyść"),
    ("rozjeździć", "rozjeżdżę", "rozjeżdżą", "rozjeźdź"),
    ("ozłocić", "ozłocę", "ozłocą", "ozłoć"),
    ("zgrobić", "zgrobię", "zgrobią", "zgrób"),
    ("zaćmić", "zaćmię", "zaćmią", "zaćmij"),
    ("nadpić", "nadpiję", "nadpiją", "nadpij"),
])
def test_ic_verbs_without_a_row(word, first, third_plural, imperative):
    r = conj(word)
    finite = r.future if r.future[0] else r.present
    assert (finite[0], finite[5], r.imperative[0]) == (first, third_plural, imperative)
    assert None not in finite


def test_a_rows_imperative_plural_hangs_on_its_singular():
    assert conj("wynieść").imperative == ["wynieś", "wynieśmy", "wynieście"]


# A row of the source that leaves persons of its present or future open
# takes them from the guesser and the rules, in the tense the row has; the
# -ować verbs take -uję where the guesser is silent, chować and its
# compounds -am.
@pytest.mark.parametrize("word,tense,finite", [
    ("kwilić", "present", ["kwilę", "kwilisz", "kwili", "kwilimy", "kwilicie", "kwilą"]),
    ("szklić", "present", ["szklę", "szklisz", "szkli", "szklimy", "szklicie", "szklą"]),
    ("przechować", "future",
     ["przechowam", "przechowasz", "przechowa", "przechowamy", "przechowacie", "przechowają"]),
])
def test_open_persons_are_filled(word, tense, finite):
    r = conj(word)
    other = "future" if tense == "present" else "present"
    assert (getattr(r, tense), getattr(r, other)) == (finite, [None] * 6)
