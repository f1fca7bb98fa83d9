"""Estonian: principal-part lexicon, the guess for verbs without a row."""

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["olema", "tegema", "minema", "elama", "andma", "õppima", "vaatama", "hüppama"]


def et(verb):
    return zelvo.conjugate(verb, "est")


ELAMA = {
    "infinitive": "elama",
    "da_infinitive": "elada",
    "present": ["elan", "elad", "elab", "elame", "elate", "elavad"],
    "past": ["elasin", "elasid", "elas", "elasime", "elasite", "elasid"],
    "conditional": ["elaksin", "elaksid", "elaks", "elaksime", "elaksite", "elaksid"],
    "imperative": ["ela", "elagu", "elagem", "elage"],
    "present_impersonal": "elatakse",
    "past_impersonal": "elati",
    "quotative": "elavat",
    "present_participle": "elav",
    "nud_participle": "elanud",
    "tud_participle": "elatud",
    "perfect": ["olen elanud", "oled elanud", "on elanud", "oleme elanud", "olete elanud",
                "on elanud"],
    "pluperfect": ["olin elanud", "olid elanud", "oli elanud", "olime elanud", "olite elanud",
                   "olid elanud"],
}


def test_elama_throughout():
    r = et("elama")
    for attribute, expected in ELAMA.items():
        assert getattr(r, attribute) == expected, attribute


@pytest.mark.parametrize(
    "verb,attribute,expected",
    [
        # olema: 3sg and 3pl "on" from the row; the past stem has no -si.
        ("olema", "present", ["olen", "oled", "on", "oleme", "olete", "on"]),
        ("olema", "past", ["olin", "olid", "oli", "olime", "olite", "olid"]),
        ("olema", "da_infinitive", "olla"),
        ("olema", "imperative", ["ole", "olgu", "olgem", "olge"]),
        ("olema", "present_impersonal", "ollakse"),
        # andma: the jussive on the strong stem, the present on the weak.
        ("andma", "imperative", ["anna", "andku", "andkem", "andke"]),
        ("andma", "past", ["andsin", "andsid", "andis", "andsime", "andsite", "andsid"]),
        ("andma", "present", ["annan", "annad", "annab", "anname", "annate", "annavad"]),
        ("andma", "tud_participle", "antud"),
        ("andma", "past_impersonal", "anti"),
        # sööma: the old i-past and the da-infinitive from the row.
        ("sööma", "past", ["sõin", "sõid", "sõi", "sõime", "sõite", "sõid"]),
        ("sööma", "da_infinitive", "süüa"),
        ("sööma", "present_impersonal", "süüakse"),
        ("sööma", "past_impersonal", "söödi"),
        # Gradating and irregular verbs of the table.
        ("tegema", "present", ["teen", "teed", "teeb", "teeme", "teete", "teevad"]),
        ("tegema", "past", ["tegin", "tegid", "tegi", "tegime", "tegite", "tegid"]),
        ("tegema", "imperative", ["tee", "tehku", "tehkem", "tehke"]),
        ("minema", "present", ["lähen", "lähed", "läheb", "läheme", "lähete", "lähevad"]),
        ("minema", "past", ["läksin", "läksid", "läks", "läksime", "läksite", "läksid"]),
        ("minema", "perfect", ["olen läinud", "oled läinud", "on läinud", "oleme läinud",
                               "olete läinud", "on läinud"]),
        ("lugema", "present", ["loen", "loed", "loeb", "loeme", "loete", "loevad"]),
        ("vaatama", "da_infinitive", "vaadata"),
        ("vaatama", "imperative", ["vaata", "vaadaku", "vaadakem", "vaadake"]),
        ("tulema", "past", ["tulin", "tulid", "tuli", "tulime", "tulite", "tulid"]),
    ],
)
def test_listed_verbs(verb, attribute, expected):
    assert getattr(et(verb), attribute) == expected


# Verbs without a row: the conjugation type and the gradation come from the
# shape of the ma-infinitive.  Each row: da-infinitive, present 1sg, past
# 3sg, nud, tud, jussive, present impersonal.
@pytest.mark.parametrize(
    "verb,parts",
    [
        # õppima: weak grade in the present and the impersonal.
        ("õppima", ["õppida", "õpin", "õppis", "õppinud", "õpitud", "õppigu", "õpitakse"]),
        ("kõndima", ["kõndida", "kõnnin", "kõndis", "kõndinud", "kõnnitud", "kõndigu",
                     "kõnnitakse"]),
        ("uskuma", ["uskuda", "usun", "uskus", "uskunud", "usutud", "uskugu", "usutakse"]),
        # hüppama: weak grade in the da-infinitive, participles and jussive.
        ("hüppama", ["hüpata", "hüppan", "hüppas", "hüpanud", "hüpatud", "hüpaku",
                     "hüpatakse"]),
        ("lõikama", ["lõigata", "lõikan", "lõikas", "lõiganud", "lõigatud", "lõigaku",
                     "lõigatakse"]),
        ("tõmbama", ["tõmmata", "tõmban", "tõmbas", "tõmmanud", "tõmmatud", "tõmmaku",
                     "tõmmatakse"]),
        ("arvama", ["arvata", "arvan", "arvas", "arvanud", "arvatud", "arvaku", "arvatakse"]),
        # ... but derived -sta-, long vowel + -ta- and light stems take -ada.
        ("austama", ["austada", "austan", "austas", "austanud", "austatud", "austagu",
                     "austatakse"]),
        ("teatama", ["teatada", "teatan", "teatas", "teatanud", "teatatud", "teatagu",
                     "teatatakse"]),
        ("magama", ["magada", "magan", "magas", "maganud", "magatud", "magagu", "magatakse"]),
        # The -tu-/-du- verbs keep their stem.
        ("kohtuma", ["kohtuda", "kohtun", "kohtus", "kohtunud", "kohtutud", "kohtugu",
                     "kohtutakse"]),
        ("tunduma", ["tunduda", "tundun", "tundus", "tundunud", "tundutud", "tundugu",
                     "tundutakse"]),
        # -le- after a consonant: -el- before a consonant ending.
        ("mõtlema", ["mõelda", "mõtlen", "mõtles", "mõelnud", "mõeldud", "mõelgu",
                     "mõeldakse"]),
        ("võitlema", ["võidelda", "võitlen", "võitles", "võidelnud", "võideldud", "võidelgu",
                      "võideldakse"]),
        ("suudlema", ["suudelda", "suudlen", "suudles", "suudelnud", "suudeldud", "suudelgu",
                      "suudeldakse"]),
        ("õmblema", ["õmmelda", "õmblen", "õmbles", "õmmelnud", "õmmeldud", "õmmelgu",
                     "õmmeldakse"]),
        ("kõhklema", ["kõhelda", "kõhklen", "kõhkles", "kõhelnud", "kõheldud", "kõhelgu",
                      "kõheldakse"]),
        # A derived -u- verb keeps mb (tõmbama -> tõmbuma).
        ("tõmbuma", ["tõmbuda", "tõmbun", "tõmbus", "tõmbunud", "tõmbutud", "tõmbugu",
                     "tõmbutakse"]),
        # Three vowels are two syllables: raiu- is no one-syllable stem.
        ("raiuma", ["raiuda", "raiun", "raius", "raiunud", "raiutud", "raiugu", "raiutakse"]),
        # One-syllable stems.
        ("jooma", ["juua", "joon", "jõi", "joonud", "joodud", "joogu", "juuakse"]),
        ("saama", ["saada", "saan", "sai", "saanud", "saadud", "saagu", "saadakse"]),
        ("viima", ["viia", "viin", "viis", "viinud", "viidud", "viigu", "viiakse"]),
        # Consonant stems.
        ("kandma", ["kanda", "kannan", "kandis", "kandnud", "kantud", "kandku", "kantakse"]),
        ("jõudma", ["jõuda", "jõuan", "jõudis", "jõudnud", "jõutud", "jõudku", "jõutakse"]),
        ("petma", ["petta", "petan", "pettis", "petnud", "petetud", "petku", "petetakse"]),
        ("kiitma", ["kiita", "kiidan", "kiitis", "kiitnud", "kiidetud", "kiitku",
                    "kiidetakse"]),
        ("tõusma", ["tõusta", "tõusen", "tõusis", "tõusnud", "tõustud", "tõusku",
                    "tõustakse"]),
        ("laulma", ["laulda", "laulan", "laulis", "laulnud", "lauldud", "laulgu", "lauldakse"]),
        ("tõstma", ["tõsta", "tõstan", "tõstis", "tõstnud", "tõstetud", "tõstku",
                    "tõstetakse"]),
    ],
)
def test_unknown_verbs(verb, parts):
    r = et(verb)
    assert [r.da_infinitive, r.present[0], r.past[2], r.nud_participle, r.tud_participle,
            r.imperative[1], r.present_impersonal] == parts


# Rows written in the audit of common verbs (each a guess that was wrong),
# and source cells corrected from knowledge.
@pytest.mark.parametrize(
    "verb,attribute,expected",
    [
        ("ütlema", "da_infinitive", "öelda"),
        ("pidama", "present", ["pean", "pead", "peab", "peame", "peate", "peavad"]),
        ("vedama", "tud_participle", "veetud"),
        ("surema", "past", ["surin", "surid", "suri", "surime", "surite", "surid"]),
        ("kusema", "da_infinitive", "kusta"),
        ("laskma", "present_impersonal", "lastakse"),
        ("pugema", "present", ["poen", "poed", "poeb", "poeme", "poete", "poevad"]),
        ("kaduma", "present", ["kaon", "kaod", "kaob", "kaome", "kaote", "kaovad"]),
        ("näitama", "da_infinitive", "näidata"),
        ("lahkuma", "present", ["lahkun", "lahkud", "lahkub", "lahkume", "lahkute",
                                "lahkuvad"]),
        ("kasvama", "da_infinitive", "kasvada"),
        ("maksma", "present", ["maksan", "maksad", "maksab", "maksame", "maksate",
                               "maksavad"]),
        ("jooksma", "da_infinitive", "joosta"),
        ("kaitsma", "past", ["kaitsesin", "kaitsesid", "kaitses", "kaitsesime", "kaitsesite",
                             "kaitsesid"]),
        ("kaebama", "da_infinitive", "kaevata"),
        ("kuivama", "da_infinitive", "kuivada"),
        ("süttima", "present", ["süttin", "süttid", "süttib", "süttime", "süttite",
                                "süttivad"]),
        ("sulguma", "present_impersonal", "sulgutakse"),
        ("käima", "da_infinitive", "käia"),
        ("seisma", "present", ["seisan", "seisad", "seisab", "seisame", "seisate", "seisavad"]),
        # The source's impersonal of the d-stems and the old t-stems.
        ("hoidma", "tud_participle", "hoitud"),
        ("tundma", "present_impersonal", "tuntakse"),
        ("võtma", "tud_participle", "võetud"),
        ("jätma", "past_impersonal", "jäeti"),
    ],
)
def test_audit_fixes(verb, attribute, expected):
    assert getattr(et(verb), attribute) == expected


@pytest.mark.parametrize(
    "text,infinitive",
    [("ma", "ma"), ("  Elama ", "elama"), ("ÕPPIMA", "õppima"), ("šokeerima", "šokeerima")],
)
def test_accepted(text, infinitive):
    assert et(text).infinitive == infinitive


def test_empty_stem():
    r = et("ma")
    assert r.present[0] == "n"
    assert r.perfect[0] == "olen nud"
    assert r.imperative[0] is None  # no stem, no bare-stem form


@pytest.mark.parametrize("text", ["ela", "elama1", "", "m", "a", "ela ma", "elamа",
                                  "elamä", "言ma", "ελαμα"])
def test_refused(text):
    with pytest.raises(ValueError, match="^not an Estonian ma-infinitive: "):
        et(text)


# known: a verb with a lexicon row or a verb of the source; principal parts
# guessed from the ma-infinitive's shape leave a verb unknown.
@pytest.mark.parametrize(
    "word,known",
    [
        ("jooksma", True),    # a row (the source lacks it)
        ("armastama", True),  # a verb of the source
        ("Elama", True),      # folded to lower case first
        ("tantsima", False),  # regular and not listed
        ("glorpima", False),  # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert zelvo.conjugate(word, "est").known is known


# Verbs that no table lists (the lexicon and the source alike), one per stem
# type: the guess must give the whole table, not only the principal parts
# that test_unknown_verbs checks, and known must say so.
@pytest.mark.parametrize("verb,cells", [
    # -ima: weak grade in the present, the conditional and the impersonal
    ("õppima", {
        "da_infinitive": "õppida",
        "present": ["õpin", "õpid", "õpib", "õpime", "õpite", "õpivad"],
        "past": ["õppisin", "õppisid", "õppis", "õppisime", "õppisite", "õppisid"],
        "conditional": ["õpiksin", "õpiksid", "õpiks", "õpiksime", "õpiksite", "õpiksid"],
        "imperative": ["õpi", "õppigu", "õppigem", "õppige"],
        "present_impersonal": "õpitakse",
        "past_impersonal": "õpiti",
        "quotative": "õppivat",
        "present_participle": "õppiv",
        "nud_participle": "õppinud",
        "tud_participle": "õpitud",
    }),
    # -ama: weak grade in the da-infinitive, the jussive and the participles
    ("lõikama", {
        "da_infinitive": "lõigata",
        "present": ["lõikan", "lõikad", "lõikab", "lõikame", "lõikate", "lõikavad"],
        "past": ["lõikasin", "lõikasid", "lõikas", "lõikasime", "lõikasite", "lõikasid"],
        "conditional": ["lõikaksin", "lõikaksid", "lõikaks", "lõikaksime", "lõikaksite", "lõikaksid"],
        "imperative": ["lõika", "lõigaku", "lõigakem", "lõigake"],
        "present_impersonal": "lõigatakse",
        "past_impersonal": "lõigati",
        "quotative": "lõikavat",
        "present_participle": "lõikav",
        "nud_participle": "lõiganud",
        "tud_participle": "lõigatud",
    }),
    # -tama: no gradation, -ada
    ("teatama", {
        "da_infinitive": "teatada",
        "present": ["teatan", "teatad", "teatab", "teatame", "teatate", "teatavad"],
        "past": ["teatasin", "teatasid", "teatas", "teatasime", "teatasite", "teatasid"],
        "conditional": ["teataksin", "teataksid", "teataks", "teataksime", "teataksite", "teataksid"],
        "imperative": ["teata", "teatagu", "teatagem", "teatage"],
        "present_impersonal": "teatatakse",
        "past_impersonal": "teatati",
        "quotative": "teatavat",
        "present_participle": "teatav",
        "nud_participle": "teatanud",
        "tud_participle": "teatatud",
    }),
    # -uma
    ("kohtuma", {
        "da_infinitive": "kohtuda",
        "present": ["kohtun", "kohtud", "kohtub", "kohtume", "kohtute", "kohtuvad"],
        "past": ["kohtusin", "kohtusid", "kohtus", "kohtusime", "kohtusite", "kohtusid"],
        "conditional": ["kohtuksin", "kohtuksid", "kohtuks", "kohtuksime", "kohtuksite", "kohtuksid"],
        "imperative": ["kohtu", "kohtugu", "kohtugem", "kohtuge"],
        "present_impersonal": "kohtutakse",
        "past_impersonal": "kohtuti",
        "quotative": "kohtuvat",
        "present_participle": "kohtuv",
        "nud_participle": "kohtunud",
        "tud_participle": "kohtutud",
    }),
    # -lema after a consonant: -el- before a consonant ending
    ("mõtlema", {
        "da_infinitive": "mõelda",
        "present": ["mõtlen", "mõtled", "mõtleb", "mõtleme", "mõtlete", "mõtlevad"],
        "past": ["mõtlesin", "mõtlesid", "mõtles", "mõtlesime", "mõtlesite", "mõtlesid"],
        "conditional": ["mõtleksin", "mõtleksid", "mõtleks", "mõtleksime", "mõtleksite", "mõtleksid"],
        "imperative": ["mõtle", "mõelgu", "mõelgem", "mõelge"],
        "present_impersonal": "mõeldakse",
        "past_impersonal": "mõeldi",
        "quotative": "mõtlevat",
        "present_participle": "mõtlev",
        "nud_participle": "mõelnud",
        "tud_participle": "mõeldud",
    }),
    # one-syllable stem
    ("viima", {
        "da_infinitive": "viia",
        "present": ["viin", "viid", "viib", "viime", "viite", "viivad"],
        "past": ["viisin", "viisid", "viis", "viisime", "viisite", "viisid"],
        "conditional": ["viiksin", "viiksid", "viiks", "viiksime", "viiksite", "viiksid"],
        "imperative": ["vii", "viigu", "viigem", "viige"],
        "present_impersonal": "viiakse",
        "past_impersonal": "viidi",
        "quotative": "viivat",
        "present_participle": "viiv",
        "nud_participle": "viinud",
        "tud_participle": "viidud",
    }),
    # consonant stems
    ("kandma", {
        "da_infinitive": "kanda",
        "present": ["kannan", "kannad", "kannab", "kanname", "kannate", "kannavad"],
        "past": ["kandsin", "kandsid", "kandis", "kandsime", "kandsite", "kandsid"],
        "conditional": ["kannaksin", "kannaksid", "kannaks", "kannaksime", "kannaksite", "kannaksid"],
        "imperative": ["kanna", "kandku", "kandkem", "kandke"],
        "present_impersonal": "kantakse",
        "past_impersonal": "kanti",
        "quotative": "kandvat",
        "present_participle": "kandev",
        "nud_participle": "kandnud",
        "tud_participle": "kantud",
    }),
    ("petma", {
        "da_infinitive": "petta",
        "present": ["petan", "petad", "petab", "petame", "petate", "petavad"],
        "past": ["petsin", "petsid", "pettis", "petsime", "petsite", "petsid"],
        "conditional": ["petaksin", "petaksid", "petaks", "petaksime", "petaksite", "petaksid"],
        "imperative": ["peta", "petku", "petkem", "petke"],
        "present_impersonal": "petetakse",
        "past_impersonal": "peteti",
        "quotative": "petvat",
        "present_participle": "pettev",
        "nud_participle": "petnud",
        "tud_participle": "petetud",
    }),
    ("tõusma", {
        "da_infinitive": "tõusta",
        "present": ["tõusen", "tõused", "tõuseb", "tõuseme", "tõusete", "tõusevad"],
        "past": ["tõusin", "tõusid", "tõusis", "tõusime", "tõusite", "tõusid"],
        "conditional": ["tõuseksin", "tõuseksid", "tõuseks", "tõuseksime", "tõuseksite", "tõuseksid"],
        "imperative": ["tõuse", "tõusku", "tõuskem", "tõuske"],
        "present_impersonal": "tõustakse",
        "past_impersonal": "tõusti",
        "quotative": "tõusvat",
        "present_participle": "tõusev",
        "nud_participle": "tõusnud",
        "tud_participle": "tõustud",
    }),
])
def test_unknown_verbs_get_whole_tables(verb, cells):
    r = et(verb)
    assert r.known is False
    assert {name: getattr(r, name) for name in cells} == cells


# Verbs in none of the tables: the -i- and -u- verbs weaken a stop after a
# long monophthong (and the -i- verbs hk) in the present and the tud forms;
# a d or g after a short vowel falls before -e- and -u-, a d after a long
# monophthong before -i-; a two-syllable -sta- verb after a short vowel is
# of the -ata type.
@pytest.mark.parametrize(
    "verb,attribute,expected",
    [
        ("triikima", "present", ["triigin", "triigid", "triigib", "triigime", "triigite",
                                 "triigivad"]),
        ("triikima", "da_infinitive", "triikida"),
        ("triikima", "tud_participle", "triigitud"),
        ("pühkima", "present", ["pühin", "pühid", "pühib", "pühime", "pühite", "pühivad"]),
        ("pühkima", "past", ["pühkisin", "pühkisid", "pühkis", "pühkisime", "pühkisite",
                             "pühkisid"]),
        ("kraapima", "present", ["kraabin", "kraabid", "kraabib", "kraabime", "kraabite",
                                 "kraabivad"]),
        ("praadima", "present", ["praen", "praed", "praeb", "praeme", "praete", "praevad"]),
        ("praadima", "tud_participle", "praetud"),
        ("praadima", "da_infinitive", "praadida"),
        ("kuduma", "present", ["koon", "kood", "koob", "koome", "koote", "koovad"]),
        ("kuduma", "da_infinitive", "kududa"),
        ("kuduma", "tud_participle", "kootud"),
        ("kudema", "present", ["koen", "koed", "koeb", "koeme", "koete", "koevad"]),
        ("vastama", "da_infinitive", "vastata"),
        ("vastama", "imperative", ["vasta", "vastaku", "vastakem", "vastake"]),
        ("vastama", "present", ["vastan", "vastad", "vastab", "vastame", "vastate",
                                "vastavad"]),
        # a diphthong keeps its stop, and -u- verbs keep hk
        ("haukuma", "present_impersonal", "haukutakse"),
        ("tuhkuma", "present", ["tuhkun", "tuhkud", "tuhkub", "tuhkume", "tuhkute",
                                "tuhkuvad"]),
    ],
)
def test_unknown_gradation(verb, attribute, expected):
    r = zelvo.conjugate(verb, "est")
    assert not r.known
    assert getattr(r, attribute) == expected


# A long monophthong before t takes the -ata type with the t weakened
# (ootama, oodata, ootan); after a diphthong (kaotama, peatama) and before
# -st- the derived verbs keep -ada, and so do the listed jaatama, jäätama.
@pytest.mark.parametrize(
    "verb,da,present_1sg,tud,jussive",
    [
        ("ootama", "oodata", "ootan", "oodatud", "oodaku"),
        ("vaatama", "vaadata", "vaatan", "vaadatud", "vaadaku"),
        ("kaotama", "kaotada", "kaotan", "kaotatud", "kaotagu"),
        ("peatama", "peatada", "peatan", "peatatud", "peatagu"),
        ("austama", "austada", "austan", "austatud", "austagu"),
        ("jaatama", "jaatada", "jaatan", "jaatatud", "jaatagu"),
        ("jäätama", "jäätada", "jäätan", "jäätatud", "jäätagu"),
    ],
)
def test_long_vowel_before_t(verb, da, present_1sg, tud, jussive):
    r = zelvo.conjugate(verb, "est")
    assert (r.da_infinitive, r.present[0], r.tud_participle, r.imperative[1]) == (
        da, present_1sg, tud, jussive)


# The impersonal of a d-stem after a diphthong drops the d (sõudma: sõutud,
# sõutakse, sõuti), as hoidma (hoitud) does.
@pytest.mark.parametrize("verb,tud,takse,past", [
    ("sõudma", "sõutud", "sõutakse", "sõuti"),
    ("hoidma", "hoitud", "hoitakse", "hoiti"),
])
def test_d_stem_impersonal(verb, tud, takse, past):
    r = zelvo.conjugate(verb, "est")
    assert (r.tud_participle, r.present_impersonal, r.past_impersonal) == (tud, takse, past)
