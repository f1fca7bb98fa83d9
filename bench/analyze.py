"""Benchmark of zelvo.analyze, run by hand: python bench/analyze.py [code ...]

Per language: the first analysis in a fresh interpreter (which reads the
language's rules), then warm analyses per second and the median
microseconds of one analysis, for known forms (every cell of the
language's BENCH_VERBS) and unknown ones (the forms of verbs in no table,
made from listed verbs by changing their first letter).
Beside them, the warm conjugate of the same verbs for comparison.
"""

import pathlib
import statistics
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from bench import bench_verbs  # noqa: E402



def forms_of(zelvo, code, lemmas):
    out = []
    for lemma in lemmas:
        try:
            result = zelvo.conjugate(lemma, code)
        except ValueError:
            continue
        for name in type(result)._fields:
            value = getattr(result, name)
            for item in value if isinstance(value, list) else [value]:
                if isinstance(item, str) and item not in out:
                    out.append(item)
    return out


def unknown_lemmas(zelvo, code, count=20):
    """Verbs in no table: the language's listed verbs with their first
    letter changed to another verb's first letter, those that the module
    conjugates as unknown."""
    known = zelvo.verbs(code)
    initials = sorted({v[0] for v in known})
    out = []
    for verb in known[:: max(1, len(known) // 400)]:
        for letter in initials:
            candidate = letter + verb[1:]
            try:
                if candidate not in out and not zelvo.conjugate(candidate, code).known:
                    out.append(candidate)
                    break
            except ValueError:
                continue
        if len(out) >= count:
            break
    return out


def median_us(call, items, rounds=3):
    times = []
    for item in items:
        best = None
        for _ in range(rounds):
            start = time.perf_counter_ns()
            call(item)
            elapsed = time.perf_counter_ns() - start
            best = elapsed if best is None else min(best, elapsed)
        times.append(best / 1000)
    return statistics.median(times) if times else None


def first_use(code):
    program = (f"import time, zelvo\n"
               f"t = time.perf_counter()\n"
               f"try:\n    zelvo.analyze({bench_verbs(code)[0]!r}, {code!r})\nexcept ValueError:\n    pass\n"
               f"print((time.perf_counter() - t) * 1e6)")
    out = subprocess.run([sys.executable, "-c", program], capture_output=True, text=True, check=True)
    return float(out.stdout)


def main():
    import zelvo
    codes = sys.argv[1:] or [lang.code for lang in zelvo.languages()]
    print(f"{'lang':4}  {'first use µs':>12}  {'known µs':>9}  {'known/s':>9}  {'unknown µs':>10}  "
          f"{'unknown/s':>9}  {'conjugate µs':>12}")
    for code in codes:
        verbs = bench_verbs(code)
        known = forms_of(zelvo, code, verbs)[:200]
        unknown = forms_of(zelvo, code, unknown_lemmas(zelvo, code))[:200]
        for form in known[:1]:
            zelvo.analyze(form, code)
        k = median_us(lambda f: zelvo.analyze(f, code), known)
        u = median_us(lambda f: zelvo.analyze(f, code), unknown)
        c = median_us(lambda v: zelvo.conjugate(v, code), verbs)
        print(f"{code:4}  {first_use(code):>12.0f}  {k:>9.1f}  {1e6 / k:>9.0f}  "
              + (f"{u:>10.1f}  {1e6 / u:>9.0f}" if u else f"{'-':>10}  {'-':>9}")
              + f"  {c:>12.2f}", flush=True)


if __name__ == "__main__":
    main()
