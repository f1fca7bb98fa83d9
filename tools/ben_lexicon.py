#!/usr/bin/env python3
"""The Bengali lexicon of stems: curated rows, rows read from the UniMorph
paradigms, the writer and a check.

    python tools/ben_lexicon.py           writes data/ben/lexicon.tsv
    python tools/ben_lexicon.py --check   compares the module with every
                                          UniMorph Bengali paradigm

Every stem defaults to the plain stem (the verbal noun without -া, or
without -ওয়া for a vowel stem), so a row lists only the stems that differ:

- the roots whose vowel rises in the present of আমি/তুই, the future and
  every form built on the raised stem (লেখা: লিখি, লিখবো, লিখলাম, লিখে)
  give only `base` and `high`;
- the vowel-final roots (খাওয়া, যাওয়া, দেওয়া ...) give every stem and their
  present, written by hand below;
- a source verb whose cells the rules miss gets a row read from its
  paradigm (its stems are the forms minus their endings).

Causatives in -ানো never have a row: their one rule covers them.  The
check maps the source tags to the table's cells (the source's person
labels: 1 আমি, 2+LGSPEC1 তুই, 3+INFM তুমি, 2+POL সে, 3+POL আপনি), reports
the cells the module reproduces, by the rules alone, the cross-check, and
the differences by cell.  The source writes the habitual and progressive
participles of its compound verbs twice over without a blank (অনুবাদ
করেকরে); those cells are counted apart and not compared.
"""

import argparse
import collections
import pathlib
import sys
import unicodedata

import common

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "ben" / "lexicon.tsv"

COLUMNS = ["base", "high", "past_stem", "hab_stem", "nfin_stem", "perfect", "prog", "present"]

# Vowel-final roots, every stem written out (standard colloquial Bengali).
# key: base, high, past, habitual, -তে, perfective, progressive, present.
VOWEL_ROOTS = """
খাওয়া	খা	খা	খে	খে	খে	খেয়ে	খাচ্ছ	খাই,খাস,খাও,খায়,খান
যাওয়া	যা	যা	গে	যে	যে	গিয়ে	যাচ্ছ	যাই,যাস,যাও,যায়,যান
দেওয়া	দে	দে	দি	দি	দি	দিয়ে	দিচ্ছ	দিই,দিস,দাও,দেয়,দেন
নেওয়া	নে	নে	নি	নি	নি	নিয়ে	নিচ্ছ	নিই,নিস,নাও,নেয়,নেন
চাওয়া	চা	চাই	চাই	চাই	চাই	চেয়ে	চাইছ	চাই,চাস,চাও,চায়,চান
পাওয়া	পা	পা	পে	পে	পে	পেয়ে	পাচ্ছ	পাই,পাস,পাও,পায়,পান
হওয়া	হ	হ	হ	হ	হ	হয়ে	হচ্ছ	হই,হস,হও,হয়,হন
গাওয়া	গা	গাই	গাই	গাই	গাই	গেয়ে	গাইছ	গাই,গাস,গাও,গায়,গান
শোওয়া	শো	শো	শু	শু	শু	শুয়ে	শুচ্ছ	শুই,শুস,শোও,শোয়,শোন
ধোওয়া	ধো	ধো	ধু	ধু	ধু	ধুয়ে	ধুচ্ছ	ধুই,ধুস,ধোও,ধোয়,ধোন
ছোঁওয়া	ছোঁ	ছোঁ	ছুঁ	ছুঁ	ছুঁ	ছুঁয়ে	ছুঁচ্ছ	ছুঁই,ছুঁস,ছোঁও,ছোঁয়,ছোঁন
বওয়া	ব	বই	বই	বই	বই	বয়ে	বইছ	বই,বস,বও,বয়,বন
সওয়া	স	সই	সই	সই	সই	সয়ে	সইছ	সই,সস,সও,সয়,সন
"""

# Roots whose vowel rises (এ to ই, ও to উ) in the raised stem: base, high.
# The one-syllable roots in ও rise by rule and are kept here as a record of
# what the rule must give; the table lists only the others.
RAISING = """
লেখা লেখ লিখ | শেখা শেখ শিখ | চেনা চেন চিন | কেনা কেন কিন | মেলা মেল মিল
গেলা গেল গিল | ফেরা ফের ফির | মেশা মেশ মিশ | ভেজা ভেজ ভিজ | ঘেরা ঘের ঘির
ছেঁড়া ছেঁড় ছিঁড় | পেটা পেট পিট | টেকা টেক টিক | জেতা জেত জিত | মেটা মেট মিট
 বোঝা বোঝ বুঝ | শোনা শোন শুন
খোলা খোল খুল | ওঠা ওঠ উঠ | খোঁজা খোঁজ খুঁজ | তোলা তোল তুল | ঘোরা ঘোর ঘুর
মোছা মোছ মুছ | পোড়া পোড় পুড় | ছোটা ছোট ছুট | ফোটা ফোট ফুট | জোটা জোট জুট
ঢোকা ঢোক ঢুক | গোনা গোন গুন | বোনা বোন বুন | ডোবা ডোব ডুব | ভোলা ভোল ভুল
চোষা চোষ চুষ | ছোঁড়া ছোঁড় ছুঁড় | মোড়া মোড় মুড় | ফোলা ফোল ফুল | পোষা পোষ পুষ
গোঁজা গোঁজ গুঁজ | ঝোলা ঝোল ঝুল | দোলা দোল দুল | কোটা কোট কুট | লোটা লোট লুট
"""

AA, E = "\u09be", "\u09c7"


def is_consonant(c):
    return "\u0995" <= c <= "\u09b9" or c == "\u09ce"


def raised(x):
    """The module's raised stem of a one-syllable root in ো or ও (খোল:
    খুল), or None: those roots need no row."""
    i = next((k for k, c in enumerate(x) if c == "\u09cb" or (c == "ও" and k == 0)), None)
    if i is None or not all(is_consonant(c) or c in "\u09cd\u09bc" for c in x[:i]):
        return None
    after = x[i + 1:]
    if not all(is_consonant(c) or c in "\u0981\u09bc" for c in after):
        return None
    if sum(map(is_consonant, after)) != 1:
        return None
    return x[:i] + ("\u09c1" if x[i] == "\u09cb" else "উ") + after
OWA = "ওয়া"
CAUSATIVE = "ানো"


def nfc(s):
    return unicodedata.normalize("NFC", s)


def curated():
    rows = {}
    for line in nfc(VOWEL_ROOTS).strip().splitlines():
        f = line.split("\t")
        rows[f[0]] = dict(zip(COLUMNS, f[1:]))
    for group in nfc(RAISING).replace("\n", "|").split("|"):
        if group.strip():
            key, base, high = group.split()
            if raised(base) != high:
                rows[key] = {"base": base, "high": high}
    return rows


# ---- the source -----------------------------------------------------------

PERSONS = {("1",): 0, ("2", "LGSPEC1"): 1, ("3", "INFM"): 2, ("2", "POL"): 3, ("3", "POL"): 4}
TENSES = {("PRS",): "present", ("PST",): "past", ("FUT",): "future", ("PST", "HAB"): "habitual",
          ("PRS", "PROG"): "present_progressive", ("PST", "PROG"): "past_progressive",
          ("PRS", "PRF"): "present_perfect", ("PST", "PRF"): "past_perfect"}
SINGLE = {"V.MSDR": "infinitive", "V.NFIN": "verbal_infinitive", "V.PTCP;PRF": "perfective",
          "V.PTCP;HAB": "habitual_participle", "V.PTCP;PROG": "progressive_participle",
          "V.PTCP;COND": "conditional"}


def cell_of(feats):
    """(attribute, index or None) of a source tag, or None."""
    rest = set(feats) - {"V"}
    for tag, attr in SINGLE.items():
        if rest == set(tag.split(";")):
            return attr, None
    for pkey, index in PERSONS.items():
        if not set(pkey) <= rest:
            continue
        tense = rest - set(pkey)
        for tkey, attr in TENSES.items():
            if tense == set(tkey):
                return attr, index
    return None


DOUBLED = []  # (lemma, form) of the source's doubled participles, not compared


def doubled(lemma, form):
    """A compound's participle written twice over (অনুবাদ করেকরে): the
    source's reduplicated form (করে করে) with its blank lost, not a cell of
    the table."""
    if " " not in lemma:
        return False
    rest = form[lemma.rfind(" ") + 1:]
    half = len(rest) // 2
    return len(rest) % 2 == 0 and half > 0 and rest[:half] == rest[half:]


def source():
    """{lemma: {(attribute, index): form}} in NFC."""
    out = {}
    DOUBLED.clear()
    for lemma, paradigm in common.unimorph("ben").items():
        lemma = nfc(lemma)
        cells = {}
        for form, feats in paradigm:
            c = cell_of(feats)
            if c and doubled(lemma, nfc(form)):
                DOUBLED.append((lemma, nfc(form)))
            elif c:
                cells[c] = nfc(form)
        out[lemma] = cells
    return out


# ---- rows read from a paradigm --------------------------------------------

def plain_stem(word):
    if word.endswith(OWA):
        return word[: -len(OWA)]
    if word.endswith(AA) or word.endswith("আ"):
        return word[:-1]
    return None


def strip(form, ending):
    return form[: -len(ending)] if form and form.endswith(ending) else None


def derived_row(word, cells):
    """The stems of a consonant-final verb read from its paradigm (the
    cells of its last word), only those that differ from the defaults."""
    x = plain_stem(word)
    if not x or word.endswith(CAUSATIVE) or word.endswith(OWA):
        return None
    get = lambda attr, i=None: cells.get((attr, i))
    high = strip(get("present", 0), "ি")
    base = strip(get("present", 2), "ো")
    past = strip(get("past", 0), "্লাম") or strip(get("past", 0), "লাম")
    hab = strip(get("habitual", 0), "তাম")
    nfin = strip(get("verbal_infinitive"), "তে")
    perfect = get("perfective")
    prog = strip(get("present_progressive", 0), "ি")
    if None in (high, base, past, hab, nfin, perfect, prog):
        return None
    row = {}
    if base != x:
        row["base"] = base
    if high != (raised(x) or x):
        row["high"] = high
    if past != high:
        row["past_stem"] = past
    if hab != high:
        row["hab_stem"] = hab
    if nfin != high:
        row["nfin_stem"] = nfin
    if perfect != front(high) + E:
        row["perfect"] = perfect
    if prog != high + "ছ":
        row["prog"] = prog
    return row or None


def front(s):
    i = s.rfind(AA)
    if i >= 0:
        return s[:i] + E + s[i + 1:]
    i = s.rfind("আ")
    if i >= 0:
        return s[:i] + "এ" + s[i + 1:]
    return s


def last_word_cells(lemma, cells):
    """The cells of a compound lemma with its first words taken off."""
    if " " not in lemma:
        return lemma, cells
    prefix = lemma[: lemma.rfind(" ") + 1]
    out = {}
    for key, form in cells.items():
        if not form.startswith(prefix):
            return lemma[len(prefix):], {}
        out[key] = form[len(prefix):]
    return lemma[len(prefix):], out


# Source rows not taken: forms of a regional or older standard where the
# rules give the standard colloquial one.
NOT_TAKEN = {
    "আসা": "আসলাম where the rules agree with the source",
}


def rows(paradigms):
    """The table's rows: the curated ones, then those read from the source
    for the verbs in `paradigms` the curated rows do not cover."""
    out = dict(curated())
    for lemma, cells in paradigms.items():
        word, cells = last_word_cells(lemma, cells)
        if word in out or word in NOT_TAKEN or not cells:
            continue
        row = derived_row(word, cells)
        if row:
            out[word] = row
    return out


def model_differs(conjugate):
    """The source verbs without a row whose module forms the model of the
    default stems would give a row: "verb: row".  Read back as a source
    paradigm is, a verb's forms by the rules alone must show the defaults.
    `conjugate(word)` is the module's result (None when it refuses)."""
    table = rows(source())
    out = []
    for lemma in sorted(source()):
        word = last_word_cells(lemma, {})[0]
        if word in table or word.endswith(CAUSATIVE) or word.endswith(OWA) or not plain_stem(word):
            continue
        t = conjugate(word)
        if t is None:
            out.append(f"{word}: refused by the module")
            continue
        cells = {}
        for attr in ("present", "past", "habitual", "present_progressive"):
            for i, form in enumerate(getattr(t, attr)):
                cells[(attr, i)] = form
        for attr in ("verbal_infinitive", "perfective"):
            cells[(attr, None)] = getattr(t, attr)
        row = derived_row(word, cells)
        if row:
            out.append(f"{word}: {row}")
    return out


def table_text(entries):
    lines = [
        "# Bengali verb stems: the roots whose vowel rises (base and high only) and the",
        "# vowel-final roots (every stem), written by the zelvo developers, and the stems",
        "# of the UniMorph Bengali verbs (CC BY-SA 3.0) that the rules miss, read from",
        "# their paradigms (tools/ben_lexicon.py).  An absent stem (\"-\") takes its",
        "# default: the plain stem for base and high, high for the others, high + ে",
        "# (fronted) for the perfective, high + ছ for the progressive.",
        "# lemma\tbase\thigh\tpast_stem\thab_stem\tnfin_stem\tperfect\tprog\tpresent",
    ]
    for key, row in entries.items():
        fields = [row.get(c, "-") for c in COLUMNS]
        while fields and fields[-1] == "-" and len(fields) > 2:
            fields.pop()
        lines.append("\t".join([key] + fields))
    return "\n".join(lines) + "\n"


def tables(kept):
    """The table from the lemmas in `kept` only; a held-out verb loses its
    curated row too, as a verb outside the tables has none."""
    entries = {k: r for k, r in rows(kept).items() if not common.held_out(k)}
    return {"ben/lexicon.tsv": table_text(entries)}


def build():
    entries = rows(source())
    TABLE.parent.mkdir(parents=True, exist_ok=True)
    TABLE.write_text(table_text(entries), encoding="utf-8")
    print(f"{TABLE.relative_to(ROOT)}: {len(entries)} rows")


# ---- the check ------------------------------------------------------------

def score(lemma, table, wanted):
    if table is None:
        return 0, len(wanted)
    agree = 0
    for (attr, i), form in wanted.items():
        got = getattr(table, attr)
        agree += (got if i is None else got[i]) == form
    return agree, len(wanted)


def figures():
    return common.figures("ben", source(), tables, score)


def check():
    import zelvo

    diffs = collections.defaultdict(list)
    for lemma, wanted in source().items():
        try:
            r = zelvo.conjugate(lemma, "ben")
        except ValueError as e:
            diffs["refused"].append(f"{lemma}: {e}")
            continue
        for (attr, i), form in sorted(wanted.items(), key=lambda kv: (kv[0][0], kv[0][1] or 0)):
            got = getattr(r, attr)
            got = got if i is None else got[i]
            if got != form:
                diffs[attr if i is None else f"{attr}[{i}]"].append(f"{lemma}: {form} (module {got})")
    for kind, items in sorted(diffs.items()):
        print(f"{kind}: {len(items)}")
        for item in items:
            print(f"    {item}")
    print(f"not compared: {len(DOUBLED)} doubled participles of compound verbs "
          f"(e.g. {DOUBLED[0][0]}: {DOUBLED[0][1]})" if DOUBLED else "")
    common.report("ben", figures())


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    check() if args.check else build()


if __name__ == "__main__":
    main()
