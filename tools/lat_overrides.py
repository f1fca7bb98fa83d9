"""Generates data/lat/overrides.tsv and data/lat/classes.tsv and checks the
Latin rules against UniMorph.

    python tools/lat_overrides.py            # write the tables, then check
    python tools/lat_overrides.py --check    # check only (needs the built module)

The module reads the conjugation class off the citation form (amō first,
moneō second, crēscō third, audiō fourth, hortor deponent ...).  That guess
misfiles the third conjugation in -ō (regō), the -iō verbs of the third
(capiō), the first-conjugation verbs in -eō and -iō (creō, nuntiō) and the
irregular verbs.  The source, ../shared/sources/unimorph/lat.tsv, gives its
lemmas without macrons and only a few cells of each (about three, most of
them outside our 21 tags).  So this script

1. decides each source lemma's class from all its present-system forms
   (active and passive, indicative and subjunctive): the class whose endings
   explain most of them; the long vowels of the citation come from those
   forms (deprimo -> dēprimō, from dēprimar); where two classes explain
   as many, the one the module reads off the citation (mūniō: fourth), or
   for an -iō verb the one the verbs with its ending teach (ēripiō, like
   corripiō: third in -iō);
2. writes a row under the macron citation: the whole present system (all 21
   cells, from a model of the class) where the module would misfile the
   verb, else only the source cells the rules do not reproduce;
3. adds rows written from knowledge of the language (KNOWN): the irregular
   verbs sum, possum, eō, ferō, volō, nōlō, mālō, fīō, dō and the common
   verbs of the third conjugation and the misfiled classes; hortor keeps
   its present 2sg hortāre;
4. writes data/lat/classes.tsv: endings of citation forms and the class
   they point to, learnt from the lemmas of the rows -- the module's guess
   for a verb outside the table (statuō, minuō: third).

The check counts the source cells (our tags only) the module reproduces,
the same by the rules alone, and the cross-check: both tables built without
a fixed tenth of the lemmas, and the share of that tenth's cells the rules
get right.
"""

import argparse
import collections
import pathlib
import sys
import shutil
import types

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
OUT = ROOT / "data" / "lat" / "overrides.tsv"
CLASSES = ROOT / "data" / "lat" / "classes.tsv"

from common import Runner, cross_check, held_out, percent, unimorph, with_tables  # noqa: E402

SLOTS = [("1", "SG"), ("2", "SG"), ("3", "SG"), ("1", "PL"), ("2", "PL"), ("3", "PL")]
TAGS = ([f"V;IND;ACT;PRS;{p};{n}" for p, n in SLOTS]
        + [f"V;IND;ACT;PST;IPFV;{p};{n}" for p, n in SLOTS]
        + [f"V;IND;ACT;FUT;{p};{n}" for p, n in SLOTS]
        + ["V;IMP;ACT;PRS;2;SG", "V;IMP;ACT;PRS;2;PL", "V;NFIN;ACT;PRS"])
assert len(TAGS) == 21

MACRON = str.maketrans("āēīōūȳĀĒĪŌŪȲ", "aeiouyAEIOUY")


def plain(s):
    return s.translate(MACRON)


# ---- The module's ending rows (21 endings: present, imperfect, future,
# imperative 2sg and 2pl, infinitive) -----------------------------------------

def row(*parts):
    out = []
    for p in parts:
        out += p.split()
    assert len(out) == 21, parts
    return out


RULE_ENDINGS = {
    ("first", "act"): row("ō ās at āmus ātis ant", "ābam ābās ābat ābāmus ābātis ābant",
                          "ābō ābis ābit ābimus ābitis ābunt", "ā āte āre"),
    ("second", "act"): row("eō ēs et ēmus ētis ent", "ēbam ēbās ēbat ēbāmus ēbātis ēbant",
                           "ēbō ēbis ēbit ēbimus ēbitis ēbunt", "ē ēte ēre"),
    ("third", "act"): row("ō is it imus itis unt", "ēbam ēbās ēbat ēbāmus ēbātis ēbant",
                          "am ēs et ēmus ētis ent", "e ite ere"),
    ("fourth", "act"): row("iō īs it īmus ītis iunt", "iēbam iēbās iēbat iēbāmus iēbātis iēbant",
                           "iam iēs iet iēmus iētis ient", "ī īte īre"),
    # Third conjugation in -iō (capiō), for verbs the endings table places there.
    ("thirdio", "act"): row("iō is it imus itis iunt", "iēbam iēbās iēbat iēbāmus iēbātis iēbant",
                            "iam iēs iet iēmus iētis ient", "e ite ere"),
    ("first", "dep"): row("or āris ātur āmur āminī antur",
                          "ābar ābāris ābātur ābāmur ābāminī ābantur",
                          "ābor āberis ābitur ābimur ābiminī ābuntur", "āre āminī ārī"),
    ("second", "dep"): row("eor ēris ētur ēmur ēminī entur",
                           "ēbar ēbāris ēbātur ēbāmur ēbāminī ēbantur",
                           "ēbor ēberis ēbitur ēbimur ēbiminī ēbuntur", "ēre ēminī ērī"),
    ("third", "dep"): row("or eris itur imur iminī untur",
                          "ēbar ēbāris ēbātur ēbāmur ēbāminī ēbantur",
                          "ar ēris ētur ēmur ēminī entur", "ere iminī ī"),
    ("fourth", "dep"): row("ior īris ītur īmur īminī iuntur",
                           "iēbar iēbāris iēbātur iēbāmur iēbāminī iēbantur",
                           "iar iēris iētur iēmur iēminī ientur", "īre īminī īrī"),
}
# Table order: imperative 2sg, 2pl, then infinitive -> reorder to TAGS order
# (TAGS has the imperatives before the infinitive, as the rows above).

CLASS_ENDING = {  # the citation's ending and what it stands for, first match wins
    "eor": ("second", "dep"), "ior": ("fourth", "dep"), "or": ("first", "dep"),
    "eō": ("second", "act"), "iō": ("fourth", "act"), "ō": ("first", "act"),
}
CITATION = {("thirdio", "act"): "iō", ("first", "act"): "ō", ("second", "act"): "eō", ("third", "act"): "ō",
            ("fourth", "act"): "iō", ("first", "dep"): "or", ("second", "dep"): "eor",
            ("third", "dep"): "or",
            ("fourth", "dep"): "ior"}


# -uō is third but for the verbs made on -uus adjectives and fourth-
# declension nouns (continuō, assiduō, fluctuō), as the module reads it.
UO_FIRST = ("ctuō", "stuō", "tinuō", "tenuō", "sinuō", "vacuō", "petuō", "rcuō", "iduō", "fatuō")


def classify(citation, learnt=None):
    """(stem, class, voice) as the module reads them off the citation form.
    `learnt` maps endings of citation forms to a class (classes.tsv): the
    longest ending listed decides, before the plain endings below."""
    if learnt:
        for n in range(min(len(citation) - 1, 12), 1, -1):
            key = learnt.get(citation[-n:])
            if key:
                cls, voice = key
                end = CITATION[key]
                if citation.endswith(end) and len(citation) > len(end):
                    return citation[:-len(end)], cls, voice
    if (citation.endswith("scor") and len(citation) > 4) or citation.endswith("quor"):
        return citation[:-2], "third", "dep"
    if citation.endswith("or"):
        for end in ("eor", "ior", "or"):
            if citation.endswith(end):
                cls, voice = CLASS_ENDING[end]
                return citation[:-len(end)], cls, voice
    if citation.endswith("scō") and len(citation.encode()) > 3:
        return citation[:-1], "third", "act"
    if citation.endswith("uō") and not citation.endswith(("euō", "auō")):
        return citation[:-1], ("first" if citation.endswith(UO_FIRST) else "third"), "act"
    if citation.endswith("ādō"):
        return citation[:-1], "third", "act"
    for end in ("eō", "iō", "ō"):
        if citation.endswith(end):
            cls, voice = CLASS_ENDING[end]
            return citation[:-len(end)], cls, voice
    return None


def rule(citation, tag, learnt=None):
    c = classify(citation, learnt)
    if c is None or not c[0]:
        return None  # no class, or only an ending ("ō", "or"): nothing to conjugate
    stem, cls, voice = c
    return stem + RULE_ENDINGS[(cls, voice)][TAGS.index(tag)]


# Prefixes under which a verb conjugates like the verb it is built on, and
# the verbs whose compounds belong elsewhere (as in src/lat.cpp).
PREFIXES = ["ā", "ab", "abs", "ad", "ac", "af", "ag", "al", "an", "ap", "ar", "as", "at", "ante",
            "circum", "co", "com", "con", "cōn", "col", "cor", "contrā", "dē", "dī", "dis", "dif",
            "ē", "ex", "ef", "in", "īn", "im", "il", "ir", "inter", "intrō", "ob", "oc", "of", "op",
            "per", "post", "prae", "praeter", "prō", "prōd", "re", "red", "retrō", "sē", "sub",
            "suc", "suf", "sug", "sup", "sur", "sus", "super", "trā", "trāns", "circu", "vēn"]
NO_COMPOUNDS = {"dō", "volō"}


def base_of(citation, rows):
    best = None
    for p in PREFIXES:
        if not citation.startswith(p) or len(citation) == len(p):
            continue
        if best and len(best[0]) <= len(p):
            continue
        rest = citation[len(p):]
        if rest not in NO_COMPOUNDS and rows.get(rest):
            best = (p, rest)
    return best


# Verbs without an imperative: "want", "prefer", "be able".
NO_IMPERATIVE = {"volō", "mālō", "possum"}


def spelt(citation, rows):
    """The citation the module reads for a word typed without (some of) its
    macrons (a word with one keeps its spelling but for a final o): a
    row's citation with the same plain spelling (the first in
    byte order), else a prefix as typed on one, else the word with its final
    o long."""
    if citation in rows:
        return citation
    if citation != plain(citation):
        return citation[:-1] + "ō" if citation.endswith("o") else citation
    plain_rows = {}
    for k in sorted(rows, key=lambda k: k.encode()):
        plain_rows.setdefault(plain(k).lower(), k)
    key = plain(citation).lower()
    if key in plain_rows:
        return plain_rows[key]
    best = None
    for p in PREFIXES:
        pk = plain(p)
        rest = key[len(pk):]
        if len(key) <= len(pk) or not key.startswith(pk) or rest not in plain_rows:
            continue
        base = plain_rows[rest]
        if not rows.get(base) or base in NO_COMPOUNDS:
            continue
        if best and len(pk) >= best[0]:
            continue
        best = (len(pk), citation[:len(citation) - len(rest)] + base)
    if best:
        return best[1]
    if citation.endswith("o"):
        return citation[:-1] + "ō"
    return citation


def form(citation, tag, rows, learnt=None, own=True):
    """The module's cell: the verb's row, then its base's row after the
    prefix, then the rules (own=False: as if the verb had no row)."""
    if own:
        citation = spelt(citation, rows)
    if citation in NO_IMPERATIVE and tag.startswith("V;IMP"):
        return None
    r = rows.get(citation, {}) if own else {}
    if tag in r:
        return r[tag]
    b = base_of(citation, rows)
    if b and tag in rows[b[1]]:
        return b[0] + rows[b[1]][tag]
    return rule(citation, tag, learnt)


# ---- A fuller model of the present system, to read the class off the
# source's forms: the endings of each class after the stem ----------------------

def present_system(cls):
    """Every ending of the present system of a class (active and passive,
    indicative, subjunctive, imperatives, infinitives, participle)."""
    t = {
        "1": ("ō ās at āmus ātis ant ābam ābās ābat ābāmus ābātis ābant ābō ābis ābit ābimus "
              "ābitis ābunt em ēs et ēmus ētis ent ārem ārēs āret ārēmus ārētis ārent ā āte ātō "
              "ātōte antō āre or āris ātur āmur āminī antur ābar ābāris ābātur ābāmur ābāminī "
              "ābantur ābor āberis ābitur ābimur ābiminī ābuntur er ēris ētur ēmur ēminī entur "
              "ārer ārēris ārētur ārēmur ārēminī ārentur ārī āns antis"),
        "1short": ("ō ās at amus atis ant abam abās abat abāmus abātis abant abō abis abit abimus "
                   "abitis abunt em ēs et ēmus ētis ent arem arēs aret arēmus arētis arent ā ate "
                   "atō atōte antō are or aris atur amur aminī antur abar abāris abātur abāmur "
                   "abāminī abantur abor aberis abitur abimur abiminī abuntur arī āns"),
        "2": ("eō ēs et ēmus ētis ent ēbam ēbās ēbat ēbāmus ēbātis ēbant ēbō ēbis ēbit ēbimus "
              "ēbitis ēbunt eam eās eat eāmus eātis eant ērem ērēs ēret ērēmus ērētis ērent ē ēte "
              "ētō ētōte entō ēre eor ēris ētur ēmur ēminī entur ēbar ēbāris ēbātur ēbāmur "
              "ēbāminī ēbantur ēbor ēberis ēbitur ēbimur ēbiminī ēbuntur ear eāris eātur eāmur "
              "eāminī eantur ērer ērēris ērētur ērēmur ērēminī ērentur ērī ēns entis"),
        "3": ("ō is it imus itis unt ēbam ēbās ēbat ēbāmus ēbātis ēbant am ēs et ēmus ētis ent "
              "ās at āmus ātis ant erem erēs eret erēmus erētis erent e ite itō itōte untō ere "
              "or eris itur imur iminī untur ēbar ēbāris ēbātur ēbāmur ēbāminī ēbantur ar ēris "
              "ētur ēmur ēminī entur āris ātur āmur āminī antur erer erēris erētur erēmur "
              "erēminī erentur ī ēns entis"),
        "3io": ("iō is it imus itis iunt iēbam iēbās iēbat iēbāmus iēbātis iēbant iam iēs iet "
                "iēmus iētis ient iās iat iāmus iātis iant erem erēs eret erēmus erētis erent e "
                "ite itō itōte iuntō ere ior eris itur imur iminī iuntur iēbar iēbāris iēbātur "
                "iēbāmur iēbāminī iēbantur iar iēris iētur iēmur iēminī ientur iāris iātur "
                "iāmur iāminī iantur erer erēris erētur erēmur erēminī erentur ī iēns ientis"),
        "4": ("iō īs it īmus ītis iunt iēbam iēbās iēbat iēbāmus iēbātis iēbant iam iēs iet "
              "iēmus iētis ient iās iat iāmus iātis iant īrem īrēs īret īrēmus īrētis īrent ī "
              "īte ītō ītōte iuntō īre ior īris ītur īmur īminī iuntur iēbar iēbāris iēbātur "
              "iēbāmur iēbāminī iēbantur iar iēris iētur iēmur iēminī ientur iāris iātur iāmur "
              "iāminī iantur īrer īrēris īrētur īrēmur īrēminī īrentur īrī iēns ientis"),
        "eo": ("eō īs it īmus ītis eunt ībam ībās ībat ībāmus ībātis ībant ībō ībis ībit ībimus "
               "ībitis ībunt eam eās eat eāmus eātis eant īrem īrēs īret īrēmus īrētis īrent ī "
               "īte ītō ītōte euntō īre ītur ībātur ībitur eātur īrētur īrī iēns euntis eor īris "
               "īmur īminī eunt eunter ībar ībor"),
    }[cls]
    return set(t.split())


# What each class writes in the 21 cells, for a macron stem.
FULL = {
    "1": RULE_ENDINGS[("first", "act")],
    "1short": row("ō ās at amus atis ant", "abam abās abat abāmus abātis abant",
                  "abō abis abit abimus abitis abunt", "ā ate are"),
    "2": RULE_ENDINGS[("second", "act")],
    "3": RULE_ENDINGS[("third", "act")],
    "3io": row("iō is it imus itis iunt", "iēbam iēbās iēbat iēbāmus iēbātis iēbant",
               "iam iēs iet iēmus iētis ient", "e ite ere"),
    "4": RULE_ENDINGS[("fourth", "act")],
    "eo": row("eō īs it īmus ītis eunt", "ībam ībās ībat ībāmus ībātis ībant",
              "ībō ībis ībit ībimus ībitis ībunt", "ī īte īre"),
}
FIRST_SG = {"1": "ō", "1short": "ō", "2": "eō", "3": "ō", "3io": "iō", "4": "iō", "eo": "eō"}
MODULE_CLASS = {("thirdio", "act"): "3io", ("first", "act"): "1", ("second", "act"): "2", ("third", "act"): "3",
                ("fourth", "act"): "4"}


def candidates(lemma):
    """(class, plain stem) pairs the lemma's shape allows."""
    out = []
    if lemma.endswith("o"):
        out += [("1", lemma[:-1]), ("3", lemma[:-1])]
        if classify(lemma[:-1] + "ō")[1] == "third" or lemma.endswith("ado"):
            out.reverse()  # acuō, ērādō: the module reads the third first
        if lemma.endswith("do"):
            out.append(("1short", lemma[:-1]))
    if lemma.endswith("eo"):
        out += [("2", lemma[:-2]), ("eo", lemma[:-2])]
    if lemma.endswith("io"):
        out += [("3io", lemma[:-2]), ("4", lemma[:-2])]
    # a tie goes to the first: the class the module reads off the citation
    # form (moneō second, mūniō fourth), not the first conjugation that any
    # -ō allows
    c = classify(lemma[:-1] + "ō")
    mine = MODULE_CLASS.get((c[1], c[2])) if c else None
    out.sort(key=lambda pair: pair[0] != mine)
    return out


# The source lemmas whose forms tell their class apart from every other
# class their shape allows (more present-system forms fit it than any other).
EVIDENT = set()
# The others: lemma -> the classes whose endings fit as many of its forms.
TIED = {}


def decide(lemma, forms):
    """(class, macron stem) of a source lemma, or None."""
    best = None
    all_hits = []
    for cls, stem in candidates(lemma):
        endings = present_system(cls)
        hits = 0
        stems = collections.Counter()
        for f in forms:
            if len(f) > len(stem) and plain(f[:len(stem)]) == stem and f[len(stem):] in endings:
                hits += 1
                stems[f[:len(stem)]] += 1
        # ties go to the class the plain ending suggests (the order above
        # puts it first), so a lemma without evidence keeps the module's guess
        all_hits.append(hits)
        if best is None or hits > best[0]:
            best = (hits, cls, stems.most_common(1)[0][0] if stems else None, stem)
    if best is None:
        return None
    hits, cls, mstem, stem = best
    if sorted(all_hits)[-2:-1] < [hits]:
        EVIDENT.add(lemma)
    else:
        TIED[lemma] = {c for (c, _), h in zip(candidates(lemma), all_hits) if h == hits}
    if mstem is None:
        # no present-system form: take the long vowels of any form that
        # begins with the stem (a perfect or a participle), else none
        for f in forms:
            if plain(f[:len(stem)]) == stem:
                mstem = f[:len(stem)]
                break
        else:
            mstem = stem
    return cls, mstem


# ---- Rows from knowledge of the language ------------------------------------

def cells(*forms_text):
    return dict(zip(TAGS, row(*forms_text)))


KNOWN = {
    "sum": cells("sum es est sumus estis sunt", "eram erās erat erāmus erātis erant",
                 "erō eris erit erimus eritis erunt", "es este esse"),
    # prōsum keeps the d of prōd- before a vowel: prōdes, prōdest, prōderam
    "prōsum": cells("prōsum prōdes prōdest prōsumus prōdestis prōsunt",
                    "prōderam prōderās prōderat prōderāmus prōderātis prōderant",
                    "prōderō prōderis prōderit prōderimus prōderitis prōderunt",
                    "prōdes prōdeste prōdesse"),
    "possum": cells("possum potes potest possumus potestis possunt",
                    "poteram poterās poterat poterāmus poterātis poterant",
                    "poterō poteris poterit poterimus poteritis poterunt", "- - posse"),
    "eō": cells("eō īs it īmus ītis eunt", "ībam ībās ībat ībāmus ībātis ībant",
                "ībō ībis ībit ībimus ībitis ībunt", "ī īte īre"),
    "ferō": cells("ferō fers fert ferimus fertis ferunt",
                  "ferēbam ferēbās ferēbat ferēbāmus ferēbātis ferēbant",
                  "feram ferēs feret ferēmus ferētis ferent", "fer ferte ferre"),
    "volō": cells("volō vīs vult volumus vultis volunt",
                  "volēbam volēbās volēbat volēbāmus volēbātis volēbant",
                  "volam volēs volet volēmus volētis volent", "- - velle"),
    "nōlō": cells("nōlō nōn-vīs nōn-vult nōlumus nōn-vultis nōlunt",
                  "nōlēbam nōlēbās nōlēbat nōlēbāmus nōlēbātis nōlēbant",
                  "nōlam nōlēs nōlet nōlēmus nōlētis nōlent", "nōlī nōlīte nōlle"),
    "mālō": cells("mālō māvīs māvult mālumus māvultis mālunt",
                  "mālēbam mālēbās mālēbat mālēbāmus mālēbātis mālēbant",
                  "mālam mālēs mālet mālēmus mālētis mālent", "- - mālle"),
    "fīō": cells("fīō fīs fit fīmus fītis fīunt", "fīēbam fīēbās fīēbat fīēbāmus fīēbātis fīēbant",
                 "fīam fīēs fīet fīēmus fīētis fīent", "fī fīte fierī"),
    "dō": cells("dō dās dat damus datis dant", "dabam dabās dabat dabāmus dabātis dabant",
                "dabō dabis dabit dabimus dabitis dabunt", "dā date dare"),
    "edō": cells("edō ēs ēst edimus ēstis edunt", "edēbam edēbās edēbat edēbāmus edēbātis edēbant",
                 "edam edēs edet edēmus edētis edent", "ēs ēste ēsse"),
    "hortor": {"V;IND;ACT;PRS;2;SG": "hortāre"},
}
for _k in ("nōlō",):
    KNOWN[_k] = {t: f.replace("nōn-", "nōn ") for t, f in KNOWN[_k].items()}
for _k, _v in list(KNOWN.items()):
    KNOWN[_k] = {t: f for t, f in _v.items() if f != "-"}

# Common verbs by class, written from knowledge (macron citation forms).
COMMON = {
    "3": "agō regō dūcō dīcō legō mittō pōnō scrībō vīvō vincō currō claudō bibō cadō caedō canō "
         "cēdō cōgō colō condō cognōscō crēdō dēfendō discō emō fallō fīgō fingō flectō fluō "
         "frangō fundō gerō jungō lūdō metuō minuō neglegō nōscō occīdō ostendō pellō pendō "
         "petō pingō premō quaerō relinquō reddō rumpō scindō serō solvō spargō statuō sternō "
         "sūmō surgō tangō tegō tendō tollō trahō tribuō vehō vendō vertō vīsō alō ascendō "
         "cernō cingō coquō dēdō dīligō dīvidō exuō fīdō gignō indūcō intellegō lambō mergō "
         "nectō parcō pascō plaudō prōdō prōmittō regō sinō struō terō tundō ungō vādō "
         "accendō contemnō dēsinō dēscendō perdō prōcēdō recēdō redūcō succēdō trādō "
         "accidō incidō ēdūcō addūcō carpō dēcerpō excerpō serpō verrō spernō cōnsulō cōmō vellō "
         "molō gemō tremō fremō vomō sīdō rōdō ūrō metō sistō texō pectō plectō sculpō scalpō "
         "glūbō linō pīnsō vergō dēmō prōmō nūbō clepō temnō",
    "3io": "capiō faciō iaciō fugiō rapiō cupiō pariō quatiō sapiō fodiō accipiō incipiō recipiō "
           "excipiō suscipiō dēcipiō percipiō praecipiō cōnficiō efficiō interficiō perficiō "
           "afficiō dēficiō reficiō sufficiō effugiō cōnfugiō perfugiō refugiō abiciō coniciō "
           "dēiciō ēiciō iniciō obiciō prōiciō rēiciō subiciō dīripiō ēripiō dēspiciō "
           "cōnspiciō aspiciō respiciō prōspiciō inspiciō ēliciō alliciō illiciō pelliciō "
           "concutiō percutiō discutiō excutiō incutiō",
    "1": "creō nuntiō ēnuntiō renuntiō annuntiō pronuntiō dēnuntiō mūtiō calumniō "
         "meō commeō permeō laqueō illaqueō variō satiō initiō sociō vitiō glaciō spoliō "
         "cruciō mediō radiō fastīdiō mandō commendō ēmendō",
    "4": "audiō sciō dormiō serviō mūniō fīniō sentiō aperiō sitiō vestiō nesciō "
         "impediō ērudiō custōdiō pūniō saliō",
    "2": "moneō habeō teneō doceō timeō taceō maneō iubeō moveō sedeō rīdeō torreō "
         "augeō ārdeō censeō dēbeō dēleō doleō fleō gaudeō iaceō lateō lūceō mereō "
         "misceō noceō pāreō pateō placeō possideō prandeō respondeō sileō soleō "
         "studeō terreō valeō vereor",
    "eo": "abeō adeō exeō ineō obeō pereō prōdeō redeō subeō trānseō intereō praetereō "
          "circumeō anteeō introeō veneō",
}
# Deponents the plain endings misfile: their rows, present system in full.
DEPONENT_ROWS = {
    "loquor": ("loqu", "3dep"), "sequor": ("sequ", "3dep"), "ūtor": ("ūt", "3dep"),
    "nāscor": ("nāsc", "3dep"), "proficīscor": ("proficīsc", "3dep"),
    "queror": ("quer", "3dep"), "fruor": ("fru", "3dep"), "fungor": ("fung", "3dep"),
    "lābor": ("lāb", "3dep"), "oblīvīscor": ("oblīvīsc", "3dep"), "nītor": ("nīt", "3dep"),
    "patior": ("pat", "3iodep"), "morior": ("mor", "3iodep"), "gradior": ("grad", "3iodep"),
    "ēgredior": ("ēgred", "3iodep"), "aggredior": ("aggred", "3iodep"),
    "prōgredior": ("prōgred", "3iodep"),
}
DEP_ENDINGS = {
    "3dep": row("or eris itur imur iminī untur", "ēbar ēbāris ēbātur ēbāmur ēbāminī ēbantur",
                "ar ēris ētur ēmur ēminī entur", "ere iminī ī"),
    "3iodep": row("ior eris itur imur iminī iuntur",
                  "iēbar iēbāris iēbātur iēbāmur iēbāminī iēbantur",
                  "iar iēris iētur iēmur iēminī ientur", "ere iminī ī"),
}


def full_row(cls, mstem):
    return {t: mstem + e for t, e in zip(TAGS, FULL[cls])}


def knowledge():
    """Rows written from knowledge: citation -> (class or None, cells)."""
    out = {}
    for cls, words in COMMON.items():
        for w in words.split():
            if w.endswith("or"):
                continue
            stem = w[:-len(FIRST_SG[cls])]
            out[w] = (cls, full_row(cls, stem))
    for w, (stem, kind) in DEPONENT_ROWS.items():
        out[w] = (None, {t: stem + e for t, e in zip(TAGS, DEP_ENDINGS[kind])})
    for w, c in KNOWN.items():
        out[w] = (None, c)
    # dūcō, dīcō, faciō and the compounds of dūcō drop the -e of the
    # imperative 2sg (dūc, dīc, fac; addūc); ferō's fer is in its row.
    for w, (cls, c) in out.items():
        if w.endswith("dūcō") or w in ("dīcō", "faciō"):
            c["V;IMP;ACT;PRS;2;SG"] = w[:-len(FIRST_SG[cls] if cls else "ō")]
    return out


# ---- The source -------------------------------------------------------------

def tag_of(features):
    f = set(features.replace(":", ";").split(";"))
    if "PASS" in f or "PRF" in f or "SBJV" in f:
        return None
    person = next((p for p in "123" if p in f), None)
    number = next((n for n in ("SG", "PL") if n in f), None)
    rest = f - {person, number, "V", "ACT"}
    if f == {"V", "NFIN"} or f == {"V", "NFIN", "ACT", "PRS"}:
        return "V;NFIN;ACT;PRS"
    if not person or not number:
        return None
    if rest == {"IND", "PRS"}:
        return f"V;IND;ACT;PRS;{person};{number}"
    if rest == {"IND", "PST", "IPFV"}:
        return f"V;IND;ACT;PST;IPFV;{person};{number}"
    if rest == {"IND", "FUT"}:
        return f"V;IND;ACT;FUT;{person};{number}"
    if rest == {"IMP", "PRS"} and person == "2":
        return f"V;IMP;ACT;PRS;2;{number}"
    return None


def read_source():
    forms = collections.defaultdict(list)
    ours = collections.defaultdict(dict)
    for lemma, cells in unimorph("lat").items():
        if " " in lemma:
            continue
        for form_, features in cells:
            forms[lemma].append(form_)
            tag = tag_of(";".join(sorted(features)))
            if tag:
                ours[lemma][tag] = form_
    return forms, ours


def analyse_source(forms, ours):
    """lemma -> (citation, class, macron stem, our cells)."""
    out = {}
    for lemma in sorted(forms):
        d = decide(lemma, forms[lemma])
        if d is None:
            continue
        cls, mstem = d
        out[lemma] = (mstem + FIRST_SG[cls], cls, mstem, ours.get(lemma, {}))
    # An -iō verb whose forms fit the third and the fourth alike (ēripiō:
    # ēripuerātis; dēspiciō: dēspiciēbam) takes the class of the verbs with
    # its last five letters or more whose forms or our knowledge tell it
    # (corripiō, īnspiciō: third), where three in four of them agree.
    taught = collections.defaultdict(collections.Counter)
    known = {plain(w): cls for cls, words in COMMON.items() for w in words.split()}
    for lemma in out:
        cls = known.get(lemma) or (out[lemma][1] if lemma in EVIDENT else None)
        if cls in ("3io", "4"):
            for n in range(5, len(lemma)):
                taught[lemma[-n:]][cls] += 1
    for lemma, (cit, cls, mstem, cells_) in out.items():
        if TIED.get(lemma, set()) >= {"3io", "4"}:
            for n in range(len(lemma) - 1, 4, -1):
                votes = taught.get(lemma[-n:])
                if not votes or sum(votes.values()) < 2:
                    continue
                top, k = votes.most_common(1)[0]
                if k >= 0.75 * sum(votes.values()):
                    out[lemma] = (mstem + FIRST_SG[top], top, mstem, cells_)
                break
    return out


def learn_classes(entries):
    """Endings of citation forms -> class, where they tell the class apart
    from what a shorter ending (or the plain rule) would say.  `entries` is
    a list of (citation, class) with class in the module's terms."""
    def plain_guess(cit):
        c = classify(cit)
        return (c[1], c[2]) if c else None

    by_end = collections.defaultdict(collections.Counter)
    words = {cit for cit, _ in entries}
    for cit, key in entries:
        for n in range(2, 13):
            if len(cit) >= n:
                by_end[cit[-n:]][key] += 1
    learnt = {}
    for n in range(2, 13):
        for end, counts in sorted(by_end.items()):
            if len(end) != n:
                continue
            key, k = counts.most_common(1)[0]
            total = sum(counts.values())
            # an ending shared by two verbs or more, or a whole verb of three
            # letters or more (cēdō stands for accēdō, retrōcēdō)
            if (k < 2 and not (end in words and n >= 3)) or k < 0.75 * total:
                continue
            # what the word would get without this ending
            shorter = None
            for m in range(n - 1, 1, -1):
                if end[-m:] in learnt:
                    shorter = learnt[end[-m:]]
                    break
            if shorter is None:
                shorter = plain_guess(end if len(end) > 2 else "x" + end)
            if key != shorter:
                learnt[end] = key
    return learnt


TO_KEY = {"1": ("first", "act"), "1short": None, "2": ("second", "act"),
          "3": ("third", "act"), "3io": ("thirdio", "act"), "4": ("fourth", "act"), "eo": None}


def build(entries_source, known):
    """Both tables from the analysed source lemmas and the known rows."""
    rows = {}
    classes = []
    for lemma, (cit, cls, mstem, ours) in entries_source.items():
        if TO_KEY[cls]:
            classes.append((cit, TO_KEY[cls]))
    for cit, (cls, _) in known.items():
        if cls and TO_KEY[cls]:
            classes.append((cit, TO_KEY[cls]))
    learnt = learn_classes(classes)
    targets = {}
    whole = set()  # verbs the plain endings misfile: rows with all 21 cells
    for lemma, (cit, cls, mstem, ours) in entries_source.items():
        want = dict(ours)
        guess = classify(cit)
        # or, where the source's forms show the class, the learnt endings
        # (sagittō is first, whatever -ttō says)
        learnt_guess = classify(cit, learnt)
        if (MODULE_CLASS.get((guess[1], guess[2])) != cls
                or (lemma in EVIDENT
                    and MODULE_CLASS.get((learnt_guess[1], learnt_guess[2])) != cls)):
            want = {**full_row(cls, mstem), **ours}
            whole.add(cit)
        targets.setdefault(cit, {}).update(want)
    for cit, (cls, c) in known.items():
        targets.setdefault(cit, {}).update(c)
        guess = classify(cit)
        # the deponents and irregular verbs written whole (cls None) keep
        # their rows: the verbs of the tables
        if len(c) == 21 and (cls is None or guess is None
                             or MODULE_CLASS.get((guess[1], guess[2])) != cls):
            whole.add(cit)
    # shorter words first: a compound keeps only what its base does not give
    for cit in sorted(targets, key=lambda c: (len(c), c)):
        want = targets[cit]
        r = want if cit in whole else {t: f for t, f in want.items()
                                       if form(cit, t, rows, learnt, own=False) != f}
        if r:
            rows[cit] = r
    return rows, learnt, targets


HEADER = """\
# Latin row override table: one line per citation form (the 1st person
# singular present active indicative, with its macrons), then one cell per
# feature tag in the column order below (present, imperfect and future
# active indicative in the persons 1sg 2sg 3sg 1pl 2pl 3pl, the present
# imperative 2sg and 2pl, the present infinitive).  A cell "-" (or empty)
# is left to the rules; any other cell wins over the rule-built form.
# Rows: the verbs whose class the citation form does not tell (regō, capiō,
# creō, the compounds of eō ...) with their whole present system; the cells
# of the UniMorph Latin lemmas that the rules miss (the source's passive,
# subjunctive and perfect cells are left out: they only serve to tell the
# class and the long vowels); the irregular verbs, common verbs of the
# misfiled classes and deponents written from knowledge of the language.
# Generated by tools/lat_overrides.py.  Source: UniMorph Latin (lat),
# CC BY-SA 3.0; the derived table is shared under the same licence.
"""

CLASS_HEADER = """\
# Latin conjugation classes by the ending of the citation form: an ending,
# then the class it points to ("first", "second", "third", "fourth",
# "thirdio" for the third in -iō: capiō) and the
# voice ("act").  For a verb without a row the longest listed ending of its
# citation form decides (statuō, minuō: third), else the plain endings
# (-eō second, -iō fourth, -ō first, -scō third).  Learnt from the classes
# of the lemmas of overrides.tsv (UniMorph Latin, CC BY-SA 3.0, and
# knowledge of the language) by tools/lat_overrides.py.
# ending\tclass\tvoice
"""


def table_texts(rows, learnt):
    out = [HEADER, "# citation\t" + "\t".join(TAGS) + "\n"]
    for cit in sorted(rows):
        out.append("\t".join([cit] + [rows[cit].get(t, "-") for t in TAGS]) + "\n")
    classes = [CLASS_HEADER]
    for end in sorted(learnt, key=lambda e: (len(e), e)):
        classes.append(f"{end}\t{learnt[end][0]}\t{learnt[end][1]}\n")
    return {"lat/overrides.tsv": "".join(out), "lat/classes.tsv": "".join(classes)}


def write(rows, learnt):
    for rel, text in table_texts(rows, learnt).items():
        (ROOT / "data" / rel).write_text(text, encoding="utf-8")
    print(f"{OUT.relative_to(ROOT)}: {len(rows)} rows, {sum(len(r) for r in rows.values())} "
          f"cells; {CLASSES.relative_to(ROOT)}: {len(learnt)} endings")


def read_tables():
    rows = {}
    for line in OUT.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            f = line.split("\t")
            rows[f[0]] = {t: c for t, c in zip(TAGS, f[1:]) if c not in ("", "-")}
    learnt = {}
    for line in CLASSES.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            e, c, v = line.split("\t")
            learnt[e] = (c, v)
    return rows, learnt


def module_cell(r, tag):
    i = TAGS.index(tag)
    if i < 18:
        return [r.present, r.imperfect, r.future][i // 6][i % 6]
    if i < 20:
        return r.imperative[i - 18]
    return r.infinitive


def result_of(attributes):
    return None if "error" in attributes else types.SimpleNamespace(**attributes)


def lemma_misses(cit, attributes, cells):
    r = result_of(attributes)
    return [f"  {cit} {t}: {module_cell(r, t) if r else None} != {f}" for t, f in cells.items()
            if (module_cell(r, t) if r else None) != f], len(cells)


def total_score(results, cells):
    agree = total = 0
    for cit, c in cells.items():
        m, t = lemma_misses(cit, results[cit], c)
        agree += t - len(m)
        total += t
    return agree, total


def model_disagreements(targets, conjugate):
    """The cells (citation, tag) of the citation forms `targets` where the
    model here, over the committed tables, and the module differ.
    `conjugate(citation)` is the module's result, or None where it refuses
    the form."""
    rows, learnt = read_tables()
    out = []
    for cit in targets:
        r = conjugate(cit)
        out += [(cit, t) for t in TAGS
                if (module_cell(r, t) if r else None) != form(cit, t, rows, learnt)]
    return out


def build_targets():
    """The citation forms the generator decides rows for, from the source."""
    forms, ours = read_source()
    return build(analyse_source(forms, ours), knowledge())[2]


def check(forms, ours, verbose):
    entries = analyse_source(forms, ours)
    source_cells = {}
    for lemma, (cit, cls, mstem, o) in entries.items():
        source_cells.setdefault(cit, {}).update(o)
    with_cells = {c: o for c, o in source_cells.items() if o}
    rows, learnt = read_tables()
    known = knowledge()
    _, _, targets = build(entries, known)
    results = Runner().conjugate("lat", sorted(set(targets) | set(with_cells)))
    print(f"lat module: {percent(*total_score(results, with_cells))} source cells over "
          f"{len(with_cells)} lemmas")
    disagree = model_disagreements(targets, lambda cit: result_of(results[cit]))
    print(f"lat: model and module disagree on {len(disagree)} cells")
    for cit in ("laudō", "videō", "veniō", "crēscō"):
        assert cit not in rows and classify(cit, learnt) == classify(cit), cit
    empty = with_tables(table_texts({}, {}))
    try:
        alone = Runner(empty).conjugate("lat", sorted(with_cells))
    finally:
        shutil.rmtree(empty, ignore_errors=True)
    print(f"lat rules alone (no rows, no learnt endings): {percent(*total_score(alone, with_cells))}")

    def write_tables(kept):
        kept_entries = {l: e for l, e in entries.items() if e[0] in kept}
        kept_known = {c: k for c, k in known.items() if not held_out(c)}
        rows_k, learnt_k, _ = build(kept_entries, kept_known)
        return table_texts(rows_k, learnt_k)

    missed = {}

    def score(cit, attributes, cells):
        missed[cit], total = lemma_misses(cit, attributes, cells)
        return total - len(missed[cit]), total

    agree, total, n = cross_check("lat", source_cells, write_tables, score)
    print(f"lat cross-check ({n} held-out verbs, "
          f"{sum(1 for c in missed if source_cells[c])} with cells): {percent(agree, total)}")
    if verbose:
        for m in sorted(x for v in missed.values() for x in v):
            print(m)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="only check, do not write the tables")
    ap.add_argument("-v", "--verbose", action="store_true", help="list cells the module misses")
    args = ap.parse_args()
    forms, ours = read_source()
    if not args.check:
        rows, learnt, _ = build(analyse_source(forms, ours), knowledge())
        write(rows, learnt)
    check(forms, ours, args.verbose)


def source_row_key(citation):
    """The key of a citation in the source's list of verbs: without its
    macrons (laudō: laudo)."""
    import unicodedata
    bare = unicodedata.normalize("NFD", citation).replace("\u0304", "")
    return unicodedata.normalize("NFC", bare).lower()


def checked_source():
    """The source keyed by the citation form the module takes (the present
    1sg with its macrons, as the paradigm shows it), for tools/accuracy.py:
    {citation: [(form, features)]}; lemmas whose class the paradigm does not
    show are left out."""
    forms, ours = read_source()
    source = unimorph("lat")
    return {citation: source[lemma]
            for lemma, (citation, _, _, _) in analyse_source(forms, ours).items()}

if __name__ == "__main__":
    sys.exit(main())
