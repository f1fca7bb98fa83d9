"""Turkmen: cells by feature tag, from the override table or by rule."""

import pytest

import zelvo

BENCH_VERBS = ["almak", "gelmek", "görmek", "okamak", "işlemek", "ýazmak", "aýtmak", "etmek"]


def conj(word):
    return zelvo.conjugate(word, "tuk")


@pytest.mark.parametrize(
    "word,present,past,aorist,imperative",
    [
        # The 2sg of the present and the aorist ends in ň, as the 2pl does.
        ("almak",
         ["alýaryn", "alýarsyň", "alýar", "alýarys", "alýarsyňyz", "alýarlar"],
         ["aldym", "aldyň", "aldy", "aldyk", "aldyňyz", "aldylar"],
         ["alaryn", "alarsyň", "alar", "alarys", "alarsyňyz", "alarlar"],
         ["al", "alyň"]),
        ("gelmek",
         ["gelýärin", "gelýärsiň", "gelýär", "gelýäris", "gelýärsiňiz", "gelýärler"],
         ["geldim", "geldiň", "geldi", "geldik", "geldiňiz", "geldiler"],
         ["gelerin", "gelersiň", "geler", "geleris", "gelersiňiz", "gelerler"],
         ["gel", "geliň"]),
        ("görmek",
         ["görýärin", "görýärsiň", "görýär", "görýäris", "görýärsiňiz", "görýärler"],
         ["gördim", "gördiň", "gördi", "gördik", "gördiňiz", "gördiler"],
         ["görerin", "görersiň", "görer", "göreris", "görersiňiz", "görerler"],
         ["gör", "görüň"]),
    ],
)
def test_whole_tables(word, present, past, aorist, imperative):
    r = conj(word)
    assert r.infinitive == word
    assert (r.present, r.past, r.aorist, r.imperative) == (present, past, aorist, imperative)


# present 3sg, past 1sg, aorist 3sg and 1sg, imperative [2sg, 2pl]
@pytest.mark.parametrize(
    "word,present,past,aorist,aorist1,imperative",
    [
        ("ýazmak", "ýazýar", "ýazdym", "ýazar", "ýazaryn", ["ýaz", "ýazyň"]),
        # Vowel stems: -r after a, e turning into är; the imperative adds ň.
        ("okamak", "okaýar", "okadym", "okar", "okaryn", ["oka", "okaň"]),
        ("işlemek", "işleýär", "işledim", "işlär", "işlärin", ["işle", "işläň"]),
        # t voices before the present's ý; in aýt-, et- also before a vowel (audit).
        ("aýtmak", "aýdýar", "aýtdym", "aýdar", "aýdaryn", ["aýt", "aýdyň"]),
        ("etmek", "edýär", "etdim", "eder", "ederin", ["et", "ediň"]),
        ("bilmek", "bilýär", "bildim", "biler", "bilerin", ["bil", "biliň"]),
        # A row from the source: k voices before the aorist's vowel.
        ("ajykmak", "ajykýar", "ajykdym", "ajygar", "ajygaryn", ["ajyk", "ajykyň"]),
    ],
)
def test_cells(word, present, past, aorist, aorist1, imperative):
    r = conj(word)
    assert (r.present[2], r.past[0], r.aorist[2], r.aorist[0], r.imperative) == (
        present, past, aorist, aorist1, imperative)


# A front stem's rounded last vowel rounds the i of the plural imperative
# and, where an ending closes the syllable, of the past; a front stem's t
# voices before the imperative's vowel.  All by rule (no row).
@pytest.mark.parametrize(
    "word,past,imperative",
    [
        ("düşünmek", ["düşündüm", "düşündüň", "düşündi", "düşündük", "düşündüňiz", "düşündiler"],
         ["düşün", "düşünüň"]),
        ("gülmek", ["güldüm", "güldüň", "güldi", "güldük", "güldüňiz", "güldiler"],
         ["gül", "gülüň"]),
        ("bölmek", ["böldim", "böldiň", "böldi", "böldik", "böldiňiz", "böldiler"],
         ["böl", "bölüň"]),
        ("söýmek", ["söýdüm", "söýdüň", "söýdi", "söýdük", "söýdüňiz", "söýdiler"],
         ["söý", "söýüň"]),
        ("bükmek", ["bükdim", "bükdiň", "bükdi", "bükdik", "bükdiňiz", "bükdiler"],
         ["bük", "büküň"]),
        ("öýtmek", ["öýtdim", "öýtdiň", "öýtdi", "öýtdik", "öýtdiňiz", "öýtdiler"],
         ["öýt", "öýdiň"]),
        ("seretmek", ["seretdim", "seretdiň", "seretdi", "seretdik", "seretdiňiz", "seretdiler"],
         ["seret", "serediň"]),
        ("atmak", ["atdym", "atdyň", "atdy", "atdyk", "atdyňyz", "atdylar"], ["at", "atyň"]),
    ],
)
def test_rounding_and_voicing(word, past, imperative):
    r = conj(word)
    assert (r.past, r.imperative) == (past, imperative)


@pytest.mark.parametrize(
    "text,infinitive",
    [("  almak ", "almak"), ("ALMAK", "almak"), ("Gelmek", "gelmek"), ("Ýazmak", "ýazmak"),
     ("ÝAZMAK", "ýazmak"), ("Aglamak", "aglamak"), ("Alyp  Barmak", "alyp barmak")],
)
def test_accepted(text, infinitive):
    assert conj(text).infinitive == infinitive


def test_capitals_conjugate_as_lower_case():
    assert conj("ÝAZMAK").present == conj("ýazmak").present == [
        "ýazýaryn", "ýazýarsyň", "ýazýar", "ýazýarys", "ýazýarsyňyz", "ýazýarlar"]


# A noun or converb and a light verb: the verb is conjugated, the words
# before it stay.
@pytest.mark.parametrize(
    "word,present,past,aorist,imperative",
    [
        ("alyp barmak",
         ["alyp barýaryn", "alyp barýarsyň", "alyp barýar", "alyp barýarys", "alyp barýarsyňyz",
          "alyp barýarlar"],
         ["alyp bardym", "alyp bardyň", "alyp bardy", "alyp bardyk", "alyp bardyňyz",
          "alyp bardylar"],
         ["alyp bararyn", "alyp bararsyň", "alyp barar", "alyp bararys", "alyp bararsyňyz",
          "alyp bararlar"],
         ["alyp bar", "alyp baryň"]),
        # etmek from its row: edýär, eder.
        ("inkär etmek",
         ["inkär edýärin", "inkär edýärsiň", "inkär edýär", "inkär edýäris", "inkär edýärsiňiz",
          "inkär edýärler"],
         ["inkär etdim", "inkär etdiň", "inkär etdi", "inkär etdik", "inkär etdiňiz",
          "inkär etdiler"],
         ["inkär ederin", "inkär edersiň", "inkär eder", "inkär ederis", "inkär edersiňiz",
          "inkär ederler"],
         ["inkär et", "inkär ediň"]),
    ],
)
def test_compounds(word, present, past, aorist, imperative):
    r = conj(word)
    assert (r.infinitive, r.present, r.past, r.aorist, r.imperative) == (
        word, present, past, aorist, imperative)


# A noun in -t before etmek keeps its t: the words of a compound are written
# as they are (hyzmat edýär, not hyzmad edýär).
@pytest.mark.parametrize(
    "word,present1,present3,imperative",
    [
        ("gaýrat etmek", "gaýrat edýärin", "gaýrat edýär", ["gaýrat et", "gaýrat ediň"]),
        ("hyzmat etmek", "hyzmat edýärin", "hyzmat edýär", ["hyzmat et", "hyzmat ediň"]),
        ("syýahat etmek", "syýahat edýärin", "syýahat edýär", ["syýahat et", "syýahat ediň"]),
    ],
)
def test_compound_noun_keeps_its_t(word, present1, present3, imperative):
    r = conj(word)
    assert (r.present[0], r.present[2], r.imperative) == (present1, present3, imperative)


def _tools():
    import pathlib
    import sys
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tools"))
    import tuk_overrides
    return tuk_overrides


# The source's slips as the scored source sets them right: the back present
# suffix on front verbs, a compound's words voiced across the blank.
@pytest.mark.parametrize(
    "lemma,form,right",
    [
        ("gelmek", "gelýarin", "gelýärin"),
        ("bilmek", "bilýarin", "bilýärin"),
        ("pikire gelmek", "pikire gelýarin", "pikire gelýärin"),
        ("almak", "alýaryn", "alýaryn"),
        ("gaýrat etmek", "gaýrad edýär", "gaýrat edýär"),
        ("gaýrat etmek", "gaýrad edýarin", "gaýrat edýärin"),
        ("ýat tutmak", "ýad dudýar", "ýat tudýar"),
        ("talap etmek", "talap edýär", "talap edýär"),
        ("gaýrat etmek", "gaýrat etdim", "gaýrat etdim"),
    ],
)
def test_source_slips_corrected(lemma, form, right):
    assert _tools().corrected_form(lemma, form) == right
    r = conj(lemma)
    assert right in [*r.present, *r.past] or form == right


@pytest.mark.parametrize(
    "text", ["", " ", "al", "al mak", "alyp mak", "mak", "mek", "almaq", "almak\u00a0x"],
)
def test_refused(text):
    with pytest.raises(ValueError) as e:
        conj(text)
    assert str(e.value).startswith("not a Turkmen infinitive: ")


def test_no_cell_is_empty_or_missing():
    for word in ["almak", "gelmek", "okamak", "hmek", "amak"]:
        r = conj(word)
        for row in (r.present, r.past, r.aorist, r.imperative):
            assert all(isinstance(c, str) and c for c in row)


def test_class_conventions():
    r = conj("almak")
    assert repr(r) == 'TurkmenConjugation("almak")'
    assert "[1sg, 2sg, 3sg, 1pl, 2pl, 3pl]" in type(r).__doc__
    assert list(type(r)._fields) == [
        "infinitive", "present", "past", "aorist", "imperative"]


@pytest.mark.parametrize(
    "text, known",
    [
        ("gelmek", True),       # a row of the override table
        ("ALMAK", True),        # the same, typed in capitals
        ("aglamak", True),      # by rule, listed by the source
        ("ýalpyldamak", False),  # real, but in no table
        ("tatamak", False),     # made up
        ("bil baglamak", True),  # listed whole (baglamak is not)
        ("pikir etmek", True),  # its verb has a row (etmek)
        ("tiz ýalpyldamak", False),
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(text, known):
    assert conj(text).known is known
