"""Writes a seed corpus for the fuzz target: one directory per language
with the BENCH_VERBS of its tests, one file each (so that the fuzzer starts
from real words of the language's script).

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


def main(out):
    out = pathlib.Path(out)
    for test in sorted((ROOT / "tests").glob("test_???.py")):
        code = test.stem[5:]
        words = bench_verbs(test)
        if not words:
            continue
        d = out / code
        d.mkdir(parents=True, exist_ok=True)
        for i, word in enumerate(words):
            (d / f"seed{i}").write_bytes(word.encode("utf-8"))
        print(code, len(words))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build" / "fuzz" / "corpus")
