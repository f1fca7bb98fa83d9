"""Generates data/est/lexicon.tsv and checks the Estonian conjugator against
UniMorph.

    python tools/est_lexicon.py            # write the table, then check
    python tools/est_lexicon.py --check    # check only (needs the built module)

The table holds Estonian principal parts: the ma-infinitive, then up to
twelve cells (p1sg p3sg da pst1sg nud tud imp2sg gu takse pst3sg v_ptcp
p3pl); "-" or a missing trailing cell is left to the rules.

A verb without a row gets every principal part from the module's guess
(the conjugation type and gradation read off the ma-infinitive: elama,
õppima, hüppama, kaklema, saama, andma ...).  So a verb needs a row only
where that guess is wrong, and the row then keeps the cells that the plain
rules (every open cell from the ma-stem or the present stem) would not
give.  Both are measured, not modelled: the guess through the module's own
rules run without a table (tools/common.py), the plain rules by the small
function `plain` below, which is those rules word for word (it decides a
row's cells before the module can run over the row; tests/test_tool_models.py
holds it to the module on every open cell of the committed rows).

The truth a row is made from:
1. the UniMorph Estonian paradigms (183 verbs), each principal part read
   from its cell; the source has no da-infinitive, so that comes from the
   guess where it is right and from DA_INFINITIVES (knowledge) where not;
2. corrections of plainly wrong source cells (SOURCE_FIXES): its
   impersonal forms of the d-stems and of the old t-stems belong to other
   verbs or to no verb (andma "annetud" is annetama's; hoidma "hoietud" is
   hoitud);
3. rows for common verbs that the source lacks, written from knowledge of
   standard Estonian (KNOWN), each a whole set of principal parts;
4. three rows kept exactly as written (TELLING): andma, olema, sööma.
"""

import argparse
import collections
import pathlib
import sys

import common

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "est" / "lexicon.tsv"

CELLS = ["p1sg", "p3sg", "da", "pst1sg", "nud", "tud", "imp2sg", "gu", "takse", "pst3sg",
         "v_ptcp", "p3pl"]

# Source cells of each principal part.
SOURCE_TAGS = {
    "p1sg": "V;ACT;PRS;POS;IND;1;SG",
    "p3sg": "V;ACT;PRS;POS;IND;3;SG",
    "pst1sg": "V;ACT;PST;POS;IND;1;SG",
    "nud": "V.PTCP;ACT;PST",
    "tud": "V.PTCP;PASS;PST",
    "imp2sg": "V;ACT;PRS;POS;IMP;2;SG",
    "gu": "V;ACT;PRS;POS;IMP;3;SG",
    "takse": "V;PASS;PRS;POS;IND",
    "pst3sg": "V;ACT;PST;POS;IND;3;SG",
    "v_ptcp": "V.PTCP;ACT;PRS",
    "p3pl": "V;ACT;PRS;POS;IND;3;PL",
}

# Wrong impersonal stems of the source, with the right ones: every passive
# form of the verb is corrected (annetakse -> antakse, anneti -> anti).
# The d-stems lose d before -tud (hoi-tud, lei-tud, an-tud); jätma, katma,
# kütma and võtma have the old weak grade jäe-, kae-, köe-, võe-.
SOURCE_FIXES = {
    "andma": ("annet", "ant"),
    "hoidma": ("hoiet", "hoit"),
    "hüüdma": ("hüüet", "hüüt"),
    "leidma": ("leiet", "leit"),
    "murdma": ("murret", "murt"),
    "püüdma": ("püüet", "püüt"),
    "sõudma": ("sõuet", "sõut"),
    "tundma": ("tunnet", "tunt"),
    "jätma": ("jätet", "jäet"),
    "katma": ("katet", "kaet"),
    "kütma": ("kütet", "köet"),
    "võtma": ("võtet", "võet"),
}

# da-infinitives of source verbs that the guess gets wrong.
DA_INFINITIVES = {
    "aitama": "aidata", "jaatama": "jaatada", "jäätama": "jäätada", "käima": "käia", "loendama": "loendada", "minema": "minna", "nägema": "näha",
    "olema": "olla", "ootama": "oodata", "panema": "panna", "pesema": "pesta",
    "tegema": "teha", "tulema": "tulla", "vaatama": "vaadata",
}

# Common verbs the source lacks: ma-infinitive, then da, p1sg, pst1sg,
# pst3sg, nud, tud, gu, takse; a further "cell=form" sets p3sg, p3pl,
# imp2sg or v_ptcp where they are not the present stem + b / vad / - and
# the ma-stem + v (ev after a consonant).
KNOWN = """
jooma juua joon jõin jõi joonud joodud joogu juuakse
ütlema öelda ütlen ütlesin ütles öelnud öeldud öelgu öeldakse
pidama pidada pean pidasin pidas pidanud peetud pidagu peetakse
vedama vedada vean vedasin vedas vedanud veetud vedagu veetakse
surema surra suren surin suri surnud surdud surgu surrakse
kusema kusta kusen kusin kusi kusnud kustud kusku kustakse
laskma lasta lasen lasksin laskis lasknud lastud lasku lastakse
pugema pugeda poen pugesin puges pugenud poetud pugegu poetakse
kaduma kaduda kaon kadusin kadus kadunud kaotud kadugu kaotakse
näitama näidata näitan näitasin näitas näidanud näidatud näidaku näidatakse
lahkuma lahkuda lahkun lahkusin lahkus lahkunud lahkutud lahkugu lahkutakse
kasvama kasvada kasvan kasvasin kasvas kasvanud kasvatud kasvagu kasvatakse
maksma maksta maksan maksin maksis maksnud makstud maksku makstakse
jooksma joosta jooksen jooksin jooksis jooksnud joostud jooksku joostakse
kaitsma kaitsta kaitsen kaitsesin kaitses kaitsnud kaitstud kaitsku kaitstakse
kaebama kaevata kaeban kaebasin kaebas kaevanud kaevatud kaevaku kaevatakse
kuivama kuivada kuivan kuivasin kuivas kuivanud kuivatud kuivagu kuivatakse
laskuma laskuda laskun laskusin laskus laskunud laskutud laskugu laskutakse
süttima süttida süttin süttisin süttis süttinud süttitud süttigu süttitakse
sulguma sulguda sulgun sulgusin sulgus sulgunud sulgutud sulgugu sulgutakse
maitsma maitsta maitsen maitsesin maitses maitsnud maitstud maitsku maitstakse
"""

# Rows kept exactly as written.
TELLING = {
    "andma": "annan annab anda andsin - antud anna andku antakse andis andev",
    "olema": "olen on olla olin olnud oldud - olgu ollakse - - on",
    "sööma": "- - süüa sõin - söödud - - süüakse",
}

HEADER = """\
# Estonian principal parts: one verb a line, keyed by its ma-infinitive.
# Columns: p1sg (present 1sg), p3sg (present 3sg), da (da-infinitive),
# pst1sg (past 1sg), nud (nud-participle), tud (tud-participle), imp2sg
# (imperative 2sg), gu (jussive), takse (present impersonal), then pst3sg
# (past 3sg), v_ptcp (present participle), p3pl (present 3pl); "-" (or a
# missing trailing cell) = derive the cell by the rules from the ma-stem
# or the present stem (p1sg without -n).
#
# A verb with no row gets all its principal parts from the conjugator's
# guess from the ma-infinitive's shape (elama, õppima -> õpin, hüppama ->
# hüpata, kaklema -> kakelda, andma -> annan, muutma -> muudan, saama ->
# sain ...).  A row is written only where that guess is wrong, and holds the
# cells the plain rules would get wrong.
#
# Sources: the Estonian verb paradigms of UniMorph (unimorph/est, CC BY-SA
# 3.0, https://creativecommons.org/licenses/by-sa/3.0/), each cell read from
# a source form; the da-infinitives, which the source lacks, and rows for
# common verbs it lacks (jooma, ...), written by hand from the grammar of
# standard Estonian.  Where the source is plainly wrong our knowledge
# wins: its impersonal forms of andma (annetud, annetakse: annetama's),
# hoidma, hüüdma, leidma, murdma, püüdma, sõudma, tundma (hoietud ...) are
# replaced by antud, hoitud, hüütud, leitud, murtud, püütud, sõutud, tuntud,
# and those of jätma, katma, kütma, võtma (jätetud ...) by jäetud, kaetud,
# köetud, võetud.  The table is shared under CC BY-SA 3.0.
# Generated by tools/est_lexicon.py.
# lemma\tp1sg\tp3sg\tda\tpst1sg\tnud\ttud\timp2sg\tgu\ttakse\tpst3sg\tv_ptcp\tp3pl
"""


# ---- The plain rules (a row's open cells) ---------------------------------


def without(text, suffix):
    return text[: -len(suffix)] if suffix and text.endswith(suffix) else text


def plain(lemma, row, name):
    """The cell `name` as the rules give it from the ma-stem and the cells
    of `row` ({cell: form}) that come before it."""
    s = without(lemma, "ma")
    weak = without(row["p1sg"], "n") if "p1sg" in row else s
    if name == "p1sg":
        return s + "n"
    if name == "p3sg":
        return weak + "b"
    if name == "da":
        return s + "da"
    if name == "pst1sg":
        return s + "sin"
    if name == "nud":
        return s + "nud"
    if name == "tud":
        return weak + "tud"
    if name == "imp2sg":
        return weak
    if name == "gu":
        return s + "gu"
    if name == "takse":
        return without(row.get("tud", weak + "tud"), "ud") + "akse"
    if name == "pst3sg":
        p = without(row["pst1sg"], "n") if "pst1sg" in row else s + "si"
        return p[:-1] if p.endswith("si") else p
    if name == "v_ptcp":
        return s + "v"
    if name == "p3pl":
        return weak + "vad"
    raise KeyError(name)


def minimal_row(lemma, truth):
    """The cells of a row that the plain rules would get wrong."""
    row = {}
    for name in CELLS:
        if name in truth and truth[name] != plain(lemma, row, name):
            row[name] = truth[name]
    return row


# ---- The truth ------------------------------------------------------------


def corrected_source():
    """{lemma: [(form, features)]}: the source with SOURCE_FIXES applied."""
    source = common.unimorph("est")
    for lemma, (wrong, right) in SOURCE_FIXES.items():
        if lemma in source:
            source[lemma] = [(form.replace(wrong, right) if "PASS" in f else form, f)
                             for form, f in source[lemma]]
    return source


def checked_source():
    """The source as tools/accuracy.py scores it: with SOURCE_FIXES applied,
    so that a d-stem's impersonal is scored against its own form (sõudma:
    sõutud, not the source's sõuetud)."""
    return corrected_source()


def source_parts(paradigm):
    """{cell: form} of the principal parts a source paradigm attests."""
    parts = {}
    for name, tag in SOURCE_TAGS.items():
        want = common.features(tag)
        for form, f in paradigm:
            if f == want:
                parts[name] = form
                break
    return parts


def known_parts():
    """{lemma: {cell: form}} of KNOWN."""
    out = {}
    for line in KNOWN.strip().splitlines():
        words = line.split()
        lemma, listed, extra = words[0], words[1:9], words[9:]
        if len(listed) != 8:
            raise SystemExit(f"KNOWN {lemma}: eight principal parts expected")
        parts = dict(zip(["da", "p1sg", "pst1sg", "pst3sg", "nud", "tud", "gu", "takse"], listed))
        for item in extra:
            name, _, form = item.partition("=")
            if name not in ("p3sg", "p3pl", "imp2sg", "v_ptcp"):
                raise SystemExit(f"KNOWN {lemma}: unknown cell {name}")
            parts[name] = form
        s = without(lemma, "ma")
        weak = without(parts["p1sg"], "n")
        parts.setdefault("p3sg", weak + "b")
        parts.setdefault("p3pl", weak + "vad")
        parts.setdefault("imp2sg", weak)
        parts.setdefault("v_ptcp", s + ("v" if s[-1:] in "aeiouõäöü" else "ev"))
        out[lemma] = parts
    return out


def guessed(lemmas):
    """{lemma: {cell: form}}: the module's principal parts for verbs without
    a row (all tables empty)."""
    data_dir = common.with_tables(common.empty_tables("est"))
    try:
        results = common.Runner(data_dir).conjugate("est", sorted(lemmas))
    finally:
        common.shutil.rmtree(data_dir, ignore_errors=True)
    return {lemma: parts_of(common.table(attributes)) for lemma, attributes in results.items()}


def parts_of(t):
    """{cell: form} of the principal parts a module table shows, or None
    for a refused verb."""
    if t is None:
        return None
    return {"p1sg": t.present[0], "p3sg": t.present[2], "da": t.da_infinitive,
            "pst1sg": t.past[0], "nud": t.nud_participle, "tud": t.tud_participle,
            "imp2sg": t.imperative[0], "gu": t.imperative[1], "takse": t.present_impersonal,
            "pst3sg": t.past[2], "v_ptcp": t.present_participle, "p3pl": t.present[5]}


def committed_rows():
    """{lemma: {cell: form}} of the filled cells of data/est/lexicon.tsv."""
    rows = {}
    path = ROOT / "data" / "est" / "lexicon.tsv"
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        lemma, *cells = line.split("\t")
        rows[lemma] = {name: form for name, form in zip(CELLS, cells) if form != "-"}
    return rows


def plain_differs(conjugate):
    """(lemma, cell, plain's form, the module's form) for each open cell of a
    committed row where `plain` above says otherwise than the module;
    conjugate(lemma) is the module's table."""
    differ = []
    for lemma, row in sorted(committed_rows().items()):
        parts = parts_of(conjugate(lemma))
        for name in CELLS:
            if name in row:
                continue
            mine = plain(lemma, row, name)
            if parts is None or parts[name] != mine:
                differ.append((lemma, name, mine, parts and parts[name]))
    return differ


def truths(source, known=True):
    """{lemma: {cell: form}} of every verb the table may hold."""
    out = {}
    for lemma, paradigm in source.items():
        out[lemma] = source_parts(paradigm)
        if lemma in DA_INFINITIVES:
            out[lemma]["da"] = DA_INFINITIVES[lemma]
    if known:
        for lemma, parts in known_parts().items():
            out.setdefault(lemma, parts)
    return out


def rows_of(truth):
    """{lemma: cells list} of the table."""
    guess = guessed(truth)
    rows = {}
    for lemma, parts in truth.items():
        g = guess[lemma]
        if g is None:
            raise SystemExit(f"{lemma}: refused by the module")
        parts = dict(parts)
        parts.setdefault("da", g["da"])  # the guess's da-infinitive where no better one is known
        if all(g[name] == form for name, form in parts.items()):
            continue
        row = minimal_row(lemma, parts)
        if not row:
            # the plain rules get every cell right where the guess does
            # not: the row names the da-infinitive, which tells them apart
            row["da"] = parts["da"]
        rows[lemma] = [row.get(name, "-") for name in CELLS]
    for lemma, text in TELLING.items():
        if lemma in truth:
            rows[lemma] = text.split()
    return rows


def table_text(rows):
    lines = []
    for lemma in sorted(rows):
        cells = list(rows[lemma])
        if lemma not in TELLING:
            while len(cells) > 9 and cells[-1] == "-":
                cells.pop()  # trailing cells may be left off
        lines.append("\t".join([lemma] + cells) + "\n")
    return HEADER + "".join(lines)


# ---- Checking -------------------------------------------------------------

PERSONS = [("1", "SG"), ("2", "SG"), ("3", "SG"), ("1", "PL"), ("2", "PL"), ("3", "PL")]


def cell_map(table):
    """{source tag: the module's form} of the cells the check compares."""
    out = {}
    for i, (p, n) in enumerate(PERSONS):
        out[f"V;ACT;PRS;POS;IND;{p};{n}"] = table.present[i]
        out[f"V;ACT;PST;POS;IND;{p};{n}"] = table.past[i]
        out[f"V;ACT;PRS;POS;COND;{p};{n}"] = table.conditional[i]
        out[f"V;ACT;PRS;PRF;POS;IND;{p};{n}"] = table.perfect[i]
    for tag, i in (("2;SG", 0), ("3;SG", 1), ("1;PL", 2), ("2;PL", 3)):
        out[f"V;ACT;PRS;POS;IMP;{tag}"] = table.imperative[i]
    out["V;PASS;PRS;POS;IND"] = table.present_impersonal
    out["V;PASS;PST;POS;IND"] = table.past_impersonal
    out["V;ACT;PRS;POS;QUOT"] = table.quotative
    out["V.PTCP;ACT;PRS"] = table.present_participle
    out["V.PTCP;ACT;PST"] = table.nud_participle
    out["V.PTCP;PASS;PST"] = table.tud_participle
    return {common.features(tag): form for tag, form in out.items()}


COMPARED = set(cell_map(common.Anything()))


def score(lemma, table, paradigm):
    cells = [(form, f) for form, f in paradigm if f in COMPARED]
    if table is None:
        return 0, len(cells)
    built = cell_map(table)
    return sum(built[f] == form for form, f in cells), len(cells)


def tables(kept):
    """The table from the kept source lemmas and the knowledge rows of verbs
    that are not held out."""
    truth = truths(kept)
    truth = {lemma: p for lemma, p in truth.items() if not common.held_out(lemma)}
    return {"est/lexicon.tsv": table_text(rows_of(truth))}


def check(source):
    results = common.Runner().conjugate("est", sorted(source))
    misses = []
    for lemma, paradigm in sorted(source.items()):
        built = cell_map(common.table(results[lemma]))
        for form, f in paradigm:
            if f in COMPARED and built[f] != form:
                misses.append(f"{lemma} {common.tag_text(f)}: {built[f]} != {form}")
    for m in misses[:20]:
        print("  " + m)
    common.report("est", common.figures("est", source, tables, score))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="check only")
    args = parser.parse_args()
    source = corrected_source()
    if not args.check:
        rows = rows_of(truths(source))
        OUT.parent.mkdir(parents=True, exist_ok=True)
        OUT.write_text(table_text(rows), encoding="utf-8")
        print(f"{OUT.relative_to(ROOT)}: {len(rows)} rows")
    check(source)


if __name__ == "__main__":
    sys.exit(main())
