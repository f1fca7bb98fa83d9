"""Generates data/uzb/overrides.tsv and checks the Uzbek rules against UniMorph.

    python tools/uzb_overrides.py            # write the table, then check
    python tools/uzb_overrides.py --check    # check only (needs the built module)

The table is the Uzbek row override table: the infinitive, then one field
per feature tag (11 columns, in the order of TAGS); "-" leaves the cell to
the rules.  It keeps exceptions only:

1. the aorist of anglamoq and oʻqimoq as the conjugator's documentation
   gives them, and tanimoq (tanir, tanirlar);
2. every cell of ../shared/sources/unimorph/uzb.tsv that a faithful model
   of the module's rules does not reproduce.

From the source: the present is V;SG;3;PRS and V;PL;3;PRS, the past
V;PFV;FH;SG;3 and V;PFV;FH;PL;3, the aorist the first word of the
conditional V;COND;SG;3;PRS (ishlar edi -> ishlar), its plural that word
with -lar.  The apostrophes of oʻ and gʻ are written with U+02BB, the
tutuq belgisi with U+02BC; lemmas with a blank (phrasal verbs) are skipped.

The check conjugates every source lemma with the built module and prints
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
SOURCE = common.sources_dir() / "uzb.tsv"
OUT = ROOT / "data" / "uzb" / "overrides.tsv"

TAGS = [f"V;{t};3;{n}" for t in ("PRS", "PST", "FUT", "AOR", "IMP") for n in ("SG", "PL")]
TAGS += ["V;NFIN"]

# ---- A model of the module's rules (kept faithful to src/uzb.cpp) --------

TURNED_COMMA = "\u02bb"
TUTUQ = "\u02bc"


def module_spelling(text):
    """The source's ASCII apostrophes as the module writes them: the ʻ of oʻ
    and gʻ after o and g, elsewhere the tutuq belgisi ʼ (eʼlon, taʼlim)."""
    out = []
    for c in text:
        if c == "'":
            c = TURNED_COMMA if out and out[-1] in "oOgG" else TUTUQ
        out.append(c)
    return "".join(out)


def vowel_final(s):
    """The stem ends in a vowel: a, e, i, o, u, or the ʻ of oʻ (the ʻ of gʻ
    is part of a consonant: tugʻadi)."""
    if not s:
        return False
    if s[-1] == TURNED_COMMA:
        return s[-2:-1] == "o"
    return s[-1] in "aeiou"


def rule(infinitive, tag):
    if not infinitive.endswith("moq"):
        return None
    if tag == "V;NFIN":
        return infinitive
    s = infinitive[:-3]
    v = vowel_final(s)
    if tag == "V;PRS;3;SG":
        return s + ("ydi" if v else "adi")
    if tag == "V;PRS;3;PL":
        return s + ("ydi" if v else "adi") + "lar"
    if tag == "V;PST;3;SG":
        return s + "di"
    if tag == "V;PST;3;PL":
        return s + "dilar"
    if tag == "V;FUT;3;SG":
        return s + ("yajak" if v else "ajak")
    if tag == "V;FUT;3;PL":
        return s + ("yajak" if v else "ajak") + "lar"
    if tag in ("V;AOR;3;SG", "V;AOR;3;PL"):
        # -r after a vowel (oʻqir, anglar), -ar after a consonant (kelar)
        base = s + ("r" if v else "ar")
        return base + ("lar" if tag.endswith("PL") else "")
    if tag == "V;IMP;3;SG":
        return s + "sin"
    if tag == "V;IMP;3;PL":
        return s + "sinlar"
    return None


# ---- Rows from the conjugator's documentation ----------------------------

def aorist_row(aorist):
    return ["-"] * 6 + [aorist, aorist + "lar"] + ["-"] * 3


def knowledge_rows():
    return collections.OrderedDict([
        ("anglamoq", aorist_row("anglar")),
        ("oʻqimoq", aorist_row("oʻqir")),
        ("tanimoq", aorist_row("tanir")),
    ])


# ---- The source ----------------------------------------------------------


def checked_source():
    """The source with its forms spelt as the module writes them (ʻ and ʼ
    for the apostrophes, module_spelling), for tools/accuracy.py; the
    lemmas stay as the source writes them, as a person may type them (the
    module reads ' as ʻ or ʼ): {lemma: [(form, features)]}."""
    return {lemma: [(module_spelling(form), features) for form, features in paradigm]
            for lemma, paradigm in common.unimorph("uzb").items()}


SOURCE_TAGS = {
    "V;SG;3;PRS": "V;PRS;3;SG", "V;PL;3;PRS": "V;PRS;3;PL",
    "V;PFV;FH;SG;3": "V;PST;3;SG", "V;PFV;FH;PL;3": "V;PST;3;PL",
}


def read_source():
    paradigms = collections.defaultdict(dict)
    for line in SOURCE.read_text(encoding="utf-8").splitlines():
        parts = line.split("\t")
        if len(parts) < 3 or " " in parts[0]:
            continue
        lemma, form, features = (module_spelling(p) for p in parts)
        if features in SOURCE_TAGS:
            paradigms[lemma][SOURCE_TAGS[features]] = form
        elif features == "V;COND;SG;3;PRS":
            aorist = form.split()[0]
            paradigms[lemma]["V;AOR;3;SG"] = aorist
            paradigms[lemma]["V;AOR;3;PL"] = aorist + "lar"
    return dict(paradigms)


HEADER = """\
# Uzbek row override table: one line per infinitive, then one cell per
# feature tag in the column order below (3sg and 3pl of the present, past,
# future, aorist and imperative; the infinitive).  A cell "-" (or empty) is
# left to the rules; any other cell wins over the rule-built form.
# Rows: the aorist of anglamoq, oʻqimoq and tanimoq (anglar, oʻqir,
# tanir); then every cell of the UniMorph Uzbek paradigms that the rules do
# not reproduce.  From the source: its present (V;SG;3;PRS, V;PL;3;PRS),
# past (V;PFV;FH;SG;3, V;PFV;FH;PL;3) and, as the aorist, the first word of
# its conditional V;COND;SG;3;PRS (ishlar edi -> ishlar) with its plural in
# -lar.  Kept out: phrasal lemmas, the past filed under the present
# (qochdi, uchdi, kiyindi for qochadi ...), and every other source form (not cells of
# this table); the apostrophes of o' and g' are written oʻ and gʻ (U+02BB),
# the tutuq belgisi ʼ (U+02BC).
# Generated by tools/uzb_overrides.py.  Sources: UniMorph Uzbek (uzb),
# CC BY-SA 3.0; the derived table is shared under the same licence.
"""


def is_slip(lemma, tag, form):
    # the past filed under the present (qochdi for qochadi, kiyindi)
    return tag.startswith("V;PRS") and not form.endswith(("adi", "ydi", "adilar", "ydilar"))


GEN = override_rows.Generator(
    "uzb", TAGS, OUT, HEADER, rule=rule, is_slip=is_slip, knowledge_rows=knowledge_rows,
    cells_of=lambda r: [*r.present, *r.past, *r.future, *r.aorist, *r.imperative,
                                          r.infinitive])


def main():
    return GEN.main(read_source)


if __name__ == "__main__":
    sys.exit(main())
