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
2. every cell of ../shared/sources/unimorph/tuk.tsv that the module's own
   rules, run without a table, do not reproduce, except the source's slips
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

VOWELS = set("aeiouyäöü")
BACK = set("aouy")


def is_back(stem):
    """Back harmony: the stem's last vowel is a, o, u or y."""
    return next((c for c in reversed(stem) if c in VOWELS), "ä") in BACK


# ---- Rows from the conjugator's documentation and knowledge --------------

GELMEK = ["-"] * 12 + ["gelerin", "gelersiň", "geler", "geleris", "gelersiňiz", "gelerler",
                       "-", "-", "-"]
ALMAK = ["-"] * 13 + ["alarsyň"] + ["-"] * 7
GORMEK = ["-"] * 12 + ["görerin", "görersiň", "görer", "göreris", "görersiňiz", "görerler",
                       "-", "-", "-"]


# Verbs whose final t voices before a vowel as well (kömek eder, gider,
# aýdyň), where most t-stems keep it (atar, ýatar).
VOICED = ["etmek", "gitmek", "aýtmak", "eşitmek"]


def voiced(infinitive):
    """The infinitive on the voiced stem: etmek -> edmek."""
    return infinitive[:-4] + "d" + infinitive[-3:]


def voiced_row(infinitive, rules):
    """The rules' aorist and plural imperative on the voiced stem (eder,
    ediň), where they differ from the plain stem's."""
    cells = []
    for tag in TAGS:
        form = rules(voiced(infinitive), tag) if tag.startswith("V;AOR") or tag == "V;IMP;2;PL" else None
        cells.append(form if form and form != rules(infinitive, tag) else "-")
    return cells


def knowledge_rows(rules):
    rows = collections.OrderedDict([("gelmek", GELMEK), ("almak", ALMAK), ("görmek", GORMEK)])
    for verb in VOICED:
        rows[verb] = voiced_row(verb, rules)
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


def aorist_rows(stems):
    """{lemma: its aorist in PERSONS order} on the aorist stems of `stems`
    ({lemma: stem}): each the module's rules' personal ending, read off
    their aorist of the lemma, after the stem."""
    data_dir = common.with_tables(common.empty_tables("tuk"))
    try:
        results = common.Runner(data_dir).conjugate("tuk", sorted(stems))
    finally:
        common.shutil.rmtree(data_dir, ignore_errors=True)
    rows = {}
    for lemma, stem in stems.items():
        table = common.table(results[lemma])
        if table is None:
            continue
        base = table.aorist[2]
        rows[lemma] = [stem + cell[len(base):] for cell in table.aorist]
    return rows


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
        paradigms[lemma] = out
    # The aorist: the stem of the V;INTEN;...;PST form (görerdi -> görer)
    # with the personal endings, as the module's rules end their aorist
    # after its third singular (görer: görerin, görersiň ...).
    stems = {lemma: form[:-2] for lemma, form in inten.items()
             if lemma in paradigms and form.endswith(("dy", "di"))}
    for lemma, aorist in aorist_rows(stems).items():
        for r, cell in zip(PERSONS, aorist):
            paradigms[lemma][f"V;AOR;{r}"] = cell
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
    back = is_back(lemma[:-3])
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
    "tuk", TAGS, OUT, HEADER, is_slip=is_slip, knowledge_rows=knowledge_rows,
    knowledge_lemmas=VOICED + [voiced(v) for v in VOICED],
    cells_of=lambda r: [*r.present, *r.past, *r.aorist, *r.imperative, r.infinitive])


# ---- The source as scored -------------------------------------------------

def corrected_form(lemma, form):
    """A source form with two of the source's slips set right.

    1. Front verbs given the back present suffix: gelýarin, bilýarin for
       gelýärin, bilýärin (the rest of their present is front: gelýär,
       gelýäris).
    2. A compound's words voiced before its verb: gaýrad edýär, hyzmad
       ediň, ýad dudýar for gaýrat edýär, hyzmat ediň, ýat tudýar.  Turkmen
       writes the words of a compound as they are; a final t is voiced
       inside a word (ady, edýär), not across the blank (the source itself
       writes talap edýär, töwekgellik edýär, gaýrat etdim).  The verb's
       first letter is restored as well where the voicing reached it
       (dudýar for tudýar)."""
    lemma_words, words = lemma.split(" "), form.split(" ")
    if len(words) == len(lemma_words):
        for k in range(len(words) - 1):
            if words[k] != lemma_words[k] and words[k][:-1] == lemma_words[k][:-1]:
                words[k] = lemma_words[k]
        verb, head = words[-1], lemma_words[-1]
        if len(words) > 1 and head.startswith("t") and verb.startswith("d"):
            words[-1] = "t" + verb[1:]
    stem = lemma_words[-1][:-3]
    if not is_back(stem):
        words[-1] = words[-1].replace("ýar", "ýär")
    return " ".join(words)


def checked_source():
    """The source with the slips of corrected_form() set right, for
    tools/accuracy.py: {lemma: [(form, features)]}."""
    return {lemma: [(corrected_form(lemma, form), feats) for form, feats in paradigm]
            for lemma, paradigm in common.unimorph("tuk").items()}


def main():
    return GEN.main(read_source)


if __name__ == "__main__":
    sys.exit(main())
