"""Bulgarian: every cell from the override table, the a-conjugation's
present by rule."""

import importlib.util
import pathlib
import re

import pytest

import zelvo

ROOT = pathlib.Path(__file__).resolve().parent.parent

BENCH_VERBS = ["чакам", "пиша", "чета", "мога", "говоря", "искам", "плувам", "съм"]


def conj(word):
    return zelvo.conjugate(word, "bul")


def test_chakam_whole_table():
    r = conj("чакам")
    assert r.present == "чакам"
    assert r.present_all == ["чакам", "чакаш", "чака", "чакаме", "чакате", "чакат"]
    assert r.aorist == ["чаках", "чака", "чака", "чакахме", "чакахте", "чакаха"]
    assert r.imperfect == ["чаках", "чакаше", "чакаше", "чакахме", "чакахте", "чакаха"]
    assert r.imperative == ["чакай", "чакайте"]
    assert r.past_participle == ["чакал", "чакала", "чакало", "чакали"]
    assert r.imperfect_participle == ["чакал", "чакала", "чакало", "чакали"]
    assert r.present_participle == ["чакащ", "чакаща", "чакащо", "чакащи"]
    assert r.passive_participle == ["чакан", "чакана", "чакано", "чакани"]
    assert (r.verbal_adverb, r.verbal_noun) == ("чакайки", "чакане")


# Verbs outside -ам/-ям: only a key reaches them, every cell from the row.
@pytest.mark.parametrize(
    "word,present,aorist,imperative,participle",
    [
        ("пиша", ["пиша", "пишеш", "пише", "пишем", "пишете", "пишат"],
         ["писах", "писа", "писа", "писахме", "писахте", "писаха"], ["пиши", "пишете"],
         ["писал", "писала", "писало", "писали"]),
        ("чета", ["чета", "четеш", "чете", "четем", "четете", "четат"],
         ["четох", "чете", "чете", "четохме", "четохте", "четоха"], ["чети", "четете"],
         ["чел", "чела", "чело", "чели"]),
        ("мога", ["мога", "можеш", "може", "можем", "можете", "могат"],
         ["можах", "можа", "можа", "можахме", "можахте", "можаха"], [None, None],
         ["могъл", "могла", "могло", "могли"]),
        ("съм", ["съм", "си", "е", "сме", "сте", "са"],
         ["бях", "беше", "беше", "бяхме", "бяхте", "бяха"], ["бъди", "бъдете"],
         ["бил", "била", "било", "били"]),
        ("дойда", ["дойда", "дойдеш", "дойде", "дойдем", "дойдете", "дойдат"],
         ["дойдох", "дойде", "дойде", "дойдохме", "дойдохте", "дойдоха"], ["ела", "елате"],
         ["дошъл", "дошла", "дошло", "дошли"]),
        ("видя", ["видя", "видиш", "види", "видим", "видите", "видят"],
         ["видях", "видя", "видя", "видяхме", "видяхте", "видяха"], ["виж", "вижте"],
         ["видял", "видяла", "видяло", "видели"]),
        ("ида", ["ида", "идеш", "иде", "идем", "идете", "идат"],
         ["идох", "иде", "иде", "идохме", "идохте", "идоха"], ["иди", "идете"],
         [None, None, None, None]),
        # дам and ям: the e-conjugation's present under the -ам ending.
        ("дам", ["дам", "дадеш", "даде", "дадем", "дадете", "дадат"],
         ["дадох", "даде", "даде", "дадохме", "дадохте", "дадоха"], ["дай", "дайте"],
         ["дал", "дала", "дало", "дали"]),
        ("изям", ["изям", "изядеш", "изяде", "изядем", "изядете", "изядат"],
         ["изядох", "изяде", "изяде", "изядохме", "изядохте", "изядоха"], ["изяж", "изяжте"],
         ["изял", "изяла", "изяло", "изяли"]),
    ],
)
def test_table_verbs(word, present, aorist, imperative, participle):
    r = conj(word)
    assert (r.present_all, r.aorist, r.imperative, r.past_participle) == (
        present, aorist, imperative, participle)


def test_perfective_and_intransitive_cells_are_none():
    r = conj("дойда")
    assert r.present_participle == [None] * 4 and r.passive_participle == [None] * 4
    assert (r.verbal_adverb, r.verbal_noun) == (None, None)
    assert conj("пиша").passive_participle == ["писан", "писана", "писано", "писани"]


# A verb the table does not know: the present by rule (it wins over the
# guess: compounds of дам and ям take their e-conjugation present).
@pytest.mark.parametrize(
    "word,present",
    [
        ("тренирам", ["тренирам", "тренираш", "тренира", "тренираме", "тренирате", "тренират"]),
        ("стрелям", ["стрелям", "стреляш", "стреля", "стреляме", "стреляте", "стрелят"]),
        ("Блогвам", ["Блогвам", "Блогваш", "Блогва", "Блогваме", "Блогвате", "Блогват"]),
        # Compounds of дам and ям take their e-conjugation present.
        ("раздам", ["раздам", "раздадеш", "раздаде", "раздадем", "раздадете", "раздадат"]),
        ("преям", ["преям", "преядеш", "преяде", "преядем", "преядете",
                   "преядат"]),
        ("пресъздам", ["пресъздам", "пресъздадеш", "пресъздаде", "пресъздадем",
                       "пресъздадете", "пресъздадат"]),
        # A stem that only ends like дам or ям stays in the a-conjugation:
        # спа-дам, до-нас-ям (the cross-check's привнасям and запридам).
        ("спадам", ["спадам", "спадаш", "спада", "спадаме", "спадате", "спадат"]),
        ("донасям", ["донасям", "донасяш", "донася", "донасяме", "донасяте", "донасят"]),
    ],
)
def test_unknown_a_verbs(word, present):
    r = conj(word)
    assert r.present == word and r.present_all == present


# A verb in no table, of each main class, conjugated in full from the class
# guesser (the forms of the source verbs with its ending): a perfective verb
# has no present participle, verbal adverb or verbal noun.
@pytest.mark.parametrize(
    "word,cells",
    [
        # i-conjugation (-я/-а after ч, ж, ш), perfective
        ("посоча", dict(
            present_all=["посоча", "посочиш", "посочи", "посочим", "посочите", "посочат"],
            aorist=["посочих", "посочи", "посочи", "посочихме", "посочихте", "посочиха"],
            imperfect=["посочех", "посочеше", "посочеше", "посочехме", "посочехте", "посочеха"],
            imperative=["посочи", "посочете"],
            past_participle=["посочил", "посочила", "посочило", "посочили"],
            present_participle=[None] * 4,
            passive_participle=["посочен", "посочена", "посочено", "посочени"],
            verbal_adverb=None, verbal_noun=None)),
        # e-conjugation with a stem in -т, aorist in -ох, perfective
        ("доплета", dict(
            present_all=["доплета", "доплетеш", "доплете", "доплетем", "доплетете", "доплетат"],
            aorist=["доплетох", "доплете", "доплете", "доплетохме", "доплетохте", "доплетоха"],
            imperfect=["доплетях", "доплетеше", "доплетеше", "доплетяхме", "доплетяхте",
                       "доплетяха"],
            imperative=["доплети", "доплетете"],
            past_participle=["доплел", "доплела", "доплело", "доплели"],
            present_participle=[None] * 4,
            passive_participle=["доплетен", "доплетена", "доплетено", "доплетени"],
            verbal_adverb=None, verbal_noun=None)),
        # a-conjugation, perfective
        ("вдишам", dict(
            present_all=["вдишам", "вдишаш", "вдиша", "вдишаме", "вдишате", "вдишат"],
            aorist=["вдишах", "вдиша", "вдиша", "вдишахме", "вдишахте", "вдишаха"],
            imperfect=["вдишах", "вдишаше", "вдишаше", "вдишахме", "вдишахте", "вдишаха"],
            imperative=["вдишай", "вдишайте"],
            past_participle=["вдишал", "вдишала", "вдишало", "вдишали"],
            present_participle=[None] * 4,
            passive_participle=["вдишан", "вдишана", "вдишано", "вдишани"],
            verbal_adverb=None, verbal_noun=None)),
        # a-conjugation, imperfective
        ("мачкам", dict(
            present_all=["мачкам", "мачкаш", "мачка", "мачкаме", "мачкате", "мачкат"],
            aorist=["мачках", "мачка", "мачка", "мачкахме", "мачкахте", "мачкаха"],
            imperfect=["мачках", "мачкаше", "мачкаше", "мачкахме", "мачкахте", "мачкаха"],
            imperative=["мачкай", "мачкайте"],
            past_participle=["мачкал", "мачкала", "мачкало", "мачкали"],
            present_participle=["мачкащ", "мачкаща", "мачкащо", "мачкащи"],
            passive_participle=["мачкан", "мачкана", "мачкано", "мачкани"],
            verbal_adverb="мачкайки", verbal_noun="мачкане")),
    ],
)
def test_unknown_verbs_in_full(word, cells):
    r = conj(word)
    assert r.known is False and r.present == word
    assert {name: getattr(r, name) for name in cells} == cells


# A compound of дам or ям that the table lacks is conjugated on дам (on
# изям: perfective, so no present participle, verbal adverb or noun).
@pytest.mark.parametrize(
    "word,attribute,value",
    [
        ("раздам", "aorist", ["раздадох", "раздаде", "раздаде", "раздадохме", "раздадохте",
                              "раздадоха"]),
        ("раздам", "passive_participle", ["раздаден", "раздадена", "раздадено", "раздадени"]),
        ("пресъздам", "imperative", ["пресъздай", "пресъздайте"]),
        ("преям", "aorist", ["преядох", "преяде", "преяде", "преядохме", "преядохте", "преядоха"]),
        ("преям", "imperative", ["преяж", "преяжте"]),
        ("преям", "past_participle", ["преял", "преяла", "преяло", "преяли"]),
        ("преям", "present_participle", [None] * 4),
        ("преям", "verbal_adverb", None),
    ],
)
def test_unlisted_compounds_of_dam_and_yam(word, attribute, value):
    assert getattr(conj(word), attribute) == value


@pytest.mark.parametrize(
    "text,present",
    [("  чакам ", "чакам"), ("ЧАКАМ", "чакам"), ("Пиша", "пиша"), ("ям", "ям"),
     # shaped like a 1sg present in -а/-я: conjugated from its ending
     ("бабуша", "бабуша"), ("кърпя", "кърпя")],
)
def test_accepted(text, present):
    # Capitals are lowered when the lower-case word is a key of the table.
    assert conj(text).present == present


@pytest.mark.parametrize(
    "text",
    ["", "   ", "ам", "-ам", "а", "-я", "стол", "чета ме", "чета се се", "чак'ам", "чакам1", "chakam", "чакы",
     "БЛОГВАМ", "пишa"],
)
def test_refused(text):
    with pytest.raises(ValueError, match="^not a Bulgarian verb: "):
        conj(text)


def test_class_conventions():
    r = conj("чакам")
    assert repr(r) == 'BulgarianConjugation("чакам")'
    assert list(type(r)._fields) == [
        "present", "present_all", "aorist", "imperfect", "imperative", "past_participle",
        "imperfect_participle", "present_participle", "passive_participle", "verbal_adverb", "verbal_noun"]


def test_header_examples_and_tags():
    text = (ROOT / "src" / "bul.hpp").read_text(encoding="utf-8")
    examples = re.findall(r'^//   (zelvo\.conjugate\(.*\)\S*) -> "(.*)"$', text, re.M)
    assert examples
    for call, expected in examples:
        assert eval(call, {"zelvo": zelvo}) == expected
    # The generator writes the columns the module reads.
    tags = re.search(r"kTags = \{(.*?)\};", text, re.S).group(1)
    spec = importlib.util.spec_from_file_location("bul_overrides",
                                                  ROOT / "tools" / "bul_overrides.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    assert re.findall(r'"([^"]*)"', tags) == module.TAGS


# Verbs written by hand from their principal parts, one telling cell each.
@pytest.mark.parametrize(
    "word,attribute,index,form",
    [
        ("взема", "aorist", 1, "взе"),
        ("взема", "passive_participle", 3, "взети"),
        ("спя", "imperfect", 0, "спях"),
        ("лежа", "imperfect", 1, "лежеше"),
        ("държа", "imperative", 0, "дръж"),
        ("стоя", "past_participle", 3, "стояли"),
        ("искам", "aorist", 0, "исках"),
        ("знам", "imperfect", 0, "знаех"),
        # знам is the short 1sg of зная, not an a-verb: знаеш, not знаш.
        ("знам", "present_all", 1, "знаеш"),
        ("мия", "passive_participle", 0, "мит"),
        ("броя", "imperfect", 0, "броях"),
        ("продам", "present_all", 5, "продадат"),
        ("спра", "past_participle", 3, "спрели"),
        ("лъжа", "aorist", 0, "лъгах"),
        ("позвъня", "imperfect", 0, "позвънях"),
        ("вдигна", "passive_participle", 0, "вдигнат"),
        ("смея", "past_participle", 3, "смели"),
        ("отида", "past_participle", 0, "отишъл"),
        ("съм", "verbal_adverb", None, "бидейки"),
        ("привлека", "past_participle", 3, "привлекли"),
        ("рева", "imperfect", 0, "ревях"),
        ("излея", "passive_participle", 3, "излети"),
        ("чеша", "aorist", 0, "чесах"),
        ("отрежа", "past_participle", 3, "отрязали"),
    ],
)
def test_hand_rows(word, attribute, index, form):
    value = getattr(conj(word), attribute)
    assert (value if index is None else value[index]) == form


def test_rows_of_dashes(tmp_path):
    # A key whose row is all "-" is still a verb: a present in -ам comes
    # from the rule, any other cell is None; a later line for the same key
    # replaces the earlier one.  Run through the tools build, which reads
    # its tables from a directory.
    build = ROOT / "build" / "tools"
    built = list(build.glob("zelvo/__init__*.so"))
    if not built or built[0].stat().st_mtime < (ROOT / "src" / "bul.cpp").stat().st_mtime:
        pytest.skip("no current tools build (made by tools/bul_overrides.py --check)")
    import os
    import shutil
    import subprocess
    import sys
    shutil.copytree(ROOT / "data", tmp_path, dirs_exist_ok=True)
    dashes = "\t".join(["-"] * 39)
    (tmp_path / "bul" / "overrides.tsv").write_text(
        f"пиша\t{dashes}\nгледам\tx\nгледам\t{dashes}\r\n", encoding="utf-8")
    code = ("import zelvo\n"
            "for w in ('пиша', 'гледам'):\n"
            "    r = zelvo.conjugate(w, 'bul')\n"
            "    print(r.present_all[1], r.aorist[0], r.verbal_noun)\n")
    out = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, check=True,
                         env=dict(os.environ, ZELVO_DATA_DIR=str(tmp_path), PYTHONPATH=str(build)),
                         cwd=str(build)).stdout.split("\n")
    assert out[:2] == ["None None None", "гледаш None None"]


@pytest.mark.parametrize(
    "word,attribute,value",
    [
        # Intransitive: the source's passive participles ставан, благодарен dropped.
        ("ставам", "passive_participle", [None] * 4),
        ("благодаря", "passive_participle", [None] * 4),
        # The source's imperative реже is the 3sg present.
        ("режа", "imperative", ["режи", "режете"]),
    ],
)
def test_source_fixes(word, attribute, value):
    assert getattr(conj(word), attribute) == value


# known: a verb with an override row, a compound of дам or ям, or a verb of
# the source; anything else is conjugated from its spelling alone.
@pytest.mark.parametrize(
    "word,known",
    [
        ("затварям", True),    # a row (the source lacks it)
        ("преям", True),       # пре- on ям, which has a row
        ("Абдикирам", True),   # a row, found lower-cased
        ("обядвам", False),    # regular and not listed
        ("глорпам", False),    # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert zelvo.conjugate(word, "bul").known is known


# A verb that is only reflexive is cited with its clitic: the bare verb's
# cells with се/си after every finite form, participle and verbal adverb;
# no passive participle, and the bare verbal noun.
@pytest.mark.parametrize(
    "word,attribute,value",
    [
        ("смея се", "present", "смея се"),
        ("смея се", "present_all", ["смея се", "смееш се", "смее се", "смеем се", "смеете се",
                                    "смеят се"]),
        ("смея се", "aorist", ["смях се", "смя се", "смя се", "смяхме се", "смяхте се",
                               "смяха се"]),
        ("смея се", "imperative", ["смей се", "смейте се"]),
        ("смея се", "past_participle", ["смял се", "смяла се", "смяло се", "смели се"]),
        ("смея се", "present_participle", ["смеещ се", "смееща се", "смеещо се", "смеещи се"]),
        ("смея се", "verbal_adverb", "смеейки се"),
        ("смея се", "verbal_noun", "смеене"),
        ("смея се", "passive_participle", [None] * 4),
        ("легна си", "aorist", ["легнах си", "легна си", "легна си", "легнахме си",
                                "легнахте си", "легнаха си"]),
        ("легна си", "imperative", ["легни си", "легнете си"]),
        ("легна си", "past_participle", ["легнал си", "легнала си", "легнало си", "легнали си"]),
        ("подобря се", "present_all", ["подобря се", "подобриш се", "подобри се", "подобрим се",
                                       "подобрите се", "подобрят се"]),
        ("подобря се", "aorist", ["подобрих се", "подобри се", "подобри се", "подобрихме се",
                                  "подобрихте се", "подобриха се"]),
        # a verb the tables lack, by its ending, with its clitic
        ("разплача се", "aorist", ["разплаках се", "разплака се", "разплака се",
                                   "разплакахме се", "разплакахте се", "разплакаха се"]),
        ("Смея се", "present", "смея се"),
    ],
)
def test_reflexive_citations(word, attribute, value):
    assert getattr(conj(word), attribute) == value


@pytest.mark.parametrize("word", ["смея се", "легна си", "подобря се", "моля се"])
def test_reflexive_citations_are_known(word):
    assert conj(word).known is True


# An -ам verb the tables lack is conjugated in full from its ending.
def test_unknown_a_verb_whole():
    r = conj("вдишам")
    assert r.known is False
    assert r.aorist == ["вдишах", "вдиша", "вдиша", "вдишахме", "вдишахте", "вдишаха"]
    assert r.imperfect == ["вдишах", "вдишаше", "вдишаше", "вдишахме", "вдишахте", "вдишаха"]
    assert r.imperative == ["вдишай", "вдишайте"]
    assert r.past_participle == ["вдишал", "вдишала", "вдишало", "вдишали"]
    assert r.passive_participle == ["вдишан", "вдишана", "вдишано", "вдишани"]


# A simple verb (no verbal prefix) that the tables lack is imperfective: it
# has the present participle, the verbal adverb and the verbal noun even
# where the verbs with its ending are mostly perfective.
@pytest.mark.parametrize(
    "word,participle,adverb,noun",
    [
        ("кърпя", ["кърпещ", "кърпеща", "кърпещо", "кърпещи"], "кърпейки", "кърпене"),
        # an e-verb stressed on its ending: -ящ
        ("пера", ["перящ", "перяща", "перящо", "перящи"], "перейки", "пране"),
        # a stem in a vowel: the noun on the 3sg present
        ("блея", ["блеещ", "блееща", "блеещо", "блеещи"], "блеейки", "блеене"),
    ],
)
def test_unknown_simple_verbs_are_imperfective(word, participle, adverb, noun):
    r = conj(word)
    assert r.known is False
    assert (r.present_participle, r.verbal_adverb, r.verbal_noun) == (participle, adverb, noun)


# The imperfect participle, on which the renarrative mood is built.
@pytest.mark.parametrize(
    "word,participle",
    [
        ("чета", ["четял", "четяла", "четяло", "четели"]),
        ("пиша", ["пишел", "пишела", "пишело", "пишели"]),
        ("чакам", ["чакал", "чакала", "чакало", "чакали"]),
        ("смея се", ["смеел се", "смеела се", "смеело се", "смеели се"]),
    ],
)
def test_imperfect_participle(word, participle):
    assert conj(word).imperfect_participle == participle
