"""Generates data/grn/classes.tsv, the Guaraní class table, and
data/grn/lexicon.tsv, the forms of its irregular verbs.

    python tools/grn_lexicon.py            # check the rows, write the table
    python tools/grn_lexicon.py --check    # check the rows and the table

There are no public Guaraní paradigms to convert, so the rows are written
here by hand, from knowledge of the language (standard Paraguayan Guaraní,
the person prefixes a-/re-/o-/ja-/ro-/pe- and their aireal forms ai-/rei-/
oi-): only verbs whose family and harmony are certain.  A row gives the
family (areal: aguata; aireal: aike; h: ha'u, re'u, ho'u) and the harmony
of the prefixes (oral: jaguata; nasal: ñañe'ẽ).  The module treats a verb
without a row as areal, nasal when it holds a nasal vowel or consonant,
and as an h verb when it begins with the puso.

The check: every class is one the module reads, every lemma is lower-case
NFC and writes the puso as "'", no lemma is listed twice, and the committed
table is the one these rows give.
"""

import argparse
import collections
import pathlib
import sys
import unicodedata

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "grn" / "classes.tsv"
CLASSES = ("areal-oral", "areal-nasal", "aireal-oral", "aireal-nasal", "h")

# lemma, class, meaning (the meaning is for the reader, not written out)
ROWS = [
    # areal, oral: a-, re-, o-, ja-, ro-, pe-, o-
    ("guata", "areal-oral", "walk"),
    ("ke", "areal-oral", "sleep (ake, reke, oke)"),
    ("ike", "areal-oral", "enter (aike, reike, oike: the i is the stem's)"),
    ("japo", "areal-oral", "make, do"),
    ("karu", "areal-oral", "eat (a meal)"),
    ("jogua", "areal-oral", "buy"),
    ("hecha", "areal-oral", "see"),
    ("jahu", "areal-oral", "bathe"),
    ("johéi", "areal-oral", "wash"),
    ("jupi", "areal-oral", "climb"),
    ("guejy", "areal-oral", "go down"),
    ("ju", "areal-oral", "come"),
    ("jevy", "areal-oral", "go back"),
    ("vy'a", "areal-oral", "be glad"),
    ("hai", "areal-oral", "write"),
    ("purahéi", "areal-oral", "sing"),
    ("jeroky", "areal-oral", "dance"),
    ("juhu", "areal-oral", "find"),
    ("heja", "areal-oral", "leave"),
    ("gueru", "areal-oral", "bring"),
    ("gueraha", "areal-oral", "carry away"),
    ("heka", "areal-oral", "look for"),
    ("hasa", "areal-oral", "pass"),
    ("jere", "areal-oral", "turn"),
    ("guapy", "areal-oral", "sit down"),
    ("pyta", "areal-oral", "stay"),
    ("jerure", "areal-oral", "ask for"),
    ("topa", "areal-oral", "come across"),
    ("hayhu", "areal-oral", "love"),
    ("pytu'u", "areal-oral", "rest"),
    ("jokua", "areal-oral", "tie"),
    ("puka", "areal-oral", "laugh"),
    ("jahe'o", "areal-oral", "weep"),
    ("pita", "areal-oral", "smoke"),
    ("juka", "areal-oral", "kill"),
    ("japi", "areal-oral", "shoot"),
    ("hupi", "areal-oral", "lift"),
    ("poko", "areal-oral", "touch"),
    ("sapukái", "areal-oral", "shout"),
    ("jesareko", "areal-oral", "look after"),
    ("hovasa", "areal-oral", "bless"),
    # areal, nasal: ña- in the first person plural inclusive
    ("ñe'ẽ", "areal-nasal", "speak"),
    ("mba'apo", "areal-nasal", "work"),
    ("ñani", "areal-nasal", "run"),
    ("hendu", "areal-nasal", "hear"),
    ("ma'ẽ", "areal-nasal", "look"),
    ("mondo", "areal-nasal", "send"),
    ("me'ẽ", "areal-nasal", "give"),
    ("moĩ", "areal-nasal", "put"),
    ("ñembo'e", "areal-nasal", "pray, study"),
    ("pu'ã", "areal-nasal", "get up"),
    ("ñeno", "areal-nasal", "lie down"),
    ("mano", "areal-nasal", "die"),
    ("ñorairõ", "areal-nasal", "fight"),
    ("ñembosarái", "areal-nasal", "play"),
    ("mombe'u", "areal-nasal", "tell"),
    ("ñoty", "areal-nasal", "plant"),
    ("ñepyrũ", "areal-nasal", "begin"),
    ("mohu'ã", "areal-nasal", "finish"),
    ("ñemu", "areal-nasal", "sell"),
    ("porandu", "areal-nasal", "ask"),
    ("mbo'e", "areal-nasal", "teach"),
    ("sẽ", "areal-nasal", "go out"),
    ("guahẽ", "areal-nasal", "arrive"),
    ("kañy", "areal-nasal", "hide, get lost"),
    ("hetũ", "areal-nasal", "smell, kiss"),
    ("ñandu", "areal-nasal", "feel"),
    ("mbyaty", "areal-nasal", "gather"),
    ("ha'arõ", "areal-nasal", "wait"),
    ("monda", "areal-nasal", "steal"),
    ("ñohẽ", "areal-nasal", "pour"),
    ("mbojy", "areal-nasal", "cook"),
    ("myendy", "areal-nasal", "light"),
    ("mboty", "areal-nasal", "close"),
    ("mongaru", "areal-nasal", "feed"),
    ("mbohasa", "areal-nasal", "translate"),
    # aireal: ai-, rei-, oi-, jai-/ñai-, roi-, pei-, oi-
    ("ko", "aireal-oral", "live, be"),
    ("kuaa", "aireal-oral", "know"),
    ("pota", "aireal-oral", "want"),
    ("pyhy", "aireal-oral", "catch"),
    ("pe'a", "aireal-oral", "open"),
    ("poru", "aireal-oral", "use"),
    ("papa", "aireal-oral", "count"),
    ("poravo", "aireal-oral", "choose"),
    ("nupã", "aireal-nasal", "beat"),
    ("pytyvõ", "aireal-nasal", "help"),
    ("mo'ã", "aireal-nasal", "think, believe"),
    ("kytĩ", "aireal-nasal", "cut"),
    ("me", "aireal-nasal", "be (somewhere)"),
    ("kuave'ẽ", "aireal-nasal", "offer"),
    ("pohano", "aireal-nasal", "heal"),
    # h: ha'u, re'u, ho'u
    ("'u", "h", "eat, drink"),
    ("'a", "h", "fall"),
]

# The verbs whose person forms are not prefix + stem, from knowledge of the
# language: lemma -> {cell tag: form}.  Tags as the module's columns (and
# the lexicon file's header): the indicative and the hortative by person,
# then the imperative's two cells.  A cell left out is the rules' form.
PERSONS = ["1;SG", "2;SG", "3;SG", "1;PL;INCL", "1;PL;EXCL", "2;PL", "3;PL"]
TAGS = ([f"V;IND;{p}" for p in PERSONS] + [f"V;HORT;{p}" for p in PERSONS]
        + ["V;IMP;2;SG", "V;IMP;2;PL"])


def persons(mood, forms):
    return {f"V;{mood};{p}": form for p, form in zip(PERSONS, forms.split())}


IRREGULAR = {
    # ha "go": the stem is ho- after every prefix but a- and ja-.
    "ha": {**persons("IND", "aha reho oho jaha roho peho oho"),
           **persons("HORT", "taha tereho toho tajaha toroho tapeho toho"),
           "V;IMP;2;SG": "eho", "V;IMP;2;PL": "peho"},
    # ju "come": the third person is ou.
    "ju": {**persons("IND", "aju reju ou jaju roju peju ou"),
           **persons("HORT", "taju tereju tou tajaju toroju tapeju tou"),
           "V;IMP;2;SG": "eju", "V;IMP;2;PL": "peju"},
    # 'e "say": ere in the second person singular, he'i in the third,
    # and the imperative ere, peje.
    "'e": {**persons("IND", "ha'e ere he'i ja'e ro'e pe'e he'i"),
           **persons("HORT", "ta'e tere tohe'i taja'e toro'e tape'e tohe'i"),
           "V;IMP;2;SG": "ere", "V;IMP;2;PL": "peje"},
}
LEXICON = ROOT / "data" / "grn" / "lexicon.tsv"
LEXICON_HEADER = """\
# Guaraní verbs whose person forms are not prefix + stem: ha (go), ju (come), 'e (say).
# Columns: the lemma, then the indicative and the hortative by person (1sg, 2sg, 3sg,
# 1pl inclusive, 1pl exclusive, 2pl, 3pl) and the imperative (2sg, 2pl); "-": the rules' form.
# Written by hand from knowledge of standard Paraguayan Guaraní (tools/grn_lexicon.py).
# Licence: the project's own; no outside data went into it.
"""


def render_lexicon(irregular):
    lines = [LEXICON_HEADER, "# lemma\t" + "\t".join(TAGS) + "\n"]
    for lemma, cells in irregular.items():
        lines.append("\t".join([lemma] + [cells.get(t, "-") for t in TAGS]) + "\n")
    return "".join(lines)


HEADER = """\
# Guaraní verbs: lemma and conjugation class (family and harmony).
# Columns: the lemma (lower case, NFC, the puso written '), the class:
# areal-oral (aguata, jaguata), areal-nasal (añe'ẽ, ñañe'ẽ), aireal-oral
# (aike, jaike), aireal-nasal (ainupã, ñainupã) or h (ha'u, re'u, ho'u).
# Source: written by hand from knowledge of standard Paraguayan Guaraní
# (tools/grn_lexicon.py); no public paradigms exist to draw on.  Only verbs
# whose family and harmony are certain are listed; any other verb is areal,
# nasal when it holds a nasal vowel or consonant.
# Licence: the project's own; no outside data went into it.
"""


def problems(rows):
    out = []
    seen = collections.Counter(lemma for lemma, _, _ in rows)
    for lemma, cls, _ in rows:
        if cls not in CLASSES:
            out.append(f"{lemma}: unknown class {cls!r}")
        if lemma != lemma.lower() or unicodedata.normalize("NFC", lemma) != lemma:
            out.append(f"{lemma}: not lower-case NFC")
        if any(c in lemma for c in "\u2019\u02bc\u2018`´"):
            out.append(f"{lemma}: the puso is written '")
        if seen[lemma] > 1:
            out.append(f"{lemma}: listed twice")
    return out


def render(rows):
    lines = [HEADER, "lemma\tclass\n"]
    lines += [f"{lemma}\t{cls}\n" for lemma, cls, _ in rows]
    return "".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    bad = problems(ROWS)
    if bad:
        sys.exit("\n".join(bad))
    for path, text in ((OUT, render(ROWS)), (LEXICON, render_lexicon(IRREGULAR))):
        if args.check:
            if path.read_text(encoding="utf-8") != text:
                sys.exit(f"{path.relative_to(ROOT)} differs from the rows; run without --check")
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
    counts = collections.Counter(cls for _, cls, _ in ROWS)
    print(f"{OUT.relative_to(ROOT)}: {len(ROWS)} rows, "
          + ", ".join(f"{c} {counts[c]}" for c in CLASSES))


if __name__ == "__main__":
    main()
