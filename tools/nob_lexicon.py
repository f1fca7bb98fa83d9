#!/usr/bin/env python3
"""The Norwegian Bokmål lexicon of principal parts, from the UniMorph
Bokmål paradigms and a hand-written list of the verbs the source lacks.

    python tools/nob_lexicon.py             writes data/nob/lexicon.tsv
    python tools/nob_lexicon.py --check     compares the installed module
                                            with every source cell

Every verb is run through the module itself (common.Runner, over the lines
kept so far), with the guesses it makes for a verb without a line: a
compound of a listed verb inflects as that verb (oppta as ta), and the weak
class is guessed from the infinitive's shape (-ere verbs take -te, sy and
tro -dde) and, where that shape says nothing (kaste, kastet), from the
verbs of the source with the same ending (data/nob/guess.tsv,
tools/nob_guess.py: holde, holdt; slenge, slengte).  A field is kept only where the wanted form differs.  The
source's particle verbs are conjugated by their first word and get no line.
Where the source gives several forms the field lists them all, separated
by "|", the usual Bokmål form first (the -et past before the -a past, the
rule's form when it is one of them).
"""

import argparse
import collections
import pathlib
import re
import shutil
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from scandinavian import Runner, check, read_unimorph, with_tables  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "nob" / "lexicon.tsv"

VOWELS = "aeiouyæøå"
PRS, PST, PPT, IMP, PRP, PASS = ("V;IND;PRS", "V;IND;PST", "V.PTCP;PST", "V;IMP",
                                 "V.PTCP;PRS", "V;IND;PASS")
TAGS = (PRS, PST, PPT, IMP, PRP, PASS)  # the table's columns after the lemma
WORD = re.compile(r"^[a-zæøåéôA-ZÆØÅÉÔ-]*[a-zæøåéô][a-zæøåéôA-ZÆØÅÉÔ-]*$")

# ---- the rules of the conjugator -------------------------------------------

def strong_i(i):
    """A one-syllable verb in -ide, -ipe, -ite, -ike, -ige, -ive: the strong
    class of skrive and bite, whose line its compounds (beskrive) find."""
    return (len(i) >= 4 and i[-1] == "e" and i[-2] in "dptkgv" and i[-3] == "i"
            and all(c not in VOWELS for c in i[:-3]))


def module_forms(table, verbatim, lemmas):
    """{lemma: {tag: form or None}} as the module conjugates `lemmas` with
    the lines of `table` (a verbatim line as it is written)."""
    data_dir = with_tables({"nob/lexicon.tsv": table_text(table, verbatim)})
    try:
        results = Runner(data_dir).conjugate("nob", sorted(lemmas))
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    return {lemma: dict.fromkeys(ATTRS) if "error" in r else {t: r[a] for t, a in ATTRS.items()}
            for lemma, r in results.items()}


# ---- the verbs the source lacks, written by hand -------------------------------
# infinitive, past, participle ("." = the rule's form), then name=form for
# pr (present), imp, prp (present participle), ps (present passive); "|" separates variants.

VERBS = """
gå gikk gått
stå sto|stod stått
få fikk fått
ta tok tatt prp=takende
# gi: the source's compounds of gi take -giende (angi, avgi, oppgi,
# tilgi), the older givende lives on beside it
gi gav|ga gitt prp=giende|givende
si sa sagt pr=sier ps=sies
se så sett imp=se prp=seende
be ba bedt imp=be prp=bedende
le lo ledd imp=le prp=leende
ha hadde hatt pr=har prp=havende
legge la lagt
sette satte satt
synge sang sunget
tore torde tort pr=tør
dø døde dødd
sy sydde sydd
tro trodde trodd
nå nådde nådd
snu snudde snudd
by bød budt
ri red|rei ridd
gli gled|glei glidd
gråte gråt grått
# a deponent whose past is not its active verb's (minne, minnet)
minnes mintes mintes
# where the source's first (or only) form is not the usual Bokmål one
la lot latt
dra dro|drog dratt|dradd prp=dragende
telle talte|telte talt|telt
fly fløy fløyet|flydd
pipe pep|peip pepet
# the -et participle before the strong one the rules give (dritt)
drite . dritet|dritt
"""

# Rows written exactly as they stand.
VERBATIM = [
    ("være", "er", "var", "vært", "-", "-", "-"),
    ("vite", "veit|vet", "visste", "visst", "-", "-", "-"),
    ("bli", "-", "ble|blei", "blitt", "-", "blivende", "-"),
    ("lykkes", "-", "lyktes", "lykkes|lyktes", "-", "-", "-"),
    ("finnes", "-", "fantes", "funnes", "-", "-", "-"),
    ("avsi", "avsier", "avsa", "avsagt", "-", "-", "avsies"),
    ("bo", "-", "bodde", "bodd", "-", "-", "-"),
]
# Verbs whose past and participle are listed even where the guess for an
# unknown verb would give them: the -dde class is the lexicon's to name.
LISTED = {"tro", "sy", "nå", "snu"}

KEYS = {"pr": PRS, "imp": IMP, "prp": PRP, "ps": PASS}


def curated():
    verbs = {}
    for line in VERBS.strip().splitlines():
        if line.startswith("#"):
            continue
        lemma, past, ppt, *rest = line.split()
        row = {}
        if past != ".":
            row[PST] = past.split("|")
        if ppt != ".":
            row[PPT] = ppt.split("|")
        for item in rest:
            key, value = item.split("=")
            row[KEYS[key]] = value.split("|")
        verbs[lemma] = row
    return verbs


def order(forms, rule):
    """The source's forms, the usual one first: the rule's form when it is
    one of them, else an -et past or participle before its -a twin."""
    forms = [f for f in forms if WORD.match(f)]
    if not forms:
        return []
    if rule in forms:
        best = rule
    else:
        best = forms[0]
        for f in forms:
            if f.endswith("a") and f[:-1] + "et" in forms:
                best = f[:-1] + "et"
                break
    return [best] + [f for f in forms if f != best]


def build_rows(paradigms, skip=frozenset()):
    verbs = curated()
    verbatim = {v[0]: v for v in VERBATIM}
    table = {}
    lemmas = (set(paradigms) | set(verbs) | set(verbatim)) - set(skip)
    # Shorter lemmas first: a compound inflects as the shorter verb it ends
    # in, so the verbs of one length are weighed together against the lines
    # kept so far.
    by_length = collections.defaultdict(list)
    for lemma in lemmas:
        if " " not in lemma:
            by_length[len(lemma)].append(lemma)
    for length in sorted(by_length):
        wanted = {}
        for lemma in sorted(by_length[length]):
            if lemma in verbatim:
                table[lemma] = {t: f.split("|") for t, f in zip(TAGS, verbatim[lemma][1:])
                                if f != "-"}
                continue
            want = {}
            for tag in TAGS:
                if lemma.endswith("s") and tag in (PRS, IMP):
                    continue  # a deponent shows neither
                if lemma in verbs:
                    if tag in verbs[lemma]:
                        want[tag] = verbs[lemma][tag]
                elif paradigms[lemma].get(tag):
                    want[tag] = paradigms[lemma][tag]
            wanted[lemma] = want
        # Without a line the verb gets the rules (or a compound's base): no
        # line is needed when they give every wanted form.  A strong i-verb
        # keeps a line (of "-" when the rules give its forms) so that its
        # compounds (beskrive, foreskrive) find it.
        unlisted = module_forms(table, verbatim, wanted)
        new = {}
        for lemma, want in wanted.items():
            if lemma not in LISTED and not strong_i(lemma) and all(
                    unlisted[lemma][t] in ([fs[0]] if lemma in verbs
                                           else [f for f in fs if WORD.match(f)])
                    for t, fs in want.items() if any(WORD.match(f) for f in fs)):
                continue
            new[lemma] = {}
        # Else each field in column order, kept where the rules (with the
        # fields already kept) give something else.  A line of "-" only
        # keeps a verb from being read as a compound of another.
        for tag in TAGS:
            asked = [lemma for lemma in new if tag in wanted[lemma]]
            got = module_forms({**table, **new}, verbatim, asked)
            for lemma in asked:
                rule, have = got[lemma][tag], wanted[lemma][tag]
                want = have if lemma in verbs else order(have, rule)
                if want and (rule != want[0] or (lemma in LISTED and tag in (PST, PPT))):
                    new[lemma][tag] = want
        table.update(new)
    return table, verbatim


HEADER = """\
# lemma\tpresent\tpast\tpast_participle\timperative\tpresent_participle\tpresent_passive
# "-" = the productive default; "|" separates variants, the usual one first.
#
# Norwegian Bokmål principal parts: the forms of each verb that the rules do
# not give.  Generated by tools/nob_lexicon.py from the Bokmål verb
# paradigms of UniMorph (CC BY-SA 3.0,
# https://creativecommons.org/licenses/by-sa/3.0/) and a hand-written list of
# the common verbs the source lacks (gå, stå, ta, gi, si, se, ha, legge ...):
# for each verb the rules are run and only the fields that differ are kept.
# A line whose fields are all "-" names a verb whose compounds inflect like
# it (skrive for beskrive), or keeps a verb from being read as a compound
# of another (forringe is not a compound of ringe).
"""


def table_text(table, verbatim):
    out = []
    out.append(HEADER)
    for lemma in sorted(table):
        if lemma in verbatim:
            out.append("\t".join(verbatim[lemma]) + "\n")
            continue
        row = table[lemma]
        out.append("\t".join([lemma] + ["|".join(row[t]) if t in row else "-"
                                       for t in TAGS]) + "\n")
    return "".join(out)


# ---- checking the module ------------------------------------------------------

ATTRS = {PRS: "present", PST: "past", PPT: "past_participle", IMP: "imperative",
         PRP: "present_participle", PASS: "present_passive"}


def clean(paradigms):
    """The source cells that hold a word (drops "-" and "a or b")."""
    out = {}
    for lemma, cells in paradigms.items():
        kept = {t: [f for f in fs if WORD.match(f)] for t, fs in cells.items()}
        out[lemma] = {t: fs for t, fs in kept.items() if fs}
    return out


def checked_source():
    """The source as the cross-check scores it (tools/accuracy.py): a cell
    that runs two forms together ("gomlet/gomla", "fordro or fordrog") is
    the two forms, either of which is right."""
    import common
    out = {}
    for lemma, cells in common.unimorph("nob").items():
        out[lemma] = [(part.strip(), feats) for form, feats in cells
                      for part in re.split(r"/| or ", form) if part.strip()]
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    paradigms = read_unimorph("nob", ATTRS)
    if args.check:
        check("nob", clean(paradigms), ATTRS,
              lambda skip: table_text(*build_rows(paradigms, skip)))
        return
    table, verbatim = build_rows(paradigms)
    TABLE.parent.mkdir(parents=True, exist_ok=True)
    TABLE.write_text(table_text(table, verbatim), encoding="utf-8")
    counts = collections.Counter(t for row in table.values() for t in row)
    print(f"source verbs: {len(paradigms)}; hand-written: {len(curated()) + len(VERBATIM)}; "
          f"lines: {len(table)} ({', '.join(f'{ATTRS[k]} {v}' for k, v in counts.items())})"
          )


if __name__ == "__main__":
    main()
