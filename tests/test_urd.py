"""Urdu: Hindi's analysis and layout in Perso-Arabic script, every form
through the normaliser, the future written as two words."""

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["کرنا", "ہونا", "جانا", "کھانا", "دینا", "بولنا", "آنا", "کام کرنا"]

ATTRIBUTES = ["infinitive", "oblique_infinitive", "imperative", "subjunctive", "future_masculine",
              "future_feminine", "imperfective", "perfective"]
KARNA = {
    "infinitive": "کرنا",
    "oblique_infinitive": "کرنے",
    "imperative": ["کر", "کرو", "کیجیے"],
    "subjunctive": ["کروں", "کرے", "کرے", "کریں", "کرو", "کریں"],
    "future_masculine": ["کروں گا", "کرے گا", "کرے گا", "کریں گے", "کرو گے", "کریں گے"],
    "future_feminine": ["کروں گی", "کرے گی", "کرے گی", "کریں گی", "کرو گی", "کریں گی"],
    "imperfective": ["کرتا", "کرتے", "کرتی"],
    "perfective": ["کیا", "کیے", "کی"],
}


def table(verb):
    r = zelvo.conjugate(verb, "urd")
    return {name: getattr(r, name) for name in ATTRIBUTES}


@pytest.mark.parametrize("text", [
    "کرنا",
    "  کرنا  ",
    "كرنا",                 # Arabic kaf
    "کَرنا",                # a short-vowel mark
    "کـرنا",                # tatweel
    "کرنا \u200f",          # a mark after the blank does not shield it from the trim
    "\u200f کرنا",          # nor before it: no empty prefix
    "\u200e\u200cکرنا\u061c",
])
def test_karna_whole_table(text):
    assert table(text) == KARNA


@pytest.mark.parametrize("verb,attr,forms", [
    # a vowel-final stem (ا, آ, و) takes the hamza spellings
    ("کھانا", "subjunctive", ["کھاؤں", "کھائے", "کھائے", "کھائیں", "کھاؤ", "کھائیں"]),
    ("کھانا", "perfective", ["کھایا", "کھائے", "کھائی"]),
    ("کھانا", "imperative", ["کھا", "کھاؤ", "کھائیے"]),
    ("آنا", "perfective", ["آیا", "آئے", "آئی"]),
    ("رونا", "subjunctive", ["روؤں", "روئے", "روئے", "روئیں", "روؤ", "روئیں"]),
    # after a consonant: one polite ending for every stem
    ("بولنا", "imperative", ["بول", "بولو", "بولئیے"]),
    ("بولنا", "perfective", ["بولا", "بولے", "بولی"]),
    # the future on the lexicon's subjunctive
    ("ہونا", "future_masculine", ["ہوں گا", "ہو گا", "ہو گا", "ہوں گے", "ہو گے", "ہوں گے"]),
    ("ہونا", "perfective", ["ہوا", "ہوئے", "ہوئی"]),
    ("جانا", "perfective", ["گیا", "گئے", "گئی"]),
    ("دینا", "future_feminine", ["دوں گی", "دے گی", "دے گی", "دیں گی", "دو گی", "دیں گی"]),
    ("لینا", "imperative", ["لے", "لو", "لیجیے"]),
    # a compound shares its verb's row
    ("کام کرنا", "perfective", ["کام کیا", "کام کیے", "کام کی"]),
    ("کام کرنا", "future_masculine",
     ["کام کروں گا", "کام کرے گا", "کام کرے گا", "کام کریں گے", "کام کرو گے", "کام کریں گے"]),
    # audit: چھونا has no glide in the perfective
    ("چھونا", "perfective", ["چھوا", "چھوئے", "چھوئی"]),
])
def test_rows(verb, attr, forms):
    assert getattr(zelvo.conjugate(verb, "urd"), attr) == forms


def test_prefix_on_every_cell():
    t = table("کام کرنا")
    cells = [c for v in t.values() for c in (v if isinstance(v, list) else [v])]
    assert all(c.startswith("کام ") for c in cells)
    assert t["infinitive"] == "کام کرنا" and t["oblique_infinitive"] == "کام کرنے"


def test_prefix_is_normalised_too():
    r = zelvo.conjugate("كام كَرنا", "urd")
    assert r.perfective[0] == "کام کیا"
    assert repr(r) == 'UrduConjugation("کام کرنا")'


@pytest.mark.parametrize("text", [
    "", " ", "نا", "کر", "کرنی", "\u200f", "\u064e\u200c", "کام نا", "کرنا1", "کرنا۔", "کرنا٣",
    "karna", "करना", "کرنا\u200b", "کرنا\u202e", "کر\u4e00نا",
])
def test_refused(text):
    with pytest.raises(ValueError) as info:
        zelvo.conjugate(text, "urd")
    assert str(info.value).startswith("not an Urdu infinitive: ")


@pytest.mark.parametrize(
    "text, known",
    [
        ("کرنا", True),      # a row of the lexicon
        ("کام کرنا", True),  # a compound on کرنا's row
        ("لکھنا", True),     # by rule, listed by the source
        ("بھاگنا", False),   # real, but in no table
        ("غپغپانا", False),  # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(text, known):
    assert zelvo.conjugate(text, "urd").known is known


def _person_rows(stem, sg1, sg23, pl13, pl2):
    """The subjunctive and both two-word futures of a regular stem."""
    subj = [stem + e for e in (sg1, sg23, sg23, pl13, pl2, pl13)]
    return {
        "subjunctive": subj,
        "future_masculine": [f + m for f, m in zip(subj, [" گا"] * 3 + [" گے"] * 3)],
        "future_feminine": [f + " گی" for f in subj],
    }


@pytest.mark.parametrize("verb,expected", [
    # a consonant stem: the endings are joined to its last letter
    ("اگلنا", {"oblique_infinitive": "اگلنے", "imperative": ["اگل", "اگلو", "اگلئیے"],
               **_person_rows("اگل", "وں", "ے", "یں", "و"),
               "imperfective": ["اگلتا", "اگلتے", "اگلتی"], "perfective": ["اگلا", "اگلے", "اگلی"]}),
    ("سسکنا", {"oblique_infinitive": "سسکنے", "imperative": ["سسک", "سسکو", "سسکئیے"],
               **_person_rows("سسک", "وں", "ے", "یں", "و"),
               "imperfective": ["سسکتا", "سسکتے", "سسکتی"], "perfective": ["سسکا", "سسکے", "سسکی"]}),
    # a stem in -ā: hamza-carrying endings, یا in the perfective
    ("کترانا", {"oblique_infinitive": "کترانے", "imperative": ["کترا", "کتراؤ", "کترائیے"],
                **_person_rows("کترا", "ؤں", "ئے", "ئیں", "ؤ"),
                "imperfective": ["کتراتا", "کتراتے", "کتراتی"],
                "perfective": ["کترایا", "کترائے", "کترائی"]}),
    ("نہلانا", {"oblique_infinitive": "نہلانے", "imperative": ["نہلا", "نہلاؤ", "نہلائیے"],
                **_person_rows("نہلا", "ؤں", "ئے", "ئیں", "ؤ"),
                "imperfective": ["نہلاتا", "نہلاتے", "نہلاتی"],
                "perfective": ["نہلایا", "نہلائے", "نہلائی"]}),
    # a stem in -o (ḍho-, piro-)
    ("ڈھونا", {"oblique_infinitive": "ڈھونے", "imperative": ["ڈھو", "ڈھوؤ", "ڈھوئیے"],
               **_person_rows("ڈھو", "ؤں", "ئے", "ئیں", "ؤ"),
               "imperfective": ["ڈھوتا", "ڈھوتے", "ڈھوتی"], "perfective": ["ڈھویا", "ڈھوئے", "ڈھوئی"]}),
    ("پرونا", {"oblique_infinitive": "پرونے", "imperative": ["پرو", "پروؤ", "پروئیے"],
               **_person_rows("پرو", "ؤں", "ئے", "ئیں", "ؤ"),
               "imperfective": ["پروتا", "پروتے", "پروتی"], "perfective": ["پرویا", "پروئے", "پروئی"]}),
])
def test_unknown_verbs_get_whole_tables(verb, expected):
    r = zelvo.conjugate(verb, "urd")
    assert r.known is False
    assert r.infinitive == verb
    assert {name: getattr(r, name) for name in expected} == expected


# Urdu does not write a zero-width non-joiner in its verbs (Persian writes
# one after می and before the endings of its perfect; the Urdu source has
# none): one typed in a citation, as a Persian keyboard puts it, only keeps
# two letters apart on the screen.  It is dropped, and the word is read as
# written without it; no form holds one.
@pytest.mark.parametrize("typed, plain", [
    ("مل\u200cنا", "ملنا"),
    ("سمجھ\u200cنا", "سمجھنا"),
    ("بنا\u200cنا", "بنانا"),
    ("کام\u200c کرنا", "کام کرنا"),
    ("\u200cکرنا\u200c", "کرنا"),
])
def test_a_non_joiner_is_dropped(typed, plain):
    assert zelvo.conjugate(typed, "urd") == zelvo.conjugate(plain, "urd")


def test_no_form_holds_a_non_joiner():
    import pathlib
    path = pathlib.Path(__file__).resolve().parent.parent / "data" / "urd" / "verbs.tsv"
    verbs = [v for v in path.read_text(encoding="utf-8").splitlines() if v and v[0] != "#"]
    for verb in verbs + ["دوڑانا", "چمکنا", "گھبرانا"]:
        for name, value in zelvo.conjugate(verb, "urd").to_dict().items():
            for cell in value if isinstance(value, list) else [value]:
                assert not isinstance(cell, str) or "\u200c" not in cell, (verb, name, cell)
