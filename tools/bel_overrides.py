#!/usr/bin/env python3
"""The Belarusian row override table (data/bel/overrides.tsv) and its check.

    python tools/bel_overrides.py           writes the table, then checks it
    python tools/bel_overrides.py --check   checks the committed table

The table is the infinitive, then one cell per feature tag (TAGS, the order
of src/bel.hpp); "-" leaves a cell to the rules.  It keeps exceptions only:

1. rows written from knowledge of the language (KNOWN): несці and хадзіць as
   they stand, and a few verbs of the -ці class the rules leave empty;
2. every cell of the UniMorph Belarusian paradigms
   (../shared/sources/unimorph/bel.tsv) that a faithful model of the rules
   (rule() below, kept in step with src/bel.cpp) does not reproduce.  The
   source's stress marks (U+0301) are stripped, its apostrophes written ',
   and its compound futures ("буду чытаць") dropped.

The check prints three figures: source cells the built module reproduces,
the same by the rules alone (the module over an empty table), and the
cross-check: the module over a table built without the fixed held-out tenth
of the source lemmas (common.held_out), scored on that tenth.
"""

import argparse
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import common  # noqa: E402
from common import Runner, held_out, unimorph  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "bel" / "overrides.tsv"

PERSONS = ["1;SG", "2;SG", "3;SG", "1;PL", "2;PL", "3;PL"]
TAGS = ([f"V;PRS;{p}" for p in PERSONS] + [f"V;FUT;{p}" for p in PERSONS]
        + ["V;PST;SG;MASC", "V;PST;SG;FEM", "V;PST;SG;NEUT", "V;PST;PL", "V;IMP;2;SG", "V;IMP;2;PL"])

# ---- A model of the rules of src/bel.cpp ------------------------------------

T1 = ["ю", "еш", "е", "ем", "еце", "юць"]
T2 = ["у", "ыш", "ыць", "ым", "ыце", "аць"]
T3 = ["ю", "іш", "іць", "ім", "іце", "яць"]
T4 = ["у", "еш", "е", "ем", "еце", "уць"]
T5 = ["у", "аш", "а", "ам", "аце", "уць"]
T6 = ["ю", "еш", "е", "ём", "яце", "юць"]


def trim(word, n, suffix):
    return suffix if len(word) < n else word[:len(word) - n] + suffix


def first_singular(stem):
    if stem.endswith("сц"):
        m = stem[:-2] + "шч"
    elif stem.endswith("дз"):
        m = stem[:-1] + "ж"
    elif stem.endswith(("з",)):
        m = stem[:-1] + "ж"
    elif stem.endswith("с"):
        m = stem[:-1] + "ш"
    elif stem.endswith("ц"):
        m = stem[:-1] + "ч"
    elif stem.endswith("в"):
        m = stem[:-1] + "ўл"
    elif stem[-1:] and stem[-1] in "бпмф":
        m = stem + "л"
    else:
        m = stem
    return m + ("у" if m[-1:] and m[-1] in "жшч" else "ю")


PREFIXES = ["вы", "да", "за", "на", "па", "пера", "пры", "пра", "ад", "аб", "пад", "над",
            "раз", "рас", "з", "с", "у", "ў", "уз", "ўз", "з'", "ад'", "раз'", "аб'"]


def is_prefix_chain(p):
    return p in PREFIXES or any(p[:i] in PREFIXES and p[i:] in PREFIXES
                                for i in range(2, len(p) - 1))


def classify(w):
    """(kind, present stem, endings, imperative singular), as
    Verb::from_infinitive sets them; kind None when the rules know nothing."""
    one, root_prefix, root = False, "", ""
    if w.endswith(("іць", "ыць")):
        stem = w[:-3]
        start = max([i + 1 for i, c in enumerate(stem) if c in "аеёіоуыэюя"], default=0)
        for pos in range(start, len(stem)):
            if pos > 0 and stem[:pos] not in PREFIXES:
                continue
            one, root_prefix, root = True, stem[:pos], stem[pos:]
            break
    if w.endswith(("даваць", "ставаць", "знаваць")):
        return "a", trim(w, 4, ""), T1, trim(w, 2, "й")
    if w.endswith("аваць"):
        return "ava", trim(w, 5, "у"), T1, trim(w, 5, "уй")
    if w.endswith("яваць"):
        return "yava", trim(w, 5, "ю"), T1, trim(w, 5, "юй")
    if w.endswith("нуць"):
        return "nu", trim(w, 3, ""), T4, trim(w, 3, "і")
    if w.endswith("заць") and len(w) > 4:
        return "a", trim(w, 4, "ж"), T5, trim(w, 4, "жы")
    if w.endswith(("аць", "яць")):
        return "a", trim(w, 2, ""), T1, trim(w, 2, "й")
    if w.endswith("іць") and one:
        a = root_prefix.endswith(("ад", "аб", "раз")) and len(root) == 1 and root in "бпв"
        mark = "'" if root[-1] in "бпвмфр" else "ь"
        return "a", root_prefix + ("а" if a else "") + root + mark, T6, trim(w, 3, "і")
    if w.endswith("іць"):
        return "i", trim(w, 3, ""), T3, trim(w, 3, "і")
    if w.endswith("ыць") and one:
        return "a", trim(w, 2, ""), T1, trim(w, 2, "й")
    if w.endswith("ыць"):
        return "y", trim(w, 3, ""), T2, trim(w, 3, "ы")
    if w.endswith(("дзець", "цець", "сець")) and len(w) > 5:
        return "i", trim(w, 3, ""), T3, trim(w, 3, "і")
    if w.endswith("ець"):
        return "e", trim(w, 3, "е"), T1, trim(w, 3, "ей")
    return None, "", T1, ""


def rule(w, tag):
    kind, stem, table, imperative = classify(w)
    if tag.startswith("V;PST"):
        if not w.endswith("ць"):
            return None
        return {"V;PST;SG;MASC": trim(w, 2, "ў"), "V;PST;SG;FEM": trim(w, 2, "ла"),
                "V;PST;SG;NEUT": trim(w, 2, "ла"), "V;PST;PL": trim(w, 2, "лі")}.get(tag)
    if kind is None:
        return None
    if tag.startswith("V;IMP"):
        return imperative + ("це" if tag.endswith("PL") else "")
    if not tag.startswith(("V;PRS", "V;FUT")):
        return None
    key = tag.split(";", 2)[2] if tag.count(";") >= 2 else None
    if key not in PERSONS:
        return None
    i = PERSONS.index(key)
    if kind == "i" and i == 0:
        return first_singular(w[:-3])
    return stem + table[i]


def is_compound(prefix, root):
    if not is_prefix_chain(prefix) or not root:
        return False
    return not (root[0] in "еёіюя" and prefix[-1] not in "аеёіоуыэюя'")


def simple_verbs(table):
    out = {}
    for key in sorted(table, key=lambda k: k.encode("utf-8")):
        for pos in range(1, len(key)):
            verb = key[pos:]
            if verb in table or not is_compound(key[:pos], verb):
                continue
            out.setdefault(verb, (table[key], key[:pos]))
    return out


_SIMPLE = {}


def attach(table, word):
    """(row, prefix, strip): the row of the verb `word` is a compound of
    (and the prefix), or of a compound of `word` (and the prefix to take
    off); None when there is none."""
    for pos in range(1, len(word)):
        if word[pos:] in table and is_compound(word[:pos], word[pos:]):
            return table[word[pos:]], word[:pos], ""
    key = id(table)
    if key not in _SIMPLE or _SIMPLE[key][0] is not table or _SIMPLE[key][2] != len(table):
        _SIMPLE[key] = (table, simple_verbs(table), len(table))
    simple = _SIMPLE[key][1]
    if word in simple:
        row, strip = simple[word]
        return row, "", strip
    return None


def model_cell(table, w, tag):
    """The module's cell: the own row, the row of a compound's verb (or the
    other spelling's, у/ў), the rules."""
    if w in table:
        c = table[w][tag]
        return c if c != "-" else rule(w, tag)
    respell = None
    if w.startswith("ў"):
        respell = ("у", "ў")
    elif w.startswith("у") and w[1:2] and w[1] in "бвгджзйклмнпрстфхцчшў":
        respell = ("ў", "у")
    other = respell[0] + w[1:] if respell else None
    if other in table:
        found = (table[other], "", "")
    else:
        found = attach(table, w)
        if found:
            respell = None
        elif other:
            found = attach(table, other)
    if found:
        row, prefix, strip = found
        cell = row[tag]
        if cell == "-" and (prefix or strip) and TAGS.index(tag) < 12:
            i = TAGS.index(tag)
            cell = row[TAGS[i + 6 if i < 6 else i - 6]]
        if cell != "-" and strip:
            if cell.startswith(strip):
                return cell[len(strip):]
        elif cell != "-":
            a = prefix.endswith(("ад", "аб", "раз")) and cell.startswith(("б'", "п'", "в'"))
            out = prefix + ("а" if a else "") + cell
            if respell and out.startswith(respell[0]):
                out = respell[1] + out[1:]
            return out
    return rule(w, tag)


# ---- Rows from knowledge of the language --------------------------------------
# lemma | present (six or "-") | future (six or "-") | past (four or "-") |
# imperative (two or "-")

KNOWN = """
несці | нясу нясеш нясе нясём несяце нясуць | - | нёс несла несла неслі | нясі нясіце
хадзіць | хаджу ходзіш ходзіць ходзім ходзіце ходзяць | - | - | -
ісці | іду ідзеш ідзе ідзём ідзяце ідуць | - | ішоў ішла ішло ішлі | ідзі ідзіце
везці | вязу вязеш вязе вязём везяце вязуць | - | вёз везла везла везлі | вязі вязіце
ехаць | еду едзеш едзе едзем едзеце едуць | - | - | едзь едзьце
пісаць | пішу пішаш піша пішам пішаце пішуць | - | - | пішы пішыце
адпачыць | - | адпачну адпачнеш адпачне адпачнём адпачняце адпачнуць | - | адпачні адпачніце
прасіць | прашу просіш просіць просім просіце просяць | - | - | -
весці | вяду вядзеш вядзе вядзём вядзяце вядуць | - | вёў вяла вяло вялі | вядзі вядзіце
"""

# Single source cells that are slips, and the form that stands for them.
SOURCE_CELL_FIXES = {("прыйсці", "V;FUT;3;SG"): "прыйдзе"}

# Source paradigms that belong to another verb, kept out: прасіць holds the
# forms of папрасіць, змяняць those of змяніць, выкапаць those of капаць.
SOURCE_SLIPS = {"прасіць", "змяняць", "выкапаць"}

# Verbs that keep no row: the rules give them whole (or, for чытацца, the
# table is what fills an -цца verb, and this one stays empty).
NO_ROW = {"чытаць", "дараваць", "крыкнуць", "чытацца"}


def known_rows():
    rows = {}
    for line in KNOWN.strip().splitlines():
        lemma, *groups = (x.strip() for x in line.split("|"))
        cells = []
        for g, size in zip(groups, (6, 6, 4, 2)):
            forms = g.split()
            cells += ["-"] * size if forms == ["-"] else forms
            assert forms == ["-"] or len(forms) == size, line
        rows[lemma] = dict(zip(TAGS, cells))
    return rows


# ---- The source --------------------------------------------------------------------

def clean(text):
    return text.replace("\u0301", "").replace("\u2019", "'").replace("\u02bc", "'")


def tag_of(features):
    for tag in TAGS:
        if features == frozenset(tag.split(";")):
            return tag
    return None


def source():
    """{lemma: {tag: [forms]}}, one-word forms only."""
    out = {}
    for lemma, paradigm in unimorph("bel").items():
        if clean(lemma) in SOURCE_SLIPS:
            continue
        cells = out.setdefault(clean(lemma), {})
        for form, feats in paradigm:
            form = clean(form)
            tag = tag_of(feats)
            if tag and " " not in form:
                form = SOURCE_CELL_FIXES.get((clean(lemma), tag), form)
                cells.setdefault(tag, []).append(form)
    return out


# ---- Building the table ------------------------------------------------------------

def build(src, skip=lambda lemma: False):
    table = {}
    for lemma, cells in known_rows().items():
        if not skip(lemma):
            table[lemma] = dict(cells)
    for lemma in sorted(src):
        if skip(lemma) or lemma in NO_ROW:
            continue
        row = table.get(lemma, {t: "-" for t in TAGS})
        for tag, forms in src[lemma].items():
            want = forms[0]
            have = row[tag] if row[tag] != "-" else rule(lemma, tag)
            if have not in forms:
                row[tag] = want
        if any(c != "-" for c in row.values()):
            table[lemma] = row
    # A verb whose every cell the rules give keeps a row of "-" when the
    # module would otherwise take it for a compound of another row.
    for lemma in sorted(src):
        if skip(lemma) or lemma in table or lemma in NO_ROW:
            continue
        if any(model_cell(table, lemma, t) not in forms for t, forms in src[lemma].items()):
            table[lemma] = {t: "-" for t in TAGS}
    return table


HEADER = """\
# Belarusian row override table: one line per infinitive, then one cell per feature tag in the column order below (present and future in the persons 1sg 2sg 3sg 1pl 2pl 3pl; past masc sg, fem sg, neut sg, plural; imperative 2sg, 2pl).
# A cell wins over the rule-built form.  Rows: несці, хадзіць, ісці, везці, весці the present of прасіць, ехаць and пісаць, the future of адпачыць written from knowledge of the language; then every cell of the UniMorph Belarusian paradigms that the rules do not reproduce, with the source's stress marks (U+0301) stripped, its apostrophes written ' and its compound futures ("буду чытаць") left out.  Kept out of the source: the paradigms of прасіць, змяняць and выкапаць, which hold the forms of папрасіць, змяніць and капаць; прыйдзець (written прыйдзе).
# Generated by tools/bel_overrides.py.  Source: UniMorph Belarusian (bel), CC BY-SA 3.0; the derived table is shared under the same licence.
"""


def table_text(table):
    lines = ["# lemma\t" + "\t".join(TAGS) + '\t("-" is the productive default)\n']
    for lemma in sorted(table):
        lines.append("\t".join([lemma] + [table[lemma][t] for t in TAGS]) + "\n")
    return HEADER + "".join(lines)


# ---- The check ------------------------------------------------------------------------

def module_cells(result):
    if "error" in result:
        return None
    values = result["present"] + result["future"] + result["past"] + result["imperative"]
    return dict(zip(TAGS, values))


def score(lemma, table, cells):
    """(agree, total) over the source cells of one lemma."""
    if table is None:
        return 0, len(cells)
    got = dict(zip(TAGS, list(table.present) + list(table.future) + list(table.past)
                   + list(table.imperative)))
    return sum(got[tag] in forms for tag, forms in cells.items()), len(cells)


def tables(kept):
    """The table generated from the source lemmas in `kept` (hand rows of
    the lemmas held out left out too)."""
    return {"bel/overrides.tsv": table_text(build(kept, skip=held_out))}


def figures(src=None):
    return common.figures("bel", dict(sorted((src or source()).items())), tables, score)


def check():
    src = source()
    common.report("bel", figures(src))
    # The model must agree with the module on every row and source lemma.
    table = build(src)
    words = sorted(set(table) | set(src))
    full = Runner().conjugate("bel", words)
    differ = []
    for w in words:
        cells = module_cells(full[w])
        for t in TAGS:
            if cells is None or cells[t] != model_cell(table, w, t):
                differ.append(f"{w} {t}")
    print(f"bel: model and module differ on {len(differ)} cells {differ[:8]}")
    return 1 if differ else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    if not args.check:
        table = build(source())
        for lemma in NO_ROW:
            assert lemma not in table, lemma
        TABLE.parent.mkdir(parents=True, exist_ok=True)
        TABLE.write_text(table_text(table), encoding="utf-8")
        print(f"{TABLE.relative_to(ROOT)}: {len(table)} rows")
    return check()


def checked_source():
    """The source as the module writes it (no stress marks, the plain
    apostrophe), for tools/accuracy.py: {lemma: [(form, features)]}."""
    out = {}
    for lemma, paradigm in unimorph("bel").items():
        out.setdefault(clean(lemma), []).extend((clean(f), fs) for f, fs in paradigm)
    return out

if __name__ == "__main__":
    sys.exit(main())
