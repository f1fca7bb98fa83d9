"""Generates data/slv/lexicon.tsv (principal forms) and data/slv/classes.tsv
(present-tense classes) and checks the Slovenian rules against UniMorph.

    python tools/slv_lexicon.py            # write the tables, then check
    python tools/slv_lexicon.py --check    # check only

Sources: ../shared/sources/unimorph/slv.tsv (whole paradigms; its tone
marks are stripped: á é ê í ó ô ú à è ì ŕ), read as the present in nine
slots, the imperative 2sg and the masculine l-participle (of "sem …");
and the verbs below, from knowledge of the language: the irregular verbs
(iti and its compounds, biti, imeti, vedeti, jesti, dati, the -či and
-sti verbs …) and the class of verbs whose ending does not tell it.

The tables keep exceptions only: a class where the ending's default class
does not reproduce the verb's present, and row cells where the rules with
the verb's class still miss.  Each verb gets the class (if any) that
leaves the fewest cells to its row.
"""

import argparse
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import common  # noqa: E402
from common import unimorph  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
ROWS = ROOT / "data" / "slv" / "lexicon.tsv"
CLASSES = ROOT / "data" / "slv" / "classes.tsv"

SLOTS = [("1", "SG"), ("2", "SG"), ("3", "SG"), ("1", "DU"), ("2", "DU"), ("3", "DU"),
         ("1", "PL"), ("2", "PL"), ("3", "PL")]
PRESENT_TAGS = [f"V;IND;PRS;{p};{n}" for p, n in SLOTS]
IMP_TAGS = ["V;IMP;2;SG", "V;IMP;1;DU", "V;IMP;2;DU", "V;IMP;1;PL", "V;IMP;2;PL"]
TONES = str.maketrans("áéêíóôúàèìŕ", "aeeioouaeir")

# Telling rows, written as they stand (tab-separated).
VERBATIM = [
    "iti grem greš gre greva gresta gresta gremo greste grejo pojdi šel - šla -",
    "pisati pišem pišeš piše piševa pišeta pišeta pišemo pišete pišejo piši - - - -",
    "biti sem si je sva sta sta smo ste so bodi bil bit -",
]

# Athematic presents, all nine slots: lemma, present, imp2sg, lptcp, supine, lptcp_f.
ATHEMATIC = [
    ("vedeti", "vem veš ve veva vesta vesta vemo veste vejo", "vedi", "vedel", "-", "-"),
    ("jesti", "jem ješ je jeva jesta jesta jemo jeste jejo", "jej", "jedel", "jest", "jedla"),
    ("dati", "dam daš da dava dasta dasta damo daste dajo", "daj", "dal", "-", "-"),
    ("prodati", "prodam prodaš proda prodava prodasta prodasta prodamo prodaste prodajo",
     "prodaj", "prodal", "-", "-"),
    ("povedati", "povem poveš pove poveva povesta povesta povemo poveste povejo", "povej",
     "povedal", "-", "-"),
    ("izdati", "izdam izdaš izda izdava izdasta izdasta izdamo izdaste izdajo", "izdaj",
     "izdal", "-", "-"),
    ("oddati", "oddam oddaš odda oddava oddasta oddasta oddamo oddaste oddajo", "oddaj",
     "oddal", "-", "-"),
    ("predati", "predam predaš preda predava predasta predasta predamo predaste predajo",
     "predaj", "predal", "-", "-"),
    ("dodati", "dodam dodaš doda dodava dodasta dodasta dodamo dodaste dodajo", "dodaj",
     "dodal", "-", "-"),
    ("podati", "podam podaš poda podava podasta podasta podamo podaste podajo", "podaj",
     "podal", "-", "-"),
    ("izvedeti", "izvem izveš izve izveva izvesta izvesta izvemo izveste izvejo", "izvedi",
     "izvedel", "-", "-"),
    ("zvedeti", "zvem zveš zve zveva zvesta zvesta zvemo zveste zvejo", "zvedi",
     "zvedel", "-", "-"),
    ("pojesti", "pojem poješ poje pojeva pojesta pojesta pojemo pojeste pojejo", "pojej",
     "pojedel", "pojest", "pojedla"),
    ("imeti", "imam imaš ima imava imata imata imamo imate imajo", "imej", "imel", "-", "-"),
]

# By principal parts: lemma, 1sg present, imp2sg, masculine and feminine
# l-participle, supine ("-": the rules' own form).  The imperative of moči,
# a modal without one, is that of its compounds (pomoči: pomozi).
PARTS = """
priti pridem pridi prišel prišla prit
oditi odidem odidi odšel odšla odit
iziti izidem izidi izšel izšla izit
preiti preidem preidi prešel prešla preit
najti najdem najdi našel našla najt
dospeti dospem dospi - - -
reči rečem reci rekel rekla reč
peči pečem peci pekel pekla peč
teči tečem teci tekel tekla teč
vleči vlečem vleci vlekel vlekla vleč
obleči oblečem obleci oblekel oblekla obleč
moči morem mozi mogel mogla moč
leči ležem lezi legel legla leč
seči sežem sezi segel segla seč
striči strižem strizi strigel strigla strič
nesti nesem nesi nesel nesla nest
vesti vedem vedi vedel vedla vest
sesti sedem sedi sedel sedla sest
pasti padem padi padel padla past
krasti kradem kradi kradel kradla krast
rasti rastem rasti rasel rasla rast
gristi grizem grizi grizel grizla grist
plesti pletem pleti pletel pletla plest
cvesti cvetem cveti cvetel cvetla cvest
bosti bodem bodi bodel bodla bost
mesti metem meti metel metla mest
tepsti tepem tepi tepel tepla tepst
lesti lezem lezi lezel lezla lest
hoteti hočem - hotel - -
stati stojim stoj - - -
bati bojim boj - - -
spati spim spi - - -
piti pijem pij pil - -
liti lijem lij lil - -
kriti krijem krij kril - -
viti vijem vij vil - -
gniti gnijem gnij gnil - -
riti rijem rij ril - -
zvati zovem zovi zval - -
sijati sijem sij - - -
odkriti odkrijem odkrij odkril - -
šiti šivam šivaj šil - -
umreti umrem umri umrl umrla umret
zapreti zaprem zapri zaprl zaprla zapret
odpreti odprem odpri odprl odprla odpret
vzeti vzamem vzemi vzel - -
prijeti primem primi prijel - -
začeti začnem začni začel - -
obuti obujem obuj obul - -
čuti čujem čuj čul - -
brati berem beri bral - -
prati perem peri pral - -
gnati ženem ženi gnal - -
jemati jemljem jemlji - - -
orati orjem orji - - -
ostati ostanem ostani - - -
postati postanem postani - - -
vstati vstanem vstani - - -
nastati nastanem nastani - - -
poslati pošljem pošlji - - -
vreči vržem vrzi vrgel vrgla vreč
peti pojem poj pel - -
smejati smejem smej - - -
sejati sejem sej - - -
dajati dajem dajaj - - -
vstajati vstajem vstajaj - - -
zaspati zaspim zaspi - - -
izbrati izberem izberi - - -
zbrati zberem zberi - - -
prebrati preberem preberi - - -
pobrati poberem poberi - - -
nabrati naberem naberi - - -
prevzeti prevzamem prevzemi - - -
odvzeti odvzamem odvzemi - - -
sprejeti sprejmem sprejmi - - -
šteti štejem štej - - -
kopati kopljem koplji - - -
dremati dremljem dremlji - - -
"""

# Classes the ending does not tell.
LABELS = """
držati i
slišati i
ležati i
bežati i
molčati i
klečati i
tiščati i
ječati i
mižati i
vreščati i
cvrčati i
bučati i
iskati ne
klicati ne
poklicati ne
jokati ne
skakati ne
lagati ne
plakati ne
kričati i
sedeti i
razumeti a
umeti a
smeti a
uspeti a
dvigniti ne
alumniti ne
bevskniti ne
izginiti ne
kreniti ne
otrpniti ne
"""

HEADER_ROWS = """\
# Slovenian principal forms: one line per infinitive, the cells the rules
# do not build; "-" (or a missing cell) leaves a cell to the rules.  The
# fourteenth column is the feminine l-participle (šla), the fifteenth is
# unused.  From UniMorph Slovenian (slv; tone marks stripped) and from
# knowledge of the language (the irregular verbs).  Generated by
# tools/slv_lexicon.py; UniMorph is CC BY-SA 3.0, and so is this table.
# lemma\tp-sg1\tp-sg2\tp-sg3\tp-du1\tp-du2\tp-du3\tp-pl1\tp-pl2\tp-pl3\timp2sg\tlptcp\tsupine (- = derive)
"""
HEADER_CLASSES = """\
# Slovenian present-tense classes of verbs whose ending does not tell
# them: a (delam), i (vidim), uje (kupujem), ne (dvignem).  From UniMorph
# Slovenian (slv) and from knowledge of the language.  Generated by
# tools/slv_lexicon.py; UniMorph is CC BY-SA 3.0, and so is this table.
# lemma\tclass (a i uje ne)
"""


# ---- A model of the module's rules (kept faithful to src/slv.cpp) ---------

def default_class(word):
    if word.endswith("ovati") or (word.endswith("evati") and word[-6:-5] in ("č", "š", "ž", "j", "c")):
        return "uje"
    if word.endswith(("sati", "zati")):
        return "ne"
    if word.endswith(("ati", "umeti")):
        return "a"
    if consonant_stem(word):
        return "ne"
    return "i"


def consonant_stem(word):
    return len(word) > 2 and word.endswith(("či", "sti"))


def strip_any(word):
    for e in ("ati", "eti", "iti"):
        if word.endswith(e):
            return word[:-3]
    if word.endswith("ti") and len(word) > 2:
        return word[:-2]
    if word.endswith("či") and len(word) > 2:
        return word[:-1]
    return word


def stem(word, cls):
    if cls == "a":
        return word[:-2] if word.endswith("ti") else word
    if cls == "i":
        return word[:-3] if word.endswith(("iti", "eti")) else strip_any(word)
    if cls == "uje":
        return (word[:-5] if word.endswith(("ovati", "evati")) else word) + "uj"
    if word.endswith("iti"):
        return word[:-3]
    if word.endswith("ati"):
        return palatalized(word[:-3])
    return strip_any(word)


def palatalized(root):
    for hard, soft in (("sk", "šč"), ("s", "š"), ("z", "ž"), ("k", "č"), ("c", "č"), ("h", "š"),
                       ("g", "ž")):
        if root.endswith(hard):
            return root[:-len(hard)] + soft
    return root


ENDINGS = ["m", "š", "", "va", "ta", "ta", "mo", "te", "jo"]
MODALS = ("moči", "morati", "smeti")  # no imperative


def model(word, cls, cells):
    """(present[9], imp2sg, lptcp, supine) the module builds."""
    s = stem(word, cls)
    if cells[0] and cells[0].endswith("m"):
        base = cells[0][:-1]
    else:
        base = s + {"a": "", "i": "i"}.get(cls, "e")
    present = [cells[i] or base + ENDINGS[i] for i in range(9)]
    if word in MODALS:
        imp = None
    elif cells[9]:
        imp = cells[9]
    elif cls == "a":
        imp = s + "j"
    elif cls == "uje":
        imp = s
    elif cls == "ne" and word.endswith("či") and s.endswith("č"):
        imp = s[:-1] + "ci"
    else:
        imp = s + "i"
    if cells[10]:
        lptcp = cells[10]
    elif consonant_stem(word) and cls == "ne":
        lptcp = (word[:-2] + "k" if word.endswith("či") else word[:-2]) + "el"
    else:
        lptcp = (word[:-2] if word.endswith("ti") else word) + "l"
    supine = cells[11] or (word[:-1] if word.endswith("i") else word)
    return present, imp, lptcp, supine


# ---- The source and the tables ---------------------------------------------

def read_source(paradigms):
    """{lemma: [p1..p9, imp2sg, lptcp]} (None where the source is silent)."""
    out = {}
    for lemma, paradigm in paradigms.items():
        word = lemma[:-3] if lemma.endswith(" se") else lemma
        if " " in word:
            continue
        cells = [None] * 11
        for form, fs in paradigm:
            form = form.translate(TONES)
            for i, t in enumerate(PRESENT_TAGS):
                if fs == frozenset(t.split(";")):
                    cells[i] = form
            if fs == frozenset(IMP_TAGS[0].split(";")):
                cells[9] = form
            if fs == frozenset(["V", "IND", "PST"]) and form.startswith("sem "):
                cells[10] = form.split()[-1]
        out[word] = cells
    return out


def knowledge():
    """{lemma: 13 cells or None} and {lemma: label} from the lists above."""
    rows, labels = {}, {}
    for line in VERBATIM:
        f = line.split()
        rows[f[0]] = [None if c == "-" else c for c in f[1:14]] + [None] * (14 - len(f))
    for lemma, present, imp, lptcp, supine, fem in ATHEMATIC:
        cells = present.split() + [imp, lptcp, supine, fem]
        rows[lemma] = [None if c == "-" else c for c in cells]
    for line in PARTS.strip().splitlines():
        lemma, p1, imp, lptcp, fem, supine = line.split()
        cells = [p1] + [None] * 8 + [imp, lptcp, supine, fem]
        rows[lemma] = [None if c == "-" else c for c in cells]
    for line in LABELS.strip().splitlines():
        lemma, label = line.split()
        labels[lemma] = label
    return rows, labels


def best_entry(word, want, given_label=None):
    """(label or None, 13 row cells or None) that reproduce `want` (the
    source's 11 cells) with the fewest row cells."""
    best = None
    labels = [given_label] if given_label else ["a", "i", "uje", "ne"]
    for cls in labels:
        row = [None] * 13
        # p-sg1 first: it sets the base of the other slots.
        present, imp, lptcp, _ = model(word, cls, row)
        if want[0] and present[0] != want[0]:
            row[0] = want[0]
        present, imp, lptcp, _ = model(word, cls, row)
        for i in range(1, 9):
            if want[i] and present[i] != want[i]:
                row[i] = want[i]
        if want[9] and imp != want[9]:
            row[9] = want[9]
        if want[10] and lptcp != want[10]:
            row[10] = want[10]
        cost = sum(c is not None for c in row) + (cls != default_class(word))
        if best is None or cost < best[0]:
            best = (cost, cls, row)
    _, cls, row = best
    return (None if cls == default_class(word) else cls), (row if any(row) else None)


def build(source, keep=lambda lemma: True):
    rows, labels = {}, {}
    known_rows, known_labels = knowledge()
    for word, want in source.items():
        if not keep(word):
            continue
        if word in known_rows:
            continue
        label, row = best_entry(word, want, known_labels.get(word))
        if label:
            labels[word] = label
        if row:
            rows[word] = row
    for word, row in known_rows.items():
        if keep(word):
            rows[word] = row
    for word, label in known_labels.items():
        if keep(word) and label != default_class(word):
            labels[word] = label
    # No label may leave its ending in a stem.
    for word, label in labels.items():
        assert "ti" not in stem(word, label)[-2:], (word, label)
    return rows, labels


def rows_text(rows):
    lines = [HEADER_ROWS]
    for word in sorted(rows):
        if word in ("iti", "pisati", "biti"):
            line = next(v for v in VERBATIM if v.split()[0] == word)
            lines.append("\t".join(line.split()) + "\n")
            continue
        cells = ["-" if c is None else c for c in rows[word]]
        lines.append("\t".join([word] + cells + ["-"]) + "\n")
    return "".join(lines)


def classes_text(labels):
    return HEADER_CLASSES + "".join(f"{w}\t{labels[w]}\n" for w in sorted(labels))


# ---- Checks -------------------------------------------------------------

def score(word, table, want):
    """(agree, total) over a source verb's cells: the nine present slots,
    the imperative 2sg and the masculine l-participle."""
    total = sum(w is not None for w in want)
    if table is None:
        return 0, total
    got = list(table.present) + [table.imperative[0], table.participle[0]]
    return sum(w is not None and g == w for g, w in zip(got, want)), total


def figures(source=None):
    source = source or read_source(unimorph("slv"))

    def write_tables(kept):
        rows, labels = build(source, keep=lambda w: w in kept)
        return {"slv/lexicon.tsv": rows_text(rows), "slv/classes.tsv": classes_text(labels)}

    return common.figures("slv", dict(sorted(source.items())), write_tables, score)


def model_disagreements(source=None):
    """The verbs where the model (which picks each source verb's class and
    row cells) and the installed module differ on the cells the model
    builds (the present, the imperative 2sg, the masculine l-participle),
    over every source verb and every row or class of the generated tables."""
    import zelvo
    source = source or read_source(unimorph("slv"))
    rows, labels = build(source)
    differ = []
    for word in sorted(set(source) | set(rows) | set(labels)):
        present, imp, lptcp, _ = model(word, labels.get(word, default_class(word)),
                                       rows.get(word) or [None] * 13)
        try:
            r = zelvo.conjugate(word, "slv")
        except ValueError:
            differ.append(word)
            continue
        if list(r.present) != present or r.imperative[0] != imp or r.participle[0] != lptcp:
            differ.append(word)
    return differ


def check(source):
    common.report("slv", figures(source))
    differ = model_disagreements(source)
    print(f"slv: model and module differ on {len(differ)} verbs {differ[:8]}")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="only check, do not write the tables")
    args = ap.parse_args()
    source = read_source(unimorph("slv"))
    if not args.check:
        rows, labels = build(source)
        ROWS.parent.mkdir(parents=True, exist_ok=True)
        ROWS.write_text(rows_text(rows), encoding="utf-8")
        CLASSES.write_text(classes_text(labels), encoding="utf-8")
        print(f"{ROWS.relative_to(ROOT)}: {len(rows)} rows; "
              f"{CLASSES.relative_to(ROOT)}: {len(labels)} classes")
    check(source)


def checked_source():
    """The source as the module writes it (without the tone marks), for
    tools/accuracy.py: {lemma: [(form, features)]}."""
    return {lemma.translate(TONES): [(f.translate(TONES), fs) for f, fs in paradigm]
            for lemma, paradigm in unimorph("slv").items()}

if __name__ == "__main__":
    sys.exit(main())
