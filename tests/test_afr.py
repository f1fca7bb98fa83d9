"""Afrikaans: seven single forms, the hand-written lexicon and the case rules."""

import pytest

import zelvo

BENCH_VERBS = ["werk", "wees", "hê", "eet", "kan", "sien", "opstaan", "ervaar"]


def afr(word):
    return zelvo.conjugate(word, "afr")


def forms(word):
    r = afr(word)
    return (r.infinitive, r.present, r.past, r.perfect, r.past_participle,
            r.present_participle, r.imperative)


@pytest.mark.parametrize(
    "word,expected",
    [
        ("wees", ("wees", "is", "was", "het gewees", "gewees", "synde", "wees")),
        ("hê", ("hê", "het", "had", "het gehad", "gehad", "hebbende", "hê")),
        ("eet", ("eet", "eet", None, "het geëet", "geëet", "etend", "eet")),
        ("werk", ("werk", "werk", None, "het gewerk", "gewerk", "werkende", "werk")),
        ("SMS", ("SMS", "SMS", None, "het ge-SMS", "ge-SMS", "SMSende", "SMS")),
        ("sms", ("sms", "sms", None, "het gesms", "gesms", "smsende", "sms")),
        ("ervaar", ("ervaar", "ervaar", None, "het ervaar", "ervaar", "ervaarende", "ervaar")),
        ("kan", ("kan", "kan", "kon", "het gekan", "gekan", "kanende", "kan")),
        ("dink", ("dink", "dink", "dag", "het gedink", "gedink", "dinkende", "dink")),
        ("opstaan", ("opstaan", "opstaan", None, "het opgestaan", "opgestaan", "opstaande",
                     "opstaan")),
        ("betaal", ("betaal", "betaal", None, "het betaal", "betaal", "betaalende", "betaal")),
        ("sien", ("sien", "sien", None, "het gesien", "gesien", "siende", "sien")),
        # only a plain e takes the diaeresis
        ("êrens", ("êrens", "êrens", None, "het geêrens", "geêrens", "êrensende", "êrens")),
    ],
)
def test_forms(word, expected):
    assert forms(word) == expected


@pytest.mark.parametrize(
    "word,infinitive",
    [
        ("om te eet", "eet"),
        ("te eet", "eet"),
        ("EET", "eet"),
        ("te EET", "eet"),  # the case is chosen again after the particle
        ("om te SMS", "SMS"),
        ("WERK", "WERK"),
        ("  eet  ", "eet"),
    ],
)
def test_analysis(word, infinitive):
    assert afr(word).infinitive == infinitive


def test_unknown_word_keeps_its_capitals():
    assert afr("WERK").past_participle == "geWERK"


@pytest.mark.parametrize("word", ["", "   ", "eet 2", "eet's", "om te", "Te eet",
                                  "om te ", "eet2"])
def test_refused(word):
    with pytest.raises(ValueError, match="^not an Afrikaans infinitive$"):
        afr(word)


@pytest.mark.parametrize("word, known", [
    ("wees", True),          # a line of the lexicon
    ("om te sien", True),
    ("EET", True),           # capitals folded to a listed verb
    ("opstaan", True),       # a separable verb with its own line
    ("werk", False),         # regular: no line, productive forms
    ("blorp", False),
])
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert afr(word).known is known
