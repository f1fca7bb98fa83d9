"""Irish: synthetic and analytic forms, lenition, the principal-part lexicon
and the shape guesses for verbs without a line."""

import pathlib
import sys

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["glan", "bris", "ceannaigh", "bailigh", "abair", "faigh", "bí", "téigh"]

ROOT = pathlib.Path(__file__).resolve().parent.parent


def conj(word):
    return zelvo.conjugate(word, "gle")


def test_glan_throughout():
    r = conj("glan")
    assert (r.lemma, r.verbal_noun, r.verbal_adjective) == ("glan", "glanadh", "glanta")
    assert r.present == ["glanaim", "glanann tú", "glanann sé/sí", "glanaimid", "glanann sibh",
                         "glanann siad", "glantar"]
    assert r.past == ["ghlan mé", "ghlan tú", "ghlan sé/sí", "ghlanamar", "ghlan sibh",
                      "ghlanadar", "glanadh"]
    assert r.past_habitual == ["ghlanainn", "ghlantá", "ghlanadh sé/sí", "ghlanaimis",
                               "ghlanadh sibh", "ghlanaidís", "ghlantaí"]
    assert r.future == ["glanfaidh mé", "glanfaidh tú", "glanfaidh sé/sí", "glanfaimid",
                        "glanfaidh sibh", "glanfaidh siad", "glanfar"]
    assert r.conditional == ["ghlanfainn", "ghlanfá", "ghlanfadh sé/sí", "ghlanfaimis",
                             "ghlanfadh sibh", "ghlanfaidís", "ghlanfaí"]
    assert r.imperative == ["glanaim", "glan", "glanadh sé/sí", "glanaimis", "glanaigí",
                            "glanaidís", "glantar"]
    assert r.subjunctive == ["glana mé", "glana tú", "glana sé/sí", "glana muid", "glana sibh",
                             "glana siad", "glantar"]


# (verb, attribute, slot, form): lenition and the classes.
@pytest.mark.parametrize("verb,attribute,slot,form", [
    ("ól", "past", 0, "d'ól mé"),
    ("ól", "conditional", 0, "d'ólfainn"),
    ("ól", "past", 6, "óladh"),
    ("fág", "past", 0, "d'fhág mé"),
    ("fág", "past_habitual", 1, "d'fhágtá"),
    ("fág", "verbal_adjective", None, "fágtha"),
    ("seas", "past", 0, "sheas mé"),
    ("scuab", "past", 0, "scuab mé"),  # sc is not lenited
    ("bris", "future", 3, "brisfimid"),
    ("bris", "conditional", 1, "bhrisfeá"),
    ("bris", "past_habitual", 6, "bhristí"),
    ("ceannaigh", "present", 0, "ceannaím"),
    ("ceannaigh", "past", 3, "cheannaíomar"),
    ("ceannaigh", "future", 6, "ceannófar"),
    ("ceannaigh", "conditional", 2, "cheannódh sé/sí"),
    ("bailigh", "future", 0, "baileoidh mé"),
    ("bailigh", "conditional", 0, "bhaileoinn"),
    # léigh: a long-vowel stem
    ("léigh", "present", 0, "léim"),
    ("léigh", "past", 3, "léamar"),
    ("léigh", "past", 5, "léadar"),
    ("léigh", "past", 6, "léadh"),
    ("léigh", "future", 0, "léifidh mé"),
])
def test_forms(verb, attribute, slot, form):
    value = getattr(conj(verb), attribute)
    assert (value if slot is None else value[slot]) == form


@pytest.mark.parametrize("verb,past,conditional", [
    # abair is never lenited
    ("abair", ["dúirt mé", "dúirt tú", "dúirt sé/sí", "dúramar", "dúirt sibh", "dúradar",
               "dúradh"],
     ["déarfainn", "déarfá", "déarfadh sé/sí", "déarfaimis", "déarfadh sibh", "déarfaidís",
      "déarfaí"]),
    # faigh: gheobhaidh is lenited in itself; its past fuair never is
    ("faigh", ["fuair mé", "fuair tú", "fuair sé/sí", "fuaireamar", "fuair sibh",
               "fuaireadar", "fuarthas"],
     ["gheobhainn", "gheofá", "gheobhadh sé/sí", "gheobhaimis", "gheobhadh sibh",
      "gheobhaidís", "gheofaí"]),
    # bí: the habitual present bíonn, the future beidh
    ("bí", ["bhí mé", "bhí tú", "bhí sé/sí", "bhíomar", "bhí sibh", "bhíodar", "bhíothas"],
     ["bheinn", "bheifeá", "bheadh sé/sí", "bheimis", "bheadh sibh", "bheidís", "bheifí"]),
    ("tar", ["tháinig mé", "tháinig tú", "tháinig sé/sí", "thángamar", "tháinig sibh",
             "thángadar", "thángthas"],
     ["thiocfainn", "thiocfá", "thiocfadh sé/sí", "thiocfaimis", "thiocfadh sibh",
      "thiocfaidís", "thiocfaí"]),
    ("téigh", ["chuaigh mé", "chuaigh tú", "chuaigh sé/sí", "chuamar", "chuaigh sibh",
               "chuadar", "chuathas"],
     ["rachainn", "rachfá", "rachadh sé/sí", "rachaimis", "rachadh sibh", "rachaidís",
      "rachfaí"]),
    ("clois", ["chuala mé", "chuala tú", "chuala sé/sí", "chualamar", "chuala sibh",
               "chualadar", "chualathas"],
     ["chloisfinn", "chloisfeá", "chloisfeadh sé/sí", "chloisfimis", "chloisfeadh sibh",
      "chloisfidís", "chloisfí"]),
])
def test_irregular_past_and_conditional(verb, past, conditional):
    r = conj(verb)
    assert (r.past, r.conditional) == (past, conditional)


@pytest.mark.parametrize("verb,attribute,slot,form", [
    ("abair", "present", 0, "deirim"),
    ("abair", "present", 3, "deirimid"),
    ("abair", "past_habitual", 0, "deirinn"),
    ("abair", "verbal_noun", None, "rá"),
    ("bí", "present", 0, "bím"),
    ("bí", "present", 6, "bítear"),
    ("bí", "future", 3, "beimid"),
    ("bí", "future", 6, "beifear"),
    ("bí", "verbal_noun", None, "bheith"),
    ("faigh", "present", 1, "faigheann tú"),
    ("faigh", "verbal_noun", None, "fáil"),
    ("tar", "imperative", 1, "tar"),
    ("tar", "imperative", 4, "tagaigí"),
    ("téigh", "present", 0, "téim"),
    ("téigh", "past_habitual", 2, "théadh sé/sí"),
    ("téigh", "verbal_noun", None, "dul"),
    # past bases of their own take the endings on themselves
    ("déan", "past", 0, "rinne mé"),
    ("déan", "past", 3, "rinneamar"),
    ("déan", "past", 6, "rinneadh"),
    ("feic", "past", 3, "chonaiceamar"),
    ("beir", "past", 5, "rugadar"),
    ("tabhair", "past", 3, "thugamar"),
    ("tabhair", "verbal_adjective", None, "tugtha"),
    ("ith", "past", 0, "d'ith mé"),
    ("ith", "conditional", 0, "d'íosfainn"),
])
def test_lexicon_verbs(verb, attribute, slot, form):
    value = getattr(conj(verb), attribute)
    assert (value if slot is None else value[slot]) == form


# Verbs without a line: class and stem guessed from the lemma's shape
# (one audit case each).
@pytest.mark.parametrize("verb,attribute,slot,form", [
    ("osclaigh", "present", 0, "osclaím"),  # an -aigh verb stays on the rules
    ("ceangail", "present", 0, "ceanglaím"),
    ("ceangail", "past", 0, "cheangail mé"),
    ("ceangail", "past", 3, "cheanglaíomar"),
    ("ceangail", "future", 0, "ceanglóidh mé"),
    ("ceangail", "verbal_adjective", None, "ceangailte"),
    ("aithin", "present", 0, "aithním"),
    ("aithin", "verbal_noun", None, "aithint"),
    ("freagair", "verbal_adjective", None, "freagartha"),
    ("taistil", "present", 0, "taistealaím"),
    ("adhlaic", "present", 1, "adhlacann tú"),
    ("adhlaic", "future", 0, "adhlacfaidh mé"),
    ("tarraing", "present", 1, "tarraingíonn tú"),
    ("tarraing", "past", 0, "tharraing mé"),
    ("tarraing", "verbal_noun", None, "tarraingt"),
    ("sábháil", "present", 1, "sábhálann tú"),
    ("sábháil", "past", 0, "shábháil mé"),
    ("sábháil", "future", 0, "sábhálfaidh mé"),
    ("sábháil", "verbal_noun", None, "sábháil"),
    ("glaoigh", "present", 1, "glaonn tú"),
    ("glaoigh", "future", 0, "glaofaidh mé"),
    ("nigh", "present", 1, "níonn tú"),
    ("nigh", "future", 0, "nífidh mé"),
    ("pléigh", "present", 1, "pléann tú"),
    ("pléigh", "future", 0, "pléifidh mé"),
    ("pléigh", "past_habitual", 2, "phléadh sé/sí"),
    ("caith", "present", 6, "caitear"),
    ("caith", "verbal_adjective", None, "caite"),
    ("ceap", "verbal_adjective", None, "ceaptha"),
    ("cuir", "verbal_noun", None, "cur"),
    ("scríobh", "verbal_adjective", None, "scríofa"),
    ("ól", "verbal_noun", None, "ól"),
    ("seinn", "verbal_noun", None, "seinm"),
    ("druid", "verbal_noun", None, "druidim"),
    ("glaoigh", "verbal_noun", None, "glaoch"),
    ("cuimhnigh", "verbal_noun", None, "cuimhneamh"),
    ("fiafraigh", "verbal_noun", None, "fiafraí"),
    ("snámh", "verbal_adjective", None, "snáfa"),
])
def test_audit(verb, attribute, slot, form):
    value = getattr(conj(verb), attribute)
    assert (value if slot is None else value[slot]) == form


@pytest.mark.parametrize("text,lemma", [
    ("GLAN", "glan"), ("  Glan ", "glan"), ("Léigh", "léigh"),
    ("le\u0301igh", "léigh"),  # a decomposed acute
])
def test_input_folded(text, lemma):
    assert conj(text).lemma == lemma


# an ending typed alone has no stem, and no Irish word is without a vowel
@pytest.mark.parametrize("text", ["glan 2", "gl an", "", "   ", "-", "'", "glan2", "鳥", "glaß",
                                  "aigh", "igh", "gh", "bhf"])
def test_refused(text):
    with pytest.raises(ValueError, match="^not an Irish verb: "):
        conj(text)


def test_lexicon_rows_as_the_tables_have_them():
    rows = {}
    for line in (ROOT / "data" / "gle" / "lexicon.tsv").read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            rows[line.split("\t")[0]] = line.split("\t")
    assert rows["abair"] == "abair deir dúirt déarfaidh rá ráite - abraigí deirtear".split()
    assert rows["tar"] == "tar tagann táinig tiocfaidh teacht tagtha - tagaigí tagtar".split()
    assert rows["léigh"] == "léigh léann léigh léifidh léamh léite - léigí léitear".split()
    assert rows["bris"] == "bris - - brisfidh - - - - -".split()
    assert "glan" not in rows
    # ól lists only its verbal noun, which leaves its lenited forms alone
    assert rows["ól"] == "ól - - - ól - - - -".split()


def test_future_base_without_idh(tmp_path):
    # A future base that does not end in -idh leaves the conditional without
    # synthetic persons and without an autonomous form.  The build of the
    # module that reads its tables from a directory (build/tools) runs it.
    import json
    import os
    import shutil
    import subprocess

    module_dir = ROOT / "build" / "tools"
    if not any(module_dir.glob("zelvo/__init__*.so")):
        pytest.skip("the tools build of the module (build/tools) is not there")
    shutil.copytree(ROOT / "data", tmp_path / "data")
    (tmp_path / "data" / "gle" / "lexicon.tsv").write_text(
        "glan\t-\t-\tglanfas\t-\t-\t-\t-\t-\n", encoding="utf-8")
    code = ("import json, zelvo; r = zelvo.conjugate('glan', 'gle'); "
            "print(json.dumps([r.future, r.conditional]))")
    out = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, check=True,
                         cwd=module_dir, env=dict(os.environ, PYTHONPATH=str(module_dir),
                                                  ZELVO_DATA_DIR=str(tmp_path / "data")))
    future, conditional = json.loads(out.stdout)
    assert future[0] == "glanfas mé"
    assert future[6] is None
    assert conditional == ["ghlanfasdh mé", "ghlanfasdh tú", "ghlanfasdh sé/sí",
                           "ghlanfasdh muid", "ghlanfasdh sibh", "ghlanfasdh siad", None]


# known: a verb with a lexicon line or a verb of the source (which
# capitalises Gaelaigh); parts guessed from a lemma's shape (-áil) and the
# plain rules leave a verb unknown.
@pytest.mark.parametrize(
    "word,known",
    [
        ("bris", True),        # a lexicon line (the source lacks it)
        ("aclaigh", True),     # regular, a verb of the source
        ("gaelaigh", True),    # the source spells it Gaelaigh
        ("Aclaigh", True),     # folded to lower case first
        ("múin", False),       # regular and not listed
        ("glorpáil", False),   # made up; its parts guessed from -áil
        ("glorp", False),
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert zelvo.conjugate(word, "gle").known is known


# Verbs that no table lists, one per class: the shape guesses alone must give
# the verbal noun and adjective and every finite row, and known must say so.
@pytest.mark.parametrize("verb,cells", [
    # first conjugation, broad
    ("mol", {
        "verbal_noun": "moladh",
        "verbal_adjective": "molta",
        "present": ["molaim", "molann tú", "molann sé/sí", "molaimid", "molann sibh", "molann siad", "moltar"],
        "past": ["mhol mé", "mhol tú", "mhol sé/sí", "mholamar", "mhol sibh", "mholadar", "moladh"],
        "past_habitual": ["mholainn", "mholtá", "mholadh sé/sí", "mholaimis", "mholadh sibh", "mholaidís", "mholtaí"],
        "future": ["molfaidh mé", "molfaidh tú", "molfaidh sé/sí", "molfaimid", "molfaidh sibh", "molfaidh siad", "molfar"],
        "conditional": ["mholfainn", "mholfá", "mholfadh sé/sí", "mholfaimis", "mholfadh sibh", "mholfaidís", "mholfaí"],
        "imperative": ["molaim", "mol", "moladh sé/sí", "molaimis", "molaigí", "molaidís", "moltar"],
    }),
    ("dún", {
        "verbal_noun": "dúnadh",
        "verbal_adjective": "dúnta",
        "present": ["dúnaim", "dúnann tú", "dúnann sé/sí", "dúnaimid", "dúnann sibh", "dúnann siad", "dúntar"],
        "past": ["dhún mé", "dhún tú", "dhún sé/sí", "dhúnamar", "dhún sibh", "dhúnadar", "dúnadh"],
        "past_habitual": ["dhúnainn", "dhúntá", "dhúnadh sé/sí", "dhúnaimis", "dhúnadh sibh", "dhúnaidís", "dhúntaí"],
        "future": ["dúnfaidh mé", "dúnfaidh tú", "dúnfaidh sé/sí", "dúnfaimid", "dúnfaidh sibh", "dúnfaidh siad", "dúnfar"],
        "conditional": ["dhúnfainn", "dhúnfá", "dhúnfadh sé/sí", "dhúnfaimis", "dhúnfadh sibh", "dhúnfaidís", "dhúnfaí"],
        "imperative": ["dúnaim", "dún", "dúnadh sé/sí", "dúnaimis", "dúnaigí", "dúnaidís", "dúntar"],
    }),
    # first conjugation, slender
    ("múin", {
        "verbal_noun": "múineadh",
        "verbal_adjective": "múinte",
        "present": ["múinim", "múineann tú", "múineann sé/sí", "múinimid", "múineann sibh", "múineann siad", "múintear"],
        "past": ["mhúin mé", "mhúin tú", "mhúin sé/sí", "mhúineamar", "mhúin sibh", "mhúineadar", "múineadh"],
        "past_habitual": ["mhúininn", "mhúinteá", "mhúineadh sé/sí", "mhúinimis", "mhúineadh sibh", "mhúinidís", "mhúintí"],
        "future": ["múinfidh mé", "múinfidh tú", "múinfidh sé/sí", "múinfimid", "múinfidh sibh", "múinfidh siad", "múinfear"],
        "conditional": ["mhúinfinn", "mhúinfeá", "mhúinfeadh sé/sí", "mhúinfimis", "mhúinfeadh sibh", "mhúinfidís", "mhúinfí"],
        "imperative": ["múinim", "múin", "múineadh sé/sí", "múinimis", "múinigí", "múinidís", "múintear"],
    }),
    ("sín", {
        "verbal_noun": "síneadh",
        "verbal_adjective": "sínte",
        "present": ["sínim", "síneann tú", "síneann sé/sí", "sínimid", "síneann sibh", "síneann siad", "síntear"],
        "past": ["shín mé", "shín tú", "shín sé/sí", "shíneamar", "shín sibh", "shíneadar", "síneadh"],
        "past_habitual": ["shíninn", "shínteá", "shíneadh sé/sí", "shínimis", "shíneadh sibh", "shínidís", "shíntí"],
        "future": ["sínfidh mé", "sínfidh tú", "sínfidh sé/sí", "sínfimid", "sínfidh sibh", "sínfidh siad", "sínfear"],
        "conditional": ["shínfinn", "shínfeá", "shínfeadh sé/sí", "shínfimis", "shínfeadh sibh", "shínfidís", "shínfí"],
        "imperative": ["sínim", "sín", "síneadh sé/sí", "sínimis", "sínigí", "sínidís", "síntear"],
    }),
    # -áil: the stem drops the i before an ending
    ("sábháil", {
        "verbal_noun": "sábháil",
        "verbal_adjective": "sábháilte",
        "present": ["sábhálaim", "sábhálann tú", "sábhálann sé/sí", "sábhálaimid", "sábhálann sibh", "sábhálann siad", "sábháltar"],
        "past": ["shábháil mé", "shábháil tú", "shábháil sé/sí", "shábhálamar", "shábháil sibh", "shábháladar", "sábháladh"],
        "past_habitual": ["shábhálainn", "shábháltá", "shábháladh sé/sí", "shábhálaimis", "shábháladh sibh", "shábhálaidís", "shábháltaí"],
        "future": ["sábhálfaidh mé", "sábhálfaidh tú", "sábhálfaidh sé/sí", "sábhálfaimid", "sábhálfaidh sibh", "sábhálfaidh siad", "sábhálfar"],
        "conditional": ["shábhálfainn", "shábhálfá", "shábhálfadh sé/sí", "shábhálfaimis", "shábhálfadh sibh", "shábhálfaidís", "shábhálfaí"],
        "imperative": ["sábhálaim", "sábháil", "sábháladh sé/sí", "sábhálaimis", "sábhálaigí", "sábhálaidís", "sábháltar"],
    }),
    # second conjugation -aigh, -igh
    ("tosaigh", {
        "verbal_noun": "tosú",
        "verbal_adjective": "tosaithe",
        "present": ["tosaím", "tosaíonn tú", "tosaíonn sé/sí", "tosaímid", "tosaíonn sibh", "tosaíonn siad", "tosaítear"],
        "past": ["thosaigh mé", "thosaigh tú", "thosaigh sé/sí", "thosaíomar", "thosaigh sibh", "thosaíodar", "tosaíodh"],
        "past_habitual": ["thosaínn", "thosaíteá", "thosaíodh sé/sí", "thosaímis", "thosaíodh sibh", "thosaídís", "thosaítí"],
        "future": ["tosóidh mé", "tosóidh tú", "tosóidh sé/sí", "tosóimid", "tosóidh sibh", "tosóidh siad", "tosófar"],
        "conditional": ["thosóinn", "thosófá", "thosódh sé/sí", "thosóimis", "thosódh sibh", "thosóidís", "thosófaí"],
        "imperative": ["tosaím", "tosaigh", "tosaíodh sé/sí", "tosaímis", "tosaígí", "tosaídís", "tosaítear"],
    }),
    ("mínigh", {
        "verbal_noun": "míniú",
        "verbal_adjective": "mínithe",
        "present": ["míním", "míníonn tú", "míníonn sé/sí", "mínímid", "míníonn sibh", "míníonn siad", "mínítear"],
        "past": ["mhínigh mé", "mhínigh tú", "mhínigh sé/sí", "mhíníomar", "mhínigh sibh", "mhíníodar", "míníodh"],
        "past_habitual": ["mhínínn", "mhíníteá", "mhíníodh sé/sí", "mhínímis", "mhíníodh sibh", "mhínídís", "mhínítí"],
        "future": ["míneoidh mé", "míneoidh tú", "míneoidh sé/sí", "míneoimid", "míneoidh sibh", "míneoidh siad", "míneofar"],
        "conditional": ["mhíneoinn", "mhíneofá", "mhíneodh sé/sí", "mhíneoimis", "mhíneodh sibh", "mhíneoidís", "mhíneofaí"],
        "imperative": ["míním", "mínigh", "míníodh sé/sí", "mínímis", "mínígí", "mínídís", "mínítear"],
    }),
    # second conjugation, syncopated: d'fh before a vowel after lenition
    ("fógair", {
        "verbal_noun": "fógairt",
        "verbal_adjective": "fógartha",
        "present": ["fógraím", "fógraíonn tú", "fógraíonn sé/sí", "fógraímid", "fógraíonn sibh", "fógraíonn siad", "fógraítear"],
        "past": ["d'fhógair mé", "d'fhógair tú", "d'fhógair sé/sí", "d'fhógraíomar", "d'fhógair sibh", "d'fhógraíodar", "fógraíodh"],
        "past_habitual": ["d'fhógraínn", "d'fhógraíteá", "d'fhógraíodh sé/sí", "d'fhógraímis", "d'fhógraíodh sibh", "d'fhógraídís", "d'fhógraítí"],
        "future": ["fógróidh mé", "fógróidh tú", "fógróidh sé/sí", "fógróimid", "fógróidh sibh", "fógróidh siad", "fógrófar"],
        "conditional": ["d'fhógróinn", "d'fhógrófá", "d'fhógródh sé/sí", "d'fhógróimis", "d'fhógródh sibh", "d'fhógróidís", "d'fhógrófaí"],
        "imperative": ["fógraím", "fógair", "fógraíodh sé/sí", "fógraímis", "fógraígí", "fógraídís", "fógraítear"],
    }),
    ("seachain", {
        "verbal_noun": "seachaint",
        "verbal_adjective": "seachanta",
        "present": ["seachnaím", "seachnaíonn tú", "seachnaíonn sé/sí", "seachnaímid", "seachnaíonn sibh", "seachnaíonn siad", "seachnaítear"],
        "past": ["sheachain mé", "sheachain tú", "sheachain sé/sí", "sheachnaíomar", "sheachain sibh", "sheachnaíodar", "seachnaíodh"],
        "past_habitual": ["sheachnaínn", "sheachnaíteá", "sheachnaíodh sé/sí", "sheachnaímis", "sheachnaíodh sibh", "sheachnaídís", "sheachnaítí"],
        "future": ["seachnóidh mé", "seachnóidh tú", "seachnóidh sé/sí", "seachnóimid", "seachnóidh sibh", "seachnóidh siad", "seachnófar"],
        "conditional": ["sheachnóinn", "sheachnófá", "sheachnódh sé/sí", "sheachnóimis", "sheachnódh sibh", "sheachnóidís", "sheachnófaí"],
        "imperative": ["seachnaím", "seachain", "seachnaíodh sé/sí", "seachnaímis", "seachnaígí", "seachnaídís", "seachnaítear"],
    }),
    ("díbir", {
        "verbal_noun": "díbirt",
        "verbal_adjective": "díbeartha",
        "present": ["díbrím", "díbríonn tú", "díbríonn sé/sí", "díbrímid", "díbríonn sibh", "díbríonn siad", "díbrítear"],
        "past": ["dhíbir mé", "dhíbir tú", "dhíbir sé/sí", "dhíbríomar", "dhíbir sibh", "dhíbríodar", "díbríodh"],
        "past_habitual": ["dhíbrínn", "dhíbríteá", "dhíbríodh sé/sí", "dhíbrímis", "dhíbríodh sibh", "dhíbrídís", "dhíbrítí"],
        "future": ["díbreoidh mé", "díbreoidh tú", "díbreoidh sé/sí", "díbreoimid", "díbreoidh sibh", "díbreoidh siad", "díbreofar"],
        "conditional": ["dhíbreoinn", "dhíbreofá", "dhíbreodh sé/sí", "dhíbreoimis", "dhíbreodh sibh", "dhíbreoidís", "dhíbreofaí"],
        "imperative": ["díbrím", "díbir", "díbríodh sé/sí", "díbrímis", "díbrígí", "díbrídís", "díbrítear"],
    }),
    # one syllable in í + gh: the í belongs to the stem (cloíonn, cloífidh, cloí)
    ("cloígh", {
        "verbal_noun": "cloí",
        "verbal_adjective": "cloíte",
        "present": ["cloím", "cloíonn tú", "cloíonn sé/sí", "cloímid", "cloíonn sibh", "cloíonn siad", "cloítear"],
        "past": ["chloígh mé", "chloígh tú", "chloígh sé/sí", "chloíomar", "chloígh sibh", "chloíodar", "cloíodh"],
        "past_habitual": ["chloínn", "chloíteá", "chloíodh sé/sí", "chloímis", "chloíodh sibh", "chloídís", "chloítí"],
        "future": ["cloífidh mé", "cloífidh tú", "cloífidh sé/sí", "cloífimid", "cloífidh sibh", "cloífidh siad", "cloífear"],
        "conditional": ["chloífinn", "chloífeá", "chloífeadh sé/sí", "chloífimis", "chloífeadh sibh", "chloífidís", "chloífí"],
        "imperative": ["cloím", "cloígh", "cloíodh sé/sí", "cloímis", "cloígí", "cloídís", "cloítear"],
    }),
])
def test_unknown_verbs_get_whole_tables(verb, cells):
    r = conj(verb)
    assert r.known is False
    assert {name: getattr(r, name) for name in cells} == cells


# The irregular verbs' cells that stand apart from their bases: the present
# subjunctive of bí (go raibh), the past autonomous in -thas of bí, feic and
# faigh, abair's imperative on abr-, and a future without its f taking it
# back in the autonomous (rachfar, gheofar, as the conditional's rachfaí).
@pytest.mark.parametrize("verb,attribute,expected", [
    ("bí", "subjunctive", ["raibh mé", "raibh tú", "raibh sé/sí", "raibh muid", "raibh sibh",
                           "raibh siad", "rabhthar"]),
    ("bí", "past", ["bhí mé", "bhí tú", "bhí sé/sí", "bhíomar", "bhí sibh", "bhíodar",
                    "bhíothas"]),
    ("feic", "past", ["chonaic mé", "chonaic tú", "chonaic sé/sí", "chonaiceamar",
                      "chonaic sibh", "chonaiceadar", "chonacthas"]),
    ("abair", "imperative", ["abraim", "abair", "abradh sé/sí", "abraimis", "abraigí",
                             "abraidís", "abairtear"]),
    ("téigh", "future", ["rachaidh mé", "rachaidh tú", "rachaidh sé/sí", "rachaimid",
                         "rachaidh sibh", "rachaidh siad", "rachfar"]),
    ("faigh", "future", ["gheobhaidh mé", "gheobhaidh tú", "gheobhaidh sé/sí", "gheobhaimid",
                         "gheobhaidh sibh", "gheobhaidh siad", "gheofar"]),
])
def test_irregular_cells(verb, attribute, expected):
    assert getattr(conj(verb), attribute) == expected
