"""Generates data/cym/overrides.tsv and checks the Welsh rules against UniMorph.

    python tools/cym_overrides.py            # write the table, then check
    python tools/cym_overrides.py --check    # check only (needs the built module)

The table is the Welsh row override table: the verbal noun, then one field
per feature tag (43 columns, in the order of TAGS); "-" leaves the cell to
the rules.  Its rows:

1. every literary ("V;LIT;...") cell, verbal noun and participle of the
   UniMorph Welsh paradigms that the module's own rules, run without a table
   (through tools/common.py), do not reproduce; gweld keeps every cell and
   canu its vowel-affected cells (ceni, cân, cenais ...), as the tables have
   always shown them; dysgu and darllen are the rules' own verbs and have
   no row;
2. common irregular verbs the source lacks (bod, dod, gwneud, cael,
   gwybod, rhoi) and mynd, whose source tenses are shifted by one column,
   written from knowledge of the literary language; "—" marks a form the verb lacks
   (no participle, cael has no imperative).
3. common verbs whose stem their verbal noun's shape does not give
   (cyrraedd -> cyrhaedd-, cynnal -> cynhali-, dianc -> dihang-, chwerthin
   -> chwardd-, derbyn -> derbyni-, arwain -> arweini-): the regular endings
   on the stem known for them.

Source participles that run two forms together (canedigcanadwy) are read
as their first form (canedig).

The colloquial "V;COL;..." cells of the source are not used.
"""

import argparse
import collections
import pathlib
import shutil
import sys

import common

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "cym" / "overrides.tsv"

PERSONS = ["1;SG", "2;SG", "3;SG", "1;PL", "2;PL", "3;PL"]
TAGS = [f"V;LIT;{p};{t}" for t in ("IND;PRS", "IND;IPFV", "IND;PST", "IND;PST;PFV", "SBJV")
        for p in PERSONS + ["4"]]
TAGS += ["V;LIT;2;SG;IMP", "V;LIT;3;SG;IMP", "V;LIT;1;PL;IMP", "V;LIT;2;PL;IMP",
         "V;LIT;3;PL;IMP", "V;LIT;4;IMP", "V;V.MSDR", "V;V.PTCP"]

# Verbs whose row keeps the source cells the rules also give.
WHOLE = {"gweld": None,
         "canu": {"V;LIT;2;SG;IND;PRS", "V;LIT;3;SG;IND;PRS", "V;LIT;2;PL;IMP",
                  "V;LIT;4;IND;PRS", "V;LIT;4;IND;IPFV", "V;LIT;1;SG;IND;PST",
                  "V;LIT;2;SG;IND;PST", "V;LIT;2;SG;SBJV"}}
NO_ROW = {"dysgu", "darllen"}

NONE = "—"


def tense(forms):
    return forms.split()


# From knowledge of the literary language: present (future), imperfect,
# preterite, pluperfect and subjunctive in 1sg 2sg 3sg 1pl 2pl 3pl and the
# impersonal; the imperative 2sg 3sg 1pl 2pl 3pl impersonal; the participle.
KNOWN = {
    "bod": (
        "wyf wyt yw ŷm ych ŷnt ydys "
        "oeddwn oeddit oedd oeddem oeddech oeddynt oeddid "
        "bûm buost bu buom buoch buont buwyd "
        "buaswn buasit buasai buasem buasech buasent buasid "
        "bwyf bych bo bôm boch bônt bydder "
        "bydd bydded byddwn byddwch byddent bydder", NONE),
    "mynd": (
        "af ei â awn ewch ânt eir "
        "awn ait âi aem aech aent eid "
        "euthum aethost aeth aethom aethoch aethant aethpwyd "
        "aethwn aethit aethai aethem aethech aethent aethid "
        "elwyf elych êl elom eloch elont eler "
        "dos aed awn ewch aent aer", NONE),
    "rhoi": (
        "rhoddaf rhoddi rhydd rhoddwn rhoddwch rhoddant rhoddir "
        "rhoddwn rhoddit rhoddai rhoddem rhoddech rhoddent rhoddid "
        "rhoddais rhoddaist rhoddodd rhoesom rhoesoch rhoesant rhoddwyd "
        "rhoeswn rhoesit rhoesai rhoesem rhoesech rhoesent rhoesid "
        "rhoddwyf rhoddych rhoddo rhoddom rhoddoch rhoddont rhodder "
        "rho rhodded rhoddwn rhoddwch rhoddent rhodder", "rhoddedig"),
    "dod": (
        "deuaf deui daw deuwn deuwch deuant deuir "
        "deuwn deuit deuai deuem deuech deuent deuid "
        "deuthum daethost daeth daethom daethoch daethant daethpwyd "
        "daethwn daethit daethai daethem daethech daethent daethid "
        "delwyf delych dêl delom deloch delont deler "
        "tyred deued deuwn deuwch deuent deuer", NONE),
    "gwneud": (
        "gwnaf gwnei gwna gwnawn gwnewch gwnânt gwneir "
        "gwnawn gwnait gwnâi gwnaem gwnaech gwnaent gwneid "
        "gwneuthum gwnaethost gwnaeth gwnaethom gwnaethoch gwnaethant gwnaethpwyd "
        "gwnaethwn gwnaethit gwnaethai gwnaethem gwnaethech gwnaethent gwnaethid "
        "gwnelwyf gwnelych gwnêl gwnelom gwneloch gwnelont gwneler "
        "gwna gwnaed gwnawn gwnewch gwnaent gwneler", NONE),
    "cael": (
        "caf cei caiff cawn cewch cânt ceir "
        "cawn cait câi caem caech caent ceid "
        "cefais cefaist cafodd cawsom cawsoch cawsant cafwyd "
        "cawswn cawsit cawsai cawsem cawsech cawsent cawsid "
        "caffwyf ceffych caffo caffom caffoch caffont caffer "
        f"{NONE} {NONE} {NONE} {NONE} {NONE} {NONE}", NONE),
    "gwybod": (
        "gwn gwyddost gŵyr gwyddom gwyddoch gwyddant gwyddys "
        "gwyddwn gwyddit gwyddai gwyddem gwyddech gwyddent gwyddid "
        "gwybûm gwybuost gwybu gwybuom gwybuoch gwybuont gwybuwyd "
        "gwybuaswn gwybuasit gwybuasai gwybuasem gwybuasech gwybuasent gwybuasid "
        "gwypwyf gwypych gwypo gwypom gwypoch gwypont gwyper "
        "gwybydd gwybydded gwybyddwn gwybyddwch gwybyddent gwybydder", NONE),
}

# Common verbs whose stem the verbal noun's shape does not give (an h
# before the stressed syllable, a stem of its own), from knowledge of the
# literary language: the stem, the stem before the affecting endings (-i,
# -ir, -id, -ais, -aist, -wch, -ych), the 3sg present, the 2sg imperative
# and the participle.  Their rows are the regular endings on that stem.
STEMS = {
    "cyrraedd": ("cyrhaedd", "cyrhaedd", "cyrraedd", "cyrraedd", "cyrhaeddedig"),
    "cynnal": ("cynhali", "cynheli", "cynnal", "cynnal", "cynhaliedig"),
    "dianc": ("dihang", "diheng", "dianc", "dianc", NONE),
    "chwerthin": ("chwardd", "chwerdd", "chwardd", "chwardd", NONE),
    "derbyn": ("derbyni", "derbyni", "derbyn", "derbyn", "derbyniedig"),
    "arwain": ("arweini", "arweini", "arwain", "arwain", "arweiniedig"),
}

ENDINGS = [
    ["af", "i", "", "wn", "wch", "ant", "ir"],
    ["wn", "it", "ai", "em", "ech", "ent", "id"],
    ["ais", "aist", "odd", "asom", "asoch", "asant", "wyd"],
    ["aswn", "asit", "asai", "asem", "asech", "asent", "asid"],
    ["wyf", "ych", "o", "om", "och", "ont", "er"],
    ["", "ed", "wn", "wch", "ent", "er"],
]
AFFECTING = {"i", "ir", "id", "ais", "aist", "wch", "ych"}


def stem_row(lemma):
    """The row of a verb of STEMS: the endings on its stem (an i-stem takes no
    second i and -ech for -ych), the endless cells as given."""
    stem, affected, third, imperative, participle = STEMS[lemma]
    cells = []
    for table, endings in enumerate(ENDINGS):
        for person, ending in enumerate(endings):
            if ending == "":
                cells.append(third if table == 0 else imperative)
                continue
            base = affected if ending in AFFECTING else stem
            if stem.endswith("i"):
                ending = ending[1:] if ending.startswith("i") else "ech" if ending == "ych" else ending
            cells.append(base + ending)
    return cells + [lemma, participle]


HEADER = """\
# Welsh row override table: one line per verbal noun, then one cell per
# feature tag in the column order below (the literary present, imperfect,
# preterite, pluperfect and subjunctive in 1sg 2sg 3sg 1pl 2pl 3pl and the
# impersonal "4", the imperative, the verbal noun, the participle).  A cell
# "-" (or empty) is left to the rules; "—" marks a form the verb lacks; any
# other cell wins over the rule-built form.
# Rows: the cells of the UniMorph Welsh paradigms (literary cells only) that
# the rules do not reproduce (gweld with every cell, canu with its
# vowel-affected cells); then bod, dod, gwneud, cael, gwybod, rhoi and mynd
# (whose source tenses are shifted by a column), written from knowledge of
# the literary language (myned, dyfod, gwneuthur as mynd, dod, gwneud); then cyrraedd, cynnal, dianc, chwerthin, derbyn and
# arwain, the regular endings on the stem known for them.
# Generated by tools/cym_overrides.py.  Sources: UniMorph Welsh (cym),
# CC BY-SA 3.0; the derived table is shared under the same licence.
"""

TAG_OF = {common.features(t): t for t in TAGS}


# The source's mynd has its literary tenses shifted by one column (the
# imperfect under the present, the preterite under the imperfect ...): it
# is kept out and written from knowledge.
KEPT_OUT = {"mynd"}


def participle(form):
    """Some source participles run two forms together (canedigcanadwy):
    the participle in -edig is the first."""
    i = form.find("edig")
    return form[:i + 4] if i >= 0 else form


def read_source():
    paradigms = collections.defaultdict(dict)
    for lemma, paradigm in common.unimorph("cym").items():
        if lemma in KEPT_OUT:
            continue
        for form, features in paradigm:
            tag = TAG_OF.get(features)
            if tag:
                if tag == "V;V.PTCP":
                    form = participle(form)
                paradigms[lemma].setdefault(tag, form)
    return dict(sorted(paradigms.items()))


def cells_of(table):
    return [*table.present, *table.imperfect, *table.preterite, *table.pluperfect,
            *table.subjunctive, *table.imperative, table.verbal_noun, table.participle]


def rules_alone(lemmas):
    data_dir = common.with_tables(common.empty_tables("cym"))
    try:
        results = common.Runner(data_dir).conjugate("cym", lemmas)
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    return {lemma: (cells_of(t) if (t := common.table(a)) else None) for lemma, a in results.items()}


# The literary verbal nouns of three of them, conjugated like them.
ALIASES = {"myned": "mynd", "dyfod": "dod", "gwneuthur": "gwneud"}


def known_row(lemma):
    forms, participle = KNOWN[ALIASES.get(lemma, lemma)]
    cells = tense(forms) + [lemma, participle]
    assert len(cells) == len(TAGS), lemma
    return cells


def table_text(paradigms, known=(*KNOWN, *ALIASES), stems=tuple(STEMS)):
    rules = rules_alone(sorted(paradigms))
    rows = {}
    for lemma, cells in paradigms.items():
        if lemma in NO_ROW:
            continue
        row = ["-"] * len(TAGS)
        for tag, form in cells.items():
            i = TAGS.index(tag)
            keep = WHOLE.get(lemma, set()) if lemma in WHOLE else set()
            if form != rules[lemma][i] or (lemma in WHOLE and (keep is None or tag in keep)):
                row[i] = form
        if any(c != "-" for c in row):
            rows[lemma] = row
    for lemma in known:
        rows.setdefault(lemma, known_row(lemma))
    for lemma in stems:
        rows.setdefault(lemma, stem_row(lemma))
    text = HEADER + "# lemma\t" + "\t".join(TAGS) + "\n"
    text += "".join("\t".join([lemma] + cells) + "\n" for lemma, cells in sorted(rows.items()))
    return text, rows


def tables(kept):
    return {"cym/overrides.tsv": table_text(kept, [k for k in (*KNOWN, *ALIASES)
                                                   if not common.held_out(k)],
                                            [k for k in STEMS if not common.held_out(k)])[0]}


def score(lemma, table, cells):
    if table is None:
        return 0, len(cells)
    built = dict(zip(TAGS, cells_of(table)))
    return sum(built[tag] == form for tag, form in cells.items()), len(cells)


def generate(paradigms):
    text, rows = table_text(paradigms)
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text(text, encoding="utf-8")
    print(f"{OUT.relative_to(ROOT)}: {len(rows)} rows ({len(KNOWN) + len(ALIASES) + len(STEMS)} from knowledge)")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="only check, do not write the table")
    args = ap.parse_args()
    paradigms = read_source()
    if not args.check:
        generate(paradigms)
    common.report("cym", common.figures("cym", paradigms, tables, score))


if __name__ == "__main__":
    sys.exit(main())
