#!/usr/bin/env python3
"""The Dutch verb lexicon, generated from the UniMorph Dutch paradigms.

    python tools/nld_lexicon.py           writes data/nld/lexicon.tsv
    python tools/nld_lexicon.py --check   compares the installed module with
                                          every source cell (three figures)

The conjugator's rules are modelled below (`Model`).  For every source verb
the model is run and a lexicon field is kept only where the source form
differs from what the rules (with the fields already kept) give: the table
holds strong, mixed and irregular verbs, the participles of separable verbs
and of verbs that merely begin like an unstressed prefix, the -ën verbs and
every other cell the rules miss.  Common verbs that the source lacks are
written by hand in CURATED, from the standard grammar of Dutch.
"""

import argparse
import collections
import hashlib
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "nld" / "lexicon.tsv"
import common  # noqa: E402

UNIMORPH = common.sources_dir() / "nld.tsv"

FIELDS = ("stem", "pres", "past_sg", "past_pl", "pp", "imp", "prespart")

# Source tags -> (attribute, index) of the module's table.
CELLS = {
    "V;IND;PRS;1;SG": ("present", 0),
    "V;IND;PRS;2;SG": ("present", 1),
    "V;IND;PRS;3;SG": ("present", 2),
    "V;IND;PRS;PL": ("present", 3),
    "V;IND;PST;1;SG": ("past", 0),
    "V;IND;PST;2;SG": ("past", 0),
    "V;IND;PST;3;SG": ("past", 0),
    "V;IND;PST;PL": ("past", 1),
    "V.PTCP;PST": ("past_participle", None),
    "V;IMP;SG": ("imperative", None),
}

PLAIN = "aeiou"
ACCENTED = "áéíóúàèäëïöü"
VOWELS = PLAIN + ACCENTED
VOICELESS = "fkpstx"
DIPHTHONGS = {"aa", "ai", "au", "ee", "ei", "eu", "ie", "ij", "oe", "oi", "oo", "ou", "ui", "uu"}
# Unstressed prefixes that do not count as a syllable of their own when the
# stem's e is lengthened (bespelen -> bespeel, verdelen -> verdeel).
UNSTRESSED = ("be", "ver", "ont", "her")


def accepted(word):
    return word != "" and all(
        ("a" <= c <= "z") or c in "'-\u2019" or (ord(c) >= 0xAA and c.isalpha()) for c in word)


# ---- the rules of the conjugator -------------------------------------------

def voiceless_final(stem):
    return stem.endswith("ch") or (stem != "" and stem[-1] in VOICELESS)


# Codas before -eren that the source's verbs show only in loans with a
# stressed -eer (hanteren, passeren, vibreren, stagneren, trakteren,
# kalmeren, kamperen, puncteren, castreren, titreren, trotseren); after r
# every coda but rd and rg (vorderen, ergeren) is one too (markeren,
# arceren, marcheren, formeren, sorteren, serveren).
LOAN_CODAS = ("nt", "ss", "br", "gn", "kt", "lm", "mp", "nct", "str", "tr", "ts")


def one_syllable_native_er(before):
    """True when `before` + "eren" reads as a native verb with an unstressed
    -er (jammeren, donderen, huiveren), not a loan with a stressed -eer
    (studeren, noteren, presteren): one syllable before -eren, closed by
    two or more consonants or by a consonant after a long vowel."""
    groups = re.findall("[" + VOWELS + "y]+", before)
    if len(groups) != 1:
        return False
    m = re.search("([" + VOWELS + "y]+)([^" + VOWELS + "y]*)$", before)
    vowel, coda = m.group(1), m.group(2)
    if coda == "":
        return False
    if len(vowel) >= 2:
        return True
    return len(coda) >= 2 and coda not in LOAN_CODAS and not (coda[0] == "r" and coda[1] not in "dg")


def lengthens(b):
    """Whether the vowel before the last consonant of `b` is doubled."""
    c1 = b[-1] if b else ""
    c2 = b[-2] if len(b) >= 2 else ""
    c3 = b[-3] if len(b) >= 3 else ""
    if len(b) < 2 or c1 in VOWELS or c2 not in PLAIN:
        return False
    if len(b) >= 3 and c3 + c2 in DIPHTHONGS:
        return False
    # i is never doubled (vestigen -> vestig), nor a vowel before w (duwen).
    if c2 == "i" or c1 in "wj":
        return False
    if c2 == "e" and c1 in "lmnr":
        before = b[:-2]
        for prefix in UNSTRESSED:
            if before.startswith(prefix) and len(before) > len(prefix):
                before = before[len(prefix):]
                break
        if not any(c in VOWELS for c in before):
            return True
        return c1 == "r" and not one_syllable_native_er(before)
    return True


def derive_stem(b):
    """(stem, voiceless) from the infinitive without its -en."""
    c1 = b[-1] if b else ""
    c2 = b[-2] if len(b) >= 2 else ""
    c3 = b[-3] if len(b) >= 3 else ""
    if c1 in ("v", "z"):
        voiceless = False
    else:
        voiceless = b.endswith("ch") or (c1 != "" and c1 in VOICELESS)
    if len(b) >= 2 and c1 == c2 and c1 not in VOWELS:
        return b[:-1], voiceless
    stem = b
    if c2 == "ë" and c1 not in VOWELS:
        # creëren -> creëer; after i the diaeresis is not needed: ambieer
        stem = b[:-2] + ("e" if c3 == "i" else "ë") + "e" + c1
    elif lengthens(b):
        stem = b[:-1] + c2 + c1
    if stem.endswith("z"):
        stem = stem[:-1] + "s"
    elif stem.endswith("v"):
        stem = stem[:-1] + "f"
    return stem, voiceless


def analyse(word, row):
    """(stem, voiceless) the conjugator takes for `word` with lexicon `row`."""
    if word.endswith("en") and len(word.encode()) > 2:
        stem, voiceless = derive_stem(word[:-2])
    elif row is None:
        return None
    else:
        stem, voiceless = word, True
    if row and row.get("stem"):
        stem = row["stem"]
        voiceless = voiceless_final(stem)
    return stem, voiceless


# Prefixes that are never stressed (the participle takes no ge-: betaald,
# verteld, herhaald, ontmoet, gebeurd) and prefixes that are usually not
# stressed either in verbs (omarmd, onderschept, overleefd, doorgrond,
# achtervolgd, mishandeld, volbracht, weerlegd).  Each needs more than three
# characters after it, so that beven, geven, missen, volgen keep their ge-.
NO_GE = (("be", 3), ("ge", 3), ("her", 4), ("ont", 4), ("ver", 4))
NO_GE_GUESS = ("achter", "onder", "over", "door", "mis", "vol", "weer", "om")
NO_GE_PREFIXES = ("be", "her", "ont", "ver") + NO_GE_GUESS


def gets_ge(word):
    n = len(word.encode())
    if word.endswith("en"):
        for prefix, shortest in NO_GE:
            if n > shortest and word.startswith(prefix) and len(word) - len(prefix) > 3:
                return False
        for prefix in NO_GE_GUESS:
            if word.startswith(prefix) and len(word) - len(prefix) > 3:
                return False
    return True


def with_ge(rest):
    """ge + rest, with the diaeresis that keeps ge apart from a following
    e, i or u (geëvalueerd, geïnteresseerd, geüpload)."""
    for plain, marked in (("e", "ë"), ("i", "ï"), ("u", "ü")):
        if rest.startswith(plain):
            return "ge" + marked + rest[1:]
    return "ge" + rest


def without_ge(base, pp):
    """The participle of `base` without its ge- (gegeven -> geven for
    vergeven, gegolden -> golden, geërfd -> erfd); the ge- of a base that
    begins with ge- itself stays (gebeurd)."""
    if not pp.startswith("ge") or (base.startswith("ge") and not pp.startswith("geg")):
        return pp
    rest = pp[2:]
    for plain, marked in (("e", "ë"), ("i", "ï"), ("u", "ü")):
        if rest.startswith(marked):
            return plain + rest[1:]
    return rest


# Separable prefixes (the participle puts ge- after them: opgebeld) and the
# unstressed ones above, tried in front of a verb of the lexicon when a word
# has no line of its own: bekruipen is be + kruipen, opstaan op + staan.
SEPARABLE = ("aan", "achter", "af", "bij", "binnen", "buiten", "dicht", "door", "heen",
             "in", "langs", "los", "mee", "na", "neer", "om", "onder", "op", "over",
             "rond", "samen", "tegen", "terug", "thuis", "toe", "uit", "vast", "voor",
             "voorbij", "weg", "weer")
INSEPARABLE = ("be", "er", "ge", "her", "ont", "ver", "achter", "onder", "over", "door",
               "mis", "vol", "weer", "om")


def split_compound(word, rows):
    """(prefix, base, separable) for a word made of a prefix and a verb that
    has a lexicon line, the longest such verb first; None otherwise."""
    for i in range(1, len(word) - 2):
        prefix, base = word[:i], word[i:]
        if base in rows and (prefix in INSEPARABLE or prefix in SEPARABLE):
            return prefix, base, prefix not in INSEPARABLE
    return None


# The separable prefixes that src/nld.cpp splits a word without a line at
# when the rest is a verb of the source or reads as one (opruimen,
# afkoelen): ge- then stands after the prefix (opgeruimd).
GUESS_SEPARABLE = ("aan", "af", "bij", "binnen", "buiten", "dicht", "heen", "in", "langs", "los",
                   "mee", "na", "neer", "op", "rond", "samen", "tegen", "terug", "thuis", "toe",
                   "uit", "vast", "voor", "voorbij", "weg")
_ATTESTED = None


def attested(word):
    """Whether `word` is a verb of the source (data/nld/verbs.tsv)."""
    global _ATTESTED
    if _ATTESTED is None:
        path = ROOT / "data" / "nld" / "verbs.tsv"
        _ATTESTED = {line for line in path.read_text(encoding="utf-8").splitlines()
                     if line and not line.startswith("#")}
    return word in _ATTESTED


def separable_prefix(word):
    """The prefix src/nld.cpp splits a word without a line at, or ""."""
    if word.startswith("inter"):
        return ""
    best = ""
    for p in GUESS_SEPARABLE:
        if not word.startswith(p) or len(p) <= len(best):
            continue
        base = word[len(p):]
        if len(base) < 4 or not base.endswith("en"):
            continue
        if not attested(base):
            root = base[:-2]
            if (not root[0].isalpha() or root[0] in VOWELS + "y"
                    or not re.search("[" + VOWELS + "y]", root) or word.endswith("eren")):
                continue
        best = p
    return best


# Strong verbs guessed from the shape of a one-syllable root (after an
# unstressed prefix): ij before v, d, t, k, g, p, n, z goes to ee / e
# (blijven, bleef, bleven, gebleven); ui before p, t, k, v, g to oo / o
# (kruipen, kroop, kropen, gekropen); ie before t, d, g, z to oo / o
# (bieden, bood, boden, geboden); i before nd, ng, nk, nn, mm, mp to o
# (drinken, dronk, dronken, gedronken); e before lt, cht to o (smelten,
# smolt, gesmolten), before lp, rp to ie with o in the participle (helpen,
# hielp, geholpen).
ABLAUT = (("ij", "vdtkgpnz", "ee", "e"), ("ui", "ptkvg", "oo", "o"), ("ie", "tdgz", "oo", "o"))
NASAL_CLUSTERS = ("nd", "ng", "nk", "nn", "mm", "mp")
ROOT_PREFIXES = ("be", "her", "ont", "ver", "achter", "onder", "over", "door", "mis", "vol",
                 "weer", "om")


def strong_guess(word, stem):
    """(past_sg, past_pl, pp) of a word that looks like a strong verb."""
    if not word.endswith("en"):
        return None
    b = word[:-2]
    prefix = ""
    for p in ROOT_PREFIXES:
        if b.startswith(p) and len(b) > len(p) + 2:
            prefix, b = p, b[len(p):]
            break
    if len(re.findall("[" + VOWELS + "y]+", b)) != 1:
        return None
    root_stem = stem[len(prefix):]
    for vowel, finals, long, short in ABLAUT:
        i = b.rfind(vowel)
        if i < 0 or len(b) != i + len(vowel) + 1 or b[-1] not in finals:
            continue
        if vowel == "ie" and i > 0 and b[i - 1] in VOWELS:
            continue
        sg = root_stem.replace(vowel, long)
        pl = b[:i] + short + b[i + len(vowel):] + "en"
        break
    else:
        m = re.fullmatch("([^" + VOWELS + "]*)i(" + "|".join(NASAL_CLUSTERS) + ")", b)
        e = re.fullmatch("([^" + VOWELS + "]*)e(lt|cht|lp|rp)", b)
        if m:
            sg = root_stem.replace("i", "o")
            pl = m.group(1) + "o" + m.group(2) + "en"
        elif e and e.group(2) in ("lt", "cht"):
            # smelten, smolt, smolten, gesmolten; vechten, vocht
            sg = root_stem.replace("e", "o")
            pl = e.group(1) + "o" + e.group(2) + "en"
        elif e:
            # helpen, hielp, hielpen, geholpen; werpen, wierp
            sg = root_stem.replace("e", "ie")
            pl = e.group(1) + "ie" + e.group(2) + "en"
            pp = e.group(1) + "o" + e.group(2) + "en"
            pp = prefix + pp if prefix in NO_GE_PREFIXES else with_ge(prefix + pp)
            return prefix + sg, prefix + pl, pp
        else:
            return None
    pp = prefix + pl if prefix in NO_GE_PREFIXES else with_ge(prefix + pl)
    return prefix + sg, prefix + pl, pp


def conjugate(word, row, rows=None, split=True):
    """The module's table for `word` with lexicon `row` (None: no row);
    `rows` is the whole lexicon, consulted for words without a line."""
    if row is None and split:
        found = split_compound(word, rows) if rows else None
        if found is None and separable_prefix(word):
            prefix = separable_prefix(word)
            t = conjugate(word[len(prefix):], None, split=False)
            if t is not None:
                found = (prefix, None, True)
        if found:
            prefix, base, separable = found
            if base is not None:
                t = conjugate(base, rows[base])
            pp = t["past_participle"]
            if not separable:
                pp = without_ge(base, pp)
            return {
                "infinitive": word,
                "present": [prefix + f for f in t["present"]],
                "past": [prefix + f for f in t["past"]],
                "imperative": prefix + t["imperative"],
                "present_participle": prefix + t["present_participle"],
                "past_participle": prefix + pp,
            }
    got = analyse(word, row)
    if got is None:
        return None
    stem, voiceless = got
    guess = strong_guess(word, stem) if row is None else None
    row = row or {}
    if guess:
        row = {"past_sg": guess[0], "past_pl": guess[1], "pp": guess[2]}
    te = "te" if voiceless else "de"
    if row.get("pres"):
        present = list(row["pres"])
    else:
        st = stem if stem.endswith("t") else stem + "t"
        present = [stem, st, st, word, word, word]
    past_sg = row.get("past_sg") or stem + te
    if row.get("past_pl"):
        past_pl = row["past_pl"]
    elif row.get("past_sg"):
        past_pl = row["past_sg"] + "n"
    else:
        past_pl = stem + te + "n"
    if row.get("pp"):
        pp = row["pp"]
    else:
        ending = "" if stem.endswith(("t", "d")) else ("t" if voiceless else "d")
        pp = with_ge(stem + ending) if gets_ge(word) else stem + ending
    return {
        "infinitive": word,
        "present": present,
        "past": [past_sg, past_pl],
        "imperative": row.get("imp") or stem,
        "present_participle": row.get("prespart") or word + "d",
        "past_participle": pp,
    }


def cell(table, tag):
    attr, index = CELLS[tag]
    value = table[attr]
    return value if index is None else value[index]


# ---- source and rows ----------------------------------------------------------

def held_out(lemma):
    """The fixed tenth of the source lemmas left out for the cross-check."""
    return hashlib.sha1(lemma.encode("utf-8")).digest()[0] % 10 == 0


def read_source():
    paradigms = collections.defaultdict(dict)
    for line in UNIMORPH.read_text(encoding="utf-8").splitlines():
        fields = line.split("\t")
        if len(fields) >= 3 and fields[2] in CELLS:
            paradigms[fields[0]][fields[2]] = fields[1]
    for (lemma, tag), form in SOURCE_FIXES.items():
        paradigms[lemma][tag] = form
    return paradigms


# Source cells that are not the standard spelling: the d of the stem stays
# in writing (ik snijd, ik verhoud).
SOURCE_FIXES = {
    ("snijden", "V;IND;PRS;1;SG"): "snijd", ("snijden", "V;IMP;SG"): "snijd",
    ("besnijden", "V;IND;PRS;1;SG"): "besnijd", ("besnijden", "V;IMP;SG"): "besnijd",
    ("verhouden", "V;IND;PRS;1;SG"): "verhoud", ("verhouden", "V;IMP;SG"): "verhoud",
}


def source_fields(lemma, cells):
    """The eight fields as the source gives them."""
    pl = cells["V;IND;PRS;PL"]
    return {
        "stem": cells["V;IND;PRS;1;SG"],
        "pres": (cells["V;IND;PRS;1;SG"], cells["V;IND;PRS;2;SG"], cells["V;IND;PRS;3;SG"],
                 pl, pl, pl),
        "past_sg": cells["V;IND;PST;3;SG"],
        "past_pl": cells["V;IND;PST;PL"],
        "pp": cells["V.PTCP;PST"],
        "imp": cells["V;IMP;SG"],
    }


def misses(lemma, cells, row, rows):
    table = conjugate(lemma, row, rows)
    if table is None:
        return list(CELLS)
    return [tag for tag in CELLS if cell(table, tag) != cells[tag]]


def hand_rows():
    """lemma -> the wanted fields of the hand-written lines."""
    wanted = {}
    for line in HAND.strip().splitlines():
        lemma, past_sg, past_pl, pp, *rest = line.split()
        fields = {"past_sg": past_sg, "past_pl": past_pl, "pp": pp}
        for item in rest:
            key, value = item.split("=")
            fields[key] = tuple(value.split(",")) if key == "pres" else value
        wanted[lemma] = fields
    return wanted


def wanted_table(lemma, fields):
    """The table that `fields` (a hand line) asks for."""
    table = conjugate(lemma, {k: v for k, v in fields.items() if k in ("stem", "pres")})
    table["past"] = [fields["past_sg"], fields["past_pl"]]
    table["past_participle"] = fields["pp"]
    if "imp" in fields:
        table["imperative"] = fields["imp"]
    return table


def table_cells(table):
    return {tag: cell(table, tag) for tag in CELLS}


def build_rows(paradigms, keep=lambda lemma: True):
    rows = {lemma: dict(row) for lemma, row in VERBATIM.items()}
    sources = {lemma: cells for lemma, cells in paradigms.items()
               if keep(lemma) and accepted(lemma) and lemma not in VERBATIM}
    for lemma, fields in hand_rows().items():
        sources[lemma] = table_cells(wanted_table(lemma, fields))
    for lemma in sorted(sources, key=lambda l: (len(l), l)):
        cells = sources[lemma]
        if not misses(lemma, cells, None, rows):
            continue
        want = source_fields(lemma, cells)
        row = {}
        # Each field in turn, kept only where the rules (with the fields
        # kept so far) give something else.
        for field in ("stem", "pres", "past_sg", "past_pl", "pp", "imp"):
            table = conjugate(lemma, row) or {}
            if field == "stem":
                got = analyse(lemma, row or {})
                if got is None or got[0] != want["stem"]:
                    row["stem"] = want["stem"]
            elif field == "pres":
                if tuple(table["present"]) != want["pres"]:
                    row["pres"] = want["pres"]
            elif field == "past_sg":
                if table["past"][0] != want["past_sg"]:
                    row["past_sg"] = want["past_sg"]
            elif field == "past_pl":
                if table["past"][1] != want["past_pl"]:
                    row["past_pl"] = want["past_pl"]
            elif field == "pp":
                if table["past_participle"] != want["pp"]:
                    row["pp"] = want["pp"]
            elif field == "imp":
                if table["imperative"] != want["imp"]:
                    row["imp"] = want["imp"]
        rows[lemma] = row
    return rows


# Common verbs that the source lacks, written from the standard grammar of
# Dutch: lemma, then past singular, past plural and participle, then any of
# stem=, pres= (six forms), imp=, prespart= where the rules need them.  The
# first three rows are written exactly as they stand, every field filled.
VERBATIM = {
    "zijn": {"stem": "ben", "pres": ("ben", "bent", "is", "zijn", "zijn", "zijn"),
             "past_sg": "was", "past_pl": "waren", "pp": "geweest", "imp": "wees",
             "prespart": "zijnd"},
    "kunnen": {"stem": "kan", "pres": ("kan", "kunt", "kan", "kunnen", "kunnen", "kunnen"),
               "past_sg": "kon", "past_pl": "konden", "pp": "gekund", "imp": "kun",
               "prespart": "kunnend"},
    "zullen": {"stem": "zal", "pres": ("zal", "zult", "zal", "zullen", "zullen", "zullen"),
               "past_sg": "zou", "past_pl": "zouden", "prespart": "zullend"},
}

HAND = """
worden werd werden geworden
mogen mocht mochten gemogen stem=mag pres=mag,mag,mag,mogen,mogen,mogen
gaan ging gingen gegaan stem=ga pres=ga,gaat,gaat,gaan,gaan,gaan
komen kwam kwamen gekomen stem=kom
doen deed deden gedaan stem=doe pres=doe,doet,doet,doen,doen,doen
staan stond stonden gestaan stem=sta pres=sta,staat,staat,staan,staan,staan
slaan sloeg sloegen geslagen stem=sla pres=sla,slaat,slaat,slaan,slaan,slaan
liggen lag lagen gelegen
zitten zat zaten gezeten
geven gaf gaven gegeven
zeggen zei zeiden gezegd
laten liet lieten gelaten
weten wist wisten geweten
houden hield hielden gehouden
brengen bracht brachten gebracht
kopen kocht kochten gekocht
vragen vroeg vroegen gevraagd
lopen liep liepen gelopen
rijden reed reden gereden
vallen viel vielen gevallen
eten at aten gegeten
trekken trok trokken getrokken
kiezen koos kozen gekozen
vliegen vloog vlogen gevlogen
bieden bood boden geboden
schieten schoot schoten geschoten
sterven stierf stierven gestorven
bergen borg borgen geborgen
jagen joeg joegen gejaagd
waaien woei woeien gewaaid
scheppen schiep schiepen geschapen
heten heette heetten geheten
vangen ving vingen gevangen
roepen riep riepen geroepen
wassen waste wasten gewassen
bakken bakte bakten gebakken
laden laadde laadden geladen
malen maalde maalden gemalen
zouten zoutte zoutten gezouten
blazen blies bliezen geblazen
graven groef groeven gegraven
varen voer voeren gevaren
wegen woog wogen gewogen
bewegen bewoog bewogen bewogen
treden trad traden getreden
vergeten vergat vergaten vergeten
genezen genas genazen genezen
bidden bad baden gebeden
zweren zwoer zwoeren gezworen
scheren schoor schoren geschoren
zuigen zoog zogen gezogen
kijken keek keken gekeken
lijken leek leken geleken
wijzen wees wezen gewezen
bijten beet beten gebeten
stijgen steeg stegen gestegen
zwijgen zweeg zwegen gezwegen
prijzen prees prezen geprezen
buigen boog bogen gebogen
gieten goot goten gegoten
binden bond bonden gebonden
dwingen dwong dwongen gedwongen
zinken zonk zonken gezonken
schenken schonk schonken geschonken
werven wierf wierven geworven
treffen trof troffen getroffen
breken brak braken gebroken
steken stak staken gestoken
stelen stal stalen gestolen
bevelen beval bevalen bevolen
wijken week weken geweken
denken dacht dachten gedacht
zoeken zocht zochten gezocht
bellen belde belden gebeld
geeuwen geeuwde geeuwden gegeeuwd
bedelen bedelde bedelden gebedeld stem=bedel
bezemen bezemde bezemden gebezemd stem=bezem
niezen niesde niesden geniesd
nagelen nagelde nagelden genageld stem=nagel
afmaken afmaakte afmaakten afgemaakt
opbellen opbelde opbelden opgebeld
"""


# ---- output -------------------------------------------------------------------

HEADER = """\
# Dutch verb lexicon: the strong, mixed and irregular verbs and every other
# verb whose forms the stem rules, the 't kofschip endings and the ge- rule
# of the conjugator get wrong (separable and prefixed participles, loans,
# -ën verbs), with only the fields that differ; "-" = by rule.  The
# present field holds the six forms ik, jij, hij, wij, jullie, zij.
# Words without a line of their own are built from a verb of this table
# after a prefix (bekruipen, opstaan) or guessed from their shape.
#
# Generated by tools/nld_lexicon.py from the Dutch verb paradigms of
# UniMorph (CC BY-SA 3.0, https://creativecommons.org/licenses/by-sa/3.0/):
# for each source verb the rules are run and only the fields that differ
# are kept.  Common verbs that the source lacks (zijn, kunnen, zullen,
# gaan, komen, doen, lopen ...) are written by hand in the generator from
# the standard grammar of Dutch.
"""
COLUMNS = "# lemma\tstem\tpres\tpast_sg\tpast_pl\tpp\timp\tprespart\n"


def line_of(lemma, row):
    fields = [lemma]
    for name in FIELDS:
        value = row.get(name)
        fields.append(",".join(value) if name == "pres" and value else (value or "-"))
    return "\t".join(fields)


def write(rows):
    TABLE.parent.mkdir(parents=True, exist_ok=True)
    lines = [line_of(lemma, rows[lemma]) for lemma in sorted(rows)]
    for line in lines:  # the format the reader expects
        fields = line.split("\t")
        assert len(fields) == 8 and all(fields), line
        assert fields[2] == "-" or len(fields[2].split(",")) == 6, line
    with TABLE.open("w", encoding="utf-8", newline="\n") as out:
        out.write(HEADER)
        out.write(COLUMNS)
        out.write("\n".join(lines) + "\n")


# ---- accuracy -----------------------------------------------------------------

def module_cells(table):
    return {tag: (getattr(table, CELLS[tag][0]) if CELLS[tag][1] is None
                  else getattr(table, CELLS[tag][0])[CELLS[tag][1]]) for tag in CELLS}


def score(lemmas, paradigms, conj):
    hits = total = 0
    for lemma in lemmas:
        got = conj(lemma)
        for tag, form in paradigms[lemma].items():
            total += 1
            hits += got is not None and got[tag] == form
    return hits, total


def by_model(rows):
    """lemma -> the model's cells with the lexicon `rows`, None when refused."""
    def conj(lemma):
        table = conjugate(lemma, rows.get(lemma), rows)
        return table_cells(table) if table else None
    return conj


def module_conjugator(conjugate_module):
    """lemma -> the module's cells (conjugate_module: zelvo.conjugate), None
    when refused."""
    def conj(lemma):
        try:
            return module_cells(conjugate_module(lemma, "nld"))
        except ValueError:
            return None
    return conj


def model_differs(paradigms, conjugate_module, rows=None):
    """The source lemmas whose cells the model (with the rows it writes)
    and the module (conjugate_module: zelvo.conjugate, with the committed
    table) give differently: the model decides which fields to keep, so it
    must stay the module's rules."""
    rows = build_rows(paradigms) if rows is None else rows
    model, module = by_model(rows), module_conjugator(conjugate_module)
    return [lemma for lemma in sorted(paradigms) if module(lemma) != model(lemma)]


def check(paradigms):
    import zelvo

    by_module = module_conjugator(zelvo.conjugate)

    lemmas = sorted(paradigms)
    rows = build_rows(paradigms)
    figures = []

    def report(name, hits, total):
        print(f"{name}: {hits}/{total} cells ({100 * hits / total:.2f}%)")
        figures.append(hits / total)

    report("source cells the module reproduces", *score(lemmas, paradigms, by_module))
    model = score(lemmas, paradigms, by_model(rows))
    print(f"  (the model of the rules in this script: {model[0]}/{model[1]})")
    report("the same by the rules alone (no lexicon line)", *score(lemmas, paradigms, by_model({})))
    held = [lemma for lemma in lemmas if held_out(lemma)]
    rest = build_rows(paradigms, keep=lambda lemma: not held_out(lemma))
    report(f"cross-check: the held-out tenth ({len(held)} verbs) with a table built "
           f"without it ({len(rest)} lines)", *score(held, paradigms, by_model(rest)))
    # The module and the model must agree on every verb of the source.
    disagree = model_differs(paradigms, zelvo.conjugate, rows)
    print(f"verbs where the module and the model disagree: {len(disagree)} {disagree[:10]}")
    return not disagree and figures[0] == 1.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    paradigms = read_source()
    if args.check:
        sys.exit(0 if check(paradigms) else 1)
    rows = build_rows(paradigms)
    write(rows)
    print(f"source verbs: {len(paradigms)}; lines written: {len(rows)}; "
          f"fields kept: {sum(len(r) for r in rows.values())}")


if __name__ == "__main__":
    main()
