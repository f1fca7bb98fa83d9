#!/usr/bin/env python3
"""The Dutch verb lexicon, generated from the UniMorph Dutch paradigms.

    python tools/nld_lexicon.py           writes data/nld/prefixes.tsv and
                                          data/nld/lexicon.tsv
    python tools/nld_lexicon.py --check   compares the installed module with
                                          every source cell (three figures)

For every source verb the module itself is run (common.Runner) and a
lexicon field is kept only where the source form differs from what the
rules (with the fields already kept) give: the table
holds strong, mixed and irregular verbs, the participles of separable verbs
and of verbs that merely begin like an unstressed prefix, the -ën verbs and
every other cell the rules miss.  Common verbs that the source lacks are
written by hand in CURATED, from the standard grammar of Dutch.
"""

import argparse
import collections
import hashlib
import pathlib
import shutil
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "nld" / "lexicon.tsv"
PREFIXES = ROOT / "data" / "nld" / "prefixes.tsv"
import common  # noqa: E402

UNIMORPH = common.sources_dir() / "nld.tsv"

FIELDS = ("stem", "pres", "past_sg", "past_pl", "pp", "imp", "prespart")

# Source tags -> (attribute, index) of the module's table.
CELLS = {
    "V;IND;PRS;1;SG": ("present", 0),
    "V;IND;PRS;2;SG": ("present", 1),
    "V;IND;PRS;3;SG": ("present", 2),
    "V;IND;PRS;PL": ("present", 3),
    "V;IND;PST;1;SG": ("past", 0),
    "V;IND;PST;2;SG": ("past", 0),
    "V;IND;PST;3;SG": ("past", 0),
    "V;IND;PST;PL": ("past", 1),
    "V.PTCP;PST": ("past_participle", None),
    "V;IMP;SG": ("imperative", None),
}

def accepted(word):
    return word != "" and all(
        ("a" <= c <= "z") or c in "'-\u2019" or (ord(c) >= 0xAA and c.isalpha()) for c in word)


# ---- the rules of the conjugator -------------------------------------------

def module_tables(rows, lemmas):
    """{lemma: the module's result (attribute -> value), None when it is
    refused} for `lemmas` conjugated with the lexicon `rows`."""
    data_dir = common.with_tables({"nld/lexicon.tsv": table_text(rows)})
    try:
        results = common.Runner(data_dir).conjugate("nld", sorted(lemmas))
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    return {lemma: None if "error" in r else r for lemma, r in results.items()}


def cell(table, tag):
    attr, index = CELLS[tag]
    value = table[attr]
    return value if index is None else value[index]


# ---- source and rows ----------------------------------------------------------

def held_out(lemma):
    """The fixed tenth of the source lemmas left out for the cross-check."""
    return hashlib.sha1(lemma.encode("utf-8")).digest()[0] % 10 == 0


def read_source():
    paradigms = collections.defaultdict(dict)
    for line in UNIMORPH.read_text(encoding="utf-8").splitlines():
        fields = line.split("\t")
        if len(fields) >= 3 and fields[2] in CELLS:
            paradigms[fields[0]][fields[2]] = fields[1]
    for (lemma, tag), form in SOURCE_FIXES.items():
        paradigms[lemma][tag] = form
    for lemma, cells in paradigms.items():
        particle = separable_particle(lemma, cells.get("V.PTCP;PST", ""))
        if particle:
            for tag in FINITE:
                if cells.get(tag, "").startswith(particle):
                    cells[tag] = f"{cells[tag][len(particle):]} {particle}"
    return paradigms


# Source cells that are not the standard spelling: the d of the stem stays
# in writing (ik snijd, ik verhoud); zich overeten (to overeat) is
# inseparable, overeten in the participle.
SOURCE_FIXES = {
    ("snijden", "V;IND;PRS;1;SG"): "snijd", ("snijden", "V;IMP;SG"): "snijd",
    ("besnijden", "V;IND;PRS;1;SG"): "besnijd", ("besnijden", "V;IMP;SG"): "besnijd",
    ("verhouden", "V;IND;PRS;1;SG"): "verhoud", ("verhouden", "V;IMP;SG"): "verhoud",
    ("overeten", "V.PTCP;PST"): "overeten",
}

# ---- separable verbs ------------------------------------------------------------

# The particles of separable verbs: the always separable ones and those
# that are separable only when stressed (AMBIGUOUS).
PARTICLES = ("aan", "af", "bij", "binnen", "buiten", "dicht", "heen", "in", "langs", "los",
             "mee", "na", "neer", "op", "rond", "samen", "tegen", "terug", "thuis", "toe",
             "uit", "vast", "voorbij", "weg")
AMBIGUOUS = ("achter", "door", "om", "onder", "over", "voor")

# The cells in which the particle of a separable verb follows the finite
# form as a word of its own (the source writes them joined, as after dat).
FINITE = [tag for tag in CELLS if tag != "V.PTCP;PST"]


def separable_particle(lemma, participle):
    """The particle of a source verb that its participle shows separable
    (ge- after the particle: overgeslagen), or ""."""
    for particle in sorted(PARTICLES + AMBIGUOUS, key=len, reverse=True):
        if not (lemma.startswith(particle) and participle.startswith(particle + "ge")):
            continue
        # a base in ge- keeps its own ge- when the prefix is inseparable
        # (omgeven): the separable participle has ge- twice (opgegeven)
        base = lemma[len(particle):]
        if base.startswith("ge") and not participle.startswith(particle + "gege"):
            continue
        return particle
    return ""


# Common verbs with a prefix that is separable or not by stress, from the
# standard grammar of Dutch: those that go against their prefix's usual way
# (door-, om-, achter-, voor- mostly separable; over-, onder- mostly not).
HAND_INSEPARABLE = """
doorgronden doorzien doorstaan doorkruisen doorweken doorspekken
omarmen omringen omsingelen omvatten omhelzen omzeilen omschrijven omgeven omsluiten
omcirkelen omlijsten omheinen omwikkelen
achtervolgen achterhalen
voorspellen voorzien voorvoelen
"""
HAND_SEPARABLE = """
overstappen oversteken overnemen overmaken overdragen overgaan overblijven overhouden
overzetten overschrijven overdoen overlopen overplaatsen overschakelen overkomen overgeven
overhebben overhalen overbrengen overwerken overkoken overtypen
onderduiken onderbrengen onderdompelen
"""


def prefix_rows(paradigms):
    """lemma -> separable (True) or not, for the verbs whose prefix is
    separable or not by stress: the source's verbs as their participles
    show them, then the common verbs written above."""
    rows = {}
    for lemma in HAND_INSEPARABLE.split():
        rows[lemma] = False
    for lemma in HAND_SEPARABLE.split():
        rows[lemma] = True
    for lemma, cells in paradigms.items():
        prefix = next((p for p in AMBIGUOUS if lemma.startswith(p)), None)
        if prefix is None or len(lemma) < len(prefix) + 4 or "V.PTCP;PST" not in cells:
            continue
        rows[lemma] = bool(separable_particle(lemma, cells["V.PTCP;PST"]))
    return rows


PREFIX_HEADER = """\
# Dutch verbs whose prefix (achter, door, om, onder, over, voor) is
# separable when stressed (doorlopen: ik loop door, doorgelopen) and
# inseparable when the verb is (doorlopen: ik doorloop, doorlopen): whether
# each is separable.  A verb that is not listed follows its prefix's usual
# way.
#
# Generated by tools/nld_lexicon.py: the verbs of the UniMorph Dutch
# paradigms (CC BY-SA 3.0, https://creativecommons.org/licenses/by-sa/3.0/)
# as their participles show them (overgeslagen, overleefd), and common verbs
# written in the generator from the standard grammar of Dutch.
# lemma\tseparable or inseparable
"""


def write_prefixes(paradigms):
    rows = prefix_rows(paradigms)
    with PREFIXES.open("w", encoding="utf-8", newline="\n") as out:
        out.write(PREFIX_HEADER)
        for lemma in sorted(rows):
            out.write(f"{lemma}\t{'separable' if rows[lemma] else 'inseparable'}\n")
    return rows


def source_fields(lemma, cells):
    """The eight fields as the source gives them."""
    pl = cells["V;IND;PRS;PL"]
    return {
        "stem": cells["V;IND;PRS;1;SG"],
        "pres": (cells["V;IND;PRS;1;SG"], cells["V;IND;PRS;2;SG"], cells["V;IND;PRS;3;SG"],
                 pl, pl, pl),
        "past_sg": cells["V;IND;PST;3;SG"],
        "past_pl": cells["V;IND;PST;PL"],
        "pp": cells["V.PTCP;PST"],
        "imp": cells["V;IMP;SG"],
    }


def hand_rows():
    """lemma -> the wanted fields of the hand-written lines."""
    wanted = {}
    for line in HAND.strip().splitlines():
        lemma, past_sg, past_pl, pp, *rest = line.split()
        fields = {"past_sg": past_sg, "past_pl": past_pl, "pp": pp}
        for item in rest:
            key, value = item.split("=")
            fields[key] = tuple(value.split(",")) if key == "pres" else value
        wanted[lemma] = fields
    return wanted


def wanted_tables(hand):
    """{lemma: the cells a hand-written verb stands for}: the module's forms
    with its stem and present, then its past, participle and imperative."""
    tables = module_tables({lemma: {k: v for k, v in fields.items() if k in ("stem", "pres")}
                            for lemma, fields in hand.items()}, hand)
    out = {}
    for lemma, fields in hand.items():
        table = dict(tables[lemma])
        table["past"] = [fields["past_sg"], fields["past_pl"]]
        table["past_participle"] = fields["pp"]
        if "imp" in fields:
            table["imperative"] = fields["imp"]
        out[lemma] = table_cells(table)
    return out


def table_cells(table):
    return {tag: cell(table, tag) for tag in CELLS}


# Each field of a row in turn, with the module's value it is weighed against
# (the stem is the 1sg present while the row gives no present).
ROW_FIELDS = (("stem", lambda t: t["present"][0]), ("pres", lambda t: tuple(t["present"])),
              ("past_sg", lambda t: t["past"][0]), ("past_pl", lambda t: t["past"][1]),
              ("pp", lambda t: t["past_participle"]), ("imp", lambda t: t["imperative"]))


def build_rows(paradigms, keep=lambda lemma: True):
    rows = {lemma: dict(row) for lemma, row in VERBATIM.items()}
    sources = {lemma: cells for lemma, cells in paradigms.items()
               if keep(lemma) and accepted(lemma) and lemma not in VERBATIM}
    sources.update(wanted_tables(hand_rows()))
    # Shorter lemmas first: a word without a line is built on a shorter verb
    # of the table after a prefix (bekruipen on kruipen), so the verbs of
    # one length are weighed together against the rows kept so far.
    by_length = collections.defaultdict(list)
    for lemma in sources:
        by_length[len(lemma)].append(lemma)
    for length in sorted(by_length):
        group = sorted(by_length[length])
        tables = module_tables(rows, group)
        missed = [lemma for lemma in group if tables[lemma] is None
                  or table_cells(tables[lemma]) != sources[lemma]]
        new = {lemma: {} for lemma in missed}
        # Each field in turn, kept only where the rules (with the fields
        # kept so far) give something else.
        for field, value in ROW_FIELDS:
            tables = module_tables({**rows, **new}, missed)
            for lemma in missed:
                want = source_fields(lemma, sources[lemma])[field]
                if tables[lemma] is None or value(tables[lemma]) != want:
                    new[lemma][field] = want
        rows.update(new)
    return rows


# Common verbs that the source lacks, written from the standard grammar of
# Dutch: lemma, then past singular, past plural and participle, then any of
# stem=, pres= (six forms), imp=, prespart= where the rules need them.  The
# first three rows are written exactly as they stand, every field filled.
VERBATIM = {
    "zijn": {"stem": "ben", "pres": ("ben", "bent", "is", "zijn", "zijn", "zijn"),
             "past_sg": "was", "past_pl": "waren", "pp": "geweest", "imp": "wees",
             "prespart": "zijnd"},
    "kunnen": {"stem": "kan", "pres": ("kan", "kunt", "kan", "kunnen", "kunnen", "kunnen"),
               "past_sg": "kon", "past_pl": "konden", "pp": "gekund", "imp": "kun",
               "prespart": "kunnend"},
    "zullen": {"stem": "zal", "pres": ("zal", "zult", "zal", "zullen", "zullen", "zullen"),
               "past_sg": "zou", "past_pl": "zouden", "prespart": "zullend"},
}

HAND = """
worden werd werden geworden
mogen mocht mochten gemogen stem=mag pres=mag,mag,mag,mogen,mogen,mogen
gaan ging gingen gegaan stem=ga pres=ga,gaat,gaat,gaan,gaan,gaan
komen kwam kwamen gekomen stem=kom
doen deed deden gedaan stem=doe pres=doe,doet,doet,doen,doen,doen
staan stond stonden gestaan stem=sta pres=sta,staat,staat,staan,staan,staan
slaan sloeg sloegen geslagen stem=sla pres=sla,slaat,slaat,slaan,slaan,slaan
liggen lag lagen gelegen
zitten zat zaten gezeten
geven gaf gaven gegeven
zeggen zei zeiden gezegd
laten liet lieten gelaten
weten wist wisten geweten
houden hield hielden gehouden
brengen bracht brachten gebracht
kopen kocht kochten gekocht
vragen vroeg vroegen gevraagd
lopen liep liepen gelopen
rijden reed reden gereden
vallen viel vielen gevallen
eten at aten gegeten
trekken trok trokken getrokken
kiezen koos kozen gekozen
vliegen vloog vlogen gevlogen
bieden bood boden geboden
schieten schoot schoten geschoten
sterven stierf stierven gestorven
bergen borg borgen geborgen
jagen joeg joegen gejaagd
waaien woei woeien gewaaid
scheppen schiep schiepen geschapen
heten heette heetten geheten
vangen ving vingen gevangen
roepen riep riepen geroepen
wassen waste wasten gewassen
bakken bakte bakten gebakken
laden laadde laadden geladen
malen maalde maalden gemalen
zouten zoutte zoutten gezouten
blazen blies bliezen geblazen
graven groef groeven gegraven
varen voer voeren gevaren
wegen woog wogen gewogen
bewegen bewoog bewogen bewogen
treden trad traden getreden
vergeten vergat vergaten vergeten
genezen genas genazen genezen
bidden bad baden gebeden
zweren zwoer zwoeren gezworen
scheren schoor schoren geschoren
zuigen zoog zogen gezogen
kijken keek keken gekeken
lijken leek leken geleken
wijzen wees wezen gewezen
bijten beet beten gebeten
stijgen steeg stegen gestegen
zwijgen zweeg zwegen gezwegen
prijzen prees prezen geprezen
buigen boog bogen gebogen
gieten goot goten gegoten
binden bond bonden gebonden
dwingen dwong dwongen gedwongen
zinken zonk zonken gezonken
schenken schonk schonken geschonken
werven wierf wierven geworven
treffen trof troffen getroffen
breken brak braken gebroken
steken stak staken gestoken
stelen stal stalen gestolen
bevelen beval bevalen bevolen
wijken week weken geweken
denken dacht dachten gedacht
zoeken zocht zochten gezocht
bellen belde belden gebeld
geeuwen geeuwde geeuwden gegeeuwd
bedelen bedelde bedelden gebedeld stem=bedel
bezemen bezemde bezemden gebezemd stem=bezem
niezen niesde niesden geniesd
nagelen nagelde nagelden genageld stem=nagel
"""


# ---- output -------------------------------------------------------------------

HEADER = """\
# Dutch verb lexicon: the strong, mixed and irregular verbs and every other
# verb whose forms the stem rules, the 't kofschip endings and the ge- rule
# of the conjugator get wrong (separable and prefixed participles, loans,
# -ën verbs), with only the fields that differ; "-" = by rule.  The
# present field holds the six forms ik, jij, hij, wij, jullie, zij.
# Words without a line of their own are built from a verb of this table
# after a prefix (bekruipen, opstaan) or guessed from their shape.
#
# Generated by tools/nld_lexicon.py from the Dutch verb paradigms of
# UniMorph (CC BY-SA 3.0, https://creativecommons.org/licenses/by-sa/3.0/):
# for each source verb the rules are run and only the fields that differ
# are kept.  Common verbs that the source lacks (zijn, kunnen, zullen,
# gaan, komen, doen, lopen ...) are written by hand in the generator from
# the standard grammar of Dutch.
"""
COLUMNS = "# lemma\tstem\tpres\tpast_sg\tpast_pl\tpp\timp\tprespart\n"


def line_of(lemma, row):
    fields = [lemma]
    for name in FIELDS:
        value = row.get(name)
        fields.append(",".join(value) if name == "pres" and value else (value or "-"))
    return "\t".join(fields)


def table_text(rows):
    lines = [line_of(lemma, rows[lemma]) for lemma in sorted(rows)]
    for line in lines:  # the format the reader expects
        fields = line.split("\t")
        assert len(fields) == 8 and all(fields), line
        assert fields[2] == "-" or len(fields[2].split(",")) == 6, line
    return HEADER + COLUMNS + "".join(line + "\n" for line in lines)


def write(rows):
    TABLE.parent.mkdir(parents=True, exist_ok=True)
    with TABLE.open("w", encoding="utf-8", newline="\n") as out:
        out.write(table_text(rows))


# ---- accuracy -----------------------------------------------------------------

def module_cells(table):
    return {tag: (getattr(table, CELLS[tag][0]) if CELLS[tag][1] is None
                  else getattr(table, CELLS[tag][0])[CELLS[tag][1]]) for tag in CELLS}


def score(lemmas, paradigms, conj):
    hits = total = 0
    for lemma in lemmas:
        got = conj(lemma)
        for tag, form in paradigms[lemma].items():
            total += 1
            hits += got is not None and got[tag] == form
    return hits, total


def module_conjugator(conjugate_module):
    """lemma -> the module's cells (conjugate_module: zelvo.conjugate), None
    when refused."""
    def conj(lemma):
        try:
            return module_cells(conjugate_module(lemma, "nld"))
        except ValueError:
            return None
    return conj


def runner_conjugator(rows, lemmas):
    """lemma -> the cells of the module run with the lexicon `rows`."""
    tables = module_tables(rows, lemmas)
    return lambda lemma: table_cells(tables[lemma]) if tables[lemma] else None


def check(paradigms):
    import zelvo

    lemmas = sorted(paradigms)
    figures = []

    def report(name, hits, total):
        print(f"{name}: {hits}/{total} cells ({100 * hits / total:.2f}%)")
        figures.append(hits / total)

    report("source cells the module reproduces",
           *score(lemmas, paradigms, module_conjugator(zelvo.conjugate)))
    report("the same by the rules alone (no lexicon line)",
           *score(lemmas, paradigms, runner_conjugator({}, lemmas)))
    held = [lemma for lemma in lemmas if held_out(lemma)]
    rest = build_rows(paradigms, keep=lambda lemma: not held_out(lemma))
    report(f"cross-check: the held-out tenth ({len(held)} verbs) with a table built "
           f"without it ({len(rest)} lines)", *score(held, paradigms, runner_conjugator(rest, held)))
    return figures[0] == 1.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    paradigms = read_source()
    if args.check:
        sys.exit(0 if check(paradigms) else 1)
    write_prefixes(paradigms)
    rows = build_rows(paradigms)
    write(rows)
    print(f"source verbs: {len(paradigms)}; lines written: {len(rows)}; "
          f"fields kept: {sum(len(r) for r in rows.values())}")


if __name__ == "__main__":
    main()
