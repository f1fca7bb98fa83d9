"""Generates data/fao/overrides.tsv and checks the Faroese rules against UniMorph.

    python tools/fao_overrides.py            # write the table, then check
    python tools/fao_overrides.py --check    # check only (needs the built module)

The table is the Faroese row override table: the infinitive, then one field
per feature tag (14 columns, in the order of TAGS); "-" leaves the cell to
the rules.  It keeps exceptions only:

1. rows written from knowledge of the language: telja (its imperative tel),
   kalla (its imperative), koma (strong: kemur, kom, komin) and common
   strong and preterite-present verbs no rule can know (ganga, fáa, draga,
   blása, stinga, springa, skera, renna, leypa, svimja, kvøða, røkka, skína, vilja,
   skula; verða's supine and participle vorðið, vorðin; the modal verbs
   without an imperative);
2. every cell of ../shared/sources/unimorph/fao.tsv that the module's rules
   (the weak -aði and -di/-ti classes, the -ði class of a long vowel +
   gv/ggj, and the strong í-ei-i and jó-ey-u-o series, the class guessed
   from the stem's shape; a word in -ast without a row as the middle voice
   of its verb in -a; a compound conjugated on the row of its last part) do
   not reproduce: the module itself is run (common.Runner) over the rows
   kept so far.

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
import shutil
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import common  # noqa: E402
from common import held_out  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "fao" / "overrides.tsv"

TAGS = ["V;NFIN", "V;IND;PRS;1;SG", "V;IND;PRS;2;SG", "V;IND;PRS;3;SG", "V;IND;PRS;3",
        "V;IND;PST;1;SG", "V;IND;PST;2;SG", "V;IND;PST;3;SG", "V;IND;PST;3", "V;IMP;2;SG",
        "V;IMP;2;PL", "V.CVB", "V.PTCP.PRS", "V.PTCP.PST"]

# ---- The module's rules ----------------------------------------------------


def module_cells(rows, lemmas, empty=()):
    """{lemma: {tag: form or None}} as the module conjugates `lemmas` with the
    table `rows` and an empty row ("-" in every cell) for each lemma of
    `empty`: such a lemma gets the rules' forms for a verb with a row (no
    compound, no middle voice of a verb in -a), and no compound takes it
    as its last part."""
    text = table_text(rows) + "".join(lemma + "\t-" * len(TAGS) + "\n" for lemma in sorted(empty))
    data_dir = common.with_tables({"fao/overrides.tsv": text})
    try:
        results = common.Runner(data_dir).conjugate("fao", sorted(lemmas))
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    return {lemma: table_cells(common.table(result)) for lemma, result in results.items()}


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
    # í before n is weak (bína, bíndi), but skína is strong.
    "skína": strong("skíni", "skínur", "skein", "skeinst", "skinu", "skín", "skinið", "skinin"),
    # blása is strong (the seventh series): blæs, bles, blósu, blásið.
    "blása": strong("blási", "blæs", "bles", "blest", "blósu", "blás", "blásið", "blásin"),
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
    # verða: verður, varð, vórðu, vorðið, vorðin (strong, the rules would
    # make a weak verdd-).
    "verða": {"V.CVB": "vorðið", "V.PTCP.PST": "vorðin"},
    # mega: má, mátti, the supine mátt (havi mátt).
    "mega": {"V.CVB": "mátt"},
    # minna is weak (minnir, minti, mint), unlike the strong finna, vinna,
    # spinna whose nn the rules read as strong.
    "minna": {"V;IND;PRS;2;SG": "minnir", "V;IND;PRS;3;SG": "minnir",
              "V;IND;PST;1;SG": "minti", "V;IND;PST;2;SG": "minti",
              "V;IND;PST;3;SG": "minti", "V;IND;PST;3": "mintu", "V;IMP;2;SG": "minn",
              "V.CVB": "mint", "V.PTCP.PST": "mintur"},
    # -aði although its root vowel ei most often takes -di: leitar, leitaði.
    "leita": {"V;IND;PRS;2;SG": "leitar", "V;IND;PRS;3;SG": "leitar",
              "V;IND;PST;1;SG": "leitaði", "V;IND;PST;2;SG": "leitaði",
              "V;IND;PST;3;SG": "leitaði", "V;IND;PST;3": "leitaðu", "V;IMP;2;SG": "leita",
              "V.CVB": "leitað", "V.PTCP.PST": "leitaður"},
})


# A cell that the verb lacks: the rules are not asked (they would make one).
NO_FORM = "∅"

# The modal verbs have no imperative.
for _modal in ("vilja", "skula", "kunna", "mega", "munna"):
    KNOWLEDGE.setdefault(_modal, {}).update({"V;IMP;2;SG": NO_FORM, "V;IMP;2;PL": NO_FORM})

# The preterite-presents have no past participle; vera's is verið, the
# form of its supine (havi verið); síggja's is sæddur (sá, sæð).
NO_PARTICIPLE = {"vita", "vilja", "skula", "mega", "munna", "kunna", "eiga"}
PARTICIPLES = {"vera": "verið", "síggja": "sæddur"}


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


def _infinitives():
    """{source lemma: the infinitive its paradigm gives (its V;NFIN cell)}."""
    nfin = common.features("V;NFIN")
    return {lemma: next((f for f, fs in forms if fs == nfin), lemma)
            for lemma, forms in common.unimorph("fao").items()}


def not_lemma(lemma):
    """A source lemma that is no Faroese verb at all: "verð", whose
    paradigm's infinitive reads "definite", or a word group."""
    return lemma in NOT_VERBS or " " in lemma


def known_lemma(lemma):
    """The verb a source lemma stands for, as the verb list holds it: the
    source files some paradigms under an inflected form (fekk, komið, vóru,
    samanber, eydnaðist), whose own infinitive cell names the verb (fáa,
    koma, vera, samanbera, eydnast); a form is no lemma."""
    global _INFINITIVES
    if _INFINITIVES is None:
        _INFINITIVES = _infinitives()
    return _INFINITIVES.get(lemma, lemma)


_INFINITIVES = None


def inflected_lemma(lemma):
    """A source lemma that is an inflected form of another verb."""
    return known_lemma(lemma) != lemma


def checked_source():
    """The source as the cross-check scores it (tools/accuracy.py): the
    paradigms filed under a verb's own infinitive; those filed under an
    inflected form (fekk, høvdu, vóru) or under no verb (verð) are left out,
    as no one types a form to conjugate it."""
    return {lemma: forms for lemma, forms in common.unimorph("fao").items()
            if not not_lemma(lemma) and not inflected_lemma(lemma)}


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
# strong and preterite-present verbs (ganga, fáa, draga, blása, stinga, skera,
# leypa, svimja, skína, vilja, skula ...; verða's vorðið, vorðin; no
# imperative for the modal verbs), written from knowledge of the language;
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
    lemmas = [lemma for lemma in paradigms if lemma not in skip]
    # The rules' forms of every verb as if it had a row of its own.
    rules = module_cells({}, lemmas, empty=set(lemmas) | set(rows))
    # Shorter lemmas first: a compound is checked against the row of its
    # last part (viðtaka against taka), which must be known by then; the
    # verbs of one length are conjugated together, as no compound of one
    # takes another as its part.
    by_length = collections.defaultdict(list)
    for lemma in lemmas:
        by_length[len(lemma)].append(lemma)
    for length in sorted(by_length):
        group = sorted(by_length[length])
        unlisted = [lemma for lemma in group if lemma not in rows]
        module = module_cells(rows, unlisted) if unlisted else {}
        for lemma in group:
            source = dict(paradigms[lemma])
            # The past participle, which the source lacks, from the verb's class.
            if "V.PTCP.PST" not in source and (form := past_participle(lemma, source)):
                source["V.PTCP.PST"] = form
            rule = rules[lemma]
            if lemma in rows:
                cells = rows[lemma]
                for tag, form in source.items():
                    i = TAGS.index(tag)
                    if cells[i] == "-" and form != rule[tag]:
                        cells[i] = form
                continue
            # A row is written where the rules (or the compound's part) miss
            # a cell; its "-" cells are then the rules'.
            if all(module[lemma][tag] == form for tag, form in source.items()):
                continue
            cells = ["-"] * len(TAGS)
            for tag, form in source.items():
                if form != rule[tag]:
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
        results = common.Runner(common.with_tables(write_tables(
            {k: v for k, v in paradigms.items() if not held_out(k)}))).conjugate("fao", held)
        for lemma in held:
            got = table_cells(common.table(results[lemma]))
            for tag, form in paradigms[lemma].items():
                if got[tag] != form:
                    print(f"  {lemma} {tag}: {got[tag]} != {form}")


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
