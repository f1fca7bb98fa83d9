"""Norwegian Bokmål: principal-parts lexicon with variants, weak-verb rules,
compounds of listed verbs and the s-passive present."""

import pytest

import zelvo

BENCH_VERBS = ["være", "ha", "kaste", "spise", "vite", "bli", "oppta", "lykkes"]

ATTRS = ("infinitive", "present", "past", "past_participle", "imperative",
         "present_participle", "present_passive")


def table(word):
    t = zelvo.conjugate(word, "nob")
    return tuple(getattr(t, a) for a in ATTRS)


@pytest.mark.parametrize(
    "word,expected",
    [
        ("være", ("være", "er", "var", "vært", "vær", "værende", None)),  # no s-passive
        ("vite", ("vite", "veit", "visste", "visst", "vit", "vitende", "vites")),
        ("bli", ("bli", "blir", "ble", "blitt", "bli", "blivende", "blis")),
        ("kaste", ("kaste", "kaster", "kastet", "kastet", "kast", "kastende", "kastes")),
        ("bo", ("bo", "bor", "bodde", "bodd", "bo", "boende", "bos")),
        # a deponent keeps its line's past and participle
        ("lykkes", ("lykkes", "lykkes", "lyktes", "lykkes", None, None, "lykkes")),
        ("avsi", ("avsi", "avsier", "avsa", "avsagt", "avsi", "avsiende", "avsies")),
        ("ha", ("ha", "har", "hadde", "hatt", "ha", "havende", "has")),
        ("se", ("se", "ser", "så", "sett", "se", "seende", "ses")),
        ("e", ("e", "er", "eet", "eet", "e", "ende", "es")),
    ],
)
def test_tables(word, expected):
    assert table(word) == expected


@pytest.mark.parametrize(
    "word,past,participle,imperative",
    [
        # compounds of listed verbs, not in the lexicon themselves
        ("gjeninnta", "gjeninntok", "gjeninntatt", "gjeninnta"),
        ("tilbakelegge", "tilbakela", "tilbakelagt", "tilbakelegg"),
        ("gjenoppstå", "gjenoppsto", "gjenoppstått", "gjenoppstå"),
        # the weak class guessed from the shape of an unlisted verb
        ("telefonere", "telefonerte", "telefonert", "telefoner"),
        ("flørte", "flørtet", "flørtet", "flørt"),
        ("dreie", "dreide", "dreid", "drei"),
        ("true", "truet", "truet", "tru"),
        ("sy", "sydde", "sydd", "sy"),
        ("snu", "snudde", "snudd", "snu"),
        ("pipe", "pep", "pepet", "pip"),
        ("slite", "slet", "slitt", "slit"),
        ("komme", "kom", "kommet", "kom"),
        # a short base does not make a compound: klatre is not kla + tre
        ("klatre", "klatret", "klatret", "klatr"),
        # audit: the usual Bokmål forms
        ("telle", "talte", "talt", "tell"),
        ("dra", "dro", "dratt", "dra"),
        ("la", "lot", "latt", "la"),
        ("fly", "fløy", "fløyet", "fly"),
    ],
)
def test_principal_parts(word, past, participle, imperative):
    t = zelvo.conjugate(word, "nob")
    assert (t.past, t.past_participle, t.imperative) == (past, participle, imperative)


@pytest.mark.parametrize(
    "text,infinitive",
    [
        ("å være", "være"),
        (" å  Være ", "være"),  # the case is chosen again after "å "
        ("å", "å"),
        ("VITE", "vite"),
        ("fôre", "fôre"),
    ],
)
def test_analysis(text, infinitive):
    assert zelvo.conjugate(text, "nob").infinitive == infinitive


@pytest.mark.parametrize("text", ["", "  ", "være 2", "vær e", "være?", "väre"])
def test_refused(text):
    with pytest.raises(ValueError, match="^not a Norwegian infinitive: "):
        zelvo.conjugate(text, "nob")


@pytest.mark.parametrize("word, known", [
    ("ta", True),            # a line of principal parts
    ("medta", True),         # compound on a listed verb
    ("abandonere", True),    # attested in the source, built by rule
    ("å Abandonere", True),  # particle and capital dropped for the lookup
    ("oppkaste", True),      # compound on an attested verb
    ("blorpe", False),
    ("oppblorpe", False),
])
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert zelvo.conjugate(word, "nob").known is known


# Verbs in no table, one of each weak class: their forms come from the spelling alone.
UNKNOWN_VERBS = [
    ('lage', {  # -et class
        'present': 'lager',
        'past': 'laget',
        'past_participle': 'laget',
        'imperative': 'lag',
        'present_participle': 'lagende',
        'present_passive': 'lages',
    }),
    ('danse', {  # -et after a consonant cluster
        'present': 'danser',
        'past': 'danset',
        'past_participle': 'danset',
        'imperative': 'dans',
        'present_participle': 'dansende',
        'present_passive': 'danses',
    }),
    ('bjeffe', {  # double consonant kept in the imperative
        'present': 'bjeffer',
        'past': 'bjeffet',
        'past_participle': 'bjeffet',
        'imperative': 'bjeff',
        'present_participle': 'bjeffende',
        'present_passive': 'bjeffes',
    }),
    ('sortere', {  # loan in -ere: -te, -t
        'present': 'sorterer',
        'past': 'sorterte',
        'past_participle': 'sortert',
        'imperative': 'sorter',
        'present_participle': 'sorterende',
        'present_passive': 'sorteres',
    }),
    ('gre', {  # the e is the stem vowel: -dde, -dd, nothing dropped
        'present': 'grer',
        'past': 'gredde',
        'past_participle': 'gredd',
        'imperative': 'gre',
        'present_passive': 'gres',
    }),
    ('spa', {  # stem in a vowel: -dde, -dd
        'present': 'spar',
        'past': 'spadde',
        'past_participle': 'spadd',
        'imperative': 'spa',
        'present_passive': 'spas',
    }),
]


@pytest.mark.parametrize("verb, cells", UNKNOWN_VERBS)
def test_unknown_verbs_get_whole_tables(verb, cells):
    result = zelvo.conjugate(verb, "nob")
    assert result.known is False
    for attribute, expected in cells.items():
        assert getattr(result, attribute) == expected, attribute


# Particle and reflexive verbs: the first word is conjugated and the words
# after it follow it in every form; the table has no persons, so "seg" stays.
@pytest.mark.parametrize("text, cells", [
    ("søke om", {"infinitive": "søke om", "present": "søker om", "past": "søkte om",
                 "past_participle": "søkt om", "imperative": "søk om",
                 "present_passive": "søkes om"}),
    ("gå av", {"present": "går av", "past": "gikk av", "past_participle": "gått av"}),
    ("å ta på seg", {"infinitive": "ta på seg", "present": "tar på seg", "past": "tok på seg",
                     "past_participle": "tatt på seg", "present_passive": None}),
    ("gi seg", {"present": "gir seg", "past": "gav seg"}),
])
def test_particle_verbs(text, cells):
    result = zelvo.conjugate(text, "nob")
    for attribute, expected in cells.items():
        assert getattr(result, attribute) == expected, attribute


@pytest.mark.parametrize("text", ["gå 2", "gå avv", "ta på sig"])
def test_words_after_a_verb_must_be_particles(text):
    with pytest.raises(ValueError, match="^not a Norwegian infinitive: "):
        zelvo.conjugate(text, "nob")


# An unknown verb whose shape tells nothing takes the weak past of the source
# verbs with the same ending; the shape rules keep what they know.
@pytest.mark.parametrize("verb, past, participle", [
    ("fylde", "fyldte", "fyldt"),        # -lde: the verbs with that ending take -te
    ("blorpe", "blorpet", "blorpet"),
    ("abdisere", "abdiserte", "abdisert"),
    ("gre", "gredde", "gredd"),
])
def test_unknown_verbs_take_the_weak_past_of_their_ending(verb, past, participle):
    t = zelvo.conjugate(verb, "nob")
    assert t.known is False
    assert (t.past, t.past_participle) == (past, participle)


# A stem in d takes -te (skylde, skyldte), holde alone -dt.
@pytest.mark.parametrize("verb, past, participle", [
    ("skylde", "skyldte", "skyldt"),
    ("unnskylde", "unnskyldte", "unnskyldt"),
    ("melde", "meldte", "meldt"),
    ("holde", "holdt", "holdt"),
])
def test_stems_in_d(verb, past, participle):
    t = zelvo.conjugate(verb, "nob")
    assert (t.past, t.past_participle) == (past, participle)


# A deponent without a line takes the weak past of the verb without its s,
# with the s; of the first class -edes and the infinitive as participle.
@pytest.mark.parametrize("verb, past, participle", [
    ("synes", "syntes", "syntes"),
    ("minnes", "mintes", "mintes"),
    ("trives", "trivdes", "trivdes"),
    ("ferdes", "ferdedes", "ferdes"),
    ("lykkes", "lyktes", "lykkes"),
    ("finnes", "fantes", "funnes"),
])
def test_deponent_past(verb, past, participle):
    t = zelvo.conjugate(verb, "nob")
    assert (t.present, t.past, t.past_participle, t.imperative) == (verb, past, participle, None)


# The source runs two forms together in a few cells ("gomlet/gomla",
# "fordro or fordrog"): the cross-check scores either form as right.
def test_checked_source_splits_joined_cells():
    import pathlib
    import sys
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tools"))
    import common
    import nob_lexicon

    if not (common.sources_dir() / "nob.tsv").exists():
        pytest.skip("no source for nob")

    source = nob_lexicon.checked_source()
    pasts = {form for form, feats in source["gomle"] if feats == frozenset({"V", "IND", "PST"})}
    assert pasts == {"gomlet", "gomla"}
    pasts = {form for form, feats in source["fordra"] if feats == frozenset({"V", "IND", "PST"})}
    assert pasts == {"fordro", "fordrog"}
    assert all("/" not in form and " or " not in form
               for cells in source.values() for form, _ in cells)


# A compound of a strong or irregular verb follows its base, whatever its
# first part: a particle (fastslå as slå), a noun or adverb (bosette,
# sjøsette, voldta, glidefly).
@pytest.mark.parametrize("verb, past, participle", [
    ("fastslå", "fastslo", "fastslått"),
    ("bosette", "bosatte", "bosatt"),
    ("sjøsette", "sjøsatte", "sjøsatt"),
    ("voldta", "voldtok", "voldtatt"),
    ("glidefly", "glidefløy", "glidefløyet"),
    ("kartlegge", "kartla", "kartlagt"),
])
def test_compounds_follow_their_strong_base(verb, past, participle):
    t = zelvo.conjugate(verb, "nob")
    assert (t.past, t.past_participle) == (past, participle)


# Short words inside a longer verb are no base of it: spise is not spi+se,
# klatre not kla+tre.
@pytest.mark.parametrize("verb, past", [("spise", "spiste"), ("klatre", "klatret"),
                                        ("prise", "priset")])
def test_no_compound_on_a_short_base(verb, past):
    assert zelvo.conjugate(verb, "nob").past == past


# A one-syllable verb in -yke, -ype, -yte, -yve is strong: y becomes ø.
@pytest.mark.parametrize("verb, past, participle", [
    ("fyke", "føk", "føket"),
    ("knyte", "knøt", "knytt"),
    ("stryke", "strøk", "strøket"),
    ("krype", "krøp", "krøpet"),
])
def test_strong_y_verbs(verb, past, participle):
    t = zelvo.conjugate(verb, "nob")
    assert (t.past, t.past_participle) == (past, participle)


# The weak classes that an ending tells: a diphthong before r (feire), a
# double l or n after other vowels than i and e (trille, rulle, danne,
# skanne), -vne (hevne, savne) take -et; -ille, -enne, -ynne, m after i
# -te.
@pytest.mark.parametrize("verb, past, participle", [
    ("feire", "feiret", "feiret"),
    ("beleire", "beleiret", "beleiret"),
    ("trille", "trillet", "trillet"),
    ("rulle", "rullet", "rullet"),
    ("skanne", "skannet", "skannet"),
    ("hevne", "hevnet", "hevnet"),
    ("stevne", "stevnet", "stevnet"),
    ("stille", "stilte", "stilt"),
    ("kjenne", "kjente", "kjent"),
    ("begynne", "begynte", "begynt"),
    ("besvime", "besvimte", "besvimt"),
    ("nevne", "nevnte", "nevnt"),
])
def test_weak_class_by_ending(verb, past, participle):
    t = zelvo.conjugate(verb, "nob")
    assert (t.past, t.past_participle) == (past, participle)


# A particle verb is conjugated with the particle after the verb in every
# form.
@pytest.mark.parametrize("text, present, past, participle, imperative", [
    ("søke om", "søker om", "søkte om", "søkt om", "søk om"),
    ("gå av", "går av", "gikk av", "gått av", "gå av"),
    ("slå opp", "slår opp", "slo opp", "slått opp", "slå opp"),
    ("kaste ut", "kaster ut", "kastet ut", "kastet ut", "kast ut"),
])
def test_particle_after_the_verb(text, present, past, participle, imperative):
    t = zelvo.conjugate(text, "nob")
    assert (t.present, t.past, t.past_participle, t.imperative) == (
        present, past, participle, imperative)
