#!/usr/bin/env python3
"""What a verb that is in none of our tables gets, in every language.

    python tools/accuracy.py [CODE ...]            print the figures
    python tools/accuracy.py --write [CODE ...]    ... and write them into
                                                   README.md's language table
    python tools/accuracy.py --misses CODE         the wrong cells of one language

For each language with a UniMorph source, the language's tables are made
without the held-out tenth of the source lemmas (common.held_out): by the
language's own generator where it defines figures() (its tables rebuilt from
the other nine tenths), otherwise by leaving out of every committed table the
rows keyed by a held-out lemma.  The module then conjugates the held-out
lemmas, and every source cell that has a place in the result is scored
(common.unknown_verbs): a refused lemma scores all its cells wrong, and so
does a None where the source has a form.  Two figures:

- cells right:  the share of those source cells that the module gives;
- accepted:     the share of held-out lemmas that the module conjugates.

"still known" counts held-out lemmas that the held-out tables still say
known=True for (a compound whose base is listed, or a table keyed otherwise
than by the lemma); "unscored" the source cells that no result cell holds.

The module is the build in build/tools that reads its tables from a
directory (made on first use by tools/common.py).
"""

import importlib
import pathlib
import re
import sys

import common

TOOLS = pathlib.Path(__file__).resolve().parent
README = common.ROOT / "README.md"


def generator(code):
    """The language's generator module that defines figures(), or None."""
    for path in sorted(TOOLS.glob(f"{code}_*.py")):
        if "\ndef figures(" in path.read_text(encoding="utf-8"):
            return importlib.import_module(path.stem)
    return None


class _Captured(Exception):
    pass


def generator_tables(code):
    """The tables that the language's generator makes without the held-out
    tenth, or None when it has no figures(): its figures() is run up to the
    point where it hands common.figures its source and its table writer."""
    module = generator(code)
    if module is None:
        return None
    captured = {}

    def capture(_code, source, write_tables, _score):
        captured.update(source=source, write=write_tables)
        raise _Captured

    saved = common.figures
    common.figures = capture
    try:
        module.figures()
    except _Captured:
        pass
    finally:
        common.figures = saved
    if not captured:
        return None
    # the generator's source may be keyed otherwise than the check's: it
    # keeps what neither holds out
    held = [lemma for lemma in common.checked_source(code) if common.held_out(lemma)]
    keys = common.held_out_keys(code, held)
    kept = {key: p for key, p in captured["source"].items()
            if not common.held_out(key) and key not in keys}
    return captured["write"](kept)


def codes():
    return sorted(p.stem for p in common.sources_dir().glob("???.tsv")
                  if (common.DATA / p.stem).is_dir() and p.stem not in common.UNUSABLE_SOURCES)


def percent(n, total):
    return f"{100.0 * n / total:.1f} %" if total else "—"


def figures(code, runner):
    return common.unknown_verb_figures(code, generator_tables(code), runner)


def write_readme(results):
    """Writes the two figures into the last two columns of README.md's
    language table."""
    text = README.read_text(encoding="utf-8")
    out = []
    for line in text.splitlines(keepends=True):
        m = re.match(r"^\| `(\w{3})` \|", line)
        if m and m.group(1) in results:
            cells = line.rstrip("\n").split(" | ")
            f = results[m.group(1)]
            cells[-2] = percent(f["right"], f["cells"])
            cells[-1] = f"{percent(f['accepted'], f['lemmas'])} |"
            line = " | ".join(cells) + "\n"
        out.append(line)
    README.write_text("".join(out), encoding="utf-8")


def main(argv):
    write = "--write" in argv
    misses = "--misses" in argv
    wanted = [a for a in argv if not a.startswith("-")] or codes()
    runner = common.Runner()
    print(f"{'lang':4}  {'held out':>8}  {'cells right':>24}  {'accepted':>8}  "
          f"{'still known':>11}  {'unscored':>8}")
    results = {}
    for code in wanted:
        f = figures(code, runner)
        results[code] = f
        print(f"{code:4}  {f['lemmas']:>8,}  {f['right']:>7,}/{f['cells']:<7,} {percent(f['right'], f['cells']):>8}  "
              f"{percent(f['accepted'], f['lemmas']):>8}  {f['still_known']:>11,}  {f['unmapped']:>8,}",
              flush=True)
        if misses:
            for lemma, tag, got, want in f["misses"]:
                print(f"    {lemma} {tag}: {got} != {' / '.join(want)}")
    if write:
        write_readme(results)


if __name__ == "__main__":
    main(sys.argv[1:])
