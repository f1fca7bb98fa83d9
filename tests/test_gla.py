"""Scottish Gaelic: lenition, the analytic persons with their pronouns, the
principal parts and the thoir override."""

import pathlib

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["cuir", "òl", "fàg", "seas", "rach", "thoir", "faigh", "bris"]

ROOT = pathlib.Path(__file__).resolve().parent.parent


def conj(word):
    return zelvo.conjugate(word, "gla")


def test_cuir_worked_example():
    r = conj("cuir")
    assert (r.lemma, r.verbal_noun, r.verbal_adjective) == ("cuir", "cur", "cuirte")
    assert r.past == ["chuir mi", "chuir thu", "chuir e/i", "chuir sinn", "chuir sibh",
                      "chuir iad", "chuireadh"]
    assert r.future == ["cuiridh mi", "cuiridh tu", "cuiridh e/i", "cuiridh sinn",
                        "cuiridh sibh", "cuiridh iad", "cuirear"]
    assert r.relative_future == ["cuireas mi", "cuireas tu", "cuireas e/i", "cuireas sinn",
                                 "cuireas sibh", "cuireas iad", None]
    assert r.conditional == ["chuirinn", "chuireadh tu", "chuireadh e/i", "chuireamaid",
                             "chuireadh sibh", "chuireadh iad", "chuirteadh"]
    assert r.imperative == ["cuiream", "cuir", "cuireadh e/i", "cuireamaid", "cuiribh",
                            "cuireadh iad", "cuirear"]


@pytest.mark.parametrize("verb,attribute,slot,form", [
    ("òl", "past", 0, "dh'òl mi"),
    ("òl", "past", 6, "dh'òladh"),
    ("òl", "conditional", 0, "dh'òlainn"),
    ("òl", "conditional", 6, "dh'òltadh"),
    ("òl", "imperative", 4, "òlaibh"),
    ("òl", "relative_future", 0, "òlas mi"),
    ("òl", "verbal_noun", None, "òl"),
    ("fàg", "past", 0, "dh'fhàg mi"),
    ("fàg", "conditional", 1, "dh'fhàgadh tu"),
    ("fàg", "verbal_noun", None, "fàgail"),
    ("seas", "past", 0, "sheas mi"),
    ("seas", "verbal_noun", None, "seasamh"),
    ("sgrìobh", "past", 0, "sgrìobh mi"),
    ("rach", "past", 0, "chaidh mi"),
    ("rach", "past", 1, "chaidh thu"),
    ("rach", "future", 0, "thèid mi"),
    ("rach", "future", 1, "thèid thu"),
    ("rach", "verbal_noun", None, "dol"),
    # srac: only the verbal noun is listed
    ("srac", "past", 0, "shrac mi"),
    ("srac", "future", 0, "sracaidh mi"),
    ("srac", "verbal_adjective", None, "sracta"),
    ("srac", "verbal_noun", None, "sracadh"),
    # bris: no row at all
    ("bris", "past", 0, "bhris mi"),
    ("bris", "future", 0, "brisidh mi"),
    ("bris", "verbal_noun", None, "briseadh"),
    ("bris", "verbal_adjective", None, "briste"),
    # sleamhnaich: its row gives only the verbal noun
    ("sleamhnaich", "past", 0, "shleamhnaich mi"),
    ("sleamhnaich", "future", 0, "sleamhnaichidh mi"),
    ("sleamhnaich", "verbal_noun", None, "sleamhnachadh"),
    ("sleamhnaich", "verbal_adjective", None, "sleamhnaichte"),
    # thoir: derived forms on beir, the future from its row
    ("thoir", "conditional", 0, "bheirinn"),
    ("thoir", "conditional", 2, "bheireadh e/i"),
    ("thoir", "relative_future", 0, "bheir mi"),
    ("thoir", "imperative", 1, "thoir"),
    ("thoir", "imperative", 0, "thugam"),
    ("thoir", "imperative", 4, "thugaibh"),
    ("thoir", "imperative", 2, "thugadh e/i"),
    ("thoir", "future", 0, "bheir mi"),
    ("thoir", "future", 6, "bheirear"),
    ("thoir", "past", 0, "thug mi"),
    # thig is lenited in itself
    ("thig", "conditional", 0, "thiginn"),
    ("thig", "conditional", 1, "thigeadh tu"),
    ("thig", "past", 6, "thàinigeas"),
    ("thig", "past", 0, "thàinig mi"),
    ("abair", "past", 0, "thuirt mi"),
    ("faigh", "past", 0, "fhuair mi"),
    ("faigh", "future", 0, "gheibh mi"),
    ("faic", "past", 0, "chunnaic mi"),
    ("faic", "future", 0, "chì mi"),
    ("dèan", "future", 0, "nì mi"),
    # bi: the derived forms on bith
    ("bi", "past", 0, "bha mi"),
    ("bi", "future", 0, "bidh mi"),
    ("bi", "conditional", 0, "bhithinn"),
    ("bi", "imperative", 4, "bithibh"),
    # verbs that drop their last vowel before -aidh: future from the row
    ("fosgail", "future", 0, "fosglaidh mi"),
    # ... and before every other ending that begins with a vowel
    ("fosgail", "future", 6, "fosglar"),
    ("fosgail", "relative_future", 0, "fosglas mi"),
    ("fosgail", "conditional", 0, "dh'fhosglainn"),
    ("fosgail", "past", 6, "dh'fhosgladh"),
    ("fosgail", "imperative", 4, "fosglaibh"),
    ("innis", "conditional", 0, "dh'innsinn"),
    ("innis", "imperative", 4, "innsibh"),
    ("tachair", "conditional", 2, "thachradh e/i"),
    ("fosgail", "verbal_noun", None, "fosgladh"),
    ("ceangail", "verbal_noun", None, "ceangal"),
    ("freagair", "future", 0, "freagraidh mi"),
    ("tionndaidh", "verbal_noun", None, "tionndadh"),
    ("seinn", "verbal_noun", None, "seinn"),
    # l, n, r are not written lenited
    ("leugh", "past", 0, "leugh mi"),
    ("lìon", "conditional", 0, "lìonainn"),
])
def test_forms(verb, attribute, slot, form):
    value = getattr(conj(verb), attribute)
    assert (value if slot is None else value[slot]) == form


def test_relative_future_has_no_impersonal():
    for verb in ["cuir", "thoir", "bris", "òl"]:
        r = conj(verb)
        assert r.relative_future[6] is None
        assert all(r.past + r.future + r.conditional + r.imperative)


@pytest.mark.parametrize("text,lemma", [(" cuir ", "cuir"), ("Cuir", "cuir"), ("ÒL", "òl")])
def test_accepted(text, lemma):
    assert conj(text).lemma == lemma


@pytest.mark.parametrize("text", ["cuir e", "cuir1", "", "  ", "-", "'", "鳥", "кур"])
def test_refused(text):
    with pytest.raises(ValueError, match="^not a Scottish Gaelic verb: "):
        conj(text)


def test_telling_rows():
    rows = {}
    for line in (ROOT / "data" / "gla" / "lexicon.tsv").read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            rows[line.split("\t")[0]] = line.split("\t")
    assert rows["abair"] == ("abair tuirt their ràdh ràite - - abr thuirteadh theirear theireadh "
                             "theirteadh -").split()
    assert rows["rach"] == "rach caidh thèid dol — - - - chaidheas thèidear - - -".split()
    assert rows["cuir"] == "cuir cuir cuiridh cur cuirte".split()
    assert rows["srac"] == "srac - - sracadh -".split()
    assert rows["thoir"] == "thoir tug bheir toirt toirte - - beir thugadh bheirear - - thug".split()
    assert "bris" not in rows


# known: a verb with principal parts or an override line, or a verb of the
# source; anything else is conjugated from its spelling alone.
@pytest.mark.parametrize(
    "word,known",
    [
        ("thoir", True),     # principal parts and an override line
        ("buail", True),     # principal parts (the source lacks it)
        ("glac", True),      # regular, a verb of the source
        ("Stad", True),      # folded to lower case first
        ("leugh", False),    # regular and not listed
        ("glorp", False),    # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert zelvo.conjugate(word, "gla").known is known


# Verbs that no table lists, one per stem shape: the rules alone must give
# every part and row, and known must say so.
@pytest.mark.parametrize("verb,cells", [
    # broad and slender stems: -adh/-eadh, -aidh/-idh, -ta/-te
    ("glan", {
        "verbal_noun": "glanadh",
        "verbal_adjective": "glanta",
        "past": ["ghlan mi", "ghlan thu", "ghlan e/i", "ghlan sinn", "ghlan sibh", "ghlan iad", "ghlanadh"],
        "future": ["glanaidh mi", "glanaidh tu", "glanaidh e/i", "glanaidh sinn", "glanaidh sibh", "glanaidh iad", "glanar"],
        "relative_future": ["glanas mi", "glanas tu", "glanas e/i", "glanas sinn", "glanas sibh", "glanas iad", None],
        "conditional": ["ghlanainn", "ghlanadh tu", "ghlanadh e/i", "ghlanamaid", "ghlanadh sibh", "ghlanadh iad", "ghlantadh"],
        "imperative": ["glanam", "glan", "glanadh e/i", "glanamaid", "glanaibh", "glanadh iad", "glanar"],
    }),
    ("bris", {
        "verbal_noun": "briseadh",
        "verbal_adjective": "briste",
        "past": ["bhris mi", "bhris thu", "bhris e/i", "bhris sinn", "bhris sibh", "bhris iad", "bhriseadh"],
        "future": ["brisidh mi", "brisidh tu", "brisidh e/i", "brisidh sinn", "brisidh sibh", "brisidh iad", "brisear"],
        "relative_future": ["briseas mi", "briseas tu", "briseas e/i", "briseas sinn", "briseas sibh", "briseas iad", None],
        "conditional": ["bhrisinn", "bhriseadh tu", "bhriseadh e/i", "bhriseamaid", "bhriseadh sibh", "bhriseadh iad", "bhristeadh"],
        "imperative": ["briseam", "bris", "briseadh e/i", "briseamaid", "brisibh", "briseadh iad", "brisear"],
    }),
    # l, n, r are not written lenited
    ("leugh", {
        "verbal_noun": "leughadh",
        "past": ["leugh mi", "leugh thu", "leugh e/i", "leugh sinn", "leugh sibh", "leugh iad", "leughadh"],
        "future": ["leughaidh mi", "leughaidh tu", "leughaidh e/i", "leughaidh sinn", "leughaidh sibh", "leughaidh iad", "leughar"],
        "relative_future": ["leughas mi", "leughas tu", "leughas e/i", "leughas sinn", "leughas sibh", "leughas iad", None],
        "conditional": ["leughainn", "leughadh tu", "leughadh e/i", "leughamaid", "leughadh sibh", "leughadh iad", "leughtadh"],
        "imperative": ["leugham", "leugh", "leughadh e/i", "leughamaid", "leughaibh", "leughadh iad", "leughar"],
    }),
    ("pòg", {
        "verbal_noun": "pògadh",
        "verbal_adjective": "pògta",
        "past": ["phòg mi", "phòg thu", "phòg e/i", "phòg sinn", "phòg sibh", "phòg iad", "phògadh"],
        "future": ["pògaidh mi", "pògaidh tu", "pògaidh e/i", "pògaidh sinn", "pògaidh sibh", "pògaidh iad", "pògar"],
        "relative_future": ["pògas mi", "pògas tu", "pògas e/i", "pògas sinn", "pògas sibh", "pògas iad", None],
        "conditional": ["phògainn", "phògadh tu", "phògadh e/i", "phògamaid", "phògadh sibh", "phògadh iad", "phògtadh"],
        "imperative": ["pògam", "pòg", "pògadh e/i", "pògamaid", "pògaibh", "pògadh iad", "pògar"],
    }),
    # -ich: the verbal noun in -(e)achadh
    ("mìnich", {
        "verbal_noun": "mìneachadh",
        "verbal_adjective": "mìnichte",
        "past": ["mhìnich mi", "mhìnich thu", "mhìnich e/i", "mhìnich sinn", "mhìnich sibh", "mhìnich iad", "mhìnicheadh"],
        "future": ["mìnichidh mi", "mìnichidh tu", "mìnichidh e/i", "mìnichidh sinn", "mìnichidh sibh", "mìnichidh iad", "mìnichear"],
        "relative_future": ["mìnicheas mi", "mìnicheas tu", "mìnicheas e/i", "mìnicheas sinn", "mìnicheas sibh", "mìnicheas iad", None],
        "conditional": ["mhìnichinn", "mhìnicheadh tu", "mhìnicheadh e/i", "mhìnicheamaid", "mhìnicheadh sibh", "mhìnicheadh iad", "mhìnichteadh"],
        "imperative": ["mìnicheam", "mìnich", "mìnicheadh e/i", "mìnicheamaid", "mìnichibh", "mìnicheadh iad", "mìnichear"],
    }),
    # dh' before a vowel, dh'fh for f
    ("ullaich", {
        "verbal_noun": "ullachadh",
        "verbal_adjective": "ullaichte",
        "past": ["dh'ullaich mi", "dh'ullaich thu", "dh'ullaich e/i", "dh'ullaich sinn", "dh'ullaich sibh", "dh'ullaich iad", "dh'ullaicheadh"],
        "future": ["ullaichidh mi", "ullaichidh tu", "ullaichidh e/i", "ullaichidh sinn", "ullaichidh sibh", "ullaichidh iad", "ullaichear"],
        "relative_future": ["ullaicheas mi", "ullaicheas tu", "ullaicheas e/i", "ullaicheas sinn", "ullaicheas sibh", "ullaicheas iad", None],
        "conditional": ["dh'ullaichinn", "dh'ullaicheadh tu", "dh'ullaicheadh e/i", "dh'ullaicheamaid", "dh'ullaicheadh sibh", "dh'ullaicheadh iad", "dh'ullaichteadh"],
        "imperative": ["ullaicheam", "ullaich", "ullaicheadh e/i", "ullaicheamaid", "ullaichibh", "ullaicheadh iad", "ullaichear"],
    }),
    ("fuadaich", {
        "verbal_noun": "fuadachadh",
        "verbal_adjective": "fuadaichte",
        "past": ["dh'fhuadaich mi", "dh'fhuadaich thu", "dh'fhuadaich e/i", "dh'fhuadaich sinn", "dh'fhuadaich sibh", "dh'fhuadaich iad", "dh'fhuadaicheadh"],
        "future": ["fuadaichidh mi", "fuadaichidh tu", "fuadaichidh e/i", "fuadaichidh sinn", "fuadaichidh sibh", "fuadaichidh iad", "fuadaichear"],
        "relative_future": ["fuadaicheas mi", "fuadaicheas tu", "fuadaicheas e/i", "fuadaicheas sinn", "fuadaicheas sibh", "fuadaicheas iad", None],
        "conditional": ["dh'fhuadaichinn", "dh'fhuadaicheadh tu", "dh'fhuadaicheadh e/i", "dh'fhuadaicheamaid", "dh'fhuadaicheadh sibh", "dh'fhuadaicheadh iad", "dh'fhuadaichteadh"],
        "imperative": ["fuadaicheam", "fuadaich", "fuadaicheadh e/i", "fuadaicheamaid", "fuadaichibh", "fuadaicheadh iad", "fuadaichear"],
    }),
])
def test_unknown_verbs_get_whole_tables(verb, cells):
    r = conj(verb)
    assert r.known is False
    assert {name: getattr(r, name) for name in cells} == cells


# The irregular verbs' impersonals and independent conditional stand on
# their own stems, not on the lemma; a verb without a verbal adjective has
# "—" in its place.
@pytest.mark.parametrize("verb,attribute,slot,form", [
    ("dèan", "past", 6, "rinneadh"),
    ("dèan", "future", 6, "nìthear"),
    ("faic", "past", 6, "chunnacas"),
    ("faic", "future", 6, "chìthear"),
    ("faic", "conditional", 0, "chithinn"),
    ("faic", "conditional", 2, "chitheadh e/i"),
    ("faic", "conditional", 3, "chitheamaid"),
    ("faic", "conditional", 6, "chìteadh"),
    ("faigh", "past", 6, "fhuaras"),
    ("faigh", "conditional", 0, "gheibhinn"),
    ("rach", "past", 6, "chaidheas"),
    ("rach", "future", 6, "thèidear"),
    ("rach", "verbal_adjective", None, "—"),
    ("cluinn", "past", 6, "chualas"),
    ("thoir", "past", 6, "thugadh"),
    ("bi", "past", 6, "bhathas"),
    ("beir", "past", 6, "rugadh"),
    ("abair", "past", 6, "thuirteadh"),
    ("abair", "conditional", 0, "theirinn"),
    ("abair", "future", 6, "theirear"),
    ("ruig", "past", 6, "ruigeadh"),
    # abair's imperative on abr-, and the relative future of a future of
    # its own
    ("abair", "imperative", 0, "abram"),
    ("abair", "imperative", 4, "abraibh"),
    ("abair", "imperative", 1, "abair"),
    ("abair", "relative_future", 0, "their mi"),
    ("dèan", "relative_future", 0, "nì mi"),
    ("faic", "relative_future", 2, "chì e/i"),
    ("rach", "relative_future", 0, "thèid mi"),
    ("thig", "relative_future", 0, "thig mi"),
    ("fosgail", "relative_future", 0, "fosglas mi"),
])
def test_irregular_impersonals(verb, attribute, slot, form):
    value = getattr(conj(verb), attribute)
    assert (value if slot is None else value[slot]) == form
