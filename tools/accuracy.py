#!/usr/bin/env python3
"""The accuracy of every built language in one table.

    python tools/accuracy.py [CODE ...]

For each language, the share of its UniMorph source cells that the module
reproduces, each figure computed by the language's own generator (the same
figures its --check prints, with the same choice of source cells):

- committed:    the module with the committed tables, on every source lemma;
- rules alone:  the module with every table of the language empty;
- cross-check:  tables generated without the held-out tenth of the source
                lemmas (common.held_out), the module on that tenth: what a
                verb that is not in our tables gets.

The module is the build in build/tools that reads its tables from a
directory (made on first use by tools/common.py).
"""

import importlib
import pathlib
import sys

import common

TOOLS = pathlib.Path(__file__).resolve().parent


def generators():
    """{code: module} for every tools/<code>_*.py that reports figures():
    a language's generator joins the table by defining it."""
    found = {}
    for path in sorted(TOOLS.glob("???_*.py")):
        if "\ndef figures(" in path.read_text(encoding="utf-8"):
            found.setdefault(path.name[:3], path.stem)
    return found


GENERATORS = generators()
# Built languages without a UniMorph source: no figure to give.
WITHOUT_SOURCE = {"epo": "no UniMorph source (regular by construction, no tables)"}


def cell(agree, total):
    return f"{100.0 * agree / total:6.2f} % {agree:>7,}/{total:<7,}" if total else "—"


def main(codes):
    codes = codes or list(GENERATORS) + list(WITHOUT_SOURCE)
    print(f"{'lang':4}  {'lemmas':>6}  {'committed tables':24}  {'rules alone':24}  "
          f"{'cross-check (held-out tenth)':24}  held out")
    for code in codes:
        if code in WITHOUT_SOURCE:
            print(f"{code:4}  {'':>6}  {WITHOUT_SOURCE[code]}")
            continue
        if not (common.sources_dir() / f"{code}.tsv").exists():
            print(f"{code:4}  no source in {common.sources_dir()}")
            continue
        f = importlib.import_module(GENERATORS[code]).figures()
        agree, total, lemmas = f["cross"]
        print(f"{code:4}  {f['lemmas']:>6,}  {cell(*f['committed']):24}  {cell(*f['rules']):24}  "
              f"{cell(agree, total):24}  {lemmas:,}", flush=True)


if __name__ == "__main__":
    main(sys.argv[1:])
