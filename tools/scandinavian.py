"""What the Danish, Norwegian and Swedish generators share: reading the
UniMorph paradigms and the three figures of --check (source cells the
module reproduces, the same by the rules alone, and the cross-check on the
held-out tenth of the source lemmas)."""

import collections
import shutil

from common import Runner, held_out, source_path, with_tables  # noqa: F401


def read_unimorph(code, tags):
    """lemma -> {tag: [forms in source order]} for the tags asked for."""
    paradigms = collections.defaultdict(dict)
    with source_path(code).open(encoding="utf-8") as source:
        for line in source:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 3:
                continue
            lemma, form, tag = fields[:3]
            if tag in tags:
                forms = paradigms[lemma].setdefault(tag, [])
                if form not in forms:
                    forms.append(form)
    return dict(paradigms)


def _score(paradigms, results, attrs):
    agree = total = 0
    misses = []
    for lemma, cells in paradigms.items():
        got = results[lemma]
        for tag, forms in cells.items():
            total += 1
            value = None if "error" in got else got[attrs[tag]]
            if value in forms:
                agree += 1
            else:
                misses.append((lemma, tag, "|".join(forms), value))
    return agree, total, misses


def _line(name, agree, total):
    print(f"{name}: {agree}/{total} ({100 * agree / max(total, 1):.2f}%)")


def check(code, paradigms, attrs, table_text, table="lexicon.tsv", show=20):
    """Prints the three figures.  paradigms: lemma -> {tag: [forms]} (the
    cells that hold a word); attrs: tag -> attribute; table_text(skip): the
    table's text generated without the lemmas in `skip`."""
    import zelvo

    results = {}
    for lemma in paradigms:
        try:
            t = zelvo.conjugate(lemma, code)
            results[lemma] = {a: getattr(t, a) for a in attrs.values()}
        except ValueError as e:
            results[lemma] = {"error": str(e)}
    refused = sorted(l for l, r in results.items() if "error" in r)
    print(f"source lemmas: {len(paradigms)} ({len(refused)} refused: {', '.join(refused[:12])})")
    agree, total, misses = _score(paradigms, results, attrs)
    _line("source cells reproduced by the module", agree, total)

    rel = f"{code}/{table}"
    header = "".join(l + "\n" for l in table_text(set(paradigms)).splitlines()
                     if l.startswith("#"))
    for name, text, lemmas in (
            ("by the rules alone (empty table)", header, paradigms),
            ("cross-check (held-out tenth, tables built without it)",
             table_text({l for l in paradigms if held_out(l)}),
             {l: p for l, p in paradigms.items() if held_out(l)})):
        data_dir = with_tables({rel: text})
        try:
            got = Runner(data_dir).conjugate(code, list(lemmas))
        finally:
            shutil.rmtree(data_dir, ignore_errors=True)
        a, t, _ = _score(lemmas, got, attrs)
        _line(name + f", {len(lemmas)} lemmas", a, t)
    for lemma, tag, forms, value in misses[:show]:
        print(f"  module miss: {lemma}\t{tag}\t{forms}\t{value}")
    return True

