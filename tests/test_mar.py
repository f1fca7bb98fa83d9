"""Marathi: bases with agreement endings, endings on the stem, the lexicon
of irregular verbs, vowel stems."""

import unicodedata

import pytest

import zelvo

BENCH_VERBS = ["बसणे", "करणे", "जाणे", "खाणे", "येणे", "देणे", "बोलणे", "काम करणे"]

SINGLE = ["infinitive", "completive", "purposive", "prospective"]
ROWS = ["present_masculine", "present_feminine", "perfective_masculine", "perfective_feminine",
        "subjunctive", "future", "imperative"]


def conj(word):
    return zelvo.conjugate(word, "mar")


def test_worked_example():
    r = conj("बसणे")
    assert [getattr(r, a) for a in SINGLE] == ["बसणे", "बसून", "बसायला", "बसणार"]
    assert r.present_masculine == ["बसतो", "बसतोस", "बसतो", "बसतो", "बसता", "बसतात"]
    assert r.present_feminine == ["बसते", "बसतेस", "बसते", "बसतो", "बसता", "बसतात"]
    # The 2nd persons of the perfective take person endings: बसलास, बसलीस, बसलात.
    assert r.perfective_masculine == ["बसलो", "बसलास", "बसला", "बसलो", "बसलात", "बसले"]
    assert r.perfective_feminine == ["बसले", "बसलीस", "बसली", "बसलो", "बसलात", "बसल्या"]
    assert r.subjunctive == ["बसावा", "बसावी", "बसावं", "बसावे", "बसाव्या", "बसावी"]
    assert r.future == ["बसेन", "बसशील", "बसेल", "बसू", "बसाल", "बसतील"]
    assert r.imperative == ["बस", "बसा", "बसू", "बसो", "बसोत"]


# perfective masculine 3sg and feminine 3pl, present masculine 3sg,
# future, imperative, completive, purposive, subjunctive masculine sg
@pytest.mark.parametrize(
    "word,perf,perf_f,present,future,imperative,completive,purposive,subj",
    [
        # Only the perfective base is irregular.
        ("करणे", "केला", "केल्या", "करतो", ["करेन", "करशील", "करेल", "करू", "कराल", "करतील"],
         ["कर", "करा", "करू", "करो", "करोत"], "करून", "करायला", "करावा"),
        ("जाणे", "गेला", "गेल्या", "जातो", ["जाईन", "जाशील", "जाईल", "जाऊ", "जाल", "जातील"],
         ["जा", "जा", "जाऊ", "जाओ", "जाओत"], "जाऊन", "जायला", "जावा"),
        # A stem in ा without a row: ा + ा merges, any other vowel sign after
        # it is written as its independent vowel (खाईन, खाऊ, खाओ, खाऊन).
        ("खाणे", "खाला", "खाल्या", "खातो", ["खाईन", "खाशील", "खाईल", "खाऊ", "खाल", "खातील"],
         ["खा", "खा", "खाऊ", "खाओ", "खाओत"], "खाऊन", "खायला", "खावा"),
        ("येणे", "आला", "आल्या", "येतो", ["येईन", "येशील", "येईल", "येऊ", "याल", "येतील"],
         ["ये", "या", "येऊ", "येवो", "येवोत"], "येऊन", "यायला", "यावा"),
        ("होणे", "झाला", "झाल्या", "होतो", ["होईन", "होशील", "होईल", "होऊ", "व्हाल", "होतील"],
         ["हो", "व्हा", "होऊ", "होवो", "होवोत"], "होऊन", "व्हायला", "व्हावा"),
        ("देणे", "दिला", "दिल्या", "देतो", ["देईन", "देशील", "देईल", "देऊ", "द्याल", "देतील"],
         ["दे", "द्या", "देऊ", "देवो", "देवोत"], "देऊन", "द्यायला", "द्यावा"),
        ("घेणे", "घेतला", "घेतल्या", "घेतो", ["घेईन", "घेशील", "घेईल", "घेऊ", "घ्याल", "घेतील"],
         ["घे", "घ्या", "घेऊ", "घेवो", "घेवोत"], "घेऊन", "घ्यायला", "घ्यावा"),
        ("म्हणणे", "म्हटला", "म्हटल्या", "म्हणतो", ["म्हणेन", "म्हणशील", "म्हणेल", "म्हणू", "म्हणाल", "म्हणतील"],
         ["म्हण", "म्हणा", "म्हणू", "म्हणो", "म्हणोत"], "म्हणून", "म्हणायला", "म्हणावा"),
        ("सांगणे", "सांगितला", "सांगितल्या", "सांगतो", ["सांगेन", "सांगशील", "सांगेल", "सांगू", "सांगाल", "सांगतील"],
         ["सांग", "सांगा", "सांगू", "सांगो", "सांगोत"], "सांगून", "सांगायला", "सांगावा"),
        # After ाह the future's े is ी, and the 2sg imperative ends in ा (audit).
        ("राहणे", "राहिला", "राहिल्या", "राहतो", ["राहीन", "राहशील", "राहील", "राहू", "राहाल", "राहतील"],
         ["राहा", "राहा", "राहू", "राहो", "राहोत"], "राहून", "राहायला", "राहावा"),
        ("लिहिणे", "लिहिला", "लिहिल्या", "लिहितो", ["लिहीन", "लिहिशील", "लिहील", "लिहू", "लिहाल", "लिहितील"],
         ["लिही", "लिहा", "लिहू", "लिहो", "लिहोत"], "लिहून", "लिहायला", "लिहावा"),
        ("धुणे", "धुतला", "धुतल्या", "धुतो", ["धुईन", "धुशील", "धुईल", "धुऊ", "धुवाल", "धुतील"],
         ["धू", "धुवा", "धुऊ", "धुवो", "धुवोत"], "धुऊन", "धुवायला", "धुवावा"),
    ],
)
def test_cells(word, perf, perf_f, present, future, imperative, completive, purposive, subj):
    r = conj(word)
    assert (r.perfective_masculine[2], r.perfective_feminine[5], r.present_masculine[2]) == (
        perf, perf_f, present)
    assert (r.future, r.imperative) == (future, imperative)
    assert (r.completive, r.purposive, r.subjunctive[0]) == (completive, purposive, subj)


@pytest.mark.parametrize("word", ["काम करणे", "घरी जाणे", "लक्ष  देणे"])
def test_prefix_on_every_cell(word):
    prefix = word[: word.rfind(" ") + 1]
    r, alone = conj(word), conj(word[len(prefix):])
    for attr in SINGLE:
        assert getattr(r, attr) == prefix + getattr(alone, attr)
    for attr in ROWS:
        assert getattr(r, attr) == [prefix + c for c in getattr(alone, attr)]


@pytest.mark.parametrize("text", ["", " ", "णे", "बसणं", "बस", "काम णे", "basणे", "बस१णे",
                                  "बसणे\u200d", "बसणे।", "કરવું", "করা"])
def test_refused(text):
    with pytest.raises(ValueError, match="^not a Marathi infinitive$"):
        conj(text)


VOWEL_SIGNS = {chr(c) for c in range(0x093E, 0x094D) if unicodedata.category(chr(c)) in ("Mn", "Mc")}


@pytest.mark.parametrize("word", BENCH_VERBS + ["धुणे", "पिणे", "होणे", "गाणे", "लिहिणे", "शिवणे"])
def test_no_two_vowel_signs_in_a_row(word):
    r = conj(word)
    cells = [getattr(r, a) for a in SINGLE] + [c for a in ROWS for c in getattr(r, a)]
    for cell in cells:
        assert not any(a in VOWEL_SIGNS and b in VOWEL_SIGNS for a, b in zip(cell, cell[1:])), cell


@pytest.mark.parametrize(
    "text, known",
    [
        ("करणे", True),      # a row of the lexicon
        ("लिहिणे", True),     # a row of the lexicon
        ("काम करणे", True),  # a compound on करणे's row
        ("बसणे", False),     # real, built by rule (Marathi has no source to list it)
        ("गपगपणे", False),   # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(text, known):
    assert zelvo.conjugate(text, "mar").known is known
