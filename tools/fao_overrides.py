"""Generates data/fao/overrides.tsv and checks the Faroese rules against UniMorph.

    python tools/fao_overrides.py            # write the table, then check
    python tools/fao_overrides.py --check    # check only (needs the built module)

The table is the Faroese row override table: the infinitive, then one field
per feature tag (14 columns, in the order of TAGS); "-" leaves the cell to
the rules.  It keeps exceptions only:

1. rows written from knowledge of the language: telja (its imperative tel),
   kalla (its imperative), koma (strong: kemur, kom, komin) and common
   strong and preterite-present verbs no rule can know (ganga, fáa, draga,
   stinga, springa, skera, renna, leypa, svimja, kvøða, røkka, vilja, skula);
2. every cell of ../shared/sources/unimorph/fao.tsv that a faithful model of
   the module's rules (the weak -aði and -di/-ti classes, the -ði class of a
   long vowel + gv/ggj, and the strong í-ei-i and jó-ey-u-o series, the
   class guessed from the stem's shape; a word in -ast without a row as the
   middle voice of its verb in -a; a compound conjugated on the row of its
   last part) does not reproduce.

The source files some paradigms under an inflected form (kemur, gekk, er):
each paradigm is filed under its own infinitive (its V;NFIN cell), the
first paradigm of an infinitive winning cell by cell.  Kept out: the
paradigm filed under "verð" whose infinitive reads "definite", and two cells
that run two forms together (eigureigir, áttiár: eigur, átti are kept).

The check conjugates the source lemmas through the module (common.Runner)
and reports the source cells it reproduces with the committed table, the
same with an empty table (the rules alone), and the cross-check: the table
built without a fixed tenth of the source lemmas (common.held_out), the
module's cell accuracy on that tenth.
"""

import argparse
import collections
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import common  # noqa: E402
from common import held_out  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "fao" / "overrides.tsv"

TAGS = ["V;NFIN", "V;IND;PRS;1;SG", "V;IND;PRS;2;SG", "V;IND;PRS;3;SG", "V;IND;PRS;3",
        "V;IND;PST;1;SG", "V;IND;PST;2;SG", "V;IND;PST;3;SG", "V;IND;PST;3", "V;IMP;2;SG",
        "V;IMP;2;PL", "V.CVB", "V.PTCP.PRS", "V.PTCP.PST"]

# ---- A model of the module's rules (kept faithful to src/fao.cpp) --------

VOWELS = set("aáeiíoóuúyýæø")


def guess_class(stem):
    """'di' for a front or rounded root vowel (ø, æ, ý, oy, ei), a short y
    (not before n or tt), an e (not before a final k, g, v or after a stop
    or s in a cluster), or a stem in -kj; else 'adi'."""
    if stem.endswith("kj"):
        return "di"
    for i in range(len(stem) - 1, -1, -1):
        c = stem[i]
        if c not in VOWELS:
            continue
        prev = stem[i - 1] if i > 0 else ""
        coda = stem[i + 1:]
        if c == "y":
            if prev == "o":
                return "di"
            if prev == "e":
                return "adi"
            return "adi" if coda.startswith("n") or coda == "tt" else "di"
        if c == "e":
            if prev == "i" or not coda or coda[-1] in "kgv":
                return "adi"
            return "adi" if len(coda) >= 2 and coda[-2] in "kgds" else "di"
        if c == "i":
            return "di" if prev == "e" else "adi"
        if c == "í" and coda in ("l", "r"):
            return "di"  # smíla, smílti; skíra, skírdi
        return "di" if c in "øæý" else "adi"
    return "adi"


def short_y_or_e(stem):
    for i in range(len(stem) - 1, -1, -1):
        c = stem[i]
        if c not in VOWELS:
            continue
        prev = stem[i - 1] if i > 0 else ""
        if c == "y":
            return prev not in ("o", "e")
        if c == "e":
            return prev != "i"
        return False
    return False


def di_stems(r):
    """The past stem and the supine of the -di/-ti class."""
    last, prev = r[-1], (r[-2] if len(r) > 1 else "")
    if last in VOWELS:
        return r + "dd", r + "tt"  # ýa, ýddi, ýtt; frøa, frøddi
    if last in "dt" and prev and prev not in VOWELS:
        return r, r[:-1] + "t"
    if last == "ð":
        return r[:-1] + "dd", r[:-1] + "tt"
    base = r[:-1] if last == prev and last not in VOWELS else r
    if last in "pkst" or (last in "ln" and prev == "æ"):  # mæla, mælti
        return base + "t", base + "t"
    return base + "d", base + "t"


def strong_stems(s):
    """(present, past, plural, supine) stems of a strong verb of the í-ei-i
    or jó-ey-u-o series (bít, skín, bjóð; not í before l, r: smíla), else
    None."""
    m = re.fullmatch(r"(.*?)økk", s)
    if m and not (m.group(1) and m.group(1)[-1] in VOWELS):
        # søkka, søkkur, sakk, sukku, sokkið; røkka, støkka.
        pre = m.group(1)
        return pre + "økk", pre + "akk", pre + "ukk", pre + "okk"
    m = re.fullmatch(r"(.*?)(í)([bdðfgkmnpstv])", s) or \
        re.fullmatch(r"(.*?)(jó)([bdðfgklmnprstv])", s) or re.fullmatch(r"(.*?)(ú)([pk])", s) \
        or re.fullmatch(r"(.*?)(ó)(t)", s)
    if not m or (m.group(1) and m.group(1)[-1] in VOWELS):
        return None
    pre, v, c = m.groups()
    if v == "í":
        return pre + "í" + c, pre + "ei" + c, pre + "i" + c, pre + "i" + c
    return pre + "ý" + c, pre + "ey" + c, pre + "u" + c, pre + "o" + c


def gv_stems(s):
    """The verbs whose stem ends in a long vowel + gv or ggj (búgva,
    trúgva, snúgva, spýggja): ('weak', pre, vowel); fljúgva, with jú, is
    strong: ('strong', pre) with pre the letters before ú.  Else None."""
    m = re.fullmatch(r"(.*?)(ú)gv", s)
    if m and m.group(1).endswith("j"):
        return "strong", m.group(1)
    if m and not (m.group(1) and m.group(1)[-1] in VOWELS):
        return "weak", m.group(1), "ú"
    m = re.fullmatch(r"(.*?)(ý)ggj", s)
    if m and not (m.group(1) and m.group(1)[-1] in VOWELS):
        return "weak", m.group(1), "ý"
    return None


def is_middle(word):
    return len(word) > 4 and word.endswith("ast")


def rule(infinitive, tag, row=False):
    """The rules' form; a word in -ast without a row (`row`) is the middle
    voice of the verb in -a before "st": its forms with a final r, ð or t
    dropped and "st" added (kallar -> kallast, mint -> minst); one with a
    row has only the row's forms."""
    if is_middle(infinitive):
        if row:
            return None
        if tag in ("V;NFIN", "V;IND;PRS;3"):
            return infinitive
        if tag == "V.PTCP.PRS":
            return infinitive[:-3] + "andi"
        form = None if tag == "V.PTCP.PST" else active_rule(infinitive[:-2], tag)
        return form and (form[:-1] if form[-1] in "rðt" else form) + "st"
    return active_rule(infinitive, tag)


def active_rule(infinitive, tag):
    if len(infinitive) < 2 or not infinitive.endswith("a"):
        return None
    s = infinitive[:-1]
    if tag in ("V;NFIN", "V;IND;PRS;3"):
        return infinitive
    if tag == "V.PTCP.PRS":
        return s + "andi"
    gv = gv_stems(s)
    if gv and gv[0] == "weak":
        # búgva: býrt, býr, búði, búðu, búgv, búð, búgvin; spýggja: spýggi,
        # spýði.
        _, pre, v = gv
        base = s[:-1] if s.endswith("j") else s
        return {"V;IND;PRS;1;SG": base + "i", "V;IND;PRS;2;SG": pre + "ýrt",
                "V;IND;PRS;3;SG": pre + "ýr", "V;IND;PST;1;SG": pre + v + "ði",
                "V;IND;PST;2;SG": pre + v + "ði", "V;IND;PST;3;SG": pre + v + "ði",
                "V;IND;PST;3": pre + v + "ðu", "V;IMP;2;SG": s, "V;IMP;2;PL": base + "ið",
                "V.CVB": pre + v + "ð", "V.PTCP.PST": base + "in"}.get(tag)
    if gv:
        # fljúgva: fljýgur, fljeyg, fljugu, fljogið; fljúg, fljúgið.
        pre = gv[1]
        strong = (pre + "ýg", pre + "eyg", pre + "ug", pre + "og")
        imp = pre + "úg"
    else:
        strong = strong_stems(s)
        imp = s
    if strong:
        pr, ps, pl, sup = strong
        return {"V;IND;PRS;1;SG": s + "i", "V;IND;PRS;2;SG": pr + "ur", "V;IND;PRS;3;SG": pr + "ur",
                "V;IND;PST;1;SG": ps, "V;IND;PST;3;SG": ps,
                # a double consonant is written single before st: sakk, sakst
                "V;IND;PST;2;SG": (ps[:-1] if ps[-1] == ps[-2] and ps[-1] not in VOWELS
                                   else ps) + "st",
                "V;IND;PST;3": pl + "u", "V;IMP;2;SG": imp, "V;IMP;2;PL": imp + "ið",
                "V.CVB": sup + "ið", "V.PTCP.PST": sup + "in"}.get(tag)
    r = s[:-1] if len(s) > 1 and s.endswith("j") and s[-2] not in VOWELS else s
    # A -ja verb after a consonant mostly takes -di (byggja, bygdi; velja,
    # valdi), but not after r or gg (byrja, byrjaði; tryggja, tryggjaði),
    # except after er (berja, bardi).
    di_ja = r != s and not r.endswith("gg") and (not r.endswith("r") or r.endswith("er"))
    adi_ja = r != s and not di_ja and (r.endswith("r") or short_y_or_e(r))
    cls = "di" if di_ja else "adi" if adi_ja else guess_class(r)
    # A consonant + l, r, n (the inchoatives vakna, følna; ætla, heiðra)
    # and a consonant + k (hækka, virka) take -aði; e + vn keeps -di (nevna).
    if r == s and len(r) > 2 and r[-2] not in VOWELS and \
            (r[-1] in "lrn" and r[-1] != r[-2] and not r.endswith("evn") or r[-1] == "k"):
        cls = "adi"
    if cls == "adi":
        return {"V;IND;PRS;1;SG": s + "i", "V;IND;PRS;2;SG": s + "ar", "V;IND;PRS;3;SG": s + "ar",
                "V;IND;PST;1;SG": s + "aði", "V;IND;PST;2;SG": s + "aði",
                "V;IND;PST;3;SG": s + "aði", "V;IND;PST;3": s + "aðu", "V;IMP;2;SG": infinitive,
                "V;IMP;2;PL": s + "ið", "V.CVB": s + "að", "V.PTCP.PST": s + "aður"}.get(tag)
    present, imperative, changed = r + "ir", r, r
    if r == s and re.fullmatch(r"(.*?[^aeiouyáíóúýæø]|)y[bdðfgklmnprstv]", r):
        # A short y before one consonant: flyta, flytur, flutti, flutt.
        changed = r[:-2] + "u" + r[-1]
        present = r + "ur"
    if di_ja:
        # velja, velur, valdi; krevja, kravdi; hylja, huldi; berja, berjir, bardi
        v, c = r[:-1], r[-1]
        vowel, onset = (v[-1] if v else ""), v[:-1]
        short = vowel in ("e", "y") and c not in VOWELS and (not onset or onset[-1] not in VOWELS)
        if r.endswith(("eing", "eink")):
            # heingja, hongdi, hongt; skeinkja, skonkti
            changed = r[:-4] + "o" + r[-2:]
        if short and not (vowel == "y" and c == "r"):
            changed = onset + ("a" if vowel == "e" else "u") + c
            if c in "mlnv":
                present = r + "ur"
            if c == "r":
                present, imperative = s + "ir", s
    past, supine = di_stems(changed)
    kj = s.endswith("kj")  # ynskja, ynski, ynskið
    return {"V;IND;PRS;1;SG": (r if kj else s) + "i", "V;IND;PRS;2;SG": present, "V;IND;PRS;3;SG": present,
            "V;IND;PST;1;SG": past + "i", "V;IND;PST;2;SG": past + "i",
            "V;IND;PST;3;SG": past + "i", "V;IND;PST;3": past + "u", "V;IMP;2;SG": imperative,
            "V;IMP;2;PL": (r if kj else s) + "ið", "V.CVB": supine,
            "V.PTCP.PST": past + "ur"}.get(tag)


def compound(rows, lemma):
    """(prefix, row) of the longest row lemma ending `lemma` after a prefix
    of two letters or more holding a vowel, the part four letters or more;
    else None (kept faithful to the module's compound match)."""
    middle = len(lemma) > 4 and lemma.endswith("ast")
    if len(lemma) < 2 or not (lemma.endswith("a") or middle) or lemma in rows:
        return None
    for i in range(2, len(lemma)):
        if not any(ch in VOWELS for ch in lemma[:i]) or len(lemma) - i < 4:
            continue
        cells = rows.get(lemma[i:])
        if cells and any(c not in ("-", "") for c in cells):
            return lemma[:i], cells
    return None


# ---- Rows from knowledge of the language ---------------------------------

KNOWLEDGE = {
    # The -ja verb with the vowel change of its past: telur, taldi, talt.
    "telja": {"V;IND;PRS;1;SG": "telji", "V;IND;PRS;2;SG": "telur", "V;IND;PRS;3;SG": "telur",
              "V;IND;PST;1;SG": "taldi", "V;IND;PST;2;SG": "taldi", "V;IND;PST;3;SG": "taldi",
              "V;IND;PST;3": "taldu", "V;IMP;2;SG": "tel", "V.CVB": "talt",
              "V.PTCP.PST": "taldur"},
    "kalla": {"V;IMP;2;SG": "kalla"},
}


def strong(pres1, pres3, past, past2, plural, imp, supine, participle):
    """The cells of a strong verb (the plural imperative and the present
    participle are the rules')."""
    return {"V;IND;PRS;1;SG": pres1, "V;IND;PRS;2;SG": pres3, "V;IND;PRS;3;SG": pres3,
            "V;IND;PST;1;SG": past, "V;IND;PST;2;SG": past2, "V;IND;PST;3;SG": past,
            "V;IND;PST;3": plural, "V;IMP;2;SG": imp, "V.CVB": supine, "V.PTCP.PST": participle}


KNOWLEDGE.update({
    # Common strong verbs the source lacks (or files wrongly, koma).
    "koma": strong("komi", "kemur", "kom", "komst", "komu", "kom", "komið", "komin"),
    "drekka": strong("drekki", "drekkur", "drakk", "drakst", "drukku", "drekk", "drukkið",
                     "drukkin"),
    "finna": strong("finni", "finnur", "fann", "fanst", "funnu", "finn", "funnið", "funnin"),
    "vinna": strong("vinni", "vinnur", "vann", "vanst", "vunnu", "vinn", "vunnið", "vunnin"),
    "syngja": strong("syngi", "syngur", "sang", "sangst", "sungu", "syng", "sungið", "sungin"),
    "sleppa": strong("sleppi", "sleppur", "slapp", "slapst", "sluppu", "slepp", "sloppið",
                     "sloppin"),
    "eta": strong("eti", "etur", "át", "ást", "ótu", "et", "etið", "etin"),
    "ganga": strong("gangi", "gongur", "gekk", "gekst", "gingu", "gakk", "gingið", "gingin"),
    "fáa": strong("fái", "fær", "fekk", "fekst", "fingu", "fá", "fingið", "fingin") | {
        "V;IND;PRS;2;SG": "fært"},
    "draga": strong("dragi", "dregur", "dró", "dróst", "drógu", "drag", "drigið", "drigin"),
    "stinga": strong("stingi", "stingur", "stakk", "stakst", "stungu", "stikk", "stungið",
                     "stungin"),
    "springa": strong("springi", "springur", "sprakk", "sprakst", "sprungu", "spring",
                      "sprungið", "sprungin"),
    "skera": strong("skeri", "sker", "skar", "skart", "skóru", "sker", "skorið", "skorin") | {
        "V;IND;PRS;2;SG": "skert"},
    "renna": strong("renni", "rennur", "rann", "ranst", "runnu", "renn", "runnið", "runnin"),
    "leypa": strong("leypi", "leypur", "leyp", "leypst", "lupu", "leyp", "lopið", "lopin"),
    "svimja": strong("svimji", "svimur", "svam", "svamst", "svumu", "svim", "svomið",
                     "svomin"),
    "kvøða": strong("kvøði", "kvøður", "kvað", "kvaðst", "kvóðu", "kvøð", "kvøðið", "kvøðin"),
    "røkka": strong("røkki", "røkkur", "rakk", "rakst", "rukku", "røkk", "rokkið", "rokkin"),
    # The preterite-presents vilja and skula: vil, vildi; skal, skuldi.
    "vilja": {"V;IND;PRS;1;SG": "vil", "V;IND;PRS;2;SG": "vilt", "V;IND;PRS;3;SG": "vil",
              "V;IND;PST;1;SG": "vildi", "V;IND;PST;2;SG": "vildi", "V;IND;PST;3;SG": "vildi",
              "V;IND;PST;3": "vildu", "V.CVB": "vilað"},
    "skula": {"V;IND;PRS;1;SG": "skal", "V;IND;PRS;2;SG": "skalt", "V;IND;PRS;3;SG": "skal",
              "V;IND;PRS;3": "skulu", "V;IND;PST;1;SG": "skuldi", "V;IND;PST;2;SG": "skuldi",
              "V;IND;PST;3;SG": "skuldi", "V;IND;PST;3": "skuldu", "V.CVB": "skulað"},
    # The preterite-present kunna: kann, kundi.
    "kunna": {"V;IND;PRS;1;SG": "kann", "V;IND;PRS;2;SG": "kanst", "V;IND;PRS;3;SG": "kann",
              "V;IND;PRS;3": "kunnu", "V;IND;PST;1;SG": "kundi", "V;IND;PST;2;SG": "kundi",
              "V;IND;PST;3;SG": "kundi", "V;IND;PST;3": "kundu"},
    # -aði although its root vowel ei most often takes -di: leitar, leitaði.
    "leita": {"V;IND;PRS;2;SG": "leitar", "V;IND;PRS;3;SG": "leitar",
              "V;IND;PST;1;SG": "leitaði", "V;IND;PST;2;SG": "leitaði",
              "V;IND;PST;3;SG": "leitaði", "V;IND;PST;3": "leitaðu", "V;IMP;2;SG": "leita",
              "V.CVB": "leitað", "V.PTCP.PST": "leitaður"},
})


# A cell that the verb lacks: the rules are not asked (they would make one).
NO_FORM = "∅"

# The preterite-presents have no past participle; vera's is verið, the
# form of its supine (havi verið).
NO_PARTICIPLE = {"vita", "vilja", "skula", "mega", "munna", "kunna", "eiga"}
PARTICIPLES = {"vera": "verið"}


def past_participle(infinitive, cells):
    """The past participle of a source paradigm (which has none), from its
    class: -aði verbs kallaður, -di/-ti verbs the past stem + ur (dømdur,
    keyptur), -ði verbs the supine's stem + dur (sagt: sagdur), strong verbs
    the supine in -ið with -in (tikin, farin)."""
    if infinitive in PARTICIPLES:
        return PARTICIPLES[infinitive]
    if infinitive in NO_PARTICIPLE:
        return NO_FORM
    past, supine = cells.get("V;IND;PST;3;SG", ""), cells.get("V.CVB", "")
    if past.endswith("aði"):
        return past[:-1] + "ur"
    if past.endswith(("di", "ti")) and len(past) > 2:
        return past[:-1] + "ur"
    if past.endswith("ði") and supine.endswith("t"):
        return supine[:-1] + "dur"  # segði, sagt: sagdur; hevði, havt: havdur
    if supine.endswith("ið") and not past.endswith("i"):
        return supine[:-1] + "n"
    return None

# Source cells that run two forms together: the first form is kept.
JOINED = {"eigureigir": "eigur", "áttiár": "átti", "fallfell": "fall"}
# Paradigms filed under a lemma whose infinitive is not a Faroese word.
NOT_VERBS = {"verð"}

# ---- The source ----------------------------------------------------------


def read_source():
    """{infinitive: {tag: form}}, each paradigm under its V;NFIN form."""
    paradigms = collections.OrderedDict()
    for lemma, forms in common.unimorph("fao").items():
        if lemma in NOT_VERBS or " " in lemma:
            continue
        cells = {}
        for form, features in forms:
            tag = next((t for t in TAGS if common.features(t) == features), None)
            if tag and tag not in cells:
                cells[tag] = JOINED.get(form, form)
        infinitive = cells.get("V;NFIN", lemma)
        into = paradigms.setdefault(infinitive, {})
        for tag, form in cells.items():
            into.setdefault(tag, form)
    return paradigms


def participles(paradigms):
    """{infinitive: past participle} where the source's class gives one."""
    return {lemma: p for lemma, cells in paradigms.items()
            if (p := past_participle(lemma, cells))}


HEADER = """\
# Faroese row override table: one line per infinitive, then one cell per
# feature tag in the column order below (the infinitive; the present 1sg,
# 2sg, 3sg and plural; the past likewise; the imperative 2sg and 2pl; the
# supine; the present and past participles).  A cell "-" (or empty) is left
# to the rules; "∅" is a form the verb lacks (the past participle of the
# preterite-presents); any other cell wins over the rule-built form.
# Rows: telja (tel, taldi, talt), kalla, koma (kemur, kom, komin) and common
# strong and preterite-present verbs (ganga, fáa, draga, stinga, skera,
# leypa, svimja, vilja, skula ...), written from knowledge of the language;
# then every cell of the UniMorph Faroese paradigms that the rules (-aði,
# -di/-ti, -ði after a long vowel + gv/ggj, or strong í-ei-i, jó-ey-u-o, by
# the stem's shape; a compound by the row of its last part) do not
# reproduce, each paradigm under its own infinitive (the source files some
# under kemur, gekk, er).  Kept out of the source: the paradigm under "verð"
# whose infinitive reads "definite", and the cells eigureigir and áttiár
# (two forms run together; eigur and átti are kept).
# Generated by tools/fao_overrides.py.  Sources: UniMorph Faroese (fao),
# CC BY-SA 3.0; the derived table is shared under the same licence.
"""


def build_rows(paradigms, skip=()):
    rows = collections.OrderedDict()
    for verb, cells in KNOWLEDGE.items():
        if verb not in skip:
            if "V.PTCP.PST" not in cells and (form := past_participle(verb, cells)) == NO_FORM:
                cells = cells | {"V.PTCP.PST": form}
            rows[verb] = ["-" if t == "V;NFIN" else cells.get(t, "-") for t in TAGS]
    # Shorter lemmas first: a compound is checked against the row of its
    # last part (viðtaka against taka), which must be known by then.
    for lemma in sorted(paradigms, key=lambda x: (len(x), x)):
        if lemma in skip:
            continue
        source = dict(paradigms[lemma])
        # The past participle, which the source lacks, from the verb's class.
        if "V.PTCP.PST" not in source and (form := past_participle(lemma, source)):
            source["V.PTCP.PST"] = form
        if lemma in rows:
            cells = rows[lemma]
            for tag, form in source.items():
                i = TAGS.index(tag)
                if cells[i] == "-" and form != rule(lemma, tag, row=True):
                    cells[i] = form
            continue
        # A row is written where the rules (or the compound's part) miss a
        # cell; its "-" cells are then the rules'.
        if all(model(rows, lemma, tag) == form for tag, form in source.items()):
            continue
        cells = ["-"] * len(TAGS)
        for tag, form in source.items():
            if form != rule(lemma, tag, row=True):
                cells[TAGS.index(tag)] = form
        if all(c == "-" for c in cells):
            # Only the compound's part misses: its row's cells are the rules'.
            for tag, form in source.items():
                if tag != "V;NFIN":
                    cells[TAGS.index(tag)] = form
        rows[lemma] = cells
    ordered = collections.OrderedDict((v, rows[v]) for v in KNOWLEDGE if v in rows)
    ordered.update((lemma, rows[lemma]) for lemma in sorted(rows) if lemma not in ordered)
    return ordered


def table_text(rows):
    text = HEADER + "# lemma\t" + "\t".join(TAGS) + "\n"
    return text + "".join("\t".join([lemma] + cells) + "\n" for lemma, cells in rows.items())


def generate(paradigms):
    rows = build_rows(paradigms)
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text(table_text(rows), encoding="utf-8")
    print(f"{OUT.relative_to(ROOT)}: {len(rows)} rows from {len(paradigms)} source paradigms")


def model(rows, lemma, tag):
    cells = rows.get(lemma)
    if cells:
        cell = cells[TAGS.index(tag)]
        return None if cell == NO_FORM else cell if cell != "-" else rule(lemma, tag, True)
    if found := compound(rows, lemma):
        prefix, cells = found
        cell = cells[TAGS.index(tag)]
        if cell == NO_FORM:
            return None
        if cell not in ("-", ""):
            return prefix + cell
    return rule(lemma, tag)


ATTRIBUTES = [("infinitive", None), ("present", 0), ("present", 1), ("present", 2),
              ("present", 3), ("past", 0), ("past", 1), ("past", 2), ("past", 3),
              ("imperative", 0), ("imperative", 1), ("supine", None),
              ("present_participle", None), ("past_participle", None)]


def table_cells(table):
    """{tag: form} of a module result (common.table), None when refused."""
    if table is None:
        return dict.fromkeys(TAGS)
    out = {}
    for tag, (name, index) in zip(TAGS, ATTRIBUTES):
        value = getattr(table, name)
        out[tag] = value if index is None else value[index]
    return out


def model_differs(paradigms, conjugate_module, rows=None):
    """The source lemmas that the model (with the rows it writes) and the
    module (conjugate_module: zelvo.conjugate, with the committed table)
    conjugate differently: the model decides the rows, a compound against
    the rows of the shorter lemmas so far, so it must stay the module's
    rules."""
    rows = build_rows(paradigms) if rows is None else rows
    differ = []
    for lemma in sorted(paradigms):
        try:
            got = table_cells(conjugate_module(lemma, "fao"))
        except ValueError:
            got = table_cells(None)
        if any(got[tag] != model(rows, lemma, tag) for tag in TAGS):
            differ.append(lemma)
    return differ


def score_lemma(lemma, table, paradigm):
    got = table_cells(table)
    return sum(got[tag] == form for tag, form in paradigm.items()), len(paradigm)


def check(paradigms, verbose=False):
    """The three figures, each measured through the module (common.Runner)."""
    def write_tables(kept):
        return {"fao/overrides.tsv": table_text(build_rows(kept))}

    figs = common.figures("fao", paradigms, write_tables, score_lemma)
    common.report("fao", figs)
    if verbose:
        held = [lemma for lemma in sorted(paradigms) if held_out(lemma)]
        without = build_rows({k: v for k, v in paradigms.items() if not held_out(k)})
        results = common.Runner(common.with_tables(write_tables(
            {k: v for k, v in paradigms.items() if not held_out(k)}))).conjugate("fao", held)
        for lemma in held:
            got = table_cells(common.table(results[lemma]))
            for tag, form in paradigms[lemma].items():
                if got[tag] != form:
                    print(f"  {lemma} {tag}: {got[tag]} != {form}"
                          f"{'' if model(without, lemma, tag) == got[tag] else ' (model differs)'}")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="only check, do not write the table")
    ap.add_argument("-v", action="store_true", help="list more misses")
    args = ap.parse_args()
    paradigms = read_source()
    if not args.check:
        generate(paradigms)
    check(paradigms, args.v)


if __name__ == "__main__":
    sys.exit(main())
