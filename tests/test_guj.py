"""Gujarati: stem + endings by the stem's last sound, whole groups of cells
from the lexicon for the irregular verbs."""

import unicodedata

import pytest

import zelvo

BENCH_VERBS = ["કરવું", "જવું", "ખાવું", "લખવું", "કહેવું", "લેવું", "બોલવું", "કામ કરવું"]

ROWS = ["present", "future", "imperative", "perfective", "imperfective", "present_progressive"]


def conj(word):
    return zelvo.conjugate(word, "guj")


def test_worked_example():
    r = conj("કરવું")
    assert (r.infinitive, r.verbal_noun, r.conjunctive, r.consecutive) == (
        "કરવું", "કરવાનું", "કરી", "કરીને")
    assert r.present == ["કરું", "કરે", "કરે", "કરીએ", "કરો"]
    assert r.future == ["કરીશ", "કરીશ", "કરશે", "કરીશું", "કરશો"]
    assert r.imperative == ["કર", "કરો", "કરજે", "કરજો"]
    assert r.perfective == ["કર્યો", "કર્યા", "કરી", "કર્યું", "કર્યાં"]
    assert r.imperfective == ["કરતો", "કરતા", "કરતી", "કરતું", "કરતાં"]
    assert r.present_progressive == ["કરું છું", "કરે છે", "કરે છે", "કરીએ છીએ", "કરો છો"]


# Vowel stems by their last vowel (audit): ો rises to ુ in the 2nd and 3rd
# persons; ી, ૂ take એ in the 2sg and 3rd person.
@pytest.mark.parametrize(
    "word,present,imperative",
    [
        ("જોવું", ["જોઉં", "જુએ", "જુએ", "જોઈએ", "જુઓ"], ["જો", "જુઓ", "જોજે", "જોજો"]),
        ("ધોવું", ["ધોઉં", "ધુએ", "ધુએ", "ધોઈએ", "ધુઓ"], ["ધો", "ધુઓ", "ધોજે", "ધોજો"]),
        ("સૂવું", ["સૂઉં", "સૂએ", "સૂએ", "સૂઈએ", "સૂઓ"], ["સૂ", "સૂઓ", "સૂજે", "સૂજો"]),
        ("ગાવું", ["ગાઉં", "ગાય", "ગાય", "ગાઈએ", "ગાઓ"], ["ગા", "ગાઓ", "ગાજે", "ગાજો"]),
    ],
)
def test_vowel_stems(word, present, imperative):
    r = conj(word)
    assert (r.present, r.imperative) == (present, imperative)


@pytest.mark.parametrize(
    "word,present,future,imperative,perfective,imperfective,consecutive",
    [
        # Every group but the imperfective from the row.
        ("જવું", ["જાઉં", "જાય", "જાય", "જઈએ", "જાઓ"], ["જઈશ", "જઈશ", "જશે", "જઈશું", "જશો"],
         ["જા", "જાઓ", "જજે", "જજો"], ["ગયો", "ગયા", "ગઈ", "ગયું", "ગયાં"],
         ["જતો", "જતા", "જતી", "જતું", "જતાં"], "જઈને"),
        # Only the perfective from the row; the vowel-final endings otherwise.
        ("ખાવું", ["ખાઉં", "ખાય", "ખાય", "ખાઈએ", "ખાઓ"], ["ખાઈશ", "ખાઈશ", "ખાશે", "ખાઈશું", "ખાશો"],
         ["ખા", "ખાઓ", "ખાજે", "ખાજો"], ["ખાધો", "ખાધા", "ખાધી", "ખાધું", "ખાધાં"],
         ["ખાતો", "ખાતા", "ખાતી", "ખાતું", "ખાતાં"], "ખાઈને"),
        # A vowel stem without a row: the extension is ય, the feminine ઈ.
        ("દેખાવું", ["દેખાઉં", "દેખાય", "દેખાય", "દેખાઈએ", "દેખાઓ"],
         ["દેખાઈશ", "દેખાઈશ", "દેખાશે", "દેખાઈશું", "દેખાશો"],
         ["દેખા", "દેખાઓ", "દેખાજે", "દેખાજો"], ["દેખાયો", "દેખાયા", "દેખાઈ", "દેખાયું", "દેખાયાં"],
         ["દેખાતો", "દેખાતા", "દેખાતી", "દેખાતું", "દેખાતાં"], "દેખાઈને"),
        ("થવું", ["થાઉં", "થાય", "થાય", "થઈએ", "થાઓ"], ["થઈશ", "થઈશ", "થશે", "થઈશું", "થશો"],
         ["થા", "થાઓ", "થજે", "થજો"], ["થયો", "થયા", "થઈ", "થયું", "થયાં"],
         ["થતો", "થતા", "થતી", "થતું", "થતાં"], "થઈને"),
        ("લેવું", ["લઉં", "લે", "લે", "લઈએ", "લો"], ["લઈશ", "લઈશ", "લેશે", "લઈશું", "લેશો"],
         ["લે", "લો", "લેજે", "લેજો"], ["લીધો", "લીધા", "લીધી", "લીધું", "લીધાં"],
         ["લેતો", "લેતા", "લેતી", "લેતું", "લેતાં"], "લઈને"),
        # A stem in -હે drops its vowel before the person endings (કહું, કહ્યો)
        # and keeps it elsewhere (કહેશે, કહેતો, કહેજે).
        ("કહેવું", ["કહું", "કહે", "કહે", "કહીએ", "કહો"], ["કહીશ", "કહીશ", "કહેશે", "કહીશું", "કહેશો"],
         ["કહે", "કહો", "કહેજે", "કહેજો"], ["કહ્યો", "કહ્યા", "કહી", "કહ્યું", "કહ્યાં"],
         ["કહેતો", "કહેતા", "કહેતી", "કહેતું", "કહેતાં"], "કહીને"),
        ("બેસવું", ["બેસું", "બેસે", "બેસે", "બેસીએ", "બેસો"], ["બેસીશ", "બેસીશ", "બેસશે", "બેસીશું", "બેસશો"],
         ["બેસ", "બેસો", "બેસજે", "બેસજો"], ["બેઠો", "બેઠા", "બેઠી", "બેઠું", "બેઠાં"],
         ["બેસતો", "બેસતા", "બેસતી", "બેસતું", "બેસતાં"], "બેસીને"),
        ("પીવું", ["પીઉં", "પીએ", "પીએ", "પીઈએ", "પીઓ"], ["પીશ", "પીશ", "પીશે", "પીશું", "પીશો"],
         ["પી", "પીઓ", "પીજે", "પીજો"], ["પીધો", "પીધા", "પીધી", "પીધું", "પીધાં"],
         ["પીતો", "પીતા", "પીતી", "પીતું", "પીતાં"], "પીને"),
    ],
)
def test_tables(word, present, future, imperative, perfective, imperfective, consecutive):
    r = conj(word)
    assert (r.present, r.future, r.imperative) == (present, future, imperative)
    assert (r.perfective, r.imperfective, r.consecutive) == (perfective, imperfective, consecutive)
    assert r.present_progressive[0] == present[0] + " છું"


@pytest.mark.parametrize("word", ["કામ કરવું", "ઘરે જવું", "વચ્ચે આવવું", "પાછું  લેવું"])
def test_prefix_on_every_cell(word):
    # a run of blanks between the words is one blank in every form
    *words, verb = word.split()
    prefix = " ".join(words) + " "
    r, alone = conj(word), conj(verb)
    for attr in ["infinitive", "verbal_noun", "conjunctive", "consecutive"]:
        assert getattr(r, attr) == prefix + getattr(alone, attr)
    for attr in ROWS:
        assert getattr(r, attr) == [prefix + c for c in getattr(alone, attr)]
    # the auxiliary follows the prefixed form
    assert r.present_progressive[2] == prefix + alone.present[2] + " છે"


@pytest.mark.parametrize("text", ["", " ", "વું", "કર", "કરવા", "કામ વું", "કરવુ", "karવું",
                                  "કર૧વું", "કરવું\u200d", "करना", "করা"])
def test_refused(text):
    with pytest.raises(ValueError, match="^not a Gujarati infinitive: "):
        conj(text)


VOWEL_SIGNS = {chr(c) for c in range(0x0ABE, 0x0ACD)
               if unicodedata.category(chr(c)) in ("Mn", "Mc") and c != 0x0AC9}


@pytest.mark.parametrize("word", BENCH_VERBS + ["દેખાવું", "સૂવું", "જોવું", "પીવું", "રહેવું"])
def test_no_two_vowel_signs_in_a_row(word):
    r = conj(word)
    cells = [r.infinitive, r.verbal_noun, r.conjunctive, r.consecutive]
    cells += [c for a in ROWS for c in getattr(r, a)]
    for cell in cells:
        assert not any(a in VOWEL_SIGNS and b in VOWEL_SIGNS for a, b in zip(cell, cell[1:])), cell


@pytest.mark.parametrize(
    "text, known",
    [
        ("બેસવું", True),       # a row of the lexicon
        ("નીચે બેસવું", True),  # a compound on its row
        ("આપવું", True),        # by rule, listed by the source
        ("વચ્ચે આવવું", True),  # the whole compound listed, its verb alone not
        ("આવવું", False),       # real, but in no table
        ("સામે આવવું", False),  # a compound on that verb
        ("ગપગપવું", False),     # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(text, known):
    assert zelvo.conjugate(text, "guj").known is known


def _consonant_stem(s):
    """The whole regular table of a consonant stem, as a teacher writes it out."""
    return (
        [s + "ું", s + "ે", s + "ે", s + "ીએ", s + "ો"],
        [s + "ીશ", s + "ીશ", s + "શે", s + "ીશું", s + "શો"],
        [s, s + "ો", s + "જે", s + "જો"],
        [s + "્યો", s + "્યા", s + "ી", s + "્યું", s + "્યાં"],
        [s + "તો", s + "તા", s + "તી", s + "તું", s + "તાં"],
        s + "ી", s + "ીને", s + "વાનું",
    )


@pytest.mark.parametrize(
    "word,present,future,imperative,perfective,imperfective,conjunctive,consecutive,verbal_noun",
    [
        # consonant stems, plain and with a long vowel or a v before -વું
        ("ઓગળવું", *_consonant_stem("ઓગળ")),
        ("ફફડવું", *_consonant_stem("ફફડ")),
        ("ઉકાળવું", *_consonant_stem("ઉકાળ")),
        ("ચાવવું", *_consonant_stem("ચાવ")),
        # the causative in -આવવું is a consonant stem in -આવ
        ("ભણાવવું", *_consonant_stem("ભણાવ")),
        ("હસાવવું", *_consonant_stem("હસાવ")),
        # a stem in -ા (the passive in -આવું too): ય in the 3rd person and the
        # perfective, ઈ before the other vowels
        ("શરમાવું", ["શરમાઉં", "શરમાય", "શરમાય", "શરમાઈએ", "શરમાઓ"],
         ["શરમાઈશ", "શરમાઈશ", "શરમાશે", "શરમાઈશું", "શરમાશો"],
         ["શરમા", "શરમાઓ", "શરમાજે", "શરમાજો"],
         ["શરમાયો", "શરમાયા", "શરમાઈ", "શરમાયું", "શરમાયાં"],
         ["શરમાતો", "શરમાતા", "શરમાતી", "શરમાતું", "શરમાતાં"], "શરમાઈ", "શરમાઈને", "શરમાવાનું"),
        ("ઘડાવું", ["ઘડાઉં", "ઘડાય", "ઘડાય", "ઘડાઈએ", "ઘડાઓ"],
         ["ઘડાઈશ", "ઘડાઈશ", "ઘડાશે", "ઘડાઈશું", "ઘડાશો"], ["ઘડા", "ઘડાઓ", "ઘડાજે", "ઘડાજો"],
         ["ઘડાયો", "ઘડાયા", "ઘડાઈ", "ઘડાયું", "ઘડાયાં"],
         ["ઘડાતો", "ઘડાતા", "ઘડાતી", "ઘડાતું", "ઘડાતાં"], "ઘડાઈ", "ઘડાઈને", "ઘડાવાનું"),
        # a stem in -હે drops its vowel before the person endings (સહું, સહ્યો)
        # and keeps it elsewhere (સહેશે, સહેતો, સહેજે)
        ("સહેવું", ["સહું", "સહે", "સહે", "સહીએ", "સહો"], ["સહીશ", "સહીશ", "સહેશે", "સહીશું", "સહેશો"],
         ["સહે", "સહો", "સહેજે", "સહેજો"], ["સહ્યો", "સહ્યા", "સહી", "સહ્યું", "સહ્યાં"],
         ["સહેતો", "સહેતા", "સહેતી", "સહેતું", "સહેતાં"], "સહી", "સહીને", "સહેવાનું"),
        ("વહેવું", ["વહું", "વહે", "વહે", "વહીએ", "વહો"], ["વહીશ", "વહીશ", "વહેશે", "વહીશું", "વહેશો"],
         ["વહે", "વહો", "વહેજે", "વહેજો"], ["વહ્યો", "વહ્યા", "વહી", "વહ્યું", "વહ્યાં"],
         ["વહેતો", "વહેતા", "વહેતી", "વહેતું", "વહેતાં"], "વહી", "વહીને", "વહેવાનું"),
        # a stem in -ો: ુ in the 2nd and 3rd persons of the present
        ("ખોવું", ["ખોઉં", "ખુએ", "ખુએ", "ખોઈએ", "ખુઓ"], ["ખોઈશ", "ખોઈશ", "ખોશે", "ખોઈશું", "ખોશો"],
         ["ખો", "ખુઓ", "ખોજે", "ખોજો"], ["ખોયો", "ખોયા", "ખોઈ", "ખોયું", "ખોયાં"],
         ["ખોતો", "ખોતા", "ખોતી", "ખોતું", "ખોતાં"], "ખોઈ", "ખોઈને", "ખોવાનું"),
        ("રોવું", ["રોઉં", "રુએ", "રુએ", "રોઈએ", "રુઓ"], ["રોઈશ", "રોઈશ", "રોશે", "રોઈશું", "રોશો"],
         ["રો", "રુઓ", "રોજે", "રોજો"], ["રોયો", "રોયા", "રોઈ", "રોયું", "રોયાં"],
         ["રોતો", "રોતા", "રોતી", "રોતું", "રોતાં"], "રોઈ", "રોઈને", "રોવાનું"),
    ],
)
def test_unknown_verbs_get_whole_tables(word, present, future, imperative, perfective,
                                        imperfective, conjunctive, consecutive, verbal_noun):
    r = conj(word)
    assert r.known is False
    assert (r.present, r.future, r.imperative) == (present, future, imperative)
    assert (r.perfective, r.imperfective) == (perfective, imperfective)
    assert (r.conjunctive, r.consecutive, r.verbal_noun) == (conjunctive, consecutive, verbal_noun)
    assert r.present_progressive == [p + " " + b for p, b in
                                     zip(present, ["છું", "છે", "છે", "છીએ", "છો"])]


def test_hovu_has_its_own_forms():
    # હોવું "be" is no vowel stem like જોવું (not હુએ, હોશે, હોયો)
    r = conj("હોવું")
    assert r.present == ["હોઉં", "હોય", "હોય", "હોઈએ", "હો"]
    assert r.future == ["હોઈશ", "હોઈશ", "હશે", "હોઈશું", "હશો"]
    assert r.perfective == ["હતો", "હતા", "હતી", "હતું", "હતાં"]
    assert r.imperative == ["હો", "હો", "હોજે", "હોજો"]
    assert (r.conjunctive, r.consecutive) == ("હોઈ", "હોઈને")
    assert conj("તૈયાર હોવું").future[2] == "તૈયાર હશે"
