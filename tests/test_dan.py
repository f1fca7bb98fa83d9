"""Danish: principal-parts lexicon plus the weak-verb rules and the s-passive."""

import pytest

import zelvo

BENCH_VERBS = ["være", "have", "spise", "tage", "huske", "gå", "lykkes", "bo"]

ATTRS = ("infinitive", "present", "past", "past_participle", "imperative",
         "present_participle", "infinitive_passive", "present_passive", "past_passive")


def table(word):
    t = zelvo.conjugate(word, "dan")
    return tuple(getattr(t, a) for a in ATTRS)


@pytest.mark.parametrize(
    "word,expected",
    [
        # være has no s-passive
        ("være", ("være", "er", "var", "været", "vær", "værende", None, None, None)),
        ("spise", ("spise", "spiser", "spiste", "spist", "spis", "spisende",
                   "spises", "spises", "spistes")),
        # no line: every form by rule
        ("bo", ("bo", "bor", "boede", "boet", "bo", "boende", "bos", "bos", "boedes")),
        ("tage", ("tage", "tager", "tog", "taget", "tag", "tagende", "tages", "tages", "toges")),
        # a deponent: no imperative, no present participle of its own
        ("lykkes", ("lykkes", "lykkes", "lykkedes", "lykkedes", None, None,
                    "lykkes", "lykkes", "lykkedes")),
        ("synes", ("synes", "synes", "syntes", "syntes", None, None, "synes", "synes", "syntes")),
        ("se", ("se", "ser", "så", "set", "se", "seende", "ses", "ses", "sås")),
        ("have", ("have", "har", "havde", "haft", "hav", "havende", "haves", "haves", "havdes")),
        ("adspørge", ("adspørge", "adspørger", "adspurgte", "adspurgt", "adspørg",
                      "adspørgende", "adspørges", "adspørges", "adspurgtes")),
        ("drikke", ("drikke", "drikker", "drak", "drukket", "drik", "drikkende",
                    "drikkes", "drikkes", "drakkes")),
        ("huske", ("huske", "husker", "huskede", "husket", "husk", "huskende",
                   "huskes", "huskes", "huskedes")),
        ("forstå", ("forstå", "forstår", "forstod", "forstået", "forstå", "forstående",
                    "forstås", "forstås", "forstodes")),
        # the word "e" is its own stem, so no form is empty
        ("e", ("e", "er", "ede", "eet", "e", "ende", "es", "es", "edes")),
    ],
)
def test_tables(word, expected):
    assert table(word) == expected


@pytest.mark.parametrize(
    "word,field,form",
    [
        # a doubled final consonant is written single in the imperative
        ("spille", "imperative", "spil"),
        ("komme", "imperative", "kom"),
        ("nidstirre", "imperative", "nidstir"),
        # unstressed e after a vowel
        ("kue", "imperative", "ku"),
        ("kue", "past_participle", "kuet"),
        # audit: weak -te verbs and strong verbs the rules would miss
        ("møde", "past", "mødte"),
        ("drage", "past", "drog"),
        ("kunne", "present", "kan"),
        ("vide", "present", "ved"),
        ("gøre", "past_participle", "gjort"),
        ("sælge", "past", "solgte"),
        ("fryse", "past_participle", "frosset"),
    ],
)
def test_forms(word, field, form):
    assert getattr(zelvo.conjugate(word, "dan"), field) == form


@pytest.mark.parametrize(
    "text,infinitive",
    [
        ("at spise", "spise"),
        ("  at  Spise ", "spise"),  # the case is chosen again after "at "
        ("at", "at"),  # two bytes: nothing to drop
        ("at  ", "at"),
        ("SPISE", "spise"),
        ("Blorfe", "Blorfe"),  # an unknown word keeps its capitals
    ],
)
def test_analysis(text, infinitive):
    assert zelvo.conjugate(text, "dan").infinitive == infinitive


def test_unknown_word_keeps_its_case():
    assert zelvo.conjugate("Blorfe", "dan").past == "Blorfede"


@pytest.mark.parametrize("text", ["", "   ", "spise 2", "spi se", "spise!", "spïse"])
def test_refused(text):
    with pytest.raises(ValueError, match="^not a Danish infinitive: "):
        zelvo.conjugate(text, "dan")


@pytest.mark.parametrize("word, known", [
    ("tage", True),          # a line of principal parts
    ("afgå", True),          # a compound with its own line
    ("abdicere", True),      # attested in the source, built by rule
    ("at Abdicere", True),   # particle and capital dropped for the lookup
    ("blorpe", False),
])
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert zelvo.conjugate(word, "dan").known is known


# Verbs in no table, one of each shape of the weak first class (-ede, -et): their forms come from
# the spelling alone.
UNKNOWN_VERBS = [
    ('lave', {  # plain stem
        'present': 'laver',
        'past': 'lavede',
        'past_participle': 'lavet',
        'imperative': 'lav',
        'present_participle': 'lavende',
        'infinitive_passive': 'laves',
        'present_passive': 'laves',
        'past_passive': 'lavedes',
    }),
    ('spille', {  # double consonant: spil in the imperative
        'present': 'spiller',
        'past': 'spillede',
        'past_participle': 'spillet',
        'imperative': 'spil',
        'present_participle': 'spillende',
        'infinitive_passive': 'spilles',
        'present_passive': 'spilles',
        'past_passive': 'spilledes',
    }),
    ('svømme', {  # -mm- reduced in the imperative
        'present': 'svømmer',
        'past': 'svømmede',
        'past_participle': 'svømmet',
        'imperative': 'svøm',
        'present_participle': 'svømmende',
        'infinitive_passive': 'svømmes',
        'present_passive': 'svømmes',
        'past_passive': 'svømmedes',
    }),
    ('arbejde', {  # stem in -d
        'present': 'arbejder',
        'past': 'arbejdede',
        'past_participle': 'arbejdet',
        'imperative': 'arbejd',
        'present_participle': 'arbejdende',
        'infinitive_passive': 'arbejdes',
        'present_passive': 'arbejdes',
        'past_passive': 'arbejdedes',
    }),
    ('cykle', {  # consonant + le: imperative cykl
        'present': 'cykler',
        'past': 'cyklede',
        'past_participle': 'cyklet',
        'imperative': 'cykl',
        'present_participle': 'cyklende',
        'infinitive_passive': 'cykles',
        'present_passive': 'cykles',
        'past_passive': 'cykledes',
    }),
    ('tro', {  # stem in a vowel: -r, -ede, -et
        'present': 'tror',
        'past': 'troede',
        'past_participle': 'troet',
        'imperative': 'tro',
        'present_participle': 'troende',
        'infinitive_passive': 'tros',
        'present_passive': 'tros',
        'past_passive': 'troedes',
    }),
    ('nå', {  # stem in å
        'present': 'når',
        'past': 'nåede',
        'past_participle': 'nået',
        'imperative': 'nå',
        'present_participle': 'nående',
        'infinitive_passive': 'nås',
        'present_passive': 'nås',
        'past_passive': 'nåedes',
    }),
    ('sortere', {  # loan in -ere
        'present': 'sorterer',
        'past': 'sorterede',
        'past_participle': 'sorteret',
        'imperative': 'sorter',
        'present_participle': 'sorterende',
        'infinitive_passive': 'sorteres',
        'present_passive': 'sorteres',
        'past_passive': 'sorteredes',
    }),
]


@pytest.mark.parametrize("verb, cells", UNKNOWN_VERBS)
def test_unknown_verbs_get_whole_tables(verb, cells):
    result = zelvo.conjugate(verb, "dan")
    assert result.known is False
    for attribute, expected in cells.items():
        assert getattr(result, attribute) == expected, attribute


# Particle and reflexive verbs: the first word is conjugated and the words
# after it follow it in every form; the table has no persons, so "sig" stays.
@pytest.mark.parametrize("text, cells", [
    ("gå af", {"infinitive": "gå af", "present": "går af", "past": "gik af",
               "past_participle": "gået af", "imperative": "gå af"}),
    ("tage på", {"present": "tager på", "past": "tog på", "past_participle": "taget på",
                 "imperative": "tag på", "present_passive": "tages på"}),
    ("at tage på sig", {"infinitive": "tage på sig", "present": "tager på sig",
                        "past": "tog på sig", "present_passive": None, "past_passive": None}),
])
def test_particle_verbs(text, cells):
    result = zelvo.conjugate(text, "dan")
    for attribute, expected in cells.items():
        assert getattr(result, attribute) == expected, attribute


@pytest.mark.parametrize("text", ["gå 2", "gå aff", "tage på seg"])
def test_words_after_a_verb_must_be_particles(text):
    with pytest.raises(ValueError, match="^not a Danish infinitive: "):
        zelvo.conjugate(text, "dan")


def test_le_has_the_participle_leet():
    t = zelvo.conjugate("le", "dan")
    assert (t.present, t.past, t.past_participle, t.imperative) == ("ler", "lo", "leet", "le")
