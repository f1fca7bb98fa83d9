"""French: the three regular patterns, the principal-part lexicon with its
families, alternations, elision, pronominal verbs, compound tenses and the
defective cells."""

import pathlib

import pytest

import zelvo

# Common verbs, timed by bench/bench.py.
BENCH_VERBS = ["parler", "finir", "être", "avoir", "aller", "se lever", "venir", "prendre"]

DASH = "—"
LEXICON = pathlib.Path(__file__).resolve().parent.parent / "data" / "fra" / "lexicon.tsv"


def fr(word):
    return zelvo.conjugate(word, "fra")


# ---- main paths ------------------------------------------------------------


def test_parler_whole_table():
    r = fr("parler")
    assert (r.infinitive, r.auxiliary, r.present_participle, r.past_participle) == (
        "parler", "avoir", "parlant", "parlé")
    assert r.imperative == ["parle", "parlons", "parlez"]
    assert r.present == ["parle", "parles", "parle", "parlons", "parlez", "parlent"]
    assert r.imperfect == ["parlais", "parlais", "parlait", "parlions", "parliez", "parlaient"]
    assert r.past_historic == ["parlai", "parlas", "parla", "parlâmes", "parlâtes", "parlèrent"]
    assert r.future == ["parlerai", "parleras", "parlera", "parlerons", "parlerez", "parleront"]
    assert r.conditional == ["parlerais", "parlerais", "parlerait", "parlerions", "parleriez",
                             "parleraient"]
    assert r.subjunctive_present == ["parle", "parles", "parle", "parlions", "parliez", "parlent"]
    assert r.subjunctive_imperfect == ["parlasse", "parlasses", "parlât", "parlassions",
                                       "parlassiez", "parlassent"]
    assert r.passe_compose == ["ai parlé", "as parlé", "a parlé", "avons parlé", "avez parlé",
                               "ont parlé"]
    assert r.plus_que_parfait[0] == "avais parlé"
    assert r.passe_anterieur[0] == "eus parlé"
    assert r.futur_anterieur[0] == "aurai parlé"
    assert r.conditionnel_passe[5] == "auraient parlé"
    assert r.subjonctif_passe[2] == "ait parlé"
    assert r.subjonctif_plus_que_parfait[2] == "eût parlé"


def test_finir_and_rendre():
    r = fr("finir")
    assert r.present == ["finis", "finis", "finit", "finissons", "finissez", "finissent"]
    assert r.imperfect[0] == "finissais"
    assert r.future[0] == "finirai"
    assert r.past_historic == ["finis", "finis", "finit", "finîmes", "finîtes", "finirent"]
    assert r.subjunctive_present[3] == "finissions"
    assert r.subjunctive_imperfect[2] == "finît"
    assert (r.present_participle, r.past_participle) == ("finissant", "fini")
    assert r.imperative == ["finis", "finissons", "finissez"]
    r = fr("rendre")
    assert r.present == ["rends", "rends", "rend", "rendons", "rendez", "rendent"]
    assert (r.future[0], r.conditional[2], r.past_participle) == ("rendrai", "rendrait", "rendu")
    assert r.past_historic[3] == "rendîmes"
    assert r.imperative == ["rends", "rendons", "rendez"]


# ---- alternations at the stem ----------------------------------------------


@pytest.mark.parametrize(
    "verb,attr,slot,form",
    [
        ("manger", "present", 3, "mangeons"),
        ("manger", "imperfect", 0, "mangeais"),
        ("manger", "past_historic", 3, "mangeâmes"),
        ("manger", "past_historic", 5, "mangèrent"),
        ("manger", "present_participle", None, "mangeant"),
        ("commencer", "present", 3, "commençons"),
        ("commencer", "past_historic", 2, "commença"),
        ("commencer", "subjunctive_imperfect", 2, "commençât"),
        ("lever", "present", 0, "lève"),
        ("lever", "present", 3, "levons"),
        ("lever", "present", 5, "lèvent"),
        ("lever", "subjunctive_present", 0, "lève"),
        ("lever", "subjunctive_present", 3, "levions"),
        ("lever", "future", 0, "lèverai"),
        ("lever", "imperative", 0, "lève"),
        ("céder", "present", 0, "cède"),
        ("céder", "present", 4, "cédez"),
        ("céder", "future", 0, "céderai"),
        ("sevrer", "present", 0, "sèvre"),
        ("célébrer", "present", 2, "célèbre"),
        ("régner", "present", 2, "règne"),
        ("sécher", "present", 2, "sèche"),
        ("léguer", "present", 0, "lègue"),
        ("protéger", "present", 0, "protège"),
        ("protéger", "present", 3, "protégeons"),
        ("dépecer", "present", 0, "dépèce"),
        ("dépecer", "present", 3, "dépeçons"),
        ("appeler", "present", 0, "appelle"),
        ("appeler", "present", 3, "appelons"),
        ("appeler", "future", 0, "appellerai"),
        ("jeter", "present", 5, "jettent"),
        ("jeter", "future", 3, "jetterons"),
        ("acheter", "present", 0, "achète"),
        ("acheter", "future", 0, "achèterai"),
        ("racheter", "present", 0, "rachète"),
        ("empaqueter", "present", 0, "empaquète"),
        ("geler", "present", 2, "gèle"),
        ("déceler", "present", 2, "décèle"),
        ("payer", "present", 0, "paie"),
        ("payer", "future", 0, "paierai"),
        ("payer", "present", 3, "payons"),
        ("employer", "present", 5, "emploient"),
        ("essuyer", "conditional", 0, "essuierais"),
        ("grasseyer", "present", 0, "grasseye"),
        ("grasseyer", "future", 0, "grasseyerai"),
        ("aimer", "present", 0, "aime"),
        ("chercher", "present", 0, "cherche"),
        ("tester", "present", 0, "teste"),
        ("créer", "present", 0, "crée"),
        ("vexer", "present", 0, "vexe"),
    ],
)
def test_alternations(verb, attr, slot, form):
    value = getattr(fr(verb), attr)
    assert (value if slot is None else value[slot]) == form


# ---- the lexicon and its families --------------------------------------------


@pytest.mark.parametrize(
    "verb,present,future,ps1,pp",
    [
        ("aller", ["vais", "vas", "va", "allons", "allez", "vont"], "irai", "allai", "allé"),
        ("envoyer", ["envoie", "envoies", "envoie", "envoyons", "envoyez", "envoient"], "enverrai",
         "envoyai", "envoyé"),
        ("renvoyer", ["renvoie", "renvoies", "renvoie", "renvoyons", "renvoyez", "renvoient"],
         "renverrai", "renvoyai", "renvoyé"),
        ("être", ["suis", "es", "est", "sommes", "êtes", "sont"], "serai", "fus", "été"),
        ("avoir", ["ai", "as", "a", "avons", "avez", "ont"], "aurai", "eus", "eu"),
        ("écrire", ["écris", "écris", "écrit", "écrivons", "écrivez", "écrivent"], "écrirai",
         "écrivis", "écrit"),
        ("conduire", ["conduis", "conduis", "conduit", "conduisons", "conduisez", "conduisent"],
         "conduirai", "conduisis", "conduit"),
        ("conclure", ["conclus", "conclus", "conclut", "concluons", "concluez", "concluent"],
         "conclurai", "conclus", "conclu"),
        ("recevoir", ["reçois", "reçois", "reçoit", "recevons", "recevez", "reçoivent"],
         "recevrai", "reçus", "reçu"),
        ("peindre", ["peins", "peins", "peint", "peignons", "peignez", "peignent"], "peindrai",
         "peignis", "peint"),
        ("joindre", ["joins", "joins", "joint", "joignons", "joignez", "joignent"], "joindrai",
         "joignis", "joint"),
        ("craindre", ["crains", "crains", "craint", "craignons", "craignez", "craignent"],
         "craindrai", "craignis", "craint"),
        ("prendre", ["prends", "prends", "prend", "prenons", "prenez", "prennent"], "prendrai",
         "pris", "pris"),
        ("faire", ["fais", "fais", "fait", "faisons", "faites", "font"], "ferai", "fis", "fait"),
        ("dire", ["dis", "dis", "dit", "disons", "dites", "disent"], "dirai", "dis", "dit"),
        ("interdire", ["interdis", "interdis", "interdit", "interdisons", "interdisez",
                       "interdisent"], "interdirai", "interdis", "interdit"),
        ("mettre", ["mets", "mets", "met", "mettons", "mettez", "mettent"], "mettrai", "mis", "mis"),
        ("naître", ["nais", "nais", "naît", "naissons", "naissez", "naissent"], "naîtrai",
         "naquis", "né"),
        ("connaître", ["connais", "connais", "connaît", "connaissons", "connaissez",
                       "connaissent"], "connaîtrai", "connus", "connu"),
        ("apparaître", ["apparais", "apparais", "apparaît", "apparaissons", "apparaissez",
                        "apparaissent"], "apparaîtrai", "apparus", "apparu"),
        ("coudre", ["couds", "couds", "coud", "cousons", "cousez", "cousent"], "coudrai",
         "cousis", "cousu"),
        ("moudre", ["mouds", "mouds", "moud", "moulons", "moulez", "moulent"], "moudrai",
         "moulus", "moulu"),
        ("venir", ["viens", "viens", "vient", "venons", "venez", "viennent"], "viendrai", "vins",
         "venu"),
        ("partir", ["pars", "pars", "part", "partons", "partez", "partent"], "partirai", "partis",
         "parti"),
        ("sortir", ["sors", "sors", "sort", "sortons", "sortez", "sortent"], "sortirai", "sortis",
         "sorti"),
        ("voir", ["vois", "vois", "voit", "voyons", "voyez", "voient"], "verrai", "vis", "vu"),
        ("prévoir", ["prévois", "prévois", "prévoit", "prévoyons", "prévoyez", "prévoient"],
         "prévoirai", "prévis", "prévu"),
        ("croître", ["croîs", "croîs", "croît", "croissons", "croissez", "croissent"],
         "croîtrai", "crûs", "crû"),
        ("accroître", ["accrois", "accrois", "accroît", "accroissons", "accroissez",
                       "accroissent"], "accroîtrai", "accrus", "accru"),
        ("accroitre", ["accrois", "accrois", "accroit", "accroissons", "accroissez",
                       "accroissent"], "accroitrai", "accrus", "accru"),
        ("amuïr", ["amuïs", "amuïs", "amuït", "amuïssons", "amuïssez", "amuïssent"], "amuïrai",
         "amuïs", "amuï"),
        ("acquérir", ["acquiers", "acquiers", "acquiert", "acquérons", "acquérez", "acquièrent"],
         "acquerrai", "acquis", "acquis"),
        ("résoudre", ["résous", "résous", "résout", "résolvons", "résolvez", "résolvent"],
         "résoudrai", "résolus", "résolu"),
    ],
)
def test_lexicon_rows(verb, present, future, ps1, pp):
    r = fr(verb)
    assert r.present == present
    assert (r.future[0], r.past_historic[0], r.past_participle) == (future, ps1, pp)


@pytest.mark.parametrize(
    "verb,past_historic,subjunctive_imperfect",
    [
        ("faire", ["fis", "fis", "fit", "fîmes", "fîtes", "firent"],
         ["fisse", "fisses", "fît", "fissions", "fissiez", "fissent"]),
        ("venir", ["vins", "vins", "vint", "vînmes", "vîntes", "vinrent"],
         ["vinsse", "vinsses", "vînt", "vinssions", "vinssiez", "vinssent"]),
        ("croître", ["crûs", "crûs", "crût", "crûmes", "crûtes", "crûrent"],
         ["crûsse", "crûsses", "crût", "crûssions", "crûssiez", "crûssent"]),
        ("recevoir", ["reçus", "reçus", "reçut", "reçûmes", "reçûtes", "reçurent"],
         ["reçusse", "reçusses", "reçût", "reçussions", "reçussiez", "reçussent"]),
        ("aller", ["allai", "allas", "alla", "allâmes", "allâtes", "allèrent"],
         ["allasse", "allasses", "allât", "allassions", "allassiez", "allassent"]),
        ("ouïr", ["ouïs", "ouïs", "ouït", "ouïmes", "ouïtes", "ouïrent"],
         ["ouïsse", "ouïsses", "ouït", "ouïssions", "ouïssiez", "ouïssent"]),
    ],
)
def test_passe_simple_series(verb, past_historic, subjunctive_imperfect):
    r = fr(verb)
    assert r.past_historic == past_historic
    assert r.subjunctive_imperfect == subjunctive_imperfect


@pytest.mark.parametrize("verb", ["être", "avoir"])
def test_etre_avoir_from_their_rows(verb):
    r = fr(verb)
    expected = {
        "être": ("étais", ["sois", "sois", "soit", "soyons", "soyez", "soient"],
                 ["sois", "soyons", "soyez"], "étant", "ai été"),
        "avoir": ("avais", ["aie", "aies", "ait", "ayons", "ayez", "aient"],
                  ["aie", "ayons", "ayez"], "ayant", "ai eu"),
    }[verb]
    assert (r.imperfect[0], r.subjunctive_present, r.imperative, r.present_participle,
            r.passe_compose[0]) == expected
    assert r.auxiliary == "avoir"


def test_revenir_is_re_plus_venir_with_etre():
    venir, revenir = fr("venir"), fr("revenir")
    for attr in ["present", "imperfect", "past_historic", "future", "conditional",
                 "subjunctive_present", "subjunctive_imperfect"]:
        assert getattr(revenir, attr) == ["re" + f for f in getattr(venir, attr)]
    assert revenir.imperative == ["re" + f for f in venir.imperative]
    assert (revenir.past_participle, revenir.present_participle) == ("revenu", "revenant")
    assert revenir.auxiliary == "être"
    assert revenir.passe_compose == ["suis revenu", "es revenu", "est revenu", "sommes revenus",
                                     "êtes revenus", "sont revenus"]


def test_convenir_takes_avoir():
    r = fr("convenir")
    assert r.present[0] == "conviens"
    assert r.auxiliary == "avoir"
    assert r.passe_compose[3] == "avons convenu"


@pytest.mark.parametrize(
    "verb,present_1pl,auxiliary",
    [
        ("répartir", "répartissons", "avoir"),
        ("assortir", "assortissons", "avoir"),
        ("asservir", "asservissons", "avoir"),
        ("partir", "partons", "être"),
        ("repartir", "repartons", "être"),
        ("ressortir", "ressortons", "être"),
        ("servir", "servons", "avoir"),
        ("desservir", "desservons", "avoir"),
        ("couvrir", "couvrons", "avoir"),
    ],
)
def test_ir_exceptions_against_families(verb, present_1pl, auxiliary):
    r = fr(verb)
    assert (r.present[3], r.auxiliary) == (present_1pl, auxiliary)


def test_asseoir_uses_the_first_row():
    r = fr("asseoir")
    assert r.present == ["assieds", "assieds", "assied", "asseyons", "asseyez", "asseyent"]
    assert r.future[0] == "assiérai"
    r = fr("s'asseoir")
    assert r.present[0] == "m'assieds"
    assert r.passe_compose[3] == "nous sommes assis"
    assert r.imperative == ["assieds-toi", "asseyons-nous", "asseyez-vous"]


# ---- defective cells -----------------------------------------------------------


def test_falloir_masks_the_missing_persons():
    r = fr("falloir")
    assert r.present == [DASH, DASH, "faut", DASH, DASH, DASH]
    for attr in ["imperfect", "past_historic", "future", "conditional", "subjunctive_present",
                 "subjunctive_imperfect", "passe_compose", "plus_que_parfait", "passe_anterieur",
                 "futur_anterieur", "conditionnel_passe", "subjonctif_passe",
                 "subjonctif_plus_que_parfait"]:
        row = getattr(r, attr)
        assert [row[i] for i in (0, 1, 3, 4, 5)] == [DASH] * 5, attr
    assert (r.imperfect[2], r.future[2], r.past_historic[2], r.subjunctive_present[2]) == (
        "fallait", "faudra", "fallut", "faille")
    assert (r.subjunctive_imperfect[2], r.passe_compose[2]) == ("fallût", "a fallu")
    assert r.imperative == [None, None, None]


@pytest.mark.parametrize(
    "verb,attr,expected",
    [
        # no passé simple: the cells are dashes, not "—s" or "—rent"
        ("traire", "past_historic", [DASH] * 6),
        ("traire", "subjunctive_imperfect", [DASH] * 6),
        ("extraire", "present", ["extrais", "extrais", "extrait", "extrayons", "extrayez",
                                 "extraient"]),
        ("extraire", "past_historic", [DASH] * 6),
        # frire: no plural present, so no imperfect stem and no subjunctive
        ("frire", "present", ["fris", "fris", "frit", DASH, DASH, DASH]),
        ("frire", "imperfect", [DASH] * 6),
        ("frire", "subjunctive_present", [DASH] * 6),
        ("frire", "future", ["frirai", "friras", "frira", DASH, DASH, DASH]),
        ("frire", "imperative", ["fris", None, None]),
        ("frire", "present_participle", DASH),
        ("frire", "passe_compose", ["ai frit", "as frit", "a frit", DASH, DASH, DASH]),
        # gésir: no past participle, so no compound tense at all
        ("gésir", "present", ["gis", "gis", "gît", "gisons", "gisez", "gisent"]),
        ("gésir", "imperfect", ["gisais", "gisais", "gisait", "gisions", "gisiez", "gisaient"]),
        ("gésir", "present_participle", "gisant"),
        ("gésir", "past_participle", DASH),
        ("gésir", "future", [DASH] * 6),
        ("gésir", "subjunctive_present", [DASH] * 6),
        ("gésir", "passe_compose", [DASH] * 6),
        ("gésir", "imperative", [None, None, None]),
        ("pleuvoir", "present", [DASH, DASH, "pleut", DASH, DASH, "pleuvent"]),
        ("pleuvoir", "imperfect", [DASH, DASH, "pleuvait", DASH, DASH, "pleuvaient"]),
        ("pleuvoir", "imperative", [None, None, None]),
        ("pouvoir", "imperative", [None, None, None]),
        ("seoir", "present", [DASH, DASH, "sied", DASH, DASH, "siéent"]),
        ("seoir", "imperfect", [DASH, DASH, "seyait", DASH, DASH, "seyaient"]),
        ("seoir", "subjunctive_present", [DASH, DASH, "siée", DASH, DASH, "siéent"]),
        ("seoir", "past_participle", DASH),
        ("seoir", "conditionnel_passe", [DASH] * 6),
        ("clore", "past_historic", [DASH] * 6),
        ("clore", "present", ["clos", "clos", "clôt", "closons", "closez", "closent"]),
    ],
)
def test_defective_cells(verb, attr, expected):
    assert getattr(fr(verb), attr) == expected


def test_pronominal_defective_cells_take_no_pronoun():
    r = fr("se frire")
    assert r.present == ["me fris", "te fris", "se frit", DASH, DASH, DASH]
    assert r.present_participle == DASH
    assert r.imperative == ["fris-toi", None, None]
    assert r.passe_compose[3] == DASH


# ---- pronominal verbs and elision ---------------------------------------------


def test_se_laver_throughout():
    r = fr("se laver")
    assert (r.infinitive, r.auxiliary, r.present_participle, r.past_participle) == (
        "se laver", "être", "se lavant", "lavé")
    assert r.present == ["me lave", "te laves", "se lave", "nous lavons", "vous lavez",
                         "se lavent"]
    assert r.imperfect[0] == "me lavais"
    assert r.past_historic[5] == "se lavèrent"
    assert r.future[3] == "nous laverons"
    assert r.subjunctive_present[2] == "se lave"
    assert r.passe_compose == ["me suis lavé", "t'es lavé", "s'est lavé", "nous sommes lavés",
                               "vous êtes lavés", "se sont lavés"]
    assert r.plus_que_parfait == ["m'étais lavé", "t'étais lavé", "s'était lavé",
                                  "nous étions lavés", "vous étiez lavés", "s'étaient lavés"]
    assert r.passe_anterieur[0] == "me fus lavé"
    assert r.futur_anterieur[2] == "se sera lavé"
    assert r.conditionnel_passe[4] == "vous seriez lavés"
    assert r.subjonctif_passe[0] == "me sois lavé"
    assert r.subjonctif_plus_que_parfait[2] == "se fût lavé"
    assert r.imperative == ["lave-toi", "lavons-nous", "lavez-vous"]
    assert repr(r) == 'FrenchConjugation("se laver")'


@pytest.mark.parametrize("text", ["s'appeler", "S’Appeler", "  se appeler ", "S'APPELER",
                                  "s\u2019  appeler"])
def test_s_appeler_spellings(text):
    r = fr(text)
    assert r.infinitive == "s'appeler"
    assert r.present == ["m'appelle", "t'appelles", "s'appelle", "nous appelons", "vous appelez",
                         "s'appellent"]
    assert r.present_participle == "s'appelant"
    assert r.passe_compose[2] == "s'est appelé"


@pytest.mark.parametrize(
    "verb,present,infinitive",
    [
        ("se haïr", ["me hais", "te hais", "se hait", "nous haïssons", "vous haïssez",
                     "se haïssent"], "se haïr"),
        ("se hâter", ["me hâte", "te hâtes", "se hâte", "nous hâtons", "vous hâtez", "se hâtent"],
         "se hâter"),
        ("s'habiller", ["m'habille", "t'habilles", "s'habille", "nous habillons", "vous habillez",
                        "s'habillent"], "s'habiller"),
        ("se heurter", ["me heurte", "te heurtes", "se heurte", "nous heurtons", "vous heurtez",
                        "se heurtent"], "se heurter"),
        ("s'enfuir", ["m'enfuis", "t'enfuis", "s'enfuit", "nous enfuyons", "vous enfuyez",
                      "s'enfuient"], "s'enfuir"),
        ("s'y", None, None),
        # s' stands only before a vowel or h
        ("s'lever", None, None),
        ("s’parler", None, None),
    ],
)
def test_elision_and_aspirated_h(verb, present, infinitive):
    if present is None:
        with pytest.raises(ValueError):
            fr(verb)
        return
    r = fr(verb)
    assert (r.present, r.infinitive) == (present, infinitive)


def test_etre_list_agreement():
    r = fr("aller")
    assert r.auxiliary == "être"
    assert r.passe_compose == ["suis allé", "es allé", "est allé", "sommes allés", "êtes allés",
                               "sont allés"]
    assert r.imperative == ["va", "allons", "allez"]
    assert fr("naître").passe_compose[5] == "sont nés"
    assert fr("descendre").passe_compose[3] == "sommes descendus"
    assert fr("ouvrir").imperative == ["ouvre", "ouvrons", "ouvrez"]


# ---- forms found wrong in an audit of the common verbs ------------------------


@pytest.mark.parametrize(
    "verb,attr,slot,form",
    [
        # falloir has no present participle (not "fallant")
        ("falloir", "present_participle", None, DASH),
        # the circumflex of dû, mû stays in the masculine singular only
        ("se mouvoir", "passe_compose", 3, "nous sommes mus"),
        ("se devoir", "passe_compose", 5, "se sont dus"),
        ("se devoir", "passe_compose", 2, "s'est dû"),
        # the spellings without circumflex of être verbs take être too
        ("naitre", "passe_compose", 3, "sommes nés"),
        ("apparaitre", "auxiliary", None, "être"),
        # an indirect reflexive pronoun leaves the participle invariable
        ("se plaire", "passe_compose", 5, "se sont plu"),
        ("se demander", "passe_compose", 3, "nous sommes demandé"),
        ("se parler", "plus_que_parfait", 4, "vous étiez parlé"),
        ("se laver", "passe_compose", 5, "se sont lavés"),
        # more aspirated h
        ("se hasarder", "present", 0, "me hasarde"),
        ("se hasarder", "infinitive", None, "se hasarder"),
        ("se hâler", "present", 2, "se hâle"),
        # an e after a vowel is no mute e: no doubled consonant, no è
        ("tweeter", "present", 0, "tweete"),
        ("retweeter", "future", 5, "retweeteront"),
        ("étiqueter", "present", 0, "étiquette"),
        ("becqueter", "present", 5, "becquettent"),
        # faillir: je faillis (je faille is its subjunctive); défaillir keeps défaille
        ("faillir", "present", 0, "faillis"),
        ("faillir", "present", 3, "faillissons"),
        ("défaillir", "present", 0, "défaille"),
        ("défaillir", "present_participle", None, "défaillant"),
        # bruire: ils bruissent, il bruissait, no passé simple
        ("bruire", "present", 5, "bruissent"),
        ("bruire", "imperfect", 2, "bruissait"),
        ("bruire", "past_historic", 2, DASH),
        # paitre, the spelling without circumflex, like repaitre
        ("paitre", "present", 2, "pait"),
        # résoudre's kin, with the participles absous, dissous
        ("absoudre", "present", None, ["absous", "absous", "absout", "absolvons", "absolvez",
                                       "absolvent"]),
        ("dissoudre", "past_participle", None, "dissous"),
        # choir and its kin; déchoir is no d + échoir, échoir takes être
        ("choir", "past_historic", 2, "chut"),
        ("échoir", "passe_compose", 2, "est échu"),
        ("déchoir", "present", 3, "déchoyons"),
        # s'en aller: en after the reflexive pronoun, and in the imperative
        ("s'en aller", "present", None, ["m'en vais", "t'en vas", "s'en va", "nous en allons",
                                         "vous en allez", "s'en vont"]),
        ("s’en aller", "imperative", None, ["va-t'en", "allons-nous-en", "allez-vous-en"]),
    ],
)
def test_audit_fixes(verb, attr, slot, form):
    value = getattr(fr(verb), attr)
    assert (value if slot is None else value[slot]) == form


# ---- normalisation and errors ------------------------------------------------


@pytest.mark.parametrize(
    "text,infinitive",
    [
        ("  PARLER\t", "parler"),
        ("ce\u0301der", "céder"),
        ("CE\u0301DER", "céder"),
        ("e\u0302tre", "être"),
        ("\u3000finir\u2029", "finir"),
    ],
)
def test_normalised_input(text, infinitive):
    assert fr(text).infinitive == infinitive


@pytest.mark.parametrize(
    "text,message",
    [
        ("", "not a French infinitive"),
        ("   ", "not a French infinitive"),
        ("se", "not a French infinitive"),
        ("se ", "not a French infinitive"),
        ("s'", "not a French infinitive"),
        ("s’  ", "not a French infinitive"),
        ("s'en", "not a French infinitive"),
        ("s'en  ", "not a French infinitive"),
        ("parler vite", "not a French infinitive"),
        ("aujourd'hui", "not a French infinitive"),
        ("er", "not a French infinitive"),
        ("ir", "not a French infinitive"),
        ("dre", "not a French infinitive"),
        ("bcder", "not a French infinitive"),
        # an accent on a letter that takes none in French
        ("mang\u0308er", "not a French infinitive"),
        ("férir", "not a supported French verb"),
        ("issir", "not a supported French verb"),
        ("maison", "not a supported French verb"),
        ("x", "not a supported French verb"),
    ],
)
def test_errors(text, message):
    with pytest.raises(ValueError) as exc:
        fr(text)
    assert str(exc.value).startswith(message + ": ")


# ---- the shipped lexicon -------------------------------------------------------


def test_shipped_rows_are_well_formed():
    rows = [line.split("\t") for line in LEXICON.read_text(encoding="utf-8").split("\n")
            if line and not line.startswith("#")]
    assert len(rows) > 90
    for fields in rows:
        assert len(fields) in (12, 13, 14, 16), fields[0]
        assert all(fields), fields[0]
        if len(fields) > 14:
            assert fields[14] == "-" or len(fields[14].split(",")) == 6, fields[0]
            assert fields[15] == "-" or len(fields[15].split(",")) == 3, fields[0]
    asseoir = [f for f in rows if f[0] == "asseoir"]
    assert [f[1] for f in asseoir] == ["assieds", "assois"]



# Verbs in no table, one of each class and spelling change of the regular conjugations (every
# -oir verb is in a table): their forms come from the spelling alone.
UNKNOWN_VERBS = [
    ('tweeter', {  # -er
        'present': ['tweete', 'tweetes', 'tweete', 'tweetons', 'tweetez', 'tweetent'],
        'imperfect': ['tweetais', 'tweetais', 'tweetait', 'tweetions', 'tweetiez', 'tweetaient'],
        'past_historic': ['tweetai', 'tweetas', 'tweeta', 'tweetâmes', 'tweetâtes', 'tweetèrent'],
        'future': ['tweeterai', 'tweeteras', 'tweetera', 'tweeterons', 'tweeterez', 'tweeteront'],
        'subjunctive_present': ['tweete', 'tweetes', 'tweete', 'tweetions', 'tweetiez', 'tweetent'],
        'imperative': ['tweete', 'tweetons', 'tweetez'],
        'present_participle': 'tweetant',
        'past_participle': 'tweeté',
        'auxiliary': 'avoir',
    }),
    ('placer', {  # -cer: ç before a and o
        'present': ['place', 'places', 'place', 'plaçons', 'placez', 'placent'],
        'imperfect': ['plaçais', 'plaçais', 'plaçait', 'placions', 'placiez', 'plaçaient'],
        'past_historic': ['plaçai', 'plaças', 'plaça', 'plaçâmes', 'plaçâtes', 'placèrent'],
        'future': ['placerai', 'placeras', 'placera', 'placerons', 'placerez', 'placeront'],
        'subjunctive_present': ['place', 'places', 'place', 'placions', 'placiez', 'placent'],
        'imperative': ['place', 'plaçons', 'placez'],
        'present_participle': 'plaçant',
        'past_participle': 'placé',
        'auxiliary': 'avoir',
    }),
    ('ranger', {  # -ger: ge before a and o
        'present': ['range', 'ranges', 'range', 'rangeons', 'rangez', 'rangent'],
        'imperfect': ['rangeais', 'rangeais', 'rangeait', 'rangions', 'rangiez', 'rangeaient'],
        'past_historic': ['rangeai', 'rangeas', 'rangea', 'rangeâmes', 'rangeâtes', 'rangèrent'],
        'future': ['rangerai', 'rangeras', 'rangera', 'rangerons', 'rangerez', 'rangeront'],
        'subjunctive_present': ['range', 'ranges', 'range', 'rangions', 'rangiez', 'rangent'],
        'imperative': ['range', 'rangeons', 'rangez'],
        'present_participle': 'rangeant',
        'past_participle': 'rangé',
        'auxiliary': 'avoir',
    }),
    ('wikifier', {  # -ier: ii in nous and vous of the imperfect
        'present': ['wikifie', 'wikifies', 'wikifie', 'wikifions', 'wikifiez', 'wikifient'],
        'imperfect': ['wikifiais', 'wikifiais', 'wikifiait', 'wikifiions', 'wikifiiez', 'wikifiaient'],
        'past_historic': ['wikifiai', 'wikifias', 'wikifia', 'wikifiâmes', 'wikifiâtes', 'wikifièrent'],
        'future': ['wikifierai', 'wikifieras', 'wikifiera', 'wikifierons', 'wikifierez', 'wikifieront'],
        'subjunctive_present': ['wikifie', 'wikifies', 'wikifie', 'wikifiions', 'wikifiiez', 'wikifient'],
        'imperative': ['wikifie', 'wikifions', 'wikifiez'],
        'present_participle': 'wikifiant',
        'past_participle': 'wikifié',
        'auxiliary': 'avoir',
    }),
    ('étiqueter', {  # -eter: tt before a mute e
        'present': ['étiquette', 'étiquettes', 'étiquette', 'étiquetons', 'étiquetez', 'étiquettent'],
        'imperfect': ['étiquetais', 'étiquetais', 'étiquetait', 'étiquetions', 'étiquetiez', 'étiquetaient'],
        'past_historic': ['étiquetai', 'étiquetas', 'étiqueta', 'étiquetâmes', 'étiquetâtes', 'étiquetèrent'],
        'future': ['étiquetterai', 'étiquetteras', 'étiquettera', 'étiquetterons', 'étiquetterez', 'étiquetteront'],
        'subjunctive_present': ['étiquette', 'étiquettes', 'étiquette', 'étiquetions', 'étiquetiez', 'étiquettent'],
        'imperative': ['étiquette', 'étiquetons', 'étiquetez'],
        'present_participle': 'étiquetant',
        'past_participle': 'étiqueté',
        'auxiliary': 'avoir',
    }),
    ('renouveler', {  # -eler: ll before a mute e
        'present': ['renouvelle', 'renouvelles', 'renouvelle', 'renouvelons', 'renouvelez', 'renouvellent'],
        'imperfect': ['renouvelais', 'renouvelais', 'renouvelait', 'renouvelions', 'renouveliez', 'renouvelaient'],
        'past_historic': ['renouvelai', 'renouvelas', 'renouvela', 'renouvelâmes', 'renouvelâtes', 'renouvelèrent'],
        'future': ['renouvellerai', 'renouvelleras', 'renouvellera', 'renouvellerons', 'renouvellerez', 'renouvelleront'],
        'subjunctive_present': ['renouvelle', 'renouvelles', 'renouvelle', 'renouvelions', 'renouveliez', 'renouvellent'],
        'imperative': ['renouvelle', 'renouvelons', 'renouvelez'],
        'present_participle': 'renouvelant',
        'past_participle': 'renouvelé',
        'auxiliary': 'avoir',
    }),
    ('marteler', {  # -eler taking è
        'present': ['martèle', 'martèles', 'martèle', 'martelons', 'martelez', 'martèlent'],
        'imperfect': ['martelais', 'martelais', 'martelait', 'martelions', 'marteliez', 'martelaient'],
        'past_historic': ['martelai', 'martelas', 'martela', 'martelâmes', 'martelâtes', 'martelèrent'],
        'future': ['martèlerai', 'martèleras', 'martèlera', 'martèlerons', 'martèlerez', 'martèleront'],
        'subjunctive_present': ['martèle', 'martèles', 'martèle', 'martelions', 'marteliez', 'martèlent'],
        'imperative': ['martèle', 'martelons', 'martelez'],
        'present_participle': 'martelant',
        'past_participle': 'martelé',
        'auxiliary': 'avoir',
    }),
    ('vénérer', {  # é before the last consonant: è before a mute e
        'present': ['vénère', 'vénères', 'vénère', 'vénérons', 'vénérez', 'vénèrent'],
        'imperfect': ['vénérais', 'vénérais', 'vénérait', 'vénérions', 'vénériez', 'vénéraient'],
        'past_historic': ['vénérai', 'vénéras', 'vénéra', 'vénérâmes', 'vénérâtes', 'vénérèrent'],
        'future': ['vénérerai', 'vénéreras', 'vénérera', 'vénérerons', 'vénérerez', 'vénéreront'],
        'subjunctive_present': ['vénère', 'vénères', 'vénère', 'vénérions', 'vénériez', 'vénèrent'],
        'imperative': ['vénère', 'vénérons', 'vénérez'],
        'present_participle': 'vénérant',
        'past_participle': 'vénéré',
        'auxiliary': 'avoir',
    }),
    ('prépayer', {  # -ayer: i before a mute e
        'present': ['prépaie', 'prépaies', 'prépaie', 'prépayons', 'prépayez', 'prépaient'],
        'imperfect': ['prépayais', 'prépayais', 'prépayait', 'prépayions', 'prépayiez', 'prépayaient'],
        'past_historic': ['prépayai', 'prépayas', 'prépaya', 'prépayâmes', 'prépayâtes', 'prépayèrent'],
        'future': ['prépaierai', 'prépaieras', 'prépaiera', 'prépaierons', 'prépaierez', 'prépaieront'],
        'subjunctive_present': ['prépaie', 'prépaies', 'prépaie', 'prépayions', 'prépayiez', 'prépaient'],
        'imperative': ['prépaie', 'prépayons', 'prépayez'],
        'present_participle': 'prépayant',
        'past_participle': 'prépayé',
        'auxiliary': 'avoir',
    }),
    ('amerrir', {  # -ir of finir: -iss-
        'present': ['amerris', 'amerris', 'amerrit', 'amerrissons', 'amerrissez', 'amerrissent'],
        'imperfect': ['amerrissais', 'amerrissais', 'amerrissait', 'amerrissions', 'amerrissiez', 'amerrissaient'],
        'past_historic': ['amerris', 'amerris', 'amerrit', 'amerrîmes', 'amerrîtes', 'amerrirent'],
        'future': ['amerrirai', 'amerriras', 'amerrira', 'amerrirons', 'amerrirez', 'amerriront'],
        'subjunctive_present': ['amerrisse', 'amerrisses', 'amerrisse', 'amerrissions', 'amerrissiez', 'amerrissent'],
        'imperative': ['amerris', 'amerrissons', 'amerrissez'],
        'present_participle': 'amerrissant',
        'past_participle': 'amerri',
        'auxiliary': 'avoir',
    }),
    ('enlaidir', {  # -ir of finir
        'present': ['enlaidis', 'enlaidis', 'enlaidit', 'enlaidissons', 'enlaidissez', 'enlaidissent'],
        'imperfect': ['enlaidissais', 'enlaidissais', 'enlaidissait', 'enlaidissions', 'enlaidissiez', 'enlaidissaient'],
        'past_historic': ['enlaidis', 'enlaidis', 'enlaidit', 'enlaidîmes', 'enlaidîtes', 'enlaidirent'],
        'future': ['enlaidirai', 'enlaidiras', 'enlaidira', 'enlaidirons', 'enlaidirez', 'enlaidiront'],
        'subjunctive_present': ['enlaidisse', 'enlaidisses', 'enlaidisse', 'enlaidissions', 'enlaidissiez', 'enlaidissent'],
        'imperative': ['enlaidis', 'enlaidissons', 'enlaidissez'],
        'present_participle': 'enlaidissant',
        'past_participle': 'enlaidi',
        'auxiliary': 'avoir',
    }),
    ('démordre', {  # -re of rendre
        'present': ['démords', 'démords', 'démord', 'démordons', 'démordez', 'démordent'],
        'imperfect': ['démordais', 'démordais', 'démordait', 'démordions', 'démordiez', 'démordaient'],
        'past_historic': ['démordis', 'démordis', 'démordit', 'démordîmes', 'démordîtes', 'démordirent'],
        'future': ['démordrai', 'démordras', 'démordra', 'démordrons', 'démordrez', 'démordront'],
        'subjunctive_present': ['démorde', 'démordes', 'démorde', 'démordions', 'démordiez', 'démordent'],
        'imperative': ['démords', 'démordons', 'démordez'],
        'present_participle': 'démordant',
        'past_participle': 'démordu',
        'auxiliary': 'avoir',
    }),
    ('sous-tendre', {  # -re, hyphenated prefix
        'present': ['sous-tends', 'sous-tends', 'sous-tend', 'sous-tendons', 'sous-tendez', 'sous-tendent'],
        'imperfect': ['sous-tendais', 'sous-tendais', 'sous-tendait', 'sous-tendions', 'sous-tendiez', 'sous-tendaient'],
        'past_historic': ['sous-tendis', 'sous-tendis', 'sous-tendit', 'sous-tendîmes', 'sous-tendîtes', 'sous-tendirent'],
        'future': ['sous-tendrai', 'sous-tendras', 'sous-tendra', 'sous-tendrons', 'sous-tendrez', 'sous-tendront'],
        'subjunctive_present': ['sous-tende', 'sous-tendes', 'sous-tende', 'sous-tendions', 'sous-tendiez', 'sous-tendent'],
        'imperative': ['sous-tends', 'sous-tendons', 'sous-tendez'],
        'present_participle': 'sous-tendant',
        'past_participle': 'sous-tendu',
        'auxiliary': 'avoir',
    }),
]


@pytest.mark.parametrize("verb, cells", UNKNOWN_VERBS)
def test_unknown_verbs_get_whole_tables(verb, cells):
    result = fr(verb)
    assert result.known is False
    for attribute, expected in cells.items():
        assert getattr(result, attribute) == expected, attribute
