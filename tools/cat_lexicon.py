#!/usr/bin/env python3
"""The Catalan lexicon of irregular verbs; checks against UniMorph.

    python tools/cat_lexicon.py           writes data/cat/lexicon.tsv
    python tools/cat_lexicon.py --check   the table check, then every UniMorph
                                          cell against the installed module,
                                          the rules alone (an empty table)
                                          and the cross-check (tables built
                                          without the held-out tenth)

The irregular rows are written by hand from the grammar of central Catalan
(HAND_ROWS; the compounds of tenir, venir, dir, fer, prendre ... derived from
their base in COMPOUNDS).  Then the module's own rules are run (through
common.Runner, the C++ code itself) on every source verb: a verb whose
source paradigm the rules and the hand rows miss gets a row of its own,
with a field exactly where the rules alone disagree with the source.  Source
forms kept out on purpose are named in KEPT_OUT and in the table header.
"""

import argparse
import collections
import pathlib
import re
import sys
import unicodedata

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from common import Runner, cross_check, held_out, percent, unimorph, with_tables  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
LEXICON = ROOT / "data" / "cat" / "lexicon.tsv"
TABLE = "cat/lexicon.tsv"

SIX = ("pres", "impf", "pret", "subjpres", "subjimpf")
SINGLE = ("fut_stem", "pp", "ger", "imp2")
COLUMNS = ("lemma", *SIX, *SINGLE, "exact", "ppf", "imp2pl")


def row(lemma, exact=False, **fields):
    """A row as a dict; six-form fields are given blank-separated."""
    out = {"lemma": lemma, "exact": "1" if exact else "-"}
    for k in SIX:
        v = fields.get(k, "-")
        out[k] = v if v == "-" else ",".join(v.split())
    for k in (*SINGLE, "ppf", "imp2pl"):
        out[k] = fields.get(k, "-")
    return out


def gu(stem, endings="í eres é érem éreu eren"):
    return " ".join(stem + e for e in endings.split())


def pret(stem):  # the preterite of the -gu- verbs: tinguí, tingueres ...
    return gu(stem)


def subjpres(stem):  # tingui, tinguis ...
    return gu(stem, "i is i em eu in")


def subjimpf(stem):  # tingués, tinguessis ...
    return gu(stem, "és essis és éssim éssiu essin")


def gu_verb(lemma, pres, gustem, pp, ger, imp2, imp2pl, impf="-", fut="-", exact=False,
            sp_stem=None, ppf="-"):
    """A verb with a -gu- preterite and subjunctive (tinc, tinguí, tingui)."""
    return row(lemma, exact, pres=pres, impf=impf, pret=pret(gustem),
               subjpres=subjpres(sp_stem or gustem), subjimpf=subjimpf(gustem), fut_stem=fut,
               pp=pp, ger=ger, imp2=imp2, imp2pl=imp2pl, ppf=ppf)


HAND_ROWS = [
    # anar: vaig anar is the periphrastic past; its simple present is vas.
    row("anar", True, pres="vaig vas va anem aneu van", subjpres="vagi vagis vagi anem aneu vagin",
        fut_stem="anir", imp2="vés", imp2pl="aneu", ppf="anada"),
    row("ser", True, pres="sóc ets és som sou són", impf="era eres era érem éreu eren",
        pret="fui fores fou fórem fóreu foren", subjpres="sigui siguis sigui siguem sigueu siguin",
        subjimpf="fos fossis fos fóssim fóssiu fossin", pp="estat", ger="sent", imp2="sigues",
        imp2pl="sigueu", ppf="estada"),
    row("ésser", True, pres="sóc ets és som sou són", impf="era eres era érem éreu eren",
        pret="fui fores fou fórem fóreu foren", subjpres="sigui siguis sigui siguem sigueu siguin",
        subjimpf="fos fossis fos fóssim fóssiu fossin", fut_stem="ser", pp="estat",
        ger="essent", imp2="sigues", imp2pl="sigueu", ppf="estada"),
    gu_verb("estar", "estic estàs està estem esteu estan", "estigu", "estat", "-", "estigues",
            "estigueu", exact=True, ppf="estada"),
    row("haver", True, pres="he has ha hem heu han", pret=pret("hagu"),
        subjpres="hagi hagis hagi hàgim hàgiu hagin", subjimpf=subjimpf("hagu"),
        fut_stem="haur", pp="hagut", imp2="hagues", imp2pl="hagueu", ppf="haguda"),
    row("fer", pres="faig fas fa fem feu fan", impf="feia feies feia fèiem fèieu feien",
        pret="fiu feres féu férem féreu feren", subjpres="faci facis faci fem feu facin",
        subjimpf="fes fessis fes féssim féssiu fessin", fut_stem="far", pp="fet", ger="fent",
        imp2="fes", imp2pl="feu", ppf="feta"),
    gu_verb("dir", "dic dius diu diem dieu diuen", "digu", "dit", "dient", "digues", "digueu",
            impf="deia deies deia dèiem dèieu deien", exact=True, ppf="dita"),
    # The rows of tenir and parèixer as grammars give them; tenir and venir match
    # only themselves (obtenir, convenir have rows of their own below).
    gu_verb("tenir", "tinc tens té tenim teniu tenen", "tingu", "tingut", "tenint", "ten",
            "teniu", fut="tindr", exact=True, ppf="tinguda"),
    gu_verb("venir", "vinc véns ve venim veniu vénen", "vingu", "vingut", "venint", "vine",
            "veniu", fut="vindr", exact=True, ppf="vinguda"),
    row("parèixer", pres="parec pareixes pareix pareixem pareixeu pareixen",
        impf="pareixia pareixies pareixia pareixíem pareixíeu pareixien", pret=pret("paregu"),
        subjpres=subjpres("paregu"), subjimpf=subjimpf("paregu"), fut_stem="pareixer",
        pp="paregut", ger="pareixent", imp2="pareix", imp2pl="pareixeu", ppf="pareguda"),
    row("conèixer", pres="conec coneixes coneix coneixem coneixeu coneixen",
        impf="coneixia coneixies coneixia coneixíem coneixíeu coneixien", pret=pret("conegu"),
        subjpres=subjpres("conegu"), subjimpf=subjimpf("conegu"), fut_stem="coneixer",
        pp="conegut", ger="coneixent", imp2="coneix", imp2pl="coneixeu", ppf="coneguda"),
    row("néixer", pres="neixo neixes neix naixem naixeu neixen",
        impf="naixia naixies naixia naixíem naixíeu naixien", pret=gu("naix", "í eres é érem éreu eren"),
        subjpres="neixi neixis neixi naixem naixeu neixin",
        subjimpf=gu("naix", "és essis és éssim éssiu essin"),
        fut_stem="naixer", pp="nascut", ger="naixent", imp2="neix", imp2pl="naixeu",
        ppf="nascuda"),
    row("créixer", pres="creixo creixes creix creixem creixeu creixen",
        impf="creixia creixies creixia creixíem creixíeu creixien", pret=pret("cresqu"),
        subjpres="creixi creixis creixi creixem creixeu creixin", subjimpf=subjimpf("cresqu"),
        fut_stem="creixer", pp="crescut", ger="creixent", imp2="creix", imp2pl="creixeu",
        ppf="crescuda"),
    row("viure", pres="visc vius viu vivim viviu viuen",
        impf="vivia vivies vivia vivíem vivíeu vivien", pret=pret("visqu"),
        subjpres=subjpres("visqu"), subjimpf=subjimpf("visqu"), pp="viscut", ger="vivint",
        imp2="viu", imp2pl="viviu", ppf="viscuda"),
    gu_verb("beure", "bec beus beu bevem beveu beuen", "begu", "begut", "bevent", "beu", "beveu",
            impf="bevia bevies bevia bevíem bevíeu bevien", ppf="beguda"),
    gu_verb("caure", "caic caus cau caiem caieu cauen", "caigu", "caigut", "caient", "cau",
            "caieu", impf="queia queies queia quèiem quèieu queien", ppf="caiguda"),
    gu_verb("creure", "crec creus creu creiem creieu creuen", "cregu", "cregut", "creient",
            "creu", "creieu", impf="creia creies creia crèiem crèieu creien", ppf="creguda"),
    gu_verb("dur", "duc duus duu duem dueu duen", "dugu", "dut", "duent", "duu", "dueu",
            impf="duia duies duia dúiem dúieu duien", fut="dur", ppf="duta"),
    gu_verb("moure", "moc mous mou movem moveu mouen", "mogu", "mogut", "movent", "mou", "moveu",
            impf="movia movies movia movíem movíeu movien", ppf="moguda"),
    gu_verb("ploure", "ploc plous plou plovem ploveu plouen", "plogu", "plogut", "plovent",
            "plou", "ploveu", impf="plovia plovies plovia plovíem plovíeu plovien",
            ppf="ploguda"),
    gu_verb("deure", "dec deus deu devem deveu deuen", "degu", "degut", "devent", "deu", "deveu",
            impf="devia devies devia devíem devíeu devien", ppf="deguda"),
    gu_verb("coure", "coc cous cou coem coeu couen", "cogu", "cuit", "coent", "cou", "coeu",
            impf="coïa coïes coïa coíem coíeu coïen", ppf="cuita"),
    gu_verb("cloure", "cloc clous clou cloem cloeu clouen", "clogu", "clos", "cloent", "clou",
            "cloeu", impf="cloïa cloïes cloïa cloíem cloíeu cloïen", ppf="closa"),
    gu_verb("plaure", "plac plaus plau plaem plaeu plauen", "plagu", "plagut", "plaent", "plau",
            "plaeu", impf="plaïa plaïes plaïa plaíem plaíeu plaïen", ppf="plaguda"),
    gu_verb("riure", "ric rius riu riem rieu riuen", "rigu", "rigut", "rient", "riu", "rieu",
            impf="reia reies reia rèiem rèieu reien", ppf="riguda"),
    gu_verb("seure", "sec seus seu seiem seieu seuen", "segu", "segut", "seient", "seu", "seieu",
            impf="seia seies seia sèiem sèieu seien", ppf="seguda"),
    gu_verb("jeure", "jec jeus jeu jaiem jaieu jeuen", "jagu", "jagut", "jaient", "jeu", "jaieu",
            impf="jeia jeies jeia jèiem jèieu jeien", sp_stem="jegu", ppf="jaguda"),
    row("treure", pres="trec treus treu traiem traieu treuen",
        impf="treia treies treia trèiem trèieu treien", pret=pret("tragu"),
        subjpres="tregui treguis tregui traguem tragueu treguin", subjimpf=subjimpf("tragu"),
        fut_stem="traur", pp="tret", ger="traient", imp2="treu", imp2pl="traieu", ppf="treta"),
    row("veure", pres="veig veus veu veiem veieu veuen",
        impf="veia veies veia vèiem vèieu veien", pret="viu veieres veié veiérem veiéreu veieren",
        subjpres="vegi vegis vegi vegem vegeu vegin",
        subjimpf="veiés veiessis veiés veiéssim veiéssiu veiessin", pp="vist", ger="veient",
        imp2="veges", imp2pl="veieu", ppf="vista"),
    row("escriure", pres="escric escrius escriu escrivim escriviu escriuen",
        impf="escrivia escrivies escrivia escrivíem escrivíeu escrivien",
        pret=pret("escrigu"), subjpres=subjpres("escrigu"), subjimpf=subjimpf("escrigu"),
        pp="escrit", ger="escrivint", imp2="escriu", imp2pl="escriviu", ppf="escrita"),
    # The bound stem of inscriure, prescriure, subscriure, transcriure.
    row("scriure", pres="scric scrius scriu scrivim scriviu scriuen",
        impf="scrivia scrivies scrivia scrivíem scrivíeu scrivien",
        pret=pret("scrigu"), subjpres=subjpres("scrigu"), subjimpf=subjimpf("scrigu"),
        pp="scrit", ger="scrivint", imp2="scriu", imp2pl="scriviu", ppf="scrita"),
    gu_verb("poder", "puc pots pot podem podeu poden", "pogu", "pogut", "podent", "pugues",
            "pugueu", fut="podr", sp_stem="pugu", ppf="poguda"),
    gu_verb("voler", "vull vols vol volem voleu volen", "volgu", "volgut", "volent", "vulgues",
            "vulgueu", fut="voldr", sp_stem="vulgu", ppf="volguda"),
    row("saber", pres="sé saps sap sabem sabeu saben",
        subjpres="sàpiga sàpigues sàpiga sapiguem sapigueu sàpiguen", fut_stem="sabr",
        imp2="sàpigues", imp2pl="sapigueu"),
    row("cabre", pres="cabo caps cap cabem cabeu caben",
        subjpres="càpiga càpigues càpiga capiguem capigueu càpiguen"),
    gu_verb("valer", "valc vals val valem valeu valen", "valgu", "valgut", "valent", "val",
            "valeu", fut="valdr", ppf="valguda"),
    gu_verb("soler", "solc sols sol solem soleu solen", "solgu", "solgut", "solent", "sol",
            "soleu", ppf="solguda"),
    gu_verb("prendre", "prenc prens pren prenem preneu prenen", "prengu", "pres", "prenent",
            "pren", "preneu", impf="prenia prenies prenia preníem preníeu prenien", ppf="presa"),
    gu_verb("vendre", "venc vens ven venem veneu venen", "vengu", "venut", "venent", "ven",
            "veneu", impf="venia venies venia veníem veníeu venien", ppf="venuda"),
    # The bound stems of entendre, atendre, estendre, pretendre; encendre;
    # defendre, ofendre; dependre, suspendre.
    gu_verb("tendre", "tenc tens tén tenem teneu tenen", "tengu", "tès", "tenent", "tén",
            "teneu", impf="tenia tenies tenia teníem teníeu tenien", ppf="tesa"),
    gu_verb("cendre", "cenc cens cén cenem ceneu cenen", "cengu", "cès", "cenent", "cén",
            "ceneu", impf="cenia cenies cenia ceníem ceníeu cenien", ppf="cesa"),
    gu_verb("fendre", "fenc fens fèn fenem feneu fenen", "fengu", "fès", "fenent", "fèn",
            "feneu", impf="fenia fenies fenia feníem feníeu fenien", ppf="fesa"),
    gu_verb("pendre", "penc pens pèn penem peneu penen", "pengu", "pès", "penent", "pèn",
            "peneu", impf="penia penies penia peníem peníeu penien", ppf="pesa"),
    gu_verb("respondre", "responc respons respon responem responeu responen", "respongu",
            "respost", "responent", "respon", "responeu", impf="responia responies responia responíem responíeu responien", ppf="resposta"),
    gu_verb("pondre", "ponc pons pon ponem poneu ponen", "pongu", "post", "ponent", "pon",
            "poneu", impf="ponia ponies ponia poníem poníeu ponien", ppf="posta"),
    gu_verb("fondre", "fonc fons fon fonem foneu fonen", "fongu", "fos", "fonent", "fon",
            "foneu", impf="fonia fonies fonia foníem foníeu fonien", ppf="fosa"),
    gu_verb("soldre", "solc sols sol solem soleu solen", "solgu", "solt", "solent", "sol",
            "soleu", impf="solia solies solia solíem solíeu solien", ppf="solta"),
    gu_verb("moldre", "molc mols mol molem moleu molen", "molgu", "mòlt", "molent", "mol",
            "moleu", impf="molia molies molia molíem molíeu molien", ppf="mòlta"),
    row("vèncer", pres="venço vences venç vencem venceu vencen", pp="vençut", imp2="venç",
        ppf="vençuda"),
    row("córrer", pres="corro corres corre correm correu corren", pret=pret("corregu"),
        subjimpf=subjimpf("corregu"), pp="corregut", imp2="corre", ppf="correguda"),
    row("rebre", pres="rebo reps rep rebem rebeu reben", imp2="rep"),
    row("fugir", pres="fujo fuges fuig fugim fugiu fugen", imp2="fuig"),
    row("sortir", pres="surto surts surt sortim sortiu surten",
        subjpres="surti surtis surti sortim sortiu surtin", imp2="surt"),
    row("collir", pres="cullo culls cull collim colliu cullen",
        subjpres="culli cullis culli collim colliu cullin", imp2="cull"),
    row("cosir", pres="cuso cuses cus cosim cosiu cusen",
        subjpres="cusi cusis cusi cosim cosiu cusin", imp2="cus"),
    row("tossir", pres="tusso tusses tus tossim tossiu tussen",
        subjpres="tussi tussis tussi tossim tossiu tussin", imp2="tus"),
    row("escopir", pres="escupo escups escup escopim escopiu escupen",
        subjpres="escupi escupis escupi escopim escopiu escupin", imp2="escup"),
    row("pudir", pres="pudo puts put pudim pudiu puden", imp2="put"),
    row("obrir", pres="obro obres obre obrim obriu obren", pp="obert", imp2="obre",
        ppf="oberta"),
    row("cobrir", pres="cobreixo cobreixes cobreix cobrim cobriu cobreixen",
        subjpres="cobreixi cobreixis cobreixi cobrim cobriu cobreixin", pp="cobert",
        imp2="cobreix", ppf="coberta"),
    row("omplir", pres="omplo omples omple omplim ompliu omplen", pp="omplert", imp2="omple",
        ppf="omplerta"),
    row("morir", pp="mort", ppf="morta"),
    # The bound stem of admetre, cometre, permetre, prometre, transmetre.
    row("metre", pp="mès", ppf="mesa"),
    row("oferir", pp="ofert", ppf="oferta"),
    row("sofrir", pp="sofert", ppf="soferta"),
]

# Compounds whose forms are the base's behind a prefix, with the written
# accent that the longer word needs (manté, mantén; convé; desfà; aprèn).
COMPOUNDS = {
    "tenir": ("abstenir atenir contenir detenir entretenir mantenir obtenir retenir sostenir",
              {"ten": "té"}),
    "venir": ("advenir avenir convenir desavenir esdevenir intervenir prevenir provenir "
              "revenir sobrevenir subvenir", {"véns": "vens", "ve": "vé", "vénen": "venen",
                                               "vine": "vén"}),
    "dir": ("contradir desdir predir maldir", {}),
    "fer": ("desfer refer satisfer contrafer", {"fa": "fà", "fas": "fàs", "fes": "fés"}),
    "prendre": ("aprendre comprendre desprendre emprendre reprendre sorprendre",
                {"pren": "prèn", "pres": "près"}),
    "vendre": ("revendre", {"ven": "vèn"}),
    "cloure": ("concloure excloure incloure recloure", {"clos": "clòs", "closa": "closa"}),
    "fondre": ("confondre difondre infondre refondre", {"fos": "fós"}),
}


def compound_rows():
    base = {r["lemma"]: r for r in HAND_ROWS}
    out = []
    for lemma, (words, shift) in COMPOUNDS.items():
        b = base[lemma]
        for w in words.split():
            p = w[: len(w) - len(lemma)]
            r = {"lemma": w, "exact": "-"}
            for k in COLUMNS[1:]:
                v = b[k]
                if k == "exact" or v == "-":
                    r[k] = "-" if k == "exact" else v
                elif k in SIX:
                    r[k] = ",".join(p + shift.get(f, f) for f in v.split(","))
                else:
                    r[k] = p + shift.get(v, v)
            r.update(COMPOUND_FIELDS.get(w, {}))
            out.append(r)
    return out


def hand_rows():
    return HAND_ROWS + compound_rows()


# Source paradigms not followed, with the reason (named in the header).
KEPT_OUT = {
    "tenir": "té for the imperative ten",
    "ser": "sou (the present's) for the imperative sigueu",
    "fendre": "fen, fes: the row of fendre serves defendre and ofendre (defèn, defès)",
    "regular": "the forms of circular",
    "desprendre's": "desprengut: the row of desprendre gives desprès",
    "unificar": "the forms of a verb unifiar",
}

# Fields of derived compounds that their own use sets apart (obtén beside
# manté).
COMPOUND_FIELDS = {"obtenir": {"imp2": "obtén"}, "contenir": {"imp2": "contén"},
                   "retenir": {"imp2": "retén"}}

HEADER = """\
# Catalan irregular verbs: the forms the rules cannot make.
# A row matches its lemma, and unless `exact` is 1 also the end of a longer
# word, the part in front carried as a prefix onto every form of the row
# (aparèixer from parèixer); the longest lemma wins.  Six-form fields hold
# the persons jo ... ells split at ","; fut_stem takes the future and
# conditional endings; "-" = made by rule.
# Sources: written from the grammar of central Catalan, and the UniMorph
# Catalan paradigms (CC BY-SA 3.0) for the verbs the rules miss; generated
# by tools/cat_lexicon.py.
"""
COLUMN_LINE = "# " + "\t".join(COLUMNS) + "\n"


# ---------------------------------------------------------------------------
# The source, as the module's cells.

SLOTS = [("1", "SG"), ("2", "SG"), ("3", "SG"), ("1", "PL"), ("2", "PL"), ("3", "PL")]
IMPERATIVE = [("2", "SG"), ("3", "SG"), ("1", "PL"), ("2", "PL"), ("3", "PL")]
ROWS = {
    frozenset(("IND", "PRS")): "present",
    frozenset(("IND", "PST", "IPFV")): "imperfect",
    frozenset(("IND", "PST", "PFV")): "preterite",
    frozenset(("IND", "FUT")): "future",
    frozenset(("COND",)): "conditional",
    frozenset(("SBJV", "PRS")): "subjunctive_present",
    frozenset(("SBJV", "PST")): "subjunctive_imperfect",
    frozenset(("POS", "IMP")): "imperative",
}
TENSE_FIELD = {"present": "pres", "imperfect": "impf", "preterite": "pret",
               "subjunctive_present": "subjpres", "subjunctive_imperfect": "subjimpf"}

PRONOUN = re.compile(r"^(em |et |es |ens |us |m'|t'|s'|se )")
ENCLITIC = re.compile(r"(-(te|se|nos|vos|me|ens|us|ns)|'(s|t|m|ns|us))$")


def bare(lemma):
    """The lemma without its reflexive pronoun, and whether it had one."""
    for tail in ("-se", "'s"):
        if lemma.endswith(tail):
            return lemma[: -len(tail)], True
    return lemma, False


def cells(lemma, paradigm):
    """{(attribute, index): form} of a source paradigm; a reflexive verb's
    gerund and imperative lose their enclitic pronoun (the module gives
    them without), its finite forms keep their proclitic."""
    _, reflexive = bare(lemma)
    out = {}
    for form, feats in paradigm:
        form = unicodedata.normalize("NFC", form).strip()
        head = next(iter(f for f in feats if f.startswith("V")), None)
        rest = feats - {head}
        if head == "V.PTCP":
            if rest == {"PRS"}:
                out[("gerund", None)] = ENCLITIC.sub("", form) if reflexive else form
            elif rest == {"PST", "SG", "MASC"}:
                out[("past_participle", None)] = form
            elif rest == {"PST", "SG", "FEM"}:
                out[("ppf", None)] = form
            continue
        if head != "V":
            continue
        person = [x for x in rest if x in ("1", "2", "3")]
        number = [x for x in rest if x in ("SG", "PL")]
        if len(person) != 1 or len(number) != 1:
            continue
        attr = ROWS.get(frozenset(rest - {person[0], number[0]}))
        pn = (person[0], number[0])
        if attr == "imperative":
            if pn in IMPERATIVE:
                out[(attr, IMPERATIVE.index(pn))] = ENCLITIC.sub("", form) if reflexive else form
        elif attr:
            out[(attr, SLOTS.index(pn))] = form
    return out


def made_cells(result):
    out = {}
    for attr, value in result.items():
        if isinstance(value, list):
            for i, f in enumerate(value):
                out[(attr, i)] = f
        else:
            out[(attr, None)] = value
    return out


def misses(result, source):
    """The scored source cells (all but the feminine participle) that the
    module's result does not reproduce.  Some reflexive paradigms of the
    source give their finite forms without the pronoun: those are compared
    with the module's form without it."""
    if "error" in result:
        return {k: v for k, v in source.items() if k[0] != "ppf"}
    made = made_cells(result)
    out = {}
    for k, v in source.items():
        if k[0] == "ppf":
            continue
        m = made.get(k)
        if m == v or (m and PRONOUN.match(m) and not PRONOUN.match(v) and strip_pronoun(m) == v):
            continue
        out[k] = v
    return out


def score(lemma, result, paradigm):
    src = {k: v for k, v in cells(lemma, paradigm).items() if k[0] != "ppf"}
    return len(src) - len(misses(result, src)), len(src)


# ---------------------------------------------------------------------------
# Building the table.

def table_text(rows):
    return HEADER + kept_out_line() + COLUMN_LINE + "".join(
        "\t".join(r[c] for c in COLUMNS) + "\n" for r in rows)


def kept_out_line():
    if not KEPT_OUT:
        return ""
    return "# Source forms not followed: " + "; ".join(
        f"{w} ({why})" for w, why in sorted(KEPT_OUT.items())) + ".\n"


def conjugate(rows, lemmas):
    data = with_tables({TABLE: table_text(rows)})
    try:
        return Runner(data).conjugate("cat", lemmas)
    finally:
        import shutil
        shutil.rmtree(data, ignore_errors=True)


def strip_pronoun(form):
    return PRONOUN.sub("", form)


def source_row(word, src, rules):
    """A row for `word` (bare lemma) giving each field where the rules
    alone (`rules`, the module's result over an empty table) miss the
    source."""
    miss = misses(rules, src)
    r = row(word)
    if not miss:
        return r
    attrs = {k[0] for k in miss}
    for attr, field in TENSE_FIELD.items():
        forms = [src.get((attr, i)) for i in range(6)]
        if (attr in attrs or ("imperative" in attrs and attr == "subjunctive_present")) \
                and all(forms):
            r[field] = ",".join(strip_pronoun(f) for f in forms)
    if attrs & {"future", "conditional"}:
        fut1 = src.get(("future", 0))
        if fut1 and strip_pronoun(fut1).endswith("é"):
            r["fut_stem"] = strip_pronoun(fut1)[:-1]
    for attr, field in (("past_participle", "pp"), ("gerund", "ger")):
        if (attr, None) in miss:
            r[field] = src[(attr, None)]
    if r["pp"] != "-" and ("ppf", None) in src:
        r["ppf"] = src[("ppf", None)]
    for i, field in ((0, "imp2"), (3, "imp2pl")):
        if ("imperative", i) in miss:
            r[field] = src[("imperative", i)]
    return r


def build(source, log=True, skip=lambda word: False):
    """The rows for the lemmas of `source` (held-out ones already left
    out by the caller): hand rows, then a row for each source verb that
    the rules and the rows so far miss."""
    hand = [r for r in hand_rows() if not skip(r["lemma"])]
    lemmas = sorted(source)
    src = {lemma: cells(lemma, source[lemma]) for lemma in lemmas}
    rules = conjugate([], lemmas)
    rows = list(hand)
    own = {r["lemma"] for r in rows}
    report = collections.Counter()
    for _ in range(4):
        results = conjugate(rows, lemmas)
        added = 0
        for lemma in lemmas:
            word, _ = bare(lemma)
            if not misses(results[lemma], src[lemma]):
                continue
            if word in own:
                continue
            r = source_row(word, src[lemma], rules[lemma])
            # A short lemma (dir) would catch ordinary verbs (dividir).
            if len(word) <= 4:
                r["exact"] = "1"
            rows.append(r)
            own.add(word)
            added += 1
        if not added:
            break
    results = conjugate(rows, lemmas)
    for lemma in lemmas:
        word, _ = bare(lemma)
        if not misses(results[lemma], src[lemma]):
            report["reproduced"] += 1
        elif bare(lemma)[0] in KEPT_OUT or lemma in KEPT_OUT:
            report["kept out"] += 1
        else:
            report["missed"] += 1
            if log:
                m = misses(results[lemma], src[lemma])
                print(f"  missed {lemma}: {sorted(m.items())[:4]}", file=sys.stderr)
    return rows, report


def check_rows(rows):
    bad = 0
    for r in rows:
        f = [r[c] for c in COLUMNS] if isinstance(r, dict) else r
        if len(f) != 13:
            print(f"13 fields: {f}")
            bad += 1
            continue
        if f[10] not in ("1", "-"):
            print(f"exact is 1 or -: {f}")
            bad += 1
        for i in range(1, 6):
            if f[i] != "-" and len(f[i].split(",")) != 6:
                print(f"six forms in {COLUMNS[i]}: {f}")
                bad += 1
    return bad


def read_rows():
    out = []
    for line in LEXICON.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            out.append(line.split("\t"))
    return out


def write(rows):
    assert not check_rows(rows)
    LEXICON.parent.mkdir(parents=True, exist_ok=True)
    LEXICON.write_text(table_text(rows), encoding="utf-8")
    print(f"{LEXICON.relative_to(ROOT)}: {len(rows)} rows "
          f"({sum(r['exact'] == '1' for r in rows)} exact)")


def check(source):
    bad = check_rows(read_rows())
    print(f"table check: {'ok' if not bad else f'{bad} bad rows'}")
    lemmas = sorted(source)
    import zelvo
    agree = total = 0
    for lemma in lemmas:
        try:
            r = zelvo.conjugate(lemma, "cat")
            result = r.to_dict()
        except ValueError as e:
            result = {"error": str(e)}
        a, t = score(lemma, result, source[lemma])
        agree += a
        total += t
    print(f"module:      {percent(agree, total)}")
    rules = conjugate([], lemmas)
    agree = total = 0
    for lemma in lemmas:
        a, t = score(lemma, rules[lemma], source[lemma])
        agree += a
        total += t
    print(f"rules alone: {percent(agree, total)}")
    # Hand rows are ours, not the source's; the cross-check leaves out those
    # of the held-out words all the same, so that it measures what a verb
    # outside our tables gets.
    a, t, n = cross_check("cat", source, lambda kept: {TABLE: table_text(build(kept, False, held_out)[0])},
                          score)
    print(f"cross-check: {percent(a, t)} over {n} held-out lemmas")
    return bad


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    source = unimorph("cat")
    if args.check:
        sys.exit(1 if check(source) else 0)
    rows, report = build(source)
    write(rows)
    print(dict(report))


if __name__ == "__main__":
    main()
