"""Benchmarks, run by hand: python bench/bench.py [code ...]

Prints import time, per-language first-use latency (the first call in a
fresh interpreter, which parses the language's tables), warm conjugate
latency (median microseconds per call over a fixed verb list) and calls per
second, and the peak resident memory after every language has been used.

It also prints the warm full read (conjugate and then read every public
attribute of the result; median microseconds over the verb list) and its
floor: the time to create the same str objects from the same UTF-8 bytes
in a C loop (bench/floor.c, compiled on the fly into build/bench/), with
no Python-level work.  The ratio is the median over the verbs of full read
over floor; what is above 1 is the module's own work plus the calls and
lists a read needs.  The last column, read-only, is the same reading of a
result that already exists, over the floor: the part of the ratio that is
Python's own (attribute calls and lists), below which the module cannot go.
The column after it, to_rows, is the median time of to_rows() (every form
with its UniMorph features) on a result that already exists.
"""

import ast
import importlib.util
import operator
import pathlib
import statistics
import subprocess
import sys
import sysconfig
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


def load_floor():
    """Compiles bench/floor.c into build/bench/ (when changed) and imports it."""
    source = ROOT / "bench" / "floor.c"
    out_dir = ROOT / "build" / "bench"
    out_dir.mkdir(parents=True, exist_ok=True)
    target = out_dir / ("zelvo_bench_floor" + sysconfig.get_config_var("EXT_SUFFIX"))
    if not target.exists() or target.stat().st_mtime < source.stat().st_mtime:
        cc = (sysconfig.get_config_var("CC") or "cc").split()
        include = sysconfig.get_paths()["include"]
        subprocess.run([*cc, "-O2", "-shared", "-fPIC", f"-I{include}", str(source),
                        "-o", str(target)], check=True)
    spec = importlib.util.spec_from_file_location("zelvo_bench_floor", target)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def public_attributes(result):
    return list(type(result)._fields)


def strings_of(value):
    """The UTF-8 bytes of every str an attribute read creates."""
    if value is None:
        return []
    if isinstance(value, str):
        return [value.encode("utf-8")]
    if isinstance(value, (list, tuple)):
        return [b for item in value for b in strings_of(item)]
    raise TypeError(f"unexpected attribute value {value!r}")


def full_read(zelvo, floor, code, words, rounds=1000, repeats=5):
    """(median full read µs, median floor µs, median ratio, median read-only
    ratio) over the verbs.  The read-only ratio is the reading of every
    attribute of a result already made, over the floor: Python's own share
    (attribute calls, lists, the strs themselves), which no work inside the
    module can go below."""
    conjugate = zelvo.conjugate
    reads, floors, ratios, alone = [], [], [], []
    for w in words:
        try:
            result = conjugate(w, code)
        except ValueError:
            continue
        read_all = operator.attrgetter(*public_attributes(result))
        items = strings_of(list(read_all(result)))
        n = max(1, rounds // len(words))
        read_samples, floor_samples, alone_samples = [], [], []
        for _ in range(repeats):
            t0 = time.perf_counter()
            for _ in range(n):
                read_all(conjugate(w, code))
            read_samples.append((time.perf_counter() - t0) / n * 1e6)
            t0 = time.perf_counter()
            for _ in range(n):
                read_all(result)
            alone_samples.append((time.perf_counter() - t0) / n * 1e6)
            floor_samples.append(floor.strs(items, n) / 1e3)
        read, base = statistics.median(read_samples), statistics.median(floor_samples)
        reads.append(read)
        floors.append(base)
        ratios.append(read / base)
        alone.append(statistics.median(alone_samples) / base)
    if not reads:
        return None
    return (statistics.median(reads), statistics.median(floors), statistics.median(ratios),
            statistics.median(alone))


def rows_read(zelvo, code, words, rounds=500):
    """Median microseconds of to_rows() (every form with its UniMorph
    features) on a result that already exists, over the verbs."""
    samples = []
    for w in words:
        try:
            result = zelvo.conjugate(w, code)
        except ValueError:
            continue
        n = max(1, rounds // len(words))
        t0 = time.perf_counter()
        for _ in range(n):
            result.to_rows()
        samples.append((time.perf_counter() - t0) / n * 1e6)
    return statistics.median(samples) if samples else None


def main():
    import resource

    import zelvo

    floor = load_floor()
    codes = sys.argv[1:] or CODES
    imports = sorted(float(run([IMPORT])[0]) for _ in range(5))
    print(f"import zelvo: median {imports[2]:.0f} µs over 5 fresh interpreters\n")
    print(f"{'lang':<6}{'first use µs':>14}{'2nd call µs':>13}{'warm median µs':>16}{'calls/s':>12}"
          f"{'full read µs':>14}{'floor µs':>10}{'ratio':>7}{'read-only':>11}{'to_rows µs':>12}")
    for code in codes:
        words = bench_verbs(code) or DEFAULT_VERBS
        first, second = map(float, run([FIRST_USE, code, words[0]]))
        median = warm(zelvo, code, words)
        rate = f"{1e6 / median:,.0f}" if median else "-"
        shown = f"{median:.2f}" if median else "-"
        read = full_read(zelvo, floor, code, words)
        if read:
            reading = f"{read[0]:>14.2f}{read[1]:>10.2f}{read[2]:>7.2f}{read[3]:>11.2f}"
        else:
            reading = f"{'-':>14}{'-':>10}{'-':>7}{'-':>11}"
        rows = rows_read(zelvo, code, words)
        reading += f"{rows:>12.2f}" if rows else f"{'-':>12}"
        print(f"{code:<6}{first:>14.0f}{second:>13.1f}{shown:>16}{rate:>12}{reading}")
    rss = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    print(f"\npeak RSS after all of the above: {rss / 1024:.1f} MiB")


if __name__ == "__main__":
    main()
