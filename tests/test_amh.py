"""Amharic: the syllable rules over the principal parts, the residue table,
lemmas known only from it, unlisted verbs read from their shape, and refusals."""

from pathlib import Path

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["ሰበረ", "ሄደ", "አመጣ", "ሰማ", "ተመለሰ", "በላ", "ወሰደ", "ፈጀ"]

ROWS = ("perfective", "perfect", "imperfective", "imperfective_nfin", "jussive")


def conj(lemma):
    return zelvo.conjugate(lemma, "amh")


def test_worked_example():
    t = conj("ሰበረ")
    assert t.lemma == "ሰበረ"
    assert repr(t) == 'AmharicConjugation("ሰበረ")'
    assert t.perfective == ["ሰበርኩ", "ሰበርክ", "ሰበርሽ", "ሰበረ", "ሰበረች", "ሰበርን", "ሰበራችሁ", "ሰበሩ"]
    assert t.perfect == ["ሰብሬያለሁ", "ሰብረሀል", "ሰብረሻል", "ሰብሯል", "ሰብራለች", "ሰብረናል", "ሰብራችኋል",
                         "ሰብረዋል"]
    assert t.imperfective == ["እሰብራለሁ", "ትሰብራለህ", "ትሰብሪያለሽ", "ይሰብራል", "ትሰብራለች", "እንሰብራለን",
                              "ትሰብራላችሁ", "ይሰብራሉ"]
    assert t.imperfective_nfin == ["እሰብር", "ትሰብር", "ትሰብሪ", "ይሰብር", "ትሰብር", "እንሰብር", "ትሰብሩ",
                                   "ይሰብሩ"]
    assert t.jussive == ["ልስበር", "ስበር", "ስበሪ", "ይስበር", "ትስበር", "እንስበር", "ስበሩ", "ይስበሩ"]


# Row indices: 0 1sg, 1 2sg m, 2 2sg f, 3 3sg m, 4 3sg f, 5 1pl, 6 2pl, 7 3pl.
CELLS = [
    # an a-prefix verb
    ("አመጣ", "imperfective", 0, "አመጣለሁ"),
    ("አመጣ", "imperfective", 5, "እናመጣለን"),
    ("አመጣ", "imperfective", 2, "ታመጫለሽ"),
    ("አመጣ", "jussive", 0, "ላምጣ"),
    ("አመጣ", "jussive", 3, "ያምጣ"),
    # palatalised before i and in the perfect
    ("ሄደ", "perfect", 0, "ሄጃለሁ"),
    ("ሄደ", "imperfective", 2, "ትሄጃለሽ"),
    ("ሄደ", "imperfective_nfin", 2, "ትሄጂ"),
    ("ሄደ", "jussive", 2, "ሂጂ"),
    # no imperative in the lexicon: it comes from ይፈጅ
    ("ፈጀ", "jussive", 1, "ፍጅ"),
    ("ፈጀ", "jussive", 2, "ፍጂ"),
    ("ፈጀ", "jussive", 6, "ፍጁ"),
    ("ፈጀ", "jussive", 0, "ልፍጅ"),
    ("ፈጀ", "perfective", 0, "ፈጀሁ"),
    # a perfective ending in a, and one ending in a velar
    ("ሰማ", "perfective", 0, "ሰማሁ"),
    ("ለቀቀ", "perfective", 0, "ለቀቅሁ"),
    # a ተ-initial verb: its jussive drops the ተ of its imperative
    ("ተመለሰ", "jussive", 1, "ተመለስ"),
    ("ተመለሰ", "jussive", 3, "ይመለስ"),
    # residue rows
    ("ለቀቀ", "perfect", 0, "ለቅቄያለሁ"),
    ("ላከ", "perfective", 0, "ላኩ"),
]


# Read with a teacher's eye: each a fault the table or the rules had.
AUDIT = [
    ("መጣ", "jussive", 1, "ና"),            # suppletive imperative
    ("መጣ", "jussive", 3, "ይምጣ"),
    ("ወደደ", "imperfective", 3, "ይወዳል"),   # the doubled consonant is one
    ("መለሰ", "jussive", 1, "መልስ"),
    ("አወቀ", "jussive", 3, "ይወቅ"),
    ("አስተማረ", "jussive", 0, "ላስተምር"),
    ("ዋኘ", "perfect", 3, "ዋኝቷል"),
    ("ወደደ", "perfect", 0, "ወድጃለሁ"),     # both consonants of a doubled one stay
    ("በረረ", "perfect", 0, "በርሬያለሁ"),
    ("ፈሰሰ", "perfect", 0, "ፈስሻለሁ"),
    ("አሰበ", "jussive", 1, "አስብ"),        # an a-prefix verb, not one with a first ʔ
    ("አሰበ", "jussive", 3, "ያስብ"),
    # no imperative in the source: the imperative of the jussive
    ("ተሰበረ", "jussive", 1, "ተሰበር"),     # not ሰበር
    ("ተሰበረ", "jussive", 3, "ይሰበር"),
    ("በረረ", "jussive", 1, "ብረር"),        # not ብር
    ("በረረ", "jussive", 0, "ልብረር"),
    ("ተላለፈ", "jussive", 3, "ይተላለፍ"),    # keeps its ተ
    # type B: the middle consonant stays long, the first keeps ä
    ("ቀደሰ", "jussive", 3, "ይቀድስ"),
    ("ቀደሰ", "jussive", 1, "ቀድስ"),
    ("ቀደሰ", "jussive", 0, "ልቀድስ"),
    ("ቀደሰ", "imperfective", 3, "ይቀድሳል"),
    ("ቀደሰ", "perfect", 3, "ቀድሷል"),
    ("ፈተነ", "jussive", 1, "ፈትን"),
    ("ደበቀ", "jussive", 3, "ይደብቅ"),
    ("ቀጠለ", "jussive", 1, "ቀጥል"),
    ("ፈለገ", "jussive", 3, "ይፈልግ"),
    ("ሰበረ", "jussive", 3, "ይስበር"),     # type A
]


@pytest.mark.parametrize("lemma, attr, index, form", CELLS + AUDIT)
def test_cells(lemma, attr, index, form):
    assert getattr(conj(lemma), attr)[index] == form


def test_verb_with_only_a_perfective():
    t = conj("ነበረ")
    assert t.perfective[0] == "ነበርኩ"
    assert all(cell is None for row in ROWS[1:] for cell in getattr(t, row))


def test_lemma_known_only_from_the_residue():
    t = conj("ተባበረ")  # a reciprocal verb, given in the plural only
    assert t.perfect == [None] * 5 + ["ተባብረናል", "ተባብራችኋል", "ተባብረዋል"]
    assert t.perfective[0] == "ተባበርኩ"  # built from the lemma itself
    assert t.imperfective_nfin[:5] == [None] * 5


# Whole rows of unlisted verbs of each shape, all built from the principal
# parts the perfective's shape gives.
WHOLE = {
    "ቀበረ": {
        "perfective": ["ቀበርኩ", "ቀበርክ", "ቀበርሽ", "ቀበረ", "ቀበረች", "ቀበርን", "ቀበራችሁ", "ቀበሩ"],
        "perfect": ["ቀብሬያለሁ", "ቀብረሀል", "ቀብረሻል", "ቀብሯል", "ቀብራለች", "ቀብረናል", "ቀብራችኋል", "ቀብረዋል"],
        "imperfective": ["እቀብራለሁ", "ትቀብራለህ", "ትቀብሪያለሽ", "ይቀብራል", "ትቀብራለች", "እንቀብራለን", "ትቀብራላችሁ", "ይቀብራሉ"],
        "imperfective_nfin": ["እቀብር", "ትቀብር", "ትቀብሪ", "ይቀብር", "ትቀብር", "እንቀብር", "ትቀብሩ", "ይቀብሩ"],
        "jussive": ["ልቅበር", "ቅበር", "ቅበሪ", "ይቅበር", "ትቅበር", "እንቅበር", "ቅበሩ", "ይቅበሩ"],
    },
    "ደበደበ": {
        "perfective": ["ደበደብኩ", "ደበደብክ", "ደበደብሽ", "ደበደበ", "ደበደበች", "ደበደብን", "ደበደባችሁ", "ደበደቡ"],
        "perfect": ["ደብድቤያለሁ", "ደብድበሀል", "ደብድበሻል", "ደብድቧል", "ደብድባለች", "ደብድበናል", "ደብድባችኋል", "ደብድበዋል"],
        "imperfective": ["እደበድባለሁ", "ትደበድባለህ", "ትደበድቢያለሽ", "ይደበድባል", "ትደበድባለች", "እንደበድባለን", "ትደበድባላችሁ", "ይደበድባሉ"],
        "imperfective_nfin": ["እደበድብ", "ትደበድብ", "ትደበድቢ", "ይደበድብ", "ትደበድብ", "እንደበድብ", "ትደበድቡ", "ይደበድቡ"],
        "jussive": ["ልደብድብ", "ደብድብ", "ደብድቢ", "ይደብድብ", "ትደብድብ", "እንደብድብ", "ደብድቡ", "ይደብድቡ"],
    },
    "ፈላ": {
        "perfective": ["ፈላሁ", "ፈላህ", "ፈላሽ", "ፈላ", "ፈላች", "ፈላን", "ፈላችሁ", "ፈሉ"],
        "perfect": ["ፈልቻለሁ", "ፈልተሀል", "ፈልተሻል", "ፈልቷል", "ፈልታለች", "ፈልተናል", "ፈልታችኋል", "ፈልተዋል"],
        "imperfective": ["እፈላለሁ", "ትፈላለህ", "ትፈያለሽ", "ይፈላል", "ትፈላለች", "እንፈላለን", "ትፈላላችሁ", "ይፈላሉ"],
        "imperfective_nfin": ["እፈላ", "ትፈላ", "ትፈዪ", "ይፈላ", "ትፈላ", "እንፈላ", "ትፈሉ", "ይፈሉ"],
        "jussive": ["ልፍላ", "ፍላ", "ፍዪ", "ይፍላ", "ትፍላ", "እንፍላ", "ፍሉ", "ይፍሉ"],
    },
    "ሳመ": {
        "perfective": ["ሳምኩ", "ሳምክ", "ሳምሽ", "ሳመ", "ሳመች", "ሳምን", "ሳማችሁ", "ሳሙ"],
        "perfect": ["ስሜያለሁ", "ስመሀል", "ስመሻል", "ስሟል", "ስማለች", "ስመናል", "ስማችኋል", "ስመዋል"],
        "imperfective": ["እስማለሁ", "ትስማለህ", "ትስሚያለሽ", "ይስማል", "ትስማለች", "እንስማለን", "ትስማላችሁ", "ይስማሉ"],
        "imperfective_nfin": ["እስም", "ትስም", "ትስሚ", "ይስም", "ትስም", "እንስም", "ትስሙ", "ይስሙ"],
        "jussive": ["ልሳም", "ሳም", "ሳሚ", "ይሳም", "ትሳም", "እንሳም", "ሳሙ", "ይሳሙ"],
    },
    "ዘለለ": {
        "perfective": ["ዘለልኩ", "ዘለልክ", "ዘለልሽ", "ዘለለ", "ዘለለች", "ዘለልን", "ዘለላችሁ", "ዘለሉ"],
        "perfect": ["ዘልያለሁ", "ዘለሀል", "ዘለሻል", "ዘሏል", "ዘላለች", "ዘለናል", "ዘላችኋል", "ዘለዋል"],
        "imperfective": ["እዘላለሁ", "ትዘላለህ", "ትዘያለሽ", "ይዘላል", "ትዘላለች", "እንዘላለን", "ትዘላላችሁ", "ይዘላሉ"],
        "imperfective_nfin": ["እዘል", "ትዘል", "ትዘዪ", "ይዘል", "ትዘል", "እንዘል", "ትዘሉ", "ይዘሉ"],
        "jussive": ["ልዝለል", "ዝለል", "ዝለዪ", "ይዝለል", "ትዝለል", "እንዝለል", "ዝለሉ", "ይዝለሉ"],
    },
    "አጠፋ": {
        "perfective": ["አጠፋሁ", "አጠፋህ", "አጠፋሽ", "አጠፋ", "አጠፋች", "አጠፋን", "አጠፋችሁ", "አጠፉ"],
        "perfect": ["አጥፍቻለሁ", "አጥፍተሀል", "አጥፍተሻል", "አጥፍቷል", "አጥፍታለች", "አጥፍተናል", "አጥፍታችኋል", "አጥፍተዋል"],
        "imperfective": ["አጠፋለሁ", "ታጠፋለህ", "ታጠፊያለሽ", "ያጠፋል", "ታጠፋለች", "እናጠፋለን", "ታጠፋላችሁ", "ያጠፋሉ"],
        "imperfective_nfin": ["አጠፋ", "ታጠፋ", "ታጠፊ", "ያጠፋ", "ታጠፋ", "እናጠፋ", "ታጠፉ", "ያጠፉ"],
        "jussive": ["ላጥፋ", "አጥፋ", "አጥፊ", "ያጥፋ", "ታጥፋ", "እናጥፋ", "አጥፉ", "ያጥፉ"],
    },
    "ተናገረ": {
        "perfective": ["ተናገርኩ", "ተናገርክ", "ተናገርሽ", "ተናገረ", "ተናገረች", "ተናገርን", "ተናገራችሁ", "ተናገሩ"],
        "perfect": ["ተናግሬያለሁ", "ተናግረሀል", "ተናግረሻል", "ተናግሯል", "ተናግራለች", "ተናግረናል", "ተናግራችኋል", "ተናግረዋል"],
        "imperfective": ["እናገራለሁ", "ትናገራለህ", "ትናገሪያለሽ", "ይናገራል", "ትናገራለች", "እንናገራለን", "ትናገራላችሁ", "ይናገራሉ"],
        "imperfective_nfin": ["እናገር", "ትናገር", "ትናገሪ", "ይናገር", "ትናገር", "እንናገር", "ትናገሩ", "ይናገሩ"],
        "jussive": ["ልናገር", "ተናገር", "ተናገሪ", "ይናገር", "ትናገር", "እንናገር", "ተናገሩ", "ይናገሩ"],
    },
}


# Verbs outside the lexicon: their principal parts from the perfective's shape.
@pytest.mark.parametrize("lemma, nfin, perfect, imperative", [
    ("ቀበረ", "ይቀብር", "ቀብሯል", "ቅበር"),         # three consonants, the middle one short
    ("ጨፈረ", "ይጨፍር", "ጨፍሯል", "ጨፍር"),         # ... long after a palatal
    ("ደወለ", "ይደውል", "ደውሏል", "ደውል"),         # ... long, a middle w
    ("ደበደበ", "ይደበድብ", "ደብድቧል", "ደብድብ"),    # four consonants
    ("ፈላ", "ይፈላ", "ፈልቷል", "ፍላ"),            # a last vowel a
    ("ሳመ", "ይስም", "ስሟል", "ሳም"),              # a first vowel a
    ("ሞቀ", "ይሞቅ", "ሞቋል", "ሙቅ"),              # a middle w (o)
    ("ዘለለ", "ይዘል", "ዘሏል", "ዝለል"),            # a doubled last consonant
    ("ዋሸ", "ይዋሽ", "ዋሽቷል", "ዋሽ"),             # a last palatal
    ("ሸተተ", "ይሸት", "ሸቷል", "ሽተት"),
    ("አሰረ", "ያስር", "አስሯል", "እሰር"),            # a first ʔ
    ("አጠፋ", "ያጠፋ", "አጥፍቷል", "አጥፋ"),         # causative አ-
    ("አበሰለ", "ያበስል", "አብስሏል", "አብስል"),
    ("አስለቀሰ", "ያስለቅስ", "አስለቅሷል", "አስለቅስ"),  # causative አስ-
    ("ተናገረ", "ይናገር", "ተናግሯል", "ተናገር"),       # passive, reflexive ተ-
    ("ተላጨ", "ይላጭ", "ተላጭቷል", "ተላጭ"),
])
def test_unlisted_verbs(lemma, nfin, perfect, imperative):
    assert lemma not in _lemmas("lexicon.tsv")
    t = conj(lemma)
    assert t.known is False
    assert (t.imperfective_nfin[3], t.perfect[3], t.jussive[1]) == (nfin, perfect, imperative)
    rows = WHOLE.get(lemma, {})
    assert {name: getattr(t, name) for name in rows} == rows


# An unlisted verb's long last consonant is written twice in the perfect's
# first person, and only there.
@pytest.mark.parametrize("lemma, form", [("ዘለለ", "ዘልያለሁ"), ("ሸተተ", "ሸትቻለሁ"), ("ጎተተ", "ጎትቻለሁ")])
def test_unlisted_doubled_consonant(lemma, form):
    assert conj(lemma).perfect[0] == form


def test_white_space_around_the_lemma_is_not_part_of_it():
    assert conj(" ሰበረ\n") == conj("ሰበረ")


@pytest.mark.parametrize("text", ["ሰ በረ", "sabara", "ሰበረ1", "", " ", "ሰበረ።"])
def test_refused(text):
    with pytest.raises(ValueError, match="^not an Amharic verb we know: "):
        conj(text)


def _lemmas(name):
    text = (Path(__file__).resolve().parent.parent / "data" / "amh" / name).read_text(encoding="utf-8")
    return {l.split("\t")[0] for l in text.splitlines() if l and not l.startswith("#")}


def _ethiopic_letter(c):
    holes = {0x1249, 0x124E, 0x124F, 0x1257, 0x1259, 0x125E, 0x125F, 0x1289, 0x128E, 0x128F, 0x12B1,
             0x12B6, 0x12B7, 0x12BF, 0x12C1, 0x12C6, 0x12C7, 0x12D7, 0x1311, 0x1316, 0x1317}
    return 0x1200 <= ord(c) <= 0x135A and ord(c) not in holes


def test_every_shipped_lemma_conjugates_to_ethiopic_letters():
    lemmas = _lemmas("lexicon.tsv") | _lemmas("overrides.tsv")
    assert len(lemmas) > 550
    for lemma in sorted(lemmas):
        t = conj(lemma)
        for row in ROWS:
            for cell in getattr(t, row):
                assert cell is None or (cell and all(map(_ethiopic_letter, cell))), (lemma, row, cell)


@pytest.mark.parametrize(
    "text, known",
    [
        ("ሰበረ", True),   # a row of the lexicon
        ("ተማመነ", True),  # a lemma of the residue table only
        ("ቀበረ", False),  # real, parts guessed from its shape
        ("ዘለለ", False),  # real, guessed with its long last consonant
        ("ደበለ", False),  # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(text, known):
    assert conj(text).known is known
