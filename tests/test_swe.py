"""Swedish: class-1 rules, a principal-parts lexicon, the s-passive and the
deponents in -s."""

import pytest

import zelvo

BENCH_VERBS = ["vara", "ha", "kasta", "läsa", "göra", "finnas", "hoppas", "förstå"]

PARTS = ("infinitive", "present", "past", "supine", "imperative")
PASSIVE = ("infinitive_passive", "present_passive", "past_passive", "supine_passive")


def swe(word):
    return zelvo.conjugate(word, "swe")


@pytest.mark.parametrize(
    "word,parts,passive",
    [
        ("kasta", ("kasta", "kastar", "kastade", "kastat", "kasta"),
         ("kastas", "kastas", "kastades", "kastats")),
        # vara has no s-passive
        ("vara", ("vara", "är", "var", "varit", "var"), (None, None, None, None)),
        ("läsa", ("läsa", "läser", "läste", "läst", "läs"), ("läsas", "läses", "lästes", "lästs")),
        ("göra", ("göra", "gör", "gjorde", "gjort", "gör"), ("göras", "görs", "gjordes", "gjorts")),
        ("finnas", ("finnas", "finns", "fanns", "funnits", None),
         ("finnas", "finns", "fanns", "funnits")),
        # a deponent without a line leans on the verb without its s
        ("hoppas", ("hoppas", "hoppas", "hoppades", "hoppats", None),
         ("hoppas", "hoppas", "hoppades", "hoppats")),
        ("slåss", ("slåss", "slåss", "slogs", "slagits", None), ("slåss", "slåss", "slogs", "slagits")),
        ("ha", ("ha", "har", "hade", "haft", "ha"), ("has", "has", "hades", "hafts")),
        # the present passive after a present in -er
        ("behöva", ("behöva", "behöver", "behövde", "behövt", "behöv"),
         ("behövas", "behövs", "behövdes", "behövts")),
        ("sälja", ("sälja", "säljer", "sålde", "sålt", "sälj"), ("säljas", "säljs", "såldes", "sålts")),
        ("skriva", ("skriva", "skriver", "skrev", "skrivit", "skriv"),
         ("skrivas", "skrivs", "skrevs", "skrivits")),
        ("glömma", ("glömma", "glömmer", "glömde", "glömt", "glöm"),
         ("glömmas", "glöms", "glömdes", "glömts")),
        # unlisted: a vowel other than a gives the third class, a compound
        # inflects as its last part
        ("sy", ("sy", "syr", "sydde", "sytt", "sy"), ("sys", "sys", "syddes", "sytts")),
        ("återuppstå", ("återuppstå", "återuppstår", "återuppstod", "återuppstått", "återuppstå"),
         ("återuppstås", "återuppstås", "återuppstods", "återuppståtts")),
        ("TALA", ("TALA", "TALAr", "TALAde", "TALAt", "TALA"), ("TALAs", "TALAs", "TALAdes", "TALAts")),
    ],
)
def test_parts_and_passive(word, parts, passive):
    t = swe(word)
    assert tuple(getattr(t, a) for a in PARTS) == parts
    assert tuple(getattr(t, a) for a in PASSIVE) == passive


@pytest.mark.parametrize(
    "word,present,past,supine",
    [
        # audit: common strong and second-class verbs
        ("komma", "kommer", "kom", "kommit"),
        ("ta", "tar", "tog", "tagit"),
        ("gå", "går", "gick", "gått"),
        ("få", "får", "fick", "fått"),
        ("höra", "hör", "hörde", "hört"),
        ("känna", "känner", "kände", "känt"),
        ("äta", "äter", "åt", "ätit"),
        ("minnas", "minns", "mindes", "mints"),
        ("förstå", "förstår", "förstod", "förstått"),
    ],
)
def test_principal_parts(word, present, past, supine):
    t = swe(word)
    assert (t.present, t.past, t.supine) == (present, past, supine)


def test_rows():
    t = swe("kasta")
    assert t.presens_row == ["kastar"] * 6
    assert t.perfekt_row == ["har kastat"] * 6
    assert t.pluskvamperfekt_row == ["hade kastat"] * 6
    assert t.futurum_row == ["ska kasta"] * 6
    assert t.konditionalis_row == ["skulle kasta"] * 6
    assert t.subjunctive_past is None
    assert swe("vara").subjunctive_past == "vore"
    assert swe("ha").perfekt_row == ["har haft"] * 6
    assert swe("finnas").subjunctive_past is None


@pytest.mark.parametrize("text,infinitive", [
    ("Läsa", "läsa"), ("  vara ", "vara"), ("LÄSA", "läsa"),
    # the infinitive marker is dropped
    ("att tala", "tala"), ("Att läsa", "läsa"), ("att ta på sig", "ta på sig"),
])
def test_analysis(text, infinitive):
    assert swe(text).infinitive == infinitive


@pytest.mark.parametrize("text", ["", "  ", "tala 2", "tal-a!", "tæla", "ta på sig!", "ta 2 på",
                                  # nouns only after a known verb, three at most
                                  "blorpa råd", "ha råd i år nu"])
def test_refused(text):
    with pytest.raises(ValueError, match="^not a Swedish infinitive: "):
        swe(text)


@pytest.mark.parametrize("word, known", [
    ("gå", True),            # a line of principal parts
    ("återgå", True),        # compound on a listed verb
    ("abdikera", True),      # attested in the source, built by rule
    ("Abdikera", True),      # capital dropped for the lookup
    ("upptala", True),       # compound on an attested verb
    ("hoppas", True),        # an attested deponent
    ("blorpa", False),
    ("uppblorpa", False),
])
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert swe(word).known is known


# Verbs in no table, of the first conjugation (-ar, -ade, -at) and the third (-r, -dde, -tt):
# their forms come from the spelling alone.
UNKNOWN_VERBS = [
    ('kasta', {  # first conjugation
        'present': 'kastar',
        'past': 'kastade',
        'supine': 'kastat',
        'imperative': 'kasta',
        'infinitive_passive': 'kastas',
        'present_passive': 'kastas',
        'past_passive': 'kastades',
        'supine_passive': 'kastats',
    }),
    ('hoppa', {  # first, double consonant
        'present': 'hoppar',
        'past': 'hoppade',
        'supine': 'hoppat',
        'imperative': 'hoppa',
        'infinitive_passive': 'hoppas',
        'present_passive': 'hoppas',
        'past_passive': 'hoppades',
        'supine_passive': 'hoppats',
    }),
    ('parkera', {  # loan in -era
        'present': 'parkerar',
        'past': 'parkerade',
        'supine': 'parkerat',
        'imperative': 'parkera',
        'infinitive_passive': 'parkeras',
        'present_passive': 'parkeras',
        'past_passive': 'parkerades',
        'supine_passive': 'parkerats',
    }),
    ('mejla', {  # loan
        'present': 'mejlar',
        'past': 'mejlade',
        'supine': 'mejlat',
        'imperative': 'mejla',
        'infinitive_passive': 'mejlas',
        'present_passive': 'mejlas',
        'past_passive': 'mejlades',
        'supine_passive': 'mejlats',
    }),
    ('tro', {  # third: one-syllable verb in a vowel
        'present': 'tror',
        'past': 'trodde',
        'supine': 'trott',
        'imperative': 'tro',
        'infinitive_passive': 'tros',
        'present_passive': 'tros',
        'past_passive': 'troddes',
        'supine_passive': 'trotts',
    }),
    ('sy', {  # third, y
        'present': 'syr',
        'past': 'sydde',
        'supine': 'sytt',
        'imperative': 'sy',
        'infinitive_passive': 'sys',
        'present_passive': 'sys',
        'past_passive': 'syddes',
        'supine_passive': 'sytts',
    }),
    ('nå', {  # third, å
        'present': 'når',
        'past': 'nådde',
        'supine': 'nått',
        'imperative': 'nå',
        'infinitive_passive': 'nås',
        'present_passive': 'nås',
        'past_passive': 'nåddes',
        'supine_passive': 'nåtts',
    }),
]


@pytest.mark.parametrize("verb, cells", UNKNOWN_VERBS)
def test_unknown_verbs_get_whole_tables(verb, cells):
    result = swe(verb)
    assert result.known is False
    for attribute, expected in cells.items():
        assert getattr(result, attribute) == expected, attribute


# Particle and reflexive verbs: the first word is conjugated, the words after
# it follow it in every form; a reflexive pronoun agrees with the person of
# a row and stays "sig" in a form without persons.
@pytest.mark.parametrize("text, cells", [
    ("ta på sig", {"infinitive": "ta på sig", "present": "tar på sig", "past": "tog på sig",
                   "supine": "tagit på sig", "imperative": "ta på sig", "present_passive": None,
                   "supine_passive": None}),
    ("höra av sig", {"present": "hör av sig", "past": "hörde av sig", "supine": "hört av sig",
                     "imperative": "hör av sig"}),
    ("ge sig av", {"present": "ger sig av", "past": "gav sig av", "supine": "gett sig av"}),
    ("gå av", {"present": "går av", "past": "gick av", "supine": "gått av", "imperative": "gå av"}),
    ("slå in", {"present": "slår in", "past": "slog in", "supine": "slagit in"}),
    ("känna igen", {"present": "känner igen", "past": "kände igen", "supine": "känt igen",
                    "imperative": "känn igen", "infinitive_passive": "kännas igen",
                    "present_passive": "känns igen", "past_passive": "kändes igen",
                    "supine_passive": "känts igen"}),
    ("komma överens", {"present": "kommer överens", "past": "kom överens",
                       "supine": "kommit överens"}),
    ("Ta På Sig", {"infinitive": "ta på sig", "present": "tar på sig"}),
    # Idioms with a noun after a known verb.
    ("slå sig i slang", {"present": "slår sig i slang", "past": "slog sig i slang",
                         "supine": "slagit sig i slang", "imperative": "slå sig i slang"}),
    ("ha råd", {"present": "har råd", "past": "hade råd", "supine": "haft råd",
                "imperative": "ha råd"}),
    ("hålla tal", {"present": "håller tal", "past": "höll tal", "supine": "hållit tal"}),
])
def test_particle_verbs(text, cells):
    result = swe(text)
    for attribute, expected in cells.items():
        assert getattr(result, attribute) == expected, attribute


def test_reflexive_rows_agree_with_the_person():
    t = swe("ta på sig")
    assert t.presens_row == ["tar på mig", "tar på dig", "tar på sig", "tar på oss", "tar på er",
                             "tar på sig"]
    assert t.perfekt_row[3] == "har tagit på oss"
    assert t.futurum_row[0] == "ska ta på mig"
    assert swe("gå av").preteritum_row == ["gick av"] * 6


@pytest.mark.parametrize("text, known", [("ta på sig", True), ("gå av", True), ("blorpa av", False)])
def test_particle_verb_known_by_its_verb(text, known):
    assert swe(text).known is known


# An unknown verb in -a takes the class of the source verbs with its ending:
# the second conjugation with -de after a voiced and -te after a voiceless
# stem, and a compound of a strong verb stays strong.
@pytest.mark.parametrize("verb, present, past, supine, imperative", [
    ("kröka", "kröker", "krökte", "krökt", "krök"),
    ("väcka", "väcker", "väckte", "väckt", "väck"),
    ("böja", "böjer", "böjde", "böjt", "böj"),
    ("ansluta", "ansluter", "anslöt", "anslutit", "anslut"),
    ("erhålla", "erhåller", "erhöll", "erhållit", "erhåll"),
    ("påbörja", "påbörjar", "påbörjade", "påbörjat", "påbörja"),
    # A d after a long vowel: ledde, lett; trädde, trätt.
    ("leda", "leder", "ledde", "lett", "led"),
    ("träda", "träder", "trädde", "trätt", "träd"),
    # No van+dra, mots+vara, be+vilja: vara "be" and the modal verbs end no
    # compound, van- makes no verb of a verb.
    ("vandra", "vandrar", "vandrade", "vandrat", "vandra"),
    ("utvandra", "utvandrar", "utvandrade", "utvandrat", "utvandra"),
    ("motsvara", "motsvarar", "motsvarade", "motsvarat", "motsvara"),
    ("bevara", "bevarar", "bevarade", "bevarat", "bevara"),
    ("förkunna", "förkunnar", "förkunnade", "förkunnat", "förkunna"),
    # A consonant + j keeps no j before -de (bevilja is of the first
    # conjugation), but after ö + l it does (följde); a back vowel + j is
    # of the first (haja, hajade).
    ("bevilja", "beviljar", "beviljade", "beviljat", "bevilja"),
    ("åtfölja", "åtföljer", "åtföljde", "åtföljt", "åtfölj"),
    ("haja", "hajar", "hajade", "hajat", "haja"),
    ("paja", "pajar", "pajade", "pajat", "paja"),
    # ä (an old -ja verb's vowel) before one k, p, s or v is of the second
    # conjugation whatever the ending: vräkte, dräpte; käka, släpa and
    # städa are of the first (listed or by their ending); before l and t
    # the ending decides (kräla, krälade; fläta, flätade).
    ("vräka", "vräker", "vräkte", "vräkt", "vräk"),
    ("dräpa", "dräper", "dräpte", "dräpt", "dräp"),
    ("käka", "käkar", "käkade", "käkat", "käka"),
    ("släpa", "släpar", "släpade", "släpat", "släpa"),
    ("städa", "städar", "städade", "städat", "städa"),
    ("kräla", "krälar", "krälade", "krälat", "kräla"),
    ("fläta", "flätar", "flätade", "flätat", "fläta"),
])
def test_unknown_verbs_take_the_class_of_their_ending(verb, present, past, supine, imperative):
    t = swe(verb)
    assert (t.present, t.past, t.supine, t.imperative) == (present, past, supine, imperative)


# The modal verbs have no imperative and no s-passive.
@pytest.mark.parametrize("verb, present, past, supine", [
    ("kunna", "kan", "kunde", "kunnat"),
    ("vilja", "vill", "ville", "velat"),
    ("böra", "bör", "borde", "bort"),
    ("måste", "måste", "måste", "måst"),
])
def test_modal_verbs(verb, present, past, supine):
    t = swe(verb)
    assert (t.present, t.past, t.supine) == (present, past, supine)
    assert (t.imperative, t.infinitive_passive, t.present_passive, t.past_passive,
            t.supine_passive) == (None, None, None, None, None)


# Strong and weak verbs the source lacks: stryka, strök, strukit.
@pytest.mark.parametrize("verb, present, past, supine, imperative", [
    ("stryka", "stryker", "strök", "strukit", "stryk"),
    ("understryka", "understryker", "underströk", "understrukit", "understryk"),
    ("skälva", "skälver", "skälvde", "skälvt", "skälv"),
    # ä + lj keeps its j before -de (unlike välja, valde; sälja, sålde).
    ("tälja", "täljer", "täljde", "täljt", "tälj"),
])
def test_hand_written_verbs(verb, present, past, supine, imperative):
    t = swe(verb)
    assert (t.present, t.past, t.supine, t.imperative) == (present, past, supine, imperative)
