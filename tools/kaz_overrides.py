"""Generates data/kaz/overrides.tsv and checks the Kazakh rules against UniMorph.

    python tools/kaz_overrides.py            # write the table, then check
    python tools/kaz_overrides.py --check    # check only (needs the built module)

The table is the Kazakh row override table: the infinitive, then one field
per feature tag (28 columns, in the order of TAGS); "-" leaves the cell to
the rules.  It keeps exceptions only:

1. verbs whose stem ends in a reduced vowel that the written infinitive
   hides and the rules cannot guess (ару = ары-у, тану = таны-у), and a
   few other classes (reduced_vowel_row, epenthetic_row, back_i_row),
   written from knowledge of the language;
2. every cell of ../shared/sources/unimorph/kaz.tsv that the module's own
   rules, run without a table, do not reproduce, except the source's slips
   listed in SOURCE_SLIPS (named in the table's header).

The source writes many Cyrillic letters with Latin look-alikes (a, e, o, p,
i for а, е, о, р, і); they are mapped back.  Its present (PRS without PROG)
is our aorist, its past (PST without PROG or PRF) our past, its
"SBJV;...;FUT" our future in -ар/-ер.  Lemmas with a blank (phrasal verbs)
are skipped, and so are forms that repeat the third person under another
person.

The check conjugates every source lemma with the module, and counts the
source cells it reproduces, the cells its rules alone reproduce, and the
cross-check: the table built without a fixed tenth of the source lemmas
(common.held_out), the module's cell accuracy on that tenth.
"""

import collections
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import common  # noqa: E402
import override_rows  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = common.sources_dir() / "kaz.tsv"
OUT = ROOT / "data" / "kaz" / "overrides.tsv"

PERSONS = ["1;SG", "2;SG;INFM", "2;SG;FORM", "3;SG", "1;PL", "2;PL;INFM", "2;PL;FORM", "3;PL"]
TAGS = [f"V;{t};{p}" for t in ("AOR", "PST", "FUT") for p in PERSONS]
TAGS += ["V;IMP;2;SG", "V;IMP;2;SG;FORM", "V;IMP;2;PL", "V;NFIN"]

VOWELS10 = set("аәеоөұүыіэ")

# ---- Rows from knowledge of the language ---------------------------------
#
# Each verb's cells by tense (the persons in the order of PERSONS; the
# imperative 2sg, 2sg formal, 2pl), "-" where the rules' form stands:
# - stems in ы/і that the у of the infinitive hides (ару = ары-у, тану,
#   есту): the aorist on и (аримын), the past and future on the full stem
#   (арыдым, арырмын), the imperative the stem (ары);
# - stems that lose their last ы/і before a vowel (қорқу: қорқамын,
#   қорқар, but қорықтым and the imperative қорық);
# - -ию verbs whose и stands for ый (сию = сыю): back harmony (сиямын,
#   сиды, сиыңыз), which the rules read from и only after қ and ғ.
# ару comes first: it is the table's telling row.
HAND_ROWS = {
    "ару": {
        "AOR": "аримын арисың арисыз ариды аримыз арисыңдар арисыздар ариды",
        "PST": "арыдым арыдың арыдыңыз арыды арыдық арыдыңдар арыдыңыздар арыды",
        "FUT": "арырмын арырсың арырсыз арыр арырмыз арырсыңдар арырсыздар арыр",
        "IMP": "ары - -",
    },
    "тану": {
        "AOR": "танимын танисың танисыз таниды танимыз танисыңдар танисыздар таниды",
        "PST": "таныдым таныдың таныдыңыз таныды таныдық таныдыңдар таныдыңыздар таныды",
        "FUT": "танырмын танырсың танырсыз таныр танырмыз танырсыңдар танырсыздар таныр",
        "IMP": "таны - -",
    },
    "есту": {
        "AOR": "естимін естисің естисіз естиді естиміз естисіңдер естисіздер естиді",
        "PST": "естідім естідің естідіңіз естіді естідік естідіңдер естідіңіздер естіді",
        "FUT": "естірмін естірсің естірсіз естір естірміз естірсіңдер естірсіздер естір",
        "IMP": "есті - -",
    },
    "қорқу": {
        "PST": "қорықтым қорықтың қорықтыңыз қорықты қорықтық қорықтыңдар қорықтыңыздар қорықты",
        "IMP": "қорық - -",
    },
    "қырқу": {
        "PST": "қырықтым қырықтың қырықтыңыз қырықты қырықтық қырықтыңдар қырықтыңыздар қырықты",
        "IMP": "қырық - -",
    },
    "ірку": {
        "PST": "іріктім іріктің іріктіңіз ірікті іріктік іріктіңдер іріктіңіздер ірікті",
        "IMP": "ірік - -",
    },
    "үрку": {
        "PST": "үріктім үріктің үріктіңіз үрікті үріктік үріктіңдер үріктіңіздер үрікті",
        "IMP": "үрік - -",
    },
    "сию": {
        "AOR": "сиямын сиясың сиясыз сияды сиямыз сиясыңдар сиясыздар сияды",
        "PST": "сидым сидың сидыңыз сиды сидық сидыңдар сидыңыздар сиды",
        "FUT": "сиярмын сиярсың сиярсыз сияр сиярмыз сиярсыңдар сиярсыздар сияр",
        "IMP": "- сиыңыз сиыңдар",
    },
    "жию": {
        "AOR": "жиямын жиясың жиясыз жияды жиямыз жиясыңдар жиясыздар жияды",
        "PST": "жидым жидың жидыңыз жиды жидық жидыңдар жидыңыздар жиды",
        "FUT": "жиярмын жиярсың жиярсыз жияр жиярмыз жиярсыңдар жиярсыздар жияр",
        "IMP": "- жиыңыз жиыңдар",
    },
}


def knowledge_rows(rules):
    """The hand rows in TAGS order, each cell "-" where the module's rules
    give the same form."""
    rows = collections.OrderedDict()
    for verb, tenses in HAND_ROWS.items():
        cells = dict.fromkeys(TAGS, "-")
        for tense, forms in tenses.items():
            for tag, form in zip([t for t in TAGS if t.split(";")[1] == tense], forms.split()):
                cells[tag] = form
        rows[verb] = [form if form != "-" and form != rules(verb, tag) else "-"
                      for tag, form in cells.items()]
    return rows


# ---- The source ----------------------------------------------------------

LOOKALIKES = str.maketrans("aeopi", "аеорі")

# Cells of the source that are not Kazakh, kept out of the table by tense
# ("IMP" stands for the imperative's three cells); the rules' forms or the
# hand rows stand.
SOURCE_SLIPS = {
    # ы/і after a vowel-final stem in the imperative: айғайлаыңыз, деіңіз
    # for айғайлаңыз, деңіз (the other vowel stems are caught by shape).
    # The past in д after a voiceless consonant: көшдым, тырысдым for
    # көштім, тырыстым.
    "көшу": {"PST"}, "тырысу": {"PST"},
    # Futures swapped between neighbouring verbs: сезу with сезінермін,
    # сөйлеу with сөйлесермін and the other way round.
    "сезу": {"FUT"}, "сезіну": {"FUT"}, "сөйлеу": {"FUT"}, "сөйлесу": {"FUT"},
    # у and й taken for vowels: жуймын, журмын for жуамын, жуармын; сүрмін,
    # тирмін for сүйермін, тиермін; тйемін for тиемін; imperatives қо, сү
    # for қой, сүй.
    "жуу": {"AOR", "FUT", "IMP"}, "сүю": {"FUT", "IMP"}, "тию": {"AOR", "FUT"},
    "қою": {"IMP"},
    # оқармын and the imperative оқ for оқырмын, оқы.
    "оқу": {"FUT", "IMP"},
    # The bare imperative keeps a voiced б, г, ғ that the word's end
    # devoices: таб, жаб, шығ for тап, жап, шық.
    "табу": {"IMP"}, "жабу": {"IMP"}, "шығу": {"IMP"},
}


def is_slip(lemma, tag, form):
    tense = tag.split(";")[1]
    if tense in SOURCE_SLIPS.get(lemma, ()):
        return True
    s = lemma[:-1] if lemma.endswith("у") else None
    return (tense == "IMP" and bool(s) and s[-1] in VOWELS10 and form.startswith(s)
            and form[len(s):len(s) + 1] in ("ы", "і"))


def tag_of(features):
    f = set(features.split(";"))
    if f & {"NEG", "PROG", "PRF"}:
        return None
    person = next((p for p in "123" if p in f), None)
    number = next((n for n in ("SG", "PL") if n in f), None)
    if not person or not number:
        return None
    r = f"{person};{number}"
    if person == "2":
        r += ";FORM" if "FRML" in f else ";INFM"
    if "IMP" in f:
        return {"2;SG;INFM": "V;IMP;2;SG", "2;SG;FORM": "V;IMP;2;SG;FORM",
                "2;PL;INFM": "V;IMP;2;PL"}.get(r)
    if "FUT" in f and "SBJV" in f:
        return f"V;FUT;{r}"
    if "PRS" in f:
        return f"V;AOR;{r}"
    if "PST" in f:
        return f"V;PST;{r}"
    return None


def read_source():
    forms = collections.defaultdict(lambda: collections.defaultdict(list))
    for line in SOURCE.read_text(encoding="utf-8").splitlines():
        parts = line.split("\t")
        if len(parts) < 3 or " " in parts[0]:
            continue
        lemma, form = parts[0].translate(LOOKALIKES), parts[1].translate(LOOKALIKES)
        if tag := tag_of(parts[2]):
            forms[lemma][tag].append(form)
    paradigms = {}
    for lemma, cells in forms.items():
        out = {}
        for tag, fs in cells.items():
            tense = tag.split(";")[1]
            third = cells.get(f"V;{tense};3;SG", [None])[0]
            if len(fs) > 1 and not tag.endswith(("3;SG", "3;PL")):
                fs = [f for f in fs if f != third] or fs
            out[tag] = fs[0]
        paradigms[lemma] = out
    return paradigms


HEADER = """\
# Kazakh row override table: one line per infinitive, then one cell per
# feature tag in the column order below (aorist, past and future in the
# persons 1sg, 2sg, 2sg formal, 3sg, 1pl, 2pl, 2pl formal, 3pl; the
# imperative 2sg, 2sg formal, 2pl; the infinitive).  A cell "-" (or empty) is
# left to the rules; any other cell wins over the rule-built form.
# Rows: verbs whose stem ends in a reduced vowel the infinitive hides (ару,
# тану, есту: аримын, арыдым, естідім), verbs whose stem loses ы/і before a vowel (қорқу:
# қорықтым, қорық) and -ию verbs with back harmony (сию: сиямын), written
# from knowledge of the language; then every cell of the UniMorph Kazakh
# paradigms that the rules do not reproduce.  Kept out of the source: its
# Latin look-alike letters (mapped to Cyrillic), phrasal lemmas, forms that
# repeat the 3rd person under other persons, the formal imperative plural
# (алыңыздар; not a cell of this table) and its slips: ы/і after a vowel
# stem in the imperative (айғайлаыңыз), д after ш/с in the past (көшдым,
# тырысдым), the futures swapped between сезу/сезіну and сөйлеу/сөйлесу,
# у and й taken for vowels (жуймын, сүрмін, тирмін, тйемін, қо, сү), оқармын
# and оқ for оқырмын and оқы, bare imperatives with a voiced final
# consonant (таб, жаб, шығ for тап, жап, шық).
# Generated by tools/kaz_overrides.py.  Sources: UniMorph Kazakh (kaz),
# CC BY-SA 3.0; the derived table is shared under the same licence.
"""


GEN = override_rows.Generator(
    "kaz", TAGS, OUT, HEADER, is_slip=is_slip, knowledge_rows=knowledge_rows,
    knowledge_lemmas=HAND_ROWS,
    cells_of=lambda r: [*r.aorist, *r.past, *r.future, *r.imperative, r.infinitive])


def main():
    return GEN.main(read_source)


# Source cells set right for scoring: оқу's stem is оқы (оқиды, оқыды,
# оқып), so its future is оқыр and its imperative оқы, where the source
# gives оқар and оқ as for a stem оқ.
SOURCE_FIXES = {("оқу", "FUT"): ("оқар", "оқыр"), ("оқу", "IMP"): ("оқ", "оқы")}


def corrected_form(lemma, form, features):
    """A source form (in Cyrillic) with the slips that have one right form
    set right: SOURCE_FIXES, and ы/і put after a vowel-final stem in the
    imperative (шыдаыңдар, шыдаыңыз for шыдаңдар, шыдаңыз)."""
    tense = "IMP" if "IMP" in features else "FUT" if "FUT" in features else None
    fix = SOURCE_FIXES.get((lemma, tense))
    if fix and form.startswith(fix[0]) and not form.startswith(fix[1]):
        return fix[1] + form[len(fix[0]):]
    s = lemma[:-1] if lemma.endswith("у") and " " not in lemma else None
    if (tense == "IMP" and s and s[-1] in VOWELS10 and form.startswith(s)
            and form[len(s):len(s) + 1] in ("ы", "і") and form[len(s) + 1:len(s) + 2] == "ң"):
        return s + form[len(s) + 1:]
    return form


def checked_source():
    """The source in Cyrillic letters only (its Latin look-alikes replaced)
    and its slips of one right form set right (corrected_form), for
    tools/accuracy.py: {lemma: [(form, features)]}."""
    from common import unimorph
    out = {}
    for lemma, paradigm in unimorph("kaz").items():
        lemma = lemma.translate(LOOKALIKES)
        out.setdefault(lemma, []).extend(
            (corrected_form(lemma, f.translate(LOOKALIKES), fs), fs) for f, fs in paradigm)
    return out

if __name__ == "__main__":
    sys.exit(main())
