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
2. every cell of ../shared/sources/unimorph/kaz.tsv that a faithful model
   of the module's rules does not reproduce, except the source's slips
   listed in SOURCE_SLIPS (named in the table's header).

The source writes many Cyrillic letters with Latin look-alikes (a, e, o, p,
i for а, е, о, р, і); they are mapped back.  Its present (PRS without PROG)
is our aorist, its past (PST without PROG or PRF) our past, its
"SBJV;...;FUT" our future in -ар/-ер.  Lemmas with a blank (phrasal verbs)
are skipped, and so are forms that repeat the third person under another
person.

The check conjugates every source lemma with the built module, and counts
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
SOURCE = common.sources_dir() / "kaz.tsv"
OUT = ROOT / "data" / "kaz" / "overrides.tsv"

PERSONS = ["1;SG", "2;SG;INFM", "2;SG;FORM", "3;SG", "1;PL", "2;PL;INFM", "2;PL;FORM", "3;PL"]
TAGS = [f"V;{t};{p}" for t in ("AOR", "PST", "FUT") for p in PERSONS]
TAGS += ["V;IMP;2;SG", "V;IMP;2;SG;FORM", "V;IMP;2;PL", "V;NFIN"]

# ---- A model of the module's rules (kept faithful to src/kaz.cpp) --------

VOWELS15 = set("аәеоөұүыіэиуёюя")
BACK = set("аоұыуёя")
VOWELS10 = set("аәеоөұүыіэ")
VOICELESS = set("кқптсшчцфхһщ")


def stem_of(word):
    if word.endswith("у"):
        return word[:-1]
    if word.endswith("ю"):
        return word[:-1] + "й"
    return None


def is_back(stem):
    # и stands for ый or ій: it takes the harmony of a vowel before it
    # (жымию); as the stem's one vowel it is back after қ and ғ (қию) and
    # front elsewhere (тию), as is_back() in src/kaz.cpp.
    vowels = [c for c in stem if c in VOWELS15 and c != "и"]
    if vowels:
        return vowels[-1] in BACK
    if "и" not in stem:
        return True
    k = stem.rindex("и")
    return k > 0 and stem[k - 1] in "қғ"


def productive(r, third, back):
    i = "ы" if back else "і"
    dar = "дар" if back else "дер"
    return {"1;SG": "м" + i + "н", "2;SG;INFM": "с" + i + "ң", "2;SG;FORM": "с" + i + "з",
            "3;SG": third, "3;PL": third, "1;PL": "м" + i + "з",
            "2;PL;INFM": "с" + i + "ң" + dar, "2;PL;FORM": "с" + i + "з" + dar}.get(r)


def raw_rule(s, tag, back=None):
    back = is_back(s) if back is None else back
    a, i, dar = ("а", "ы", "дар") if back else ("е", "і", "дер")
    c = s[-1]
    parts = tag.split(";")
    if len(parts) < 2 or len(parts[1]) != 3:
        return None
    tense, r = parts[1], ";".join(parts[2:])
    devoiced = s[:-1] + {"б": "п", "г": "к", "ғ": "қ"}.get(c, c)
    if tense == "IMP":
        j = "" if c in VOWELS15 else i
        return {"2;SG": devoiced, "2;PL": s + j + "ң" + dar, "2;SG;FORM": s + j + "ң" + i + "з"}.get(r)
    if tense == "AOR":
        if c in VOWELS10 and c not in "ыі":
            b = s + "й"
        elif c in "ыі":
            b = s[:-1] + "и"
        elif c == "й" and back:
            b = s[:-1] + "я"
        else:
            b = s + a
        e = productive(r, "д" + i, back)
        return None if e is None else b + e
    if tense == "FUT":
        if c in VOWELS10:
            b = s + "р"
        elif c == "й" and back:
            b = s[:-1] + "яр"
        else:
            b = s + a + "р"
        e = productive(r, "", back)
        return None if e is None else b + e
    if tense == "PST":
        s2 = devoiced
        d = "т" if s2[-1] in VOICELESS else "д"
        e = {"1;SG": "м", "2;SG;INFM": "ң", "2;SG;FORM": "ң" + i + "з", "3;SG": "", "3;PL": "",
             "1;PL": "қ" if back else "к", "2;PL;INFM": "ң" + dar,
             "2;PL;FORM": "ң" + i + "з" + dar}.get(r)
        return None if e is None else s2 + d + i + e
    return None


def guess_stem(s):
    """A stem that ends in a vowel and к/қ hides an ы/і: between vowels the
    consonant would be written г/ғ (шығу), so оқу is оқы-у, тоқу тоқы-у."""
    if len(s) >= 2 and s[-1] in "кқ" and s[-2] in VOWELS15:
        return s + ("ы" if is_back(s) else "і")
    return s


def rule(infinitive, tag, back=None):
    """The rule's cell; `back` forces the harmony (for hand rows only)."""
    s = stem_of(infinitive) if len(infinitive) > 1 else None
    if tag == "V;NFIN":
        return infinitive if s is not None else None
    if not s:
        return None
    s = guess_stem(s)
    form = raw_rule(s, tag, back)
    # After и the glide й is written only where it meets а, as я (жымию ->
    # жымиямын); elsewhere и holds it: тию -> тиемін, тиді, ти.
    if form is not None and s.endswith("ий") and form.startswith(s):
        form = s[:-1] + form[len(s):]
    return form


# ---- Rows from knowledge of the language ---------------------------------

def reduced_vowel_row(infinitive, stem):
    """A verb whose stem ends in ы/і hidden by the у of the infinitive: the
    rules run on the full stem (оқы-: оқимын, оқыдым, оқы, оқыңыз), and the
    future adds р to it (оқырмын)."""
    cells = []
    for tag in TAGS:
        if tag == "V;NFIN":
            form = None
        elif tag.startswith("V;FUT"):
            form = stem + "р" + productive(";".join(tag.split(";")[2:]), "", is_back(stem))
        else:
            form = raw_rule(stem, tag)
        cells.append(form if form and form != rule(infinitive, tag) else "-")
    return cells


def epenthetic_row(infinitive, full):
    """A verb whose stem loses its last ы/і before a vowel (қорық-: қорқамын,
    қорқар, but қорықтым, imperative қорық): the past and the bare
    imperative are built on the full stem, the rest by the rules."""
    cells = []
    for tag in TAGS:
        if tag.startswith("V;PST"):
            form = raw_rule(full, tag)
        elif tag == "V;IMP;2;SG":
            form = full
        else:
            form = None
        cells.append(form if form and form != rule(infinitive, tag) else "-")
    return cells


def back_i_row(infinitive):
    """A verb in -ию whose и stands for ый (сию = сыю): back harmony, which
    the rules cannot read from the letter и alone (сиямын, сиды, сиыңыз)
    unless қ or ғ stands before it."""
    cells = []
    for tag in TAGS:
        form = rule(infinitive, tag, back=True) if tag != "V;NFIN" else None
        cells.append(form if form and form != rule(infinitive, tag) else "-")
    return cells


# ару comes first: it is the table's telling row.
REDUCED = {"ару": "ары", "тану": "таны", "есту": "есті"}
EPENTHETIC = {"қорқу": "қорық", "қырқу": "қырық", "ірку": "ірік", "үрку": "үрік"}
BACK_I = ["сию", "жию"]


def knowledge_rows():
    rows = collections.OrderedDict()
    for verb, stem in REDUCED.items():
        rows[verb] = reduced_vowel_row(verb, stem)
    for verb, stem in EPENTHETIC.items():
        rows[verb] = epenthetic_row(verb, stem)
    for verb in BACK_I:
        rows[verb] = back_i_row(verb)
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
    s = stem_of(lemma)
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
    "kaz", TAGS, OUT, HEADER, rule=rule, is_slip=is_slip, knowledge_rows=knowledge_rows,
    cells_of=lambda r: [*r.aorist, *r.past, *r.future, *r.imperative, r.infinitive])


def main():
    return GEN.main(read_source)


def checked_source():
    """The source in Cyrillic letters only (its Latin look-alikes replaced),
    for tools/accuracy.py: {lemma: [(form, features)]}."""
    from common import unimorph
    out = {}
    for lemma, paradigm in unimorph("kaz").items():
        out.setdefault(lemma.translate(LOOKALIKES), []).extend(
            (f.translate(LOOKALIKES), fs) for f, fs in paradigm)
    return out

if __name__ == "__main__":
    sys.exit(main())
