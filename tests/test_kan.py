"""Kannada: three tense stems by class, replaced by the lexicon where listed."""

import pytest

import zelvo

BENCH_VERBS = ["ಮಾಡು", "ಹೋಗು", "ಕೊಡು", "ಬರೆ", "ನೋಡು", "ಬರು", "ಕುಡಿ", "ಉಪಯೋಗಿಸು"]


def conj(word):
    return zelvo.conjugate(word, "kan")


def test_maadu_whole_table():
    r = conj("ಮಾಡು")
    assert r.infinitive == "ಮಾಡು"
    assert r.past == ["ಮಾಡಿದೆನು", "ಮಾಡಿದೆ", "ಮಾಡಿದನು", "ಮಾಡಿದಳು", "ಮಾಡಿತು", "ಮಾಡಿದೆವು",
                      "ಮಾಡಿದಿರಿ", "ಮಾಡಿದರು", "ಮಾಡಿದರು", "ಮಾಡಿದುವು"]
    assert r.present == ["ಮಾಡುತ್ತೇನೆ", "ಮಾಡುತ್ತೀ", "ಮಾಡುತ್ತಾನೆ", "ಮಾಡುತ್ತಾಳೆ", "ಮಾಡುತ್ತದೆ",
                         "ಮಾಡುತ್ತೇವೆ", "ಮಾಡುತ್ತೀರಿ", "ಮಾಡುತ್ತಾರೆ", "ಮಾಡುತ್ತಾರೆ", "ಮಾಡುತ್ತವೆ"]
    assert r.future == ["ಮಾಡುವೆನು", "ಮಾಡುವಿ", "ಮಾಡುವನು", "ಮಾಡುವಳು", "ಮಾಡುವುದು", "ಮಾಡುವೆವು",
                        "ಮಾಡುವಿರಿ", "ಮಾಡುವರು", "ಮಾಡುವರು", "ಮಾಡುವುವು"]
    assert r.imperative == ["ಮಾಡು", "ಮಾಡಿರಿ"]


# past 1sg, past 3sg-neut, present 1sg, future 1sg, imperative
@pytest.mark.parametrize(
    "root,row",
    [
        ("ಬರೆ", ["ಬರೆದೆನು", "ಬರೆಯಿತು", "ಬರೆಯುತ್ತೇನೆ", "ಬರೆಯುವೆನು", ["ಬರೆ", "ಬರೆಯಿರಿ"]]),
        ("ಹೋಗು", ["ಹೋದೆನು", "ಹೋಯಿತು", "ಹೋಗುತ್ತೇನೆ", "ಹೋಗುವೆನು", ["ಹೋಗು", "ಹೋಗಿರಿ"]]),
        ("ಕೊಡು", ["ಕೊಟ್ಟೆನು", "ಕೊಟ್ಟಿತು", "ಕೊಡುತ್ತೇನೆ", "ಕೊಡುವೆನು", ["ಕೊಡು", "ಕೊಡಿರಿ"]]),
        ("ಮೀ", ["ಮಿಂದೆನು", "ಮಿಂದಿತು", "ಮೀಯುತ್ತೇನೆ", "ಮೀಯುವೆನು", ["ಮೀ", "ಮೀಯಿರಿ"]]),
        ("ಆಗು", ["ಆದೆನು", "ಆಯಿತು", "ಆಗುತ್ತೇನೆ", "ಆಗುವೆನು", ["ಆಗು", "ಆಗಿರಿ"]]),
        ("ಕಲಿ", ["ಕಲಿತೆನು", "ಕಲಿತಿತು", "ಕಲಿಯುತ್ತೇನೆ", "ಕಲಿಯುವೆನು", ["ಕಲಿ", "ಕಲಿಯಿರಿ"]]),
        # unlisted compounds of an irregular verb take its past
        ("ಮಾಡಿಕೊಳ್ಳು", ["ಮಾಡಿಕೊಂಡೆನು", "ಮಾಡಿಕೊಂಡಿತು", "ಮಾಡಿಕೊಳ್ಳುತ್ತೇನೆ", "ಮಾಡಿಕೊಳ್ಳುವೆನು",
                        ["ಮಾಡಿಕೊಳ್ಳು", "ಮಾಡಿಕೊಳ್ಳಿರಿ"]]),
        ("ಎರವಲುಕೊಡು", ["ಎರವಲುಕೊಟ್ಟೆನು", "ಎರವಲುಕೊಟ್ಟಿತು", "ಎರವಲುಕೊಡುತ್ತೇನೆ", "ಎರವಲುಕೊಡುವೆನು",
                        ["ಎರವಲುಕೊಡು", "ಎರವಲುಕೊಡಿರಿ"]]),
        ("ಒಳಹೋಗು", ["ಒಳಹೋದೆನು", "ಒಳಹೋಯಿತು", "ಒಳಹೋಗುತ್ತೇನೆ", "ಒಳಹೋಗುವೆನು",
                     ["ಒಳಹೋಗು", "ಒಳಹೋಗಿರಿ"]]),
        # an unlisted short root in ಡು doubles it as ಟ್ಟ
        ("ನೆಡು", ["ನೆಟ್ಟೆನು", "ನೆಟ್ಟಿತು", "ನೆಡುತ್ತೇನೆ", "ನೆಡುವೆನು", ["ನೆಡು", "ನೆಡಿರಿ"]]),
        ("ನೋಡು", ["ನೋಡಿದೆನು", "ನೋಡಿತು", "ನೋಡುತ್ತೇನೆ", "ನೋಡುವೆನು", ["ನೋಡು", "ನೋಡಿರಿ"]]),
        ("ಉಪಯೋಗಿಸು", ["ಉಪಯೋಗಿಸಿದೆನು", "ಉಪಯೋಗಿಸಿತು", "ಉಪಯೋಗಿಸುತ್ತೇನೆ", "ಉಪಯೋಗಿಸುವೆನು",
                       ["ಉಪಯೋಗಿಸು", "ಉಪಯೋಗಿಸಿರಿ"]]),
    ],
)
def test_first_persons(root, row):
    r = conj(root)
    assert [r.past[0], r.past[4], r.present[0], r.future[0], r.imperative] == row


# Irregular pasts found on reading the common verbs: past 1sg, 3sg-neut,
# present 1sg.
@pytest.mark.parametrize(
    "root,row",
    [
        ("ಸಿಗು", ["ಸಿಕ್ಕೆನು", "ಸಿಕ್ಕಿತು", "ಸಿಗುತ್ತೇನೆ"]),
        ("ಇರು", ["ಇದ್ದೆನು", "ಇತ್ತು", "ಇರುತ್ತೇನೆ"]),
        ("ಬೇಯು", ["ಬೆಂದೆನು", "ಬೆಂದಿತು", "ಬೇಯುತ್ತೇನೆ"]),
        ("ಹೊಗು", ["ಹೊಕ್ಕೆನು", "ಹೊಕ್ಕಿತು", "ಹೊಗುತ್ತೇನೆ"]),
        ("ಬರು", ["ಬಂದೆನು", "ಬಂದಿತು", "ಬರುತ್ತೇನೆ"]),
        ("ನಗು", ["ನಕ್ಕೆನು", "ನಕ್ಕಿತು", "ನಗುತ್ತೇನೆ"]),
    ],
)
def test_irregular_pasts(root, row):
    r = conj(root)
    assert [r.past[0], r.past[4], r.present[0]] == row


@pytest.mark.parametrize("root", ["ಮಾಡು", "ಬರೆ", "ಹೋಗು"])
def test_third_plural_masc_and_fem_agree(root):
    r = conj(root)
    for row in (r.past, r.present, r.future):
        assert row[7] == row[8]


@pytest.mark.parametrize("text", [" ಮಾಡು ", "\tಮಾಡು"])
def test_trimmed(text):
    assert conj(text).infinitive == "ಮಾಡು"


@pytest.mark.parametrize(
    "text", ["", "  ", "ಕ", "ು", "ೆ", "ಾ", "ಮಾಡು ಮಾಡು", "ಮಾಡ್", "ಅ", "maadu", "ಮಾಡು೧",
             "ಕಾು", "ಕ್ು", "మాడు"])
def test_refused(text):
    with pytest.raises(ValueError, match="^not a Kannada verb root: "):
        conj(text)


def test_repr():
    assert repr(conj("ಮಾಡು")).startswith("KannadaConjugation(")


@pytest.mark.parametrize(
    "root,known",
    [
        ("ಹೋಗು", True),        # a lexicon row (its irregular past)
        ("ಆಗಮಿಸು", True),      # a regular verb of the source, by rule
        ("ಹೊರಹೋಗು", True),     # a compound on ಹೋಗು
        ("ಮಾಡಿಕೊಳ್ಳು", True),   # a compound on ಕೊಳ್ಳು
        ("ಬರೆ", False),        # a real verb listed nowhere: by its vowel sign
        ("ತೊಗಲಿಸು", False),     # made up, in ಇಸು
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(root, known):
    assert conj(root).known is known


def _table(past, past_3n, stem, imperative_pl):
    """The past, present and future rows of a root: the past stem before ದ,
    the present/future stem before ು, the endings alike for every verb."""
    return (
        [past + e for e in ("ದೆನು", "ದೆ", "ದನು", "ದಳು")] + [past_3n]
        + [past + e for e in ("ದೆವು", "ದಿರಿ", "ದರು", "ದರು", "ದುವು")],
        [stem + e for e in ("ುತ್ತೇನೆ", "ುತ್ತೀ", "ುತ್ತಾನೆ", "ುತ್ತಾಳೆ", "ುತ್ತದೆ", "ುತ್ತೇವೆ",
                            "ುತ್ತೀರಿ", "ುತ್ತಾರೆ", "ುತ್ತಾರೆ", "ುತ್ತವೆ")],
        [stem + e for e in ("ುವೆನು", "ುವಿ", "ುವನು", "ುವಳು", "ುವುದು", "ುವೆವು", "ುವಿರಿ",
                            "ುವರು", "ುವರು", "ುವುವು")],
        imperative_pl,
    )


@pytest.mark.parametrize(
    "root,expected",
    [
        # a root in ು: past in ಇದ, 3sg-neut ಇತು
        ("ತಳ್ಳು", _table("ತಳ್ಳಿ", "ತಳ್ಳಿತು", "ತಳ್ಳ", "ತಳ್ಳಿರಿ")),
        ("ಹಾರು", _table("ಹಾರಿ", "ಹಾರಿತು", "ಹಾರ", "ಹಾರಿರಿ")),
        ("ಕೂಗು", _table("ಕೂಗಿ", "ಕೂಗಿತು", "ಕೂಗ", "ಕೂಗಿರಿ")),
        ("ಹುಡುಕು", _table("ಹುಡುಕಿ", "ಹುಡುಕಿತು", "ಹುಡುಕ", "ಹುಡುಕಿರಿ")),
        # the verbs in -ಇಸು, loans among them
        ("ಚರ್ಚಿಸು", _table("ಚರ್ಚಿಸಿ", "ಚರ್ಚಿಸಿತು", "ಚರ್ಚಿಸ", "ಚರ್ಚಿಸಿರಿ")),
        ("ಗಮನಿಸು", _table("ಗಮನಿಸಿ", "ಗಮನಿಸಿತು", "ಗಮನಿಸ", "ಗಮನಿಸಿರಿ")),
        # a root in ಎ or ಇ: ದ on the root, ಯ before a vowel
        ("ಕೆರೆ", _table("ಕೆರೆ", "ಕೆರೆಯಿತು", "ಕೆರೆಯ", "ಕೆರೆಯಿರಿ")),
        ("ಒಡೆ", _table("ಒಡೆ", "ಒಡೆಯಿತು", "ಒಡೆಯ", "ಒಡೆಯಿರಿ")),
        ("ಸುರಿ", _table("ಸುರಿ", "ಸುರಿಯಿತು", "ಸುರಿಯ", "ಸುರಿಯಿರಿ")),
        ("ಕುಣಿ", _table("ಕುಣಿ", "ಕುಣಿಯಿತು", "ಕುಣಿಯ", "ಕುಣಿಯಿರಿ")),
    ],
)
def test_unknown_verbs_get_whole_tables(root, expected):
    past, present, future, imperative_pl = expected
    r = conj(root)
    assert r.known is False
    assert (r.infinitive, r.past, r.present, r.future, r.imperative) == (
        root, past, present, future, [root, imperative_pl])


@pytest.mark.parametrize(
    "root,imperative,past1sg",
    [
        # ಬರು "come" and ತರು "bring" have imperatives of their own: ಬಾ,
        # ಬನ್ನಿರಿ (not ಬರು, ಬರಿರಿ), ತಾ, ತನ್ನಿರಿ; so have their compounds
        ("ಬರು", ["ಬಾ", "ಬನ್ನಿರಿ"], "ಬಂದೆನು"),
        ("ತರು", ["ತಾ", "ತನ್ನಿರಿ"], "ತಂದೆನು"),
        ("ಒಳಬರು", ["ಒಳಬಾ", "ಒಳಬನ್ನಿರಿ"], "ಒಳಬಂದೆನು"),
        ("ಹೊರಬರು", ["ಹೊರಬಾ", "ಹೊರಬನ್ನಿರಿ"], "ಹೊರಬಂದೆನು"),
    ],
)
def test_bar_and_tar_imperatives(root, imperative, past1sg):
    r = conj(root)
    assert (r.imperative, r.past[0]) == (imperative, past1sg)
