"""Generates data/ydd/overrides.tsv and checks the Yiddish rules against UniMorph.

    python tools/ydd_overrides.py            # write the table, then check
    python tools/ydd_overrides.py --check    # check only (needs the built module)

The table is the Yiddish row override table: the infinitive, then one field
per feature tag (11 columns, in the order of TAGS); "-" leaves the cell to
the rules.  It keeps exceptions only:

1. every cell of the UniMorph Yiddish paradigms that the module's own rules,
   run without a table (through tools/common.py), do not reproduce, except
   the source's broken cells (BROKEN below), where the rule stays;
2. rows written from knowledge of standard (YIVO) Yiddish for common strong
   verbs and their compounds that the source lacks (KNOWN), each form
   compared with the rules in the same way;
3. the rows of זײַן and וואַרטן as they stand in TELLING.

The check conjugates every source lemma with the built module and reports
the source cells it reproduces, the same by the rules alone, and the
cross-check (tables built without a fixed tenth of the source lemmas).
"""

import argparse
import collections
import pathlib
import sys

import common

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "ydd" / "overrides.tsv"

TAGS = ["V;PRS;1;SG", "V;PRS;2;SG", "V;PRS;3;SG", "V;PRS;1;PL", "V;PRS;2;PL", "V;PRS;3;PL",
        "V;IMP;2;SG", "V;IMP;2;PL", "V.PTCP;PRS", "V.PTCP;PST", "V;NFIN"]

# Source tags (as sets) -> our tags.
SOURCE_TAGS = {
    "V;FIN;PRES;1;SG": "V;PRS;1;SG", "V;FIN;PRES;2;SG": "V;PRS;2;SG",
    "V;FIN;PRES;3;SG": "V;PRS;3;SG", "V;FIN;PRES;1;PL": "V;PRS;1;PL",
    "V;FIN;PRES;2;PL": "V;PRS;2;PL", "V;FIN;PRES;3;PL": "V;PRS;3;PL",
    "V;FIN;IMP;2;SG": "V;IMP;2;SG", "V;FIN;IMP;2;PL": "V;IMP;2;PL",
    "V.PTCP;PRES": "V.PTCP;PRS", "V.PTCP;PST": "V.PTCP;PST", "V;NFIN": "V;NFIN",
}

# A source cell that belongs to another verb, left to the rules.
BROKEN_CELLS = {("שטיצן", "V.PTCP;PST")}

TELLING = {
    "זײַן": "בין ביסט איז זײַנען - זײַנען - - זײַענדיק געווען -",
    "וואַרטן": "- - - - - - - - - געוואַרט -",
}

# Strong and irregular verbs the source lacks (or has broken), from
# knowledge of standard Yiddish: infinitive, then name=form for the forms
# the rules may get wrong.
NAMES = ["1sg", "2sg", "3sg", "1pl", "2pl", "3pl", "imp", "imppl", "prptcp", "ptcp", "inf"]
KNOWN = """
אָנקומען ptcp=אָנגעקומען
אַרײַנקומען ptcp=אַרײַנגעקומען
אַרויסקומען ptcp=אַרויסגעקומען
אַוועקגיין ptcp=אַוועקגעגאַנגען
אַרײַנגיין ptcp=אַרײַנגעגאַנגען
אַרויסגיין ptcp=אַרויסגעגאַנגען
אויפֿשטיין ptcp=אויפֿגעשטאַנען
אויסגעבן ptcp=אויסגעגעבן
שטיין ptcp=געשטאַנען
ליגן ptcp=געלעגן
זיצן ptcp=געזעסן
טרינקען ptcp=געטרונקען
געפֿינען ptcp=געפֿונען
שלאָפֿן ptcp=געשלאָפֿן
לויפֿן ptcp=געלאָפֿן
רופֿן ptcp=גערופֿן
שרײַבן ptcp=געשריבן
לייגן ptcp=געלייגט
וויסן 1sg=ווייס 2sg=ווייסט 3sg=ווייס 1pl=ווייסן 2pl=ווייסט 3pl=ווייסן imp=ווייס imppl=ווייסט ptcp=געוווּסט
ווערן ptcp=געוואָרן
הערן ptcp=געהערט
רײַסן ptcp=געריסן
דערטרינקען ptcp=דערטרונקען
דערוויסן ptcp=דערוווּסט
עסן 2sg=עסט 3sg=עסט ptcp=געגעסן
געבן 1sg=גיב 2sg=גיסט 3sg=גיט 2pl=גיט imp=גיב imppl=גיט ptcp=געגעבן
נעמען ptcp=גענומען
קומען ptcp=געקומען
גיין ptcp=געגאַנגען
פֿאָרן ptcp=געפֿאָרן
צערײַבן ptcp=צעריבן
האָבן 2sg=האָסט 3sg=האָט
וועל 2sg=וועסט 3sg=וועט
קענען 3sg=קען
מוזן 2sg=מוזט 3sg=מוז
וועלן 1sg=וויל 2sg=ווילסט 3sg=וויל 2pl=ווילט ptcp=געוואָלט
זאָלן 3sg=זאָל
מעגן 3sg=מעג
טאָרן 3sg=טאָר
טאָן 2sg=טוסט 3sg=טוט
הענגען ptcp=געהאָנגען
באַקן ptcp=געבאַקן
אָנהייבן ptcp=אָנגעהויבן
שלאָגן ptcp=געשלאָגן
שנײַדן ptcp=געשניטן
פֿאַרגעסן ptcp=פֿאַרגעסן
הרגענען 1sg=הרגע 2sg=הרגעסט 3sg=הרגעט 2pl=הרגעט imp=הרגע imppl=הרגעט ptcp=געהרגעט
צוריקקומען ptcp=צוריקגעקומען
מיטנעמען ptcp=מיטגענומען
פֿאַנגען ptcp=געפֿאַנגען
אָנפֿאַנגען ptcp=אָנגעפֿאַנגען
פֿליִען ptcp=געפֿלויגן
פֿאַרבעטן ptcp=פֿאַרבעטן
אָנטון ptcp=אָנגעטון
"""

HEADER = """\
# Yiddish row override table: one line per infinitive, then one cell per
# feature tag in the column order below (the present in the persons 1sg 2sg
# 3sg 1pl 2pl 3pl, the imperative 2sg and 2pl, the present and past
# participles, the infinitive).  A cell "-" (or empty) is left to the rules;
# any other cell wins over the rule-built form.
# Rows: every cell of the UniMorph Yiddish paradigms that the rules do not
# reproduce (strong participles, the -ענען verbs of Hebrew origin, the
# irregular present of האָבן, געבן, טאָן ...), and strong verbs and their
# separable compounds written from knowledge of standard Yiddish
# (אָנקומען -> אָנגעקומען, שטיין -> געשטאַנען, ווערן -> געוואָרן).  Kept
# out of the source, where the rules' forms stand instead: the paradigms
# that lost the letters ער all through (אַקערן, באַגערן "באַגט", באַקלערן,
# געהערן, דערוויסן, דערטרינקען, דערציילן "דציילט", דערקלערן, הערן "ה",
# וואַנדערן, ווערן, לערנען, ענטפֿערן, צערײַבן, רייכערן, שילדערן, שערן), the participles of
# verbs in ר- that lost the ער of גער- (רעדן "געדט", ראַטן "גאַטן", ראָטן,
# ראַטעווען, רעכענען, רײַסן), שטיצן's participle "דציילט" (another
# verb's), and the reflexive phrase טשעפּן זיך.
# Generated by tools/ydd_overrides.py.  Sources: UniMorph Yiddish (ydd),
# CC BY-SA 3.0; the derived table is shared under the same licence.
"""


def read_source():
    """{lemma: {tag: form}}, the source cells kept (broken ones left out)."""
    paradigms = collections.defaultdict(dict)
    wanted = {common.features(t): ours for t, ours in SOURCE_TAGS.items()}
    for lemma, paradigm in common.unimorph("ydd").items():
        if " " in lemma:
            continue  # a reflexive phrase (טשעפּן זיך), not an infinitive
        cells = {wanted[f]: form for form, f in paradigm if f in wanted}
        if cells.get("V;NFIN", lemma) != lemma:
            continue  # the source lost ער all through this paradigm
        for tag, form in cells.items():
            if not broken(lemma, tag, form):
                paradigms[lemma][tag] = form
    return dict(paradigms)


def broken(lemma, tag, form):
    """A source cell that is not Yiddish: a participle of a verb in ר- that
    lost the ער of גער- (רעדן "געדט"), or one listed in BROKEN_CELLS."""
    if (lemma, tag) in BROKEN_CELLS:
        return True
    return lemma.startswith("ר") and tag == "V.PTCP;PST" and not form.startswith("גער")


def known():
    out = {}
    for line in KNOWN.strip().splitlines():
        words = line.split()
        forms = {}
        for item in words[1:]:
            name, sep, form = item.partition("=")
            if not sep or name not in NAMES or not form:
                raise SystemExit(f"KNOWN {words[0]}: bad cell {item!r}")
            forms[TAGS[NAMES.index(name)]] = form
        if words[0] in out:
            # A second line would replace the first one's cells.
            raise SystemExit(f"KNOWN {words[0]}: written twice")
        out[words[0]] = forms
    return out


def cells_of(table):
    return [*table.present, *table.imperative, table.present_participle,
            table.past_participle, table.infinitive]


def rules_alone(lemmas):
    data_dir = common.with_tables(common.empty_tables("ydd"))
    try:
        results = common.Runner(data_dir).conjugate("ydd", lemmas)
    finally:
        common.shutil.rmtree(data_dir, ignore_errors=True)
    return {lemma: (cells_of(t) if (t := common.table(a)) else None)
            for lemma, a in results.items()}


def table_text(paradigms, knowledge):
    everything = {lemma: dict(cells) for lemma, cells in paradigms.items()}
    for lemma, forms in knowledge.items():
        everything.setdefault(lemma, {}).update(forms)
    rules = rules_alone(sorted(everything))
    rows = {}
    for lemma in sorted(everything):
        cells = ["-"] * len(TAGS)
        for tag, form in everything[lemma].items():
            i = TAGS.index(tag)
            if rules[lemma] is None or form != rules[lemma][i]:
                cells[i] = form
        if any(c != "-" for c in cells):
            rows[lemma] = cells
    for lemma, text in TELLING.items():
        rows[lemma] = text.split()
    text = HEADER + "# lemma\t" + "\t".join(TAGS) + "\n"
    text += "".join("\t".join([lemma] + rows[lemma]) + "\n" for lemma in sorted(rows))
    return text, rows


def tables(kept):
    knowledge = {k: v for k, v in known().items() if not common.held_out(k)}
    return {"ydd/overrides.tsv": table_text(kept, knowledge)[0]}


def score(lemma, table, cells):
    if table is None:
        return 0, len(cells)
    built = dict(zip(TAGS, cells_of(table)))
    return sum(built[tag] == form for tag, form in cells.items()), len(cells)


def check(paradigms):
    results = common.Runner().conjugate("ydd", sorted(paradigms))
    misses = []
    for lemma, cells in sorted(paradigms.items()):
        t = common.table(results[lemma])
        built = dict(zip(TAGS, cells_of(t))) if t else {}
        misses += [f"{lemma} {tag}: {built.get(tag)} != {form}"
                   for tag, form in cells.items() if built.get(tag) != form]
    for m in misses[:10]:
        print("  " + m)
    common.report("ydd", common.figures("ydd", paradigms, tables, score))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="check only")
    args = parser.parse_args()
    paradigms = read_source()
    if not args.check:
        text, rows = table_text(paradigms, known())
        OUT.parent.mkdir(parents=True, exist_ok=True)
        OUT.write_text(text, encoding="utf-8")
        print(f"{OUT.relative_to(ROOT)}: {len(rows)} rows")
    check(paradigms)


if __name__ == "__main__":
    sys.exit(main())
