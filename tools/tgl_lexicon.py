"""Generates data/tgl/lexicon.tsv and checks the Tagalog rules against UniMorph.

    python tools/tgl_lexicon.py            # write the table, then check
    python tools/tgl_lexicon.py --check    # check only (needs the built module)

The table holds one row per root whose affixes differ from what the module
guesses for a root it does not know: the actor affix (um, mag, mang, ma),
the patient affix (in, an, i, or "-" for none), the h flag (1: the patient
suffix takes an h after a final vowel, basa -> babasahin) and six override
cells (actor perfective, imperfective, contemplated, then patient), "-"
where the rules give the form.

For each root of ../shared/sources/unimorph/tgl.tsv the generator picks the
affix pair and h flag whose forms match most source cells (ties go to the
pair the module would guess); cells that no pair gives are stored whole,
with the source's first spelling.  A source cell can hold several spellings
(separated by blanks, or on several lines; a prefix cut off by "- " is
joined again): the module's form matches when
it is one of them; SOURCE_SLIPS mends the source's few misspellings.  KNOWN
(cells) and KNOWN_ROWS (common roots the source lacks) are written from
knowledge of the language.

The check conjugates every source root with the built module and counts the
source cells it reproduces, the same with an empty table (the rules alone),
and the cross-check: the table built without a fixed tenth of the source
roots (common.held_out), the module's cell accuracy on that tenth.
"""

import argparse
import pathlib
import sys
import unicodedata

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import common  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "tgl" / "lexicon.tsv"

# (voice, aspect) cells in the table's column order, with their source tags.
CELLS = [
    ("actor", 0, "V;PFV;AGFOC"), ("actor", 1, "V;IPFV;AGFOC"), ("actor", 2, "V;AGFOC;LGSPEC1"),
    ("patient", 0, "V;PFV;PFOC"), ("patient", 1, "V;IPFV;PFOC"), ("patient", 2, "V;PFOC;LGSPEC1"),
]
ACTORS = ["um", "mag", "mang", "ma"]
PATIENTS = ["in", "an", "i", None]

# Rows from knowledge of the language: root -> (actor, patient, h, {cell index: form}).
KNOWN = {
    # kuha "take": the contemplated patient form is contracted (kunin).
    "kuha": {5: "kukunin"},
    # kita "see" (the source's first reading is the causative "show").
    "kita": {0: "nagpakita", 1: "nagpapakita", 2: "magpapakita"},
}
# Whole rows from knowledge for common roots the source lacks: root ->
# (actor, patient or None, h, {cell index: form}).  A vowel-final root
# whose last syllable ends in a glottal stop that plain spelling leaves
# unwritten takes no h (hiwa -> hihiwain).
KNOWN_ROWS = {
    # luto "cook": mag/in; no h before -in (lulutuin).
    "luto": ("mag", "in", "0", {}),
    # aral "study": mag/in; the perfective patient form is the -an form.
    "aral": ("mag", "in", "1", {3: "inaralan"}),
    # inom "drink": plain um/in.
    "inom": ("um", "in", "1", {}),
    "upo": ("um", "an", "0", {}),  # umupo; inupuan "sat on"
    "tayo": ("um", "an", "0", {}),  # tumayo; tinayuan
    "uwi": ("um", "i", "1", {}),  # umuwi; iniuwi "brought home"
    "benta": ("mag", "i", "1", {}),  # nagbenta; ibinenta
    "sundo": ("um", "in", "0", {}),  # sumundo; susunduin
    "hugas": ("mag", "an", "1", {}),  # naghugas; hinugasan
    "laba": ("mag", "an", "1", {3: "nilabhan", 4: "nilalabhan", 5: "lalabhan"}),
    "turo": ("mag", "i", "1", {}),  # nagturo; itinuro
    "laro": ("mag", "in", "0", {}),  # naglaro; lalaruin
    # rinig "hear": the patient forms take ma- too (narinig ko)
    "rinig": ("ma", "in", "1", {3: "narinig", 4: "naririnig", 5: "maririnig"}),
    "gawa": ("um", "in", "1", {5: "gagawin"}),
    "hingi": ("um", "in", "1", {5: "hihingin"}),
    "pili": ("um", "in", "0", {}),  # pipiliin
    "simula": ("mag", "an", "1", {}),  # nagsimula; sinimulan
    # ligo "bathe": naligo; no patient voice
    "ligo": ("ma", None, "1", {}),
    "ihaw": ("mag", "in", "1", {}),  # nag-ihaw; inihaw
    "tahi": ("mang", "in", "0", {}),  # nanahi; tatahiin
    "higa": ("um", "an", "0", {}),  # humiga; hinigaan
    "sipa": ("um", "in", "0", {}),  # sumipa; sisipain
    "hiwa": ("um", "in", "0", {}),  # humiwa; hihiwain
    "ligpit": ("mag", "in", "1", {}),  # nagligpit "tidied up"; niligpit, liligpitin
    # linis: naglinis "cleaned" (the source also gives luminis "became clean")
    "linis": ("mag", "in", "1", {}),
}

# Slips of the source, mended before the rows are chosen: (root, cell
# index) -> the form, or None where the source's spelling is no form of
# the cell (the rules then give it).
SOURCE_SLIPS = {
    ("laró'", 0): "naglaró'",  # "naglagró'"
    ("bisita", 1): "bumibisita",  # "bumibista"
    ("tanggi", 1): "tumatanggi",  # "tamatanggi"
    ("alaga", 4): "inaalagaan",  # "inaalagaaan"
    ("regalo", 4): "nireregaluhan",  # "nireregalugan"
    ("lusob", 3): "nilusob",  # "niluson"
    ("plantsa", 3): "pinlantsa",  # "pinaltsa"
    ("isip", 5): "iisipin",  # "iisip", the bare root
    ("dilig", 0): "nagdilig",  # "nagdidilig", the imperfective
    ("imbento", 2): "mag-iimbento",  # "mag-imbento", the bare infinitive
    ("dusa", 2): "magdudusa",  # "magdusa", the bare infinitive
    ("arúga'", 5): "aarugaan",  # "aaraguan"
    ("hingí'", 1): "humihingí'",  # "humihingí", the glottal stop of every other cell lost
    ("hingí'", 5): None,  # "hihingí'", the bare root repeated
}

HEADER = """\
# Tagalog verb roots whose affixes or forms the rules for an unknown root do not give.
# Columns: root, actor affix (um mag mang ma), patient affix (in an i, "-" none), h (1: h after a final vowel before the patient suffix),
# then six override forms: actor perfective, imperfective, contemplated; patient perfective, imperfective, contemplated ("-": the rules' form).
# Derived by tools/tgl_lexicon.py from UniMorph tgl (https://github.com/unimorph/tgl, CC BY-SA 3.0) and knowledge of the language; CC BY-SA 3.0.
# root\tactor\tpatient\th\tpfv_ag\tipfv_ag\tcont_ag\tpfv_pf\tipfv_pf\tcont_pf
"""

# ---- A model of the module's rules (kept faithful to src/tgl.cpp) --------

PLAIN = {v: v for v in "aeiou"}
for base in "aeiou":
    for mark in "\u0301\u0300\u0302":
        PLAIN[unicodedata.normalize("NFC", base + mark)] = base
O_TO_U = {"o": "u", "ó": "ú", "ò": "ù", "ô": "û"}


def is_vowel(c):
    return c in PLAIN


def infix(text, affix):
    if not text:
        return affix
    if is_vowel(text[0]):
        return affix + text
    n = 2 if text.startswith("ng") else 1
    return text[:n] + affix + text[n:]


def reduplicate(text):
    for i, c in enumerate(text):
        if is_vowel(c):
            n = 2 if text.startswith("ng") else 1
            return PLAIN[c] + text if i == 0 else text[:n] + PLAIN[c] + text
    return text


def takes_ni(r):
    return r[:1] in ("l", "y", "r")


def suffixed(r, x, h):
    glottal = r.endswith("'")
    if glottal:
        r = r[:-1]
    i = max((j for j, c in enumerate(r) if is_vowel(c)), default=-1)
    if i >= 0 and r[i] in O_TO_U:
        r = r[:i] + O_TO_U[r[i]] + r[i + 1:]
    if len(r) >= 2 and r[-1] == "d" and is_vowel(r[-2]):
        r = r[:-1] + "r"
    if h and not glottal and r and is_vowel(r[-1]):
        r += "h"
    return r + x


def nasal(r):
    if not r:
        return "m"
    if r[0] in "bp":
        return "m"
    if r[0] in "dlnrst":
        return "n"
    return "ng"


def actor_form(r, affix, aspect):
    R = reduplicate(r)
    base = r if aspect == 0 else R
    sep = "-" if r and is_vowel(r[0]) else ""
    if affix == "um":
        return R if aspect == 2 else infix(base, "um")
    if affix == "mag":
        return ("mag" if aspect == 2 else "nag") + sep + base
    if affix == "ma":
        return ("ma" if aspect == 2 else "na") + base
    n = nasal(r)
    pfx = "ma" if aspect == 2 else "na"
    if len(r) > 1 and r[0] in "kpst" and is_vowel(r[1]):
        s = r[1:]
        return pfx + n + s if aspect == 0 else pfx + n + PLAIN[r[1]] + n + s
    return pfx + n + sep + base


def patient_form(r, affix, h, aspect):
    if affix is None:
        return ""
    R = reduplicate(r)
    if aspect == 2:
        return {"in": lambda: suffixed(R, "in", h), "an": lambda: suffixed(R, "an", h),
                "i": lambda: "i" + R}[affix]()
    base = r if aspect == 0 else R
    form = "ni" + base if takes_ni(r) else infix(base, "in")
    if affix == "an":
        return suffixed(form, "an", h)
    if affix == "i":
        return "ini" + base if is_vowel(r[0]) else "i" + form
    return form


def takes_mag(r):
    """Loans (a consonant cluster before the first vowel, ng apart, or a
    letter Tagalog spelling lacks), roots in m and w, and roots of three
    vowels or more."""
    if r[:1] in ("m", "w") or any(c in "cfjqvxzñ" for c in r):
        return True
    vowels = sum(1 for c in r if is_vowel(c))
    leading = 0
    for c in r:
        if is_vowel(c):
            break
        if c not in "'-":
            leading += 1
    if leading >= 2 and not (leading == 2 and r.startswith("ng")):
        return True
    return vowels >= 3


def guess(r):
    """The affixes and h flag the module gives a root it does not know."""
    return ("mag" if takes_mag(r) else "um"), "in", True


def model_cell(r, actor, patient, h, index):
    voice, aspect, _ = CELLS[index]
    if voice == "actor":
        return actor_form(r, actor, aspect)
    return patient_form(r, patient, h, aspect)


# ---- Source ---------------------------------------------------------------

def spellings_of(field):
    """The spellings of one source field: blank-separated, except that a
    prefix the source cut off with a hyphen and a blank ("ipinag- yabang")
    is joined to the word again, the hyphen kept only before a vowel."""
    out = []
    for token in field.split():
        if out and out[-1].endswith("-"):
            out[-1] = out[-1] + token if is_vowel(token[0]) else out[-1][:-1] + token
        else:
            out.append(token)
    return out


def source():
    """{root: [set of spellings per cell, or None]} for the roots the module
    can take (one word)."""
    out = {}
    for lemma, forms in common.unimorph("tgl").items():
        if not lemma or lemma != lemma.strip() or " " in lemma or lemma != lemma.lower():
            continue
        cells = [None] * 6
        firsts = [None] * 6
        for form, feats in forms:
            for i, (_, _, tag) in enumerate(CELLS):
                if feats == common.features(tag):
                    spellings = spellings_of(form)
                    if cells[i] is None:
                        cells[i], firsts[i] = [], spellings[0]
                    cells[i].extend(spellings)
        for (root, i), form in SOURCE_SLIPS.items():
            if root == lemma:
                cells[i], firsts[i] = ([form], form) if form is not None else (None, None)
        if any(c is not None for c in cells):
            out[lemma] = (cells, firsts)
    return out


def best_pair(r, cells):
    default = guess(r)
    best = None
    for actor in ACTORS:
        for patient in PATIENTS:
            for h in (True, False):
                if patient is None and any(cells[i] is not None for i in (3, 4, 5)):
                    continue
                score = sum(1 for i in range(6)
                            if cells[i] is not None and model_cell(r, actor, patient, h, i) in cells[i])
                key = (score, (actor, patient, h) == default, actor == default[0], h)
                if best is None or key > best[0]:
                    best = (key, (actor, patient, h))
    return best[1]


def rows(src):
    """{root: (actor, patient, h, overrides)} for the roots the table keeps."""
    out = {}
    for r, (cells, firsts) in src.items():
        actor, patient, h = best_pair(r, cells)
        over = {}
        for i in range(6):
            if cells[i] is not None and model_cell(r, actor, patient, h, i) not in cells[i]:
                over[i] = firsts[i]
        over.update(KNOWN.get(r, {}))
        out[r] = (actor, patient, h, over)
    return out


def write(src):
    table = rows(src)
    for r, (actor, patient, h, over) in KNOWN_ROWS.items():
        table[r] = (actor, patient, h == "1", dict(over))
    lines = []
    for r in sorted(table):
        actor, patient, h, over = table[r]
        if (actor, patient, h) == guess(r) and not over:
            continue
        cells = [over.get(i, "-") for i in range(6)]
        lines.append("\t".join([r, actor, patient or "-", "1" if h else "0"] + cells))
    return HEADER + "".join(line + "\n" for line in lines)


# ---- Check ----------------------------------------------------------------

# Two other verbs of a root that the source gives under the actor and
# patient tags of some roots: the causative with pa- (nagpakita "showed",
# pinakita "was shown" under kita "see"; nagpatingín "had oneself
# examined" under tingín), told by its actor forms, and the social verb
# with makipag- (nakipagkíta "met with" under kíta).  A root in p is left
# alone: its repeated syllable is pa- too (nagpaplantsa).
CAUSATIVE_ACTOR = ("nagpa", "magpapa")
CAUSATIVE_PATIENT = ("pina", "ipina", "ipapa", "papa")
SOCIAL = ("nakipag", "nakikipag", "makipag", "makikipag")


def causative(lemma, paradigm):
    """Whether the source's actor forms of a root are those of its
    causative."""
    stem = unicodedata.normalize("NFC", lemma).rstrip("'")
    return not lemma.startswith("p") and any(
        f.startswith(CAUSATIVE_ACTOR) and f.endswith(stem) for f, _ in paradigm)


def another_verb(lemma, form, causative_forms):
    """Whether a source form is the form of another verb of the root: of
    its causative (where the source gives that verb's forms) or of its
    social verb."""
    if form.startswith(SOCIAL):
        return True
    return causative_forms and form.startswith(CAUSATIVE_ACTOR + CAUSATIVE_PATIENT)


def checked_source():
    """The source as the module writes it, for tools/accuracy.py: {lemma:
    [(form, features)]}, with SOURCE_SLIPS mended (a cell mended to None
    left out) and without the forms of other verbs of the root."""
    tags = {common.features(tag): i for i, (_, _, tag) in enumerate(CELLS)}
    out = {}
    for lemma, paradigm in common.unimorph("tgl").items():
        cells = []
        causative_forms = causative(lemma, paradigm)
        for form, feats in paradigm:
            slip = (lemma, tags.get(feats))
            if slip in SOURCE_SLIPS:
                if SOURCE_SLIPS[slip] is not None:
                    cells.append((SOURCE_SLIPS[slip], feats))
                continue
            if not another_verb(lemma, form, causative_forms):
                cells.append((form, feats))
        out[lemma] = cells
    return out


def score(lemma, table, paradigm):
    cells, _ = paradigm
    wanted = [(i, c) for i, c in enumerate(cells) if c is not None]
    if table is None:
        return 0, len(wanted)
    agree = 0
    for i, spellings in wanted:
        voice, aspect, _ = CELLS[i]
        if getattr(table, voice)[aspect] in spellings:
            agree += 1
    return agree, len(wanted)


def committed_rows():
    """The rows of the committed table: {root: (actor, patient, h, {cell index: form})}."""
    out = {}
    for line in (ROOT / "data" / "tgl" / "lexicon.tsv").read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            r, actor, patient, h, *cells = line.split("\t")
            over = {i: c for i, c in enumerate(cells) if c != "-"}
            out[r] = (actor, None if patient == "-" else patient, h == "1", over)
    return out


def model_differs(conjugate):
    """The cells where the model of the rules and the module disagree, over
    the committed rows and the source roots: "root cell: model != module".
    `conjugate(root)` is the module's result (None when it refuses)."""
    table = committed_rows()
    out = []
    for r in sorted(set(table) | set(source())):
        t = conjugate(r)
        if t is None:
            out.append(f"{r}: refused by the module")
            continue
        actor, patient, h, over = table.get(r, (*guess(r), {}))
        for i, (voice, aspect, tag) in enumerate(CELLS):
            want = over.get(i) or model_cell(r, actor, patient, h, i)
            if getattr(t, voice)[aspect] != want:
                out.append(f"{r} {tag}: {want} != {getattr(t, voice)[aspect]}")
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="check only, do not write")
    args = parser.parse_args()
    src = source()
    if not args.check:
        OUT.parent.mkdir(parents=True, exist_ok=True)
        text = write(src)
        OUT.write_text(text, encoding="utf-8")
        print(f"wrote {OUT.relative_to(ROOT)}: {sum(1 for l in text.splitlines() if not l.startswith('#'))} rows")
    figs = common.figures("tgl", src, lambda kept: {"tgl/lexicon.tsv": write(kept)}, score)
    common.report("tgl", figs)
    report_model()


def report_model():
    """How far the model of the rules above agrees with the module."""
    roots = sorted(set(committed_rows()) | set(source()))
    results = common.Runner().conjugate("tgl", roots)
    differ = model_differs(lambda r: common.table(results[r]))
    print(f"tgl: model and module disagree on {len(differ)} cells")
    for line in differ[:10]:
        print("  " + line)


if __name__ == "__main__":
    main()
