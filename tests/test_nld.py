"""Dutch: stem rules, 't kofschip, the participle prefix test and the lexicon."""

import pytest

import zelvo

BENCH_VERBS = ["werken", "lopen", "zijn", "hebben", "gaan", "betalen", "reizen", "opbellen"]


def nld(word):
    return zelvo.conjugate(word, "nld")


def table(word):
    r = nld(word)
    return (r.infinitive, r.present, r.past, r.imperative, r.present_participle,
            r.past_participle)


def test_werken_throughout():
    assert table("werken") == (
        "werken", ["werk", "werkt", "werkt", "werken", "werken", "werken"],
        ["werkte", "werkten"], "werk", "werkend", "gewerkt")


@pytest.mark.parametrize(
    "word,present,past,participle",
    [
        # stem rules: double consonant, lengthening, devoicing
        ("bakken", "bak", ["bakte", "bakten"], "gebakken"),
        ("zetten", "zet", ["zette", "zetten"], "gezet"),
        ("maken", "maak", ["maakte", "maakten"], "gemaakt"),
        ("leven", "leef", ["leefde", "leefden"], "geleefd"),
        ("tekenen", "teken", ["tekende", "tekenden"], "getekend"),
        ("verzamelen", "verzamel", ["verzamelde", "verzamelden"], "verzameld"),
        # the voiceless flag is taken before devoicing
        ("reizen", "reis", ["reisde", "reisden"], "gereisd"),
        # be- followed by more than three characters: no ge-
        ("betalen", "betaal", ["betaalde", "betaalden"], "betaald"),
        ("beven", "beef", ["beefde", "beefden"], "gebeefd"),
        # a one-syllable base after an unstressed prefix lengthens
        ("bespelen", "bespeel", ["bespeelde", "bespeelden"], "bespeeld"),
        ("verdelen", "verdeel", ["verdeelde", "verdeelden"], "verdeeld"),
        ("bevelen", "beveel", ["beval", "bevalen"], "bevolen"),
        # a "be" that is no prefix has its line
        ("bedelen", "bedel", ["bedelde", "bedelden"], "gebedeld"),
        # listed verbs
        ("lopen", "loop", ["liep", "liepen"], "gelopen"),
        ("hebben", "heb", ["had", "hadden"], "gehad"),
        ("kunnen", "kan", ["kon", "konden"], "gekund"),
        ("mogen", "mag", ["mocht", "mochten"], "gemogen"),
        ("willen", "wil", ["wilde", "wilden"], "gewild"),
        ("bellen", "bel", ["belde", "belden"], "gebeld"),
        ("geeuwen", "geeuw", ["geeuwde", "geeuwden"], "gegeeuwd"),
        ("skiën", "ski", ["skiede", "skieden"], "geskied"),
        # built from a listed verb after a prefix
        ("opbellen", "opbel", ["opbelde", "opbelden"], "opgebeld"),
        ("opstaan", "opsta", ["opstond", "opstonden"], "opgestaan"),
        ("verstaan", "versta", ["verstond", "verstonden"], "verstaan"),
        ("vergeven", "vergeef", ["vergaf", "vergaven"], "vergeven"),
        # unknown verbs: strong by shape, unstressed -er, loans in -eren, diaeresis
        ("snijden", "snijd", ["sneed", "sneden"], "gesneden"),
        ("bekruipen", "bekruip", ["bekroop", "bekropen"], "bekropen"),
        ("drinken", "drink", ["dronk", "dronken"], "gedronken"),
        ("jammeren", "jammer", ["jammerde", "jammerden"], "gejammerd"),
        ("studeren", "studeer", ["studeerde", "studeerden"], "gestudeerd"),
        ("vestigen", "vestig", ["vestigde", "vestigden"], "gevestigd"),
        ("evalueren", "evalueer", ["evalueerde", "evalueerden"], "geëvalueerd"),
        ("creëren", "creëer", ["creëerde", "creëerden"], "gecreëerd"),
        ("duwen", "duw", ["duwde", "duwden"], "geduwd"),
    ],
)
def test_forms(word, present, past, participle):
    r = nld(word)
    assert (r.present[0], r.past, r.past_participle) == (present, past, participle)


@pytest.mark.parametrize(
    "word,present,imperative,participle",
    [
        ("zijn", ["ben", "bent", "is", "zijn", "zijn", "zijn"], "wees", "geweest"),
        ("gaan", ["ga", "gaat", "gaat", "gaan", "gaan", "gaan"], "ga", "gegaan"),
        ("hebben", ["heb", "hebt", "heeft", "hebben", "hebben", "hebben"], "heb", "gehad"),
        # no participle listed: the rule builds it from the listed stem
        ("zullen", ["zal", "zult", "zal", "zullen", "zullen", "zullen"], "zal", "gezald"),
    ],
)
def test_irregular_present(word, present, imperative, participle):
    r = nld(word)
    assert (r.present, r.imperative, r.past_participle) == (present, imperative, participle)


@pytest.mark.parametrize("word", ["te lopen", "Werken", "  LOPEN ", "te  lopen"])
def test_analysis(word):
    assert nld(word).infinitive in ("lopen", "werken")


def test_right_single_quotation_mark_is_a_letter():
    assert nld("ge\u2019en").infinitive == "ge\u2019en"


@pytest.mark.parametrize(
    "word", ["", "   ", "te ", "werk2en", "lopen x", "werk", "©en", "wer!ken", "te"])
def test_refused(word):
    with pytest.raises(ValueError, match="^not a Dutch infinitive$"):
        nld(word)


def test_unknown_word_without_en_is_refused_but_a_listed_one_is_not():
    assert nld("gaan").present[0] == "ga"
    with pytest.raises(ValueError):
        nld("gaa")


@pytest.mark.parametrize("word, known", [
    ("zijn", True),          # a lexicon line
    ("aarzelen", True),      # attested in the source, built by rule
    ("opgaan", True),        # separable prefix on a lexicon verb
    ("wegkruipen", True),    # separable prefix on an attested verb
    ("te gaan", True),
    ("blorken", False),
    ("opblorken", False),
    ("verblorken", False),
])
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert nld(word).known is known


# Verbs in no table, one of each weak class: their forms come from the spelling alone.
UNKNOWN_VERBS = [
    ('werken', {  # voiceless stem ('t kofschip): -te, -t
        'present': ['werk', 'werkt', 'werkt', 'werken', 'werken', 'werken'],
        'past': ['werkte', 'werkten'],
        'imperative': 'werk',
        'present_participle': 'werkend',
        'past_participle': 'gewerkt',
    }),
    ('leven', {  # v devoiced to f at the end, the vowel doubled; -de
        'present': ['leef', 'leeft', 'leeft', 'leven', 'leven', 'leven'],
        'past': ['leefde', 'leefden'],
        'imperative': 'leef',
        'present_participle': 'levend',
        'past_participle': 'geleefd',
    }),
    ('kloppen', {  # double consonant reduced; -te
        'present': ['klop', 'klopt', 'klopt', 'kloppen', 'kloppen', 'kloppen'],
        'past': ['klopte', 'klopten'],
        'imperative': 'klop',
        'present_participle': 'kloppend',
        'past_participle': 'geklopt',
    }),
    ('sturen', {  # vowel doubled in the closed stem; -de
        'present': ['stuur', 'stuurt', 'stuurt', 'sturen', 'sturen', 'sturen'],
        'past': ['stuurde', 'stuurden'],
        'imperative': 'stuur',
        'present_participle': 'sturend',
        'past_participle': 'gestuurd',
    }),
    ('gapen', {  # vowel doubled; -te
        'present': ['gaap', 'gaapt', 'gaapt', 'gapen', 'gapen', 'gapen'],
        'past': ['gaapte', 'gaapten'],
        'imperative': 'gaap',
        'present_participle': 'gapend',
        'past_participle': 'gegaapt',
    }),
    ('tekenen', {  # unstressed -en- keeps its single e
        'present': ['teken', 'tekent', 'tekent', 'tekenen', 'tekenen', 'tekenen'],
        'past': ['tekende', 'tekenden'],
        'imperative': 'teken',
        'present_participle': 'tekenend',
        'past_participle': 'getekend',
    }),
    ('twitteren', {  # native -eren: unstressed, no doubling
        'present': ['twitter', 'twittert', 'twittert', 'twitteren', 'twitteren', 'twitteren'],
        'past': ['twitterde', 'twitterden'],
        'imperative': 'twitter',
        'present_participle': 'twitterend',
        'past_participle': 'getwitterd',
    }),
    ('inspireren', {  # loan in -eren: stressed -eer-
        'present': ['inspireer', 'inspireert', 'inspireert', 'inspireren', 'inspireren', 'inspireren'],
        'past': ['inspireerde', 'inspireerden'],
        'imperative': 'inspireer',
        'present_participle': 'inspirerend',
        'past_participle': 'geïnspireerd',
    }),
    ('baden', {  # stem in d: no second d in the participle
        'present': ['baad', 'baadt', 'baadt', 'baden', 'baden', 'baden'],
        'past': ['baadde', 'baadden'],
        'imperative': 'baad',
        'present_participle': 'badend',
        'past_participle': 'gebaad',
    }),
    ('hoesten', {  # stem in t: no -t added in the present nor the participle
        'present': ['hoest', 'hoest', 'hoest', 'hoesten', 'hoesten', 'hoesten'],
        'past': ['hoestte', 'hoestten'],
        'imperative': 'hoest',
        'present_participle': 'hoestend',
        'past_participle': 'gehoest',
    }),
    ('vertellen', {  # inseparable prefix: no ge-
        'present': ['vertel', 'vertelt', 'vertelt', 'vertellen', 'vertellen', 'vertellen'],
        'past': ['vertelde', 'vertelden'],
        'imperative': 'vertel',
        'present_participle': 'vertellend',
        'past_participle': 'verteld',
    }),
    ('opruimen', {  # separable prefix: ge- after it
        'present': ['opruim', 'opruimt', 'opruimt', 'opruimen', 'opruimen', 'opruimen'],
        'past': ['opruimde', 'opruimden'],
        'imperative': 'opruim',
        'present_participle': 'opruimend',
        'past_participle': 'opgeruimd',
    }),
    ('aanpakken', {  # separable prefix on a voiceless stem
        'present': ['aanpak', 'aanpakt', 'aanpakt', 'aanpakken', 'aanpakken', 'aanpakken'],
        'past': ['aanpakte', 'aanpakten'],
        'imperative': 'aanpak',
        'present_participle': 'aanpakkend',
        'past_participle': 'aangepakt',
    }),
    ('parkeren', {  # loan in -eren after r + consonant: stressed -eer-
        'present': ['parkeer', 'parkeert', 'parkeert', 'parkeren', 'parkeren', 'parkeren'],
        'past': ['parkeerde', 'parkeerden'],
        'imperative': 'parkeer',
        'present_participle': 'parkerend',
        'past_participle': 'geparkeerd',
    }),
]


@pytest.mark.parametrize("verb, cells", UNKNOWN_VERBS)
def test_unknown_verbs_get_whole_tables(verb, cells):
    result = nld(verb)
    assert result.known is False
    for attribute, expected in cells.items():
        assert getattr(result, attribute) == expected, attribute
