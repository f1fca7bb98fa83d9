"""Generates data/isl/lexicon.tsv and checks the Icelandic rules against UniMorph.

    python tools/isl_lexicon.py            # write the table, then check
    python tools/isl_lexicon.py --check    # check only (builds the tools module)

The lexicon holds base lemmas of the verbs the weak -a rules (kalla,
kallaði, kallað, with u-umlaut köllum) do not conjugate: ten fields (lemma;
present, past, present and past subjunctive as six forms joined by ",";
supine; present participle; imperative singular and plural; "1" for a lemma
that matches whole words only).  "-" leaves a field to the rules.  A word
takes the line of the longest lemma that ends it (the earliest among equals),
from a character boundary, with its prefix put back before every form.

Rows:
1. from knowledge of the language: vera, finna, hafa and about a hundred
   common verbs outside the -aði class (strong, irregular, telja, heyra,
   dæma, the -á verbs spá, skrá ...);
2. every paradigm of ../shared/sources/unimorph/isl.tsv that a faithful
   model of the module (the rules and the suffix match over the rows so
   far) does not reproduce, shortest lemmas first, so that a prefixed verb
   the base's row already gives needs no row; a base that ends source verbs
   it does not govern is marked whole-word only.
The source files the past 1pl under V;IND;PRS;1;PL next to the present:
of the two, the one on the past plural's stem is the past.  A tense whose
six cells the source does not all give is left to the rules (the table's
header says so).
"""

import argparse
import collections
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import common  # noqa: E402
from common import held_out  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "isl" / "lexicon.tsv"

VOWELS = set("aáeéiíoóuúyýæö")
ENDINGS = [["a", "ar", "ar", "um", "ið", "a"],
           ["aði", "aðir", "aði", "uðum", "uðuð", "uðu"],
           ["i", "ir", "i", "um", "ið", "i"],
           ["aði", "aðir", "aði", "uðum", "uðuð", "uðu"]]
FIELDS = ["pres", "past", "subjpres", "subjpast", "supine", "presp", "imp2", "imp2pl"]

# ---- A model of the module (kept faithful to src/isl.cpp) ----------------


def regular_form(stem, row, col):
    ending = ENDINGS[row][col]
    if ending.startswith("i") and stem.endswith("j") and drops_j(stem[:-1]):
        stem = stem[:-1]  # áfrýið, áfrýi
    if ending.startswith("u"):
        for i in range(len(stem) - 1, -1, -1):
            if stem[i].lower() in VOWELS:
                if stem[i] in "aA":
                    stem = stem[:i] + ("ö" if stem[i] == "a" else "Ö") + stem[i + 1:]
                break
    return stem + ending


def drops_j(before):
    """A j after a front vowel (ý, æ, í, ey, ei) is not written before i:
    áfrýja, áfrýið; strauja keeps it (straujið)."""
    low = before.lower()
    return low.endswith(("ý", "æ", "í", "ey", "ei", "é"))


def middle_voice(form, row):
    """The middle-voice form of an active form of a row (0 present, 1 past,
    2, 3 subjunctive): an ending r or ð gives way to "st" (kallaðir ->
    kallaðist, fær -> fæst, ferð -> ferst), so does -ur after a consonant
    (kemur -> kemst); a root's r or ð stays (fer -> ferst, gleð -> gleðst,
    bar -> barst); a form in -st stays (komst)."""
    if form.endswith("st"):
        return form
    prev = form[-2].lower() if len(form) > 1 else ""
    if form.endswith("ur") and len(form) > 2 and form[-3].lower() not in VOWELS:
        form = form[:-2]
    elif form.endswith("r") and prev and (prev == "i" if row == 1 else prev in "aiuáéíóúýæ"):
        form = form[:-1]
    elif form.endswith("rð") and len(form) > 2 and form[-3].lower() in "áéíóúýæ":
        form = form[:-2]  # færð -> fæst
    elif form.endswith("ð") and prev and prev in "iur":
        form = form[:-1]
    return form + "st"


def middle_supine(form, root_d=False):
    """kallað -> kallast, heyrt -> heyrst, fundið -> fundist, hitt -> hist;
    after a root in ð (gleð) the tt is that ð's: glatt -> glaðst."""
    if form.endswith("tt"):
        form = form[:-2] + ("ð" if root_d else "")
    elif form.endswith(("ð", "t")):
        form = form[:-1]
    return form + "st"


def last_vowel(lower):
    """Index of the stem's last vowel, or -1."""
    for i in range(len(lower) - 1, -1, -1):
        if lower[i] in VOWELS:
            return i
    return -1


def syllables(lower):
    return sum(1 for i, c in enumerate(lower) if c in VOWELS and (i == 0 or lower[i - 1] not in VOWELS))


def i_class(stem):
    """The weak verbs in -ði/-di/-ti guessed from the stem: a root vowel æ,
    ey, ý or y, ei or é before two consonants, e before a cluster in p, f,
    ð, lt or rt, or a stem in j after a consonant other than r (færa, heyra,
    skýra, framlengja; byrja keeps -aði)."""
    lower = stem.lower()
    if len(lower) > 1 and lower.endswith("j") and lower[-2] not in VOWELS:
        return lower[-2] != "r"
    for i in range(len(lower) - 1, -1, -1):
        if lower[i] not in VOWELS:
            continue
        # ei and é before two consonants (kreista, létta); e before two
        # consonants the last p, f, ð (herpa, erfa, skerða; not gð: hegða)
        # or before lt, rt (elta, sverta); elska, blessa keep -aði.
        prev = lower[i - 1] if i > 0 else ""
        coda = lower[i + 1:]
        if len(coda) >= 2 and (lower[i] == "é" or (lower[i] == "i" and prev == "e")):
            return True
        if lower[i] == "e" and prev != "i" and len(coda) >= 2 and \
                (coda[-1] in "pfð" and coda[-2:] != "gð" or coda[-2:] in ("lt", "rt")):
            return True
        return lower[i] in ("æ", "ý", "y")
    return False


def kind_of(stem):
    """The class of a verb without a row, told by the stem's shape:
    "a" (kalla, kallaði), "i" (heyra, heyrði), "ja" (velja, valdi),
    "flyja" (knýja, knúði), "s1" (grípa, greip), "s2" (fljúga, flaug)."""
    lower = stem.lower()
    n = len(lower)
    if lower.endswith("j"):
        c = lower[-2]
        if c in VOWELS:
            # flýja, knýja, spýja; the others in a vowel + j take -aði
            # (strauja, endurnýja, klæja).
            return "flyja" if c == "ý" and syllables(lower) == 1 else "a"
        # A short e, y, i before one consonant (not g, r): velja, lemja,
        # krefja, hrekja, glepja, flytja, gleðja, hylja, skilja.
        if n >= 4 and lower[-3] in "eyi" and lower[-4] not in VOWELS and c not in "gjr":
            return "ja"
        return "i" if c != "r" else "a"
    # Nouns made verbs: -kt, -dd (lykta, rækta, krydda); the inchoatives
    # and the -ka, -ga verbs after a consonant (vakna, fitna, stækka,
    # dýrka, fjölga).
    if lower.endswith(("kt", "dd")):
        return "a"
    i = last_vowel(lower)
    if i < 0:
        return "a"
    v, prev, coda = lower[i], (lower[i - 1] if i > 0 else ""), lower[i + 1:]
    if len(coda) >= 2 and coda[-1] in "kgn" and coda[-2] != "n" and not (v == "e" and coda == "fn"):
        return "a"
    # æ, ý, y before a consonant + l (ætla, æxla, sýsla; mæla is -di).
    if len(coda) >= 2 and coda[-1] == "l" and coda[-2] != "l" and v in "æýy":
        return "a"
    if len(coda) == 1:
        # Strong verbs of the jú/jó series (fljúga, ljúka, skjóta, kjósa)
        # and of the í series (grípa, bíta, rífa, stíga; not before ð,
        # where smíða, skíða are weak).
        if v in "úó" and prev == "j" and coda in "ptkgðsf":
            return "s2"
        if v == "í" and prev not in VOWELS and coda in "ptfg":
            return "s1"
        # í before a sonorant: hvíla, líma, tína, skíra.
        if v == "í" and coda in "lmnr":
            return "i"
        # ei before ð: meiða, leiða, greiða.
        if v == "i" and prev == "e" and coda == "ð":
            return "i"
    if v == "i" and prev not in VOWELS and coda in ("ll", "nn", "pt", "pp"):
        return "i"  # stilla, minna, skipta, klippa
    if v == "e" and i > 0 and prev not in VOWELS and coda in ("pp", "nd", "fn"):
        return "i"  # keppa, senda, nefna
    return "i" if i_class(stem) else "a"


def i_stems(stem):
    """(root, past stem, supine) of the -ði/-di/-ti class: heyr, heyrð,
    heyrt; herp, herpt, herpt; kræl, kræld, krælt; skrýð, skrýdd, skrýtt."""
    r = stem[:-1] if stem.endswith("j") else stem
    last, prev = r[-1], (r[-2] if len(r) > 1 else "")
    if last in "dt" and prev and prev.lower() not in VOWELS:
        past = r[:-1] + "t"
    elif last == "ð" and prev and prev.lower() not in VOWELS:
        past = r[:-1] + "t"  # skerða, skerti
    elif last == "ð":
        past = r[:-1] + "dd"
    elif last in "ptks" or r.endswith(("ll", "nn")):
        past = r + "t"  # fyllti, minnti
    elif last in "lmn" or r.endswith(("ng", "lg")):  # framlengdi, fylgdi
        past = r + "d"
    else:
        past = r + "ð"
    if past.endswith("dd"):
        supine = past[:-2] + "tt"
    else:
        supine = past[:-1] + "t" if past[-1] in "dð" else past
    return r, past, supine


ABLAUT = {"e": "a", "y": "u", "i": "i", "E": "A", "Y": "U", "I": "I"}


def swap_vowel(s, i, length, new):
    """s with the vowel at i (`length` letters) replaced, a capital kept."""
    if s[i].isupper():
        new = new.upper()
    return s[:i] + new + s[i + length:]


def u_umlaut(s):
    for i in range(len(s) - 1, -1, -1):
        if s[i].lower() in VOWELS:
            return swap_vowel(s, i, 1, "ö") if s[i] in "aA" else s
    return s


def sg_endings(root):
    """The present singular endings of a strong-like present: les, lest;
    tel, telur."""
    return ("", "t", "") if root[-1].lower() == "s" else ("", "ur", "ur")


def strong_past_2sg(past):
    if past[-1].lower() == "t":
        return past[:-1] + "st"
    return past + ("t" if past[-1].lower() == "s" else "st")


def stems(stem, kind):
    """{'pres': present singular stem, 'sg': its three endings, 'past':
    past singular stem, 'pl': past plural stem, 'strong': bare past
    singular, 'subj': past subjunctive stem, 'j': j before u there,
    'sup': supine, 'imp': imperative, 'keep_j': j kept before i}."""
    r = stem[:-1] if stem.endswith("j") else stem
    s = {"pres": r, "sg": ("i", "ir", "ir"), "strong": False, "j": False, "imp": r,
         "keep_j": r != stem and r[-1:].lower() not in ("g", "k")}
    if kind == "i":
        _, past, sup = i_stems(stem)
        s.update(past=past, pl=past, subj=past, sup=sup)
    elif kind == "ja":
        i = last_vowel(r.lower())
        abl = swap_vowel(r, i, 1, ABLAUT[r[i].lower()])
        c = r[-1].lower()
        if c == "ð":
            past, subj, sup = abl[:-1] + "dd", r[:-1] + "dd", abl[:-1] + "tt"
        else:
            cons = "d" if c in "lmn" else "ð" if c == "f" else "t"
            past, subj = abl + cons, r + cons
            sup = abl + "t" if c == "t" else abl + "ið"
        s.update(sg=sg_endings(r), past=past, pl=u_umlaut(past), subj=subj, sup=sup, keep_j=True)
    elif kind == "flyja":
        i = last_vowel(r.lower())
        abl = swap_vowel(r, i, 1, "ú")
        s.update(sg=("", "rð", "r"), past=abl + "ð", pl=abl + "ð", subj=r + "ð", sup=abl + "ið",
                 keep_j=False)
    else:
        lower = r.lower()
        i = last_vowel(lower)
        if kind == "s2":  # fljúg: flýg, flaug, flug, flyg, flog
            at, n = i - 1, 2
            pres, past, pl, subj, sup = "ý", "au", "u", "y", "o"
        else:  # gríp: gríp, greip, grip, grip, grip
            at, n = i, 1
            pres, past, pl, subj, sup = "í", "ei", "i", "i", "i"
        s.update(pres=swap_vowel(r, at, n, pres), past=swap_vowel(r, at, n, past),
                 pl=swap_vowel(r, at, n, pl), subj=swap_vowel(r, at, n, subj),
                 sup=swap_vowel(r, at, n, sup) + "ið", strong=True,
                 j=r[-1].lower() in "gk")
        s["sg"] = sg_endings(r)
        s["imp"] = stem
    return s


def i_form(stem, s, row, col):
    if row in (0, 2):
        if col == 3:
            return stem + "um"
        if row == 0 and col == 5:
            return stem + "a"
        if row == 0 and col < 3:
            return s["pres"] + s["sg"][col]
        # The j stays before i except after g, k (veljið, velji; framlengi)
        # and in the indicative singular.
        base = stem if s["keep_j"] or not stem.endswith("j") else stem[:-1]
        return base + ["i", "ir", "i", "", "ið", "i"][col]
    if row == 1:
        if s["strong"] and col < 3:
            return [s["past"], strong_past_2sg(s["past"]), s["past"]][col]
        if s["strong"]:
            return s["pl"] + ["um", "uð", "u"][col - 3]
        return (s["past"] if col < 3 else s["pl"]) + ["i", "ir", "i", "um", "uð", "u"][col]
    ends = ["i", "ir", "i", "jum", "juð", "ju"] if s["j"] else ["i", "ir", "i", "um", "uð", "u"]
    return s["subj"] + ends[col]


def find(rows, word):
    """(lemma, prefix) of the line that governs `word`, or None."""
    lower = word.lower()
    for k in range(len(word)):
        lemma = lower[k:]
        if lemma in rows and (k == 0 or rows[lemma]["exact"] != "1"):
            return lemma, word[:k]
    return None


def conjugate(rows, word):
    """{field: form or [six forms]} as the module gives them, or None."""
    m = find(rows, word)
    lower = word.lower()
    if not m and lower[-1] not in VOWELS and not lower.endswith("st"):
        return None
    if lower.endswith("st") and len(word) > 3:
        # A middle-voice verb: its active verb's forms turned middle voice,
        # save those of its own line.
        active = conjugate(rows, word[:-2])
        if active is not None and not word[:-2].lower().endswith("st"):
            return middle(active, (rows[m[0]], m[1]) if m else None)
        if not m:
            return None
    entry, prefix = (rows[m[0]], m[1]) if m else (None, "")
    stem = word[:-1] if word[-1] in "aA" else word

    kind = "a" if word[-1] not in "aA" or len(stem) < 2 else kind_of(stem)
    st = None if kind == "a" else stems(stem, kind)

    def rule(row, col):
        return regular_form(stem, row, col) if st is None else i_form(stem, st, row, col)

    out = {}
    for row, name in enumerate(FIELDS[:4]):
        six = entry and entry[name] != "-" and entry[name].split(",")
        out[name] = ([prefix + f for f in six] if six and len(six) == 6
                     else [rule(row, c) for c in range(6)])

    def single(name, default):
        return prefix + entry[name] if entry and entry[name] != "-" else default

    out["supine"] = single("supine", st["sup"] if st else stem + "að")
    out["presp"] = single("presp", word + "ndi")
    out["imp2"] = single("imp2", st["imp"] if st else word)
    out["imp2pl"] = single("imp2pl", out["pres"][4])
    return out


def middle(active, own):
    """The forms of a middle-voice verb from those of its active verb, and
    its own line (entry, prefix) where it has one."""
    entry, prefix = own if own else (None, "")

    def has(name):
        return entry is not None and entry[name] != "-"

    out = {}
    for row, name in enumerate(FIELDS[:4]):
        six = has(name) and entry[name].split(",")
        out[name] = ([prefix + f for f in six] if six and len(six) == 6
                     else [middle_voice(f, row) for f in active[name]])
    out["supine"] = (prefix + entry["supine"] if has("supine")
                     else middle_supine(active["supine"], active["imp2"].endswith("ð")))
    out["presp"] = prefix + entry["presp"] if has("presp") else active["presp"]
    imp = active["imp2"]
    out["imp2"] = (prefix + entry["imp2"] if has("imp2")
                   else imp if imp.endswith("st") else imp + "st")
    # the plural imperative: the active's line, turned, or the middle 2pl
    out["imp2pl"] = (prefix + entry["imp2pl"] if has("imp2pl")
                     else middle_voice(active["imp2pl"], 0))
    return out


# ---- Rows from knowledge of the language ---------------------------------


def row(pres, past, subjpres, subjpast, supine, presp="-", imp2="-", imp2pl="-", exact="-"):
    return {"pres": pres, "past": past, "subjpres": subjpres, "subjpast": subjpast,
            "supine": supine, "presp": presp, "imp2": imp2, "imp2pl": imp2pl, "exact": exact}


KNOWLEDGE = {
    "vera": row("er,ert,er,erum,eruð,eru", "var,varst,var,vorum,voruð,voru",
                "sé,sért,sé,séum,séuð,séu", "væri,værir,væri,værum,væruð,væru", "verið",
                "-", "ver", "verið", "1"),
    "finna": row("finn,finnur,finnur,finnum,finnið,finna", "fann,fannst,fann,fundum,funduð,fundu",
                 "-", "fyndi,fyndir,fyndi,fyndum,fynduð,fyndu", "fundið", "-", "finn"),
    "hafa": row("hef,hefur,hefur,höfum,hafið,hafa", "hafði,hafðir,hafði,höfðum,höfðuð,höfðu",
                "-", "hefði,hefðir,hefði,hefðum,hefðuð,hefðu", "haft", "-", "haf"),
    "taka": row("tek,tekur,tekur,tökum,takið,taka", "tók,tókst,tók,tókum,tókuð,tóku",
                "-", "tæki,tækir,tæki,tækjum,tækjuð,tækju", "tekið", "-", "tak"),
    "fara": row("fer,ferð,fer,förum,farið,fara", "fór,fórst,fór,fórum,fóruð,fóru",
                "-", "færi,færir,færi,færum,færuð,færu", "farið", "-", "far"),
    "koma": row("kem,kemur,kemur,komum,komið,koma", "kom,komst,kom,komum,komuð,komu",
                "-", "kæmi,kæmir,kæmi,kæmum,kæmuð,kæmu", "komið", "-", "kom"),
    "gefa": row("gef,gefur,gefur,gefum,gefið,gefa", "gaf,gafst,gaf,gáfum,gáfuð,gáfu",
                "-", "gæfi,gæfir,gæfi,gæfum,gæfuð,gæfu", "gefið", "-", "gef"),
    "ganga": row("geng,gengur,gengur,göngum,gangið,ganga", "gekk,gekkst,gekk,gengum,genguð,gengu",
                 "-", "gengi,gengir,gengi,gengjum,gengjuð,gengju", "gengið", "-", "gakk"),
    "segja": row("segi,segir,segir,segjum,segið,segja", "sagði,sagðir,sagði,sögðum,sögðuð,sögðu",
                 "segi,segir,segi,segjum,segið,segi", "segði,segðir,segði,segðum,segðuð,segðu",
                 "sagt", "-", "seg"),
    "fá": row("fæ,færð,fær,fáum,fáið,fá", "fékk,fékkst,fékk,fengum,fenguð,fengu",
              "fái,fáir,fái,fáum,fáið,fái", "fengi,fengir,fengi,fengjum,fengjuð,fengju", "fengið",
              "fáandi", "fá", "fáið", "1"),
}



def weak(stem, past, supine, imp=None):
    """A weak verb of the -ði/-di/-ti class: heyri, heyrði, heyrt (the
    present subjunctive is the rules')."""
    pres = f"{stem}i,{stem}ir,{stem}ir,{stem}um,{stem}ið,{stem}a"
    pst = f"{past}i,{past}ir,{past}i,{past}um,{past}uð,{past}u"
    return row(pres, pst, "-", pst, supine, "-", imp or stem)


def strong(pres, past, subjpast, supine, imp, subjpres="-", presp="-", imp2pl="-", exact="-"):
    return row(pres, past, subjpres, subjpast, supine, presp, imp, imp2pl, exact)


KNOWLEDGE.update({
    "heyra": weak("heyr", "heyrð", "heyrt"),
    "dæma": weak("dæm", "dæmd", "dæmt"),
    "læra": weak("lær", "lærð", "lært"),
    "gleyma": weak("gleym", "gleymd", "gleymt"),
    "telja": strong("tel,telur,telur,teljum,teljið,telja", "taldi,taldir,taldi,töldum,tölduð,töldu",
                    "teldi,teldir,teldi,teldum,telduð,teldu", "talið", "tel",
                    "telji,teljir,telji,teljum,teljið,telji"),
    "gera": strong("geri,gerir,gerir,gerum,gerið,gera", "gerði,gerðir,gerði,gerðum,gerðuð,gerðu",
                   "gerði,gerðir,gerði,gerðum,gerðuð,gerðu", "gert", "ger"),
    "kaupa": strong("kaupi,kaupir,kaupir,kaupum,kaupið,kaupa",
                    "keypti,keyptir,keypti,keyptum,keyptuð,keyptu",
                    "keypti,keyptir,keypti,keyptum,keyptuð,keyptu", "keypt", "kaup"),
    "spyrja": strong("spyr,spyrð,spyr,spyrjum,spyrjið,spyrja",
                     "spurði,spurðir,spurði,spurðum,spurðuð,spurðu",
                     "spyrði,spyrðir,spyrði,spyrðum,spyrðuð,spyrðu", "spurt", "spyr",
                     "spyrji,spyrjir,spyrji,spyrjum,spyrjið,spyrji"),
    "vilja": strong("vil,vilt,vill,viljum,viljið,vilja", "vildi,vildir,vildi,vildum,vilduð,vildu",
                    "vildi,vildir,vildi,vildum,vilduð,vildu", "viljað", "-",
                    "vilji,viljir,vilji,viljum,viljið,vilji"),
    "vita": strong("veit,veist,veit,vitum,vitið,vita", "vissi,vissir,vissi,vissum,vissuð,vissu",
                   "vissi,vissir,vissi,vissum,vissuð,vissu", "-", "vit"),
    "geta": strong("get,getur,getur,getum,getið,geta", "gat,gast,gat,gátum,gátuð,gátu",
                   "gæti,gætir,gæti,gætum,gætuð,gætu", "-", "get"),
    "sjá": strong("sé,sérð,sér,sjáum,sjáið,sjá", "sá,sást,sá,sáum,sáuð,sáu",
                  "sæi,sæir,sæi,sæjum,sæjuð,sæju", "séð", "sjá",
                  "sjái,sjáir,sjái,sjáum,sjáið,sjái", "sjáandi", "sjáið", "1"),
    "eiga": strong("á,átt,á,eigum,eigið,eiga", "átti,áttir,átti,áttum,áttuð,áttu",
                   "ætti,ættir,ætti,ættum,ættuð,ættu", "átt", "eig"),
    "verða": strong("verð,verður,verður,verðum,verðið,verða", "varð,varðst,varð,urðum,urðuð,urðu",
                    "yrði,yrðir,yrði,yrðum,yrðuð,yrðu", "orðið", "verð"),
    "kunna": strong("kann,kannt,kann,kunnum,kunnið,kunna", "kunni,kunnir,kunni,kunnum,kunnuð,kunnu",
                    "kynni,kynnir,kynni,kynnum,kynnuð,kynnu", "-", "kunn"),
    "heita": strong("heiti,heitir,heitir,heitum,heitið,heita", "hét,hést,hét,hétum,hétuð,hétu",
                    "héti,hétir,héti,hétum,hétuð,hétu", "heitið", "heit"),
    "drekka": strong("drekk,drekkur,drekkur,drekkum,drekkið,drekka",
                     "drakk,drakkst,drakk,drukkum,drukkuð,drukku",
                     "drykki,drykkir,drykki,drykkjum,drykkjuð,drykkju", "drukkið", "drekk"),
    "sofa": strong("sef,sefur,sefur,sofum,sofið,sofa", "svaf,svafst,svaf,sváfum,sváfuð,sváfu",
                   "svæfi,svæfir,svæfi,svæfum,svæfuð,svæfu", "sofið", "sof"),
    "lesa": strong("les,lest,les,lesum,lesið,lesa", "las,last,las,lásum,lásuð,lásu",
                   "læsi,læsir,læsi,læsum,læsuð,læsu", "lesið", "les"),
    "standa": strong("stend,stendur,stendur,stöndum,standið,standa",
                     "stóð,stóðst,stóð,stóðum,stóðuð,stóðu",
                     "stæði,stæðir,stæði,stæðum,stæðuð,stæðu", "staðið", "statt"),
    "sitja": strong("sit,situr,situr,sitjum,sitjið,sitja", "sat,sast,sat,sátum,sátuð,sátu",
                    "sæti,sætir,sæti,sætum,sætuð,sætu", "setið", "sit",
                    "sitji,sitjir,sitji,sitjum,sitjið,sitji"),
    "hlaupa": strong("hleyp,hleypur,hleypur,hlaupum,hlaupið,hlaupa",
                     "hljóp,hljópst,hljóp,hlupum,hlupuð,hlupu",
                     "hlypi,hlypir,hlypi,hlypum,hlypuð,hlypu", "hlaupið", "hlaup"),
})


def sp(stem_past):
    """The six past subjunctive forms on one stem: bæri ... bæru."""
    s = stem_past
    return f"{s}i,{s}ir,{s}i,{s}um,{s}uð,{s}u"


def sp_j(stem_past):
    """The same with j before u (drægjum, drægjuð, drægju)."""
    s = stem_past
    return f"{s}i,{s}ir,{s}i,{s}jum,{s}juð,{s}ju"


# Audit: common verbs the rules (and the source) get wrong.
KNOWLEDGE.update({
    "vinna": strong("vinn,vinnur,vinnur,vinnum,vinnið,vinna", "vann,vannst,vann,unnum,unnuð,unnu",
                    sp("ynn"), "unnið", "vinn"),
    "bjóða": strong("býð,býður,býður,bjóðum,bjóðið,bjóða", "bauð,bauðst,bauð,buðum,buðuð,buðu",
                    sp("byð"), "boðið", "bjóð"),
    "bera": strong("ber,berð,ber,berum,berið,bera", "bar,barst,bar,bárum,báruð,báru",
                   sp("bær"), "borið", "ber"),
    "draga": strong("dreg,dregur,dregur,drögum,dragið,draga", "dró,dróst,dró,drógum,dróguð,drógu",
                    sp_j("dræg"), "dregið", "drag"),
    "halda": strong("held,heldur,heldur,höldum,haldið,halda",
                    "hélt,hélst,hélt,héldum,hélduð,héldu", sp("héld"), "haldið", "halt"),
    "falla": strong("fell,fellur,fellur,föllum,fallið,falla", "féll,féllst,féll,féllum,félluð,féllu",
                    sp("féll"), "fallið", "fall"),
    "láta": strong("læt,lætur,lætur,látum,látið,láta", "lét,lést,lét,létum,létuð,létu",
                   sp("lét"), "látið", "lát"),
    "ráða": strong("ræð,ræður,ræður,ráðum,ráðið,ráða", "réð,réðst,réð,réðum,réðuð,réðu",
                   sp("réð"), "ráðið", "ráð"),
    "búa": strong("bý,býrð,býr,búum,búið,búa", "bjó,bjóst,bjó,bjuggum,bjugguð,bjuggu",
                  sp_j("bygg"), "búið", "bú"),
    "deyja": strong("dey,deyrð,deyr,deyjum,deyið,deyja", "dó,dóst,dó,dóum,dóuð,dóu",
                    sp_j("dæ"), "dáið", "dey", "deyi,deyir,deyi,deyjum,deyið,deyi"),
    "hlæja": strong("hlæ,hlærð,hlær,hlæjum,hlæið,hlæja", "hló,hlóst,hló,hlógum,hlóguð,hlógu",
                    sp_j("hlæg"), "hlegið", "hlæ", "hlæi,hlæir,hlæi,hlæjum,hlæið,hlæi"),
    "syngja": strong("syng,syngur,syngur,syngjum,syngið,syngja",
                     "söng,söngst,söng,sungum,sunguð,sungu", sp_j("syng"), "sungið", "syng",
                     "syngi,syngir,syngi,syngjum,syngið,syngi"),
    "liggja": strong("ligg,liggur,liggur,liggjum,liggið,liggja", "lá,lást,lá,lágum,láguð,lágu",
                     sp_j("læg"), "legið", "ligg", "liggi,liggir,liggi,liggjum,liggið,liggi"),
    "leggja": strong("legg,leggur,leggur,leggjum,leggið,leggja",
                     "lagði,lagðir,lagði,lögðum,lögðuð,lögðu", sp("legð"), "lagt", "legg",
                     "leggi,leggir,leggi,leggjum,leggið,leggi"),
    "biðja": strong("bið,biður,biður,biðjum,biðjið,biðja", "bað,baðst,bað,báðum,báðuð,báðu",
                    sp("bæð"), "beðið", "bið", "biðji,biðjir,biðji,biðjum,biðjið,biðji"),
    "setja": strong("set,setur,setur,setjum,setjið,setja", "setti,settir,setti,settum,settuð,settu",
                    sp("sett"), "sett", "set", "setji,setjir,setji,setjum,setjið,setji"),
    "flytja": strong("flyt,flytur,flytur,flytjum,flytjið,flytja",
                     "flutti,fluttir,flutti,fluttum,fluttuð,fluttu", sp("flytt"), "flutt", "flyt",
                     "flytji,flytjir,flytji,flytjum,flytjið,flytji"),
    "bíða": strong("bíð,bíður,bíður,bíðum,bíðið,bíða", "beið,beiðst,beið,biðum,biðuð,biðu",
                   sp("bið"), "beðið", "bíð"),
    "skera": strong("sker,skerð,sker,skerum,skerið,skera", "skar,skarst,skar,skárum,skáruð,skáru",
                    sp("skær"), "skorið", "sker"),
    "stela": strong("stel,stelur,stelur,stelum,stelið,stela", "stal,stalst,stal,stálum,stáluð,stálu",
                    sp("stæl"), "stolið", "stel"),
    "brjóta": strong("brýt,brýtur,brýtur,brjótum,brjótið,brjóta",
                     "braut,braust,braut,brutum,brutuð,brutu", sp("bryt"), "brotið", "brjót"),
    "gráta": strong("græt,grætur,grætur,grátum,grátið,gráta", "grét,grést,grét,grétum,grétuð,grétu",
                    sp("grét"), "grátið", "grát"),
    "kenna": weak("kenn", "kennd", "kennt"),
    "hitta": weak("hitt", "hitt", "hitt"),
    "trúa": weak("trú", "trúð", "trúað"),
    "mega": strong("má,mátt,má,megum,megið,mega", "mátti,máttir,mátti,máttum,máttuð,máttu",
                   sp("mætt"), "mátt", "-"),
    "þurfa": strong("þarf,þarft,þarf,þurfum,þurfið,þurfa",
                    "þurfti,þurftir,þurfti,þurftum,þurftuð,þurftu", sp("þyrft"), "þurft", "þurf"),
    "muna": strong("man,manst,man,munum,munið,muna", "mundi,mundir,mundi,mundum,munduð,mundu",
                   sp("mynd"), "-", "mun"),
    "selja": strong("sel,selur,selur,seljum,seljið,selja", "seldi,seldir,seldi,seldum,selduð,seldu",
                    sp("seld"), "selt", "sel", "selji,seljir,selji,seljum,seljið,selji"),
    "leika": strong("leik,leikur,leikur,leikum,leikið,leika", "lék,lékst,lék,lékum,lékuð,léku",
                    sp("lék"), "leikið", "leik"),
    "ná": strong("næ,nærð,nær,náum,náið,ná", "náði,náðir,náði,náðum,náðuð,náðu", sp("næð"), "náð",
                 "ná", "nái,náir,nái,náum,náið,nái", "náandi", "náið", "1"),
    "snúa": strong("sný,snýrð,snýr,snúum,snúið,snúa", "sneri,snerir,sneri,snerum,sneruð,sneru",
                   sp("sner"), "snúið", "snú"),
    "gleðja": strong("gleð,gleður,gleður,gleðjum,gleðjið,gleðja",
                     "gladdi,gladdir,gladdi,glöddum,glödduð,glöddu", sp("gledd"), "glatt", "gleð",
                     "gleðji,gleðjir,gleðji,gleðjum,gleðjið,gleðji"),
    "vekja": strong("vek,vekur,vekur,vekjum,vekið,vekja", "vakti,vaktir,vakti,vöktum,vöktuð,vöktu",
                    sp("vekt"), "vakið", "vek", "veki,vekir,veki,vekjum,vekið,veki"),
    "veita": weak("veit", "veitt", "veitt"),
    "horfa": weak("horf", "horfð", "horft"),
    "nefna": weak("nefn", "nefnd", "nefnt"),
    "mæla": weak("mæl", "mælt", "mælt"),
    "kynna": weak("kynn", "kynnt", "kynnt"),
})

# Audit: common strong and irregular verbs the source lacks.  Short bases
# that end weak verbs are whole-word only (ala: tala; ríða: stríða; róa:
# þróa; vega: útvega).
KNOWLEDGE.update({
    "slá": strong("slæ,slærð,slær,sláum,sláið,slá", "sló,slóst,sló,slógum,slóguð,slógu",
                  sp_j("slæg"), "slegið", "slá", "slái,sláir,slái,sláum,sláið,slái", "sláandi",
                  "sláið"),
    "þvo": strong("þvæ,þværð,þvær,þvoum,þvoið,þvo", "þvoði,þvoðir,þvoði,þvoðum,þvoðuð,þvoðu",
                  sp("þvoð"), "þvegið", "þvo", "þvoi,þvoir,þvoi,þvoum,þvoið,þvoi", "þvoandi",
                  "þvoið"),
    "róa": strong("ræ,rærð,rær,róum,róið,róa", "reri,rerir,reri,rerum,reruð,reru", sp("rer"),
                  "róið", "ró", exact="1"),
    "gróa": strong("græ,grærð,grær,gróum,gróið,gróa", "greri,grerir,greri,grerum,greruð,greru",
                   sp("grer"), "gróið", "gró"),
    "fela": strong("fel,felur,felur,felum,felið,fela", "faldi,faldir,faldi,földum,földuð,földu",
                   sp("feld"), "falið", "fel"),
    "nema": strong("nem,nemur,nemur,nemum,nemið,nema", "nam,namst,nam,námum,námuð,námu",
                   sp("næm"), "numið", "nem"),
    "ríða": strong("ríð,ríður,ríður,ríðum,ríðið,ríða", "reið,reiðst,reið,riðum,riðuð,riðu",
                   sp("rið"), "riðið", "ríð", exact="1"),
    "líða": strong("líð,líður,líður,líðum,líðið,líða", "leið,leiðst,leið,liðum,liðuð,liðu",
                   sp("lið"), "liðið", "líð"),
    "skríða": strong("skríð,skríður,skríður,skríðum,skríðið,skríða",
                     "skreið,skreiðst,skreið,skriðum,skriðuð,skriðu", sp("skrið"), "skriðið",
                     "skríð"),
    "skína": strong("skín,skín,skín,skínum,skínið,skína", "skein,skeinst,skein,skinum,skinuð,skinu",
                    sp("skin"), "skinið", "skín"),
    "verja": strong("ver,verð,ver,verjum,verjið,verja", "varði,varðir,varði,vörðum,vörðuð,vörðu",
                    sp("verð"), "varið", "ver", "verji,verjir,verji,verjum,verjið,verji"),
    "berja": strong("ber,berð,ber,berjum,berjið,berja", "barði,barðir,barði,börðum,börðuð,börðu",
                    sp("berð"), "barið", "ber", "berji,berjir,berji,berjum,berjið,berji"),
    "smyrja": strong("smyr,smyrð,smyr,smyrjum,smyrjið,smyrja",
                     "smurði,smurðir,smurði,smurðum,smurðuð,smurðu", sp("smyrð"), "smurt", "smyr",
                     "smyrji,smyrjir,smyrji,smyrjum,smyrjið,smyrji"),
    "sverja": strong("sver,sverð,sver,sverjum,sverjið,sverja", "sór,sórst,sór,sórum,sóruð,sóru",
                     sp("sær"), "svarið", "sver", "sverji,sverjir,sverji,sverjum,sverjið,sverji"),
    "vaxa": strong("vex,vex,vex,vöxum,vaxið,vaxa", "óx,óxst,óx,uxum,uxuð,uxu", sp("yx"),
                   "vaxið", "vax"),
    "hlaða": strong("hleð,hleður,hleður,hlöðum,hlaðið,hlaða", "hlóð,hlóðst,hlóð,hlóðum,hlóðuð,hlóðu",
                    sp("hlæð"), "hlaðið", "hlað"),
    "grafa": strong("gref,grefur,grefur,gröfum,grafið,grafa", "gróf,grófst,gróf,grófum,grófuð,grófu",
                    sp("græf"), "grafið", "graf"),
    "ala": strong("el,elur,elur,ölum,alið,ala", "ól,ólst,ól,ólum,óluð,ólu", sp("æl"), "alið", "al",
                  exact="1"),
    "vega": strong("veg,vegur,vegur,vegum,vegið,vega", "vó,vóst,vó,vógum,vóguð,vógu", sp_j("væg"),
                   "vegið", "veg", exact="1"),
    "bregða": strong("bregð,bregður,bregður,bregðum,bregðið,bregða",
                     "brá,brást,brá,brugðum,brugðuð,brugðu", sp("brygð"), "brugðið", "bregð"),
    "bresta": strong("brest,brestur,brestur,brestum,brestið,bresta",
                     "brast,brast,brast,brustum,brustuð,brustu", sp("bryst"), "brostið", "brest"),
    "detta": strong("dett,dettur,dettur,dettum,dettið,detta", "datt,dast,datt,duttum,duttuð,duttu",
                    sp("dytt"), "dottið", "dett"),
    "hverfa": strong("hverf,hverfur,hverfur,hverfum,hverfið,hverfa",
                     "hvarf,hvarfst,hvarf,hurfum,hurfuð,hurfu", sp("hyrf"), "horfið", "hverf"),
    "stinga": strong("sting,stingur,stingur,stingum,stingið,stinga",
                     "stakk,stakkst,stakk,stungum,stunguð,stungu", sp_j("styng"), "stungið", "sting"),
    "binda": strong("bind,bindur,bindur,bindum,bindið,binda", "batt,bast,batt,bundum,bunduð,bundu",
                    sp("bynd"), "bundið", "bind"),
    "vinda": strong("vind,vindur,vindur,vindum,vindið,vinda", "vatt,vast,vatt,undum,unduð,undu",
                    sp("ynd"), "undið", "vind"),
    "hrökkva": strong("hrekk,hrekkur,hrekkur,hrökkvum,hrökkvið,hrökkva",
                      "hrökk,hrökkst,hrökk,hrukkum,hrukkuð,hrukku", sp_j("hrykk"), "hrokkið",
                      "hrökk"),
    "sökkva": strong("sekk,sekkur,sekkur,sökkvum,sökkvið,sökkva",
                     "sökk,sökkst,sökk,sukkum,sukkuð,sukku", sp_j("sykk"), "sokkið", "sökk"),
    "stökkva": strong("stekk,stekkur,stekkur,stökkvum,stökkvið,stökkva",
                      "stökk,stökkst,stökk,stukkum,stukkuð,stukku", sp_j("stykk"), "stokkið",
                      "stökk"),
    "þegja": strong("þegi,þegir,þegir,þegjum,þegið,þegja", "þagði,þagðir,þagði,þögðum,þögðuð,þögðu",
                    sp("þegð"), "þagað", "þeg"),
})


def weak_a(word):
    """A weak verb in -á (spá, spáði, spáð), outside the rules' -a
    infinitives."""
    past = f"{word}ði,{word}ðir,{word}ði,{word}ðum,{word}ðuð,{word}ðu"
    subj = f"{word}i,{word}ir,{word}i,{word}um,{word}ið,{word}i"
    return row(f"{word}i,{word}ir,{word}ir,{word}um,{word}ið,{word}", past, subj, past,
               f"{word}ð", f"{word}andi", word, f"{word}ið")


KNOWLEDGE.update({w: weak_a(w) for w in ("spá", "skrá", "tjá", "þrá")})

# ---- The source ----------------------------------------------------------


def read_source():
    """{lemma: {field: [six forms with None for a missing cell] or form}}."""
    out = {}
    for lemma, forms in common.unimorph("isl").items():
        if " " in lemma:
            continue
        cells = collections.defaultdict(list)
        for form, f in forms:
            cells[frozenset(f)].append(form)
        p = {name: [None] * 6 for name in FIELDS[:4]}
        for f, fs in cells.items():
            person = next((int(x) - 1 for x in "123" if x in f), None)
            col = None if person is None else person + (3 if "PL" in f else 0)
            if "V.CVB" in f:
                p["supine"] = fs[0]
            elif "V.PTCP" in f and "PRS" in f:
                # not a participle in -ndi: the source's "subclauses"
                if fs[0].endswith("ndi"):
                    p["presp"] = fs[0]
            elif "IMP" in f and col is not None:
                p["imp2" if "SG" in f else "imp2pl"] = fs[0]
            elif col is None:
                continue
            elif "IND" in f and "PRS" in f:
                p["pres"][col] = fs[0]
            elif "IND" in f and "PST" in f:
                p["past"][col] = fs[0]
            elif "SBJV" in f and "PRS" in f:
                p["subjpres"][col] = fs[0]
            elif "SBJV" in f and "PST" in f:
                p["subjpast"][col] = fs[0]
        # The past 1pl filed with the present: the form on the past plural's
        # stem (óku -> ókum).
        pres1pl = cells.get(frozenset("V;IND;PRS;1;PL".split(";")), [])
        past3pl = p["past"][5]
        if len(pres1pl) == 1 and past3pl and pres1pl[0] == past3pl + "m":
            # One form for both (eltum): the source gave it once.
            p["past"][3] = pres1pl[0]
        elif len(pres1pl) >= 2:
            past = next((x for x in pres1pl if past3pl and x == past3pl + "m"), pres1pl[1])
            p["past"][3] = past
            p["pres"][3] = next(x for x in pres1pl if x != past) if len(set(pres1pl)) > 1 else past
        out[lemma] = p
    return out


def source_cells(p):
    """[(field, col or None, form)] of the cells the source gives."""
    cells = []
    for name in FIELDS:
        v = p.get(name)
        if isinstance(v, list):
            cells += [(name, c, f) for c, f in enumerate(v) if f is not None]
        elif v is not None:
            cells.append((name, None, v))
    return cells


def misses(rows, lemma, p):
    got = conjugate(rows, lemma)
    if got is None:
        return source_cells(p)
    return [(n, c, f) for n, c, f in source_cells(p) if (got[n][c] if c is not None else got[n]) != f]


def source_row(rows, lemma, p, full=False):
    """A row for `lemma`: its source tenses and forms where the rules (no
    match) differ, or all of them (`full`: a shorter base would take the
    word otherwise); a tense the source gives incompletely stays "-"."""
    got = {} if full else conjugate({}, lemma) or {}
    r = row("-", "-", "-", "-", "-")
    for name in FIELDS:
        v = p.get(name)
        if isinstance(v, list):
            if None not in v and v != got.get(name):
                r[name] = ",".join(v)
        elif v is not None and v != got.get(name):
            r[name] = v
    return r


INCOMPLETE = []


def build_rows(paradigms, skip=()):
    rows = collections.OrderedDict((k, dict(v)) for k, v in KNOWLEDGE.items() if k not in skip)
    lemmas = sorted((lemma for lemma in paradigms if lemma not in skip), key=lambda x: (len(x), x))
    for _ in range(4):
        changed = False
        for lemma in lemmas:
            if lemma in rows and lemma not in KNOWLEDGE:
                continue
            if not misses(rows, lemma, paradigms[lemma]):
                continue
            m = find(rows, lemma)
            if m and m[0] != lemma.lower() and m[0] not in KNOWLEDGE:
                # A base that ends a verb it does not govern matches whole
                # words only.
                rows[m[0]]["exact"] = "1"
                changed = True
                if not misses(rows, lemma, paradigms[lemma]):
                    continue
            if lemma not in rows:
                base = find(rows, lemma)
                r = source_row(rows, lemma, paradigms[lemma], full=bool(base))
                if any(r[n] != "-" for n in FIELDS):
                    rows[lemma] = r
                    changed = True
        if not changed:
            break
    return rows


HEADER = """\
# Icelandic verb lexicon: base lemmas of the verbs outside the weak -a class
# (kalla, kallaði, kallað).  A prefixed derivative matches its base at the
# end of the word (uppfinna: finna) and takes the base's forms with its
# prefix put back, unless the base is exact-only ("1": whole words only).  A
# "-" field falls back to the rule engine.  Six-form fields hold the persons
# ég, þú, hann/hún, við, þið, þeir, joined by ",".
# Rows: vera, finna, hafa and about a hundred common verbs outside the -aði
# class (taka, fara, koma, telja, heyra, dæma, vita, sjá, verða, slá, þvo,
# binda, stökkva, spá ...), written from knowledge of the language; then the
# UniMorph Icelandic paradigms the rules (or a shorter base) do not
# reproduce.  The source's past 1pl, filed under the present 1pl, is taken
# as the past; a tense the source gives incompletely is left to the rules.
# Generated by tools/isl_lexicon.py.  Sources: UniMorph Icelandic (isl),
# CC BY-SA 3.0; the derived table is shared under the same licence.
# lemma\tpres\tpast\tsubjpres\tsubjpast\tsupine\tpresp\timp2\timp2pl\texact
"""


def table_text(rows):
    return HEADER + "".join(
        "\t".join([lemma] + [r[n] for n in FIELDS] + [r["exact"]]) + "\n"
        for lemma, r in rows.items())


def generate(paradigms):
    rows = build_rows(paradigms)
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text(table_text(rows), encoding="utf-8")
    exact = sum(r["exact"] == "1" for r in rows.values())
    print(f"{OUT.relative_to(ROOT)}: {len(rows)} rows ({exact} exact-only) "
          f"from {len(paradigms)} source paradigms")


def table_view(table):
    """A module result (common.table) as the fields of the model, None when
    the module refused the lemma."""
    if table is None:
        return None
    return {"pres": list(table.present), "past": list(table.past),
            "subjpres": list(table.subjunctive_present),
            "subjpast": list(table.subjunctive_past), "supine": table.supine,
            "presp": table.present_participle, "imp2": table.imperative[0],
            "imp2pl": table.imperative[1]}


def model_differs(paradigms, conjugate_module, rows=None):
    """The source lemmas that the model (with the rows it writes) and the
    module (conjugate_module: zelvo.conjugate, with the committed table)
    conjugate differently: the model decides the rows, shortest lemmas
    first over the rows so far, so it must stay the module's rules."""
    rows = build_rows(paradigms) if rows is None else rows
    differ = []
    for lemma in sorted(paradigms):
        try:
            got = table_view(conjugate_module(lemma, "isl"))
        except ValueError:
            got = None
        if got != conjugate(rows, lemma):
            differ.append(lemma)
    return differ


def score_lemma(lemma, table, paradigm):
    got = table_view(table)
    cells = source_cells(paradigm)
    hit = sum(got is not None and (got[n][c] if c is not None else got[n]) == f
              for n, c, f in cells)
    return hit, len(cells)


def check(paradigms, verbose=False):
    """The three figures, each measured through the module (common.Runner)."""
    def write_tables(kept):
        return {"isl/lexicon.tsv": table_text(build_rows(kept))}

    figs = common.figures("isl", paradigms, write_tables, score_lemma)
    common.report("isl", figs)
    if verbose:
        held = [lemma for lemma in sorted(paradigms) if held_out(lemma)]
        kept = {k: v for k, v in paradigms.items() if not held_out(k)}
        results = common.Runner(common.with_tables(write_tables(kept))).conjugate("isl", held)
        for lemma in held:
            got = table_view(common.table(results[lemma]))
            for n, c, f in source_cells(paradigms[lemma]):
                g = None if got is None else (got[n][c] if c is not None else got[n])
                if g != f:
                    print(f"  {lemma} {n} {c}: {g} != {f}")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="only check, do not write the table")
    ap.add_argument("-v", action="store_true", help="list the cross-check's misses")
    args = ap.parse_args()
    paradigms = read_source()
    if not args.check:
        generate(paradigms)
    check(paradigms, args.v)


if __name__ == "__main__":
    sys.exit(main())
