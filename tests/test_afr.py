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
        ("ervaar", ("ervaar", "ervaar", None, "het ervaar", "ervaar", "ervarende", "ervaar")),
        ("kan", ("kan", "kan", "kon", "het gekan", "gekan", "kannende", "kan")),
        ("dink", ("dink", "dink", "dag", "het gedink", "gedink", "dinkende", "dink")),
        ("opstaan", ("opstaan", "opstaan", None, "het opgestaan", "opgestaan", "opstaande",
                     "opstaan")),
        ("betaal", ("betaal", "betaal", None, "het betaal", "betaal", "betalende", "betaal")),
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


# Verbs in no list, one of each kind of stem and prefix: their forms come from the spelling alone.
UNKNOWN_VERBS = [
    ('werk', {  # plain
        'present': 'werk',
        'past': None,
        'perfect': 'het gewerk',
        'past_participle': 'gewerk',
        'present_participle': 'werkende',
        'imperative': 'werk',
    }),
    ('speel', {  # long vowel written once in the open syllable: spelende
        'present': 'speel',
        'past': None,
        'perfect': 'het gespeel',
        'past_participle': 'gespeel',
        'present_participle': 'spelende',
        'imperative': 'speel',
    }),
    ('studeer', {  # loan in -eer
        'present': 'studeer',
        'past': None,
        'perfect': 'het gestudeer',
        'past_participle': 'gestudeer',
        'present_participle': 'studerende',
        'imperative': 'studeer',
    }),
    ('klop', {  # short vowel: the consonant doubles
        'present': 'klop',
        'past': None,
        'perfect': 'het geklop',
        'past_participle': 'geklop',
        'present_participle': 'kloppende',
        'imperative': 'klop',
    }),
    ('wandel', {  # unstressed -el: no doubling
        'present': 'wandel',
        'past': None,
        'perfect': 'het gewandel',
        'past_participle': 'gewandel',
        'present_participle': 'wandelende',
        'imperative': 'wandel',
    }),
    ('leef', {  # f after a long vowel goes to w
        'present': 'leef',
        'past': None,
        'perfect': 'het geleef',
        'past_participle': 'geleef',
        'present_participle': 'lewende',
        'imperative': 'leef',
    }),
    ('bewerk', {  # unstressed be-: no ge-
        'present': 'bewerk',
        'past': None,
        'perfect': 'het bewerk',
        'past_participle': 'bewerk',
        'present_participle': 'bewerkende',
        'imperative': 'bewerk',
    }),
    ('ontwerp', {  # unstressed ont-
        'present': 'ontwerp',
        'past': None,
        'perfect': 'het ontwerp',
        'past_participle': 'ontwerp',
        'present_participle': 'ontwerpende',
        'imperative': 'ontwerp',
    }),
    ('herstel', {  # her- before a stressed syllable: no ge-, doubled l
        'present': 'herstel',
        'past': None,
        'perfect': 'het herstel',
        'past_participle': 'herstel',
        'present_participle': 'herstellende',
        'imperative': 'herstel',
    }),
    ('afwas', {  # separable af-: ge- after it
        'present': 'afwas',
        'past': None,
        'perfect': 'het afgewas',
        'past_participle': 'afgewas',
        'present_participle': 'afwassende',
        'imperative': 'afwas',
    }),
    ('opruim', {  # separable op-
        'present': 'opruim',
        'past': None,
        'perfect': 'het opgeruim',
        'past_participle': 'opgeruim',
        'present_participle': 'opruimende',
        'imperative': 'opruim',
    }),
    ('inspireer', {  # ge- before i: geï-, and in- is no prefix here
        'present': 'inspireer',
        'past': None,
        'perfect': 'het geïnspireer',
        'past_participle': 'geïnspireer',
        'present_participle': 'inspirerende',
        'imperative': 'inspireer',
    }),
    ('reinig', {  # unstressed -ig: no doubling
        'present': 'reinig',
        'past': None,
        'perfect': 'het gereinig',
        'past_participle': 'gereinig',
        'present_participle': 'reinigende',
        'imperative': 'reinig',
    }),
]


@pytest.mark.parametrize("verb, cells", UNKNOWN_VERBS)
def test_unknown_verbs_get_whole_tables(verb, cells):
    result = afr(verb)
    assert result.known is False
    for attribute, expected in cells.items():
        assert getattr(result, attribute) == expected, attribute


# The present participle of listed verbs, by the spelling rule or their line.
@pytest.mark.parametrize("word, participle", [
    ("betaal", "betalende"),
    ("bestaan", "bestaande"),
    ("bevestig", "bevestigende"),
    ("verduidelik", "verduidelikende"),
    ("erken", "erkennende"),
    ("herinner", "herinnerende"),
    ("ontdek", "ontdekkende"),
    ("beloof", "belowende"),
    ("opbel", "opbellende"),
    ("aankom", "aankomende"),
    ("verwag", "verwagtende"),
    ("voorstel", "voorstellende"),
])
def test_present_participle_of_listed_verbs(word, participle):
    assert afr(word).present_participle == participle
