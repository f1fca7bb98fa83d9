"""Zulu: concords and vowel coalescence, the verbs cited with i-, the
infinitives read back, and what is refused."""

import pytest

import zelvo

BENCH_VERBS = ["ukuhamba", "ukwazi", "iza", "ukudla", "ukubona", "ukuthanda", "ukwenza",
               "ukufunda"]


def zul(word):
    return zelvo.conjugate(word, "zul")


def test_hamba_throughout():
    r = zul("hamba")
    assert (r.infinitive, r.imperative) == ("ukuhamba", ["hamba", "hambani"])
    assert r.present == ["ngihamba", "uhamba", "uhamba", "sihamba", "nihamba", "bahamba"]
    assert r.present_long == ["ngiyahamba", "uyahamba", "uyahamba", "siyahamba", "niyahamba",
                              "bayahamba"]
    assert r.future == ["ngizohamba", "uzohamba", "uzohamba", "sizohamba", "nizohamba",
                        "bazohamba"]
    assert r.recent_past == ["ngihambile", "uhambile", "uhambile", "sihambile", "nihambile",
                             "bahambile"]
    assert r.remote_past == ["ngahamba", "wahamba", "wahamba", "sahamba", "nahamba", "bahamba"]
    assert r.subjunctive == ["ngihambe", "uhambe", "ahambe", "sihambe", "nihambe", "bahambe"]
    assert r.participle == ["ngihamba", "uhamba", "ehamba", "sihamba", "nihamba", "behamba"]
    assert repr(r) == 'ZuluConjugation("ukuhamba")'


@pytest.mark.parametrize(
    "word,attribute,expected",
    [
        # the i- verbs conjugate on their roots; a + i makes e
        ("iza", "infinitive", "ukuza"),
        ("iza", "imperative", ["yiza", "yizani"]),
        ("iza", "future", ["ngizokuza", "uzokuza", "uzokuza", "sizokuza", "nizokuza",
                           "bazokuza"]),
        ("iza", "recent_past", ["ngizile", "uzile", "uzile", "sizile", "nizile", "bezile"]),
        ("iza", "present_long", ["ngiyeza", "uyeza", "uyeza", "siyeza", "niyeza", "bayeza"]),
        ("iza", "remote_past", ["ngeza", "weza", "weza", "seza", "neza", "beza"]),
        ("iza", "present", ["ngiza", "uza", "uza", "siza", "niza", "beza"]),
        ("izwa", "present_long", ["ngiyezwa", "uyezwa", "uyezwa", "siyezwa", "niyezwa",
                                  "bayezwa"]),
        ("imba", "imperative", ["yimba", "yimbani"]),
        # the infinitives the table prints read back as the verb
        ("ukuza", "future", ["ngizokuza", "uzokuza", "uzokuza", "sizokuza", "nizokuza",
                             "bazokuza"]),
        ("ukuma", "imperative", ["yima", "yimani"]),
        ("ukufa", "future", ["ngizokufa", "uzokufa", "uzokufa", "sizokufa", "nizokufa",
                             "bazokufa"]),
        ("ukuba", "infinitive", "ukuba"),
        # one syllable: ku in the future, yi in the imperative
        ("ukudla", "future", ["ngizokudla", "uzokudla", "uzokudla", "sizokudla", "nizokudla",
                              "bazokudla"]),
        ("ukudla", "imperative", ["yidla", "yidlani"]),
        # a vowel-initial root coalesces with every concord
        ("ukwazi", "present", ["ngazi", "wazi", "wazi", "sazi", "nazi", "bazi"]),
        ("ukwazi", "remote_past", ["ngazi", "wazi", "wazi", "sazi", "nazi", "bazi"]),
        ("ukwazi", "participle", ["ngazi", "wazi", "azi", "sazi", "nazi", "bazi"]),
        ("ukwazi", "recent_past", ["ngaziile", "waziile", "waziile", "saziile", "naziile",
                                   "baziile"]),
        ("ukwazi", "subjunctive", ["ngazi", "wazi", "azi", "sazi", "nazi", "bazi"]),
        ("ukwazi", "future", ["ngizokwazi", "uzokwazi", "uzokwazi", "sizokwazi", "nizokwazi",
                              "bazokwazi"]),
        ("ukwazi", "imperative", ["yazi", "yazini"]),
        ("ukwenza", "present_long", ["ngiyenza", "uyenza", "uyenza", "siyenza", "niyenza",
                                     "bayenza"]),
        # long -ala, -ela, -ana roots contract in the recent past
        ("ukubulala", "recent_past", ["ngibulele", "ubulele", "ubulele", "sibulele", "nibulele",
                                      "babulele"]),
        ("ukuhlangana", "recent_past", ["ngihlangene", "uhlangene", "uhlangene", "sihlangene",
                                        "nihlangene", "bahlangene"]),
        ("ukuhlala", "recent_past", ["ngihlalile", "uhlalile", "uhlalile", "sihlalile",
                                     "nihlalile", "bahlalile"]),
        ("Hamba", "infinitive", "ukuhamba"),
        ("UKUHAMBA", "imperative", ["hamba", "hambani"]),
        # ukw alone is its own stem, not an empty one
        ("ukw", "imperative", ["yukw", "yukwni"]),
        ("ukw", "infinitive", "ukwukw"),
    ],
)
def test_forms(word, attribute, expected):
    assert getattr(zul(word), attribute) == expected


@pytest.mark.parametrize("word", ["hamba 1", "hambá", "uku-hamba", "", " ", "hamba'", "ханба"])
def test_refused(word):
    with pytest.raises(ValueError, match="^not a Zulu verb$"):
        zul(word)


@pytest.mark.parametrize(
    "verb,known",
    [
        ("ukuza", True),        # read back to the row of iza
        ("izwa", True),         # a row, cited by its stem
        ("ukuhamba", True),     # a regular verb of the source, cited as hamba
        ("Hamba", True),        # looked up lower-cased
        ("ukwazi", False),      # a real verb listed nowhere (azi after ukw)
        ("ukupheka", False),    # a real verb listed nowhere
        ("ukuqwempa", False),   # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(verb, known):
    assert zelvo.conjugate(verb, "zul").known is known
