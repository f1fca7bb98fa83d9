"""Hindi: stem + ending by the stem's last sound, a lexicon of irregular
verbs, prefix words of a compound kept in front of every form."""

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["करना", "होना", "जाना", "खाना", "देना", "बोलना", "आना", "काम करना"]

ATTRIBUTES = ["infinitive", "oblique_infinitive", "imperative", "subjunctive", "future_masculine",
              "future_feminine", "imperfective", "perfective"]


def table(verb):
    r = zelvo.conjugate(verb, "hin")
    return {name: getattr(r, name) for name in ATTRIBUTES}


def test_karna_whole_table():
    assert table("करना") == {
        "infinitive": "करना",
        "oblique_infinitive": "करने",
        "imperative": ["कर", "करो", "कीजिए"],
        "subjunctive": ["करूं", "करे", "करे", "करें", "करो", "करें"],
        "future_masculine": ["करूंगा", "करेगा", "करेगा", "करेंगे", "करोगे", "करेंगे"],
        "future_feminine": ["करूंगी", "करेगी", "करेगी", "करेंगी", "करोगी", "करेंगी"],
        "imperfective": ["करता", "करते", "करती"],
        "perfective": ["किया", "किए", "की"],
    }


@pytest.mark.parametrize("verb,attr,forms", [
    # a vowel-final stem takes the full vowels: खा-ओ, not खा-ो
    ("खाना", "subjunctive", ["खाऊं", "खाए", "खाए", "खाएं", "खाओ", "खाएं"]),
    ("खाना", "perfective", ["खाया", "खाए", "खाई"]),
    ("खाना", "imperative", ["खा", "खाओ", "खाइए"]),
    ("खाना", "future_masculine", ["खाऊंगा", "खाएगा", "खाएगा", "खाएंगे", "खाओगे", "खाएंगे"]),
    # a consonant-final stem not in the lexicon
    ("बोलना", "perfective", ["बोला", "बोले", "बोली"]),
    ("बोलना", "imperative", ["बोल", "बोलो", "बोलिए"]),
    # the future is built on the lexicon's subjunctive
    ("होना", "subjunctive", ["होऊं", "हो", "हो", "हों", "होओ", "हों"]),
    ("होना", "future_masculine", ["होऊंगा", "होगा", "होगा", "होंगे", "होओगे", "होंगे"]),
    ("होना", "future_feminine", ["होऊंगी", "होगी", "होगी", "होंगी", "होओगी", "होंगी"]),
    ("होना", "perfective", ["हुआ", "हुए", "हुई"]),
    # a row with only some groups: the rest by rule
    ("जाना", "perfective", ["गया", "गए", "गई"]),
    ("जाना", "subjunctive", ["जाऊं", "जाए", "जाए", "जाएं", "जाओ", "जाएं"]),
    ("देना", "future_masculine", ["दूंगा", "देगा", "देगा", "देंगे", "दोगे", "देंगे"]),
    ("लेना", "imperative", ["ले", "लो", "लीजिए"]),
    ("पीना", "perfective", ["पिया", "पिए", "पी"]),
    ("पीना", "imperative", ["पी", "पियो", "पीजिए"]),
    # the lexicon is keyed by the last word: compounds share its row
    ("काम करना", "perfective", ["काम किया", "काम किए", "काम की"]),
    ("काम करना", "imperfective", ["काम करता", "काम करते", "काम करती"]),
    ("हो जाना", "perfective", ["हो गया", "हो गए", "हो गई"]),
    # audit: छूना shortens its ū before a vowel ending
    ("छूना", "perfective", ["छुआ", "छुए", "छुई"]),
    ("छूना", "imperative", ["छू", "छुओ", "छुइए"]),
])
def test_rows(verb, attr, forms):
    assert getattr(zelvo.conjugate(verb, "hin"), attr) == forms


def test_prefix_on_every_cell():
    t = table("काम करना")
    assert t["infinitive"] == "काम करना"
    assert t["oblique_infinitive"] == "काम करने"
    cells = [c for v in t.values() for c in (v if isinstance(v, list) else [v])]
    assert all(c.startswith("काम ") and c.count(" ") == 1 for c in cells)


@pytest.mark.parametrize("text,infinitive", [
    ("  करना  ", "करना"),
    ("\u3000करना\u2029", "करना"),
    # only the blank separates words; the words before the verb keep theirs
    ("अंगारों पर पैर रखना", "अंगारों पर पैर रखना"),
    # a nukta and a candrabindu are written as typed
    ("पढ़ना", "पढ़ना"),
    ("खाँसना", "खाँसना"),
])
def test_accepted(text, infinitive):
    assert zelvo.conjugate(text, "hin").infinitive == infinitive


def test_repr():
    assert repr(zelvo.conjugate(" काम करना", "hin")) == 'HindiConjugation("काम करना")'


@pytest.mark.parametrize("text", [
    "", "   ", "कर", "ना", "करनी", "काम ना", "करना ", "करन", "karna", "करना1", "करना।", "कर\u200dना",
    "करना\u200c", "करना कर", "كرنا", "ক রনা", "करना\u4e00",
])
def test_refused(text):
    if text.strip() == "करना":
        return  # trimmed
    with pytest.raises(ValueError) as info:
        zelvo.conjugate(text, "hin")
    assert str(info.value).startswith("not a Hindi infinitive: ")


@pytest.mark.parametrize("verb,stem_end,kind", [
    # the vowel-final set: dependent signs and independent vowels
    ("बोना", "ो", "vowel"), ("बनाना", "ा", "vowel"), ("कराना", "ा", "vowel"),
    ("आना", "आ", "vowel"), ("बुनना", "न", "consonant"), ("सँभलना", "ल", "consonant"),
])
def test_stem_kind_chooses_the_spelling(verb, stem_end, kind):
    r = zelvo.conjugate(verb, "hin")
    stem = verb[:-2]
    assert stem.endswith(stem_end)
    assert r.perfective[0] == stem + ("या" if kind == "vowel" else "ा")
    assert r.imperative[2] == stem + ("इए" if kind == "vowel" else "िए")


@pytest.mark.parametrize(
    "text, known",
    [
        ("करना", True),          # a row of the lexicon
        ("काम करना", True),      # a compound on करना's row
        ("खेलना", True),         # by rule, listed by the source
        ("अंगारे उगलना", True),  # the whole compound listed, its verb alone not
        ("उगलना", False),        # real, but in no table
        ("आग उगलना", False),     # a compound on that verb
        ("गपगपाना", False),      # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(text, known):
    assert zelvo.conjugate(text, "hin").known is known


def _person_rows(stem_before_vowel, sg1, sg23, pl13, pl2):
    """The subjunctive and both futures of a regular stem, from its five shapes."""
    subj = [sg1, sg23, sg23, pl13, pl2, pl13]
    subj = [stem_before_vowel + e for e in subj]
    return {
        "subjunctive": subj,
        "future_masculine": [f + m for f, m in zip(subj, ["गा", "गा", "गा", "गे", "गे", "गे"])],
        "future_feminine": [f + "गी" for f in subj],
    }


@pytest.mark.parametrize("verb,expected", [
    # a consonant stem: the endings are vowel signs
    ("उगलना", {"oblique_infinitive": "उगलने", "imperative": ["उगल", "उगलो", "उगलिए"],
               **_person_rows("उगल", "ूं", "े", "ें", "ो"),
               "imperfective": ["उगलता", "उगलते", "उगलती"], "perfective": ["उगला", "उगले", "उगली"]}),
    ("सिसकना", {"oblique_infinitive": "सिसकने", "imperative": ["सिसक", "सिसको", "सिसकिए"],
                **_person_rows("सिसक", "ूं", "े", "ें", "ो"),
                "imperfective": ["सिसकता", "सिसकते", "सिसकती"],
                "perfective": ["सिसका", "सिसके", "सिसकी"]}),
    # a stem in -ā (a causative too): full vowels, -या in the perfective
    ("कतराना", {"oblique_infinitive": "कतराने", "imperative": ["कतरा", "कतराओ", "कतराइए"],
                **_person_rows("कतरा", "ऊं", "ए", "एं", "ओ"),
                "imperfective": ["कतराता", "कतराते", "कतराती"],
                "perfective": ["कतराया", "कतराए", "कतराई"]}),
    ("नहलाना", {"oblique_infinitive": "नहलाने", "imperative": ["नहला", "नहलाओ", "नहलाइए"],
                **_person_rows("नहला", "ऊं", "ए", "एं", "ओ"),
                "imperfective": ["नहलाता", "नहलाते", "नहलाती"],
                "perfective": ["नहलाया", "नहलाए", "नहलाई"]}),
    # a stem in -o
    ("ढोना", {"oblique_infinitive": "ढोने", "imperative": ["ढो", "ढोओ", "ढोइए"],
              **_person_rows("ढो", "ऊं", "ए", "एं", "ओ"),
              "imperfective": ["ढोता", "ढोते", "ढोती"], "perfective": ["ढोया", "ढोए", "ढोई"]}),
    ("पिरोना", {"oblique_infinitive": "पिरोने", "imperative": ["पिरो", "पिरोओ", "पिरोइए"],
                **_person_rows("पिरो", "ऊं", "ए", "एं", "ओ"),
                "imperfective": ["पिरोता", "पिरोते", "पिरोती"],
                "perfective": ["पिरोया", "पिरोए", "पिरोई"]}),
    # a stem in -ū shortens it before a vowel, like छूना: चुआ, चुओ, चुऊं
    ("चूना", {"oblique_infinitive": "चूने", "imperative": ["चू", "चुओ", "चुइए"],
              **_person_rows("चु", "ऊं", "ए", "एं", "ओ"),
              "imperfective": ["चूता", "चूते", "चूती"], "perfective": ["चुआ", "चुए", "चुई"]}),
])
def test_unknown_verbs_get_whole_tables(verb, expected):
    r = zelvo.conjugate(verb, "hin")
    assert r.known is False
    assert r.infinitive == verb
    assert {name: getattr(r, name) for name in expected} == expected
