"""Benchmarks, run by hand: python bench/bench.py [code ...]

Prints import time, per-language first-use latency (the first call in a
fresh interpreter, which parses the language's tables), warm conjugate
latency (median microseconds per call over a fixed verb list) and calls per
second, and the peak resident memory after every language has been used.
Languages that are not built yet are skipped.
"""

import ast
import pathlib
import statistics
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent


def bench_verbs(code):
    """The BENCH_VERBS list of tests/test_<code>.py (read, not imported)."""
    path = ROOT / "tests" / f"test_{code}.py"
    if not path.exists():
        return None
    for node in ast.parse(path.read_text(encoding="utf-8")).body:
        if isinstance(node, ast.Assign) and any(
                isinstance(t, ast.Name) and t.id == "BENCH_VERBS" for t in node.targets):
            return ast.literal_eval(node.value)
    return None


DEFAULT_VERBS = ["x", "a", "ab"]
CODES = [
    "deu", "cat", "ces", "dan", "eng", "est", "fin", "fra", "slv", "spa", "por", "gle",
    "hye", "isl", "ita", "kor", "rus", "nld", "nob", "ron", "swe", "ukr", "jpn", "tur",
    "hin", "swa", "tam", "tel", "tgl", "pes", "kan", "guj", "urd", "ben", "mar", "mkd",
    "afr", "bul", "ell", "sqi", "pol", "aze", "uzb", "tuk", "bel", "cym", "fao", "glg",
    "kaz", "lat", "ltz", "oci", "tat", "ydd", "ara", "heb", "amh", "ind", "zul", "epo",
    "gla", "grn", "haw",
]

FIRST_USE = """
import sys, time, zelvo
code, word = sys.argv[1], sys.argv[2]
t0 = time.perf_counter()
try:
    zelvo.conjugate(word, code)
except ValueError:
    pass
t1 = time.perf_counter()
try:
    zelvo.conjugate(word, code)
except ValueError:
    pass
t2 = time.perf_counter()
print((t1 - t0) * 1e6, (t2 - t1) * 1e6)
"""

IMPORT = """
import time
t0 = time.perf_counter()
import zelvo
print((time.perf_counter() - t0) * 1e6)
"""


def run(code):
    out = subprocess.run([sys.executable, "-c", code[0], *code[1:]], capture_output=True, text=True, check=True)
    return out.stdout.split()


def built(zelvo, code):
    try:
        zelvo.conjugate("x", code)
    except NotImplementedError:
        return False
    except ValueError:
        pass
    return True


def warm(zelvo, code, words, rounds=2000):
    calls = []
    for w in words:
        try:
            zelvo.conjugate(w, code)
        except ValueError:
            continue
        calls.append(w)
    if not calls:
        return None
    samples = []
    for w in calls:
        n = max(1, rounds // len(calls))
        t0 = time.perf_counter()
        for _ in range(n):
            zelvo.conjugate(w, code)
        samples.append((time.perf_counter() - t0) / n * 1e6)
    return statistics.median(samples)


def main():
    import resource

    import zelvo

    codes = sys.argv[1:] or CODES
    imports = sorted(float(run([IMPORT])[0]) for _ in range(5))
    print(f"import zelvo: median {imports[2]:.0f} µs over 5 fresh interpreters\n")
    print(f"{'lang':<6}{'first use µs':>14}{'2nd call µs':>13}{'warm median µs':>16}{'calls/s':>12}")
    for code in codes:
        if not built(zelvo, code):
            continue
        words = bench_verbs(code) or DEFAULT_VERBS
        first, second = map(float, run([FIRST_USE, code, words[0]]))
        median = warm(zelvo, code, words)
        rate = f"{1e6 / median:,.0f}" if median else "-"
        shown = f"{median:.2f}" if median else "-"
        print(f"{code:<6}{first:>14.0f}{second:>13.1f}{shown:>16}{rate:>12}")
    rss = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    print(f"\npeak RSS after all of the above: {rss / 1024:.1f} MiB")


if __name__ == "__main__":
    main()
