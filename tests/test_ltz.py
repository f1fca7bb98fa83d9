"""Luxembourgish: weak rules by feature tag, a hand-written override table."""

import pathlib
import sys

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["sinn", "hunn", "ginn", "goen", "maachen", "spillen", "kommen", "studéieren"]


def lb(verb):
    return zelvo.conjugate(verb, "ltz")


def cells(r):
    return [r.infinitive, r.present, r.imperative, r.past_participle]


@pytest.mark.parametrize(
    "verb,expected",
    [
        # The weak rules, no row.
        ("spillen", ["spillen", ["spillen", "spills", "spillt", "spillen", "spillt", "spillen"],
                     ["spill", "spillt"], "gespillt"]),
        # The stem's z takes the s of the 2sg.
        ("danzen", ["danzen", ["danzen", "danz", "danzt", "danzen", "danzt", "danzen"],
                    ["danz", "danzt"], "gedanzt"]),
        # Every cell from the row.
        ("sinn", ["sinn", ["sinn", "bass", "ass", "sinn", "sidd", "sinn"], ["sief", "sidd"],
                  "gewiescht"]),
        # The row's 2sg, 3sg and participle, the rest by rule.
        ("maachen", ["maachen", ["maachen", "méchs", "mécht", "maachen", "maacht", "maachen"],
                     ["maach", "maacht"], "gemaach"]),
        # A stem in t keeps one t.
        ("waarden", ["waarden", ["waarden", "waards", "waart", "waarden", "waart", "waarden"],
                     ["waard", "waart"], "gewaart"]),
    ],
)
def test_tables(verb, expected):
    assert cells(lb(verb)) == expected


@pytest.mark.parametrize(
    "verb,participle",
    [
        ("studéieren", "studéiert"),   # -éieren: no ge-
        ("bezuelen", "bezuelt"),       # unstressed prefix
        ("verstellen", "verstellt"),
        ("erzielen", "erzielt"),
        ("abeezen", "agebeezt"),       # separable: ge- after the particle
        ("aberuffen", "aberuff"),
        ("léieren", "geléiert"),       # native -éieren takes ge-
        ("héieren", "héieren"),
        ("ufänken", "ugefaangen"),
        ("ukucken", "ugekuckt"),
        ("gewannen", "gewonnen"),      # ge- is part of the verb
        ("goen", "gaang"),
        ("kommen", "komm"),
        ("hunn", "gehat"),
        ("ginn", "ginn"),
        ("schreiwen", "geschriwwen"),
        ("iessen", "giess"),
        ("fannen", "fonnt"),
        ("verléieren", "verluer"),
    ],
)
def test_participles(verb, participle):
    assert lb(verb).past_participle == participle


@pytest.mark.parametrize(
    "verb,present",
    [
        ("hunn", ["hunn", "hues", "huet", "hunn", "hutt", "hunn"]),
        ("ginn", ["ginn", "gëss", "gëtt", "ginn", "gitt", "ginn"]),
        ("goen", ["ginn", "gees", "geet", "ginn", "gitt", "ginn"]),
        ("kommen", ["kommen", "kënns", "kënnt", "kommen", "kommt", "kommen"]),
        ("kënnen", ["kann", "kanns", "kann", "kënnen", "kënnt", "kënnen"]),
        ("wëllen", ["wëll", "wëlls", "wëll", "wëllen", "wëllt", "wëllen"]),
        ("wëssen", ["weess", "weess", "weess", "wëssen", "wësst", "wëssen"]),
        ("huelen", ["huelen", "hëls", "hëlt", "huelen", "huelt", "huelen"]),
        ("soen", ["soen", "sees", "seet", "soen", "sot", "soen"]),
        ("gesinn", ["gesinn", "gesäis", "gesäit", "gesinn", "gesitt", "gesinn"]),
        ("schreiwen", ["schreiwen", "schreifs", "schreift", "schreiwen", "schreift",
                       "schreiwen"]),
        ("kafen", ["kafen", "keefs", "keeft", "kafen", "kaaft", "kafen"]),
    ],
)
def test_irregular_present(verb, present):
    assert lb(verb).present == present


def test_key_without_ending_has_no_rule_cells():
    # gesinn's row has no imperative, and "gesinn" is no -en infinitive.
    assert lb("gesinn").imperative == [None, None]


@pytest.mark.parametrize("text,infinitive,second,participle", [
    ("Spillen", "spillen", "spills", "gespillt"),   # capitals folded
    ("  SINN ", "sinn", "bass", "gewiescht"),
    ("leeën", "leeën", "lees", "geluecht"),          # -ën: two characters off
])
def test_accepted(text, infinitive, second, participle):
    r = lb(text)
    assert (r.infinitive, r.present[1], r.past_participle) == (infinitive, second, participle)


@pytest.mark.parametrize("text", ["spill", "", "en", "ën", "1en", "spillen an", "spіllen",
                                  "שפּילן", "spillen!",
                                  # Latin letters that Luxembourgish does not write
                                  "spiŋen", "spillæn", "ẞpillen"])
def test_refused(text):
    with pytest.raises(ValueError, match="^not a Luxembourgish infinitive: "):
        lb(text)


def test_regular_verbs_have_no_row():
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tools"))
    import ltz_overrides
    rows = ltz_overrides.rows()
    assert not {"spillen", "danzen", "studéieren", "bezuelen", "spill"} & set(rows)


@pytest.mark.parametrize("verb, known", [
    ("sinn", True),          # a row of the override table
    ("Kommen", True),        # capital folded to a row
    ("ukommen", True),       # a separable verb with its own row
    ("spillen", False),      # regular: built by the weak rules alone
    ("blorpen", False),
])
def test_known_says_whether_the_verb_is_in_the_tables(verb, known):
    assert lb(verb).known is known


# Verbs in no table, one of each weak shape and prefix: their forms come from the spelling alone.
UNKNOWN_VERBS = [
    ('spillen', {  # plain stem
        'present': ['spillen', 'spills', 'spillt', 'spillen', 'spillt', 'spillen'],
        'imperative': ['spill', 'spillt'],
        'past_participle': 'gespillt',
    }),
    ('schaffen', {  # double consonant
        'present': ['schaffen', 'schaffs', 'schafft', 'schaffen', 'schafft', 'schaffen'],
        'imperative': ['schaff', 'schafft'],
        'past_participle': 'geschafft',
    }),
    ('danzen', {  # stem in z: du danz
        'present': ['danzen', 'danz', 'danzt', 'danzen', 'danzt', 'danzen'],
        'imperative': ['danz', 'danzt'],
        'past_participle': 'gedanzt',
    }),
    ('raschten', {  # stem in t: no second t
        'present': ['raschten', 'raschts', 'rascht', 'raschten', 'rascht', 'raschten'],
        'imperative': ['rascht', 'rascht'],
        'past_participle': 'gerascht',
    }),
    ('zeechnen', {  # consonant + n: an e before -s and -t
        'present': ['zeechnen', 'zeechens', 'zeechent', 'zeechnen', 'zeechent', 'zeechnen'],
        'imperative': ['zeechen', 'zeechent'],
        'past_participle': 'gezeechent',
    }),
    ('studéieren', {  # loan in -éieren: no ge-
        'present': ['studéieren', 'studéiers', 'studéiert', 'studéieren', 'studéiert', 'studéieren'],
        'imperative': ['studéier', 'studéiert'],
        'past_participle': 'studéiert',
    }),
    ('bezuelen', {  # unstressed be-: no ge-
        'present': ['bezuelen', 'bezuels', 'bezuelt', 'bezuelen', 'bezuelt', 'bezuelen'],
        'imperative': ['bezuel', 'bezuelt'],
        'past_participle': 'bezuelt',
    }),
    ('opraumen', {  # separable op-: ge- after it
        'present': ['opraumen', 'opraums', 'opraumt', 'opraumen', 'opraumt', 'opraumen'],
        'imperative': ['opraum', 'opraumt'],
        'past_participle': 'opgeraumt',
    }),
    ('ausdrécken', {  # separable aus-
        'present': ['ausdrécken', 'ausdrécks', 'ausdréckt', 'ausdrécken', 'ausdréckt', 'ausdrécken'],
        'imperative': ['ausdréck', 'ausdréckt'],
        'past_participle': 'ausgedréckt',
    }),
]


@pytest.mark.parametrize("verb, cells", UNKNOWN_VERBS)
def test_unknown_verbs_get_whole_tables(verb, cells):
    result = lb(verb)
    assert result.known is False
    for attribute, expected in cells.items():
        assert getattr(result, attribute) == expected, attribute
