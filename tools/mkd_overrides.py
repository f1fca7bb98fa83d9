"""Generates data/mkd/overrides.tsv and checks the Macedonian conjugator.

    python tools/mkd_overrides.py            # write the table, then check
    python tools/mkd_overrides.py --check    # check only (needs the built module)

The table is the Macedonian row override table with variants: the 3sg
present, then one field per feature tag (21 columns, in the order of TAGS);
"-" leaves the cell to the rules, "|" separates variants (the first is
shown).  It keeps exceptions only: a line for a verb of
../shared/sources/unimorph/mkd.tsv whose cells the module's rules get wrong
(the module run over an empty override table), with those cells and "-"
elsewhere.

The source writes some Cyrillic letters with Latin look-alikes (a, e, o);
they are mapped back.  Cells are matched to the table's tags by label set,
the aspect labels IPFV/PFV set aside (they name the verb's aspect, not a
cell).  A reflexive lemma (се бања) gives the row of its bare verb, its
forms without the pronoun, where the source has no bare verb of that name.
Left out: other lemmas with a blank ("дува ветер"), which can be no key; сум, whose 3sg е would be a one-letter key and let the rules
fill its other cells with bare endings; the aorist and the aorist
l-participle, which the table has no columns for.

The check conjugates every source verb with the built module and reports
the source cells it reproduces, the same by the rules alone (no table), and
the cross-check: the table written without a fixed tenth of the source
lemmas (common.held_out), the module's cells for that tenth, run through the
real C++ rules (common.cross_check): what a verb outside the table gets.
"""

import argparse
import collections
import pathlib
import shutil
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import common  # noqa: E402
from common import Runner, held_out, unimorph  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "mkd" / "overrides.tsv"

PERSONS = ["1;SG", "2;SG", "3;SG", "1;PL", "2;PL", "3;PL"]
TAGS = ([f"V;PRS;{p}" for p in PERSONS] + [f"V;PROG;PST;{p}" for p in PERSONS]
        + [f"V.PTCP;PROG;PST;{g}" for g in ("MASC;SG", "FEM;SG", "NEUT;SG", "PL")]
        + ["V;IMP;2;SG", "V;IMP;2;PL", "V.PTCP;PST;PASS", "V.CVB", "V.MSDR"])
TAG_OF = {frozenset(t.split(";")): t for t in TAGS}

# ---- The citation form -------------------------------------------------------

def analyse(text):
    """The lemma as the module reads it, or None when refused."""
    w = text.strip().lower()
    if w.startswith("да ") and w[3:].strip():
        w = w[3:].strip()
    if not w or any(c.isspace() for c in w) or not all(c.isalpha() or c == "-" for c in w):
        return None
    return w if w[-1] in "аие" else None


PRONOUNS = ("се", "си")
AFTER = {"V;IMP;2;SG", "V;IMP;2;PL", "V.CVB"}   # the pronoun after the form
BARE = {"V.PTCP;PST;PASS", "V.MSDR"}           # no pronoun


def with_pronoun(pronoun, tag, form):
    """A reflexive verb's form: the pronoun after the imperative and the
    converb, none with the passive participle and the verbal noun, before
    the rest (се борам, бори се, борејќи се, борење)."""
    if form is None or tag in BARE:
        return form
    return f"{form} {pronoun}" if tag in AFTER else f"{pronoun} {form}"


def without_pronoun(pronoun, tag, form):
    """The bare verb's form in a reflexive verb's cell, or None when the
    pronoun is not where with_pronoun() puts it."""
    if tag in BARE:
        return form
    if tag in AFTER:
        return form[:-len(pronoun) - 1] if form.endswith(" " + pronoun) else None
    return form[len(pronoun) + 1:] if form.startswith(pronoun + " ") else None


# ---- Rows by hand ----------------------------------------------------------

# The table's telling rows, kept whatever the source says: пие inserts ј
# between its stem and an ending in а, and its imperative is пиј; брани's
# passive participle is in -ет.
HAND = {
    "пие": {"V;PRS;1;SG": "пијам", "V;PRS;3;PL": "пијат", "V;PROG;PST;3;PL": "пиеја",
            "V;IMP;2;SG": "пиј", "V;IMP;2;PL": "пијте"},
    "брани": {"V.PTCP;PST;PASS": "бранет"},
}



def vowel_stem(lemma):
    """A verb whose stem ends in и or у (пие, чуе), or in о, а under an и
    (стои, растаи): ј stands between the stem and an ending in а, the
    imperative is stem + ј, and the imperfect 3pl takes ја after its е
    (пијам, пијат, пиј, пијте, пиеја; стојам, стоеја)."""
    s = lemma[:-1]
    return {"V;PRS;1;SG": s + "јам", "V;PRS;3;PL": s + "јат", "V;IMP;2;SG": s + "ј",
            "V;IMP;2;PL": s + "јте", "V;PROG;PST;3;PL": s + "еја"}


def ee_stem(lemma):
    """A verb in -ее or -ае (живее, сее): the imperative is stem + ј and the
    imperfect 3pl ends in еја; the present keeps а without ј (живеам)."""
    s = lemma[:-1]
    return {"V;IMP;2;SG": s + "ј", "V;IMP;2;PL": s + "јте", "V;PROG;PST;3;PL": lemma + "ја"}


# Common verbs read with a teacher's eye: the cells the rules (and the
# source) get wrong, from knowledge of the language.  They win over the
# source's cells.
KNOWN = {
    "чуе": vowel_stem("чуе"), "спие": vowel_stem("спие"), "мие": vowel_stem("мие"),
    "бие": vowel_stem("бие"), "крие": vowel_stem("крие"), "шие": vowel_stem("шие"),
    "убие": vowel_stem("убие"), "измие": vowel_stem("измие"), "испие": vowel_stem("испие"),
    "покрие": vowel_stem("покрие"), "открие": vowel_stem("открие"),
    "скрие": vowel_stem("скрие"), "обуе": vowel_stem("обуе"), "собуе": vowel_stem("собуе"),
    "живее": ee_stem("живее"), "смее": ee_stem("смее"), "сее": ee_stem("сее"),
    "жнее": ee_stem("жнее"), "пее": ee_stem("пее"),
    # стои: ј before а and in the imperative, as in the о-stems of the source.
    "стои": {"V;PRS;1;SG": "стојам", "V;PRS;3;PL": "стојат", "V;IMP;2;SG": "стој",
             "V;IMP;2;PL": "стојте", "V;PROG;PST;3;PL": "стоеја"},
    "брои": {"V;PRS;1;SG": "бројам", "V;PRS;3;PL": "бројат", "V;IMP;2;SG": "број",
             "V;IMP;2;PL": "бројте", "V;PROG;PST;3;PL": "броеја"},
    # даде: the imperative дај.
    "даде": {"V;IMP;2;SG": "дај", "V;IMP;2;PL": "дајте"},
    "продаде": {"V;IMP;2;SG": "продај", "V;IMP;2;PL": "продајте"},
    # Passive participles in -ан and -ат.
    "пише": {"V.PTCP;PST;PASS": "пишан"},
    "напише": {"V.PTCP;PST;PASS": "напишан"},
    "почне": {"V.PTCP;PST;PASS": "почнат"},
    "кине": {"V.PTCP;PST;PASS": "кинат"},
    "започне": {"V.PTCP;PST;PASS": "започнат"},
}

# Source cells that are no Macedonian, kept out by lemma (None: the whole
# lemma) or by tag; the rules' forms stand.
SOURCE_SLIPS = {
    # Letters doubled or swapped, or another verb's forms: узурпираа,
    # инсприра, искенира, идеализира (for автоматизира), инзакупи,
    # опкуржува, натераав, протераало, поштувааш, изучиен, опиите.
    "узурпира": None, "инспирира": None, "скенира": None, "автоматизира": None,
    "изнакупи": None, "опкружува": None, "натера": None, "протера": None,
    "поштува": None, "изучи": None, "опие": {"V;PRS;2;PL"},
    # мрдна, мрднате, мрднавме, мрднаа: another verb's forms; посераше,
    # посераа, посерал: an aorist stem in the imperfect.
    "мрдне": None, "посере": None,
    # разпознава, исправала: misspelt and another stem; ждргинеш, ждргинело
    # and отковеат: letters swapped or doubled.
    "распознава": None, "исправува": None, "ждригне": None,
    "откове": {"V;PRS;3;PL"},
}

# ---- The source ----------------------------------------------------------

LOOKALIKES = str.maketrans("aeo", "аео")
ASPECT = {"IPFV", "PFV"}


def cited_source(source=None):
    """{lemma: {tag: [forms]}} for the source lemmas the module accepts, as
    the source cites and writes them (a reflexive verb with its pronoun:
    се бања, се бањам, бањај се).  `source` as common.unimorph gives it (by
    default the whole source)."""
    source = source if source is not None else unimorph("mkd")
    paradigms = collections.defaultdict(dict)
    for lemma, forms in source.items():
        lemma = lemma.translate(LOOKALIKES)
        first, _, rest = lemma.partition(" ")
        verb = rest if first in PRONOUNS and rest else lemma
        if verb == "сум" or analyse(verb) != verb:
            continue
        slips = SOURCE_SLIPS.get(verb, set())
        if verb in SOURCE_SLIPS and slips is None:
            continue
        for form, feats in forms:
            tag = TAG_OF.get(feats - ASPECT)
            if tag is None or tag in slips:
                continue
            cell = paradigms[lemma].setdefault(tag, [])
            form = form.translate(LOOKALIKES)
            if form and form not in cell:
                cell.append(form)
    return dict(paradigms)


def keyed(cited):
    """The paradigms of cited_source() keyed as the table keys them: a
    reflexive verb (се бања) under its bare verb, its forms without the
    pronoun, when the source has no bare verb of that name."""
    out = {}
    for lemma, cells in cited.items():
        first, _, rest = lemma.partition(" ")
        if first not in PRONOUNS or not rest:
            out.setdefault(lemma, {}).update(cells)
            continue
        if rest in cited:
            continue
        bare = {}
        for tag, forms in cells.items():
            stripped = [f for f in (without_pronoun(first, tag, f) for f in forms) if f]
            if stripped:
                bare[tag] = stripped
        if bare:
            have = out.setdefault(rest, {})
            for tag, forms in bare.items():
                have.setdefault(tag, forms)
    return out


def known_lemma(lemma):
    """The source lemma as Macedonian spells it: a few cite a verb in a
    syllabic р with a stray opening quote before it (‘рѓоса, ‘ржи), which
    the language writes without (рѓоса), and tools/known_verbs.py lists so."""
    return lemma.lstrip("\u2018\u2019'")


def read_source():
    """{lemma: {tag: [forms]}} keyed as the table keys its rows."""
    return keyed(cited_source())


HEADER = """\
# Macedonian override table: the 3sg present, then the six present forms, the six imperfect forms, the four imperfect l-participle forms (masc sg, fem sg, neut sg, pl), the imperative 2sg and 2pl, the passive participle, the converb and the verbal noun.
# A cell "-" leaves the form to the rules of the verb's class (а, и, е), which also put ј after a vowel stem (вријам, вријат, вриј: the stem in и or у of class E, in о or а of class I; the imperative in ј of -ее, -ае: лај, лајте; the imperfect 3pl in еја) and make the passive participle of the -не verbs in -нат, of the -ше and -же verbs and of врзе in -ан (пишан, кажан, поврзан), the imperative of даде and its compounds дај, дајте; "|" separates variants, the first is shown.  Rows: the verbs of the UniMorph Macedonian paradigms whose cells the rules get wrong, with those cells only; cells of common verbs written from knowledge of the language (ј after a stem in и or у: чујам, спијат, убиј; the imperative in ј of the -ее verbs: живеј, живејте; дај; the passive participles пишан, почнат, кинат), which win over the source's; and the rows пие and брани.  A reflexive verb of the source (се бања) has its row under its bare verb, its forms without the pronoun, where the source has no bare verb of that name; a cell "-" of a perfective verb's converb and verbal noun is no form (the rule gives none), any other cell is the source's.  Kept out of the source: its Latin look-alike letters (mapped to Cyrillic: a, e, o), other lemmas with a blank ("дува ветер"), сум (whose 3sg е would be a one-letter key), the aorist and its l-participle (no columns here), and its slips (узурпираа, инсприра, искенира, идеализира for автоматизира, инзакупи, опкуржува, натераав, протераало, поштувааш, изучиен, опиите, мрдна, мрднате, мрднавме, мрднаа for мрдне's forms, посераше, посераа, посерал, разпознава, исправала, ждргинеш, ждргинело, отковеат).  Generated by tools/mkd_overrides.py from UniMorph Macedonian (mkd), CC BY-SA 3.0; the derived table is shared under the same licence.
"""


def rules_cells(lemmas):
    """{lemma: {tag: form or None}}: the cells the module's rules give each
    of `lemmas` by themselves (its override table empty, the list of verbs
    it reads for the aspect kept); {} for a lemma it refuses."""
    data_dir = common.with_tables({"mkd/overrides.tsv": ""})
    try:
        results = Runner(data_dir).conjugate("mkd", sorted(lemmas))
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    return {lemma: {} if "error" in r else shown_cells(r) for lemma, r in results.items()}


def build_rows(paradigms, hand=lambda lemma: True):
    """{lemma: {tag: "x|y"}}: the source's cells the rules get wrong (a
    cell whose variants include the rule's form is left to the rule), then
    the hand rows (of the lemmas `hand` admits: the cross-check leaves out
    those of the held-out tenth)."""
    rules = rules_cells(set(paradigms) | {lemma for lemma in KNOWN if hand(lemma)})
    rows = {}
    for lemma in sorted(paradigms):
        cells = {}
        for tag, forms in paradigms[lemma].items():
            if rules[lemma].get(tag) not in forms:
                cells[tag] = "|".join(forms)
        if cells:
            rows[lemma] = cells
    for lemma, cells in KNOWN.items():
        if hand(lemma):
            known = {t: f for t, f in cells.items() if f != rules[lemma].get(t)}
            rows[lemma] = {**rows.get(lemma, {}), **known}
    for lemma, cells in HAND.items():
        if hand(lemma):
            rows[lemma] = dict(cells)
    return dict(sorted(rows.items()))


def table_text(rows):
    lines = [HEADER]
    lines += ["\t".join([lemma] + [cells.get(t, "-") for t in TAGS]) + "\n"
              for lemma, cells in rows.items()]
    return "".join(lines)


# ---- The check -----------------------------------------------------------

ROWS = [("present", 0, 6), ("imperfect", 6, 12), ("imperfect_participle", 12, 16),
        ("imperative", 16, 18)]


def shown_cells(result):
    get = result.get if isinstance(result, dict) else lambda n: getattr(result, n)
    out = {}
    for name, a, b in ROWS:
        out.update(zip(TAGS[a:b], get(name)))
    out[TAGS[18]] = get("passive_participle")
    out[TAGS[19]] = get("converb")
    out[TAGS[20]] = get("verbal_noun")
    return out


def module_score(lemma, result, cells):
    """(agree, total) over the source cells of one verb; a cell agrees when
    the form shown is one of the source's variants.  `result` as
    common.table() gives it (None: refused)."""
    if result is None:
        return 0, len(cells)
    got = shown_cells(result)
    return sum(got[t] in forms for t, forms in cells.items()), len(cells)


def write_tables(kept):
    """The table written from the source verbs in `kept` (as cited_source()
    gives them) and the hand rows of the verbs outside the held-out tenth."""
    return {"mkd/overrides.tsv": table_text(build_rows(keyed(kept),
                                                       hand=lambda l: not held_out(l)))}


def figures(cited=None):
    """The three figures, through the module's own rules (common.figures),
    over the source lemmas as cited (a reflexive verb with its pronoun)."""
    return common.figures("mkd", dict(sorted((cited or cited_source()).items())),
                          write_tables, module_score)


def check(paradigms):
    common.report("mkd", figures())


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="only check, do not write the table")
    args = ap.parse_args()
    paradigms = read_source()
    if not args.check:
        rows = build_rows(paradigms)
        OUT.parent.mkdir(parents=True, exist_ok=True)
        OUT.write_text(table_text(rows), encoding="utf-8")
        print(f"{OUT.relative_to(ROOT)}: {len(rows)} rows")
    check(paradigms)


if __name__ == "__main__":
    sys.exit(main())
