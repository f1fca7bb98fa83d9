#!/usr/bin/env python3
"""The Norwegian Bokmål lexicon of principal parts, from the UniMorph
Bokmål paradigms and a hand-written list of the verbs the source lacks.

    python tools/nob_lexicon.py             writes data/nob/lexicon.tsv
    python tools/nob_lexicon.py --check     compares the installed module
                                            with every source cell

The rules of the conjugator are modelled below (`forms`), including the
guesses it makes for a verb without a line: a compound of a listed verb
inflects as that verb (oppta as ta), and the weak class is guessed from the
infinitive's shape (-ere verbs take -te, sy and tro -dde).  Every verb is
run through them and a field is kept only where the wanted form differs.
Where the source gives several forms the field lists them all, separated
by "|", the usual Bokmål form first (the -et past before the -a past, the
rule's form when it is one of them).
"""

import argparse
import collections
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from scandinavian import check, held_out, read_unimorph  # noqa: E402
import scandinavian  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data" / "nob" / "lexicon.tsv"

VOWELS = "aeiouyæøå"
PRS, PST, PPT, IMP, PRP, PASS = ("V;IND;PRS", "V;IND;PST", "V.PTCP;PST", "V;IMP",
                                 "V.PTCP;PRS", "V;IND;PASS")
TAGS = (PRS, PST, PPT, IMP, PRP, PASS)  # the table's columns after the lemma
WORD = re.compile(r"^[a-zæøåéôA-ZÆØÅÉÔ-]*[a-zæøåéô][a-zæøåéôA-ZÆØÅÉÔ-]*$")

# Prefixes of compound verbs (oppta, gjeninnta, tilbakebetale).
PREFIXES = ("an av be bi er for fore fram frem fra gjen gjennom inn med mis ned om "
            "opp over på sam til u und unn under ut ved vel etter mot bort hjem fast "
            "løs sammen tilbake").split()


# ---- the rules of the conjugator -------------------------------------------

def stem(i):
    if i.endswith("e") and len(i) > 1 and i[-2] not in VOWELS:
        return i[:-1]
    return i


def prefixes_only(text):
    return text == "" or any(text.startswith(p) and prefixes_only(text[len(p):])
                             for p in PREFIXES)


def split_compound(i, table):
    """(prefix, base) for a compound of a listed verb, longest base first."""
    for cut in range(1, len(i) - 1):
        head, base = i[:cut], i[cut:]
        if base in table and (prefixes_only(head) or (len(head) >= 3 and len(base) >= 4)):
            return head, base
    return None


def strong_i(i):
    """A one-syllable verb in -ide, -ipe, -ite, -ike, -ige, -ive: the strong
    class of skrive and bite."""
    return (len(i) >= 4 and i[-1] == "e" and i[-2] in "dptkgv" and i[-3] == "i"
            and all(c not in VOWELS for c in i[:-3]))


def ends_in_stem_vowel(i):
    """sy, tro, spå, and gre, kle, whose only vowel is their final e."""
    if i[-1] not in VOWELS:
        return False
    return i[-1] != "e" or (len(i) >= 2 and all(c not in VOWELS for c in i[:-1]))


def guess(i):
    """Past and participle of a weak verb without a line, from its shape."""
    if i.endswith(("eie", "øye")):  # veie, pløye: veide, veid
        return i[:-1] + "de", i[:-1] + "d"
    if len(i) > 2 and i.endswith("e") and i[-2] in VOWELS:  # true, skye
        return i[:-1] + "et", i[:-1] + "et"
    if ends_in_stem_vowel(i):  # sy, tro, spå, gre
        return i + "dde", i + "dd"
    if strong_i(i):  # skrive, skrev, skrevet; bite, bet, bitt
        c = i[-2]
        return i[:-3] + "e" + c, (i[:-2] + c if c in "dt" else i[:-3] + "e" + c + "et")
    s = stem(i)
    if len(i) > 4 and i.endswith("ere"):  # studere, studerte, studert
        return s + "te", s + "t"
    if len(s) >= 2 and s[-1] == s[-2] and s[-1] in "ln":  # fylle, kjenne
        return s[:-1] + "te", s[:-1] + "t"
    if len(s) >= 2 and s[-2] in VOWELS and s[-1] == "v":  # leve, levde, levd
        return s + "de", s + "d"
    if len(s) >= 2 and s[-2] in VOWELS and (
            s[-1] in "lnrs" or (s[-1] in "kp" and s[-2] != "a")):  # dele, lese, kjøpe
        return s + "te", s + "t"
    return s + "et", s + "et"


def imperative(i):
    if len(i) > 2 and i.endswith("e") and i[-2] in VOWELS:  # dreie -> drei
        return i[:-1]
    if ends_in_stem_vowel(i):  # gre -> gre
        return i
    s = stem(i)
    if s.endswith("mm"):  # komme -> kom: no Bokmål word ends in -mm
        return s[:-1]
    return s


def forms(i, table):
    """The six cells the conjugator gives for `i` (table: lemma -> row,
    a row mapping a tag to its list of forms)."""
    head, base = "", i
    if i not in table:
        split = split_compound(i, table)
        if split:
            head, base = split
    first = {t: v[0] for t, v in table.get(base, {}).items()}

    def own(tag):
        return head + first[tag] if tag in first else None

    if i == "være":
        passive = None
    else:
        passive = own(PASS) or (i if i.endswith("s") else i + "s")
    if i.endswith("s"):
        return {PRS: passive, PST: own(PST), PPT: own(PPT), IMP: None, PRP: own(PRP),
                PASS: passive}
    past, participle = guess(base)
    return {
        PRS: own(PRS) or head + base + "r",
        PST: own(PST) or head + past,
        PPT: own(PPT) or head + participle,
        IMP: own(IMP) or head + imperative(base),
        PRP: own(PRP) or head + base + ("nde" if base.endswith("e") else "ende"),
        PASS: passive,
    }


# ---- the verbs the source lacks, written by hand -------------------------------
# infinitive, past, participle ("." = the rule's form), then name=form for
# pr (present), imp, prp (present participle), ps (present passive); "|" separates variants.

VERBS = """
gå gikk gått
stå sto|stod stått
få fikk fått
ta tok tatt prp=takende
gi gav|ga gitt prp=givende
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
# where the source's first (or only) form is not the usual Bokmål one
la lot latt
dra dro|drog dratt|dradd prp=dragende
telle talte|telte talt|telt
fly fløy fløyet|flydd
pipe pep|peip pepet
"""

# Rows written exactly as they stand.
VERBATIM = [
    ("være", "er", "var", "vært", "-", "-", "-"),
    ("vite", "veit|vet", "visste", "visst", "-", "-", "-"),
    ("bli", "-", "ble|blei", "blitt", "-", "blivende", "-"),
    ("lykkes", "-", "lyktes", "lykkes|lyktes", "-", "-", "-"),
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
    for lemma in sorted(lemmas, key=lambda l: (len(l), l)):
        if lemma in verbatim:
            table[lemma] = {t: f.split("|") for t, f in zip(TAGS, verbatim[lemma][1:]) if f != "-"}
            continue
        wanted = {}
        for tag in TAGS:
            if lemma.endswith("s") and tag in (PRS, IMP):
                continue  # a deponent shows neither
            if lemma in verbs:
                if tag in verbs[lemma]:
                    wanted[tag] = verbs[lemma][tag]
            elif paradigms[lemma].get(tag):
                wanted[tag] = paradigms[lemma][tag]
        # Without a line the verb gets the rules (or a compound's base): no
        # line is needed when they give every wanted form.
        unlisted = forms(lemma, table)
        # A strong i-verb keeps a line (of "-" when the rules give its
        # forms) so that its compounds (beskrive, foreskrive) find it.
        if lemma not in LISTED and not strong_i(lemma) and all(
                unlisted[t] in ([fs[0]] if lemma in verbs else [f for f in fs if WORD.match(f)])
                for t, fs in wanted.items() if any(WORD.match(f) for f in fs)):
            continue
        # Else each field in column order, kept where the rules (with the
        # fields already kept) give something else.  A line of "-" only
        # keeps a verb from being read as a compound of another.
        row = {}
        for tag, have in wanted.items():
            rule = forms(lemma, {**table, lemma: row})[tag]
            want = have if lemma in verbs else order(have, rule)
            if want and (rule != want[0] or (lemma in LISTED and tag in (PST, PPT))):
                row[tag] = want
        table[lemma] = row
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


def model_differs(paradigms, conjugate_module):
    """The source and hand-written lemmas that the model (`forms`, with the
    table it writes) and the module (conjugate_module: zelvo.conjugate, with
    the committed table) conjugate differently: the model decides the rows,
    a compound against the rows of the shorter lemmas so far, so it must
    stay the module's rules."""
    table, _ = build_rows(paradigms)
    return scandinavian.model_differs("nob", set(paradigms) | set(table), ATTRS,
                                      lambda lemma: forms(lemma, table), conjugate_module)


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
