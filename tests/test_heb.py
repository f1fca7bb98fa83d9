"""Hebrew: the letter rules over the principal parts, the residue table, the
he-initial imperatives, the verbs read from their shape, and refusals."""

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["כתב", "דיבר", "הגיע", "התלבש", "נכנס", "קנה", "קם", "ישב"]


def conj(lemma):
    return zelvo.conjugate(lemma, "heb")


def test_worked_example():
    t = conj("כתב")
    assert t.lemma == "כתב"
    assert repr(t) == 'HebrewConjugation("כתב")'
    assert t.past == ["כתבתי", "כתבת", "כתבת", "כתב", "כתבה", "כתבנו", "כתבתם", "כתבתן", "כתבו", "כתבו"]
    assert t.present == ["כותב", "כותבת", "כותבים", "כותבות"]
    assert t.future == ["אכתוב", "תכתוב", "תכתבי", "יכתוב", "תכתוב", "נכתוב", "תכתבו", "תכתבנה",
                        "יכתבו", "תכתבנה"]
    assert t.imperative == ["כתוב", "כתבי", "כתבו", "כתבנה"]
    assert t.infinitive == "לכתוב"


# Row indices: past/future 0 1sg, 1 2sg m, 2 2sg f, 3 3sg m, 4 3sg f, 5 1pl,
# 6 2pl m, 7 2pl f, 8 3pl m, 9 3pl f; present/imperative 0 m sg, 1 f sg,
# 2 m pl, 3 f pl.
CELLS = [
    # hif'il: the yod of the stem drops before a consonant suffix only
    ("הגיע", "past", 0, "הגעתי"),
    ("הגיע", "past", 4, "הגיעה"),
    ("הגיע", "past", 8, "הגיעו"),
    ("הגיע", "present", 1, "מגיעה"),
    # a hollow root: קמה with the final mem made medial; the vav stays
    ("קם", "past", 4, "קמה"),
    ("קם", "present", 1, "קמה"),
    ("קם", "future", 2, "תקומי"),
    ("קם", "future", 8, "יקומו"),
    # nif'al
    ("נכנס", "present", 1, "נכנסת"),
    ("נבנה", "present", 1, "נבנית"),
    # tav and nun shared with the suffix
    ("ישן", "past", 5, "ישנו"),
    ("שבת", "past", 0, "שבתי"),
    ("שבת", "past", 6, "שבתם"),
    # a stem that ends in he
    ("קנה", "past", 0, "קניתי"),
    ("קנה", "past", 4, "קנתה"),
    ("קנה", "future", 7, "תקנינה"),
    ("קנה", "imperative", 3, "קנינה"),
    ("קנה", "infinitive", None, "לקנות"),
    # pi'el and hitpa'el
    ("דיבר", "future", 0, "אדבר"),
    ("דיבר", "imperative", 0, "דבר"),
    ("התלבש", "present", 3, "מתלבשות"),
]


# Read with a teacher's eye: each a fault the rules or the table had.
AUDIT = [
    ("ציין", "future", 7, "תציינה"),       # a doubled yod is a consonant
    ("הלווה", "past", 8, "הלוו"),          # never three vavs
    ("הלווה", "present", 3, "מלוות"),
    ("יצא", "imperative", 0, "צא"),
    ("נסע", "imperative", 3, "סענה"),
    ("ניצב", "future", 3, "ייצב"),         # a nif'al the source gives no future
    ("נדר", "imperative", 0, "נדור"),      # unlisted: the nun comes back
    ("נדר", "future", 0, "אדור"),          # unlisted: e after the alef, no yod
    ("נדר", "future", 3, "יידור"),
    ("גנב", "future", 7, "תגנובנה"),       # unlisted: the holam's vav is written
    # לקח drops its lamed as נתן drops its nun (the source has לקח, ליקוח)
    ("לקח", "imperative", 0, "קח"),
    ("לקח", "imperative", 1, "קחי"),
    ("לקח", "imperative", 2, "קחו"),
    ("לקח", "infinitive", None, "לקחת"),
    ("לקח", "future", 0, "אקח"),
    # יצא: the future of yod-initial pa'al, not the pi'el ייצא "export"
    ("יצא", "future", 0, "אצא"),
    ("יצא", "future", 1, "תצא"),
    ("יצא", "future", 2, "תצאי"),
    ("יצא", "future", 3, "יצא"),
    ("יצא", "future", 5, "נצא"),
    ("יצא", "future", 8, "יצאו"),
    ("יצא", "imperative", 1, "צאי"),
    # unlisted with alef first: the regular o future (the יאכל verbs are listed)
    ("אגר", "future", 0, "אאגור"),
    ("אגר", "future", 3, "יאגור"),
    ("אגר", "imperative", 0, "אגור"),
    ("אגר", "imperative", 3, "אגורנה"),
    ("אגר", "infinitive", None, "לאגור"),
    ("אכל", "future", 3, "יאכל"),
    ("אכל", "future", 0, "אוכל"),
    ("נגע", "infinitive", None, "לגעת"),   # the source has ליגוע
    ("נטע", "infinitive", None, "לטעת"),
    # יכול has no imperative
    ("יכול", "imperative", 0, None),
    ("יכול", "imperative", 3, None),
    ("יכול", "future", 0, "אוכל"),
]


@pytest.mark.parametrize("lemma, attr, index, form", CELLS + AUDIT)
def test_cells(lemma, attr, index, form):
    got = getattr(conj(lemma), attr)
    assert (got if index is None else got[index]) == form


# Hif'il, hitpa'el and nif'al imperatives begin with he; the hif'il's
# masculine singular loses its yod as its past does.
@pytest.mark.parametrize("lemma, imperative", [
    ("הגיע", ["הגע", "הגיעי", "הגיעו", "הגענה"]),
    ("התכנס", ["התכנס", "התכנסי", "התכנסו", "התכנסנה"]),
    ("נכנס", ["היכנס", "היכנסי", "היכנסו", "היכנסנה"]),
])
def test_he_imperatives(lemma, imperative):
    assert conj(lemma).imperative == imperative


def test_residue_future_cell_leaves_the_rest_to_the_rules():
    t = conj("לקח")
    assert t.future[0] == "אקח"  # the residue
    assert (t.future[1], t.future[5]) == ("תיקח", "ניקח")


def test_residue_present():
    assert conj("הגן").present[1] == "מגינה"


def test_verb_without_present():
    t = conj("היה")
    assert t.present == [None, None, None, None]
    assert t.past[0] == "הייתי" and t.future[0] == "אהיה" and t.infinitive == "להיות"


def test_verb_without_infinitive():
    t = conj("אבזר")
    assert t.infinitive is None
    assert t.past[0] == "אבזרתי" and t.future[0] == "אאבזר" and t.present[1] == "מאבזרת"


def test_past_spelled_apart_from_the_lemma():
    t = conj("אושר")
    assert t.lemma == "אושר"
    assert t.past[3] == "אשר" and t.future[3] == "יאשר"


# Verbs outside the lexicon: the parts read from the written past.
@pytest.mark.parametrize("lemma, future, present, infinitive", [
    ("גנב", "יגנוב", "גונב", "לגנוב"),        # pa'al
    ("שמע", "ישמע", "שומע", "לשמוע"),         # guttural third radical
    ("שתה", "ישתה", "שותה", "לשתות"),         # final he
    ("ירד", "ירד", "יורד", "לרדת"),           # yod-initial
    ("רץ", "ירוץ", "רץ", "לרוץ"),             # hollow
    ("סידר", "יסדר", "מסדר", "לסדר"),        # pi'el
    ("גילה", "יגלה", "מגלה", "לגלות"),
    ("תרגם", "יתרגם", "מתרגם", "לתרגם"),      # four radicals
    ("סודר", "יסודר", "מסודר", None),         # pu'al
    ("הזמין", "יזמין", "מזמין", "להזמין"),     # hif'il
    ("הוזמן", "יוזמן", "מוזמן", None),         # huf'al
    ("התרגש", "יתרגש", "מתרגש", "להתרגש"),    # hitpa'el
    ("הסתכל", "יסתכל", "מסתכל", "להסתכל"),    # sibilant before the tav
    ("נשבר", "יישבר", "נשבר", "להישבר"),      # nif'al
])
def test_unlisted_verbs(lemma, future, present, infinitive):
    t = conj(lemma)
    assert (t.future[3], t.present[0], t.infinitive) == (future, present, infinitive)
    assert t.past[3] == lemma


# A final letter typed inside the word, or a medial one at its end, is the
# same letter.
@pytest.mark.parametrize("typed, lemma", [("קמ", "קם"), ("ךתב", "כתב"), ("שמ", "שם")])
def test_final_letters_typed_medial_or_final(typed, lemma):
    assert conj(typed).lemma == lemma


@pytest.mark.parametrize("text", [
    "כ תב", "כָּתַב", "ק", "write", "כתב1", "", "   ",
])
def test_refused(text):
    with pytest.raises(ValueError, match="^not a Hebrew verb we know: "):
        conj(text)


def test_white_space_around_the_lemma_is_not_part_of_it():
    assert conj(" כתב ") == conj("כתב")


def test_every_row_conjugates():
    from pathlib import Path
    table = Path(__file__).resolve().parent.parent / "data" / "heb" / "lexicon.tsv"
    lemmas = [l.split("\t")[0] for l in table.read_text(encoding="utf-8").splitlines()
              if l and not l.startswith("#")]
    assert len(lemmas) > 900
    for lemma in lemmas:
        t = conj(lemma)
        for row in (t.past, t.future):
            assert all(row), lemma
        # Only the modal יכול has no imperative.
        if lemma == "יכול":
            assert t.imperative == [None] * 4
        else:
            assert all(t.imperative), lemma
        for cell in t.past + t.future + t.imperative + t.present + [t.infinitive]:
            assert cell != ""


@pytest.mark.parametrize(
    "text, known",
    [
        ("כתב", True),    # a row of the lexicon
        ("שמ", True),     # שם's row, typed with a medial mem at the end
        ("נהיה", True),   # parts guessed, but listed by the source
        ("שרבט", False),  # real, parts guessed from its letters
        ("גלגש", False),  # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(text, known):
    assert conj(text).known is known


# Verbs that no table lists, one per binyan and root shape: the parts read
# from the written past must give the whole table, and known must say so.
@pytest.mark.parametrize("lemma,cells", [
    # pa'al
    ("שמר", {
        "past": ["שמרתי", "שמרת", "שמרת", "שמר", "שמרה", "שמרנו", "שמרתם", "שמרתן", "שמרו", "שמרו"],
        "present": ["שומר", "שומרת", "שומרים", "שומרות"],
        "future": ["אשמור", "תשמור", "תשמרי", "ישמור", "תשמור", "נשמור", "תשמרו", "תשמורנה", "ישמרו", "תשמורנה"],
        "imperative": ["שמור", "שמרי", "שמרו", "שמורנה"],
        "infinitive": "לשמור",
    }),
    # pa'al, final he
    ("צפה", {
        "past": ["צפיתי", "צפית", "צפית", "צפה", "צפתה", "צפינו", "צפיתם", "צפיתן", "צפו", "צפו"],
        "present": ["צופה", "צופה", "צופים", "צופות"],
        "future": ["אצפה", "תצפה", "תצפי", "יצפה", "תצפה", "נצפה", "תצפו", "תצפינה", "יצפו", "תצפינה"],
        "imperative": ["צפה", "צפי", "צפו", "צפינה"],
        "infinitive": "לצפות",
    }),
    # pi'el
    ("ליטף", {
        "past": ["ליטפתי", "ליטפת", "ליטפת", "ליטף", "ליטפה", "ליטפנו", "ליטפתם", "ליטפתן", "ליטפו", "ליטפו"],
        "present": ["מלטף", "מלטפת", "מלטפים", "מלטפות"],
        "future": ["אלטף", "תלטף", "תלטפי", "ילטף", "תלטף", "נלטף", "תלטפו", "תלטפנה", "ילטפו", "תלטפנה"],
        "imperative": ["לטף", "לטפי", "לטפו", "לטפנה"],
        "infinitive": "ללטף",
    }),
    # four radicals, final kaf inside the word
    ("לכלך", {
        "past": ["לכלכתי", "לכלכת", "לכלכת", "לכלך", "לכלכה", "לכלכנו", "לכלכתם", "לכלכתן", "לכלכו", "לכלכו"],
        "present": ["מלכלך", "מלכלכת", "מלכלכים", "מלכלכות"],
        "future": ["אלכלך", "תלכלך", "תלכלכי", "ילכלך", "תלכלך", "נלכלך", "תלכלכו", "תלכלכנה", "ילכלכו", "תלכלכנה"],
        "imperative": ["לכלך", "לכלכי", "לכלכו", "לכלכנה"],
        "infinitive": "ללכלך",
    }),
    # hif'il
    ("הדפיס", {
        "past": ["הדפסתי", "הדפסת", "הדפסת", "הדפיס", "הדפיסה", "הדפסנו", "הדפסתם", "הדפסתן", "הדפיסו", "הדפיסו"],
        "present": ["מדפיס", "מדפיסה", "מדפיסים", "מדפיסות"],
        "future": ["אדפיס", "תדפיס", "תדפיסי", "ידפיס", "תדפיס", "נדפיס", "תדפיסו", "תדפסנה", "ידפיסו", "תדפסנה"],
        "imperative": ["הדפס", "הדפיסי", "הדפיסו", "הדפסנה"],
        "infinitive": "להדפיס",
    }),
    # hitpa'el
    ("התכתב", {
        "past": ["התכתבתי", "התכתבת", "התכתבת", "התכתב", "התכתבה", "התכתבנו", "התכתבתם", "התכתבתן", "התכתבו", "התכתבו"],
        "present": ["מתכתב", "מתכתבת", "מתכתבים", "מתכתבות"],
        "future": ["אתכתב", "תתכתב", "תתכתבי", "יתכתב", "תתכתב", "נתכתב", "תתכתבו", "תתכתבנה", "יתכתבו", "תתכתבנה"],
        "imperative": ["התכתב", "התכתבי", "התכתבו", "התכתבנה"],
        "infinitive": "להתכתב",
    }),
    # nif'al
    ("נשמר", {
        "past": ["נשמרתי", "נשמרת", "נשמרת", "נשמר", "נשמרה", "נשמרנו", "נשמרתם", "נשמרתן", "נשמרו", "נשמרו"],
        "present": ["נשמר", "נשמרת", "נשמרים", "נשמרות"],
        "future": ["אשמר", "תישמר", "תישמרי", "יישמר", "תישמר", "נישמר", "תישמרו", "תישמרנה", "יישמרו", "תישמרנה"],
        "imperative": ["הישמר", "הישמרי", "הישמרו", "הישמרנה"],
        "infinitive": "להישמר",
    }),
])
def test_unknown_verbs_get_whole_tables(lemma, cells):
    t = conj(lemma)
    assert t.known is False
    assert {name: getattr(t, name) for name in cells} == cells


# The nif'al's first person future: no yod after the alef (e), but before a
# throat letter or resh (tsere), and in the nif'al of a yod-initial root.
@pytest.mark.parametrize("lemma, first", [
    ("נשאר", "אשאר"), ("נכנס", "אכנס"), ("נקנה", "אקנה"), ("נשמר", "אשמר"),
    ("נאבק", "איאבק"), ("נהרג", "איהרג"), ("נרשם", "אירשם"), ("נולד", "איוולד"),
])
def test_nifal_first_person_future(lemma, first):
    assert conj(lemma).future[0] == first


# Two closed classes of pa'al: the hollow roots with i (ישים, not ישום) and
# the alef-initial verbs of the יאכל type (first person אוכל).
@pytest.mark.parametrize("lemma, future, infinitive", [
    ("שם", ["אשים", "תשים", "תשימי", "ישים", "תשים", "נשים", "תשימו", "תשמנה", "ישימו", "תשמנה"], "לשים"),
    ("בן", ["אבין", "תבין", "תביני", "יבין", "תבין", "נבין", "תבינו", "תבנה", "יבינו", "תבנה"], "לבין"),
    ("שר", ["אשיר", "תשיר", "תשירי", "ישיר", "תשיר", "נשיר", "תשירו", "תשרנה", "ישירו", "תשרנה"], "לשיר"),
    ("אכל", ["אוכל", "תאכל", "תאכלי", "יאכל", "תאכל", "נאכל", "תאכלו", "תאכלנה", "יאכלו", "תאכלנה"], "לאכול"),
    # the holam of the first person written with its vav (not אבד)
    ("אבד", ["אובד", "תאבד", "תאבדי", "יאבד", "תאבד", "נאבד", "תאבדו", "תאבדנה", "יאבדו", "תאבדנה"], "לאבוד"),
    # an alef that stays a consonant: אאבל, not אובל
    ("אבל", ["אאבל", "תאבל", "תאבלי", "יאבל", "תאבל", "נאבל", "תאבלו", "תאבלנה", "יאבלו", "תאבלנה"], "לאבול"),
])
def test_closed_pa_al_classes(lemma, future, infinitive):
    t = conj(lemma)
    assert (t.future, t.infinitive) == (future, infinitive)
