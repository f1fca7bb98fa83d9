"""Writes a seed corpus for the fuzz target: one directory per language
with the BENCH_VERBS of its tests and every verb its tables name (the
attested verbs of data/<code>/verbs.tsv and the first column of its other
tables), one file each.  The fuzzer runs each real verb once before it
mutates them, so a fault in a row of the tables (a letter the language does
not write, an empty cell) fails the run.

    python tools/fuzz_corpus.py build/fuzz/corpus
"""

import ast
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent


def bench_verbs(path):
    for node in ast.parse(path.read_text(encoding="utf-8")).body:
        if isinstance(node, ast.Assign) and any(
                isinstance(t, ast.Name) and t.id == "BENCH_VERBS" for t in node.targets):
            return ast.literal_eval(node.value)
    return []


def table_verbs(code):
    """The first field of every data line of the language's tables, in order,
    each once."""
    seen = {}
    for table in sorted((ROOT / "data" / code).glob("*.tsv")):
        if table.name in ("guess.tsv", "analysis.tsv", "features.tsv"):
            continue  # endings, rules and cell names, not verbs
        for line in table.read_text(encoding="utf-8").splitlines():
            if line and not line.startswith("#"):
                seen.setdefault(line.split("\t", 1)[0], None)
    return list(seen)


def main(out):
    out = pathlib.Path(out)
    for test in sorted((ROOT / "tests").glob("test_???.py")):
        code = test.stem[5:]
        words = list(dict.fromkeys(bench_verbs(test) + table_verbs(code)))
        if not words:
            continue
        d = out / code
        d.mkdir(parents=True, exist_ok=True)
        for i, word in enumerate(words):
            (d / f"seed{i}").write_bytes(word.encode("utf-8"))
        print(code, len(words))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build" / "fuzz" / "corpus")
