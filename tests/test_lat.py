"""Latin: cells by feature tag, from the override table or by class rule."""

import pytest

import zelvo

CODE = "lat"

BENCH_VERBS = ["laudō", "moneō", "regō", "audiō", "capiō", "hortor", "sum", "eō"]


def conj(word):
    return zelvo.conjugate(word, "lat")


def table(word):
    r = conj(word)
    return [r.infinitive, r.present, r.imperfect, r.future, r.imperative]


@pytest.mark.parametrize("word,expected", [
    ("laudō", ["laudāre", ["laudō", "laudās", "laudat", "laudāmus", "laudātis", "laudant"],
               ["laudābam", "laudābās", "laudābat", "laudābāmus", "laudābātis", "laudābant"],
               ["laudābō", "laudābis", "laudābit", "laudābimus", "laudābitis", "laudābunt"],
               ["laudā", "laudāte"]]),
    # From its row: the plain ending -ō would make it first conjugation.
    ("regō", ["regere", ["regō", "regis", "regit", "regimus", "regitis", "regunt"],
              ["regēbam", "regēbās", "regēbat", "regēbāmus", "regēbātis", "regēbant"],
              ["regam", "regēs", "reget", "regēmus", "regētis", "regent"],
              ["rege", "regite"]]),
    ("capiō", ["capere", ["capiō", "capis", "capit", "capimus", "capitis", "capiunt"],
               ["capiēbam", "capiēbās", "capiēbat", "capiēbāmus", "capiēbātis", "capiēbant"],
               ["capiam", "capiēs", "capiet", "capiēmus", "capiētis", "capient"],
               ["cape", "capite"]]),
    ("sum", ["esse", ["sum", "es", "est", "sumus", "estis", "sunt"],
             ["eram", "erās", "erat", "erāmus", "erātis", "erant"],
             ["erō", "eris", "erit", "erimus", "eritis", "erunt"], ["es", "este"]]),
    ("eō", ["īre", ["eō", "īs", "it", "īmus", "ītis", "eunt"],
            ["ībam", "ībās", "ībat", "ībāmus", "ībātis", "ībant"],
            ["ībō", "ībis", "ībit", "ībimus", "ībitis", "ībunt"], ["ī", "īte"]]),
    ("loquor", ["loquī", ["loquor", "loqueris", "loquitur", "loquimur", "loquiminī",
                          "loquuntur"],
                ["loquēbar", "loquēbāris", "loquēbātur", "loquēbāmur", "loquēbāminī",
                 "loquēbantur"],
                ["loquar", "loquēris", "loquētur", "loquēmur", "loquēminī", "loquentur"],
                ["loquere", "loquiminī"]]),
])
def test_whole_tables(word, expected):
    assert table(word) == expected


@pytest.mark.parametrize("word,infinitive,cells", [
    ("videō", "vidēre", {"present": (2, "videt"), "imperfect": (0, "vidēbam"),
                         "future": (0, "vidēbō"), "imperative": (1, "vidēte")}),
    ("veniō", "venīre", {"present": (5, "veniunt"), "imperfect": (0, "veniēbam"),
                         "future": (1, "veniēs"), "imperative": (0, "venī")}),
    ("crēscō", "crēscere", {"present": (1, "crēscis"), "imperfect": (0, "crēscēbam"),
                            "future": (0, "crēscam"), "imperative": (1, "crēscite")}),
    ("creō", "creāre", {"present": (1, "creās"), "future": (0, "creābō")}),
    ("nuntiō", "nuntiāre", {"present": (5, "nuntiant")}),
    ("faciō", "facere", {"present": (1, "facis"), "future": (0, "faciam")}),
    ("dūcō", "dūcere", {"present": (5, "dūcunt")}),
    ("patior", "patī", {"present": (1, "pateris"), "imperfect": (0, "patiēbar")}),
    ("sequor", "sequī", {"present": (2, "sequitur")}),
    ("possum", "posse", {"present": (1, "potes")}),
    ("ferō", "ferre", {"present": (2, "fert")}),
    ("volō", "velle", {"present": (1, "vīs")}),
    ("fīō", "fierī", {"present": (2, "fit")}),
    ("dō", "dare", {"present": (3, "damus"), "imperfect": (0, "dabam")}),
    # Without a row the ending of the citation tells the class.
    ("statuō", "statuere", {"present": (1, "statuis")}),
    # A prefix on a verb with a row: the base's forms after the prefix.
    ("retrōcēdō", "retrōcēdere", {"present": (1, "retrōcēdis"), "future": (0, "retrōcēdam")}),
    ("absum", "abesse", {"present": (1, "abes"), "imperfect": (0, "aberam")}),
    ("circueō", "circuīre", {"present": (5, "circueunt"), "future": (2, "circuībit")}),
    ("cōnsequor", "cōnsequī", {"present": (2, "cōnsequitur")}),
    # but the compounds of volō "fly" are of the first conjugation
    ("ēvolō", "ēvolāre", {"present": (1, "ēvolās")}),
])
def test_cells(word, infinitive, cells):
    r = conj(word)
    assert r.infinitive == infinitive
    for attr, (slot, f) in cells.items():
        assert getattr(r, attr)[slot] == f


def test_hortor_row_and_rule():
    r = conj("hortor")
    assert r.infinitive == "hortārī"
    assert r.present == ["hortor", "hortāre", "hortātur", "hortāmur", "hortāminī", "hortantur"]
    assert r.imperfect[0] == "hortābar"
    assert (r.future[0], r.future[2]) == ("hortābor", "hortābitur")
    assert r.imperative == ["hortāre", "hortāminī"]


def test_letter_case():
    r = conj("Laudō")
    assert r.citation == "Laudō"
    assert r.present[1] == "Laudās"
    assert conj("SUM").citation == "sum"


@pytest.mark.parametrize("word", ["", " ", "LAUDŌ", "laudāre", "amat", "ō", "or", "iō", "eor",
                                  "ior", "laudō amō"])
def test_refused(word):
    with pytest.raises(ValueError, match="^not a Latin verb: "):
        conj(word)


def test_repr():
    assert repr(conj("laudō")) == 'LatinConjugation("laudō")'


def _header(code):
    import pathlib
    return (pathlib.Path(__file__).resolve().parent.parent / "src" / f"{code}.hpp").read_text(
        encoding="utf-8")


def test_header_examples_and_tags():
    import importlib.util
    import pathlib
    import re
    text = _header(CODE)
    examples = re.findall(r'^//   (zelvo\.conjugate\(.*\)\S*) -> "(.*)"$', text, re.M)
    assert examples
    for call, expected in examples:
        assert eval(call, {"zelvo": zelvo}) == expected
    # The generator writes the columns the module reads.
    tags = re.search(r"kTags = \{(.*?)\};", text, re.S).group(1)
    tool = pathlib.Path(__file__).resolve().parent.parent / "tools" / f"{CODE}_overrides.py"
    spec = importlib.util.spec_from_file_location(f"{CODE}_overrides", tool)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    assert re.findall(r'"([^"]*)"', tags) == module.TAGS


@pytest.mark.parametrize("word, known", [
    ("sum", True),           # a row of the override table
    ("cōnsequor", True),     # prefix on the row of sequor
    ("adoptō", True),        # attested in the source (adopto), built by rule
    ("Adoptō", True),        # capital and macron dropped for the lookup
    ("superadoptō", True),   # prefix on an attested verb
    ("laudō", False),        # regular, but in no table and not in the source
    ("blorpō", False),
    ("reblorpō", False),
])
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert conj(word).known is known


# Verbs that no table lists, active and deponent, of the first, second and fourth conjugations,
# which the citation form shows (a third-conjugation verb in plain -ō, such as serpō, reads as a
# first): their forms come from the spelling alone.
UNKNOWN_VERBS = [
    ('laudō', {  # first
        'infinitive': 'laudāre',
        'present': ['laudō', 'laudās', 'laudat', 'laudāmus', 'laudātis', 'laudant'],
        'imperfect': ['laudābam', 'laudābās', 'laudābat', 'laudābāmus', 'laudābātis', 'laudābant'],
        'future': ['laudābō', 'laudābis', 'laudābit', 'laudābimus', 'laudābitis', 'laudābunt'],
        'imperative': ['laudā', 'laudāte'],
    }),
    ('vigilō', {  # first
        'infinitive': 'vigilāre',
        'present': ['vigilō', 'vigilās', 'vigilat', 'vigilāmus', 'vigilātis', 'vigilant'],
        'imperfect': ['vigilābam', 'vigilābās', 'vigilābat', 'vigilābāmus', 'vigilābātis', 'vigilābant'],
        'future': ['vigilābō', 'vigilābis', 'vigilābit', 'vigilābimus', 'vigilābitis', 'vigilābunt'],
        'imperative': ['vigilā', 'vigilāte'],
    }),
    ('moneō', {  # second
        'infinitive': 'monēre',
        'present': ['moneō', 'monēs', 'monet', 'monēmus', 'monētis', 'monent'],
        'imperfect': ['monēbam', 'monēbās', 'monēbat', 'monēbāmus', 'monēbātis', 'monēbant'],
        'future': ['monēbō', 'monēbis', 'monēbit', 'monēbimus', 'monēbitis', 'monēbunt'],
        'imperative': ['monē', 'monēte'],
    }),
    ('sedeō', {  # second
        'infinitive': 'sedēre',
        'present': ['sedeō', 'sedēs', 'sedet', 'sedēmus', 'sedētis', 'sedent'],
        'imperfect': ['sedēbam', 'sedēbās', 'sedēbat', 'sedēbāmus', 'sedēbātis', 'sedēbant'],
        'future': ['sedēbō', 'sedēbis', 'sedēbit', 'sedēbimus', 'sedēbitis', 'sedēbunt'],
        'imperative': ['sedē', 'sedēte'],
    }),
    ('audiō', {  # fourth
        'infinitive': 'audīre',
        'present': ['audiō', 'audīs', 'audit', 'audīmus', 'audītis', 'audiunt'],
        'imperfect': ['audiēbam', 'audiēbās', 'audiēbat', 'audiēbāmus', 'audiēbātis', 'audiēbant'],
        'future': ['audiam', 'audiēs', 'audiet', 'audiēmus', 'audiētis', 'audient'],
        'imperative': ['audī', 'audīte'],
    }),
    ('dormiō', {  # fourth
        'infinitive': 'dormīre',
        'present': ['dormiō', 'dormīs', 'dormit', 'dormīmus', 'dormītis', 'dormiunt'],
        'imperfect': ['dormiēbam', 'dormiēbās', 'dormiēbat', 'dormiēbāmus', 'dormiēbātis', 'dormiēbant'],
        'future': ['dormiam', 'dormiēs', 'dormiet', 'dormiēmus', 'dormiētis', 'dormient'],
        'imperative': ['dormī', 'dormīte'],
    }),
    ('mīror', {  # first, deponent
        'infinitive': 'mīrārī',
        'present': ['mīror', 'mīrāris', 'mīrātur', 'mīrāmur', 'mīrāminī', 'mīrantur'],
        'imperfect': ['mīrābar', 'mīrābāris', 'mīrābātur', 'mīrābāmur', 'mīrābāminī', 'mīrābantur'],
        'future': ['mīrābor', 'mīrāberis', 'mīrābitur', 'mīrābimur', 'mīrābiminī', 'mīrābuntur'],
        'imperative': ['mīrāre', 'mīrāminī'],
    }),
    ('vereor', {  # second, deponent
        'infinitive': 'verērī',
        'present': ['vereor', 'verēris', 'verētur', 'verēmur', 'verēminī', 'verentur'],
        'imperfect': ['verēbar', 'verēbāris', 'verēbātur', 'verēbāmur', 'verēbāminī', 'verēbantur'],
        'future': ['verēbor', 'verēberis', 'verēbitur', 'verēbimur', 'verēbiminī', 'verēbuntur'],
        'imperative': ['verēre', 'verēminī'],
    }),
    ('partior', {  # fourth, deponent
        'infinitive': 'partīrī',
        'present': ['partior', 'partīris', 'partītur', 'partīmur', 'partīminī', 'partiuntur'],
        'imperfect': ['partiēbar', 'partiēbāris', 'partiēbātur', 'partiēbāmur', 'partiēbāminī', 'partiēbantur'],
        'future': ['partiar', 'partiēris', 'partiētur', 'partiēmur', 'partiēminī', 'partientur'],
        'imperative': ['partīre', 'partīminī'],
    }),
]


@pytest.mark.parametrize("verb, cells", UNKNOWN_VERBS)
def test_unknown_verbs_get_whole_tables(verb, cells):
    result = conj(verb)
    assert result.known is False
    for attribute, expected in cells.items():
        assert getattr(result, attribute) == expected, attribute


# Citations typed without their macrons: the listed verb whose plain spelling
# matches, shown with its macrons; else the word with its final -ō long.
@pytest.mark.parametrize("word,citation,infinitive,present_2sg", [
    ("amo", "amō", "amāre", "amās"),
    ("dispareo", "dispareō", "disparēre", "disparēs"),
    ("pisto", "pistō", "pistāre", "pistās"),
    ("rego", "regō", "regere", "regis"),
    ("capio", "capiō", "capere", "capis"),
    ("duco", "dūcō", "dūcere", "dūcis"),
    # a word with a macron is taken as spelt
    ("adnūntiō", "adnūntiō", "adnūntiāre", "adnūntiās"),
    ("adnūntio", "adnūntiō", "adnūntiāre", "adnūntiās"),
    ("accedo", "accēdō", "accēdere", "accēdis"),   # a prefix on cēdō
    ("Amo", "Amō", "Amāre", "Amās"),
    ("volo", "volō", "velle", "vīs"),
    ("hortor", "hortor", "hortārī", "hortāre"),
])
def test_citation_without_macrons(word, citation, infinitive, present_2sg):
    r = conj(word)
    assert (r.citation, r.infinitive, r.present[1]) == (citation, infinitive, present_2sg)


# The first two principal parts: the infinitive chooses the conjugation of a
# verb without a row, and must agree with a row's.
@pytest.mark.parametrize("word,citation,infinitive,present_2sg,future_1sg", [
    ("amo, amare", "amō", "amāre", "amās", "amābō"),
    ("amō, amāre", "amō", "amāre", "amās", "amābō"),
    ("amo amare", "amō", "amāre", "amās", "amābō"),
    ("scalpo, scalpere", "scalpō", "scalpere", "scalpis", "scalpam"),
    ("moneo, monere", "moneō", "monēre", "monēs", "monēbō"),
    ("lacio, lacere", "laciō", "lacere", "lacis", "laciam"),
    ("ferio, ferire", "feriō", "ferīre", "ferīs", "feriam"),
    ("nuntio, nuntiare", "nuntiō", "nuntiāre", "nuntiās", "nuntiābō"),
    ("regō, regere", "regō", "regere", "regis", "regam"),
    ("sum, esse", "sum", "esse", "es", "erō"),
    ("mīror, mīrārī", "mīror", "mīrārī", "mīrāris", "mīrābor"),
])
def test_principal_parts(word, citation, infinitive, present_2sg, future_1sg):
    r = conj(word)
    assert (r.citation, r.infinitive, r.present[1], r.future[0]) == (
        citation, infinitive, present_2sg, future_1sg)


@pytest.mark.parametrize("word", ["amo, amat", "amo, amare, amavi", "regō, regāre",
                                  "amo,", "sum, posse", "amo, laudare"])
def test_principal_parts_refused(word):
    with pytest.raises(ValueError, match="^not a Latin verb: "):
        conj(word)


# Verbs whose class the plain ending misreads: third conjugation in -ō and
# in -iō, and the imperatives without -e.
@pytest.mark.parametrize("word,infinitive,present,imperative", [
    ("carpō", "carpere", ["carpō", "carpis", "carpit", "carpimus", "carpitis", "carpunt"],
     ["carpe", "carpite"]),
    ("fodiō", "fodere", ["fodiō", "fodis", "fodit", "fodimus", "foditis", "fodiunt"],
     ["fode", "fodite"]),
    ("dūcō", "dūcere", ["dūcō", "dūcis", "dūcit", "dūcimus", "dūcitis", "dūcunt"],
     ["dūc", "dūcite"]),
    ("dīcō", "dīcere", ["dīcō", "dīcis", "dīcit", "dīcimus", "dīcitis", "dīcunt"],
     ["dīc", "dīcite"]),
    ("faciō", "facere", ["faciō", "facis", "facit", "facimus", "facitis", "faciunt"],
     ["fac", "facite"]),
    ("ferō", "ferre", ["ferō", "fers", "fert", "ferimus", "fertis", "ferunt"], ["fer", "ferte"]),
    ("addūcō", "addūcere", ["addūcō", "addūcis", "addūcit", "addūcimus", "addūcitis", "addūcunt"],
     ["addūc", "addūcite"]),
])
def test_misread_classes_and_short_imperatives(word, infinitive, present, imperative):
    r = conj(word)
    assert (r.infinitive, r.present, r.imperative) == (infinitive, present, imperative)


@pytest.mark.parametrize("word", ["volō", "mālō", "possum"])
def test_verbs_without_imperative(word):
    assert conj(word).imperative == [None, None]


# Unknown verbs in -uō are third (sternuō), but those made on -uus
# adjectives and fourth-declension nouns are first (continuō, fluctuō);
# -ādō is third (invādō).
@pytest.mark.parametrize("word,infinitive,present,future,imperative", [
    ("sternuō", "sternuere",
     ["sternuō", "sternuis", "sternuit", "sternuimus", "sternuitis", "sternuunt"],
     ["sternuam", "sternuēs", "sternuet", "sternuēmus", "sternuētis", "sternuent"],
     ["sternue", "sternuite"]),
    ("exsternuō", "exsternuere",
     ["exsternuō", "exsternuis", "exsternuit", "exsternuimus", "exsternuitis", "exsternuunt"],
     ["exsternuam", "exsternuēs", "exsternuet", "exsternuēmus", "exsternuētis", "exsternuent"],
     ["exsternue", "exsternuite"]),
    ("continuō", "continuāre",
     ["continuō", "continuās", "continuat", "continuāmus", "continuātis", "continuant"],
     ["continuābō", "continuābis", "continuābit", "continuābimus", "continuābitis",
      "continuābunt"],
     ["continuā", "continuāte"]),
    ("fluctuō", "fluctuāre",
     ["fluctuō", "fluctuās", "fluctuat", "fluctuāmus", "fluctuātis", "fluctuant"],
     ["fluctuābō", "fluctuābis", "fluctuābit", "fluctuābimus", "fluctuābitis", "fluctuābunt"],
     ["fluctuā", "fluctuāte"]),
    ("invādō", "invādere",
     ["invādō", "invādis", "invādit", "invādimus", "invāditis", "invādunt"],
     ["invādam", "invādēs", "invādet", "invādēmus", "invādētis", "invādent"],
     ["invāde", "invādite"]),
])
def test_unknown_verbs_in_uo_and_ado(word, infinitive, present, future, imperative):
    r = conj(word)
    assert r.known is False
    assert (r.infinitive, r.present, r.future, r.imperative) == (
        infinitive, present, future, imperative)


# Verbs of the source whose forms show a class that a learnt ending would
# misread (sagittō is first though -ttō points to the third).
@pytest.mark.parametrize("word,infinitive,present_2sg,future_1sg", [
    ("sagittō", "sagittāre", "sagittās", "sagittābō"),
    ("saburrō", "saburrāre", "saburrās", "saburrābō"),
    ("insusurrō", "insusurrāre", "insusurrās", "insusurrābō"),
    ("dēcalvō", "dēcalvāre", "dēcalvās", "dēcalvābō"),
    ("renuō", "renuere", "renuis", "renuam"),
    ("superinduō", "superinduere", "superinduis", "superinduam"),
    ("persentiō", "persentīre", "persentīs", "persentiam"),
])
def test_source_class_over_learnt_ending(word, infinitive, present_2sg, future_1sg):
    r = conj(word)
    assert (r.infinitive, r.present[1], r.future[0], r.known) == (
        infinitive, present_2sg, future_1sg, True)


# Unlisted verbs: the ending tells the third conjugation (-ngō, -lvō, -quō,
# -pō after a long vowel), and the compounds of speciō, rapiō and quatiō
# in -spiciō, -ripiō, -cutiō are of the third in -iō.
@pytest.mark.parametrize("word,infinitive,present_2sg,present_3pl,future_1sg", [
    ("rēpō", "rēpere", "rēpis", "rēpunt", "rēpam"),
    ("pangō", "pangere", "pangis", "pangunt", "pangam"),
    ("stringō", "stringere", "stringis", "stringunt", "stringam"),
    ("volvō", "volvere", "volvis", "volvunt", "volvam"),
    ("coquō", "coquere", "coquis", "coquunt", "coquam"),
    ("suspiciō", "suspicere", "suspicis", "suspiciunt", "suspiciam"),
    ("abripiō", "abripere", "abripis", "abripiunt", "abripiam"),
    ("dēcutiō", "dēcutere", "dēcutis", "dēcutiunt", "dēcutiam"),
])
def test_unlisted_verbs_of_the_third_by_their_ending(word, infinitive, present_2sg, present_3pl,
                                                     future_1sg):
    r = conj(word)
    assert r.known is False
    assert (r.infinitive, r.present[1], r.present[5], r.future[0]) == (
        infinitive, present_2sg, present_3pl, future_1sg)


# Verbs of the source whose few forms fit two classes alike are read as
# the class their shape or our knowledge tells (verrō, spernō, cōnsulō:
# third; ēliciō, dēspiciō, ēripiō: third in -iō), and a compound follows
# its base (praeverrō).
@pytest.mark.parametrize("word,infinitive,present_3pl", [
    ("verrō", "verrere", "verrunt"),
    ("praeverrō", "praeverrere", "praeverrunt"),
    ("spernō", "spernere", "spernunt"),
    ("cōnsulō", "cōnsulere", "cōnsulunt"),
    ("ēliciō", "ēlicere", "ēliciunt"),
    ("dēspiciō", "dēspicere", "dēspiciunt"),
    ("ēripiō", "ēripere", "ēripiunt"),
    ("mūniō", "mūnīre", "mūniunt"),
    ("mandō", "mandāre", "mandant"),
])
def test_source_verbs_whose_forms_fit_two_classes(word, infinitive, present_3pl):
    r = conj(word)
    assert (r.infinitive, r.present[5]) == (infinitive, present_3pl)


# prōsum keeps the d of prōd- before a vowel; the other compounds of sum
# join the prefix as it is.
@pytest.mark.parametrize("word,present,imperfect_1sg,infinitive", [
    ("prōsum", ["prōsum", "prōdes", "prōdest", "prōsumus", "prōdestis", "prōsunt"], "prōderam",
     "prōdesse"),
    ("absum", ["absum", "abes", "abest", "absumus", "abestis", "absunt"], "aberam", "abesse"),
])
def test_compounds_of_sum(word, present, imperfect_1sg, infinitive):
    r = conj(word)
    assert (r.present, r.imperfect[0], r.infinitive) == (present, imperfect_1sg, infinitive)


# Deponents in -scor and -quor are of the third conjugation (nāscor,
# loquor): one in no table is conjugated in full by the third's passive
# endings.
def test_unlisted_third_conjugation_deponent():
    r = conj("adipīscor")
    assert r.known is False
    assert r.infinitive == "adipīscī"
    assert r.present == ["adipīscor", "adipīsceris", "adipīscitur", "adipīscimur",
                         "adipīsciminī", "adipīscuntur"]
    assert r.imperfect == ["adipīscēbar", "adipīscēbāris", "adipīscēbātur", "adipīscēbāmur",
                           "adipīscēbāminī", "adipīscēbantur"]
    assert r.future == ["adipīscar", "adipīscēris", "adipīscētur", "adipīscēmur",
                        "adipīscēminī", "adipīscentur"]
    assert r.imperative == ["adipīscere", "adipīsciminī"]


@pytest.mark.parametrize("word,infinitive,present_3pl", [
    ("ulcīscor", "ulcīscī", "ulcīscuntur"),
    ("comminīscor", "comminīscī", "comminīscuntur"),
    ("nāscor", "nāscī", "nāscuntur"),
    ("loquor", "loquī", "loquuntur"),
    ("hortor", "hortārī", "hortantur"),
])
def test_deponents_by_ending(word, infinitive, present_3pl):
    r = conj(word)
    assert (r.infinitive, r.present[5]) == (infinitive, present_3pl)
