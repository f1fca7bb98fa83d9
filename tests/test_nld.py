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
        ("opbellen", "bel op", ["belde op", "belden op"], "opgebeld"),
        ("opstaan", "sta op", ["stond op", "stonden op"], "opgestaan"),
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
    with pytest.raises(ValueError, match="^not a Dutch infinitive: "):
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
    ('opruimen', {  # separable prefix: after the finite verb, ge- and te inside
        'te_infinitive': 'op te ruimen',
        'present': ['ruim op', 'ruimt op', 'ruimt op', 'ruimen op', 'ruimen op', 'ruimen op'],
        'past': ['ruimde op', 'ruimden op'],
        'imperative': 'ruim op',
        'present_participle': 'opruimend',
        'past_participle': 'opgeruimd',
    }),
    ('aanpakken', {  # separable prefix on a voiceless stem
        'te_infinitive': 'aan te pakken',
        'present': ['pak aan', 'pakt aan', 'pakt aan', 'pakken aan', 'pakken aan', 'pakken aan'],
        'past': ['pakte aan', 'pakten aan'],
        'imperative': 'pak aan',
        'present_participle': 'aanpakkend',
        'past_participle': 'aangepakt',
    }),
    ('omkiepen', {  # om- is mostly separable
        'te_infinitive': 'om te kiepen',
        'present': ['kiep om', 'kiept om', 'kiept om', 'kiepen om', 'kiepen om', 'kiepen om'],
        'past': ['kiepte om', 'kiepten om'],
        'imperative': 'kiep om',
        'present_participle': 'omkiepend',
        'past_participle': 'omgekiept',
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


# Separable verbs: the particle follows the finite forms as in a main clause
# (ik bel op, ik belde op, bel op!), ge- and te stand between particle and
# verb (opgebeld, op te bellen).
@pytest.mark.parametrize(
    "word,present,past,imperative,participle,te_infinitive",
    [
        ("opbellen", "bel op", "belde op", "bel op", "opgebeld", "op te bellen"),
        ("opstaan", "sta op", "stond op", "sta op", "opgestaan", "op te staan"),
        ("afmaken", "maak af", "maakte af", "maak af", "afgemaakt", "af te maken"),
        ("uitgaan", "ga uit", "ging uit", "ga uit", "uitgegaan", "uit te gaan"),
        ("meenemen", "neem mee", "nam mee", "neem mee", "meegenomen", "mee te nemen"),
        ("toegeven", "geef toe", "gaf toe", "geef toe", "toegegeven", "toe te geven"),
        ("teruggaan", "ga terug", "ging terug", "ga terug", "teruggegaan", "terug te gaan"),
        ("weggooien", "gooi weg", "gooide weg", "gooi weg", "weggegooid", "weg te gooien"),
        ("bijwonen", "woon bij", "woonde bij", "woon bij", "bijgewoond", "bij te wonen"),
        ("neerleggen", "leg neer", "legde neer", "leg neer", "neergelegd", "neer te leggen"),
        ("samenwerken", "werk samen", "werkte samen", "werk samen", "samengewerkt",
         "samen te werken"),
        ("nadenken", "denk na", "dacht na", "denk na", "nagedacht", "na te denken"),
        ("inschrijven", "schrijf in", "schreef in", "schrijf in", "ingeschreven",
         "in te schrijven"),
        ("aankomen", "kom aan", "kwam aan", "kom aan", "aangekomen", "aan te komen"),
        # a base with an unstressed prefix keeps its participle without ge-
        ("terugbetalen", "betaal terug", "betaalde terug", "betaal terug", "terugbetaald",
         "terug te betalen"),
        # prefixes separable by stress: the usual way of door-, om-, achter-, voor-
        ("doorgaan", "ga door", "ging door", "ga door", "doorgegaan", "door te gaan"),
        ("omdraaien", "draai om", "draaide om", "draai om", "omgedraaid", "om te draaien"),
        ("achterlaten", "laat achter", "liet achter", "laat achter", "achtergelaten",
         "achter te laten"),
        ("voorstellen", "stel voor", "stelde voor", "stel voor", "voorgesteld",
         "voor te stellen"),
        # over- verbs that are separable against their prefix's usual way
        ("overstappen", "stap over", "stapte over", "stap over", "overgestapt",
         "over te stappen"),
        ("oversteken", "steek over", "stak over", "steek over", "overgestoken",
         "over te steken"),
        # the source's participle (overgeslagen) shows it separable
        ("overslaan", "sla over", "sloeg over", "sla over", "overgeslagen", "over te slaan"),
    ],
)
def test_separable_verbs(word, present, past, imperative, participle, te_infinitive):
    r = nld(word)
    assert (r.present[0], r.past[0], r.imperative, r.past_participle, r.te_infinitive) == (
        present, past, imperative, participle, te_infinitive)
    assert r.present_participle == word + "d"


# Inseparable prefixes: part of every form, no ge- in the participle, te
# before the whole verb.
@pytest.mark.parametrize(
    "word,present,past,participle",
    [
        ("bestuderen", "bestudeer", "bestudeerde", "bestudeerd"),
        ("vertellen", "vertel", "vertelde", "verteld"),
        ("ontmoeten", "ontmoet", "ontmoette", "ontmoet"),
        ("herhalen", "herhaal", "herhaalde", "herhaald"),
        ("erkennen", "erken", "erkende", "erkend"),
        ("gebeuren", "gebeur", "gebeurde", "gebeurd"),
        ("begrijpen", "begrijp", "begreep", "begrepen"),
        ("vergeten", "vergeet", "vergat", "vergeten"),
        # door-, over-, om-, onder-, achter-, voor- when the verb is stressed
        ("overleven", "overleef", "overleefde", "overleefd"),
        ("overwinnen", "overwin", "overwon", "overwonnen"),
        ("onderzoeken", "onderzoek", "onderzocht", "onderzocht"),
        ("ondernemen", "onderneem", "ondernam", "ondernomen"),
        ("voorspellen", "voorspel", "voorspelde", "voorspeld"),
        ("voorzien", "voorzie", "voorzag", "voorzien"),
        ("omarmen", "omarm", "omarmde", "omarmd"),
        ("omringen", "omring", "omringde", "omringd"),
        ("achtervolgen", "achtervolg", "achtervolgde", "achtervolgd"),
        ("doorgronden", "doorgrond", "doorgrondde", "doorgrond"),
        ("overeten", "overeet", "overat", "overeten"),
    ],
)
def test_inseparable_verbs(word, present, past, participle):
    r = nld(word)
    assert (r.present[0], r.past[0], r.past_participle, r.te_infinitive) == (
        present, past, participle, "te " + word)


@pytest.mark.parametrize("word,infinitive", [
    ("op te bellen", "opbellen"),
    ("door te gaan", "doorgaan"),
    ("te werken", "werken"),
])
def test_te_inside_a_separable_verb(word, infinitive):
    assert nld(word).infinitive == infinitive


@pytest.mark.parametrize("word", ["ver te bellen", "op te", "op te bellen x"])
def test_te_only_after_a_particle(word):
    with pytest.raises(ValueError, match="^not a Dutch infinitive: "):
        nld(word)


@pytest.mark.parametrize(
    "word,present,past,participle",
    [
        # e before nd goes to o as i does
        ("zenden", "zend", "zond", "gezonden"),
        ("verzenden", "verzend", "verzond", "verzonden"),
        # a native diphthong before -eren after a longer word: unstressed -er
        ("wedijveren", "wedijver", "wedijverde", "gewedijverd"),
        ("neuspeuteren", "neuspeuter", "neuspeuterde", "geneuspeuterd"),
        # a short a, e, o before b, d, k, m, p, v: native -er
        ("toveren", "tover", "toverde", "getoverd"),
        ("haperen", "haper", "haperde", "gehaperd"),
        ("hameren", "hamer", "hamerde", "gehamerd"),
        ("vergaderen", "vergader", "vergaderde", "vergaderd"),
        # before other consonants, or after i, u: a loan's stressed -eer
        ("noteren", "noteer", "noteerde", "genoteerd"),
        ("citeren", "citeer", "citeerde", "geciteerd"),
        ("studeren", "studeer", "studeerde", "gestudeerd"),
        # the noun deel after oor, voor keeps its long vowel
        ("oordelen", "oordeel", "oordeelde", "geoordeeld"),
        ("bevoordelen", "bevoordeel", "bevoordeelde", "bevoordeeld"),
        # a single u before l is English and keeps its e
        ("overrulen", "overrule", "overrulede", "overruled"),
        # weak: ij before n, a root without an onset
        ("kwijnen", "kwijn", "kwijnde", "gekwijnd"),
        ("innen", "in", "inde", "geïnd"),
        # a loan whose root begins with ge takes ge- all the same
        ("gesticuleren", "gesticuleer", "gesticuleerde", "gegesticuleerd"),
        ("genereren", "genereer", "genereerde", "gegenereerd"),
        # no prefix where no Dutch word could begin after it (bek + vechten,
        # bel + len): ge- and no strong guess
        ("bekvechten", "bekvecht", "bekvechtte", "gebekvecht"),
        ("gekscheren", "gekscheer", "gekscheerde", "gegekscheerd"),
    ],
)
def test_shape_rules(word, present, past, participle):
    r = nld(word)
    assert (r.present[0], r.past[0], r.past_participle) == (present, past, participle)
