"""Generates data/sqi/overrides.tsv and checks the Albanian rules against UniMorph.

    python tools/sqi_overrides.py            # write the table, then check
    python tools/sqi_overrides.py --check    # check only (needs the built module)

The table is the Albanian row override table: the first person singular
present, then one field per feature tag (33 columns, in the order of TAGS);
"-" leaves the cell to the rules.  The rules conjugate the -oj verbs
(punoj); a faithful model of them (below; it must agree with src/sqi.cpp)
conjugates every lemma, and a lemma gets a row for the cells where the model
differs from:

1. the paradigms of common verbs of other classes written from knowledge of
   the language (KNOWN: flas, jam, dua, vij, marr, ...); the admirative is
   built on the short participle (fol-ur -> folkam, folkësha);
2. every cell of ../shared/sources/unimorph/sqi.tsv that maps to one of the
   33 tags (tags compared by their sorted components).

So a verb of another class keeps its whole row, an -oj verb only the cells
the rule gets wrong.  punoj has no row.

The check reports the source cells the module reproduces, the same by the
rules alone (an empty table), and the cross-check: the table built without
a fixed tenth of the lemmas, and the module's accuracy on that tenth over
the cells its rule fills (the -oj verbs).
"""

import argparse
import collections
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
import common  # noqa: E402
from common import Runner, features, unimorph  # noqa: E402

OUT = ROOT / "data" / "sqi" / "overrides.tsv"
REL = "sqi/overrides.tsv"

PERSONS = [("1", "SG"), ("2", "SG"), ("3", "SG"), ("1", "PL"), ("2", "PL"), ("3", "PL")]
LABELS = ["IND;PRS", "IND;IPFV", "IND;PST", "ADM;PRS", "ADM;IPFV"]
TAGS = [f"V;{p};{n};{label}" for label in LABELS for p, n in PERSONS]
TAGS += ["V;2;SG;IMP", "V;2;PL;IMP", "V;V.PTCP"]
assert len(TAGS) == 33
BY_FEATURES = {features(t): t for t in TAGS}

# ---- A model of the module's rules (kept faithful to src/sqi.cpp) ---------

ENDINGS = {
    "IND;PRS": ["oj", "on", "on", "ojmë", "oni", "ojnë"],
    "IND;IPFV": ["oja", "oje", "onte", "onim", "onit", "onin"],
    "IND;PST": ["ova", "ove", "oi", "uam", "uat", "uan"],
    "ADM;PRS": ["uakam", "uake", "uaka", "uakemi", "uakeni", "uakan"],
    "ADM;IPFV": ["uakësha", "uakëshe", "uakësh", "uakëshim", "uakëshit", "uakëshin"],
}
RULE = {tag: ending for label, endings in ENDINGS.items()
        for (p, n), ending in zip(PERSONS, endings) for tag in [f"V;{p};{n};{label}"]}
RULE.update({"V;2;SG;IMP": "o", "V;2;PL;IMP": "oni", "V;V.PTCP": "uar"})


def rule(lemma, tag):
    if not lemma.endswith("oj") or len(lemma) <= 2 or tag not in RULE:
        return None
    return lemma[:-2] + RULE[tag]


def form(lemma, tag, rows):
    row = rows.get(lemma, {})
    return row[tag] if tag in row else rule(lemma, tag)


# ---- Rows from knowledge of the language ------------------------------------

def verb(prs, ipf, aor, adm, imp, ptcp):
    """Six-form strings for the present, imperfect and aorist; `adm` the
    stem of the admirative, the short participle with k (folur -> folkam,
    folkësha; a participle in -rë loses it: blerë -> blekam, as bërë ->
    bëkam); the imperative 2sg and 2pl; the participle."""
    cells = {}
    rows = {"IND;PRS": prs, "IND;IPFV": ipf, "IND;PST": aor,
            "ADM;PRS": " ".join(adm + e for e in ("am", "e", "a", "emi", "eni", "an")),
            "ADM;IPFV": " ".join(adm + e for e in ("ësha", "ëshe", "ësh", "ëshim", "ëshit",
                                                    "ëshin"))}
    for label, forms in rows.items():
        forms = forms.split()
        assert len(forms) == 6, (label, forms)
        for (p, n), f in zip(PERSONS, forms):
            cells[f"V;{p};{n};{label}"] = f
    cells["V;2;SG;IMP"], cells["V;2;PL;IMP"] = imp.split()
    cells["V;V.PTCP"] = ptcp
    return cells


KNOWN = {
    "jam": verb("jam je është jemi jeni janë", "isha ishe ishte ishim ishit ishin",
                "qeshë qe qe qemë qetë qenë", "qenk", "ji jini", "qenë"),
    "flas": verb("flas flet flet flasim flisni flasin",
                 "flisja flisje fliste flisnim flisnit flisnin",
                 "fola fole foli folëm folët folën", "folk", "fol flisni", "folur"),
    "dua": verb("dua do do duam doni duan", "doja doje donte donim donit donin",
                "desha deshe deshi deshëm deshët deshën", "dashk", "duaj duani", "dashur"),
    "vij": verb("vij vjen vjen vijmë vini vijnë", "vija vije vinte vinim vinit vinin",
                "erdha erdhe erdhi erdhëm erdhët erdhën", "ardhk", "eja ejani", "ardhur"),
    "marr": verb("marr merr merr marrim merrni marrin",
                 "merrja merrje merrte merrnim merrnit merrnin",
                 "mora more mori morëm morët morën", "marrk", "merr merrni", "marrë"),
    "di": verb("di di di dimë dini dinë", "dija dije dinte dinim dinit dinin",
               "dita dite diti ditëm ditët ditën", "ditk", "di dini", "ditur"),
    "dal": verb("dal del del dalim dilni dalin", "dilja dilje dilte dilnim dilnit dilnin",
                "dola dole doli dolëm dolët dolën", "dalk", "dil dilni", "dalë"),
    "hyj": verb("hyj hyn hyn hyjmë hyni hyjnë", "hyja hyje hynte hynim hynit hynin",
                "hyra hyre hyri hymë hytë hynë", "hyk", "hyr hyni", "hyrë"),
    "pi": verb("pi pi pi pimë pini pinë", "pija pije pinte pinim pinit pinin",
               "piva pive piu pimë pitë pinë", "pik", "pi pini", "pirë"),
    "vdes": verb("vdes vdes vdes vdesim vdisni vdesin",
                 "vdisja vdisje vdiste vdisnim vdisnit vdisnin",
                 "vdiqa vdiqe vdiq vdiqëm vdiqët vdiqën", "vdekk", "vdis vdisni", "vdekur"),
    "bie": verb("bie bie bie biem bini bien", "bija bije binte binim binit binin",
                "rashë re ra ramë ratë ranë", "rënk", "bjer bini", "rënë"),
    "mbaj": verb("mbaj mban mban mbajmë mbani mbajnë",
                 "mbaja mbaje mbante mbanim mbanit mbanin",
                 "mbajta mbajte mbajti mbajtëm mbajtët mbajtën", "mbajtk", "mbaj mbani",
                 "mbajtur"),
    "pres": verb("pres pret pret presim prisni presin",
                 "prisja prisje priste prisnim prisnit prisnin",
                 "prita prite priti pritëm pritët pritën", "pritk", "prit prisni", "pritur"),
    "shes": verb("shes shet shet shesim shitni shesin",
                 "shisja shisje shiste shisnim shisnit shisnin",
                 "shita shite shiti shitëm shitët shitën", "shitk", "shit shitni", "shitur"),
    "blej": verb("blej blen blen blejmë blini blejnë", "blija blije blinte blinim blinit blinin",
                 "bleva bleve bleu blemë bletë blenë", "blek", "blej blini", "blerë"),
    "luaj": verb("luaj luan luan luajmë luani luajnë",
                 "luaja luaje luante luanim luanit luanin",
                 "luajta luajte luajti luajtëm luajtët luajtën", "luajtk", "luaj luani",
                 "luajtur"),
    "pyes": verb("pyes pyet pyet pyesim pyetni pyesin",
                 "pyesja pyesje pyeste pyesnim pyesnit pyesnin",
                 "pyeta pyete pyeti pyetëm pyetët pyetën", "pyetk", "pyet pyetni", "pyetur"),
    "shkruaj": verb("shkruaj shkruan shkruan shkruajmë shkruani shkruajnë",
                    "shkruaja shkruaje shkruante shkruanim shkruanit shkruanin",
                    "shkrova shkrove shkroi shkruam shkruat shkruan", "shkruak",
                    "shkruaj shkruani", "shkruar"),
    "njoh": verb("njoh njeh njeh njohim njihni njohin",
                 "njihja njihje njihte njihnim njihnit njihnin",
                 "njoha njohe njohu njohëm njohët njohën", "njohk", "njih njihni", "njohur"),
    "fle": verb("fle fle fle flemë flini flenë", "flija flije flinte flinim flinit flinin",
                "fjeta fjete fjeti fjetëm fjetët fjetën", "fjetk", "fli flini", "fjetur"),
    "eci": verb("eci ecën ecën ecim ecni ecin", "ecja ecje ecte ecnim ecnit ecnin",
                "eca ece eci ecëm ecët ecën", "eck", "ec ecni", "ecur"),
    "zë": verb("zë zë zë zëmë zini zënë", "zija zije zinte zinim zinit zinin",
               "zura zure zuri zumë zutë zunë", "zënk", "zër zini", "zënë"),
    "gjej": verb("gjej gjen gjen gjejmë gjeni gjejnë", "gjeja gjeje gjente gjenim gjenit gjenin",
                 "gjeta gjete gjeti gjetëm gjetët gjetën", "gjetk", "gjej gjeni", "gjetur"),
    "qesh": verb("qesh qesh qesh qeshim qeshni qeshin",
                 "qeshja qeshje qeshte qeshnim qeshnit qeshnin",
                 "qesha qeshe qeshi qeshëm qeshët qeshën", "qeshk", "qesh qeshni", "qeshur"),
    "hedh": verb("hedh hedh hedh hedhim hidhni hedhin",
                 "hidhja hidhje hidhte hidhnim hidhnit hidhnin",
                 "hodha hodhe hodhi hodhëm hodhët hodhën", "hedhk", "hidh hidhni", "hedhur"),
    "sjell": verb("sjell sjell sjell sjellim sillni sjellin",
                  "sillja sillje sillte sillnim sillnit sillnin",
                  "solla solle solli sollëm sollët sollën", "sjellk", "sill sillni", "sjellë"),
    "mbyll": verb("mbyll mbyll mbyll mbyllim mbyllni mbyllin",
                  "mbyllja mbyllje mbyllte mbyllnim mbyllnit mbyllnin",
                  "mbylla mbylle mbylli mbyllëm mbyllët mbyllën", "mbyllk", "mbyll mbyllni",
                  "mbyllur"),
    "kthej": verb("kthej kthen kthen kthejmë ktheni kthejnë",
                  "ktheja ktheje kthente kthenim kthenit kthenin",
                  "ktheva ktheve ktheu kthyem kthyet kthyen", "kthyek", "kthe ktheni", "kthyer"),
    "laj": verb("laj lan lan lajmë lani lajnë", "laja laje lante lanim lanit lanin",
                "lava lave lau lamë latë lanë", "lak", "laj lani", "larë"),
    "mbush": verb("mbush mbush mbush mbushim mbushni mbushin",
                  "mbushja mbushje mbushte mbushnim mbushnit mbushnin",
                  "mbusha mbushe mbushi mbushëm mbushët mbushën", "mbushk", "mbush mbushni",
                  "mbushur"),
    "vras": verb("vras vret vret vrasim vritni vrasin",
                 "vrisja vrisje vriste vrisnim vrisnit vrisnin",
                 "vrava vrave vrau vramë vratë vranë", "vrak", "vrit vritni", "vrarë"),
    "heq": verb("heq heq heq heqim hiqni heqin", "hiqja hiqje hiqte hiqnim hiqnit hiqnin",
                "hoqa hoqe hoqi hoqëm hoqët hoqën", "heqk", "hiq hiqni", "hequr"),
    "pjek": verb("pjek pjek pjek pjekim piqni pjekin", "piqja piqje piqte piqnim piqnit piqnin",
                 "poqa poqe poqi poqëm poqët poqën", "pjekk", "piq piqni", "pjekur"),
    "djeg": verb("djeg djeg djeg djegim digjni djegin",
                 "digjja digjje digjte digjnim digjnit digjnin",
                 "dogja dogje dogji dogjëm dogjët dogjën", "djegk", "digj digjni", "djegur"),
    "rrëfej": verb("rrëfej rrëfen rrëfen rrëfejmë rrëfeni rrëfejnë",
                   "rrëfeja rrëfeje rrëfente rrëfenim rrëfenit rrëfenin",
                   "rrëfeva rrëfeve rrëfeu rrëfyem rrëfyet rrëfyen", "rrëfyek", "rrëfe rrëfeni",
                   "rrëfyer"),
    "paguaj": verb("paguaj paguan paguan paguajmë paguani paguajnë",
                   "paguaja paguaje paguante paguanim paguanit paguanin",
                   "pagova pagove pagoi paguam paguat paguan", "paguak", "paguaj paguani",
                   "paguar"),
    "ruaj": verb("ruaj ruan ruan ruajmë ruani ruajnë", "ruaja ruaje ruante ruanim ruanit ruanin",
                 "ruajta ruajte ruajti ruajtëm ruajtët ruajtën", "ruajtk", "ruaj ruani",
                 "ruajtur"),
    "arrij": verb("arrij arrin arrin arrijmë arrini arrijnë",
                  "arrija arrije arrinte arrinim arrinit arrinin",
                  "arrita arrite arriti arritëm arritët arritën", "arritk", "arrij arrini",
                  "arritur"),
    "humbas": verb("humbas humbet humbet humbasim humbisni humbasin",
                   "humbisja humbisje humbiste humbisnim humbisnit humbisnin",
                   "humba humbe humbi humbëm humbët humbën", "humbk", "humb humbisni", "humbur"),
    "ndiej": verb("ndiej ndien ndien ndiejmë ndieni ndiejnë",
                  "ndieja ndieje ndiente ndienim ndienit ndienin",
                  "ndjeva ndjeve ndjeu ndjemë ndjetë ndjenë", "ndjek", "ndiej ndieni", "ndjerë"),
    "mbjell": verb("mbjell mbjell mbjell mbjellim mbillni mbjellin",
                   "mbillja mbillje mbillte mbillnim mbillnit mbillnin",
                   "mbolla mbolle mbolli mbollëm mbollët mbollën", "mbjellk", "mbill mbillni",
                   "mbjellë"),
    # e turns to i before -ni, in the imperfect and the imperative (as in
    # heq, hedh), and its compound zhvesh with it.
    "vesh": verb("vesh vesh vesh veshim vishni veshin",
                 "vishja vishje vishte vishnim vishnit vishnin",
                 "vesha veshe veshi veshëm veshët veshën", "veshk", "vish vishni", "veshur"),
    "zhvesh": verb("zhvesh zhvesh zhvesh zhveshim zhvishni zhveshin",
                   "zhvishja zhvishje zhvishte zhvishnim zhvishnit zhvishnin",
                   "zhvesha zhveshe zhveshi zhveshëm zhveshët zhveshën", "zhveshk",
                   "zhvish zhvishni", "zhveshur"),
    "ndjek": verb("ndjek ndjek ndjek ndjekim ndiqni ndjekin",
                  "ndiqja ndiqje ndiqte ndiqnim ndiqnit ndiqnin",
                  "ndoqa ndoqe ndoqi ndoqëm ndoqët ndoqën", "ndjekk", "ndiq ndiqni", "ndjekur"),
    "mbledh": verb("mbledh mbledh mbledh mbledhim mblidhni mbledhin",
                   "mblidhja mblidhje mblidhte mblidhnim mblidhnit mblidhnin",
                   "mblodha mblodhe mblodhi mblodhëm mblodhët mblodhën", "mbledhk",
                   "mblidh mblidhni", "mbledhur"),
    "ndez": verb("ndez ndez ndez ndezim ndizni ndezin", "ndizja ndizje ndizte ndiznim ndiznit ndiznin",
                 "ndeza ndeze ndezi ndezëm ndezët ndezën", "ndezk", "ndiz ndizni", "ndezur"),
    "nxjerr": verb("nxjerr nxjerr nxjerr nxjerrim nxirrni nxjerrin",
                   "nxirrja nxirrje nxirrte nxirrnim nxirrnit nxirrnin",
                   "nxora nxore nxori nxorëm nxorët nxorën", "nxjerrk", "nxirr nxirrni",
                   "nxjerrë"),
    "fal": verb("fal fal fal falim falni falin", "falja falje falte falnim falnit falnin",
                "fala fale fali falëm falët falën", "falk", "fal falni", "falur"),
    # Audit: the source conjugates shuaj like a consonant stem (shuajim,
    # shuajte); its aorist and participle stand.
    "shuaj": verb("shuaj shuan shuan shuajmë shuani shuajnë",
                  "shuaja shuaje shuante shuanim shuanit shuanin",
                  "shuajta shuajte shuajti shuajtëm shuajtët shuajtën", "shuajtk", "shuaj shuani",
                  "shuajtur"),
    # Audit: the source's paradigm of iki is built on a stem "iki-" (ikiim,
    # ikia, ikiur); the stem is ik-.
    "iki": verb("iki ikën ikën ikim ikni ikin", "ikja ikje ikte iknim iknit iknin",
                "ika ike iku ikëm ikët ikën", "ikk", "ik ikni", "ikur"),
    "nis": verb("nis nis nis nisim nisni nisin", "nisja nisje niste nisnim nisnit nisnin",
                "nisa nise nisi nisëm nisët nisën", "nisk", "nis nisni", "nisur"),
}


def middle_verb(prs, ipf, aor, adm, imp, ptcp):
    """A mediopassive verb's row, as verb() writes an active one: the aorist
    and the admirative after u (u ndjeva, u ndjekam)."""
    cells = verb(prs, ipf, aor, adm, imp, ptcp)
    for tag in cells:
        if tag.endswith(("IND;PST", "ADM;PRS", "ADM;IPFV")):
            cells[tag] = "u " + cells[tag]
    return cells


# ndihem is the mediopassive of ndiej, not of ndih.
KNOWN["ndihem"] = middle_verb("ndihem ndihesh ndihet ndihemi ndiheni ndihen",
                              "ndihesha ndiheshe ndihej ndiheshim ndiheshit ndiheshin",
                              "ndjeva ndjeve ndje ndjemë ndjetë ndjenë", "ndjek",
                              "ndihu ndihuni", "ndjerë")

# Source slips found in the audit: (lemma, tag) -> the right form.  Besides
# these, the mediopassive aorist 3sg has no ending: the source's "u takoi",
# "u bëri", "u lau" are u takua, u bë, u la (the short participle after u;
# target() mends them all).
FIXES = {
    # The imperfect 3sg of the mediopassive ends in -ej, not in the 2sg's -esh.
    ("bëhem", "V;3;SG;IND;IPFV"): "bëhej",
    ("ngrihem", "V;3;SG;IND;IPFV"): "ngrihej",
    ("udhëhiqem", "V;3;SG;IND;IPFV"): "udhëhiqej",
    # The participle of a consonant stem ends in -ur, not in the -uar of -oj.
    ("ngjitem", "V;V.PTCP"): "ngjitur",
    ("vyshkem", "V;V.PTCP"): "vyshkur",
}

def _middle_past(lemma, stem):
    """The aorist and admirative cells of a mediopassive verb on a consonant
    stem, which the source leaves out: u ngjita ... u ngjit (the 3sg without
    ending), u ngjitkam, u ngjitkësha."""
    cells = {}
    aorist = ["a", "e", "", "ëm", "ët", "ën"]
    adm = {"ADM;PRS": ["kam", "ke", "ka", "kemi", "keni", "kan"],
           "ADM;IPFV": ["kësha", "këshe", "kësh", "këshim", "këshit", "këshin"]}
    for (p, n), e in zip(PERSONS, aorist):
        cells[(lemma, f"V;{p};{n};IND;PST")] = f"u {stem}{e}"
    for label, endings in adm.items():
        for (p, n), e in zip(PERSONS, endings):
            cells[(lemma, f"V;{p};{n};{label}")] = f"u {stem}{e}"
    return cells


FIXES.update(_middle_past("ngjitem", "ngjit"))
FIXES.update(_middle_past("vyshkem", "vyshk"))

# Verbs whose KNOWN row replaces the source's paradigm (found in the audit).
CORRECTED = {"iki", "shuaj"}


def source_cells(paradigms):
    out = {}
    for lemma, forms in paradigms.items():
        cells = {}
        for f, feats in forms:
            tag = BY_FEATURES.get(feats)
            if tag is not None:
                cells.setdefault(tag, f)
        if cells:
            out[lemma] = cells
    return out


def target(paradigms):
    cells = {l: dict(c) for l, c in source_cells(paradigms).items()}
    disagreements = []
    for lemma, known in KNOWN.items():
        have = cells.setdefault(lemma, {})
        if lemma in CORRECTED:
            have.clear()
        for tag, f in known.items():
            if tag in have and have[tag] != f:
                disagreements.append(f"{lemma} {tag}: source {have[tag]}, ours {f}")
            have.setdefault(tag, f)
    for (lemma, tag), f in FIXES.items():
        cells.setdefault(lemma, {})[tag] = f
    for lemma, have in cells.items():
        aorist = have.get("V;3;SG;IND;PST")
        if lemma.endswith("em") and aorist and aorist.startswith("u ") and "V;V.PTCP" in have:
            have["V;3;SG;IND;PST"] = "u " + short_participle(have["V;V.PTCP"])
    return cells, disagreements


def short_participle(p):
    """The participle without -ur, without the r of -uar and -yer, without
    -rë or a final ë (hapur: hap, punuar: punua, larë: la, marrë: marr): the
    stem of the admirative and of the mediopassive aorist 3sg (u hap, u
    punua, u la), as src/sqi.cpp cuts it."""
    if p.endswith(("uar", "yer")):
        return p[:-1]
    if p.endswith("ur"):
        return p[:-2]
    if p.endswith("rë"):
        return p[:-2]
    return p[:-1] if p.endswith("ë") else p


def build_rows(cells):
    # Every key is its own lower-case form, so that capitals reach every row.
    assert all(lemma == lemma.lower() for lemma in cells), [l for l in cells if l != l.lower()]
    rows = {}
    for lemma in sorted(cells):
        row = {t: f for t, f in cells[lemma].items() if rule(lemma, t) != f}
        if row:
            rows[lemma] = row
    return rows


HEADER = """\
# Albanian row override table: one line per verb (its first person singular
# present), then one cell per feature tag in the column order below: the
# present, imperfect, aorist, admirative present and admirative imperfect
# in the persons 1sg 2sg 3sg 1pl 2pl 3pl, the imperative 2sg and 2pl, the
# participle.  A cell "-" (or empty) is left to the rule of the -oj verbs
# (punoj); any other cell wins over the rule-built form, so a verb of
# another class has its whole paradigm here, an -oj verb only the cells the
# rule gets wrong.
# Rows: common verbs of other classes written from knowledge of the
# language (flas, jam, dua, vij, marr, ...); then every cell of the UniMorph
# Albanian paradigms that the rule does not reproduce.  Kept out of the
# source, replaced by ours: the paradigm of iki (built there on a stem
# "iki-": ikiim, ikia) and the present and imperfect of shuaj (shuajim,
# shuajte); five cells corrected (bëhem, ngrihem, udhëhiqem: the imperfect
# 3sg in -ej; ngjitem, vyshkem: the participle in -ur), the aorist and
# admirative of ngjitem and vyshkem, which the source lacks (u ngjita, u
# ngjitkam), and the mediopassive aorist 3sg, which has no ending (u takua,
# u bë, u la, not u takoi, u bëri, u lau).
# Generated by tools/sqi_overrides.py.  Source: UniMorph Albanian (sqi),
# CC BY-SA 3.0; the derived table is shared under the same licence.
"""


def table_text(rows):
    lines = [HEADER, "# lemma\t" + "\t".join(TAGS) + "\n"]
    for lemma in sorted(rows):
        lines.append("\t".join([lemma] + [rows[lemma].get(t, "-") for t in TAGS]) + "\n")
    return "".join(lines)


def write(paradigms):
    cells, disagreements = target(paradigms)
    rows = build_rows(cells)
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text(table_text(rows), encoding="utf-8")
    print(f"{OUT.relative_to(ROOT)}: {len(rows)} rows, {sum(len(r) for r in rows.values())} cells")
    for d in disagreements:
        print("  source and knowledge differ: " + d)


# ---- The check -------------------------------------------------------------

FIELDS = ["present_all", "imperfect", "aorist", "admirative"]


def module_cell(table, tag):
    """The module's cell for a tag in a result (common.table), None when the
    module refused the lemma, False for a tag the table does not show (the
    admirative imperfect is in the override table but in no field)."""
    i = TAGS.index(tag)
    if 24 <= i < 30:
        return False
    if table is None:
        return None
    if i < 24:
        return getattr(table, FIELDS[i // 6])[i % 6]
    if i < 32:
        return table.imperative[i - 30]
    return table.participle


def _score(lemma, table, paradigm, only_rule):
    cells = source_cells({lemma: paradigm}).get(lemma, {})
    tags = [t for t in cells if module_cell(None, t) is not False
            and (not only_rule or rule(lemma, t) is not None)]
    return sum(module_cell(table, t) == cells[t] for t in tags), len(tags)


def score(lemma, table, paradigm):
    """Every source cell of the lemma that the table shows."""
    return _score(lemma, table, paradigm, False)


def tables(kept):
    return {REL: table_text(build_rows(target(kept)[0]))}


def source(paradigms=None):
    paradigms = paradigms or unimorph("sqi")
    return dict(sorted(paradigms.items()))


def figures(paradigms=None):
    """The three figures: committed tables and rules alone over every source
    cell, and the unknown-verb check of the held-out tenth."""
    return common.figures("sqi", source(paradigms), tables, score)


def model_differs(paradigms, conjugate):
    """The cells where the model and the module disagree, over the rows, the
    source lemmas and punoj: "lemma tag: model != module".
    `conjugate(lemma)` is the module's result (None when it refuses the
    lemma)."""
    rows = build_rows(target(paradigms)[0])
    out = []
    for lemma in sorted(set(rows) | set(source_cells(paradigms)) | {"punoj"}):
        table = conjugate(lemma)
        if table is None:
            continue
        for tag in TAGS:
            have = module_cell(table, tag)
            if have is not False and have != form(lemma, tag, rows):
                out.append(f"{lemma} {tag}: {form(lemma, tag, rows)} != {have}")
    return out


def check(paradigms):
    figs = figures(paradigms)
    common.report("sqi", figs)
    src = source_cells(paradigms)
    rows = build_rows(target(paradigms)[0])
    names = sorted(set(rows) | set(src) | {"punoj"})
    results = Runner().conjugate("sqi", names)
    differ = collections.Counter(
        l for l in src for t, f in src[l].items()
        if module_cell(common.table(results[l]), t) not in (False, f))
    print("  differs from the source on purpose (audit): "
          + ", ".join(f"{l} {n} cells" for l, n in sorted(differ.items())))
    disagree = model_differs(paradigms, lambda lemma: common.table(results[lemma]))
    print(f"sqi: model and module disagree on {len(disagree)} cells")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="only check, do not write the table")
    args = ap.parse_args()
    paradigms = unimorph("sqi")
    if not args.check:
        write(paradigms)
    check(paradigms)


if __name__ == "__main__":
    sys.exit(main())
