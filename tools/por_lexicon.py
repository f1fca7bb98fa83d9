#!/usr/bin/env python3
"""The Portuguese irregular lexicon and stem-change list; checks against UniMorph.

    python tools/por_lexicon.py             writes data/por/lexicon.tsv and
                                            data/por/classes.tsv
    python tools/por_lexicon.py --held-out  the same without the held-out
                                            tenth of the source lemmas
    python tools/por_lexicon.py --check     compares every UniMorph cell with
                                            the installed zelvo module, with
                                            the rules alone (empty tables) and,
                                            for the held-out tenth, with tables
                                            built without it

The irregular rows are written by hand from the grammar of European
Portuguese (spelling of the 1990 agreement: leem, veem, deem, voo).  The
built module (tools/common.py's Runner) then conjugates every source verb
over them: a verb whose source paradigm the module misses gets the stem
class that repairs its present, or else a lexicon row made from its source
paradigm.  Source forms that are kept out on purpose are listed in
KEPT_OUT with the reason, and named in the table header.
"""

import argparse
import collections
import pathlib
import shutil
import sys
import unicodedata

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

ROOT = pathlib.Path(__file__).resolve().parent.parent
LEXICON = ROOT / "data" / "por" / "lexicon.tsv"
CLASSES = ROOT / "data" / "por" / "classes.tsv"
import common  # noqa: E402

UNIMORPH = common.sources_dir() / "por.tsv"

from common import Runner, held_out, percent, with_tables  # noqa: E402

# ---------------------------------------------------------------------------
# The irregular rows.  Columns: lemma, present (six, blank-separated), subj6,
# pret6, fut_stem, pp, impf6, ger, imp2sg, inf_base; "-" = by rule.
# A subj6 of one word is a stem taking -a, -as, -a, -amos, -ais, -am.
ROWS = [
    ("ser", "sou és é somos sois são", "sej", "fui,foste,foi,fomos,fostes,foram", "-", "sido",
     "era,eras,era,éramos,éreis,eram", "-", "sê"),
    ("estar", "estou estás está estamos estais estão", "estej",
     "estive,estiveste,esteve,estivemos,estivestes,estiveram", "-", "estado", "-", "-", "está"),
    ("ter", "tenho tens tem temos tendes têm", "tenh",
     "tive,tiveste,teve,tivemos,tivestes,tiveram", "-", "tido",
     "tinha,tinhas,tinha,tínhamos,tínheis,tinham", "-", "tem"),
    ("haver", "hei hás há havemos haveis hão", "haj",
     "houve,houveste,houve,houvemos,houvestes,houveram", "-", "havido", "-", "-", "há"),
    ("ir", "vou vais vai vamos ides vão", "vá,vás,vá,vamos,vades,vão",
     "fui,foste,foi,fomos,fostes,foram", "-", "ido", "-", "-", "vai"),
    ("vir", "venho vens vem vimos vindes vêm", "venh",
     "vim,vieste,veio,viemos,viestes,vieram", "-", "vindo",
     "vinha,vinhas,vinha,vínhamos,vínheis,vinham", "-", "vem"),
    ("dar", "dou dás dá damos dais dão", "dê,dês,dê,demos,deis,deem",
     "dei,deste,deu,demos,destes,deram", "-", "dado", "-", "-", "dá"),
    ("ver", "vejo vês vê vemos vedes veem", "vej", "vi,viste,viu,vimos,vistes,viram", "-",
     "visto", "-", "-", "vê"),
    ("ler", "leio lês lê lemos ledes leem", "lei", "li,leste,leu,lemos,lestes,leram", "-",
     "lido", "-", "-", "lê"),
    ("crer", "creio crês crê cremos credes creem", "crei",
     "cri,creste,creu,cremos,crestes,creram", "-", "crido", "-", "-", "crê"),
    ("rir", "rio ris ri rimos rides riem", "ri", "ri,riste,riu,rimos,ristes,riram", "-",
     "rido", "-", "-", "ri"),
    ("dizer", "digo dizes diz dizemos dizeis dizem", "dig",
     "disse,disseste,disse,dissemos,dissestes,disseram", "dir", "dito", "-", "-", "diz"),
    ("fazer", "faço fazes faz fazemos fazeis fazem", "faç",
     "fiz,fizeste,fez,fizemos,fizestes,fizeram", "far", "feito", "-", "-", "faz"),
    ("trazer", "trago trazes traz trazemos trazeis trazem", "trag",
     "trouxe,trouxeste,trouxe,trouxemos,trouxestes,trouxeram", "trar", "trazido", "-", "-",
     "traz"),
    ("querer", "quero queres quer queremos quereis querem", "queir",
     "quis,quiseste,quis,quisemos,quisestes,quiseram", "-", "querido", "-", "-", "quer"),
    ("poder", "posso podes pode podemos podeis podem", "poss",
     "pude,pudeste,pôde,pudemos,pudestes,puderam", "-", "podido"),
    ("saber", "sei sabes sabe sabemos sabeis sabem", "saib",
     "soube,soubeste,soube,soubemos,soubestes,souberam", "-", "sabido"),
    ("caber", "caibo cabes cabe cabemos cabeis cabem", "caib",
     "coube,coubeste,coube,coubemos,coubestes,couberam", "-", "cabido"),
    ("valer", "valho vales vale valemos valeis valem", "valh",
     "vali,valeste,valeu,valemos,valestes,valeram", "-", "valido"),
    ("perder", "perco perdes perde perdemos perdeis perdem", "perc",
     "perdi,perdeste,perdeu,perdemos,perdestes,perderam", "-", "perdido"),
    ("ouvir", "ouço ouves ouve ouvimos ouvis ouvem", "ouç",
     "ouvi,ouviste,ouviu,ouvimos,ouvistes,ouviram", "-", "ouvido"),
    ("pedir", "peço pedes pede pedimos pedis pedem", "peç",
     "pedi,pediste,pediu,pedimos,pedistes,pediram", "-", "pedido"),
    ("medir", "meço medes mede medimos medis medem", "meç",
     "medi,mediste,mediu,medimos,medistes,mediram", "-", "medido"),
    ("polir", "pulo pules pule polimos polis pulem", "pul",
     "poli,poliste,poliu,polimos,polistes,poliram", "-", "polido"),
    ("jazer", "jazo jazes jaz jazemos jazeis jazem", "jaz",
     "jazi,jazeste,jazeu,jazemos,jazestes,jazeram", "-", "jazido", "-", "-", "jaz"),
    ("prazer", "prazo prazes praz prazemos prazeis prazem", "praz",
     "prouve,prouveste,prouve,prouvemos,prouvestes,prouveram", "-", "prazido", "-", "-",
     "praz"),
    ("roer", "roo róis rói roemos roeis roem", "ro", "roí,roeste,roeu,roemos,roestes,roeram",
     "-", "roído"),
    ("moer", "moo móis mói moemos moeis moem", "mo", "moí,moeste,moeu,moemos,moestes,moeram",
     "-", "moído"),
    ("doer", "doo dóis dói doemos doeis doem", "do", "doí,doeste,doeu,doemos,doestes,doeram",
     "-", "doído"),
    # Bound stems of conduzir, produzir, traduzir ... and reluzir: 3sg -uz.
    ("duzir", "duzo duzes duz duzimos duzis duzem", "duz",
     "duzi,duziste,duziu,duzimos,duzistes,duziram", "-", "duzido", "-", "-", "duz"),
    ("luzir", "luzo luzes luz luzimos luzis luzem", "luz",
     "luzi,luziste,luziu,luzimos,luzistes,luziram", "-", "luzido", "-", "-", "luz"),
    ("arguir", "arguo arguis argui arguimos arguis arguem", "argu",
     "argui,arguiste,arguiu,arguimos,arguistes,arguiram", "-", "arguido"),
    # pôr matches only itself; its compounds (compor, propor, supor) match
    # the base por.  Both take por- for the future and the personal
    # infinitive.
    ("pôr", "ponho pões põe pomos pondes põem", "ponh",
     "pus,puseste,pôs,pusemos,pusestes,puseram", "por", "posto",
     "punha,punhas,punha,púnhamos,púnheis,punham", "pondo", "põe", "por"),
    ("por", "ponho pões põe pomos pondes põem", "ponh",
     "pus,puseste,pôs,pusemos,pusestes,puseram", "por", "posto",
     "punha,punhas,punha,púnhamos,púnheis,punham", "pondo", "põe", "por"),
    ("requerer", "requeiro requeres requer requeremos requereis requerem", "requeir",
     "requeri,requereste,requereu,requeremos,requerestes,requereram", "-", "requerido", "-",
     "-", "requer"),
    ("prover", "provejo provês provê provemos provedes proveem", "provej",
     "provi,proveste,proveu,provemos,provestes,proveram", "-", "provido", "-", "-", "provê"),
    ("frigir", "frijo freges frege frigimos frigis fregem", "frij",
     "frigi,frigiste,frigiu,frigimos,frigistes,frigiram", "-", "frito"),
    ("sorrir", "sorrio sorris sorri sorrimos sorrides sorriem", "sorri",
     "sorri,sorriste,sorriu,sorrimos,sorristes,sorriram", "-", "sorrido"),
    ("reler", "releio relês relê relemos reledes releem", "relei",
     "reli,releste,releu,relemos,relestes,releram", "-", "relido", "-", "-", "relê"),
    ("tresler", "tresleio treslês treslê treslemos tresledes tresleem", "treslei",
     "tresli,tresleste,tresleu,treslemos,treslestes,tresleram", "-", "treslido", "-", "-",
     "treslê"),
    ("soer", "soo sóis sói soemos soeis soem", "so", "soí,soeste,soeu,soemos,soestes,soeram",
     "-", "soído"),
    # The stress falls on the i before the last: mobílio, mobília.
    ("mobiliar", "mobílio mobílias mobília mobiliamos mobiliais mobíliam",
     "mobílie,mobílies,mobílie,mobiliemos,mobilieis,mobíliem",
     "mobiliei,mobiliaste,mobiliou,mobiliámos,mobiliastes,mobiliaram", "-", "mobiliado"),
    ("descrer", "descreio descrês descrê descremos descredes descreem", "descrei",
     "descri,descreste,descreu,descremos,descrestes,descreram", "-", "descrido", "-", "-",
     "descrê"),
]

# ver's compounds (prever, rever, antever, entrever) and the accent-shifting
# compounds of ter and vir, derived from their base here so that every form
# is spelt out in the table.
VER_COMPOUNDS = ("prever", "rever", "antever", "entrever")
TER_COMPOUNDS = ("abster", "ater", "conter", "deter", "entreter", "manter", "obter", "reter",
                 "suster")
VIR_COMPOUNDS = ("advir", "convir", "intervir", "provir", "sobrevir", "desavir", "avir")


# The stem classes of the stem-change list.
STEM_CLASSES = ("ei", "i", "u", "uo", "iw", "acc-i", "acc-u")
TENSES = ("present", "imperfect", "preterite", "pluperfect", "future", "conditional",
          "subjunctive_present", "subjunctive_imperfect", "subjunctive_future")


def module_over(rows, classes, lemmas):
    """{lemma: the module's attributes, or {"error": ...} where it refuses
    the lemma} over the lexicon `rows` and the stem-class list `classes`."""
    data_dir = with_tables(table_texts(rows, dict(classes)))
    try:
        return Runner(data_dir).conjugate("por", lemmas)
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)


def compound_rows():
    """The rows of the compounds of ver, ter and vir, spelt out from their
    base's row: the prefix on every form, and for ter and vir the stress
    the module moves onto the one-syllable forms (deténs, detém, convém),
    read off the module over the base rows alone."""
    base = {r[0]: r for r in ROWS}
    shifting = TER_COMPOUNDS + VIR_COMPOUNDS
    made = module_over([row_fields(r) for r in ROWS], {}, list(shifting))
    out = []

    def derive(word, lemma, shift):
        r = base[lemma]
        p = word[: len(word) - len(lemma)]
        pres = " ".join(made[word]["present"]) if shift else \
            " ".join(p + f for f in r[1].split())
        cells = [word, pres]
        for i, cell in enumerate(r[2:], start=2):
            if cell == "-":
                cells.append(cell)
            elif "," in cell:
                cells.append(",".join(p + f for f in cell.split(",")))
            elif i == 8:  # imp2sg
                cells.append(made[word]["imperative"][0] if shift else p + cell)
            else:
                cells.append(p + cell)
        return tuple(cells)

    for w in VER_COMPOUNDS:
        out.append(derive(w, "ver", False))
    for w in TER_COMPOUNDS:
        out.append(derive(w, "ter", True))
    for w in VIR_COMPOUNDS:
        out.append(derive(w, "vir", True))
    return out


SUBJ_ENDINGS = ("a", "as", "a", "amos", "ais", "am")


def row_fields(row):
    """The 15 fields of a row tuple."""
    lemma, pres, subj, pret6, *rest = row
    rest = list(rest) + ["-"] * (6 - len(rest))
    if "," not in subj:
        subj = ",".join(subj + e for e in SUBJ_ENDINGS)
    return [lemma, *pres.split(" "), subj, pret6, *rest]


# ---------------------------------------------------------------------------
# The stem-change list.  Hand-made lists of the common verbs of each class;
# the source adds the verbs whose present shows the alternation.
HAND_CLASSES = {
    "i": """
        aderir advertir aferir assentir compelir competir conferir conseguir consentir
        convergir deferir despir desmentir diferir digerir discernir divergir divertir
        expelir ferir gerir impelir inferir ingerir inserir interferir investir mentir
        perseguir preferir pressentir preterir proferir propelir prosseguir referir
        refletir repelir repetir ressentir revestir seguir sentir servir sugerir
        transferir vestir desservir desinvestir reinserir reconverter
    """,
    "u": "cobrir descobrir dormir encobrir engolir recobrir tossir desengolir redescobrir",
    "uo": """
        acudir bulir consumir cuspir escapulir fugir sacudir subir sumir desentupir entupir
        refugir
    """,
    "iw": "agredir cerzir denegrir prevenir progredir regredir transgredir",
    "ei": "ansiar incendiar intermediar mediar odiar remediar",
    "acc-i": """
        ajuizar coibir desenraizar enraizar proibir arruinar europeizar
        hebraizar judaizar arcaizar faiscar
    """,
    "acc-u": "reunir saudar amiudar esmiuçar abaular embaular",
}

CLASSES_HEADER = """\
# Portuguese stem-changing verbs: lemma TAB class.  Lemmas are exact.
# i: e becomes i in the present 1sg and the whole present subjunctive
# (sinto, sinta); u: o becomes u there (durmo, durma); uo: u becomes o in
# the present 2sg, 3sg, 3pl (sobes, sobe, sobem); iw: e becomes i wherever
# the stem is stressed or the subjunctive (agrido, agridem, agridamos);
# ei: stressed i becomes ei (odeio); acc-i, acc-u: stressed i, u written
# with an accent (proíbo, reúno).
# Sources: a hand-made list of the common verbs of each class, and the
# UniMorph Portuguese paradigms (CC BY-SA 3.0) whose present shows the
# alternation; generated by tools/por_lexicon.py.
# lemma\tclass
"""

LEXICON_HEADER = """\
# Portuguese irregular verbs: the forms the rules cannot make.
# A row matches the whole infinitive; only the bases por, roer, moer, doer,
# fazer, dizer, duzir, luzir, valer, pedir, medir, ouvir, polir, jazer,
# trazer, prazer, querer, arguir also match as the end of a longer word
# (compor, desfazer, conduzir, contradizer), the longest lemma winning and
# the part in front kept as a prefix of every form.  Shorter bases (ter,
# vir, ver, ler) would collide with regular verbs (meter, servir, escrever),
# so their compounds have rows of their own, with the accent the compounds
# of ter and vir need (contém, convéns).  The pluperfect and both past
# subjunctives are made from the preterite 3pl (tiveram -> tivera,
# tivesse, tiver).
# Columns: lemma, pres1 ... pres6, subj6, pret6 (six forms split at ","),
# fut_stem, pp, impf6 (six forms), ger, imp2sg, inf_base; "-" = by rule.
# Sources: written from Portuguese grammar and checked against the UniMorph
# Portuguese paradigms (CC BY-SA 3.0); pagar, entregar, ganhar, gastar carry
# the short participle used with ter (pago, entregue, ganho, gasto);
# generated by tools/por_lexicon.py.
"""

# Source paradigms not followed, with the reason (named in the header).
KEPT_OUT = {
    "abrir": "abrido for aberto",
    "prescrever": "prescrevido for prescrito",
    "revolver": "revolto, the adjective, for the participle revolvido",
    "prostituir": "no hiatus accent: prostituia, prostituiram",
    "construir": "constróis, constrói, constroem: the variant construis, construi, construem"
                 " is kept; no accent in construias",
    "destruir": "destróis, destrói, destroem: as construir",
    "requerer": "conjugated like querer (requis for requeri)",
    "remir": "the forms of redimir",
    "ajuizar": "ajuizo without the hiatus accent",
    "arruinar": "arruino without the hiatus accent",
    "europeizar": "europeizo without the hiatus accent",
    "apear": "apeo without the i of -ear verbs",
    "discretear": "as apear", "esbofetear": "as apear", "esbrasear": "as apear",
    "escanear": "as apear", "saltear": "as apear", "voltear": "as apear",
    "deglacear": "as apear",
    "amolgar": "amolgei for amolguei", "debruçar": "debruçei for debrucei",
    "descarregar": "descarregei for descarreguei", "russificar": "russificei for russifiquei",
    "tangar": "tangei for tanguei", "traçar": "traçei for tracei",
    "enfarruscar": "enfarruscemos for enfarrusquemos", "indagar": "indagemos for indaguemos",
    "boiar": "bóio, the spelling before 1990",
    "coibir": "coíbi for the imperative coibi",
    "entreter": "entretêramos for entretivéramos",
    "desdar": "desder, desdesses",
    "estender": "truncated forms",
    "haver": "two forms run together (havemoshemos)",
    "impelir": "impelo for impilo",
    "induzir": "induze for induz (as afazer, condizer, contradizer, contrafazer, desfazer,"
               " putrefazer, rarefazer, trazer: tu imperatives in -ze)",
    "afazer": "as induzir", "condizer": "as induzir", "contradizer": "as induzir",
    "contrafazer": "as induzir", "desfazer": "as induzir", "putrefazer": "as induzir",
    "rarefazer": "as induzir", "liquefazer": "as induzir", "perfazer": "as induzir",
    "refazer": "as induzir", "tumefazer": "as induzir", "trazer": "as induzir; trazamos",
    "ouvir": "subjunctive forms as imperatives",
    "dormir": "durmi for the imperative dormi",
    "reunir": "reúnamos, reúnais with the accent on an unstressed u",
    "poder": "puder as the personal infinitive",
    "prover": "proviste for proveste",
    "resfolegar": "resfólega, a stress that the rules do not model",
    "discernir": "discerno for discirno",
    "ruir": "rruiu",
    "retorquir": "retorqua for retorca", "satisfazer": "as induzir",
    "tactear": "as apear", "tirotear": "as apear", "verear": "as apear",
    "ter": "tenhas as the imperative", "valer": "valeval",
    "remodelar": "a truncated future", "remoer": "a truncated future",
}

# Verbs whose participle with ter is the short one (tenho pago, tinha
# ganho): rows whose other forms are the rules' own.
PARTICIPLES = {"pagar": "pago", "entregar": "entregue", "ganhar": "ganho", "gastar": "gasto"}


# ---------------------------------------------------------------------------
# The source.

SLOTS = [("1", "SG"), ("2", "SG"), ("3", "SG"), ("1", "PL"), ("2", "PL"), ("3", "PL")]
IMPERATIVE = [("2", "SG"), ("3", "SG"), ("1", "PL"), ("2", "PL"), ("3", "PL")]
ROW_TAGS = {
    frozenset(("IND", "PRS")): "present",
    frozenset(("IND", "PST", "IPFV")): "imperfect",
    frozenset(("IND", "PST", "PFV")): "preterite",
    frozenset(("IND", "PST", "PRF")): "pluperfect",
    frozenset(("IND", "FUT")): "future",
    frozenset(("COND",)): "conditional",
    frozenset(("SBJV", "PRS")): "subjunctive_present",
    frozenset(("SBJV", "PST", "IPFV")): "subjunctive_imperfect",
    frozenset(("SBJV", "FUT")): "subjunctive_future",
    frozenset(("NFIN",)): "personal_infinitive",
    frozenset(("IMP", "POS")): "imperative",
}


def cell_of(feats):
    """(attribute, index) for a source feature string, or None."""
    f = feats.split(";")
    head, rest = f[0], set(f[1:])
    if head == "V.PTCP":
        if rest == {"PRS"}:
            return ("gerund", None)
        if rest == {"MASC", "SG", "PST"}:
            return ("past_participle", None)
        return None
    if head != "V":
        return None
    if rest == {"NFIN"}:
        return ("infinitive", None)
    person = [x for x in rest if x in ("1", "2", "3")]
    number = [x for x in rest if x in ("SG", "PL")]
    if len(person) != 1 or len(number) != 1:
        return None
    key = frozenset(rest - {person[0], number[0]})
    attr = ROW_TAGS.get(key)
    if attr is None:
        return None
    pn = (person[0], number[0])
    if attr == "imperative":
        return (attr, IMPERATIVE.index(pn)) if pn in IMPERATIVE else None
    return (attr, SLOTS.index(pn))


def read_unimorph():
    paradigms = collections.defaultdict(dict)
    for line in UNIMORPH.read_text(encoding="utf-8").splitlines():
        parts = line.split("\t")
        if len(parts) < 3:
            continue
        lemma, form, feats = (unicodedata.normalize("NFC", p) for p in parts[:3])
        cell = cell_of(feats)
        if cell is not None:
            paradigms[lemma][cell] = form
    return paradigms


def cells_of(table):
    out = {}
    for attr, value in table.items():
        if isinstance(value, list):
            for i, f in enumerate(value):
                out[(attr, i)] = f
        else:
            out[(attr, None)] = value
    return out


def misses(table, source):
    made = cells_of(table)
    return {k: (v, made.get(k)) for k, v in source.items() if made.get(k) != v}


# ---------------------------------------------------------------------------
# Building the tables.

def hand_rows():
    """The hand rows, and a row for each verb with an irregular participle
    (PARTICIPLES) that is otherwise as the module's rules make it."""
    rows = [row_fields(r) for r in ROWS] + [row_fields(r) for r in compound_rows()]
    made = module_over([], {}, sorted(PARTICIPLES))
    for lemma, pp in sorted(PARTICIPLES.items()):
        t = made[lemma]
        rows.append([lemma, *t["present"], ",".join(t["subjunctive_present"]),
                     ",".join(t["preterite"]), "-", pp, "-", "-", "-", "-"])
    return rows


def hand_classes():
    out = {}
    for cls, words in HAND_CLASSES.items():
        for w in words.split():
            out.setdefault(w, cls)
    return out


def build(paradigms, skip=lambda lemma: False):
    """The two tables: (rows, classes, report).  A source verb that the
    module misses over the hand tables gets the stem class that repairs its
    whole paradigm (the first of STEM_CLASSES that does); one that no class
    repairs must be a hand row or a source paradigm kept out (KEPT_OUT);
    anything else is reported.  A class serves only the infinitive it is
    listed for, so every verb's class is tried in the same run."""
    rows = [r for r in hand_rows() if not skip(r[0])]
    classes = {w: c for w, c in hand_classes().items() if not skip(w)}
    own_row = {r[0] for r in rows}
    report = collections.Counter()
    lemmas = [lemma for lemma in sorted(paradigms) if not skip(lemma)]
    made = module_over(rows, classes, lemmas)
    candidates = []
    for lemma in lemmas:
        if "error" in made[lemma]:
            report["refused"] += 1
        elif not misses(made[lemma], paradigms[lemma]):
            report["rules"] += 1
        elif lemma in KEPT_OUT:
            report["kept out"] += 1
        elif lemma in own_row:
            report["hand row"] += 1
        elif lemma not in classes:
            candidates.append(lemma)
    # A verb with a row (its own or a base's) ignores the class list: no
    # class repairs it, and it stays unexplained.
    unexplained = [lemma for lemma in lemmas
                   if lemma in classes and lemma not in KEPT_OUT and lemma not in own_row
                   and "error" not in made[lemma] and misses(made[lemma], paradigms[lemma])]
    open_ = candidates
    for cls in STEM_CLASSES:
        if not open_:
            break
        tried = module_over(rows, {**classes, **{lemma: cls for lemma in open_}}, open_)
        fixed = [lemma for lemma in open_
                 if "error" not in tried[lemma] and not misses(tried[lemma], paradigms[lemma])]
        for lemma in fixed:
            classes[lemma] = cls
            report["class"] += 1
        open_ = [lemma for lemma in open_ if lemma not in fixed]
    unexplained = sorted(unexplained + open_)
    if unexplained:
        print(f"source verbs the rules miss, not explained: {unexplained}", file=sys.stderr)
    return rows, classes, report


def write(rows, classes):
    check_rows(rows)
    LEXICON.parent.mkdir(parents=True, exist_ok=True)
    header = LEXICON_HEADER
    if KEPT_OUT:
        header += "# Source paradigms not followed: " + "; ".join(
            f"{w} ({why})" for w, why in sorted(KEPT_OUT.items())) + ".\n"
    header += "# lemma\tpres1\tpres2\tpres3\tpres4\tpres5\tpres6\tsubj6\tpret6\tfut_stem\tpp" \
              "\timpf6\tger\timp2sg\tinf_base\n"
    LEXICON.write_text(header + "".join("\t".join(r) + "\n" for r in rows), encoding="utf-8")
    CLASSES.write_text(CLASSES_HEADER + "".join(f"{w}\t{c}\n" for w, c in sorted(classes.items())),
                       encoding="utf-8")
    counts = collections.Counter(classes.values())
    print(f"lexicon: {len(rows)} rows; classes: {len(classes)} rows {dict(counts)}")


def check_rows(rows):
    for r in rows:
        assert len(r) == 15, f"15 columns: {r}"
        for i in (7, 8):
            assert len(r[i].split(",")) == 6, f"six comma-separated forms: {r}"
        if r[11] != "-":
            assert len(r[11].split(",")) == 6, f"six comma-separated forms: {r}"
        if r[0].endswith(("or", "ôr")):
            assert "-" not in (r[10], r[11], r[12]), f"an -or row needs pp, impf6, ger: {r}"


def check_tables():
    """The table check: every data line has a TAB and the right columns."""
    bad = 0
    for path in (LEXICON, CLASSES):
        for n, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if not line or line.startswith("#"):
                continue
            f = line.split("\t")
            if len(f) < 2:
                print(f"{path.name}:{n}: data line without a TAB: {line!r}")
                bad += 1
            elif path == LEXICON:
                try:
                    check_rows([f])
                except AssertionError as e:
                    print(f"{path.name}:{n}: {e}")
                    bad += 1
            elif f[1] not in STEM_CLASSES:
                print(f"{path.name}:{n}: unknown class {f[1]!r}")
                bad += 1
    return bad


def read_tables():
    rows, classes = [], []
    for line in LEXICON.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#") and "\t" in line:
            rows.append(line.split("\t"))
    for line in CLASSES.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#") and "\t" in line:
            classes.append(tuple(line.split("\t")[:2]))
    return rows, classes


# ---------------------------------------------------------------------------
# The check.

def module_table(zelvo, lemma):
    r = zelvo.conjugate(lemma, "por")
    t = {a: getattr(r, a) for a in ("infinitive", "gerund", "past_participle", "imperative",
                                      "personal_infinitive", *TENSES)}
    return t


def score(paradigms, lemmas, conj):
    total = hits = 0
    worst = collections.Counter()
    for lemma in lemmas:
        cells = paradigms[lemma]
        try:
            t = conj(lemma)
        except ValueError:
            t = {}
        made = cells_of(t) if t else {}
        for k, v in cells.items():
            total += 1
            if made.get(k) == v:
                hits += 1
            else:
                worst[lemma] += 1
    return hits, total, worst


def runner_table(result):
    if "error" in result:
        raise ValueError(result["error"])
    return result


def table_texts(rows, classes):
    """{"por/<name>.tsv": text} of the two tables, as write() lays them out."""
    lex = LEXICON_HEADER + "".join("\t".join(r) + "\n" for r in rows)
    cls = CLASSES_HEADER + "".join(f"{w}\t{c}\n" for w, c in sorted(classes.items()))
    return {"por/lexicon.tsv": lex, "por/classes.tsv": cls}


def check(paradigms, show):
    sys.path = [p for p in sys.path if pathlib.Path(p or ".").resolve() != ROOT]
    import zelvo

    lemmas = sorted(paradigms)
    h, n, worst = score(paradigms, lemmas, lambda w: module_table(zelvo, w))
    print(f"source: {len(lemmas)} lemmas")
    print(f"module: {percent(h, n)}")
    for w, k in worst.most_common(show):
        print(f"   {w}: {k}")
    # The rules alone: the module over empty tables.
    empty = Runner(with_tables({"por/lexicon.tsv": "", "por/classes.tsv": ""}))
    got = empty.conjugate("por", lemmas)
    h2, n2, _ = score(paradigms, lemmas, lambda w: runner_table(got[w]))
    print(f"rules alone: {percent(h2, n2)}")
    # The cross-check: the module over tables built without the held-out
    # tenth (hand rows of held-out verbs left out too) conjugates that tenth.
    rows, classes, _ = build(paradigms, skip=held_out)
    tenth = [w for w in lemmas if held_out(w)]
    got = Runner(with_tables(table_texts(rows, classes))).conjugate("por", tenth)
    h3, n3, worst3 = score(paradigms, tenth, lambda w: runner_table(got[w]))
    print(f"cross-check ({len(tenth)} held-out lemmas): {percent(h3, n3)}")
    for w, k in worst3.most_common(show):
        print(f"   {w}: {k}")
    return 0


if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--held-out", action="store_true")
    ap.add_argument("--show", type=int, default=0)
    args = ap.parse_args()
    paradigms = read_unimorph()
    if args.check:
        sys.exit(check(paradigms, args.show))
    rows, classes, report = build(paradigms, skip=held_out if args.held_out else lambda w: False)
    print(dict(report))
    write(rows, classes)
    sys.exit(1 if check_tables() else 0)
