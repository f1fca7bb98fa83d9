"""Guaraní: person prefixes by mood and harmony, the voices, the aireal and
h families, and the class table."""

import pytest

import zelvo

BENCH_VERBS = ["guata", "japo", "ñe'ẽ", "ke", "'u", "mba'apo", "pytyvõ", "karu"]

ROWS = ["indicative", "hortative", "imperative", "passive", "reciprocal", "coactive",
        "objective"]


def grn(word):
    return zelvo.conjugate(word, "grn")


def test_guata_throughout():
    # a cell that does not exist is None, as in every other language
    r = grn("guata")
    assert [getattr(r, a) for a in ROWS] == [
        ["aguata", "reguata", "oguata", "jaguata", "roguata", "peguata", "oguata"],
        ["taguata", "tereguata", "toguata", "tajaguata", "toroguata", "tapeguata", "toguata"],
        [None, "eguata", None, None, None, "peguata", None],
        ["ajeguata", "rejeguata", "ojeguata", "jajeguata", "rojeguata", "pejeguata", "ojeguata"],
        [None, None, None, "jajoguata", "rojoguata", "pejoguata", "ojoguata"],
        # the coactive's mbo- is nasal, so its first person inclusive is ña-
        ["amboguata", "remboguata", "omboguata", "ñamboguata", "romboguata", "pemboguata",
         "omboguata"],
        ["aroguata", "reroguata", "oroguata", "jaroguata", "roroguata", "peroguata", "oroguata"],
    ]


@pytest.mark.parametrize("word,row,index,expected", [
    # h family: h before the indicative 1sg, 3sg, 3pl and the imperative
    # 2sg; never in the hortative nor the passive
    ("'u", "indicative", None, ["ha'u", "re'u", "ho'u", "ja'u", "ro'u", "pe'u", "ho'u"]),
    ("'u", "imperative", 1, "he'u"),
    ("'u", "hortative", 0, "ta'u"),
    ("'u", "passive", 0, "aje'u"),
    ("'u", "coactive", 0, "hambo'u"),
    ("'u", "reciprocal", 6, "hojo'u"),
    ("'a", "indicative", 2, "ho'a"),
    # aireal: i after the person prefix, none in the passive
    ("ko", "indicative", 0, "aiko"),
    ("ko", "passive", 0, "ajeko"),
    ("ko", "coactive", 0, "aimboko"),
    ("ko", "objective", 0, "airoko"),
    ("ko", "imperative", 1, "eiko"),
    # ke "sleep" is plain and oral (ake, oke; amboke "I put to sleep");
    # aike "I enter" is the verb ike
    ("ke", "indicative", None, ["ake", "reke", "oke", "jake", "roke", "peke", "oke"]),
    ("ke", "coactive", 0, "amboke"),
    ("ike", "indicative", None, ["aike", "reike", "oike", "jaike", "roike", "peike", "oike"]),
    ("pytyvõ", "indicative", 3, "ñaipytyvõ"),
    ("kuaa", "indicative", 2, "oikuaa"),
    # nasal: ña-, ñe-, ño-, mo-
    ("ñe'ẽ", "indicative", 3, "ñañe'ẽ"),
    ("ñe'ẽ", "hortative", 3, "tañañe'ẽ"),
    ("ñe'ẽ", "passive", 0, "añeñe'ẽ"),
    ("ñe'ẽ", "reciprocal", 3, "ñañoñe'ẽ"),
    ("ñe'ẽ", "coactive", 0, "amoñe'ẽ"),
    ("mba'apo", "indicative", 3, "ñamba'apo"),
    ("porandu", "indicative", 3, "ñaporandu"),
    # found reading the common verbs: aireal verbs a shape cannot tell
    ("me", "indicative", None, ["aime", "reime", "oime", "ñaime", "roime", "peime", "oime"]),
    ("kuave'ẽ", "indicative", 2, "oikuave'ẽ"),
    ("pohano", "indicative", 0, "aipohano"),
    # oral verbs with an h or a j of their own
    ("hecha", "indicative", 0, "ahecha"),
    ("hayhu", "indicative", 3, "jahayhu"),
    ("japo", "indicative", 3, "jajapo"),
])
def test_cells(word, row, index, expected):
    value = getattr(grn(word), row)
    assert (value if index is None else value[index]) == expected


@pytest.mark.parametrize("word,row,expected", [
    # ha "go": ho- after every prefix but a- and ja-
    ("ha", "indicative", ["aha", "reho", "oho", "jaha", "roho", "peho", "oho"]),
    ("ha", "hortative", ["taha", "tereho", "toho", "tajaha", "toroho", "tapeho", "toho"]),
    ("ha", "imperative", [None, "eho", None, None, None, "peho", None]),
    # ju "come": ou in the third person
    ("ju", "indicative", ["aju", "reju", "ou", "jaju", "roju", "peju", "ou"]),
    ("ju", "imperative", [None, "eju", None, None, None, "peju", None]),
    # 'e "say": ere, he'i; the imperative ere, peje
    ("'e", "indicative", ["ha'e", "ere", "he'i", "ja'e", "ro'e", "pe'e", "he'i"]),
    ("'e", "imperative", [None, "ere", None, None, None, "peje", None]),
])
def test_irregular_verbs(word, row, expected):
    r = grn(word)
    assert getattr(r, row) == expected
    assert r.known


@pytest.mark.parametrize("word,first_inclusive", [
    ("xyz", "jaxyz"),          # no nasal sound: oral
    ("jopy", "jajopy"),
    ("kirirĩ", "ñakirirĩ"),    # a tilde vowel: nasal
    ("ñomi", "ñañomi"),        # a nasal consonant
    ("mbyesy", "ñambyesy"),
])
def test_verbs_without_a_row_take_their_harmony_from_their_sounds(word, first_inclusive):
    assert grn(word).indicative[3] == first_inclusive


def test_a_verb_without_a_row_beginning_with_the_puso_is_an_h_verb():
    assert grn("'upa").indicative[:3] == ["ha'upa", "re'upa", "ho'upa"]


@pytest.mark.parametrize("word,same_as", [
    ("Japo", "japo"),
    ("  GUATA ", "guata"),
    ("ñe’ẽ", "ñe'ẽ"),           # typographic puso
    ("ñeʼẽ", "ñe'ẽ"),           # modifier-letter puso
    ("ñeꞌẽ", "ñe'ẽ"),           # the saltillo letter as puso
    ("ñe'e\u0303", "ñe'ẽ"),     # combining tilde
    ("’u", "'u"),
    ("‘u", "'u"),               # the opening quote and the backtick, as typed
    ("`u", "'u"),
])
def test_input_is_read_as_the_table_writes_it(word, same_as):
    a, b = grn(word), grn(same_as)
    assert [getattr(a, r) for r in ROWS] == [getattr(b, r) for r in ROWS]


@pytest.mark.parametrize("word", ["", "   ", "guata porã", "guata\tporã", "guata1", "ñe'ẽ!",
                                  "guatæ", "gŭata",
                                  "гуата"])
def test_refused(word):
    with pytest.raises(ValueError, match="^not a Guaraní verb: "):
        grn(word)


def test_repr_shows_the_indicative():
    assert repr(grn("guata")) == (
        'GuaraniConjugation(["aguata", "reguata", "oguata", "jaguata", "roguata", '
        '"peguata", "oguata"])')


# Guaraní has no public paradigms: a verb is known when the class table
# lists it; one whose family and harmony were guessed is not.
@pytest.mark.parametrize(
    "lemma,known",
    [
        ("guata", True),            # a row: areal-oral
        ("Guata", True),            # looked up lower-cased
        ("ʼu", True),               # the h verb 'u, its puso typed as ʼ
        ("ñe'e\u0303", True),       # ñe'ẽ typed decomposed finds its row
        ("jopy", False),            # a real verb listed nowhere
        ("tarokói", False),         # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(lemma, known):
    assert zelvo.conjugate(lemma, "grn").known is known


def _areal(stem, nasal):
    """The indicative, hortative, imperative and passive of an areal verb:
    ja-/je- of an oral stem are ña-/ñe- before a nasal one."""
    ja, je = ("ña", "ñe") if nasal else ("ja", "je")
    return {
        "indicative": ["a" + stem, "re" + stem, "o" + stem, ja + stem, "ro" + stem, "pe" + stem,
                       "o" + stem],
        "hortative": ["ta" + stem, "tere" + stem, "to" + stem, "ta" + ja + stem, "toro" + stem,
                      "tape" + stem, "to" + stem],
        "imperative": [None, "e" + stem, None, None, None, "pe" + stem, None],
        "passive": [p + je + stem for p in ("a", "re", "o", ja, "ro", "pe", "o")],
    }


# Verbs in no table are areal, nasal when they hold a nasal vowel or
# consonant.
@pytest.mark.parametrize(
    "verb,expected",
    [
        ("joko", _areal("joko", False)),
        ("kutu", _areal("kutu", False)),
        ("jopy", _areal("jopy", False)),
        # mb is nasal
        ("mbopu", _areal("mbopu", True)),
        # so are m and the nasal vowel ĩ
        ("mopotĩ", _areal("mopotĩ", True)),
    ],
)
def test_unknown_verbs_get_whole_tables(verb, expected):
    r = grn(verb)
    assert r.known is False
    assert {name: getattr(r, name) for name in expected} == expected
