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
        # Only the perfective base is irregular.  A transitive verb's
        # perfective agrees with its object, not its subject: without one it
        # is the neuter singular in every person and gender (मी केले).
        ("करणे", "केले", "केले", "करतो", ["करेन", "करशील", "करेल", "करू", "कराल", "करतील"],
         ["कर", "करा", "करू", "करो", "करोत"], "करून", "करायला", "करावा"),
        # the 3rd-person imperative of a stem in ा carries its ो on व (जावो)
        ("जाणे", "गेला", "गेल्या", "जातो", ["जाईन", "जाशील", "जाईल", "जाऊ", "जाल", "जातील"],
         ["जा", "जा", "जाऊ", "जावो", "जावोत"], "जाऊन", "जायला", "जावा"),
        # A stem in ा: ा + ा merges, another vowel sign after it is written as
        # its independent vowel (खाईन, खाऊ, खाऊन); the row gives खाल्ल-.
        ("खाणे", "खाल्ले", "खाल्ले", "खातो", ["खाईन", "खाशील", "खाईल", "खाऊ", "खाल", "खातील"],
         ["खा", "खा", "खाऊ", "खावो", "खावोत"], "खाऊन", "खायला", "खावा"),
        ("येणे", "आला", "आल्या", "येतो", ["येईन", "येशील", "येईल", "येऊ", "याल", "येतील"],
         ["ये", "या", "येऊ", "येवो", "येवोत"], "येऊन", "यायला", "यावा"),
        ("होणे", "झाला", "झाल्या", "होतो", ["होईन", "होशील", "होईल", "होऊ", "व्हाल", "होतील"],
         ["हो", "व्हा", "होऊ", "होवो", "होवोत"], "होऊन", "व्हायला", "व्हावा"),
        ("देणे", "दिले", "दिले", "देतो", ["देईन", "देशील", "देईल", "देऊ", "द्याल", "देतील"],
         ["दे", "द्या", "देऊ", "देवो", "देवोत"], "देऊन", "द्यायला", "द्यावा"),
        ("घेणे", "घेतले", "घेतले", "घेतो", ["घेईन", "घेशील", "घेईल", "घेऊ", "घ्याल", "घेतील"],
         ["घे", "घ्या", "घेऊ", "घेवो", "घेवोत"], "घेऊन", "घ्यायला", "घ्यावा"),
        ("म्हणणे", "म्हटले", "म्हटले", "म्हणतो", ["म्हणेन", "म्हणशील", "म्हणेल", "म्हणू", "म्हणाल", "म्हणतील"],
         ["म्हण", "म्हणा", "म्हणू", "म्हणो", "म्हणोत"], "म्हणून", "म्हणायला", "म्हणावा"),
        ("सांगणे", "सांगितले", "सांगितले", "सांगतो", ["सांगेन", "सांगशील", "सांगेल", "सांगू", "सांगाल", "सांगतील"],
         ["सांग", "सांगा", "सांगू", "सांगो", "सांगोत"], "सांगून", "सांगायला", "सांगावा"),
        # After ाह the future's े is ी, and the 2sg imperative ends in ा (audit).
        ("राहणे", "राहिला", "राहिल्या", "राहतो", ["राहीन", "राहशील", "राहील", "राहू", "राहाल", "राहतील"],
         ["राहा", "राहा", "राहू", "राहो", "राहोत"], "राहून", "राहायला", "राहावा"),
        ("लिहिणे", "लिहिले", "लिहिले", "लिहितो", ["लिहीन", "लिहिशील", "लिहील", "लिहू", "लिहाल", "लिहितील"],
         ["लिही", "लिहा", "लिहू", "लिहो", "लिहोत"], "लिहून", "लिहायला", "लिहावा"),
        ("धुणे", "धुतले", "धुतले", "धुतो", ["धुईन", "धुशील", "धुईल", "धुऊ", "धुवाल", "धुतील"],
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
    # a run of blanks between the words is one blank in every form
    *words, verb = word.split()
    prefix = " ".join(words) + " "
    r, alone = conj(word), conj(verb)
    for attr in SINGLE:
        assert getattr(r, attr) == prefix + getattr(alone, attr)
    for attr in ROWS:
        assert getattr(r, attr) == [prefix + c for c in getattr(alone, attr)]


@pytest.mark.parametrize("text", ["", " ", "णे", "बसणं", "बस", "काम णे", "basणे", "बस१णे",
                                  "बसणे\u200d", "बसणे।", "કરવું", "করা"])
def test_refused(text):
    with pytest.raises(ValueError, match="^not a Marathi infinitive: "):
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


def _consonant_stem(s, ergative=False):
    """The regular table of a consonant stem: present, perfective (masculine,
    feminine), future, imperative, completive, purposive, subjunctive.  A
    transitive verb's perfective is the neuter singular, the second persons
    marked (शिकवले, शिकवलेस, शिकवलेत)."""
    erg = [s + "ले", s + "लेस", s + "ले", s + "ले", s + "लेत", s + "ले"]
    return (
        [s + "तो", s + "तोस", s + "तो", s + "तो", s + "ता", s + "तात"],
        [s + "ते", s + "तेस", s + "ते", s + "तो", s + "ता", s + "तात"],
        erg if ergative else [s + "लो", s + "लास", s + "ला", s + "लो", s + "लात", s + "ले"],
        erg if ergative else [s + "ले", s + "लीस", s + "ली", s + "लो", s + "लात", s + "ल्या"],
        [s + "ेन", s + "शील", s + "ेल", s + "ू", s + "ाल", s + "तील"],
        [s, s + "ा", s + "ू", s + "ो", s + "ोत"],
        s + "ून", s + "ायला", [s + "ावा", s + "ावी", s + "ावं", s + "ावे", s + "ाव्या", s + "ावी"],
    )


@pytest.mark.parametrize(
    "word,present_m,present_f,perf_m,perf_f,future,imperative,completive,purposive,subjunctive",
    [
        # consonant stems: the rule's -ला perfective
        ("पळणे", *_consonant_stem("पळ")),
        ("चढणे", *_consonant_stem("चढ")),
        ("धावणे", *_consonant_stem("धाव")),
        # the causative in -वणे is a consonant stem in व, and transitive
        ("शिकवणे", *_consonant_stem("शिकव", ergative=True)),
        ("चालवणे", *_consonant_stem("चालव", ergative=True)),
        ("हलवणे", *_consonant_stem("हलव", ergative=True)),
        # a stem in ाह: perfective in -िला, future in -ीन/-ील, 2sg imperative in ा
        ("वाहणे", ["वाहतो", "वाहतोस", "वाहतो", "वाहतो", "वाहता", "वाहतात"],
         ["वाहते", "वाहतेस", "वाहते", "वाहतो", "वाहता", "वाहतात"],
         ["वाहिलो", "वाहिलास", "वाहिला", "वाहिलो", "वाहिलात", "वाहिले"],
         ["वाहिले", "वाहिलीस", "वाहिली", "वाहिलो", "वाहिलात", "वाहिल्या"],
         ["वाहीन", "वाहशील", "वाहील", "वाहू", "वाहाल", "वाहतील"],
         ["वाहा", "वाहा", "वाहू", "वाहो", "वाहोत"], "वाहून", "वाहायला",
         ["वाहावा", "वाहावी", "वाहावं", "वाहावे", "वाहाव्या", "वाहावी"]),
        # a stem in ा: the vowels after it written in full, ा + ा merged
        ("न्हाणे", ["न्हातो", "न्हातोस", "न्हातो", "न्हातो", "न्हाता", "न्हातात"],
         ["न्हाते", "न्हातेस", "न्हाते", "न्हातो", "न्हाता", "न्हातात"],
         ["न्हालो", "न्हालास", "न्हाला", "न्हालो", "न्हालात", "न्हाले"],
         ["न्हाले", "न्हालीस", "न्हाली", "न्हालो", "न्हालात", "न्हाल्या"],
         ["न्हाईन", "न्हाशील", "न्हाईल", "न्हाऊ", "न्हाल", "न्हातील"],
         ["न्हा", "न्हा", "न्हाऊ", "न्हावो", "न्हावोत"], "न्हाऊन", "न्हायला",
         ["न्हावा", "न्हावी", "न्हावं", "न्हावे", "न्हाव्या", "न्हावी"]),
    ],
)
def test_unknown_verbs_get_whole_tables(word, present_m, present_f, perf_m, perf_f, future,
                                        imperative, completive, purposive, subjunctive):
    r = conj(word)
    assert r.known is False
    assert (r.present_masculine, r.present_feminine) == (present_m, present_f)
    assert (r.perfective_masculine, r.perfective_feminine) == (perf_m, perf_f)
    assert (r.future, r.imperative, r.subjunctive) == (future, imperative, subjunctive)
    assert (r.completive, r.purposive, r.prospective) == (completive, purposive,
                                                          word[:-2] + "णार")


@pytest.mark.parametrize(
    "word,perfective",
    [
        # transitive: the neuter singular, the same for either gender
        ("करणे", ["केले", "केलेस", "केले", "केले", "केलेत", "केले"]),
        ("खाणे", ["खाल्ले", "खाल्लेस", "खाल्ले", "खाल्ले", "खाल्लेत", "खाल्ले"]),
        ("ओढणे", ["ओढले", "ओढलेस", "ओढले", "ओढले", "ओढलेत", "ओढले"]),
        ("पाहणे", ["पाहिले", "पाहिलेस", "पाहिले", "पाहिले", "पाहिलेत", "पाहिले"]),
        ("काम करणे", ["काम केले", "काम केलेस", "काम केले", "काम केले", "काम केलेत",
                      "काम केले"]),
        # a nominative subject, though the verb may take an object
        ("बोलणे", ["बोललो", "बोललास", "बोलला", "बोललो", "बोललात", "बोलले"]),
        ("शिकणे", ["शिकलो", "शिकलास", "शिकला", "शिकलो", "शिकलात", "शिकले"]),
        # intransitive: agrees with its subject
        ("जाणे", ["गेलो", "गेलास", "गेला", "गेलो", "गेलात", "गेले"]),
        # a stem in -ाव- or -ेव- is no causative: धावलो, जेवलो
        ("जेवणे", ["जेवलो", "जेवलास", "जेवला", "जेवलो", "जेवलात", "जेवले"]),
    ],
)
def test_ergative_perfective(word, perfective):
    r = conj(word)
    assert r.perfective_masculine == perfective
    if perfective[0].endswith("ले"):
        assert r.perfective_feminine == perfective
