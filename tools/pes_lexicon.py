#!/usr/bin/env python3
"""The Persian lexicon of present stems, from our own knowledge and the
UniMorph Persian paradigms.

    python tools/pes_lexicon.py           writes data/pes/lexicon.tsv
    python tools/pes_lexicon.py --check   compares the module with every
                                          source cell (three figures)

A row gives a verb's present stem where it is neither the past stem nor
what the -یدن rule gives, and an imperative only where ب + the present
stem is wrong (بیا, بگو).  The rows of KNOWN are written by hand; a source
verb adds a row when the present stem read off its present forms
(میخرم → خر) differs from what the module's rules would guess.

The source is compared after normalisation; its colloquial rows (COL) are
skipped.  The source writes the subjunctive and imperative of a compound
on کردن or شدن with ب (اتراق بکنم); the conjugator writes them without
(اتراق کنم), as Persian mostly does: those cells are counted apart.
"""

import argparse
import collections
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import common  # noqa: E402
from urd_lexicon import normalize  # noqa: E402  (the normaliser, in Python)

TABLE = common.DATA / "pes" / "lexicon.tsv"

# infinitive: present stem, or (present stem, imperative).  A stem in ا is
# written with the glide its endings take (نمای: مینمایم, نماینده).
KNOWN = {
    "آمدن": ("آی", "بیا"), "گفتن": ("گوی", "بگو"), "بودن": ("باش", "باش"),
    "داشتن": ("دار", "داشته باش"),
    "آراستن": "آرای", "آزمودن": "آزمای", "آسودن": "آسای", "آشفتن": "آشوب", "آغشتن": "آغار",
    "آفریدن": "آفرین", "آلودن": "آلای", "آموختن": "آموز", "آمیختن": "آمیز", "آوردن": "آور",
    "آویختن": "آویز", "آهیختن": "آهیز", "آکندن": "آکن",
    "افتادن": "افت", "افراختن": "افراز", "افراشتن": "افراز", "افروختن": "افروز",
    "افزودن": "افزای", "افسردن": "افسر", "افشاندن": "افشان", "افشردن": "افشار", "افکندن": "افکن",
    "انباشتن": "انبار", "انداختن": "انداز", "اندوختن": "اندوز", "انگاشتن": "انگار",
    "انگیختن": "انگیز", "اوفتادن": "اوفت", "ایستادن": "ایست",
    "باختن": "باز", "بافتن": "باف", "بالیدن": "بال", "بایستن": "بای", "بخشودن": "بخشای",
    "بردن": "بر", "بستن": "بند",
    "بیختن": "بیز", "پالودن": "پالای", "پختن": "پز", "پذیرفتن": "پذیر", "پرداختن": "پرداز",
    "پژمردن": "پژمر", "پنداشتن": "پندار", "پوییدن": "پوی", "پیمودن": "پیمای",
    "پیوستن": "پیوند", "تاختن": "تاز", "تافتن": "تاب", "توانستن": "توان",
    "جستن": "جوی", "جوشیدن": "جوش", "چیدن": "چین", "خاستن": "خیز", "خستن": "خس",
    "خفتن": "خواب", "خواستن": "خواه", "خواندن": "خوان", "خوردن": "خور",
    "دادن": "ده", "دانستن": "دان", 
    "دوختن": "دوز", "دیدن": "بین",
    "راندن": "ران", "ربودن": "ربای", "رسیدن": "رس", "رستن": "ره", "رفتن": "رو",
    "روییدن": "روی", "ریختن": "ریز", "زادن": "زای", "زدن": "زن", "زدودن": "زدای",
    "زیستن": "زی", "ساختن": "ساز", "سپردن": "سپار", "ستادن": "ستان", "ستدن": "ستان",
    "ستودن": "ستای", "سرودن": "سرای", "سوختن": "سوز", "شتافتن": "شتاب", "شدن": "شو",
    "شستن": "شوی", "شکافتن": "شکاف", "شکستن": "شکن", "شمردن": "شمار", "شناختن": "شناس",
    "شنیدن": "شنو", "فرستادن": "فرست", "فرمودن": ("فرمای", "بفرما"), "فروختن": "فروش",
    "فریفتن": "فریب", "فشاندن": "فشان", "فشردن": "فشار", "کاستن": "کاه", "کاشتن": "کار",
    "کردن": "کن", "کشتن": "کش", "کندن": "کن", "کوفتن": "کوب", "گداختن": "گداز",
    "گذاشتن": "گذار", "گذشتن": "گذر", "گرفتن": "گیر", "گریختن": "گریز", "گریستن": "گری",
    "گزاردن": "گزار", "گزیدن": "گزین", "گستردن": "گستر", "گسستن": "گسل", "گشادن": "گشای",
    "گشتن": "گرد", "گشودن": "گشای", "گماشتن": "گمار", "گماردن": "گمار", "گنجاندن": "گنجان",
    "ماندن": "مان", "مردن": "میر", "نشاندن": "نشان", "نشستن": "نشین", "نگاشتن": "نگار",
    "نگریستن": "نگر", "نمودن": "نمای", "نواختن": "نواز", "نوشتن": "نویس", "نهادن": "نه",
    "نهفتن": "نهفت", "هشتن": "هل", "یافتن": "یاب", "فهماندن": "فهمان", "رساندن": "رسان",
    "پوشاندن": "پوشان", "ترساندن": "ترسان", "خشکاندن": "خشکان", "خوابیدن": "خواب",
    "دویدن": "دو", "آسودن": "آسای", "بیفزودن": "بیفزای", "ریسیدن": "ریس", "زاییدن": "زای",
    "آزردن": "آزار", "گشتن": "گرد", "پراکندن": "پراکن", "رهاندن": "رهان", "چشیدن": "چش",
    "شناساندن": "شناسان", "کوچیدن": "کوچ", "شکفتن": "شکف", "روفتن": "روب", "سرشتن": "سرش", "گزاشتن": "گزار", "مکیدن": "مک",
    "نوشیدن": "نوش", "پسندیدن": "پسند", "کشیدن": "کش", "پاشیدن": "پاش", "پرسیدن": "پرس",
    "پوشیدن": "پوش", "ترسیدن": "ترس", "فهمیدن": "فهم", "بخشیدن": "بخش", "خندیدن": "خند",
    "دزدیدن": "دزد", "رقصیدن": "رقص", "کوشیدن": "کوش", "چرخیدن": "چرخ",
}

# The present forms the stem is read off: 1sg present (میخرم).
PRESENT_1SG = common.features("V;1;SG;PRS;IPFV")

CELLS = {"V;NFIN": ("infinitive", None), "V;V.PTCP;PST": ("past_participle", None),
         "V;V.PTCP;PRS": ("present_participle", None),
         "V;2;SG;IMP": ("imperative", 0), "V;2;PL;IMP": ("imperative", 1)}
ROWS = {"PFV": "aorist", "PRS;IPFV": "present", "SBJV;PRS": "subjunctive", "PST": "past",
        "PST;IPFV": "imperfect", "PRS;PRF": "perfect", "PST;PRF": "pluperfect", "FUT": "future",
        "SBJV;PST": "perfect_subjunctive", "PRS;PROG": "present_progressive",
        "PST;PROG": "past_progressive"}
for key, attr in ROWS.items():
    for i, pn in enumerate(["1;SG", "2;SG", "3;SG", "1;PL", "2;PL", "3;PL"]):
        CELLS[f"V;{pn};{key}"] = (attr, i)
CELLS = {common.features(t): c for t, c in CELLS.items()}
BE_CELLS = {"subjunctive", "imperative"}

PARTICLES = ("بر", "در", "وا", "باز", "فرو", "ور")
SHAPES = (("انستن", "ان"), ("اندن", "ان"), ("اختن", "از"), ("وختن", "وز"), ("یختن", "یز"),
          ("یافتن", "یاب"), ("تافتن", "تاب"), ("افتن", "اف"), ("وفتن", "وب"), ("اشتن", "ار"), ("یدن", ""), ("ودن", "ای"), ("ردن", "ر"))


def stem_of(entry):
    return entry if isinstance(entry, str) else entry[0]


def guessed(word, rows):
    """The present stem the module gives a word, over lexicon `rows`."""
    if word in rows:
        return stem_of(rows[word])
    for p in PARTICLES:
        if word.startswith(p) and word[len(p):] in rows:
            return p + stem_of(rows[word[len(p):]])
    best = max((s for s in SHAPES if word.endswith(s[0])), key=lambda s: len(s[0]), default=None)
    if best is None:
        return word[:-1]
    return word[:-len(best[0])] + best[1]


def source_cells(paradigm):
    out = {}
    for form, feats in paradigm:
        if "COL" in feats:
            continue
        cell = CELLS.get(feats)
        if cell is not None:
            out.setdefault(cell, normalize(form))
    return out


def present_stem(lemma, paradigm):
    """The present stem of the verb (the last word), read off the source's
    present 1sg: (prefix) می + stem + م."""
    words = len(normalize(lemma).split(" "))
    for form, feats in paradigm:
        # a form spaced otherwise than its lemma (قمپز در میکنم) is skipped
        if feats == PRESENT_1SG and len(normalize(form).split(" ")) == words:
            word = normalize(form).split(" ")[-1]
            if word.startswith("می") and word.endswith("م") and len(word) > 3:
                return word[2:-1]
    return None


def plain_rule(word):
    """The present stem of the plain rule: -یدن off, else the past stem."""
    return word[:-3] if word.endswith("یدن") else word[:-1]


def build_rows(source, unseen=()):
    """The rows from `source`; the rows written by hand for the verbs in
    `unseen` (the cross-check's held-out lemmas) are left out too."""
    # a row only where the plain rule is wrong or the imperative is
    rows = {w: e for w, e in KNOWN.items()
            if w not in unseen and (not isinstance(e, str) or e != plain_rule(w))}
    votes = collections.defaultdict(collections.Counter)
    for lemma, paradigm in source.items():
        word = normalize(lemma).split(" ")[-1]
        stem = present_stem(lemma, paradigm)
        # an infinitive ends in -دن or -تن (not the source's slip خندسن)
        if stem and word.endswith(("دن", "تن")):
            votes[word][stem] += 1
    for word, counter in sorted(votes.items()):
        stem = counter.most_common(1)[0][0]
        if word not in KNOWN and stem != guessed(word, KNOWN):
            rows[word] = stem
    return rows


HEADER = """\
# The Persian lexicon: present stems that neither the past stem nor the -یدن rule gives, and the imperatives ب + stem gets wrong ("-": none). Source: our own knowledge of Persian and the UniMorph Persian paradigms (https://unimorph.github.io, CC BY-SA 3.0), generated by tools/pes_lexicon.py; normalised spelling (no ZWNJ). Licence: CC BY-SA 3.0.
# infinitive\tpresent_stem\timperative_override
"""


def table_text(rows):
    lines = [HEADER]
    for word in sorted(rows):
        entry = rows[word]
        stem, imp = (entry, "-") if isinstance(entry, str) else entry
        lines.append(f"{word}\t{stem}\t{imp}\n")
    return "".join(lines)


APART = collections.Counter()


def score(lemma, table, paradigm):
    cells = source_cells(paradigm)
    if table is None:
        return 0, len(cells)
    light = " " in lemma and normalize(lemma).split(" ")[-1] in ("کردن", "شدن")
    agree = total = 0
    for (attr, index), form in cells.items():
        got = getattr(table, attr)
        if index is not None:
            got = None if got is None else got[index]
        if light and attr in BE_CELLS:
            # the source's بکنم against our کنم: counted apart
            same = got is not None and normalize(got) == form
            APART["light " + ("agree" if same else "differ")] += 1
            continue
        total += 1
        # the module writes the zero-width non-joiner (می‌روم), the
        # normalised source does not
        agree += got is not None and normalize(got) == form
    return agree, total


# Source paradigms that hold no forms of their lemma: صبر کردن's cells are
# fragments (ی, بم, خواهم صبر), and وا کردن and باز کردن each give the
# other's forms (باز بکن under وا کردن).
SOURCE_SLIPS = {"صبر کردن", "وا کردن", "باز کردن"}


def misplaced(words, form):
    """Whether a form of a compound puts a prefix of the verb before the
    compound's words (میبو کنم, ببو کن, خواهم بو کرد for بو کردن): the
    words stand before every form of a compound, the future's خواه and
    the progressive's می after them (بو خواهم کرد, دارم بو میکنم); only
    the progressive's auxiliary comes first."""
    at = form.find(words)
    if at <= 0:
        return False
    before = form[:at].split(" ")
    return not (len(before) == 2 and before[1] == "" and before[0].startswith(("دار", "داشت")))


def checked_source():
    """The source as the module writes it, for tools/accuracy.py: {lemma:
    [(form, features)]}.  Its colloquial rows (COL: بیدار میشم for بیدار
    میشوم) are left out, as the module writes the written language; so
    are the paradigms of SOURCE_SLIPS and the forms of a compound that put
    می, ب or خواه before its words."""
    out = {}
    for lemma, paradigm in common.unimorph("pes").items():
        if lemma in SOURCE_SLIPS:
            continue
        words = normalize(lemma).rsplit(" ", 1)[0] if " " in lemma.strip() else ""
        out[lemma] = [(f, fs) for f, fs in paradigm
                      if "COL" not in fs and not (words and misplaced(words, normalize(f)))]
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="only check, do not write the table")
    args = ap.parse_args()
    source = common.unimorph("pes")
    if not args.check:
        rows = build_rows(source)
        TABLE.parent.mkdir(parents=True, exist_ok=True)
        TABLE.write_text(table_text(rows), encoding="utf-8")
        print(f"{TABLE.relative_to(common.ROOT)}: {len(rows)} rows")
        return
    figs = common.figures("pes", source,
                          lambda kept: {"pes/lexicon.tsv": table_text(build_rows(kept, common.held_out_lemmas(source)))}, score)
    APART.clear()
    common._score(common.Runner(), "pes", list(source), source, score)
    common.report("pes", figs)
    print("subjunctive and imperative of compounds on کردن/شدن (source with ب), apart:",
          dict(APART))


if __name__ == "__main__":
    main()
