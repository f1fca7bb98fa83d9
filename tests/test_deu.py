"""German, the default language: analysis of plain, prefixed, reflexive,
phrasal and zu-infinitive inputs, and the forms built from them."""

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["aufstehen", "gehen", "haben", "sein", "können", "arbeiten", "sich freuen", "verstehen"]


def de(word):
    return zelvo.conjugate(word)


def test_worked_example():
    r = de("aufstehen")
    assert r.present[0] == "stehe auf"
    assert r.past_participle == "aufgestanden"
    assert r.zu_infinitive == "aufzustehen"
    assert r.auxiliary == "sein"
    assert r.imperative_extended == ["stehen wir auf", "stehen Sie auf"]
    assert r.perfect[0] == "bin aufgestanden"
    assert r.konj2_future2[2] == "würde aufgestanden sein"
    assert repr(r) == 'Conjugation("aufstehen", auxiliary="sein")'


# infinitive: present row, preterite row
ROWS = [
    ("machen", ["mache", "machst", "macht", "machen", "macht", "machen"],
     ["machte", "machtest", "machte", "machten", "machtet", "machten"]),
    ("geben", ["gebe", "gibst", "gibt", "geben", "gebt", "geben"],
     ["gab", "gabst", "gab", "gaben", "gabt", "gaben"]),
    ("lesen", ["lese", "liest", "liest", "lesen", "lest", "lesen"],
     ["las", "lasest", "las", "lasen", "last", "lasen"]),
    ("halten", ["halte", "hältst", "hält", "halten", "haltet", "halten"],
     ["hielt", "hieltest", "hielt", "hielten", "hieltet", "hielten"]),
    ("können", ["kann", "kannst", "kann", "können", "könnt", "können"],
     ["konnte", "konntest", "konnte", "konnten", "konntet", "konnten"]),
    ("wissen", ["weiß", "weißt", "weiß", "wissen", "wisst", "wissen"],
     ["wusste", "wusstest", "wusste", "wussten", "wusstet", "wussten"]),
    ("brennen", ["brenne", "brennst", "brennt", "brennen", "brennt", "brennen"],
     ["brannte", "branntest", "brannte", "brannten", "branntet", "brannten"]),
    ("haben", ["habe", "hast", "hat", "haben", "habt", "haben"],
     ["hatte", "hattest", "hatte", "hatten", "hattet", "hatten"]),
    ("sein", ["bin", "bist", "ist", "sind", "seid", "sind"],
     ["war", "warst", "war", "waren", "wart", "waren"]),
    ("tun", ["tue", "tust", "tut", "tun", "tut", "tun"],
     ["tat", "tatest", "tat", "taten", "tatet", "taten"]),
    ("werden", ["werde", "wirst", "wird", "werden", "werdet", "werden"],
     ["wurde", "wurdest", "wurde", "wurden", "wurdet", "wurden"]),
    ("arbeiten", ["arbeite", "arbeitest", "arbeitet", "arbeiten", "arbeitet", "arbeiten"],
     ["arbeitete", "arbeitetest", "arbeitete", "arbeiteten", "arbeitetet", "arbeiteten"]),
    ("atmen", ["atme", "atmest", "atmet", "atmen", "atmet", "atmen"],
     ["atmete", "atmetest", "atmete", "atmeten", "atmetet", "atmeten"]),
    ("lernen", ["lerne", "lernst", "lernt", "lernen", "lernt", "lernen"],
     ["lernte", "lerntest", "lernte", "lernten", "lerntet", "lernten"]),
    ("reisen", ["reise", "reist", "reist", "reisen", "reist", "reisen"],
     ["reiste", "reistest", "reiste", "reisten", "reistet", "reisten"]),
    ("sammeln", ["sammle", "sammelst", "sammelt", "sammeln", "sammelt", "sammeln"],
     ["sammelte", "sammeltest", "sammelte", "sammelten", "sammeltet", "sammelten"]),
    ("wandern", ["wandere", "wanderst", "wandert", "wandern", "wandert", "wandern"],
     ["wanderte", "wandertest", "wanderte", "wanderten", "wandertet", "wanderten"]),
    ("knien", ["knie", "kniest", "kniet", "knien", "kniet", "knien"],
     ["kniete", "knietest", "kniete", "knieten", "knietet", "knieten"]),
    ("verstehen", ["verstehe", "verstehst", "versteht", "verstehen", "versteht", "verstehen"],
     ["verstand", "verstandest", "verstand", "verstanden", "verstandet", "verstanden"]),
    ("anrufen", ["rufe an", "rufst an", "ruft an", "rufen an", "ruft an", "rufen an"],
     ["rief an", "riefst an", "rief an", "riefen an", "rieft an", "riefen an"]),
    ("sich freuen",
     ["freue mich", "freust dich", "freut sich", "freuen uns", "freut euch", "freuen sich"],
     ["freute mich", "freutest dich", "freute sich", "freuten uns", "freutet euch",
      "freuten sich"]),
    ("sich anziehen",
     ["ziehe mich an", "ziehst dich an", "zieht sich an", "ziehen uns an", "zieht euch an",
      "ziehen sich an"],
     ["zog mich an", "zogst dich an", "zog sich an", "zogen uns an", "zogt euch an",
      "zogen sich an"]),
]


@pytest.mark.parametrize("word, present, preterite", ROWS)
def test_present_and_preterite(word, present, preterite):
    r = de(word)
    assert r.present == present
    assert r.preterite == preterite


# infinitive: past participle, auxiliary, zu-infinitive, singular and plural imperative,
# first-singular Konjunktiv I and II
FORMS = [
    ("machen", "gemacht", "haben", "zu machen", ["mach", "macht"], "mache", "machte"),
    ("geben", "gegeben", "haben", "zu geben", ["gib", "gebt"], "gebe", "gäbe"),
    ("fahren", "gefahren", "sein", "zu fahren", ["fahr", "fahrt"], "fahre", "führe"),
    ("reiten", "geritten", "sein", "zu reiten", ["reite", "reitet"], "reite", "ritte"),
    ("stehen", "gestanden", "haben", "zu stehen", ["steh", "steht"], "stehe", "stünde"),
    ("beginnen", "begonnen", "haben", "zu beginnen", ["beginn", "beginnt"], "beginne",
     "begänne"),
    ("verlieren", "verloren", "haben", "zu verlieren", ["verliere", "verliert"], "verliere",
     "verlöre"),
    ("können", "gekonnt", "haben", "zu können", [None, None], "könne", "könnte"),
    ("müssen", "gemusst", "haben", "zu müssen", [None, None], "müsse", "müsste"),
    ("brennen", "gebrannt", "haben", "zu brennen", ["brenn", "brennt"], "brenne", "brennte"),
    ("bringen", "gebracht", "haben", "zu bringen", ["bring", "bringt"], "bringe", "brächte"),
    ("haben", "gehabt", "haben", "zu haben", ["hab", "habt"], "habe", "hätte"),
    ("sein", "gewesen", "sein", "zu sein", ["sei", "seid"], "sei", "wäre"),
    ("werden", "geworden", "sein", "zu werden", ["werde", "werdet"], "werde", "würde"),
    ("tun", "getan", "haben", "zu tun", ["tu", "tut"], "tue", "täte"),
    ("studieren", "studiert", "haben", "zu studieren", ["studiere", "studiert"], "studiere",
     "studierte"),
    ("zieren", "geziert", "haben", "zu zieren", ["zier", "ziert"], "ziere", "zierte"),
    ("sammeln", "gesammelt", "haben", "zu sammeln", ["sammle", "sammelt"], "sammle",
     "sammelte"),
    ("entschuldigen", "entschuldigt", "haben", "zu entschuldigen",
     ["entschuldige", "entschuldigt"], "entschuldige", "entschuldigte"),
    ("reden", "geredet", "haben", "zu reden", ["rede", "redet"], "rede", "redete"),
    ("managen", "gemanagt", "haben", "zu managen", ["manage", "managt"], "manage", "managte"),
    ("aufstehen", "aufgestanden", "sein", "aufzustehen", ["steh auf", "steht auf"],
     "stehe auf", "stünde auf"),
    ("verstehen", "verstanden", "haben", "zu verstehen", ["versteh", "versteht"], "verstehe",
     "verstünde"),
    ("bereiten", "bereitet", "haben", "zu bereiten", ["bereite", "bereitet"], "bereite",
     "bereitete"),
    ("beten", "gebetet", "haben", "zu beten", ["bete", "betet"], "bete", "betete"),
    ("ausprobieren", "ausprobiert", "haben", "auszuprobieren",
     ["probiere aus", "probiert aus"], "probiere aus", "probierte aus"),
    ("obsiegen", "obsiegt", "haben", "obzusiegen", ["obsieg", "obsiegt"], "obsiege", "obsiegte"),
    ("uraufführen", "uraufgeführt", "haben", "uraufzuführen", ["uraufführ", "uraufführt"],
     "uraufführe", "uraufführte"),
    ("veranlassen", "veranlasst", "haben", "zu veranlassen", ["veranlass", "veranlasst"],
     "veranlasse", "veranlasste"),
    ("übersetzen", "übersetzt", "haben", "zu übersetzen", ["übersetz", "übersetzt"],
     "übersetze", "übersetzte"),
    ("unterbringen", "untergebracht", "haben", "unterzubringen",
     ["bring unter", "bringt unter"], "bringe unter", "brächte unter"),
    ("hinzufügen", "hinzugefügt", "haben", "hinzuzufügen", ["füg hinzu", "fügt hinzu"],
     "füge hinzu", "fügte hinzu"),
    ("vorbeikommen", "vorbeigekommen", "sein", "vorbeizukommen",
     ["komm vorbei", "kommt vorbei"], "komme vorbei", "käme vorbei"),
    ("anerkennen", "anerkannt", "haben", "anzuerkennen", ["erkenn an", "erkennt an"],
     "erkenne an", "erkennte an"),
    ("teilnehmen", "teilgenommen", "haben", "teilzunehmen", ["nimm teil", "nehmt teil"],
     "nehme teil", "nähme teil"),
    ("kennenlernen", "kennengelernt", "haben", "kennenzulernen",
     ["lern kennen", "lernt kennen"], "lerne kennen", "lernte kennen"),
    ("antun", "angetan", "haben", "anzutun", ["tu an", "tut an"], "tue an", "täte an"),
    ("sich waschen", "sich gewaschen", "haben", "sich zu waschen",
     ["wasch dich", "wascht euch"], "wasche mich", "wüsche mich"),
    ("sich anziehen", "sich angezogen", "haben", "sich anzuziehen",
     ["zieh dich an", "zieht euch an"], "ziehe mich an", "zöge mich an"),
    ("Rad fahren", "Rad gefahren", "sein", "Rad zu fahren", ["fahr Rad", "fahrt Rad"],
     "fahre Rad", "führe Rad"),
    ("spazieren gehen", "spazieren gegangen", "sein", "spazieren zu gehen",
     ["geh spazieren", "geht spazieren"], "gehe spazieren", "ginge spazieren"),
]


@pytest.mark.parametrize("word, participle, aux, zu, imperative, k1, k2", FORMS)
def test_nonfinite_forms_and_moods(word, participle, aux, zu, imperative, k1, k2):
    r = de(word)
    assert r.past_participle == participle
    assert r.auxiliary == aux
    assert r.perfect_infinitive == participle + " " + aux
    assert r.zu_infinitive == zu
    assert r.imperative == imperative
    assert r.konjunktiv1[0] == k1
    assert r.konjunktiv2[0] == k2


def test_reflexive_verb_throughout():
    r = de("sich waschen")
    assert r.infinitive == "sich waschen"
    assert r.present[0] == "wasche mich"
    assert r.perfect == ["habe mich gewaschen", "hast dich gewaschen", "hat sich gewaschen",
                         "haben uns gewaschen", "habt euch gewaschen", "haben sich gewaschen"]
    assert r.future1[3] == "werden uns waschen"
    assert r.future2[4] == "werdet euch gewaschen haben"
    assert r.perfect_infinitive == "sich gewaschen haben"
    assert r.imperative_extended == ["waschen wir uns", "waschen Sie sich"]
    assert r.present_participle == "sich waschend"


def test_analytic_tenses():
    r = de("gehen")
    assert r.perfect[1] == "bist gegangen"
    assert r.pluperfect[0] == "war gegangen"
    assert r.future1[2] == "wird gehen"
    assert r.future2[5] == "werden gegangen sein"
    assert r.wuerde[0] == "würde gehen"
    assert r.konj1_perfect[2] == "sei gegangen"
    assert r.konj1_future[1] == "werdest gehen"
    assert r.konj2_pluperfect[0] == "wäre gegangen"
    assert r.konj2_future2[3] == "würden gegangen sein"
    h = de("machen")
    assert h.perfect[2] == "hat gemacht"
    assert h.konj1_perfect[0] == "habe gemacht"
    assert h.konj2_pluperfect[1] == "hättest gemacht"


@pytest.mark.parametrize("word, participle", [
    ("sein", "seiend"), ("tun", "tuend"), ("werden", "werdend"), ("machen", "machend"),
    ("antun", "antuend"), ("dasein", "daseiend"), ("aufstehen", "aufstehend"),
    ("sammeln", "sammelnd"),
])
def test_present_participle(word, participle):
    assert de(word).present_participle == participle


@pytest.mark.parametrize("variant, same_as", [
    ("  machen ", "machen"), ("Machen", "machen"), ("MACHEN", "machen"),
    ("zu gehen", "gehen"), ("Zu gehen", "gehen"), ("aufzustehen", "aufstehen"),
    ("sich  waschen", "sich waschen"), ("Sich waschen", "sich waschen"),
    ("sich zu waschen", "sich waschen"), ("ÜBERSETZEN", "übersetzen"),
    ("zu  Rad fahren", "Rad fahren"), ("\tRad fahren\n", "Rad fahren"),
])
def test_input_normalisation(variant, same_as):
    a, b = de(variant), de(same_as)
    for name in ("infinitive", "present", "preterite", "perfect", "zu_infinitive",
                 "imperative", "konj2_future2"):
        assert getattr(a, name) == getattr(b, name), name


def test_prefix_search_prefers_longest_prefix():
    assert de("übereinstimmen").present[0] == "stimme überein"
    assert de("auseinandersetzen").present[0] == "setze auseinander"


# The message quotes the input as Python's repr shows it (cut at 60
# characters) and says why it is refused.
SHAPE = "(a German infinitive ends in -en or -n, like gehen, wandern or tun)"


@pytest.mark.parametrize("word, message", [
    ("", "not a German infinitive: '' (empty input)"),
    ("   ", "not a German infinitive: '   ' (empty input)"),
    ("en", f"not a German infinitive: 'en' {SHAPE}"),
    ("xy", f"not a German infinitive: 'xy' {SHAPE}"),
    ("sich", f"not a German infinitive: 'sich' {SHAPE}"),
    ("Haus", f"not a German infinitive: 'Haus' {SHAPE}"),
    ("sich Haus", f"not a German infinitive: 'sich Haus' {SHAPE}"),
    ("zu", f"not a German infinitive: 'zu' {SHAPE}"),
    # Refused before analysis: the character that German does not write.
    ("gehen\x00x", "not a German infinitive: 'gehen\\x00x' "
                   "(holds U+0000 <control>, which German does not write)"),
    ("ge\nhen", "not a German infinitive: 'ge\\nhen' "
                "(holds U+000A <control>, which German does not write)"),
    ("sich\u00a0waschen", "not a German infinitive: 'sich\\xa0waschen' "
                          "(holds U+00A0 NO-BREAK SPACE, which German does not write)"),
    ("Rad\tfahren", "not a German infinitive: 'Rad\\tfahren' "
                    "(holds U+0009 <control>, which German does not write)"),
    ("ge\x1b[31mhen", "not a German infinitive: 'ge\\x1b[31mhen' "
                      "(holds U+001B <control>, which German does not write)"),
    ("beİächeln", "not a German infinitive: 'beİächeln' "
                  "(holds U+0130 LATIN CAPITAL LETTER I WITH DOT ABOVE, which German does not write)"),
    # the common shape, not an escape of another language (cre\u{301}er);
    # the reason is about the input as typed
    ("cre\u0301er", "not a German infinitive: 'cre\u0301er' "
                    "(holds U+0301 COMBINING ACUTE ACCENT, which German does not write)"),
    ("spielen" * 40, "not a German infinitive: " + repr("spielen" * 40)[:59] + "…"
                     " (longer than 256 characters)"),
])
def test_errors(word, message):
    with pytest.raises(ValueError) as info:
        de(word)
    assert str(info.value) == message


def test_every_cell_is_a_string():
    for word in ("aufstehen", "sich waschen", "können", "sein"):
        r = de(word)
        for name in type(r)._fields:
            value = getattr(r, name)
            cells = value if isinstance(value, list) else [value]
            assert all(c is None or (isinstance(c, str) and c) for c in cells), name


# The auxiliary: an override for the whole word wins over its base's.
@pytest.mark.parametrize("word, first_perfect", [
    ("folgen", "bin gefolgt"), ("verfolgen", "habe verfolgt"), ("befolgen", "habe befolgt"),
    ("kommen", "bin gekommen"), ("bekommen", "habe bekommen"),
    ("treten", "habe getreten"), ("eintreten", "bin eingetreten"),
    ("betreten", "habe betreten"), ("stehen", "habe gestanden"),
    ("entstehen", "bin entstanden"), ("reisen", "bin gereist"), ("bereisen", "habe bereist"),
    ("sich beeilen", "habe mich beeilt"), ("frieren", "habe gefroren"),
    ("erfrieren", "bin erfroren"), ("verlöschen", "bin verloschen"),
    ("stürzen", "bin gestürzt"), ("sich stürzen", "habe mich gestürzt"),
    ("umziehen", "bin umgezogen"), ("sich umziehen", "habe mich umgezogen"),
    ("sich verlaufen", "habe mich verlaufen"),
])
def test_auxiliary_choice(word, first_perfect):
    assert de(word).perfect[0] == first_perfect


# Verbs a careful reader checked: particles outside the prefix table,
# per-verb separability, simple verbs that only look prefixed, loans without
# a stressed first syllable, and single irregular rows.
@pytest.mark.parametrize("word, attribute, cell, expected", [
    ("stattfinden", "perfect", 2, "hat stattgefunden"),
    ("wertschätzen", "past_participle", None, "wertgeschätzt"),
    ("hängenbleiben", "perfect", 2, "ist hängengeblieben"),
    ("vorwärtsgehen", "present", 0, "gehe vorwärts"),
    ("hintenanstehen", "present", 2, "steht hintenan"),
    ("dreinreden", "preterite", 1, "redetest drein"),
    ("spitzbekommen", "perfect", 0, "habe spitzbekommen"),
    ("eislaufen", "perfect", 2, "ist eisgelaufen"),
    ("kopfstehen", "present", 0, "stehe kopf"),
    ("leidtun", "perfect", 2, "hat leidgetan"),
    ("aussäen", "present", 0, "säe aus"),
    ("ausspionieren", "present", 0, "spioniere aus"),
    ("einkalkulieren", "present", 2, "kalkuliert ein"),
    ("aussortieren", "preterite", 0, "sortierte aus"),
    ("umorganisieren", "zu_infinitive", None, "umzuorganisieren"),
    ("vorformulieren", "present", 1, "formulierst vor"),
    ("wiederherstellen", "present", 0, "stelle wieder her"),
    ("wiederauftauchen", "perfect", 2, "ist wiederaufgetaucht"),
    ("vollschmieren", "past_participle", None, "vollgeschmiert"),
    ("untersinken", "perfect", 2, "ist untergesunken"),
    ("überfließen", "present", 2, "fließt über"),
    ("umzäunen", "present", 0, "umzäune"),
    ("kundschaften", "past_participle", None, "gekundschaftet"),
    ("geistern", "past_participle", None, "gegeistert"),
    ("beuteln", "past_participle", None, "gebeutelt"),
    ("bemitleiden", "preterite", 0, "bemitleidete"),
    ("beherbergen", "present", 1, "beherbergst"),
    ("relaxen", "past_participle", None, "relaxt"),
    ("promoten", "past_participle", None, "promotet"),
    ("pediküren", "past_participle", None, "pedikürt"),
    ("baldowern", "past_participle", None, "baldowert"),
    ("outsourcen", "imperative", 0, "outsource"),
    ("missverstehen", "zu_infinitive", None, "misszuverstehen"),
    ("erküren", "perfect", 0, "habe erkoren"),
])
def test_audited_verbs(word, attribute, cell, expected):
    value = getattr(de(word), attribute)
    assert (value if cell is None else value[cell]) == expected


@pytest.mark.parametrize("word, known", [
    ("sein", True),              # tabulated whole
    ("bleiben", True),           # a strong row of the lexicon
    ("stylen", True),            # a weak row of its own
    ("abmagern", True),          # only its auxiliary is listed
    ("umgarnen", True),          # a prefix override
    ("abalienieren", True),      # attested in the source, conjugated by rule
    ("zurückbleiben", True),     # prefix on a lexicon verb
    ("sich freuen", True),       # reflexive on an attested verb
    ("Rad fahren", True),        # a phrase of the source
    ("zu bleiben", True),
    ("magern", False),           # the base of abmagern is in no table
    ("schlorpen", False),
    ("verschlorpen", False),
    ("sich schlorpen", False),
])
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert de(word).known is known


# Verbs in no table, one of each weak class: their forms come from the spelling alone.
UNKNOWN_VERBS = [
    ('faxen', {  # stem in -x: the -st of du fuses to -t
        'present': ['faxe', 'faxt', 'faxt', 'faxen', 'faxt', 'faxen'],
        'preterite': ['faxte', 'faxtest', 'faxte', 'faxten', 'faxtet', 'faxten'],
        'konjunktiv1': ['faxe', 'faxest', 'faxe', 'faxen', 'faxet', 'faxen'],
        'imperative': ['fax', 'faxt'],
        'past_participle': 'gefaxt',
        'zu_infinitive': 'zu faxen',
        'auxiliary': 'haben',
    }),
    ('rasten', {  # stem in -t: an -e- before -st and -t
        'present': ['raste', 'rastest', 'rastet', 'rasten', 'rastet', 'rasten'],
        'preterite': ['rastete', 'rastetest', 'rastete', 'rasteten', 'rastetet', 'rasteten'],
        'konjunktiv1': ['raste', 'rastest', 'raste', 'rasten', 'rastet', 'rasten'],
        'imperative': ['raste', 'rastet'],
        'past_participle': 'gerastet',
        'zu_infinitive': 'zu rasten',
        'auxiliary': 'haben',
    }),
    ('rechnen', {  # consonant + n: an -e- as after a dental
        'present': ['rechne', 'rechnest', 'rechnet', 'rechnen', 'rechnet', 'rechnen'],
        'preterite': ['rechnete', 'rechnetest', 'rechnete', 'rechneten', 'rechnetet', 'rechneten'],
        'konjunktiv1': ['rechne', 'rechnest', 'rechne', 'rechnen', 'rechnet', 'rechnen'],
        'imperative': ['rechne', 'rechnet'],
        'past_participle': 'gerechnet',
        'zu_infinitive': 'zu rechnen',
        'auxiliary': 'haben',
    }),
    ('kopieren', {  # -ieren: no ge- in the participle
        'present': ['kopiere', 'kopierst', 'kopiert', 'kopieren', 'kopiert', 'kopieren'],
        'preterite': ['kopierte', 'kopiertest', 'kopierte', 'kopierten', 'kopiertet', 'kopierten'],
        'konjunktiv1': ['kopiere', 'kopierest', 'kopiere', 'kopieren', 'kopieret', 'kopieren'],
        'imperative': ['kopiere', 'kopiert'],
        'past_participle': 'kopiert',
        'zu_infinitive': 'zu kopieren',
        'auxiliary': 'haben',
    }),
    ('pflastern', {  # -ern
        'present': ['pflastere', 'pflasterst', 'pflastert', 'pflastern', 'pflastert', 'pflastern'],
        'preterite': ['pflasterte', 'pflastertest', 'pflasterte', 'pflasterten', 'pflastertet', 'pflasterten'],
        'imperative': ['pflastere', 'pflastert'],
        'past_participle': 'gepflastert',
        'zu_infinitive': 'zu pflastern',
        'auxiliary': 'haben',
    }),
    ('bügeln', {  # -eln: ich bügle
        'present': ['bügle', 'bügelst', 'bügelt', 'bügeln', 'bügelt', 'bügeln'],
        'preterite': ['bügelte', 'bügeltest', 'bügelte', 'bügelten', 'bügeltet', 'bügelten'],
        'imperative': ['bügle', 'bügelt'],
        'past_participle': 'gebügelt',
        'zu_infinitive': 'zu bügeln',
        'auxiliary': 'haben',
    }),
    ('blühen', {  # stem in a vowel + h
        'present': ['blühe', 'blühst', 'blüht', 'blühen', 'blüht', 'blühen'],
        'preterite': ['blühte', 'blühtest', 'blühte', 'blühten', 'blühtet', 'blühten'],
        'konjunktiv1': ['blühe', 'blühest', 'blühe', 'blühen', 'blühet', 'blühen'],
        'imperative': ['blüh', 'blüht'],
        'past_participle': 'geblüht',
        'zu_infinitive': 'zu blühen',
        'auxiliary': 'haben',
    }),
    ('verkaufen', {  # inseparable prefix: no ge-
        'present': ['verkaufe', 'verkaufst', 'verkauft', 'verkaufen', 'verkauft', 'verkaufen'],
        'preterite': ['verkaufte', 'verkauftest', 'verkaufte', 'verkauften', 'verkauftet', 'verkauften'],
        'konjunktiv1': ['verkaufe', 'verkaufest', 'verkaufe', 'verkaufen', 'verkaufet', 'verkaufen'],
        'imperative': ['verkauf', 'verkauft'],
        'past_participle': 'verkauft',
        'zu_infinitive': 'zu verkaufen',
        'auxiliary': 'haben',
    }),
    ('nachrechnen', {  # separable prefix: split in the finite forms
        'present': ['rechne nach', 'rechnest nach', 'rechnet nach', 'rechnen nach', 'rechnet nach', 'rechnen nach'],
        'preterite': ['rechnete nach', 'rechnetest nach', 'rechnete nach', 'rechneten nach', 'rechnetet nach', 'rechneten nach'],
        'konjunktiv1': ['rechne nach', 'rechnest nach', 'rechne nach', 'rechnen nach', 'rechnet nach', 'rechnen nach'],
        'imperative': ['rechne nach', 'rechnet nach'],
        'past_participle': 'nachgerechnet',
        'zu_infinitive': 'nachzurechnen',
        'auxiliary': 'haben',
    }),
]


@pytest.mark.parametrize("verb, cells", UNKNOWN_VERBS)
def test_unknown_verbs_get_whole_tables(verb, cells):
    result = de(verb)
    assert result.known is False
    for attribute, expected in cells.items():
        assert getattr(result, attribute) == expected, attribute
