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
    with pytest.raises(ValueError, match="^not a Zulu verb: "):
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



CONSONANT = ["ngi", "u", "u", "si", "ni", "ba"]


def _consonant_root(root, recent):
    """The person rows of a root that begins with a consonant; `recent` is the
    recent past stem (-ile, or -ele after -ela)."""
    return {
        "imperative": [root, root + "ni"],
        "present": [p + root for p in CONSONANT],
        "present_long": [p + "ya" + root for p in CONSONANT],
        "future": [p + "zo" + root for p in CONSONANT],
        "recent_past": [p + recent for p in CONSONANT],
        "remote_past": [p + root for p in ["nga", "wa", "wa", "sa", "na", "ba"]],
        "subjunctive": [p + root[:-1] + "e" for p in ["ngi", "u", "a", "si", "ni", "ba"]],
        "participle": [p + root for p in ["ngi", "u", "e", "si", "ni", "be"]],
    }


@pytest.mark.parametrize(
    "verb,expected",
    [
        ("ukuthunga", _consonant_root("thunga", "thungile")),
        ("ukuqhuma", _consonant_root("qhuma", "qhumile")),
        # a root in -ela takes -ele in the recent past
        ("ukushanela", _consonant_root("shanela", "shanele")),
        # -thi "say" has the short perfect: ngithe, not ngithiile
        ("ukuthi", {"recent_past": ["ngithe", "uthe", "uthe", "sithe", "nithe", "bathe"],
                    "present": ["ngithi", "uthi", "uthi", "sithi", "nithi", "bathi"]}),
        # a root in e: the concords' vowel gives way (ng, w, s, n, b), a + e is
        # e; the imperative takes y, the future ku (kw) before the root
        ("ukwelapha", {
            "imperative": ["yelapha", "yelaphani"],
            "present": ["ngelapha", "welapha", "welapha", "selapha", "nelapha", "belapha"],
            "present_long": ["ngiyelapha", "uyelapha", "uyelapha", "siyelapha", "niyelapha",
                             "bayelapha"],
            "future": ["ngizokwelapha", "uzokwelapha", "uzokwelapha", "sizokwelapha",
                       "nizokwelapha", "bazokwelapha"],
            "recent_past": ["ngelaphile", "welaphile", "welaphile", "selaphile", "nelaphile",
                            "belaphile"],
            "remote_past": ["ngelapha", "welapha", "welapha", "selapha", "nelapha", "belapha"],
            "subjunctive": ["ngelaphe", "welaphe", "elaphe", "selaphe", "nelaphe", "belaphe"],
        }),
        ("ukwehla", {
            "imperative": ["yehla", "yehlani"],
            "present": ["ngehla", "wehla", "wehla", "sehla", "nehla", "behla"],
            "recent_past": ["ngehlile", "wehlile", "wehlile", "sehlile", "nehlile", "behlile"],
            "subjunctive": ["ngehle", "wehle", "ehle", "sehle", "nehle", "behle"],
        }),
        # a root in o is cited uk + root (ukosa, not ukwosa)
        ("ukosa", {
            "infinitive": "ukosa",
            "imperative": ["yosa", "yosani"],
            "present": ["ngosa", "wosa", "wosa", "sosa", "nosa", "bosa"],
            "present_long": ["ngiyosa", "uyosa", "uyosa", "siyosa", "niyosa", "bayosa"],
            "recent_past": ["ngosile", "wosile", "wosile", "sosile", "nosile", "bosile"],
            "remote_past": ["ngosa", "wosa", "wosa", "sosa", "nosa", "bosa"],
            "subjunctive": ["ngose", "wose", "ose", "sose", "nose", "bose"],
        }),
    ],
)
def test_unknown_verbs_get_whole_tables(verb, expected):
    r = zelvo.conjugate(verb, "zul")
    assert r.known is False
    assert r.infinitive == verb
    assert {name: getattr(r, name) for name in expected} == expected
