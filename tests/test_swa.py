"""Swahili: the person core of the table, the stems the lexicon gives, and
what is refused."""

import pytest

import zelvo

BENCH_VERBS = ["kusoma", "kwenda", "kuja", "kula", "kunywa", "kufikiri", "kupenda", "kusema"]


def swa(word):
    return zelvo.conjugate(word, "swa")


def test_kusoma_throughout():
    r = swa("kusoma")
    assert r.present == ["ninasoma", "unasoma", "anasoma", "tunasoma", "mnasoma", "wanasoma"]
    assert r.present_negative == ["sisomi", "husomi", "hasomi", "hatusomi", "hamsomi", "hawasomi"]
    assert r.past[0] == "nilisoma"
    assert r.future[3] == "tutasoma"
    assert r.perfect[2] == "amesoma"
    assert r.subjunctive == ["nisome", "usome", "asome", "tusome", "msome", "wasome"]
    assert r.gnomic == ["nasoma", "wasoma", "asoma", "twasoma", "mwasoma", "wasoma"]
    assert r.imperative == ["soma", "someni"]
    assert (r.habitual, r.infinitive, r.infinitive_negative) == ("husoma", "kusoma", "kutosoma")
    assert repr(r) == 'SwahiliConjugation("kusoma")'


@pytest.mark.parametrize(
    "word,attribute,expected",
    [
        # one vowel in the stem: ku stays after the tense markers, not in the a-tense
        ("kunywa", "present", ["ninakunywa", "unakunywa", "anakunywa", "tunakunywa",
                               "mnakunywa", "wanakunywa"]),
        ("kunywa", "future", ["nitakunywa", "utakunywa", "atakunywa", "tutakunywa",
                              "mtakunywa", "watakunywa"]),
        ("kunywa", "imperative", ["kunywa", "kunyweni"]),
        ("kunywa", "gnomic", ["nanywa", "wanywa", "anywa", "twanywa", "mwanywa", "wanywa"]),
        # kwenda: its row
        ("kwenda", "infinitive", "kwenda"),
        ("kwenda", "present", ["ninakwenda", "unakwenda", "anakwenda", "tunakwenda",
                               "mnakwenda", "wanakwenda"]),
        ("kwenda", "subjunctive", ["niende", "uende", "aende", "tuende", "mwende", "waende"]),
        ("kwenda", "imperative", ["nenda", "nendeni"]),
        ("kwenda", "gnomic", ["naenda", "waenda", "aenda", "twaenda", "mwaenda", "waenda"]),
        ("kwenda", "present_negative", ["siendi", "huendi", "haendi", "hatuendi", "hamwendi",
                                        "hawaendi"]),
        ("kuja", "imperative", ["njoo", "njooni"]),
        ("kuja", "present", ["ninakuja", "unakuja", "anakuja", "tunakuja", "mnakuja", "wanakuja"]),
        # a loan that ends in i keeps it
        ("kufikiri", "present_negative", ["sifikiri", "hufikiri", "hafikiri", "hatufikiri",
                                          "hamfikiri", "hawafikiri"]),
        ("kufikiri", "subjunctive", ["nifikiri", "ufikiri", "afikiri", "tufikiri", "mfikiri",
                                     "wafikiri"]),
        ("kufikiri", "imperative", ["fikiri", "fikirini"]),
        # kula, kufa, kuwa, kupa: ku + a one-syllable stem, by their rows
        ("kula", "infinitive", "kula"),
        ("kula", "present", ["ninakula", "unakula", "anakula", "tunakula", "mnakula", "wanakula"]),
        ("kula", "present_negative", ["sili", "huli", "hali", "hatuli", "hamli", "hawali"]),
        ("kula", "subjunctive", ["nile", "ule", "ale", "tule", "mle", "wale"]),
        ("kula", "imperative", ["kula", "kuleni"]),
        ("kuwa", "future", ["nitakuwa", "utakuwa", "atakuwa", "tutakuwa", "mtakuwa", "watakuwa"]),
        ("kupa", "subjunctive", ["nipe", "upe", "ape", "tupe", "mpe", "wape"]),
        # four letters and no row: kuta is a stem of its own (kukuta, to find)
        ("kuta", "infinitive", "kukuta"),
        ("kuta", "present", ["ninakuta", "unakuta", "anakuta", "tunakuta", "mnakuta", "wanakuta"]),
        # a bare stem is accepted
        ("soma", "infinitive", "kusoma"),
        # two-vowel stems of two letters drop ku; kw- before a vowel is ku
        ("kuua", "present", ["ninaua", "unaua", "anaua", "tunaua", "mnaua", "wanaua"]),
        ("kuoa", "past", ["nilioa", "ulioa", "alioa", "tulioa", "mlioa", "walioa"]),
        ("kwimba", "infinitive", "kuimba"),
        ("kwisha", "infinitive", "kwisha"),
        ("kwisha", "perfect", ["nimeisha", "umeisha", "ameisha", "tumeisha", "mmeisha", "wameisha"]),
        # but a stem that begins with kw keeps it
        ("kwepa", "infinitive", "kukwepa"),
        ("kukwepa", "present", ["ninakwepa", "unakwepa", "anakwepa", "tunakwepa", "mnakwepa",
                                "wanakwepa"]),
        ("kuuza", "subjunctive", ["niuze", "uuze", "auze", "tuuze", "muuze", "wauze"]),
        ("KUSOMA", "infinitive", "kusoma"),
        ("kung'aa", "present", ["ninang'aa", "unang'aa", "anang'aa", "tunang'aa", "mnang'aa",
                                "wanang'aa"]),
        ("kung’ata", "infinitive", "kung'ata"),
    ],
)
def test_forms(word, attribute, expected):
    assert getattr(swa(word), attribute) == expected


@pytest.mark.parametrize("word", ["ku-soma", "kusoma2", "kusóma", "ku soma", "", "  ", "'soma",
                                  "kusoma'", "kus'oma", "кусома"])
def test_refused(word):
    with pytest.raises(ValueError, match="^not a Swahili verb: "):
        swa(word)


@pytest.mark.parametrize(
    "verb,known",
    [
        ("kwenda", True),      # a lexicon row, its stem enda after kw
        ("la", True),          # the row of kula, cited by its stem
        ("kusoma", True),      # a regular verb of the source, cited without ku
        ("Kusoma", True),      # looked up lower-cased
        ("kukumbuka", True),   # a stem of the source that itself begins in ku
        ("kupika", False),     # a real verb listed nowhere
        ("kupurusa", False),   # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(verb, known):
    assert zelvo.conjugate(verb, "swa").known is known


def _rows(stem, neg, subj, m="m"):
    """The person rows of a stem: the affirmative tenses on the stem, the
    negative present on `neg`, the subjunctive on `subj`; `m` is the 2pl
    prefix (mw before a vowel)."""
    return {
        "present": ["nina" + stem, "una" + stem, "ana" + stem, "tuna" + stem, "mna" + stem,
                    "wana" + stem],
        "past": ["nili" + stem, "uli" + stem, "ali" + stem, "tuli" + stem, "mli" + stem,
                 "wali" + stem],
        "future": ["nita" + stem, "uta" + stem, "ata" + stem, "tuta" + stem, "mta" + stem,
                   "wata" + stem],
        "perfect": ["nime" + stem, "ume" + stem, "ame" + stem, "tume" + stem, "mme" + stem,
                    "wame" + stem],
        "present_negative": ["si" + neg, "hu" + neg, "ha" + neg, "hatu" + neg, "ha" + m + neg,
                             "hawa" + neg],
        "subjunctive": ["ni" + subj, "u" + subj, "a" + subj, "tu" + subj, m + subj, "wa" + subj],
        "habitual": "hu" + stem,
        "infinitive_negative": "kuto" + stem,
    }


@pytest.mark.parametrize(
    "verb,expected",
    [
        # a Bantu verb in -a: -i in the negative present, -e in the subjunctive
        ("kuchonga", {**_rows("chonga", "chongi", "chonge"), "imperative": ["chonga", "chongeni"],
                      "gnomic": ["nachonga", "wachonga", "achonga", "twachonga", "mwachonga",
                                 "wachonga"]}),
        ("kuzoea", {**_rows("zoea", "zoei", "zoee"), "imperative": ["zoea", "zoeeni"],
                    "gnomic": ["nazoea", "wazoea", "azoea", "twazoea", "mwazoea", "wazoea"]}),
        # loans in -e, -i, -u keep their vowel throughout
        ("kusamehe", {**_rows("samehe", "samehe", "samehe"),
                      "imperative": ["samehe", "sameheni"]}),
        ("kudhani", {**_rows("dhani", "dhani", "dhani"), "imperative": ["dhani", "dhanini"]}),
        ("kuharibu", {**_rows("haribu", "haribu", "haribu"),
                      "imperative": ["haribu", "haribuni"]}),
        # a stem in a vowel: the 2pl m is mw before it
        ("kuiba", {**_rows("iba", "ibi", "ibe", m="mw"), "imperative": ["iba", "ibeni"]}),
        ("kuelea", {**_rows("elea", "elei", "elee", m="mw"), "imperative": ["elea", "eleeni"]}),
    ],
)
def test_unknown_verbs_get_whole_tables(verb, expected):
    r = swa(verb)
    assert r.known is False
    assert r.infinitive == verb
    assert {name: getattr(r, name) for name in expected} == expected
