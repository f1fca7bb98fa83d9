"""Writes data/haw/overrides.tsv, Hawaiian lexicalised causatives, and checks it.

    python tools/haw_lexicon.py            # write the table, then check
    python tools/haw_lexicon.py --check    # check only (needs the built module)

No public Hawaiian paradigm data exists, so the rows below are curated from
knowledge of the language (the causative of standard dictionary usage).
The rules give hoʻo + stem; a row is needed where the causative is not that:
- hoʻo fuses with a stem in a vowel (ala -> hoʻāla, ola -> hoʻōla,
  inu -> hoʻinu), or with a stem in ʻe, ʻi, ʻa, ʻo, which gives hō
  (ʻike -> hōʻike, ʻeha -> hōʻeha);
- a stem in ʻō or ʻo keeps one ʻ (ʻōlapa -> hoʻōlapa, ʻoluʻolu -> hoʻoluʻolu);
- the usual causative is built on the reduplicated stem (hele ->
  hoʻohelehele, pono -> hoʻoponopono), or is an old fusion (hoʻi ->
  hoʻihoʻi).

The check reads the table the module embeds and verifies its format (the
stem and its causative, the other columns "-", the ʻokina as U+02BB, forms in the letters the
module accepts), that the module gives every row, and how many of COMMON
(common verbs with their causative) the module gets right.
"""

import argparse
import pathlib
import sys
import unicodedata

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import common  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "haw" / "overrides.tsv"
OKINA = "\u02bb"

HEADER = """\
# Hawaiian lexicalised causatives: stems whose causative is not hoʻo + stem.
# hoʻo fuses with a stem that begins with a vowel or with ʻ and a vowel
# (ala -> hoʻāla, ʻike -> hōʻike), or the causative rests on the reduplicated stem.
# Curated from knowledge of the language by tools/haw_lexicon.py; CC BY-SA 3.0.
# lemma\tV;CAUS\tV;RDP\tV;PASS  ("-": the rule's form; a later row for a stem wins)
"""

# (stem, causative) in table order.  hoʻokolo is itself a causative (of
# kolo, creep): its first line says so, the second gives the form in use,
# hoʻokolokolo (to try in court), which the later line makes the cell.
ROWS = [
    ("ā", "hōʻā"),
    ("ʻai", "hoʻāʻai"),
    ("ʻākoakoa", "hōʻākoakoa"),
    ("akaka", "hoʻākaka"),
    ("ala", "hoʻāla"),
    ("ʻeha", "hōʻeha"),
    ("hele", "hoʻohelehele"),
    ("hoʻokolo", "hoʻokolo"),
    ("hoʻokolo", "hoʻokolokolo"),
    ("hoʻi", "hoʻihoʻi"),
    ("ʻike", "hōʻike"),
    ("ʻino", "hōʻino"),
    ("inu", "hoʻinu"),
    ("ʻoiaʻiʻo", "hōʻoiaʻiʻo"),
    ("ʻoki", "hoʻōki"),
    ("ola", "hoʻōla"),
    ("ʻōlapa", "hoʻōlapa"),
    ("ʻōlelo", "hoʻōlelo"),
    ("ʻoluʻolu", "hoʻoluʻolu"),
    ("pono", "hoʻoponopono"),
]

# Common verbs and their usual causative, for the share the module gets
# right (regular ones and rows of the table alike).
COMMON = {
    "hana": "hoʻohana", "hele": "hoʻohelehele", "noho": "hoʻonoho", "make": "hoʻomake",
    "lohe": "hoʻolohe", "maikaʻi": "hoʻomaikaʻi", "nui": "hoʻonui", "hoʻi": "hoʻihoʻi",
    "kū": "hoʻokū", "moe": "hoʻomoe", "hānau": "hoʻohānau", "pau": "hoʻopau",
    "ulu": "hoʻoulu", "mākaukau": "hoʻomākaukau", "maopopo": "hoʻomaopopo",
    "lilo": "hoʻolilo", "lele": "hoʻolele", "holo": "hoʻoholo", "hiki": "hoʻohiki",
    "pono": "hoʻoponopono", "ʻike": "hōʻike", "ola": "hoʻōla", "ala": "hoʻāla", "inu": "hoʻinu",
    "akaka": "hoʻākaka", "ʻeha": "hōʻeha", "ā": "hōʻā", "ʻino": "hōʻino",
    "ʻākoakoa": "hōʻākoakoa", "ʻōlelo": "hoʻōlelo", "ʻoluʻolu": "hoʻoluʻolu",
    "kani": "hoʻokani", "paʻa": "hoʻopaʻa", "mana": "hoʻomana", "nani": "hoʻonani",
    "pili": "hoʻopili", "mau": "hoʻomau", "hou": "hoʻohou", "kaʻawale": "hoʻokaʻawale",
    "mālamalama": "hoʻomālamalama", "mākaʻikaʻi": "hoʻomākaʻikaʻi", "naʻauao": "hoʻonaʻauao",
    "kaulike": "hoʻokaulike", "wela": "hoʻowela", "maʻemaʻe": "hoʻomaʻemaʻe", "lako": "hoʻolako",
    "piha": "hoʻopiha", "komo": "hoʻokomo", "laha": "hoʻolaha", "kipa": "hoʻokipa",
    "puka": "hoʻopuka", "maka": "hoʻomaka", "hui": "hoʻohui", "kaʻa": "hoʻokaʻa",
    "kuʻu": "hoʻokuʻu", "pōkole": "hoʻopōkole", "loa": "hoʻoloa", "liʻiliʻi": "hoʻoliʻiliʻi",
    "hauʻoli": "hoʻohauʻoli", "kaumaha": "hoʻokaumaha", "lawa": "hoʻolawa",
    "ikaika": "hoʻoikaika", "ʻai": "hoʻāʻai",
}


def write():
    for stem, form in ROWS:
        check_row(stem, form)
    return HEADER + "".join(f"{stem}\t{form}\t-\t-\n" for stem, form in ROWS)


def check_row(stem, form):
    for text in (stem, form):
        if text != unicodedata.normalize("NFC", text):
            sys.exit(f"not NFC: {text!r}")
        if "'" in text or "\u2018" in text or "\u2019" in text:
            sys.exit(f"an apostrophe for the ʻokina: {text!r}")
        if not all(c.isalpha() or c == OKINA for c in text):
            sys.exit(f"a character outside the letters and the ʻokina: {text!r}")
    if not (form.startswith("hoʻ") or form.startswith("hōʻ")):
        sys.exit(f"not a causative: {stem} -> {form}")


def check():
    lines = [l for l in OUT.read_text(encoding="utf-8").splitlines() if l and not l.startswith("#")]
    rows = [l.split("\t") for l in lines]
    bad = [l for l in rows if len(l) != 4 or l[2:] != ["-", "-"]]
    if bad:
        sys.exit(f"malformed lines: {bad}")
    for stem, form, _, _ in rows:
        check_row(stem, form)
    table = {stem: form for stem, form, _, _ in rows}  # a later line wins
    stems = sorted(set(table) | set(COMMON))
    results = common.Runner().conjugate("haw", stems)
    wrong = [s for s, f in table.items() if results[s].get("causative") != f]
    print(f"haw table: {len(rows)} lines, {len(table)} stems; module gives "
          f"{len(table) - len(wrong)}/{len(table)}" + (f" (wrong: {wrong})" if wrong else ""))
    right = sum(1 for s, f in COMMON.items() if results[s].get("causative") == f)
    rules = sum(1 for s, f in COMMON.items() if "hoʻo" + s == f)
    print(f"haw common verbs: {right}/{len(COMMON)} causatives right "
          f"({rules} by the rule hoʻo + stem, the rest from the table)")
    return not wrong


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="check only, do not write")
    args = parser.parse_args()
    if not args.check:
        OUT.parent.mkdir(parents=True, exist_ok=True)
        OUT.write_text(write(), encoding="utf-8")
        print(f"wrote {OUT.relative_to(ROOT)}: {len(ROWS)} lines")
    sys.exit(0 if check() else 1)


if __name__ == "__main__":
    main()
