#!/usr/bin/env python3
"""The Swahili lexicon: the verbs whose forms the rules cannot derive.

    python tools/swa_lexicon.py           writes data/swa/lexicon.tsv
    python tools/swa_lexicon.py --check   also measures the module on the
                                          UniMorph paradigms (swa.tsv)

Swahili verbs are regular: a subject prefix, a tense marker and the stem.
The rows are written by hand from the standard grammar of Swahili: the
suppletive imperatives of -enda and -ja, the one-syllable stems that keep
their ku (kula, kufa, kuwa, kupa), and the short stems whose ku-infinitive
would otherwise be read as a stem of its own (kuoa, kuua) or whose
infinitive is written kw- (kwisha).  The source's paradigms are used only to
measure the module (source cells it reproduces, and the cross-check on a
held-out tenth of its lemmas).
"""

import pathlib
import sys

import common

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "swa" / "lexicon.tsv"

HEADER = """\
# Swahili verbs whose forms the rules cannot derive, keyed by the stem
# without the infinitive's ku.
#
# Columns (tab-separated; "-" or an empty cell = derived by the rules):
#   lemma       the stem (enda for kwenda, ja for kuja)
#   mono        1: the verb keeps ku after the tense markers (ninakula);
#               0: it does not; "-": one vowel in the stem decides
#   inf         the infinitive, when it is not ku + stem
#   long_stem   the stem after na, li, ta, me, nge, ngali
#   short_stem  the stem of the a-tense, the habitual, the consecutive, the
#               situative and the negative present
#   subj_stem   the subjunctive stem
#   imp_sg      the imperative singular
#   imp_pl      the imperative plural
#
# Written by hand from the standard grammar of Swahili (zelvo's own rows,
# tools/swa_lexicon.py); a later line with the same stem replaces one before.
#
# lemma\tmono\tinf\tlong_stem\tshort_stem\tsubj_stem\timp_sg\timp_pl
"""

# lemma, mono, inf, long_stem, short_stem, subj_stem, imp_sg, imp_pl
ROWS = [
    # kwenda keeps its kw after the tense markers (ninakwenda) and has the
    # imperative nenda; kuja has njoo.
    ("enda", "1", "kwenda", "kwenda", "enda", "ende", "nenda", "nendeni"),
    ("ja", "-", "-", "-", "-", "-", "njoo", "njooni"),
    # one-syllable stems: ku + the stem would be read as a stem of four letters
    ("la", "1"),   # kula, to eat: ninakula, sili, nile, kula, kuleni
    ("fa", "1"),   # kufa, to die
    ("wa", "1"),   # kuwa, to be, become
    ("pa", "1"),   # kupa, to give
    # two-vowel stems of two letters: they drop ku (ninaoa, niliua)
    ("oa", "0"),   # kuoa, to marry
    ("ua", "0"),   # kuua, to kill
    # infinitives written kw- before the stem's vowel
    ("isha", "-", "kwisha"),  # to finish
    # stems that begin with kw and a vowel: listed, so that kw is not read as
    # the infinitive's ku (kukwepa, not kuepa)
    ("kwepa", "-"),    # to dodge
    ("kwama", "-"),    # to get stuck
    ("kwaruza", "-"),  # to scratch
    ("kwapua", "-"),   # to snatch
]


def rows_text(rows):
    lines = ["\t".join(row) for row in rows]
    return HEADER.replace("\\t", "\t") + "\n".join(lines) + "\n"


# --- the measure -------------------------------------------------------------

PERSONS = {("1", "SG"): 0, ("2", "SG"): 1, ("3", "SG"): 2, ("1", "PL"): 3, ("2", "PL"): 4,
           ("3", "PL"): 5}


def slot(f):
    """(attribute, index) of the module's table for a source feature set, or
    None when the table has no such cell (other noun classes, conditionals,
    the ka- and ki-tenses: those are reached through the native Verb::form)."""
    if f == {"V", "NFIN"} or f == {"V", "FIN"}:
        return ("infinitive", None)
    # A second set of person cells in the source joins the subject prefix to
    # the a-tense and to hu- without contracting it (niataka, nihutaka for
    # nataka, hutaka): not written Swahili, so not compared.
    if ("INDF" in f or "HAB" in f) and "PRS" in f:
        return None
    classes = {x for x in f if x.startswith("LGSPEC") and x != "LGSPEC10" and x != "LGSPEC7"}
    if classes - {"LGSPEC1"} or "LGSPEC10" in f or "LGSPEC7" in f or "COND" in f or "COM" in f:
        return None
    if "HAB" in f:
        return ("habitual", None)
    person = next((p for p in ("1", "2", "3") if p in f), None)
    number = "SG" if "SG" in f else "PL" if "PL" in f else None
    if "INDF1" in f:
        person, number = "1", "SG"
    elif "INDF2" in f:
        person, number = "2", "SG"
    elif "INDF3" in f:
        person = "3"
    if person is None or number is None:
        return None
    i = PERSONS[(person, number)]
    if "INDF" in f or "INDF1" in f or "INDF2" in f or "INDF3" in f:
        return ("gnomic", i)
    if "SUBJ" in f:
        return ("subjunctive", i)
    if "PRF" in f:
        return ("perfect", i)
    if "FUT" in f:
        return ("future", i)
    if "PRS" in f or "PRES" in f:
        return ("present", i)
    if "PST" in f:
        return ("past", i)
    return None


def score(lemma, table, paradigm):
    cells = {}
    for form, f in paradigm:
        s = slot(f)
        if s is not None:
            cells.setdefault(s, set()).add(form)
    if table is None:
        return 0, len(cells)
    agree = 0
    for (name, i), forms in cells.items():
        value = getattr(table, name)
        mine = value if i is None else value[i]
        agree += mine in forms
    return agree, len(cells)


def source():
    """The paradigms keyed by the infinitive, which is what a user types:
    the source's keys are bare stems, and a stem that itself begins with ku
    (kusanya, kukusanya) would be read as an infinitive."""
    out = {}
    for stem, paradigm in common.unimorph("swa").items():
        inf = next((form for form, f in paradigm if f == {"V", "NFIN"}), "ku" + stem)
        out[inf] = paradigm
    return out


def write_tables(kept):
    """The rows without those of the verbs kept out (a row is keyed by the
    stem, the source by the infinitive)."""
    out = {inf for inf in source() if inf not in kept}
    rows = [r for r in ROWS if not ({"ku" + r[0], "kw" + r[0], r[2] if len(r) > 2 else ""} & out)]
    return {"swa/lexicon.tsv": rows_text(rows)}


def figures():
    return common.figures("swa", source(), write_tables, score)


def main():
    TABLE.parent.mkdir(parents=True, exist_ok=True)
    TABLE.write_text(rows_text(ROWS), encoding="utf-8")
    print(f"wrote {TABLE.relative_to(ROOT)}: {len(ROWS)} rows")
    if "--check" in sys.argv:
        common.report("swa", figures())
        if "--diff" in sys.argv:
            src = source()
            res = common.Runner().conjugate("swa", list(src))
            for lemma, paradigm in src.items():
                t = common.table(res[lemma])
                cells = {}
                for form, f in paradigm:
                    s = slot(f)
                    if s:
                        cells.setdefault(s, set()).add(form)
                for (name, i), forms in sorted(cells.items(), key=str):
                    v = getattr(t, name)
                    mine = v if i is None else v[i]
                    if mine not in forms:
                        print(lemma, name, i, mine, sorted(forms))


if __name__ == "__main__":
    main()
