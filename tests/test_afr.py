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
        # a modal has no present participle and no imperative
        ("kan", ("kan", "kan", "kon", "het gekan", "gekan", None, None)),
        ("moet", ("moet", "moet", "moes", "het gemoet", "gemoet", None, None)),
        ("wil", ("wil", "wil", "wou", "het gewil", "gewil", None, None)),
        ("mag", ("mag", "mag", "mog", "het gemag", "gemag", None, None)),
        # sal has no participle either
        ("sal", ("sal", "sal", "sou", None, None, None, None)),
        ("dink", ("dink", "dink", "dag", "het gedink", "gedink", "dinkende", "dink")),
        ("opstaan", ("opstaan", "staan op", None, "het opgestaan", "opgestaan", "opstaande",
                     "staan op")),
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
        ("KNIK", "KNIK"),
        ("WERK", "werk"),  # a listed verb
        ("  eet  ", "eet"),
    ],
)
def test_analysis(word, infinitive):
    assert afr(word).infinitive == infinitive


def test_unknown_word_keeps_its_capitals():
    assert afr("KNIK").past_participle == "geKNIK"


@pytest.mark.parametrize("word", ["", "   ", "eet 2", "eet's", "om te", "Te eet",
                                  "om te ", "eet2"])
def test_refused(word):
    with pytest.raises(ValueError, match="^not an Afrikaans infinitive: "):
        afr(word)


@pytest.mark.parametrize("word, known", [
    ("wees", True),          # a line of the lexicon
    ("om te sien", True),
    ("EET", True),           # capitals folded to a listed verb
    ("opstaan", True),       # a separable verb with its own line
    ("werk", True),          # a common verb: its line has no field of its own
    ("knik", False),         # regular: no line, productive forms
    ("blorp", False),
])
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert afr(word).known is known


# Verbs in no list, one of each kind of stem and prefix: their forms come from the spelling alone.
UNKNOWN_VERBS = [
    ('pronk', {  # plain
        'te_infinitive': 'te pronk',
        'present': 'pronk',
        'past': None,
        'perfect': 'het gepronk',
        'past_participle': 'gepronk',
        'present_participle': 'pronkende',
        'imperative': 'pronk',
    }),
    ('kweel', {  # long vowel written once in the open syllable: kwelende
        'present': 'kweel',
        'past': None,
        'perfect': 'het gekweel',
        'past_participle': 'gekweel',
        'present_participle': 'kwelende',
        'imperative': 'kweel',
    }),
    ('studeer', {  # loan in -eer
        'present': 'studeer',
        'past': None,
        'perfect': 'het gestudeer',
        'past_participle': 'gestudeer',
        'present_participle': 'studerende',
        'imperative': 'studeer',
    }),
    ('krap', {  # short vowel: the consonant doubles
        'present': 'krap',
        'past': None,
        'perfect': 'het gekrap',
        'past_participle': 'gekrap',
        'present_participle': 'krappende',
        'imperative': 'krap',
    }),
    ('skommel', {  # unstressed -el: no doubling
        'present': 'skommel',
        'past': None,
        'perfect': 'het geskommel',
        'past_participle': 'geskommel',
        'present_participle': 'skommelende',
        'imperative': 'skommel',
    }),
    ('kerf', {  # f after r goes to w
        'present': 'kerf',
        'past': None,
        'perfect': 'het gekerf',
        'past_participle': 'gekerf',
        'present_participle': 'kerwende',
        'imperative': 'kerf',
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
    ('ontsmet', {  # unstressed ont-
        'te_infinitive': 'te ontsmet',
        'present': 'ontsmet',
        'past': None,
        'perfect': 'het ontsmet',
        'past_participle': 'ontsmet',
        'present_participle': 'ontsmettende',
        'imperative': 'ontsmet',
    }),
    ('herval', {  # her- before a stressed syllable: no ge-, doubled l
        'present': 'herval',
        'past': None,
        'perfect': 'het herval',
        'past_participle': 'herval',
        'present_participle': 'hervallende',
        'imperative': 'herval',
    }),
    ('afstof', {  # separable af-: after the verb, ge- and te after it
        'te_infinitive': 'af te stof',
        'present': 'stof af',
        'past': None,
        'perfect': 'het afgestof',
        'past_participle': 'afgestof',
        'present_participle': 'afstoffende',
        'imperative': 'stof af',
    }),
    ('uitpluis', {  # separable uit-
        'te_infinitive': 'uit te pluis',
        'present': 'pluis uit',
        'past': None,
        'perfect': 'het uitgepluis',
        'past_participle': 'uitgepluis',
        'present_participle': 'uitpluisende',
        'imperative': 'pluis uit',
    }),
    ('omkrap', {  # om- is mostly separable
        'te_infinitive': 'om te krap',
        'present': 'krap om',
        'past': None,
        'perfect': 'het omgekrap',
        'past_participle': 'omgekrap',
        'present_participle': 'omkrappende',
        'imperative': 'krap om',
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


# Separable verbs: the particle after the finite form (ek hou op, hou op!),
# ge- and te after the particle (opgehou, op te hou).
@pytest.mark.parametrize("word,present,participle,present_participle,te_infinitive", [
    ("ophou", "hou op", "opgehou", "ophoudende", "op te hou"),
    ("opbel", "bel op", "opgebel", "opbellende", "op te bel"),
    ("aankom", "kom aan", "aangekom", "aankomende", "aan te kom"),
    ("uitgaan", "gaan uit", "uitgegaan", "uitgaande", "uit te gaan"),
    ("afsluit", "sluit af", "afgesluit", "afsluitende", "af te sluit"),
    ("terugkom", "kom terug", "teruggekom", "terugkomende", "terug te kom"),
    ("saamwerk", "werk saam", "saamgewerk", "saamwerkende", "saam te werk"),
    ("opsom", "som op", "opgesom", "opsommende", "op te som"),
    ("oopmaak", "maak oop", "oopgemaak", "oopmakende", "oop te maak"),
    ("plaasvind", "vind plaas", "plaasgevind", "plaasvindende", "plaas te vind"),
    ("deelneem", "neem deel", "deelgeneem", "deelnemende", "deel te neem"),
    # a rest with an unstressed prefix keeps its participle without ge-
    ("aanbeveel", "beveel aan", "aanbeveel", "aanbevelende", "aan te beveel"),
    ("terugbetaal", "betaal terug", "terugbetaal", "terugbetalende", "terug te betaal"),
    ("voorberei", "berei voor", "voorberei", "voorbereiende", "voor te berei"),
    # separable by stress: by the line's participle or the prefix's usual way
    ("voorstel", "stel voor", "voorgestel", "voorstellende", "voor te stel"),
    ("deurgaan", "gaan deur", "deurgegaan", "deurgaande", "deur te gaan"),
    ("omdraai", "draai om", "omgedraai", "omdraaiende", "om te draai"),
    ("agterlaat", "laat agter", "agtergelaat", "agterlatende", "agter te laat"),
    ("oorgee", "gee oor", "oorgegee", "oorgewende", "oor te gee"),
    ("oorneem", "neem oor", "oorgeneem", "oornemende", "oor te neem"),
])
def test_separable_verbs(word, present, participle, present_participle, te_infinitive):
    r = afr(word)
    assert (r.present, r.imperative, r.past_participle, r.perfect, r.present_participle,
            r.te_infinitive) == (present, present, participle, "het " + participle,
                                 present_participle, te_infinitive)


# Inseparable prefixes and unstressed door-, oor-, om-, onder-, agter-,
# voor-: no ge-, the verb whole in every form.
@pytest.mark.parametrize("word,present_participle", [
    ("bestudeer", "bestuderende"),
    ("besef", "beseffende"),
    ("bevat", "bevattende"),
    ("bevry", "bevrydende"),
    ("verkoop", "verkopende"),
    ("ontvang", "ontvangende"),
    ("herhaal", "herhalende"),
    ("erken", "erkennende"),
    ("gebruik", "gebruikende"),
    ("oortuig", "oortuigende"),
    ("oorweeg", "oorwegende"),
    ("ondersoek", "ondersoekende"),
    ("onderteken", "ondertekenende"),
    ("omhels", "omhelsende"),
    ("omring", "omringende"),
    ("deursoek", "deursoekende"),
    ("agtervolg", "agtervolgende"),
    ("voorspel", "voorspellende"),
])
def test_inseparable_verbs(word, present_participle):
    r = afr(word)
    assert (r.present, r.imperative, r.past_participle, r.te_infinitive) == (
        word, word, word, "te " + word)
    assert r.present_participle == present_participle


# The present participle follows the spelling: a long vowel written once in
# the open syllable, a short one doubling its consonant, f to w.
@pytest.mark.parametrize("word,present_participle", [
    ("praat", "pratende"),
    ("slaap", "slapende"),
    ("maak", "makende"),
    ("bel", "bellende"),
    ("sit", "sittende"),
    ("skryf", "skrywende"),
    ("sterf", "sterwende"),
    ("gee", "gewende"),
    ("bly", "blywende"),
    ("hou", "houdende"),
    ("teken", "tekenende"),
])
def test_present_participle_spelling(word, present_participle):
    assert afr(word).present_participle == present_participle


# The verbs with a simple past of their own.
@pytest.mark.parametrize("word,past", [
    ("wees", "was"), ("hê", "had"), ("kan", "kon"), ("moet", "moes"), ("wil", "wou"),
    ("sal", "sou"), ("mag", "mog"), ("weet", "wis"), ("dink", "dag"), ("durf", "dors"),
    ("word", "werd"),
])
def test_simple_past(word, past):
    assert afr(word).past == past


def test_bedel_is_no_prefixed_verb():
    assert afr("bedel").past_participle == "gebedel"


def test_a_separable_verb_on_a_vowel():
    r = afr("opeet")
    assert (r.present, r.past_participle, r.te_infinitive) == ("eet op", "opgeëet", "op te eet")


def test_regular_verbs_have_no_simple_past():
    assert afr("werk").past is None and afr("loop").past is None


@pytest.mark.parametrize("word", ["werk", "loop", "betaal", "oortuig", "ophou", "gee", "sê",
                                  "vra", "ondersoek", "deelneem"])
def test_common_verbs_are_known(word):
    assert afr(word).known is True
