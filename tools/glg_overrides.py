"""Generates data/glg/overrides.tsv and checks the Galician rules against UniMorph.

    python tools/glg_overrides.py            # write the table, then check
    python tools/glg_overrides.py --check    # check only (needs the built module)

The table is the Galician row override table: the infinitive, then one field
per feature tag (68 columns, in the order of TAGS); "-" leaves the cell to
the rules.  It keeps exceptions only.  The built module (tools/common.py's
Runner) conjugates every lemma, and a lemma gets a row only for the cells
where the module and the source differ:

1. rows written from knowledge of the language (KNOWN): ir, whose source
   paradigm lacks the gerund and the participles, common irregular verbs the
   source lacks (dar, estar, vir, ler, oír), and corrections of source slips
   found in an audit of common verbs (FIXES);
2. every other cell of ../shared/sources/unimorph/glg.tsv.

Source cells are matched to our tags by their set of labels.  Kept out: the
negative imperative, the imperative of the 1st and 3rd persons (subjunctive
forms), and of the LGSPEC1/LGSPEC2 pairs the second.

The check conjugates every source lemma with the built module and counts the
source cells it reproduces; then the same by the rules alone (no rows);
then the cross-check: the table built without a fixed tenth of the lemmas,
and the share of that tenth's cells the rules (and the rows of the other
verbs) get right -- what a verb outside the table gets.
"""

import argparse
import collections
import pathlib
import sys
import shutil
import types

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
OUT = ROOT / "data" / "glg" / "overrides.tsv"

import module_rows  # noqa: E402
from common import Runner, cross_check, held_out, percent, unimorph, with_tables  # noqa: E402

SLOTS = [("1", "SG"), ("1", "PL"), ("2", "SG"), ("2", "PL"), ("3", "SG"), ("3", "PL")]
ROW_ORDER = [("1", "SG"), ("2", "SG"), ("3", "SG"), ("1", "PL"), ("2", "PL"), ("3", "PL")]
TENSES = ["V;IND;PRS", "V;IND;IPFV", "V;IND;PRET", "V;IND;PLUP", "V;IND;FUT", "V;COND",
          "V;SBJV;PRS", "V;SBJV;PST", "V;SBJV;FUT", "V;INF"]
PTCP = ["V;PTCP;MASC;SG", "V;PTCP;FEM;SG", "V;PTCP;MASC;PL", "V;PTCP;FEM;PL"]
TAGS = (["V;NFIN", "V;GER"] + PTCP + [f"{t};{p};{n}" for t in TENSES for p, n in SLOTS]
        + ["V;IMP;2;SG", "V;IMP;2;PL"])
assert len(TAGS) == 68

# ---- Rows from knowledge of the language ----------------------------------


def paradigm(**rows):
    """Cells from whole rows given as strings of six forms (1sg 2sg 3sg 1pl
    2pl 3pl) or single forms."""
    out = {}
    names = {"prs": "V;IND;PRS", "ipfv": "V;IND;IPFV", "pret": "V;IND;PRET", "plup": "V;IND;PLUP",
             "fut": "V;IND;FUT", "cond": "V;COND", "sprs": "V;SBJV;PRS", "spst": "V;SBJV;PST",
             "sfut": "V;SBJV;FUT", "inf": "V;INF"}
    for name, value in rows.items():
        if name in names:
            for (p, n), f in zip(ROW_ORDER, value.split()):
                out[f"{names[name]};{p};{n}"] = f
        elif name == "ptcp":
            for tag, f in zip(PTCP, value.split()):
                out[tag] = f
        elif name == "ger":
            out["V;GER"] = value
        elif name == "imp":
            out["V;IMP;2;SG"], out["V;IMP;2;PL"] = value.split()
        elif name == "nfin":
            out["V;NFIN"] = value
    return out


KNOWN = {
    # The source gives ir 90 cells but neither its gerund nor its participles.
    "ir": paradigm(
        nfin="ir", ger="indo", ptcp="ido ida idos idas",
        prs="vou vas vai imos ides van", ipfv="ía ías ía iamos iades ían",
        pret="fun fuches foi fomos fostes foron", plup="fora foras fora foramos forades foran",
        fut="irei irás irá iremos iredes irán", cond="iría irías iría iriamos iriades irían",
        sprs="vaia vaias vaia vaiamos vaiades vaian",
        spst="fose foses fose fósemos fósedes fosen",
        sfut="for fores for formos fordes foren", inf="ir ires ir irmos irdes iren",
        imp="vai ide"),
    "dar": paradigm(
        prs="dou dás dá damos dades dan", pret="dei deches deu demos destes deron",
        plup="dera deras dera deramos derades deran",
        sprs="dea deas dea deamos deades dean", spst="dese deses dese désemos désedes desen",
        sfut="der deres der dermos derdes deren", imp="dá dade"),
    "estar": paradigm(
        prs="estou estás está estamos estades están",
        pret="estiven estiveches estivo estivemos estivestes estiveron",
        plup="estivera estiveras estivera estiveramos estiverades estiveran",
        sprs="estea esteas estea esteamos esteades estean",
        spst="estivese estiveses estivese estivésemos estivésedes estivesen",
        sfut="estiver estiveres estiver estivermos estiverdes estiveren", imp="está estade"),
    "vir": paradigm(
        nfin="vir", ger="vindo", ptcp="vido vida vidos vidas",
        prs="veño vés vén vimos vindes veñen", ipfv="viña viñas viña viñamos viñades viñan",
        pret="vin viñeches veu viñemos viñestes viñeron",
        plup="viñera viñeras viñera viñeramos viñerades viñeran",
        fut="virei virás virá viremos viredes virán",
        cond="viría virías viría viriamos viriades virían",
        sprs="veña veñas veña veñamos veñades veñan",
        spst="viñese viñeses viñese viñésemos viñésedes viñesen",
        sfut="viñer viñeres viñer viñermos viñerdes viñeren", inf="vir vires vir virmos virdes viren",
        imp="ven vinde"),
    "ler": paradigm(
        nfin="ler", ger="lendo", ptcp="lido lida lidos lidas",
        prs="leo les le lemos ledes len", ipfv="lía lías lía liamos liades lían",
        pret="lin liches leu lemos lestes leron", plup="lera leras lera leramos lerades leran",
        fut="lerei lerás lerá leremos leredes lerán",
        cond="lería lerías lería leriamos leriades lerían",
        sprs="lea leas lea leamos leades lean", spst="lese leses lese lésemos lésedes lesen",
        sfut="ler leres ler lermos lerdes leren", inf="ler leres ler lermos lerdes leren",
        imp="le lede"),
    "oír": paradigm(
        nfin="oír", ger="oíndo", ptcp="oído oída oídos oídas",
        prs="oio oes oe oímos oídes oen", ipfv="oía oías oía oïamos oïades oían",
        pret="oín oíches oíu oímos oístes oíron", plup="oíra oíras oíra oiramos oirades oíran",
        fut="oirei oirás oirá oiremos oiredes oirán",
        cond="oiría oirías oiría oiriamos oiriades oirían",
        sprs="oia oias oia oiamos oiades oian", spst="oíse oíses oíse oísemos oísedes oísen",
        sfut="oír oíres oír oírmos oírdes oíren", inf="oír oíres oír oírmos oírdes oíren",
        imp="oe oíde"),
    # Irregular participles the source lacks.
    "facer": paradigm(ptcp="feito feita feitos feitas"),
    "ver": paradigm(ptcp="visto vista vistos vistas"),
    "abrir": paradigm(ptcp="aberto aberta abertos abertas"),
    "escribir": paradigm(ptcp="escrito escrita escritos escritas"),
    "cubrir": paradigm(ptcp="cuberto cuberta cubertos cubertas"),
    "traer": paradigm(ptcp="traído traída traídos traídas"),
    "caer": paradigm(ptcp="caído caída caídos caídas"),
    "rir": paradigm(ptcp="rido rida ridos ridas"),
}

# Source slips in common verbs, found in an audit: (lemma, tag) -> form, or
# None to drop the source's cell and leave it to the rules.
FIXES = {
    ("pór", "V;IND;PRS;3;PL"): "poñen",  # the source repeats the 3sg "pon"
    ("compor", "V;IND;PRS;3;PL"): "compoñen",
    ("seguir", "V;IMP;2;SG"): "segue",  # not *sige
    # ver's personal infinitive is filled with other verbs (rever, prever).
    **{("ver", f"V;INF;{p};{n}"): None for p, n in SLOTS},
}
# The imperative 2sg of the -ir verbs that change their stem vowel is the
# present 3sg (dorme, sente), never the unchanged stem of the source (durme,
# sinte); tinguir keeps its u (tingue).
IMPERATIVE_AS_3SG = ["consumir", "durmir", "fuxir", "mentir", "muxir", "pulir", "ruxir",
                     "sacudir", "sentir", "sufrir", "sumir", "tinguir", "tusir", "urdir", "xurdir"]
# servir closes its e to i like sentir (sirvo, sirva); subir and cubrir open
# their u to o like fuxir (sobe, cobre).
FIXES.update({
    ("servir", "V;IND;PRS;1;SG"): "sirvo",
    **{("servir", f"V;SBJV;PRS;{p};{n}"): "sirv" + e
       for (p, n), e in zip(ROW_ORDER, ["a", "as", "a", "amos", "ades", "an"])},
    **{(v, t): stem + e for v, stem in (("subir", "sob"), ("cubrir", "cobr"))
       for t, e in (("V;IND;PRS;2;SG", "es"), ("V;IND;PRS;3;SG", "e"),
                    ("V;IND;PRS;3;PL", "en"), ("V;IMP;2;SG", "e"))},
})
# The source writes the i, u of a hiatus without the accent that the
# spelling gives them where the stem is stressed (prohibo for prohíbo,
# tatuo for tatúo): the rules write it, so those cells are left to them.
for _verb in ["prohibir", "tatuar"]:
    for _p, _n in (("1", "SG"), ("2", "SG"), ("3", "SG"), ("3", "PL")):
        FIXES[(_verb, f"V;IND;PRS;{_p};{_n}")] = None
        FIXES[(_verb, f"V;SBJV;PRS;{_p};{_n}")] = None
    FIXES[(_verb, "V;IMP;2;SG")] = None
# The compounds of ter are written with the accent of a stressed last
# syllable: mantés, mantén (the source has mantes, manten).
TER_COMPOUNDS = ["abster", "ater", "conter", "deter", "entreter", "manter", "soster", "reter"]
for _verb in TER_COMPOUNDS:
    _stem = _verb[:-3]
    FIXES[(_verb, "V;IND;PRS;2;SG")] = _stem + "tés"
    FIXES[(_verb, "V;IND;PRS;3;SG")] = _stem + "tén"
    FIXES[(_verb, "V;IMP;2;SG")] = _stem + "tén"


# ---- The source -------------------------------------------------------------

LABELS = {
    frozenset({"IND", "PRS"}): "V;IND;PRS",
    frozenset({"IND", "PST", "IPFV"}): "V;IND;IPFV",
    frozenset({"IND", "PST", "PFV"}): "V;IND;PRET",
    frozenset({"IND", "PST", "PRF"}): "V;IND;PLUP",
    frozenset({"IND", "FUT"}): "V;IND;FUT",
    frozenset({"COND"}): "V;COND",
    frozenset({"SBJV", "PRS"}): "V;SBJV;PRS",
    frozenset({"SBJV", "PST", "IPFV"}): "V;SBJV;PST",
    frozenset({"SBJV", "FUT"}): "V;SBJV;FUT",
    frozenset({"NFIN"}): "V;INF",
}


def tag_of(features):
    """Our tag for a source cell's set of labels, or None."""
    if "LGSPEC2" in features:
        return None
    rest = set(features) - {"LGSPEC1"}
    head = next((h for h in ("V.CVB", "V.PTCP", "V") if h in rest), None)
    rest.discard(head)
    if head == "V.CVB" and rest == {"PRS"}:
        return "V;GER"
    if head == "V.PTCP" and "PST" in rest:
        g = "FEM" if "FEM" in rest else "MASC"
        n = "PL" if "PL" in rest else "SG"
        return f"V;PTCP;{g};{n}"
    if head != "V":
        return None
    if rest == {"NFIN"}:
        return "V;NFIN"
    person = next((p for p in "123" if p in rest), None)
    number = next((n for n in ("SG", "PL") if n in rest), None)
    if not person or not number:
        return None
    rest -= {person, number}
    if "IMP" in rest:
        if person == "2" and rest <= {"IMP", "POS"}:
            return f"V;IMP;2;{number}"
        return None
    key = LABELS.get(frozenset(rest))
    return f"{key};{person};{number}" if key else None


def read_source():
    paradigms = collections.defaultdict(dict)
    for lemma, cells in unimorph("glg").items():
        for form_, features in cells:
            tag = tag_of(features)
            if tag is None:
                continue
            # An explicit positive imperative wins over a bare one.
            if tag.startswith("V;IMP") and "POS" not in features and tag in paradigms[lemma]:
                continue
            paradigms[lemma][tag] = form_
    return paradigms


def target(paradigms, keep=lambda lemma: True):
    cells = _target(paradigms, keep)
    for lemma in IMPERATIVE_AS_3SG:
        if lemma in cells and keep(lemma) and "V;IND;PRS;3;SG" in cells[lemma]:
            cells[lemma]["V;IMP;2;SG"] = cells[lemma]["V;IND;PRS;3;SG"]
    return cells


def _target(paradigms, keep):
    """The cells the table must give: source cells, corrected by KNOWN and
    FIXES (of the lemmas `keep` admits)."""
    cells = {lemma: dict(p) for lemma, p in paradigms.items()}
    for lemma, known in KNOWN.items():
        if keep(lemma):
            cells.setdefault(lemma, {}).update(known)
    for (lemma, tag), f in FIXES.items():
        if not keep(lemma):
            continue
        if f is None:
            cells.get(lemma, {}).pop(tag, None)
        else:
            cells.setdefault(lemma, {})[tag] = f
    return cells


def build_rows(cells):
    """Rows keep a cell only where the module without the row differs (the
    infinitive column is the word itself: the table gives it no cell).
    Shorter words go first, since a verb without a row may follow the one
    it is built on (manter on ter, compor on pór)."""
    return module_rows.build_rows("glg", cells, table_text, module_cell,
                                    shown=lambda tag: tag != "V;NFIN")


HEADER = """\
# Galician row override table: one line per infinitive, then one cell per
# feature tag in the column order below (infinitive, gerund, the four
# participle forms, then present, imperfect, preterite, pluperfect, future,
# conditional, present, imperfect and future subjunctive and the personal
# infinitive in the persons 1sg 1pl 2sg 2pl 3sg 3pl, then the imperative 2sg
# and 2pl).  A cell "-" (or empty) is left to the rules; any other cell wins
# over the rule-built form.  A verb has a line only where the rules miss.
# Rows: the cells of the UniMorph Galician paradigms that the rules do not
# reproduce (of LGSPEC1/LGSPEC2 pairs the first; the negative imperative and
# the imperative of the 1st and 3rd persons are left out), ir, dar, estar,
# vir, ler and oir and the participles the source lacks (feito, visto,
# aberto, escrito ...) written from knowledge of the language, and
# corrections of source slips (seguir: segue; ter compounds: mantén; the
# imperative of durmir, sentir, fuxir ...: dorme, sente, foxe; servir: sirvo,
# sirva; subir, cubrir: sobe, cobre).
# Generated by tools/glg_overrides.py.  Source: UniMorph Galician (glg),
# CC BY-SA 3.0; the derived table is shared under the same licence.
"""


def table_text(rows):
    lines = [HEADER.replace("oir", "oír"), "# infinitive\t" + "\t".join(TAGS) + "\n"]
    for lemma in sorted(rows):
        lines.append("\t".join([lemma] + [rows[lemma].get(t, "-") for t in TAGS]) + "\n")
    return "".join(lines)


def write(rows):
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text(table_text(rows), encoding="utf-8")
    print(f"{OUT.relative_to(ROOT)}: {len(rows)} rows, "
          f"{sum(len(r) for r in rows.values())} cells")


def module_cell(r, tag):
    if tag == "V;NFIN":
        return r.infinitive
    if tag == "V;GER":
        return r.gerund
    if tag in PTCP:
        return r.participle[PTCP.index(tag)]
    if tag.startswith("V;IMP"):
        return r.imperative[0 if tag.endswith("SG") else 1]
    parts = tag.split(";")
    key, slot = ";".join(parts[:-2]), ROW_ORDER.index((parts[-2], parts[-1]))
    field = ["present", "imperfect", "preterite", "pluperfect", "future", "conditional",
             "present_subjunctive", "imperfect_subjunctive", "future_subjunctive",
             "personal_infinitive"][TENSES.index(key)]
    return getattr(r, field)[slot]


def result_of(attributes):
    """The module's answer as an object with the table's attributes, or None
    for a refused word."""
    return None if "error" in attributes else types.SimpleNamespace(**attributes)


def score_lemma(lemma, attributes, cells):
    """(agree, total) over the source cells of one lemma (the infinitive is
    the word itself and not counted)."""
    r = result_of(attributes)
    tags = [t for t in cells if t != "V;NFIN"]
    return sum(r is not None and module_cell(r, t) == cells[t] for t in tags), len(tags)


def misses(results, cells, limit):
    out = []
    for lemma in sorted(cells):
        r = result_of(results[lemma])
        for tag, f in cells[lemma].items():
            got = module_cell(r, tag) if r else None
            if tag != "V;NFIN" and got != f:
                out.append(f"  {lemma} {tag}: {got} != {f}")
    return out[:limit]


def total_score(results, cells):
    agree = total = 0
    for lemma, c in cells.items():
        a, t = score_lemma(lemma, results[lemma], c)
        agree += a
        total += t
    return agree, total


def check(paradigms, verbose):
    cells = target(paradigms)
    source_cells = {l: p for l, p in cells.items() if l in paradigms}
    # The module over the committed table.
    results = Runner().conjugate("glg", list(cells))
    print(f"glg module: {percent(*total_score(results, source_cells))} source cells over "
          f"{len(source_cells)} lemmas")
    print("\n".join(misses(results, source_cells, 10 if verbose else 0)) or "", end="")
    # The rules alone: the module over an empty table.
    empty = with_tables({"glg/overrides.tsv": table_text({})})
    try:
        alone = Runner(empty).conjugate("glg", list(source_cells))
    finally:
        shutil.rmtree(empty, ignore_errors=True)
    print(f"glg rules alone: {percent(*total_score(alone, source_cells))}")
    # The cross-check: the table built without the held-out tenth (neither
    # its source cells nor its rows from knowledge).

    def write_tables(kept):
        return {"glg/overrides.tsv":
                table_text(build_rows(target(kept, keep=lambda l: not held_out(l))))}

    source = {l: p for l, p in paradigms.items()}
    expected = {l: source_cells[l] for l in source}

    missed = {}

    def score(lemma, attributes, _paradigm):
        missed[lemma] = misses({lemma: attributes}, {lemma: expected[lemma]}, 100)
        return score_lemma(lemma, attributes, expected[lemma])

    agree, total, n = cross_check("glg", source, write_tables, score)
    print(f"glg cross-check ({n} held-out lemmas): {percent(agree, total)}")
    if verbose:
        for lemma in sorted(missed, key=lambda l: -len(missed[l])):
            if missed[lemma]:
                print(f"  {lemma}: {len(missed[lemma])} missed")
                print("\n".join(missed[lemma][:6]))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="only check, do not write the table")
    ap.add_argument("-v", "--verbose", action="store_true", help="list cells the module misses")
    args = ap.parse_args()
    paradigms = read_source()
    if not args.check:
        write(build_rows(target(paradigms)))
    check(paradigms, args.verbose)


if __name__ == "__main__":
    sys.exit(main())
