"""Generates data/tuk/overrides.tsv and checks the Turkmen rules against UniMorph.

    python tools/tuk_overrides.py            # write the table, then check
    python tools/tuk_overrides.py --check    # check only (needs the built module)

The table is the Turkmen row override table: the infinitive, then one field
per feature tag (21 columns, in the order of TAGS); "-" leaves the cell to
the rules.  It keeps exceptions only:

1. the rows for gelmek and almak as the conjugator's documentation gives
   them, görmek with its aorist görerin ... görer (as the source's görerdi
   shows), and the verbs whose t voices before a vowel (VOICED: eder,
   gider, aýdyň), from knowledge of the language;
2. every cell of ../shared/sources/unimorph/tuk.tsv that a faithful model
   of the module's rules does not reproduce, except the source's slips
   listed in SOURCE_SLIPS (named in the table's header).

The source's present is PROG;PRS; its formal 2sg is the 2pl form (siz:
alýarsyňyz); its PST tags also hold present forms, told apart by shape.  It
has no plain aorist, but the aorist stem shows in V;INTEN;...;PST (görerdi
-> görer), and the aorist cells are that stem with the personal endings.
Lemmas with a blank (phrasal verbs) are skipped.

The check conjugates every source lemma with the built module and prints
the source cells it reproduces, the cells the rules alone reproduce, and
the cross-check: the table built without a fixed tenth of the source
lemmas (common.held_out), the module's cell accuracy on that tenth.
"""

import collections
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import common  # noqa: E402
import override_rows  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = common.sources_dir() / "tuk.tsv"
OUT = ROOT / "data" / "tuk" / "overrides.tsv"

PERSONS = ["1;SG", "2;SG", "3;SG", "1;PL", "2;PL", "3;PL"]
TAGS = [f"V;{t};{p}" for t in ("PRS", "PST", "AOR") for p in PERSONS]
TAGS += ["V;IMP;2;SG", "V;IMP;2;PL", "V;NFIN"]

# ---- A model of the module's rules (kept faithful to src/tuk.cpp) --------

VOWELS = set("aeiouyäöü")
BACK = set("aouy")


def harmony(stem):
    v = next((c for c in reversed(stem) if c in VOWELS), "ä")
    back = v in BACK
    return ("a" if back else "ä"), ("y" if back else "i"), ("lar" if back else "ler"), back


def ending(tense, r, stem):
    _, i, lar, _ = harmony(stem)
    if tense == "PST":
        table = {"1;SG": "m", "2;SG": "ň", "3;SG": "", "1;PL": "k", "2;PL": "ň" + i + "z",
                 "3;PL": lar}
    else:
        table = {"1;SG": i + "n", "2;SG": "s" + i + "ň", "3;SG": "", "1;PL": i + "s",
                 "2;PL": "s" + i + "ň" + i + "z", "3;PL": lar}
    return table.get(r, "")


VOICELESS = set("pçtksşfh")


def rounding(s):
    """Where a front stem's last vowel is ö or ü: (the plural imperative
    takes ü, the past takes dü), as rounding() in src/tuk.cpp."""
    k = max((n for n, c in enumerate(s) if c in VOWELS), default=-1)
    if k < 0 or s[k] not in "öü":
        return False, False
    after = s[k + 1:]
    imperative = not (len(after) >= 2 and after[0] == "ý")
    last = s[-1]
    past = last not in VOICELESS if s[k] == "ü" else last in "wý"
    return imperative, past


def aorist_stem(s):
    """The aorist suffix: -ar/-er after a consonant (alar, geler), -r after
    a (okar), and a final e turns into är (işlär)."""
    _, _, _, back = harmony(s)
    last = s[-1] if s else ""
    if last == "a":
        return s + "r"
    if last == "e":
        return s[:-1] + "är"
    if last in VOWELS:
        return s + "r"
    return s + ("ar" if back else "er")


def rule(infinitive, tag):
    if not infinitive.endswith(("mak", "mek")) or len(infinitive) <= 3:
        return None
    if tag == "V;NFIN":
        return infinitive
    s = infinitive[:-3]
    a, i, _, back = harmony(s)
    round_imperative, round_past = (False, False) if back else rounding(s)
    vowel_final = s[-1] in VOWELS
    if tag == "V;IMP;2;SG":
        return s
    if tag == "V;IMP;2;PL":
        if vowel_final:
            return (s[:-1] + "ä" if s[-1] == "e" else s) + "ň"
        # a front stem's t voices before the vowel (ediň, serediň)
        base = s[:-1] + "d" if s.endswith("t") and not back else s
        return base + ("ü" if round_imperative else i) + "ň"
    parts = tag.split(";")
    tense, r = parts[1], ";".join(parts[2:4])
    if tense == "PRS":
        # a stem-final t voices before the present's ý (aýdýar, edýär)
        t_voiced = s[:-1] + "d" if s.endswith("t") else s
        return t_voiced + "ý" + a + "r" + ending(tense, r, s)
    if tense == "PST":
        # dü only where an ending closes the syllable (güldüm, but güldi)
        third = r.startswith("3")
        return s + "d" + ("ü" if round_past and not third else i) + ending(tense, r, s)
    if tense == "AOR":
        return aorist_stem(s) + ending(tense, r, s)
    return None


# ---- Rows from the conjugator's documentation and knowledge --------------

GELMEK = ["-"] * 12 + ["gelerin", "gelersiň", "geler", "geleris", "gelersiňiz", "gelerler",
                       "-", "-", "-"]
ALMAK = ["-"] * 13 + ["alarsyň"] + ["-"] * 7
GORMEK = ["-"] * 12 + ["görerin", "görersiň", "görer", "göreris", "görersiňiz", "görerler",
                       "-", "-", "-"]


# Verbs whose final t voices before a vowel as well (kömek eder, gider,
# aýdyň), where most t-stems keep it (atar, ýatar).
VOICED = ["etmek", "gitmek", "aýtmak", "eşitmek"]


def voiced_row(infinitive):
    voiced = infinitive[:-4] + "d" + infinitive[-3:]
    cells = []
    for tag in TAGS:
        form = rule(voiced, tag) if tag.startswith("V;AOR") or tag == "V;IMP;2;PL" else None
        cells.append(form if form and form != rule(infinitive, tag) else "-")
    return cells


def knowledge_rows():
    rows = collections.OrderedDict([("gelmek", GELMEK), ("almak", ALMAK), ("görmek", GORMEK)])
    for verb in VOICED:
        rows[verb] = voiced_row(verb)
    return rows


# ---- The source ----------------------------------------------------------

# Source cells that are not Turkmen, kept out by tense; the rules stand.
SOURCE_SLIPS = {
    # the aorist of the voicing verbs with t: eter, aýtar for eder, aýdar
    "etmek": {"AOR"}, "gitmek": {"AOR"}, "aýtmak": {"AOR", "IMP"}, "eşitmek": {"AOR"},
    # ý taken for a vowel: doýr, guýr for doýar, guýar.
    "doýmak": {"AOR"}, "guýmak": {"AOR"}, "saýmak": {"AOR"}, "uýmak": {"AOR"},
    # -ar after a stem in a, -er after e: dograar, çaklaar, belleer for
    # dograr, çaklar, bellär.
    "dogramak": {"AOR"}, "çaklamak": {"AOR"}, "bellemek": {"AOR"},
}


def tag_of(features):
    f = set(features.split(";"))
    if f & {"NEG", "PRF", "NFH", "INTEN", "COND", "COND+INTEN", "FUT"}:
        return None
    person = next((p for p in "123" if p in f), None)
    number = next((n for n in ("SG", "PL") if n in f), None)
    if not person or not number:
        return None
    r = "2;PL" if "FRML" in f and person == "2" else f"{person};{number}"
    if "IMP" in f:
        return None if "FRML" in f else f"V;IMP;{r}"
    if "PROG" in f and "PRS" in f:
        return f"V;PRS;{r}"
    if "PST" in f and "PROG" not in f:
        return f"V;PST;{r}"
    return None


def is_present_shape(form):
    return any(x in form for x in ("ýar", "ýär", "ýan", "ýän"))


def read_source():
    forms = collections.defaultdict(lambda: collections.defaultdict(list))
    inten = {}
    for line in SOURCE.read_text(encoding="utf-8").splitlines():
        parts = line.split("\t")
        if len(parts) < 3 or " " in parts[0]:
            continue
        lemma, form, features = parts
        if features == "V;INTEN;SG;3;PST":
            inten[lemma] = form
        if tag := tag_of(features):
            forms[lemma][tag].append(form)
    paradigms = {}
    for lemma, cells in forms.items():
        out = {}
        for tag, fs in cells.items():
            if tag.startswith("V;PST"):
                # present forms filed under the past: keep the past's shape
                fs = [f for f in fs if not is_present_shape(f)]
            if tag == "V;PRS;1;SG":
                # the personal form before the bare -ýan/-ýän
                fs = sorted(fs, key=lambda f: f.endswith(("ýan", "ýän")))
            if fs:
                out[tag] = fs[0]
        if lemma in inten and inten[lemma].endswith(("dy", "di")):
            stem = inten[lemma][:-2]
            for r in PERSONS:
                out[f"V;AOR;{r}"] = stem + ending("AOR", r, lemma[:-3])
        paradigms[lemma] = out
    return paradigms


HEADER = """\
# Turkmen row override table: one line per infinitive, then one cell per
# feature tag in the column order below (present, past and aorist in the
# persons 1sg 2sg 3sg 1pl 2pl 3pl, the imperative 2sg and 2pl, the
# infinitive).  A cell "-" (or empty) is left to the rules; any other cell
# wins over the rule-built form.
# Rows: gelmek and almak as the conjugator's documentation gives them and
# görmek (görerin ... görer); etmek, gitmek, aýtmak, eşitmek with the
# voiced d before a vowel (eder, gider, aýdar, eşidiň), written from
# knowledge of the language; then every cell of the UniMorph Turkmen
# paradigms that the rules do not reproduce.  From the source: the present
# is its PROG;PRS, its formal 2sg stands for the 2pl (alýarsyňyz), past
# cells are its PST forms of the past's shape (present forms filed there are
# dropped), and the aorist is the stem of its V;INTEN;...;PST forms with the
# personal endings (görerdi -> görer, görerin).  Kept out: phrasal lemmas,
# the future, conditional, evidential and formal imperative forms (not cells
# of this table), eter, aýtar, aýtyň for eder, aýdar, aýdyň, the 1sg present in -ýan/-ýän beside -ýaryn/-ýärin, and
# the source's slips: the back present suffix on front verbs (görýarin,
# bilýarin), plurals that lost their suffix (aýdlar, bidler), t voiced
# inside the stem (gadaldýar, üýdgedýär for gataldýar, üýtgedýär), the
# imperative plural of vowel stems in -yň (dograyň, çaklayň, belleiň for
# dograň, çaklaň, belläň) or without its vowel after ý (doýň, guýň), ý taken for a vowel (doýr, guýr,
# saýr, uýr for doýar ...), dograar, çaklaar, belleer for dograr, çaklar,
# bellär.
# Generated by tools/tuk_overrides.py.  Sources: UniMorph Turkmen (tuk),
# CC BY-SA 3.0; the derived table is shared under the same licence.
"""


def is_slip(lemma, tag, form):
    tense = tag.split(";")[1]
    if tense in SOURCE_SLIPS.get(lemma, ()):
        return True
    _, _, _, back = harmony(lemma[:-3])
    # the back present suffix on a front verb (görýarin for görýärin), and
    # plurals that lost their tense suffix (aýdlar, bidler for aýdýarlar,
    # bitdiler)
    s = lemma[:-3]
    vowel_final = s[-1] in VOWELS or s[-1] == "ý"
    return ((tense == "PRS" and not back and "ýar" in form)
            or (tense == "PRS" and not form.startswith(s[:-1]))
            or (tag == "V;IMP;2;PL" and vowel_final and form.endswith(("yň", "iň", "ýň")))
            or form.endswith(("dlar", "dler")))


GEN = override_rows.Generator(
    "tuk", TAGS, OUT, HEADER, rule=rule, is_slip=is_slip, knowledge_rows=knowledge_rows,
    cells_of=lambda r: [*r.present, *r.past, *r.aorist, *r.imperative, r.infinitive])


def main():
    return GEN.main(read_source)


if __name__ == "__main__":
    sys.exit(main())
