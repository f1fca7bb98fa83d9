"""Welsh: literary endings by feature tag over the override table, and the
stem guessed from the verbal noun's shape."""

import pathlib

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["dysgu", "darllen", "canu", "gweld", "cofio", "bod", "mynd", "gwneud"]

ROOT = pathlib.Path(__file__).resolve().parent.parent


def conj(word):
    return zelvo.conjugate(word, "cym")


def test_dysgu_throughout():
    r = conj("dysgu")
    assert r.verbal_noun == "dysgu"
    assert r.present == ["dysgaf", "dysgi", "dysg", "dysgwn", "dysgwch", "dysgant", "dysgir"]
    assert r.imperfect == ["dysgwn", "dysgit", "dysgai", "dysgem", "dysgech", "dysgent",
                           "dysgid"]
    assert r.preterite == ["dysgais", "dysgaist", "dysgodd", "dysgasom", "dysgasoch",
                           "dysgasant", "dysgwyd"]
    assert r.pluperfect == ["dysgaswn", "dysgasit", "dysgasai", "dysgasem", "dysgasech",
                            "dysgasent", "dysgasid"]
    assert r.subjunctive == ["dysgwyf", "dysgych", "dysgo", "dysgom", "dysgoch", "dysgont",
                             "dysger"]
    assert r.imperative == ["dysg", "dysged", "dysgwn", "dysgwch", "dysgent", "dysger"]
    assert r.participle == "dysgedig"


@pytest.mark.parametrize("verb,attribute,slot,form", [
    ("darllen", "present", 0, "darllenaf"),
    ("darllen", "preterite", 2, "darllenodd"),
    ("darllen", "participle", None, "darllenedig"),
    # canu: the vowel-affected cells from its row, the others from can-
    ("canu", "present", 1, "ceni"),
    ("canu", "present", 2, "cân"),
    ("canu", "preterite", 0, "cenais"),
    ("canu", "present", 0, "canaf"),
    ("canu", "imperfect", 0, "canwn"),
    ("canu", "participle", None, "canedig"),
    # a stem in i takes no second i, and a for an empty ending
    ("cofio", "present", 1, "cofi"),
    ("cofio", "present", 2, "cofia"),
    ("cofio", "imperative", 0, "cofia"),
    ("cofio", "present", 6, "cofir"),
    ("cofio", "imperfect", 1, "cofit"),
    ("cofio", "imperfect", 6, "cofid"),
    ("cofio", "present", 0, "cofiaf"),
    ("gweld", "present", 2, "gwêl"),
    ("gweld", "participle", None, "gweledig"),
])
def test_forms(verb, attribute, slot, form):
    value = getattr(conj(verb), attribute)
    assert (value if slot is None else value[slot]) == form


# Verbs outside the table: the stem from the verbal noun's shape (one audit
# case each).
@pytest.mark.parametrize("verb,attribute,slot,form", [
    ("talu", "present", 1, "teli"),      # one syllable in a: affected
    ("talu", "preterite", 1, "telaist"),
    ("talu", "imperfect", 1, "talit"),
    ("gwrando", "present", 0, "gwrandawaf"),
    ("gwrando", "preterite", 2, "gwrandawodd"),
    ("glanhau", "present", 0, "glanhaf"),  # stressed a
    ("glanhau", "present", 1, "glanhei"),
    ("glanhau", "present", 5, "glanhânt"),
    ("glanhau", "preterite", 2, "glanhaodd"),
    ("glanhau", "preterite", 3, "glanhasom"),
    ("glanhau", "participle", None, "glanhedig"),
    ("dechrau", "present", 0, "dechreuaf"),  # -au: eu
    ("dechrau", "present", 2, "dechrau"),
    ("cerdded", "present", 0, "cerddaf"),
    ("yfed", "present", 0, "yfaf"),
    ("rhedeg", "preterite", 2, "rhedodd"),
    ("dychwelyd", "present", 0, "dychwelaf"),
    ("ysgrifennu", "preterite", 3, "ysgrifenasom"),  # nn single before -as-
    ("ysgrifennu", "present", 0, "ysgrifennaf"),
    ("chwarae", "present", 0, "chwaraeaf"),
    ("chwarae", "preterite", 2, "chwaraeodd"),
    ("rhoi", "present", 0, "rhoddaf"),
    ("rhoi", "preterite", 3, "rhoesom"),
    ("cadw", "present", 0, "cadwaf"),      # a w after a consonant stays
    ("cadw", "preterite", 0, "cedwais"),
    ("cadw", "present", 3, "cadwn"),       # one w: w + wn
    ("marw", "imperative", 3, "merwch"),
    ("gwrando", "preterite", 3, "gwrandawsom"),  # aw: -s-, affected ew
    ("gwrando", "present", 4, "gwrandewch"),
    ("gwrando", "preterite", 6, "gwrandawyd"),
    ("clywed", "present", 0, "clywaf"),
    ("clywed", "preterite", 3, "clywsom"),
    ("troi", "preterite", 0, "trois"),     # a stem in o
    ("troi", "preterite", 2, "trodd"),
    ("troi", "preterite", 3, "troesom"),
    ("paratoi", "subjunctive", 3, "paratôm"),
    ("troi", "participle", None, "troëdig"),
    ("canfod", "present", 0, "canfyddaf"),  # compounds of bod
    ("canfod", "preterite", 0, "canfûm"),
    ("canfod", "preterite", 2, "canfu"),
    ("canfod", "pluperfect", 2, "canfuasai"),
    ("trafod", "present", 0, "trafodaf"),
    ("trafod", "preterite", 2, "trafododd"),
    ("atal", "present", 0, "ataliaf"),     # -al: an i-stem
    ("atal", "imperative", 0, "atal"),
    ("annog", "present", 0, "anogaf"),     # nn single before the stress
    ("annog", "present", 2, "annog"),
    ("ennill", "preterite", 0, "enillais"),
    ("cyffwrdd", "present", 0, "cyffyrddaf"),  # a closed w turns y
    ("cyffwrdd", "present", 2, "cyffwrdd"),
    ("meddwl", "present", 6, "meddylir"),
    ("ymadael", "present", 0, "ymadawaf"),  # compounds take their verb's stem
    ("ymadael", "preterite", 0, "ymadewais"),
    ("gwrthsefyll", "present", 0, "gwrthsafaf"),
    ("cyfweld", "present", 0, "cyfwelaf"),
    ("ymgymryd", "preterite", 2, "ymgymerodd"),
    ("cysylltu", "present", 2, "cysyllta"),  # -a where no ending follows
    ("methu", "imperative", 0, "metha"),
    ("golchi", "present", 2, "golch"),
    ("cofio", "subjunctive", 1, "cofiech"),
    ("cau", "present", 0, "caeaf"),
    ("cau", "preterite", 2, "caeodd"),
    ("llefain", "present", 0, "llefaf"),
    ("ysgwyd", "present", 0, "ysgwydaf"),  # -yd stays after w
    ("gosod", "present", 2, "gesyd"),      # the literary 3sg: o -> y, a/o -> e
    ("ymddangos", "present", 2, "ymddengys"),
    ("ymddangos", "imperative", 0, "ymddangos"),
    ("adrodd", "present", 2, "edrydd"),
    ("cyfod", "present", 2, "cyfyd"),
])
def test_shape_guesses(verb, attribute, slot, form):
    value = getattr(conj(verb), attribute)
    assert (value if slot is None else value[slot]) == form


@pytest.mark.parametrize("verb,present,preterite", [
    ("bod", ["wyf", "wyt", "yw", "ŷm", "ych", "ŷnt", "ydys"],
     ["bûm", "buost", "bu", "buom", "buoch", "buont", "buwyd"]),
    ("mynd", ["af", "ei", "â", "awn", "ewch", "ânt", "eir"],
     ["euthum", "aethost", "aeth", "aethom", "aethoch", "aethant", "aethpwyd"]),
    ("dod", ["deuaf", "deui", "daw", "deuwn", "deuwch", "deuant", "deuir"],
     ["deuthum", "daethost", "daeth", "daethom", "daethoch", "daethant", "daethpwyd"]),
    ("gwneud", ["gwnaf", "gwnei", "gwna", "gwnawn", "gwnewch", "gwnânt", "gwneir"],
     ["gwneuthum", "gwnaethost", "gwnaeth", "gwnaethom", "gwnaethoch", "gwnaethant",
      "gwnaethpwyd"]),
    ("cael", ["caf", "cei", "caiff", "cawn", "cewch", "cânt", "ceir"],
     ["cefais", "cefaist", "cafodd", "cawsom", "cawsoch", "cawsant", "cafwyd"]),
])
def test_irregular(verb, present, preterite):
    r = conj(verb)
    assert (r.present, r.preterite) == (present, preterite)


# Common verbs whose stem their shape does not give, and the literary
# verbal nouns of mynd, dod, gwneud: rows written from knowledge.
@pytest.mark.parametrize("verb,attribute,slot,form", [
    ("cyrraedd", "present", 0, "cyrhaeddaf"),
    ("cyrraedd", "present", 2, "cyrraedd"),
    ("cynnal", "present", 6, "cynhelir"),
    ("dianc", "preterite", 0, "dihengais"),
    ("chwerthin", "present", 2, "chwardd"),
    ("derbyn", "preterite", 2, "derbyniodd"),
    ("arwain", "present", 0, "arweiniaf"),
    ("dyfod", "preterite", 2, "daeth"),
    ("myned", "present", 0, "af"),
    ("gwneuthur", "preterite", 0, "gwneuthum"),
])
def test_known_stems(verb, attribute, slot, form):
    value = getattr(conj(verb), attribute)
    assert (value if slot is None else value[slot]) == form


def test_cael_has_no_imperative():
    assert conj("cael").imperative == ["—"] * 6


@pytest.mark.parametrize("text,verbal_noun", [
    ("Dysgu", "dysgu"), ("  canu ", "canu"), ("DARLLEN", "darllen"),
    ("e", "e"),  # a one-vowel word keeps itself as its stem
])
def test_accepted(text, verbal_noun):
    r = conj(text)
    assert r.verbal_noun == verbal_noun
    assert all(r.present)


@pytest.mark.parametrize("text", ["dysgu hi", "", "  ", "dysgu1", "鳥", "дысгу"])
def test_refused(text):
    with pytest.raises(ValueError, match="^not a Welsh verb: "):
        conj(text)


def test_table_rows():
    rows = {}
    for line in (ROOT / "data" / "cym" / "overrides.tsv").read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            fields = line.split("\t")
            rows[fields[0]] = fields[1:]
    assert "dysgu" not in rows and "darllen" not in rows
    assert len(rows["gweld"]) == 43 and "-" not in rows["gweld"]
    assert sorted(c for c in rows["canu"] if c != "-") == sorted(
        ["ceni", "cân", "cenwch", "cenir", "cenid", "cenais", "cenaist", "cenych", "cân"])


# known: a verb with a row of the override table or a verb of the source;
# a compound of bod found only by its ending (adnabod) and a verb the rules
# build from its spelling are not.
@pytest.mark.parametrize(
    "word,known",
    [
        ("bod", True),       # a row (the source lacks it)
        ("achosi", True),    # regular, a verb of the source
        ("Darllen", True),   # folded to lower case first
        ("adnabod", False),  # -nabod: bod's endings by rule, no row
        ("nofio", False),    # regular and not listed
        ("glorpio", False),  # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert zelvo.conjugate(word, "cym").known is known


# Verbs that the override table and the source lack, one per shape of the
# verbal noun: the stem guessed from it must give every row, and known must
# say so.
@pytest.mark.parametrize("verb,cells", [
    # -u falls; a stem of more than one syllable takes -a where no ending follows
    ("cynhyrchu", {
        "present": ["cynhyrchaf", "cynhyrchi", "cynhyrcha", "cynhyrchwn", "cynhyrchwch", "cynhyrchant", "cynhyrchir"],
        "imperfect": ["cynhyrchwn", "cynhyrchit", "cynhyrchai", "cynhyrchem", "cynhyrchech", "cynhyrchent", "cynhyrchid"],
        "preterite": ["cynhyrchais", "cynhyrchaist", "cynhyrchodd", "cynhyrchasom", "cynhyrchasoch", "cynhyrchasant", "cynhyrchwyd"],
        "pluperfect": ["cynhyrchaswn", "cynhyrchasit", "cynhyrchasai", "cynhyrchasem", "cynhyrchasech", "cynhyrchasent", "cynhyrchasid"],
        "subjunctive": ["cynhyrchwyf", "cynhyrchych", "cynhyrcho", "cynhyrchom", "cynhyrchoch", "cynhyrchont", "cynhyrcher"],
        "imperative": ["cynhyrcha", "cynhyrched", "cynhyrchwn", "cynhyrchwch", "cynhyrchent", "cynhyrcher"],
        "participle": "cynhyrchedig",
    }),
    # -io leaves an i-stem: -a in the endless cells, -ech for -ych
    ("gweithio", {
        "present": ["gweithiaf", "gweithi", "gweithia", "gweithiwn", "gweithiwch", "gweithiant", "gweithir"],
        "imperfect": ["gweithiwn", "gweithit", "gweithiai", "gweithiem", "gweithiech", "gweithient", "gweithid"],
        "preterite": ["gweithiais", "gweithiaist", "gweithiodd", "gweithiasom", "gweithiasoch", "gweithiasant", "gweithiwyd"],
        "pluperfect": ["gweithiaswn", "gweithiasit", "gweithiasai", "gweithiasem", "gweithiasech", "gweithiasent", "gweithiasid"],
        "subjunctive": ["gweithiwyf", "gweithiech", "gweithio", "gweithiom", "gweithioch", "gweithiont", "gweithier"],
        "imperative": ["gweithia", "gweithied", "gweithiwn", "gweithiwch", "gweithient", "gweithier"],
        "participle": "gweithiedig",
    }),
    ("nofio", {
        "present": ["nofiaf", "nofi", "nofia", "nofiwn", "nofiwch", "nofiant", "nofir"],
        "imperfect": ["nofiwn", "nofit", "nofiai", "nofiem", "nofiech", "nofient", "nofid"],
        "preterite": ["nofiais", "nofiaist", "nofiodd", "nofiasom", "nofiasoch", "nofiasant", "nofiwyd"],
        "pluperfect": ["nofiaswn", "nofiasit", "nofiasai", "nofiasem", "nofiasech", "nofiasent", "nofiasid"],
        "subjunctive": ["nofiwyf", "nofiech", "nofio", "nofiom", "nofioch", "nofiont", "nofier"],
        "imperative": ["nofia", "nofied", "nofiwn", "nofiwch", "nofient", "nofier"],
        "participle": "nofiedig",
    }),
    # a verbal noun without an ending is the stem
    ("edrych", {
        "present": ["edrychaf", "edrychi", "edrych", "edrychwn", "edrychwch", "edrychant", "edrychir"],
        "imperfect": ["edrychwn", "edrychit", "edrychai", "edrychem", "edrychech", "edrychent", "edrychid"],
        "preterite": ["edrychais", "edrychaist", "edrychodd", "edrychasom", "edrychasoch", "edrychasant", "edrychwyd"],
        "pluperfect": ["edrychaswn", "edrychasit", "edrychasai", "edrychasem", "edrychasech", "edrychasent", "edrychasid"],
        "subjunctive": ["edrychwyf", "edrychych", "edrycho", "edrychom", "edrychoch", "edrychont", "edrycher"],
        "imperative": ["edrych", "edryched", "edrychwn", "edrychwch", "edrychent", "edrycher"],
        "participle": "edrychedig",
    }),
    ("symud", {
        "present": ["symudaf", "symudi", "symud", "symudwn", "symudwch", "symudant", "symudir"],
        "imperfect": ["symudwn", "symudit", "symudai", "symudem", "symudech", "symudent", "symudid"],
        "preterite": ["symudais", "symudaist", "symudodd", "symudasom", "symudasoch", "symudasant", "symudwyd"],
        "pluperfect": ["symudaswn", "symudasit", "symudasai", "symudasem", "symudasech", "symudasent", "symudasid"],
        "subjunctive": ["symudwyf", "symudych", "symudo", "symudom", "symudoch", "symudont", "symuder"],
        "imperative": ["symud", "symuded", "symudwn", "symudwch", "symudent", "symuder"],
        "participle": "symudedig",
    }),
    # -ed falls
    ("yfed", {
        "present": ["yfaf", "yfi", "yf", "yfwn", "yfwch", "yfant", "yfir"],
        "imperfect": ["yfwn", "yfit", "yfai", "yfem", "yfech", "yfent", "yfid"],
        "preterite": ["yfais", "yfaist", "yfodd", "yfasom", "yfasoch", "yfasant", "yfwyd"],
        "pluperfect": ["yfaswn", "yfasit", "yfasai", "yfasem", "yfasech", "yfasent", "yfasid"],
        "subjunctive": ["yfwyf", "yfych", "yfo", "yfom", "yfoch", "yfont", "yfer"],
        "imperative": ["yf", "yfed", "yfwn", "yfwch", "yfent", "yfer"],
        "participle": "yfedig",
    }),
])
def test_unknown_verbs_get_whole_tables(verb, cells):
    r = conj(verb)
    assert r.known is False
    assert {name: getattr(r, name) for name in cells} == cells


# A verbal noun in -id or -ig takes an i-stem before its endings; an h comes
# back before the last syllable of aros, amau and their like where an ending
# of one syllable puts the stress on it, but not before the two-syllable
# -as- endings nor the participle's -edig.
@pytest.mark.parametrize("verb,attribute,slot,form", [
    ("cyfnewid", "pluperfect", 2, "cyfnewidiasai"),
    ("cyfnewid", "present", 0, "cyfnewidiaf"),
    ("cyfnewid", "present", 2, "cyfnewid"),
    ("cyfnewid", "preterite", 2, "cyfnewidiodd"),
    ("cyfnewid", "participle", None, "cyfnewidiedig"),
    ("newid", "present", 5, "newidiant"),
    ("newid", "present", 6, "newidir"),
    ("erlid", "subjunctive", 2, "erlidio"),
    ("edrych", "present", 0, "edrychaf"),
    ("ymaros", "present", 0, "ymarhosaf"),
    ("ymaros", "preterite", 2, "ymarhosodd"),
    ("ymaros", "preterite", 3, "ymarosasom"),
    ("ymaros", "participle", None, "ymarosedig"),
    ("aros", "present", 0, "arhosaf"),
    ("aros", "pluperfect", 2, "arosasai"),
    ("amau", "present", 2, "amheua"),
    ("amau", "imperative", 0, "amheua"),
    ("amau", "pluperfect", 0, "ameuaswn"),
    ("amau", "participle", None, "ameuedig"),
    ("annog", "present", 0, "anogaf"),
    ("siarad", "present", 0, "siaradaf"),
    ("agor", "present", 0, "agoraf"),
])
def test_i_stems_and_h(verb, attribute, slot, form):
    value = getattr(conj(verb), attribute)
    assert (value if slot is None else value[slot]) == form
