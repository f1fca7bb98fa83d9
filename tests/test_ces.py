"""Czech: the six present classes, the imperative and its 1pl/2pl, the
participles and transgressives, the analytic past and conditional, the form
and class tables, and the spelling of ě."""

import pathlib

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["dělat", "být", "mít", "jít", "prosit", "kupovat", "tisknout", "vidět"]

DATA = pathlib.Path(__file__).resolve().parent.parent / "data" / "ces"


def conj(verb):
    return zelvo.conjugate(verb, "ces")


def test_delat_whole_table():
    r = conj("dělat")
    assert r.infinitive == "dělat"
    assert r.present == ["dělám", "děláš", "dělá", "děláme", "děláte", "dělají"]
    assert r.imperative == ["dělej", "dělejme", "dělejte"]
    assert r.past_participle == ["dělal", "dělala", "dělalo", "dělali", "dělaly", "dělala"]
    assert r.minuly_cas == ["dělal jsem", "dělal jsi", "dělal", "dělali jsme", "dělali jste", "dělali"]
    assert r.kondicional == ["dělal bych", "dělal bys", "dělal by", "dělali bychom",
                             "dělali byste", "dělali by"]
    assert r.passive_participle == ["dělán", "dělána", "děláno", "děláni", "dělány", "dělána"]
    assert r.transgressive == ["dělaje", "dělajíc", "dělajíce"]


def test_jit_irregular_cells_and_feminine_stem():
    r = conj("jít")
    assert r.present == ["jdu", "jdeš", "jde", "jdeme", "jdete", "jdou"]
    assert r.imperative == ["jdi", "jděme", "jděte"]
    assert r.past_participle == ["šel", "šla", "šlo", "šli", "šly", "šla"]
    assert r.minuly_cas == ["šel jsem", "šel jsi", "šel", "šli jsme", "šli jste", "šli"]
    assert r.passive_participle is None
    assert r.transgressive == ["jda", "jdouc", "jdouce"]


def test_moci_has_no_imperative_or_passive():
    r = conj("moci")
    assert r.present == ["mohu", "můžeš", "může", "můžeme", "můžete", "mohou"]
    assert r.imperative == [None, None, None]
    assert r.passive_participle is None
    assert r.past_participle[:2] == ["mohl", "mohla"]


@pytest.mark.parametrize("word", ["xyzt", "it", "ovat"])
def test_without_class_suffix_rules_leave_slots_empty(word):
    # a word in no table that ends in no suffix (or is only the suffix):
    # class by ending, stem not shortened
    r = conj(word)
    assert r.present[0].startswith(word)
    assert r.imperative == [None, None, None]
    assert r.passive_participle is None
    assert r.transgressive == [None, None, None]


# (verb, present, imperative, l-participle masc, passive masc, transgressive masc/fem)
@pytest.mark.parametrize("verb,present,imperative,lptcp,passive,cvb", [
    ("kupovat", ["kupuji", "kupuješ", "kupuje", "kupujeme", "kupujete", "kupují"],
     ["kupuj", "kupujme", "kupujte"], "kupoval", "kupován", ["kupuje", "kupujíc"]),
    ("tisknout", ["tisknu", "tiskneš", "tiskne", "tiskneme", "tisknete", "tisknou"],
     ["tiskni", "tiskněme", "tiskněte"], "tiskl", "tištěn", ["tiskna", "tisknouc"]),
    ("prosit", ["prosím", "prosíš", "prosí", "prosíme", "prosíte", "prosí"],
     ["pros", "prosme", "proste"], "prosil", "prošen", ["prose", "prosíc"]),
    ("sázet", ["sázím", "sázíš", "sází", "sázíme", "sázíte", "sází"],
     ["sázej", "sázejme", "sázejte"], "sázel", "sázen", ["sáze", "sázíc"]),
    ("házet", ["házím", "házíš", "hází", "házíme", "házíte", "házejí"],
     ["házej", "házejme", "házejte"], "házel", "házen", ["házeje", "házejíc"]),
    ("umět", ["umím", "umíš", "umí", "umíme", "umíte", "umějí"],
     ["uměj", "umějme", "umějte"], "uměl", "uměn", ["uměje", "umějíc"]),
])
def test_one_verb_of_each_class(verb, present, imperative, lptcp, passive, cvb):
    r = conj(verb)
    assert r.present == present
    assert r.imperative == imperative
    assert r.past_participle[0] == lptcp
    assert r.passive_participle[0] == passive
    assert r.transgressive[:2] == cvb


@pytest.mark.parametrize("verb,attribute,expected", [
    # the imperative's 1pl/2pl built from a 2sg cell
    ("dojít", "imperative", ["dojdi", "dojděme", "dojděte"]),
    ("dojít", "past_participle", ["došel", "došla", "došlo", "došli", "došly", "došla"]),
    # ě only after b, p, v, m, f, d, t, n
    ("zavřít", "imperative", ["zavři", "zavřeme", "zavřete"]),
    ("nosit", "transgressive", ["nose", "nosíc", "nosíce"]),
    ("sedět", "transgressive", ["sedě", "sedíc", "sedíce"]),
    # class 2 imperative shortens the stem's last vowel
    ("vrátit", "imperative", ["vrať", "vraťme", "vraťte"]),
    ("koupit", "imperative", ["kup", "kupme", "kupte"]),
    ("snížit", "imperative", ["sniž", "snižme", "snižte"]),
    ("půjčit", "imperative", ["půjč", "půjčme", "půjčte"]),
    ("rozumět", "imperative", ["rozuměj", "rozumějme", "rozumějte"]),
    # two final consonants: the 2sg comes from the table
    ("myslit", "imperative", ["mysli", "mysleme", "myslete"]),
    ("jezdit", "imperative", ["jezdi", "jezděme", "jezděte"]),
])
def test_decided_forms(verb, attribute, expected):
    assert getattr(conj(verb), attribute) == expected


@pytest.mark.parametrize("verb,attribute,index,form", [
    ("být", "present", 0, "jsem"),
    ("být", "imperative", 0, "buď"),
    ("mít", "imperative", 1, "mějme"),
    ("jíst", "present", 5, "jedí"),
    ("vědět", "imperative", 0, "věz"),
    ("chtít", "present", 0, "chci"),
    ("číst", "past_participle", 0, "četl"),
    ("psát", "present", 0, "píšu"),
    ("brát", "present", 1, "bereš"),
    ("přijít", "past_participle", 1, "přišla"),
    ("přijít", "imperative", 0, "přijď"),
    ("najít", "passive_participle", 0, "nalezen"),
    ("vidět", "present", 5, "vidí"),
    ("vidět", "imperative", 0, "viz"),
    ("myslet", "present", 5, "myslí"),
    ("vzít", "present", 0, "vezmu"),
    ("poslat", "imperative", 1, "pošleme"),
    # audit fixes
    ("chválit", "present", 0, "chválím"),
    ("ptát", "present", 0, "ptám"),
    ("zapomenout", "past_participle", 0, "zapomněl"),
    ("napsat", "present", 1, "napíšeš"),
    ("přečíst", "present", 1, "přečteš"),
    ("přijmout", "past_participle", 0, "přijal"),
    ("odpovědět", "present", 5, "odpovědí"),
    ("zůstat", "present", 0, "zůstanu"),
    ("umýt", "present", 0, "umyju"),
    ("přinést", "past_participle", 0, "přinesl"),
    ("ukázat", "present", 0, "ukážu"),
    ("vybrat", "present", 0, "vyberu"),
    ("vyhrát", "imperative", 0, "vyhraj"),
    ("usmát", "present", 2, "usměje"),
    ("schovat", "present", 0, "schovám"),
    ("vydržet", "present", 5, "vydrží"),
    ("kreslit", "imperative", 0, "kresli"),
    ("cítit", "passive_participle", 0, "cítěn"),
    ("mazat", "imperative", 0, "maž"),
    ("třást", "present", 0, "třesu"),
    ("utéct", "present", 0, "uteču"),
    ("pohnout", "past_participle", 0, "pohnul"),
    ("přiletět", "present", 5, "přiletí"),
    ("vymyslet", "imperative", 0, "vymysli"),
    ("odeslat", "present", 0, "odešlu"),
    ("pozvat", "present", 0, "pozvu"),
    ("vyhnat", "present", 0, "vyženu"),
    ("kašlat", "present", 0, "kašlu"),
    ("vypnout", "past_participle", 0, "vypnul"),
    ("utřít", "present", 0, "utřu"),
    ("vyrůst", "past_participle", 0, "vyrostl"),
    ("zaplést", "present", 0, "zapletu"),
    ("obout", "passive_participle", 0, "obut"),
    ("připlout", "present", 0, "připluju"),
    ("nalít", "imperative", 0, "nalij"),
    ("přijet", "transgressive", 0, "přijeda"),
])
def test_table_rows_and_labels(verb, attribute, index, form):
    assert getattr(conj(verb), attribute)[index] == form


# What a verb in no table gets from the shape of its infinitive.
@pytest.mark.parametrize("verb,attribute,index,form", [
    ("platit", "passive_participle", 0, "placen"),
    ("hodit", "passive_participle", 0, "hozen"),
    ("nosit", "passive_participle", 0, "nošen"),
    ("mrazit", "passive_participle", 0, "mražen"),
    ("chránit", "passive_participle", 0, "chráněn"),
    ("pustit", "passive_participle", 0, "puštěn"),
    ("koupit", "passive_participle", 0, "koupen"),
    ("vidět", "passive_participle", 0, "viděn"),
    ("dbát", "present", 0, "dbám"),
    ("dbát", "present", 5, "dbají"),
    ("dbát", "imperative", 0, "dbej"),
    ("dbát", "past_participle", 1, "dbala"),
    ("dbát", "passive_participle", 0, "dbán"),
    ("minout", "imperative", 0, "miň"),
    ("minout", "imperative", 1, "miňme"),
    ("zvednout", "imperative", 0, "zvedni"),
    ("modlit", "imperative", 0, "modli"),
    ("vyjasnit", "imperative", 2, "vyjasněte"),
    ("končit", "imperative", 0, "konč"),
    ("krmit", "imperative", 0, "krm"),
    ("vymyslet", "imperative", 0, "vymysli"),
    ("shrnout", "past_participle", 0, "shrnul"),
    ("bzučet", "present", 5, "bzučí"),
    ("záležet", "present", 5, "záleží"),
    ("otáčet", "present", 5, "otáčejí"),
])
def test_rules_for_unknown_verbs(verb, attribute, index, form):
    assert getattr(conj(verb), attribute)[index] == form


@pytest.mark.parametrize("text,infinitive", [
    ("  Dělat ", "dělat"), ("DĚLAT", "dělat"), ("ŘÍCT", "říct"), ("a-bt", "a-bt"),
])
def test_input_is_folded_and_trimmed(text, infinitive):
    assert conj(text).infinitive == infinitive


@pytest.mark.parametrize("text", ["", "   ", "dě lat", "dělat1", "-", "--", "dělat!", "делать", "dělać"])
def test_refusals(text):
    with pytest.raises(ValueError, match="^not a Czech infinitive: "):
        conj(text)


def test_tables_shape():
    for line in (DATA / "lexicon.tsv").read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            assert len(line.split("\t")) in (14, 15), line
    labels = {"uje", "a", "i", "et-i", "et-eji", "ne"}
    for line in (DATA / "classes.tsv").read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            lemma, label = line.split("\t")
            assert label in labels, line


def test_telling_rows_verbatim():
    rows = (DATA / "lexicon.tsv").read_text(encoding="utf-8").splitlines()
    assert "jít\tjdu\tjdeš\tjde\tjdeme\tjdete\tjdou\tjdi\tjděme\tjděte\tšel\t-\tjda\tjdouc\tšla" in rows
    assert "prosit\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\tprošen\tprose\t-" in rows
    assert "dojít\tdojdu\tdojdeš\tdojde\tdojdeme\tdojdete\tdojdou\tdojdi\t-\t-\tdošel\t-\t-\t-\tdošla" in rows
    classes = (DATA / "classes.tsv").read_text(encoding="utf-8").splitlines()
    assert "prosit\ti" in classes and "sázet\tet-i" in classes and "moci\ti" in classes
    # neither a row nor a contrary label for the verbs the rules serve
    for lemma in ("dělat", "tisknout"):
        assert not any(line.split("\t")[0] == lemma for line in rows + classes)


def test_generator_model_agrees_with_module():
    # the generator decides which rows and cells to keep by a model of the
    # rules; it must build what the module builds, table rows included
    import sys
    tools = pathlib.Path(__file__).resolve().parent.parent / "tools"
    sys.path.insert(0, str(tools))
    import common
    if not (common.sources_dir() / "ces.tsv").exists():
        pytest.skip("no source for ces")
    import ces_lexicon as gen
    source = common.unimorph("ces")
    rows, labels = gen.build(source, source)
    differ = []
    for lemma in sorted(set(source) | set(rows)):
        want = gen.model(lemma, rows.get(lemma), labels.get(lemma))
        got = gen.module_cells(conj(lemma))
        differ += [(lemma, k, got[k], want[k]) for k in got if got[k] != want[k]]
    assert differ == []


# known: a verb of the form table or the class table, or of the source;
# Czech lists its prefixed verbs one by one, so each is looked up whole.
@pytest.mark.parametrize(
    "word,known",
    [
        ("psát", True),        # a form-table row (the source lacks it)
        ("zaletět", True),     # only its class is listed
        ("adresovat", True),   # regular, a verb of the source
        ("Dělat", True),       # folded to lower case first
        ("čistit", False),     # regular and not listed
        ("glorpovat", False),  # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert zelvo.conjugate(word, "ces").known is known


# Verbs that no table lists, one per present class: the rules alone must give
# the whole table. A passive is given only for verbs that take an object.
@pytest.mark.parametrize("verb,cells", [
    # -ovat: -uji/-uje, imperative -uj
    ("telefonovat", {
        "present": ["telefonuji", "telefonuješ", "telefonuje", "telefonujeme", "telefonujete",
                    "telefonují"],
        "imperative": ["telefonuj", "telefonujme", "telefonujte"],
        "past_participle": ["telefonoval", "telefonovala", "telefonovalo", "telefonovali",
                            "telefonovaly", "telefonovala"],
        "transgressive": ["telefonuje", "telefonujíc", "telefonujíce"],
    }),
    # -at: -ám/-ají, imperative -ej
    ("hledat", {
        "present": ["hledám", "hledáš", "hledá", "hledáme", "hledáte", "hledají"],
        "imperative": ["hledej", "hledejme", "hledejte"],
        "past_participle": ["hledal", "hledala", "hledalo", "hledali", "hledaly", "hledala"],
        "passive_participle": ["hledán", "hledána", "hledáno", "hledáni", "hledány", "hledána"],
        "transgressive": ["hledaje", "hledajíc", "hledajíce"],
        "minuly_cas": ["hledal jsem", "hledal jsi", "hledal", "hledali jsme", "hledali jste",
                       "hledali"],
    }),
    # -it: -ím/-í; t softens to ť in the imperative, st to š in the passive
    ("čistit", {
        "present": ["čistím", "čistíš", "čistí", "čistíme", "čistíte", "čistí"],
        "imperative": ["čisť", "čisťme", "čisťte"],
        "past_participle": ["čistil", "čistila", "čistilo", "čistili", "čistily", "čistila"],
        "passive_participle": ["čištěn", "čištěna", "čištěno", "čištěni", "čištěny", "čištěna"],
        "transgressive": ["čistě", "čistíc", "čistíce"],
    }),
    ("sušit", {
        "present": ["suším", "sušíš", "suší", "sušíme", "sušíte", "suší"],
        "imperative": ["suš", "sušme", "sušte"],
        "past_participle": ["sušil", "sušila", "sušilo", "sušili", "sušily", "sušila"],
        "passive_participle": ["sušen", "sušena", "sušeno", "sušeni", "sušeny", "sušena"],
        "transgressive": ["suše", "sušíc", "sušíce"],
    }),
    # a long vowel shortens in the imperative
    ("trápit", {
        "present": ["trápím", "trápíš", "trápí", "trápíme", "trápíte", "trápí"],
        "imperative": ["trap", "trapme", "trapte"],
        "past_participle": ["trápil", "trápila", "trápilo", "trápili", "trápily", "trápila"],
        "passive_participle": ["trápen", "trápena", "trápeno", "trápeni", "trápeny", "trápena"],
        "transgressive": ["trápě", "trápíc", "trápíce"],
    }),
    # -et/-ět with 3pl -í
    ("večeřet", {
        "present": ["večeřím", "večeříš", "večeří", "večeříme", "večeříte", "večeří"],
        "imperative": ["večeř", "večeřme", "večeřte"],
        "past_participle": ["večeřel", "večeřela", "večeřelo", "večeřeli", "večeřely",
                            "večeřela"],
        "transgressive": ["večeře", "večeříc", "večeříce"],
    }),
    # -et with 3pl -ejí (the iteratives in -áčet)
    ("otáčet", {
        "present": ["otáčím", "otáčíš", "otáčí", "otáčíme", "otáčíte", "otáčejí"],
        "imperative": ["otáčej", "otáčejme", "otáčejte"],
        "past_participle": ["otáčel", "otáčela", "otáčelo", "otáčeli", "otáčely", "otáčela"],
        "passive_participle": ["otáčen", "otáčena", "otáčeno", "otáčeni", "otáčeny", "otáčena"],
        "transgressive": ["otáčeje", "otáčejíc", "otáčejíce"],
    }),
    # -nout after a consonant: the past drops -nu-
    ("zvednout", {
        "present": ["zvednu", "zvedneš", "zvedne", "zvedneme", "zvednete", "zvednou"],
        "imperative": ["zvedni", "zvedněme", "zvedněte"],
        "past_participle": ["zvedl", "zvedla", "zvedlo", "zvedli", "zvedly", "zvedla"],
        "passive_participle": ["zvednut", "zvednuta", "zvednuto", "zvednuti", "zvednuty",
                               "zvednuta"],
    }),
    # -nout after a vowel keeps -nu- in the past; n softens to ň
    ("plynout", {
        "present": ["plynu", "plyneš", "plyne", "plyneme", "plynete", "plynou"],
        "imperative": ["plyň", "plyňme", "plyňte"],
        "past_participle": ["plynul", "plynula", "plynulo", "plynuli", "plynuly", "plynula"],
        "transgressive": ["plyna", "plynouc", "plynouce"],
    }),
])
def test_unknown_verbs_get_whole_tables(verb, cells):
    r = conj(verb)
    assert r.known is False
    assert {name: getattr(r, name) for name in cells} == cells


# A prefixed verb that no table lists, on a verb of the form table: that
# verb's row behind the prefix (not the -it rules: *pronéstím), known with it.
@pytest.mark.parametrize("verb,present,imperative,past,passive", [
    ("pronést", ["pronesu", "proneseš", "pronese", "proneseme", "pronesete", "pronesou"],
     ["prones", "pronesme", "proneste"], ["pronesl", "pronesla"], "pronesen"),
    ("rozvézt", ["rozvezu", "rozvezeš", "rozveze", "rozvezeme", "rozvezete", "rozvezou"],
     ["rozvez", "rozvezme", "rozvezte"], ["rozvezl", "rozvezla"], "rozvezen"),
    ("dopéct", ["dopeču", "dopečeš", "dopeče", "dopečeme", "dopečete", "dopečou"],
     ["dopeč", "dopečme", "dopečte"], ["dopekl", "dopekla"], "dopečen"),
    ("převzít", ["převezmu", "převezmeš", "převezme", "převezmeme", "převezmete", "převezmou"],
     ["převezmi", "převezměme", "převezměte"], ["převzal", "převzala"], "převzat"),
])
def test_prefixed_verbs_on_table_rows(verb, present, imperative, past, passive):
    r = conj(verb)
    assert r.known is True
    assert (r.present, r.imperative, r.past_participle[:2], r.passive_participle[0]) == (
        present, imperative, past, passive)


# The roots of one syllable whose present has e (melu, seji, hřeji), bare
# or behind a prefix, conjugated in full: every cell filled, none known.
@pytest.mark.parametrize("verb,present,imperative,past,passive,cvb", [
    ("mlít", ["melu", "meleš", "mele", "meleme", "melete", "melou"], ["mel", "melme", "melte"],
     "mlel", "mlet", ["mele", "melouc", "melouce"]),
    ("semlít", ["semelu", "semeleš", "semele", "semeleme", "semelete", "semelou"],
     ["semel", "semelme", "semelte"], "semlel", "semlet", ["semele", "semelouc", "semelouce"]),
    ("sít", ["seji", "seješ", "seje", "sejeme", "sejete", "sejí"], ["sej", "sejme", "sejte"],
     "sel", "set", ["seje", "sejíc", "sejíce"]),
    ("hřát", ["hřeji", "hřeješ", "hřeje", "hřejeme", "hřejete", "hřejí"],
     ["hřej", "hřejme", "hřejte"], "hřál", "hřát", ["hřeje", "hřejíc", "hřejíce"]),
    ("nahřát", ["nahřeji", "nahřeješ", "nahřeje", "nahřejeme", "nahřejete", "nahřejí"],
     ["nahřej", "nahřejme", "nahřejte"], "nahřál", "nahřát",
     ["nahřeje", "nahřejíc", "nahřejíce"]),
    ("vít", ["viji", "viješ", "vije", "vijeme", "vijete", "vijí"],
     ["vij", "vijme", "vijte"], "vil", "vit", ["vije", "vijíc", "vijíce"]),
    ("vyplít", ["vypleji", "vypleješ", "vypleje", "vyplejeme", "vyplejete", "vyplejí"],
     ["vyplej", "vyplejme", "vyplejte"], "vyplel", "vyplet", ["vypleje", "vyplejíc", "vyplejíce"]),
    ("tát", ["taji", "taješ", "taje", "tajeme", "tajete", "tají"], ["taj", "tajme", "tajte"],
     "tál", "tát", ["taje", "tajíc", "tajíce"]),
    ("vát", ["věji", "věješ", "věje", "vějeme", "vějete", "vějí"],
     ["věj", "vějme", "vějte"], "vál", "ván", ["věje", "vějíc", "vějíce"]),
])
def test_e_present_roots(verb, present, imperative, past, passive, cvb):
    r = conj(verb)
    assert r.known is False
    assert (r.present, r.imperative, r.past_participle[0], r.passive_participle[0],
            r.transgressive) == (present, imperative, past, passive, cvb)


# A reflexive verb cited with its pronoun: the pronoun follows each finite
# form as a word of its own, after the auxiliary of the past and the
# conditional; the infinitive keeps it, the l-participle does not, and the
# verb has no passive.
@pytest.mark.parametrize("verb,present0,imperative0,past,cond0,known", [
    ("mýt se", "myju se", "myj se", ["myl jsem se", "myl jsi se", "myl se"], "myl bych se", True),
    ("smát se", "směji se", "směj se", ["smál jsem se", "smál jsi se", "smál se"],
     "smál bych se", True),
    ("učit se", "učím se", "uč se", ["učil jsem se", "učil jsi se", "učil se"],
     "učil bych se", True),
    ("přát si", "přeju si", "přej si", ["přál jsem si", "přál jsi si", "přál si"],
     "přál bych si", True),
    ("hřát se", "hřeji se", "hřej se", ["hřál jsem se", "hřál jsi se", "hřál se"],
     "hřál bych se", False),
    ("bát se", "bojím se", "boj se", ["bál jsem se", "bál jsi se", "bál se"],
     "bál bych se", True),
    # a verb of its own, not stát (stojím)
    ("stát se", "stanu se", "staň se", ["stal jsem se", "stal jsi se", "stal se"],
     "stal bych se", True),
])
def test_reflexive_citations(verb, present0, imperative0, past, cond0, known):
    r = conj(verb)
    assert r.infinitive == verb
    assert r.known is known
    assert (r.present[0], r.imperative[0], r.minuly_cas[:3], r.kondicional[0]) == (
        present0, imperative0, past, cond0)
    assert " " not in r.past_participle[0]
    assert r.passive_participle is None
    assert all(cell is not None for cell in r.present + r.imperative)


# A prefix shortens the á of a one-syllable root (psát: napsat), and such a
# verb takes its root's row behind the prefix.
@pytest.mark.parametrize("verb,present0,imperative0,past0", [
    ("napsat", "napíši", "napiš", "napsal"),
    ("poznat", "poznám", "poznej", "poznal"),
    ("vybrat", "vyberu", "vyber", "vybral"),
])
def test_prefixed_short_roots(verb, present0, imperative0, past0):
    r = conj(verb)
    assert (r.present[0], r.imperative[0], r.past_participle[0]) == (present0, imperative0, past0)


# myslet and bydlet keep the 3pl in -í (myslí, not myslejí), as their
# compounds do.
@pytest.mark.parametrize("verb,third_plural,imperative", [
    ("vymyslet", "vymyslí", "vymysli"),
    ("zabydlet", "zabydlí", "zabydli"),
    ("smýšlet", "smýšlejí", "smýšlej"),   # an iterative: -ejí
])
def test_myslet_and_bydlet(verb, third_plural, imperative):
    r = conj(verb)
    assert (r.present[5], r.imperative[0]) == (third_plural, imperative)


# The passive of a -nout verb: -nut, but an old root alternates its last
# consonant (tištěn, zamčen, tažen, navržen); a root of one consonant
# behind a prefix keeps -nu- in the l-participle too (ohnul, přihnul).
@pytest.mark.parametrize("verb,past,passive", [
    ("tisknout", "tiskl", "tištěn"),
    ("stisknout", "stiskl", "stištěn"),
    ("zamknout", "zamkl", "zamčen"),
    ("vytknout", "vytkl", "vytčen"),
    ("obléknout", "oblékl", "oblečen"),
    ("táhnout", "táhl", "tažen"),
    ("dosáhnout", "dosáhl", "dosažen"),
    ("navrhnout", "navrhl", "navržen"),
    ("vytrhnout", "vytrhl", "vytržen"),
    ("zdvihnout", "zdvihl", "zdvižen"),
    ("kliknout", "klikl", "kliknut"),
    ("zvednout", "zvedl", "zvednut"),
    ("ohnout", "ohnul", "ohnut"),
    ("přihnout", "přihnul", "přihnut"),
    ("rozepnout", "rozepnul", "rozepnut"),
    ("sednout", "sedl", "sednut"),     # se- is here the root, no prefix
    ("lehnout", "lehl", "lehnut"),
])
def test_nout_passives(verb, past, passive):
    r = conj(verb)
    assert r.past_participle[:2] == [past, past + "a"]
    assert r.passive_participle[:2] == [passive, passive + "a"]


# A bare verb that the form table holds only in its compounds takes their
# row without the prefix (jmout on přijmout, vědět on dovědět when the
# tables leave it out).
def test_bare_verb_of_the_tables_compounds():
    r = conj("jmout")
    assert r.present == ["jmu", "jmeš", "jme", "jmeme", "jmete", "jmou"]
    assert r.imperative[0] == "jmi"
    assert r.past_participle[:2] == ["jal", "jala"]
    assert r.passive_participle[0] == "jat"
    assert r.known is True


# The compounds of stát that take -stanu keep its transgressive -stana.
@pytest.mark.parametrize("verb,cvb", [
    ("přestat", ["přestana", "přestanouc", "přestanouce"]),
    ("zůstat", ["zůstana", "zůstanouc", "zůstanouce"]),
])
def test_stanu_transgressives(verb, cvb):
    assert conj(verb).transgressive == cvb


# A prefix and a verb that the form table holds only in compounds: another
# compound's row with this prefix (obejmout on dojmout); a one-syllable
# root with an e-present goes by its shape (roztát is no compound of stát).
@pytest.mark.parametrize("verb,present,imperative,past", [
    ("obejmout", ["obejmu", "obejmou"], "obejmi", "obejal"),
    ("sejmout", ["sejmu", "sejmou"], "sejmi", "sejal"),
    ("počít", ["počnu", "počnou"], "počni", "počal"),
    ("roztát", ["roztaji", "roztají"], "roztaj", "roztál"),
    ("zavát", ["zavěji", "zavějí"], "zavěj", "zavál"),
])
def test_compounds_of_bound_roots(verb, present, imperative, past):
    r = conj(verb)
    assert ([r.present[0], r.present[5]], r.imperative[0], r.past_participle[0]) == (
        present, imperative, past)


# The transgressive of the -slat and -vědět compounds: vyšla, pověda.
@pytest.mark.parametrize("verb,cvb", [
    ("poslat", ["pošla", "pošlouc", "pošlouce"]),
    ("vyslat", ["vyšla", "vyšlouc", "vyšlouce"]),
    ("povědět", ["pověda", "povědouc", "povědouce"]),
])
def test_transgressives_of_families(verb, cvb):
    assert conj(verb).transgressive == cvb


# The older, bookish infinitive in -ti or -ci is the verb of the -t or -ct
# one: it was read as a stem of its own (dělati: dělatiím, péci: péciím).
@pytest.mark.parametrize("old, modern", [
    ("dělati", "dělat"), ("nésti", "nést"), ("psáti", "psát"), ("bíti se", "bít se"),
    ("péci", "péct"), ("tlouci", "tlouct"), ("zdrnkati", "zdrnkat"),
])
def test_an_infinitive_in_ti_or_ci_is_the_verb_in_t(old, modern):
    assert conj(old) == conj(modern)
    assert conj(old).present[0] == conj(modern).present[0] != ""
