"""What the Danish, Norwegian and Swedish generators share: reading the
UniMorph paradigms, the held-out tenth of the source lemmas, and the
accuracy report of --check."""

import collections
import hashlib
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ROOT.parent / "shared" / "sources" / "unimorph"
if not SOURCES.exists():
    SOURCES = pathlib.Path("/work/shared/sources/unimorph")


def held_out(lemma):
    """True for the fixed tenth of the lemmas that the cross-check leaves out."""
    return hashlib.sha1(lemma.encode("utf-8")).digest()[0] % 10 == 0


def read_unimorph(code, tags):
    """lemma -> {tag: [forms in source order]} for the tags asked for."""
    paradigms = collections.defaultdict(dict)
    with (SOURCES / f"{code}.tsv").open(encoding="utf-8") as source:
        for line in source:
            lemma, form, tag = line.rstrip("\n").split("\t")
            if tag in tags:
                forms = paradigms[lemma].setdefault(tag, [])
                if form not in forms:
                    forms.append(form)
    return dict(paradigms)


def report(paradigms, module_cells, rule_cells, accepted=lambda lemma: True, show=20):
    """Prints the cells reproduced by the module, by the rules alone, and by
    the module on the held-out tenth (meaningful when the module was built
    from the tables written with --held-out).  True when every source verb
    was accepted."""
    total = collections.Counter()
    misses = []
    refused = []
    for lemma in sorted(paradigms):
        if not accepted(lemma):
            refused.append(lemma)
            continue
        try:
            got = module_cells(lemma)
        except ValueError:
            refused.append(lemma)
            continue
        rules = rule_cells(lemma)
        out = held_out(lemma)
        for tag, forms in paradigms[lemma].items():
            total["cells"] += 1
            total["held cells"] += out
            if got[tag] in forms:
                total["module"] += 1
                total["held module"] += out
            else:
                misses.append((lemma, tag, "|".join(forms), got[tag]))
            total["rules"] += rules[tag] in forms
    n, h = total["cells"], total["held cells"]
    print(f"source lemmas: {len(paradigms)} ({len(refused)} refused: {' '.join(refused[:10])})")
    print(f"source cells reproduced by the module: {total['module']}/{n} "
          f"({100 * total['module'] / n:.2f}%)")
    print(f"by the rules alone: {total['rules']}/{n} ({100 * total['rules'] / n:.2f}%)")
    print(f"held-out tenth ({sum(map(held_out, paradigms))} lemmas): {total['held module']}/{h} "
          f"({100 * total['held module'] / max(h, 1):.2f}%) -- the cross-check when the module "
          f"was built from --held-out tables")
    for lemma, tag, forms, got in misses[:show]:
        print(f"  miss: {lemma}\t{tag}\t{forms}\t{got}")
    return not refused
