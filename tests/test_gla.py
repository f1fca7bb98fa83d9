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
    ("thoir", "relative_future", 0, "beireas mi"),
    ("thoir", "imperative", 1, "thoir"),
    ("thoir", "imperative", 0, "beiream"),
    ("thoir", "future", 0, "bheir mi"),
    ("thoir", "future", 6, "beirear"),
    ("thoir", "past", 0, "thug mi"),
    # thig is lenited in itself
    ("thig", "conditional", 0, "thiginn"),
    ("thig", "conditional", 1, "thigeadh tu"),
    ("thig", "past", 6, "thigeadh"),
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
    with pytest.raises(ValueError, match="^not a Scottish Gaelic verb$"):
        conj(text)


def test_telling_rows():
    rows = {}
    for line in (ROOT / "data" / "gla" / "parts.tsv").read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            rows[line.split("\t")[0]] = line.split("\t")
    assert rows["abair"] == "abair tuirt their ràdh ràite".split()
    assert rows["rach"] == "rach caidh thèid dol rachte".split()
    assert rows["cuir"] == "cuir cuir cuiridh cur cuirte".split()
    assert rows["srac"] == "srac - - sracadh -".split()
    assert rows["thoir"][2] == "bheir"
    assert "bris" not in rows
    overrides = (ROOT / "data" / "gla" / "overrides.tsv").read_text(encoding="utf-8")
    assert "thoir\t-\t-\t-\t-\t-\t-\tbeir\n" in overrides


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
