"""Tamil: six stems per verb from the lexicon or guessed from the root."""

import pytest

import zelvo

BENCH_VERBS = ["பேசு", "செய்", "போ", "வா", "கேள்", "படி", "இரு", "சாப்பிடு"]

VIRAMA = "\u0bcd"


def conj(word):
    return zelvo.conjugate(word, "tam")


def well_formed(word):
    """Tamil letters only; every vowel sign or virama after a consonant."""
    for i, c in enumerate(word):
        assert "\u0b82" <= c <= "\u0bd7", word
        if "\u0bbe" <= c <= "\u0bcd":
            assert i > 0 and "\u0b95" <= word[i - 1] <= "\u0bb9", word
    return True


def cells(r):
    return (r.present + r.past + r.future + r.imperative
            + [r.root, r.infinitive, r.adverbial, r.relative_past, r.relative_present,
               r.relative_future, r.conditional])


def test_agatru_whole_table():
    r = conj("அகற்று")
    assert r.present == ["அகற்றுகிறேன்", "அகற்றுகிறோம்", "அகற்றுகிறாய்", "அகற்றுகிறீர்கள்",
                         "அகற்றுகிறான்", "அகற்றுகிறாள்", "அகற்றுகிறார்", "அகற்றுகிறது",
                         "அகற்றுகிறார்கள்", "அகற்றுகின்றன"]
    assert r.past == ["அகற்றினேன்", "அகற்றினோம்", "அகற்றினாய்", "அகற்றினீர்கள்",
                      "அகற்றினான்", "அகற்றினாள்", "அகற்றினார்", "அகற்றியது",
                      "அகற்றினார்கள்", "அகற்றின"]
    assert r.future == ["அகற்றுவேன்", "அகற்றுவோம்", "அகற்றுவாய்", "அகற்றுவீர்கள்",
                        "அகற்றுவான்", "அகற்றுவாள்", "அகற்றுவார்", "அகற்றும்",
                        "அகற்றுவார்கள்", "அகற்றுவன"]
    assert (r.root, r.infinitive, r.adverbial, r.relative_past, r.relative_present,
            r.relative_future, r.conditional, r.imperative) == (
        "அகற்று", "அகற்ற", "அகற்றி", "அகற்றிய", "அகற்றுகிற", "அகற்றும்", "அகற்றினால்",
        ["அகற்று", "அகற்றுங்கள்"])


# present 1sg, present 3pl neut, past 1sg, past 3sg neut, past 3pl neut,
# future 1sg, future 3sg neut, infinitive, adverbial, relative past,
# conditional, imperative plural
@pytest.mark.parametrize(
    "root,row",
    [
        ("அகல்", ["அகல்கிறேன்", "அகல்கின்றன", "அகன்றேன்", "அகன்றது", "அகன்றன", "அகல்வேன்",
                 "அகலும்", "அகல", "அகன்று", "அகன்ற", "அகன்றால்", "அகலுங்கள்"]),
        # strong throughout: the present too takes க்க
        ("அகை", ["அகைக்கிறேன்", "அகைக்கின்றன", "அகைத்தேன்", "அகைத்தது", "அகைத்தன",
                "அகைப்பேன்", "அகைக்கும்", "அகைக்க", "அகைத்து", "அகைத்த", "அகைத்தால்",
                "அகையுங்கள்"]),
        ("கேள்", ["கேட்கிறேன்", "கேட்கின்றன", "கேட்டேன்", "கேட்டது", "கேட்டன", "கேட்பேன்",
                 "கேட்கும்", "கேட்க", "கேட்டு", "கேட்ட", "கேட்டால்", "கேளுங்கள்"]),
        # போன் after a vowel: போய், போயின
        ("போ", ["போகிறேன்", "போகின்றன", "போனேன்", "போனது", "போயின", "போவேன்", "போகும்",
               "போக", "போய்", "போன", "போனால்", "போங்கள்"]),
        ("ஆகு", ["ஆகிறேன்", "ஆகின்றன", "ஆனேன்", "ஆனது", "ஆயின", "ஆவேன்", "ஆகும்", "ஆக",
                "ஆய்", "ஆன", "ஆனால்", "ஆகுங்கள்"]),
        ("வா", ["வருகிறேன்", "வருகின்றன", "வந்தேன்", "வந்தது", "வந்தன", "வருவேன்", "வரும்",
               "வர", "வந்து", "வந்த", "வந்தால்", "வாருங்கள்"]),
        ("இரு", ["இருக்கிறேன்", "இருக்கின்றன", "இருந்தேன்", "இருந்தது", "இருந்தன",
                "இருப்பேன்", "இருக்கும்", "இருக்க", "இருந்து", "இருந்த", "இருந்தால்",
                "இருங்கள்"]),
        ("செய்", ["செய்கிறேன்", "செய்கின்றன", "செய்தேன்", "செய்தது", "செய்தன", "செய்வேன்",
                 "செய்யும்", "செய்ய", "செய்து", "செய்த", "செய்தால்", "செய்யுங்கள்"]),
        ("நில்", ["நிற்கிறேன்", "நிற்கின்றன", "நின்றேன்", "நின்றது", "நின்றன", "நிற்பேன்",
                 "நிற்கும்", "நிற்க", "நின்று", "நின்ற", "நின்றால்", "நில்லுங்கள்"]),
        ("படி", ["படிக்கிறேன்", "படிக்கின்றன", "படித்தேன்", "படித்தது", "படித்தன",
                "படிப்பேன்", "படிக்கும்", "படிக்க", "படித்து", "படித்த", "படித்தால்",
                "படியுங்கள்"]),
        ("நட", ["நடக்கிறேன்", "நடக்கின்றன", "நடந்தேன்", "நடந்தது", "நடந்தன", "நடப்பேன்",
               "நடக்கும்", "நடக்க", "நடந்து", "நடந்த", "நடந்தால்", "நடவுங்கள்"]),
        ("விடு", ["விடுகிறேன்", "விடுகின்றன", "விட்டேன்", "விட்டது", "விட்டன", "விடுவேன்",
                 "விடும்", "விட", "விட்டு", "விட்ட", "விட்டால்", "விடுங்கள்"]),
        ("கொடு", ["கொடுக்கிறேன்", "கொடுக்கின்றன", "கொடுத்தேன்", "கொடுத்தது", "கொடுத்தன",
                 "கொடுப்பேன்", "கொடுக்கும்", "கொடுக்க", "கொடுத்து", "கொடுத்த",
                 "கொடுத்தால்", "கொடுங்கள்"]),
        ("தெரி", ["தெரிகிறேன்", "தெரிகின்றன", "தெரிந்தேன்", "தெரிந்தது", "தெரிந்தன",
                 "தெரிவேன்", "தெரியும்", "தெரிய", "தெரிந்து", "தெரிந்த", "தெரிந்தால்",
                 "தெரியுங்கள்"]),
        ("வாழ்", ["வாழ்கிறேன்", "வாழ்கின்றன", "வாழ்ந்தேன்", "வாழ்ந்தது", "வாழ்ந்தன",
                 "வாழ்வேன்", "வாழும்", "வாழ", "வாழ்ந்து", "வாழ்ந்த", "வாழ்ந்தால்",
                 "வாழுங்கள்"]),
    ],
)
def test_listed_verbs(root, row):
    r = conj(root)
    assert [r.present[0], r.present[9], r.past[0], r.past[7], r.past[9], r.future[0],
            r.future[7], r.infinitive, r.adverbial, r.relative_past, r.conditional,
            r.imperative[1]] == row


# Roots the lexicon does not list: present root + கிறேன், future root + வேன்,
# and the rest guessed from the last letter.
# present 1sg, past 1sg, past 3sg neut, future 1sg, um, infinitive,
# adverbial, imperative plural
@pytest.mark.parametrize(
    "root,row",
    [
        ("கழற்று", ["கழற்றுகிறேன்", "கழற்றினேன்", "கழற்றியது", "கழற்றுவேன்", "கழற்றும்",
                   "கழற்ற", "கழற்றி", "கழற்றுங்கள்"]),
        # a ை root: strong past, infinitive and um; present and future weak
        ("குவை", ["குவைகிறேன்", "குவைத்தேன்", "குவைத்தது", "குவைவேன்", "குவைக்கும்",
                 "குவைக்க", "குவைத்து", "குவையுங்கள்"]),
        # a virama root: past in த், the vowel joined at the virama
        ("உதிர்", ["உதிர்கிறேன்", "உதிர்ந்தேன்", "உதிர்ந்தது", "உதிர்வேன்", "உதிரும்",
                  "உதிர", "உதிர்ந்து", "உதிருங்கள்"]),
        # ய் after a long vowel takes ந்த் and is not doubled
        ("வேய்", ["வேய்கிறேன்", "வேய்ந்தேன்", "வேய்ந்தது", "வேய்வேன்", "வேயும்", "வேய",
                 "வேய்ந்து", "வேயுங்கள்"]),
        # ள் and ல் with த் are written ண்ட், ன்ற்
        ("துள்", ["துள்கிறேன்", "துண்டேன்", "துண்டது", "துள்வேன்", "துள்ளும்", "துள்ள",
                 "துண்டு", "துள்ளுங்கள்"]),
        ("சுழல்", ["சுழல்கிறேன்", "சுழன்றேன்", "சுழன்றது", "சுழல்வேன்", "சுழலும்", "சுழல",
                  "சுழன்று", "சுழலுங்கள்"]),
        # a compound in -படு doubles its consonant in the past
        ("பெருமைப்படு", ["பெருமைப்படுகிறேன்", "பெருமைப்பட்டேன்", "பெருமைப்பட்டது",
                        "பெருமைப்படுவேன்", "பெருமைப்படும்", "பெருமைப்பட", "பெருமைப்பட்டு",
                        "பெருமைப்படுங்கள்"]),
    ],
)
def test_unlisted_roots(root, row):
    r = conj(root)
    assert [r.present[0], r.past[0], r.past[7], r.future[0], r.relative_future, r.infinitive,
            r.adverbial, r.imperative[1]] == row


# An unlisted compound ending in a listed verb takes that verb's stems:
# present 1sg, past 1sg, future 1sg, infinitive, imperative plural.
@pytest.mark.parametrize(
    "root,row",
    [
        ("கொண்டுவா", ["கொண்டுவருகிறேன்", "கொண்டுவந்தேன்", "கொண்டுவருவேன்", "கொண்டுவர",
                      "கொண்டுவாருங்கள்"]),
        ("பார்த்துக்கொள்", ["பார்த்துக்கொள்கிறேன்", "பார்த்துக்கொண்டேன்", "பார்த்துக்கொள்வேன்",
                           "பார்த்துக்கொள்ள", "பார்த்துக்கொள்ளுங்கள்"]),
        # a base that begins with a vowel is written as its sign
        ("காத்திரு", ["காத்திருக்கிறேன்", "காத்திருந்தேன்", "காத்திருப்பேன்", "காத்திருக்க",
                     "காத்திருங்கள்"]),
        ("தேர்ந்தெடு", ["தேர்ந்தெடுக்கிறேன்", "தேர்ந்தெடுத்தேன்", "தேர்ந்தெடுப்பேன்",
                       "தேர்ந்தெடுக்க", "தேர்ந்தெடுங்கள்"]),
        ("தயாராகு", ["தயாராகிறேன்", "தயாரானேன்", "தயாராவேன்", "தயாராக", "தயாராகுங்கள்"]),
        ("உதவிசெய்", ["உதவிசெய்கிறேன்", "உதவிசெய்தேன்", "உதவிசெய்வேன்", "உதவிசெய்ய",
                     "உதவிசெய்யுங்கள்"]),
    ],
)
def test_unlisted_compounds(root, row):
    r = conj(root)
    assert [r.present[0], r.past[0], r.future[0], r.infinitive, r.imperative[1]] == row


@pytest.mark.parametrize(
    "root", ["பேசு", "கழற்று", "குவை", "உதிர்", "வேய்", "துள்", "சுழல்", "கற", "ஈ", "ஔ",
             "அகல்", "போ", "ஆகு", "க", "கொ", "காத்திரு", "தயாராகு"])
def test_every_cell_well_formed(root):
    assert all(well_formed(c) for c in cells(conj(root)))


def test_paysu_weak_past():
    # the past in -இன்: பேசி, பேசியது
    r = conj("பேசு")
    assert (r.present[0], r.past[0], r.past[7], r.future[0], r.adverbial) == (
        "பேசுகிறேன்", "பேசினேன்", "பேசியது", "பேசுவேன்", "பேசி")


@pytest.mark.parametrize("text,root", [(" அகல் ", "அகல்"), ("அகல்\t", "அகல்"),
                                       # decomposed ொ (ெ + ா) is composed
                                       ("கொ\u0bc6\u0bbeள்".replace("ொ", "", 1), "கொள்")])
def test_trimmed_and_composed(text, root):
    assert conj(text).root == root


@pytest.mark.parametrize(
    "text", ["", "   ", "அகல் அகல்", "agal", "அகல்1", "௧", "்", "க்்", "கா்", "அு", "ஃ",
             "அகலஃ", "பேசு\u200c"])
def test_refused(text):
    with pytest.raises(ValueError, match="^not a Tamil verb root$"):
        conj(text)


def test_repr():
    assert repr(conj("பேசு")).startswith("TamilConjugation(")


# Tamil has no public paradigms: a verb is known when the lexicon lists it,
# or the verb that ends it as a compound (its stems are then the lexicon's);
# a root whose stems are guessed from its last letter is not.
@pytest.mark.parametrize(
    "root,known",
    [
        ("பேசு", True),            # a lexicon row
        ("எடுத்துக்கொள்", True),    # a compound with its own row
        ("கொண்டுவா", True),        # கொண்டு + வா, on the row of வா
        ("காத்திரு", True),        # காத்த் + இரு, a vowel-initial base
        ("பொட்டளு", False),        # made up: stems from its final ு
        ("மிண்டு", False),         # not listed: a guessed doubling past
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(root, known):
    assert conj(root).known is known
