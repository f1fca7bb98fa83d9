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
        # ல் with த் is written ன்ற்
        ("சுழல்", ["சுழல்கிறேன்", "சுழல்கின்றன", "சுழன்றேன்", "சுழன்றது", "சுழன்றன",
                  "சுழல்வேன்", "சுழலும்", "சுழல", "சுழன்று", "சுழன்ற", "சுழன்றால்",
                  "சுழலுங்கள்"]),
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


# Roots the lexicon does not list, one of each class the spelling decides:
# present 1sg, present 3pl neut, past 1sg, past 3sg m, past 3sg neut,
# past 3pl neut, future 1sg, future 3sg m, um (future 3sg neut and future
# relative participle), infinitive, adverbial, relative past, conditional,
# imperative plural.
@pytest.mark.parametrize(
    "root,row",
    [
        # a ு root: weak, past in -இன்
        ("கழற்று", ["கழற்றுகிறேன்", "கழற்றுகின்றன", "கழற்றினேன்", "கழற்றினான்", "கழற்றியது",
                   "கழற்றின", "கழற்றுவேன்", "கழற்றுவான்", "கழற்றும்", "கழற்ற", "கழற்றி",
                   "கழற்றிய", "கழற்றினால்", "கழற்றுங்கள்"]),
        ("மடக்கு", ["மடக்குகிறேன்", "மடக்குகின்றன", "மடக்கினேன்", "மடக்கினான்", "மடக்கியது",
                   "மடக்கின", "மடக்குவேன்", "மடக்குவான்", "மடக்கும்", "மடக்க", "மடக்கி",
                   "மடக்கிய", "மடக்கினால்", "மடக்குங்கள்"]),
        ("வருடு", ["வருடுகிறேன்", "வருடுகின்றன", "வருடினேன்", "வருடினான்", "வருடியது", "வருடின",
                  "வருடுவேன்", "வருடுவான்", "வருடும்", "வருட", "வருடி", "வருடிய", "வருடினால்",
                  "வருடுங்கள்"]),
        # a compound in -படு doubles its consonant in the past
        ("பெருமைப்படு", ["பெருமைப்படுகிறேன்", "பெருமைப்படுகின்றன", "பெருமைப்பட்டேன்",
                        "பெருமைப்பட்டான்", "பெருமைப்பட்டது", "பெருமைப்பட்டன",
                        "பெருமைப்படுவேன்", "பெருமைப்படுவான்", "பெருமைப்படும்", "பெருமைப்பட",
                        "பெருமைப்பட்டு", "பெருமைப்பட்ட", "பெருமைப்பட்டால்",
                        "பெருமைப்படுங்கள்"]),
        # a ை or ி root: strong throughout, the present (க்கிற்) and the
        # future (ப்ப்) too
        ("குவை", ["குவைக்கிறேன்", "குவைக்கின்றன", "குவைத்தேன்", "குவைத்தான்", "குவைத்தது",
                 "குவைத்தன", "குவைப்பேன்", "குவைப்பான்", "குவைக்கும்", "குவைக்க", "குவைத்து",
                 "குவைத்த", "குவைத்தால்", "குவையுங்கள்"]),
        ("இணை", ["இணைக்கிறேன்", "இணைக்கின்றன", "இணைத்தேன்", "இணைத்தான்", "இணைத்தது",
                "இணைத்தன", "இணைப்பேன்", "இணைப்பான்", "இணைக்கும்", "இணைக்க", "இணைத்து",
                "இணைத்த", "இணைத்தால்", "இணையுங்கள்"]),
        ("சுளி", ["சுளிக்கிறேன்", "சுளிக்கின்றன", "சுளித்தேன்", "சுளித்தான்", "சுளித்தது",
                 "சுளித்தன", "சுளிப்பேன்", "சுளிப்பான்", "சுளிக்கும்", "சுளிக்க", "சுளித்து",
                 "சுளித்த", "சுளித்தால்", "சுளியுங்கள்"]),
        # a root in a bare consonant, of the class of நட
        ("சுர", ["சுரக்கிறேன்", "சுரக்கின்றன", "சுரந்தேன்", "சுரந்தான்", "சுரந்தது", "சுரந்தன",
                "சுரப்பேன்", "சுரப்பான்", "சுரக்கும்", "சுரக்க", "சுரந்து", "சுரந்த", "சுரந்தால்",
                "சுரவுங்கள்"]),
        # a virama root: past in ந்த் after ர், ழ், the vowel joined at the virama
        ("உதிர்", ["உதிர்கிறேன்", "உதிர்கின்றன", "உதிர்ந்தேன்", "உதிர்ந்தான்", "உதிர்ந்தது",
                  "உதிர்ந்தன", "உதிர்வேன்", "உதிர்வான்", "உதிரும்", "உதிர", "உதிர்ந்து",
                  "உதிர்ந்த", "உதிர்ந்தால்", "உதிருங்கள்"]),
        ("அகழ்", ["அகழ்கிறேன்", "அகழ்கின்றன", "அகழ்ந்தேன்", "அகழ்ந்தான்", "அகழ்ந்தது",
                 "அகழ்ந்தன", "அகழ்வேன்", "அகழ்வான்", "அகழும்", "அகழ", "அகழ்ந்து", "அகழ்ந்த",
                 "அகழ்ந்தால்", "அகழுங்கள்"]),
        # ய் after a long vowel takes ந்த் and is not doubled
        ("வேய்", ["வேய்கிறேன்", "வேய்கின்றன", "வேய்ந்தேன்", "வேய்ந்தான்", "வேய்ந்தது",
                 "வேய்ந்தன", "வேய்வேன்", "வேய்வான்", "வேயும்", "வேய", "வேய்ந்து", "வேய்ந்த",
                 "வேய்ந்தால்", "வேயுங்கள்"]),
        # ள் with த் is written ண்ட்
        ("துள்", ["துள்கிறேன்", "துள்கின்றன", "துண்டேன்", "துண்டான்", "துண்டது", "துண்டன",
                 "துள்வேன்", "துள்வான்", "துள்ளும்", "துள்ள", "துண்டு", "துண்ட", "துண்டால்",
                 "துள்ளுங்கள்"]),
        ("மிரள்", ["மிரள்கிறேன்", "மிரள்கின்றன", "மிரண்டேன்", "மிரண்டான்", "மிரண்டது",
                  "மிரண்டன", "மிரள்வேன்", "மிரள்வான்", "மிரளும்", "மிரள", "மிரண்டு", "மிரண்ட",
                  "மிரண்டால்", "மிரளுங்கள்"]),
    ],
)
def test_unlisted_roots(root, row):
    r = conj(root)
    assert r.known is False
    assert [r.present[0], r.present[9], r.past[0], r.past[4], r.past[7], r.past[9],
            r.future[0], r.future[4], r.relative_future, r.infinitive, r.adverbial,
            r.relative_past, r.conditional, r.imperative[1]] == row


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
    with pytest.raises(ValueError, match="^not a Tamil verb root: "):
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


@pytest.mark.parametrize(
    "root,past1sg,present1sg,future1sg,infinitive,adverbial,imperative_pl",
    [
        # weak roots in ி after ற or ழ and in ை after ற, ர or ல: past in ந்த்
        ("எறி", "எறிந்தேன்", "எறிகிறேன்", "எறிவேன்", "எறிய", "எறிந்து", "எறியுங்கள்"),
        ("சொறி", "சொறிந்தேன்", "சொறிகிறேன்", "சொறிவேன்", "சொறிய", "சொறிந்து", "சொறியுங்கள்"),
        ("வழி", "வழிந்தேன்", "வழிகிறேன்", "வழிவேன்", "வழிய", "வழிந்து", "வழியுங்கள்"),
        ("குறை", "குறைந்தேன்", "குறைகிறேன்", "குறைவேன்", "குறைய", "குறைந்து", "குறையுங்கள்"),
        ("கரை", "கரைந்தேன்", "கரைகிறேன்", "கரைவேன்", "கரைய", "கரைந்து", "கரையுங்கள்"),
        ("கலை", "கலைந்தேன்", "கலைகிறேன்", "கலைவேன்", "கலைய", "கலைந்து", "கலையுங்கள்"),
        # other roots in ி and ை stay strong
        ("சுளி", "சுளித்தேன்", "சுளிக்கிறேன்", "சுளிப்பேன்", "சுளிக்க", "சுளித்து",
         "சுளியுங்கள்"),
    ],
)
def test_unlisted_weak_vowel_roots(root, past1sg, present1sg, future1sg, infinitive, adverbial,
                                   imperative_pl):
    r = conj(root)
    assert r.known is False
    assert (r.past[0], r.present[0], r.future[0], r.infinitive, r.adverbial,
            r.imperative[1]) == (past1sg, present1sg, future1sg, infinitive, adverbial,
                                 imperative_pl)


@pytest.mark.parametrize(
    "root,past1sg,present1sg,future1sg,adverbial,infinitive",
    [
        # சா "die" shortens its vowel in the past: செத்தேன், not சாத்தேன்
        ("சா", "செத்தேன்", "சாகிறேன்", "சாவேன்", "செத்து", "சாக"),
        ("நோ", "நொந்தேன்", "நோகிறேன்", "நோவேன்", "நொந்து", "நோக"),
        # சொல்: past சொன்னேன், adverbial சொல்லி (not சொன்னு)
        ("சொல்", "சொன்னேன்", "சொல்கிறேன்", "சொல்வேன்", "சொல்லி", "சொல்ல"),
    ],
)
def test_long_vowel_roots_and_sol(root, past1sg, present1sg, future1sg, adverbial, infinitive):
    r = conj(root)
    assert (r.past[0], r.present[0], r.future[0], r.adverbial, r.infinitive) == (
        past1sg, present1sg, future1sg, adverbial, infinitive)


@pytest.mark.parametrize(
    "root,row",
    [
        # a sound-word said twice is strong: க்கிற், த்த், ப்ப்
        ("முணுமுணு", ["முணுமுணுக்கிறேன்", "முணுமுணுத்தேன்", "முணுமுணுப்பேன்", "முணுமுணுக்க",
                     "முணுமுணுத்து", "முணுமுணுங்கள்"]),
        ("கிசுகிசு", ["கிசுகிசுக்கிறேன்", "கிசுகிசுத்தேன்", "கிசுகிசுப்பேன்", "கிசுகிசுக்க",
                     "கிசுகிசுத்து", "கிசுகிசுங்கள்"]),
    ],
)
def test_reduplicated_roots_are_strong(root, row):
    r = conj(root)
    assert [r.present[0], r.past[0], r.future[0], r.infinitive, r.adverbial,
            r.imperative[1]] == row
