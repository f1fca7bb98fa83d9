"""Italian: rules, the irregular lexicon and its suffix families, the strong
verbs, the class list, auxiliaries with agreement, input and errors."""

import pytest

import zelvo

BENCH_VERBS = ["parlare", "essere", "avere", "andare", "finire", "comporre", "descrivere",
               "mangiare"]


def conj(verb):
    return zelvo.conjugate(verb, "ita")


def test_parlare_whole_table():
    r = conj("parlare")
    assert r.infinitive == "parlare"
    assert r.auxiliary == "avere"
    assert (r.gerund, r.present_participle, r.past_participle) == ("parlando", "parlante", "parlato")
    assert r.imperative == ["parla", "parli", "parliamo", "parlate", "parlino"]
    assert r.present == ["parlo", "parli", "parla", "parliamo", "parlate", "parlano"]
    assert r.imperfect == ["parlavo", "parlavi", "parlava", "parlavamo", "parlavate", "parlavano"]
    assert r.past_historic == ["parlai", "parlasti", "parlò", "parlammo", "parlaste", "parlarono"]
    assert r.future == ["parlerò", "parlerai", "parlerà", "parleremo", "parlerete", "parleranno"]
    assert r.conditional == ["parlerei", "parleresti", "parlerebbe", "parleremmo", "parlereste",
                             "parlerebbero"]
    assert r.subjunctive_present == ["parli", "parli", "parli", "parliamo", "parliate", "parlino"]
    assert r.subjunctive_imperfect == ["parlassi", "parlassi", "parlasse", "parlassimo", "parlaste",
                                       "parlassero"]
    assert r.passato_prossimo == ["ho parlato", "hai parlato", "ha parlato", "abbiamo parlato",
                                  "avete parlato", "hanno parlato"]
    assert r.trapassato_prossimo[0] == "avevo parlato"
    assert r.futuro_anteriore[2] == "avrà parlato"
    assert r.condizionale_passato[3] == "avremmo parlato"
    assert r.congiuntivo_passato[4] == "abbiate parlato"
    assert r.congiuntivo_trapassato[5] == "avessero parlato"
    assert repr(r) == 'ItalianConjugation("parlare")'


def test_andare_agrees_under_essere():
    r = conj("andare")
    assert r.auxiliary == "essere"
    assert r.present == ["vado", "vai", "va", "andiamo", "andate", "vanno"]
    assert r.future[0] == "andrò"
    assert r.passato_prossimo == ["sono andato", "sei andato", "è andato", "siamo andati",
                                  "siete andati", "sono andati"]
    assert r.trapassato_prossimo[4] == "eravate andati"
    assert r.congiuntivo_trapassato[0] == "fossi andato"
    assert r.imperative[0] == "va'"


CELLS = [
    # h after c and g, the dropped i, the stressed i of class ii
    ("cercare", "present", 1, "cerchi"),
    ("cercare", "present", 3, "cerchiamo"),
    ("cercare", "future", 0, "cercherò"),
    ("pagare", "subjunctive_present", 5, "paghino"),
    ("mangiare", "present", 1, "mangi"),
    ("mangiare", "present", 3, "mangiamo"),
    ("mangiare", "future", 0, "mangerò"),
    ("cominciare", "conditional", 0, "comincerei"),
    ("studiare", "present", 1, "studi"),
    ("studiare", "subjunctive_present", 3, "studiamo"),
    ("inviare", "present", 1, "invii"),
    ("inviare", "subjunctive_present", 5, "inviino"),
    ("inviare", "present", 3, "inviamo"),
    ("sciare", "future", 0, "scierò"),
    # -isc- against the plain -ire verbs
    ("finire", "present", None, ["finisco", "finisci", "finisce", "finiamo", "finite", "finiscono"]),
    ("finire", "subjunctive_present", 0, "finisca"),
    ("finire", "imperative", 0, "finisci"),
    ("dormire", "present", 0, "dormo"),
    ("dormire", "subjunctive_present", 0, "dorma"),
    ("dormire", "present_participle", None, "dormiente"),
    ("seguire", "present_participle", None, "seguente"),
    ("provenire", "present_participle", None, "proveniente"),
    ("aprire", "past_participle", None, "aperto"),
    # -ire verbs in no table: without -isc- on a root of the closed set that
    # lacks it (after a prefix too), with it otherwise
    ("ricucire", "present", None, ["ricucio", "ricuci", "ricuce", "ricuciamo", "ricucite",
                                   "ricuciono"]),
    ("riconvertire", "subjunctive_present", 0, "riconverta"),
    ("perseguire", "subjunctive_present", 1, "persegua"),
    ("ripartire", "present", 5, "ripartono"),
    ("smentire", "present", 0, "smentisco"),
    ("impartire", "present", 0, "impartisco"),
    ("blorfire", "present", 0, "blorfisco"),
    # the lexicon and its suffix families
    ("comporre", "present", 0, "compongo"),
    ("comporre", "past_historic", None,
     ["composi", "componesti", "compose", "componemmo", "componeste", "composero"]),
    ("comporre", "future", 0, "comporrò"),
    ("comporre", "past_participle", None, "composto"),
    ("comporre", "gerund", None, "componendo"),
    ("comporre", "present_participle", None, "componente"),
    ("comporre", "imperfect", 0, "componevo"),
    ("condurre", "past_historic", 0, "condussi"),
    ("attrarre", "subjunctive_present", 0, "attragga"),
    ("ottenere", "future", 0, "otterrò"),
    ("riuscire", "present", 0, "riesco"),
    ("accogliere", "past_participle", None, "accolto"),
    ("fare", "subjunctive_imperfect", None,
     ["facessi", "facessi", "facesse", "facessimo", "faceste", "facessero"]),
    ("fare", "present_participle", None, "facente"),
    ("rifare", "present", 2, "rifà"),
    ("rifare", "imperative", 0, "rifai"),
    ("predire", "imperative", 0, "predici"),
    ("risapere", "present", 0, "risò"),
    ("dare", "present_participle", None, "dante"),
    ("essere", "imperative", None, ["sii", "sia", "siamo", "siate", "siano"]),
    ("essere", "subjunctive_imperfect", 3, "fossimo"),
    ("avere", "imperative", 3, "abbiate"),
    ("sapere", "imperative", 3, "sappiate"),
    ("dire", "imperative", 0, "di'"),
    ("dire", "past_historic", 1, "dicesti"),
    ("comparire", "present", 0, "compaio"),
    ("sparire", "present", 0, "sparisco"),
    ("godere", "future", 0, "godrò"),
    # strong verbs, matched as the tail of the infinitive
    ("descrivere", "past_historic", None,
     ["descrissi", "descrivesti", "descrisse", "descrivemmo", "descriveste", "descrissero"]),
    ("descrivere", "past_participle", None, "descritto"),
    ("accendere", "past_historic", 5, "accesero"),
    ("piovere", "past_historic", 2, "piovve"),
    ("nascere", "past_historic", 2, "nacque"),
    ("conoscere", "past_participle", None, "conosciuto"),
    ("esprimere", "past_participle", None, "espresso"),
    ("esistere", "past_participle", None, "esistito"),
    ("convergere", "past_historic", 0, "convergei"),
    ("distinguere", "past_participle", None, "distinto"),
    ("sconfiggere", "past_participle", None, "sconfitto"),
    ("evolvere", "past_participle", None, "evoluto"),
    ("ricevere", "past_historic", 2, "ricevette"),
]


@pytest.mark.parametrize("verb,attr,index,form", CELLS)
def test_cells(verb, attr, index, form):
    got = getattr(conj(verb), attr)
    assert (got if index is None else got[index]) == form


@pytest.mark.parametrize("verb,auxiliary,cell", [
    ("abbagliare", "avere", "ho abbagliato"),
    ("vivere", "essere/avere", "sono vissuto"),
    ("morire", "essere", "sono morto"),
    ("nascere", "essere", "sono nato"),
    ("piacere", "essere", "sono piaciuto"),
    ("correre", "essere/avere", "sono corso"),
    ("mangiare", "avere", "ho mangiato"),
])
def test_auxiliary(verb, auxiliary, cell):
    r = conj(verb)
    assert r.auxiliary == auxiliary
    assert r.passato_prossimo[0] == cell


@pytest.mark.parametrize("text,infinitive", [
    ("Parlare", "parlare"),
    ("  CERCARE\t", "cercare"),
    ("Essere", "essere"),
    ("la\u0300vare", "làvare"),  # an accent typed as a combining mark
])
def test_input_is_normalised(text, infinitive):
    assert conj(text).infinitive == infinitive


@pytest.mark.parametrize("text,message", [
    ("parlasi", "not a supported Italian verb"),  # clitics after no infinitive
    ("xyz", "not a supported Italian verb"),
    ("are", "not an Italian infinitive"),
    ("ire", "not an Italian infinitive"),
    ("sfrre", "not a supported Italian verb"),
    ("bre", "not a supported Italian verb"),
    ("brrare", "not an Italian infinitive"),
    ("", "not an Italian infinitive"),
    ("   ", "not an Italian infinitive"),
    ("fare presto", "not an Italian infinitive"),
    ("di'", "not an Italian infinitive"),
    ("parlare2", "not an Italian infinitive"),
    ("говорить", "not an Italian infinitive"),
    ("parlare\u200b", "not an Italian infinitive"),
])
def test_errors(text, message):
    with pytest.raises(ValueError, match=f"^{message}: "):
        conj(text)


def test_result_is_immutable_and_lists_are_fresh():
    r = conj("parlare")
    r.present.append("x")
    assert len(r.present) == 6
    with pytest.raises(AttributeError):
        r.present = []


def test_committed_tables_pass_the_table_check():
    import pathlib
    import sys

    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tools"))
    import ita_lexicon

    assert ita_lexicon.check_tables() == []


def test_header_examples():
    assert conj("parlare").present[0] == "parlo"
    assert conj("andare").passato_prossimo[3] == "siamo andati"


@pytest.mark.parametrize("verb, known", [
    ("essere", True),        # a row of the irregular lexicon
    ("comporre", True),      # prefix on the row of porre
    ("prendere", True),      # a row of the strong verbs
    ("sorprendere", True),   # prefix on it
    ("dormire", True),       # a row of the class list only
    ("entrare", True),       # a row of the auxiliary list only
    ("abbacare", True),      # attested in the source, built by rule
    ("abbuffare", True),     # the source lists it as abbuffarsi
    ("blordurre", False),    # the bound stem durre alone makes no verb known
    ("blorpellere", False),  # nor does pellere (espellere)
    ("blorpare", False),
    ("lavarsi", True),       # attested as cited
    ("abbacarsi", True),     # the verb it is built on is attested
    ("blorparsi", False),
])
def test_known_says_whether_the_verb_is_in_the_tables(verb, known):
    assert conj(verb).known is known


# Pronominal verbs, cited with their clitics: the reflexive pronoun follows
# the person, other clitics stay; both go before a finite form and after
# the gerund and the tu, noi and voi imperatives; essere for a reflexive,
# and a participle that agrees with an object clitic la, le.
PRONOMINAL = {
    "lavarsi": {
        "infinitive": "lavarsi", "auxiliary": "essere", "gerund": "lavandosi",
        "present_participle": "lavantesi", "past_participle": "lavato",
        "present": ["mi lavo", "ti lavi", "si lava", "ci laviamo", "vi lavate", "si lavano"],
        "past_historic": ["mi lavai", "ti lavasti", "si lavò", "ci lavammo", "vi lavaste",
                          "si lavarono"],
        "future": ["mi laverò", "ti laverai", "si laverà", "ci laveremo", "vi laverete",
                   "si laveranno"],
        "imperative": ["lavati", "si lavi", "laviamoci", "lavatevi", "si lavino"],
        "passato_prossimo": ["mi sono lavato", "ti sei lavato", "si è lavato", "ci siamo lavati",
                             "vi siete lavati", "si sono lavati"],
    },
    "pentirsi": {
        "auxiliary": "essere", "gerund": "pentendosi",
        "present": ["mi pento", "ti penti", "si pente", "ci pentiamo", "vi pentite", "si pentono"],
        "imperative": ["pentiti", "si penta", "pentiamoci", "pentitevi", "si pentano"],
        "trapassato_prossimo": ["mi ero pentito", "ti eri pentito", "si era pentito",
                                "ci eravamo pentiti", "vi eravate pentiti", "si erano pentiti"],
    },
    "porsi": {
        "infinitive": "porsi", "auxiliary": "essere", "past_participle": "posto",
        "present": ["mi pongo", "ti poni", "si pone", "ci poniamo", "vi ponete", "si pongono"],
        "imperative": ["poniti", "si ponga", "poniamoci", "ponetevi", "si pongano"],
        "passato_prossimo": ["mi sono posto", "ti sei posto", "si è posto", "ci siamo posti",
                             "vi siete posti", "si sono posti"],
    },
    "alzarsi": {
        "present": ["mi alzo", "ti alzi", "si alza", "ci alziamo", "vi alzate", "si alzano"],
        "imperative": ["alzati", "si alzi", "alziamoci", "alzatevi", "si alzino"],
    },
    # strong pasts and participles under the pronoun
    "accorgersi": {
        "gerund": "accorgendosi",
        "past_historic": ["mi accorsi", "ti accorgesti", "si accorse", "ci accorgemmo",
                          "vi accorgeste", "si accorsero"],
        "imperative": ["accorgiti", "si accorga", "accorgiamoci", "accorgetevi",
                       "si accorgano"],
        "passato_prossimo": ["mi sono accorto", "ti sei accorto", "si è accorto",
                             "ci siamo accorti", "vi siete accorti", "si sono accorti"],
    },
    "mettersi": {
        "past_historic": ["mi misi", "ti mettesti", "si mise", "ci mettemmo", "vi metteste",
                          "si misero"],
        "imperative": ["mettiti", "si metta", "mettiamoci", "mettetevi", "si mettano"],
        "congiuntivo_passato": ["mi sia messo", "ti sia messo", "si sia messo",
                                "ci siamo messi", "vi siate messi", "si siano messi"],
    },
    "sedersi": {"present": ["mi siedo", "ti siedi", "si siede", "ci sediamo", "vi sedete",
                            "si siedono"],
                "imperative": ["siediti", "si sieda", "sediamoci", "sedetevi", "si siedano"]},
    "distrarsi": {"present": ["mi distraggo", "ti distrai", "si distrae", "ci distraiamo",
                              "vi distraete", "si distraggono"]},
    "mostrarsi": {"present": ["mi mostro", "ti mostri", "si mostra", "ci mostriamo",
                              "vi mostrate", "si mostrano"]},
    "andarsene": {
        "gerund": "andandosene",
        "present": ["me ne vado", "te ne vai", "se ne va", "ce ne andiamo", "ve ne andate",
                    "se ne vanno"],
        "imperative": ["vattene", "se ne vada", "andiamocene", "andatevene", "se ne vadano"],
        "passato_prossimo": ["me ne sono andato", "te ne sei andato", "se n'è andato",
                             "ce ne siamo andati", "ve ne siete andati", "se ne sono andati"],
    },
    "cavarsela": {
        "present": ["me la cavo", "te la cavi", "se la cava", "ce la caviamo", "ve la cavate",
                    "se la cavano"],
        "imperative": ["cavatela", "se la cavi", "caviamocela", "cavatevela", "se la cavino"],
        "passato_prossimo": ["me la sono cavata", "te la sei cavata", "se l'è cavata",
                             "ce la siamo cavata", "ve la siete cavata", "se la sono cavata"],
    },
    "farcela": {
        "auxiliary": "avere", "gerund": "facendocela",
        "present": ["ce la faccio", "ce la fai", "ce la fa", "ce la facciamo", "ce la fate",
                    "ce la fanno"],
        "imperative": ["faccela", "ce la faccia", "facciamocela", "fatecela", "ce la facciano"],
        "passato_prossimo": ["ce l'ho fatta", "ce l'hai fatta", "ce l'ha fatta",
                             "ce l'abbiamo fatta", "ce l'avete fatta", "ce l'hanno fatta"],
    },
    "entrarci": {
        "auxiliary": "essere",
        "present": ["c'entro", "c'entri", "c'entra", "c'entriamo", "c'entrate", "c'entrano"],
        "passato_prossimo": ["ci sono entrato", "ci sei entrato", "c'è entrato",
                             "ci siamo entrati", "ci siete entrati", "ci sono entrati"],
    },
    "smetterla": {
        "present": ["la smetto", "la smetti", "la smette", "la smettiamo", "la smettete",
                    "la smettono"],
        "imperative": ["smettila", "la smetta", "smettiamola", "smettetela", "la smettano"],
        "passato_prossimo": ["l'ho smessa", "l'hai smessa", "l'ha smessa", "l'abbiamo smessa",
                             "l'avete smessa", "l'hanno smessa"],
    },
    "blorparsi": {
        "known": False, "auxiliary": "essere",
        "present": ["mi blorpo", "ti blorpi", "si blorpa", "ci blorpiamo", "vi blorpate",
                    "si blorpano"],
        "imperative": ["blorpati", "si blorpi", "blorpiamoci", "blorpatevi", "si blorpino"],
        "conditional": ["mi blorperei", "ti blorperesti", "si blorperebbe", "ci blorperemmo",
                        "vi blorpereste", "si blorperebbero"],
        "subjunctive_imperfect": ["mi blorpassi", "ti blorpassi", "si blorpasse",
                                  "ci blorpassimo", "vi blorpaste", "si blorpassero"],
    },
}


@pytest.mark.parametrize("verb,attr", [(v, a) for v, cells in PRONOMINAL.items() for a in cells])
def test_pronominal_verbs(verb, attr):
    assert getattr(conj(verb), attr) == PRONOMINAL[verb][attr]
