"""Benchmarks, run by hand: python bench/bench.py [code ...]

Prints import time, per-language first-use latency (the first call in a
fresh interpreter, which parses the language's tables), warm conjugate
latency (median microseconds per call over a fixed verb list) and calls per
second, and the peak resident memory after every language has been used.
Languages that are not built yet are skipped.
"""

import statistics
import subprocess
import sys
import time

VERBS = {
    "deu": ["aufstehen", "gehen", "haben", "sein", "können", "arbeiten", "sich freuen", "verstehen"],
    "fra": ["parler", "finir", "être", "avoir", "aller", "se lever", "venir", "prendre"],
    "spa": ["hablar", "comer", "vivir", "ser", "ir", "tener", "pensar", "dormir"],
    "eng": ["be", "have", "go", "walk", "take", "sing", "stop", "try"],
    "rus": ["делать", "сказать", "идти", "писать", "мочь", "любить", "жить", "дать"],
    "fin": ["olla", "puhua", "tulla", "mennä", "tehdä", "nähdä", "antaa", "lukea"],
    "tur": ["yapmak", "gelmek", "gitmek", "okumak", "görmek", "etmek", "almak", "demek"],
    "aze": ["almaq", "gəlmək", "oxumaq", "getmək", "etmək", "aldatmaq", "gülmək", "içmək"],
    "ara": ["كتب", "قال", "مد", "رمى", "دعا", "أحب", "استقبل", "آثر"],
    "epo": ["esti", "havi", "iri", "veni", "paroli", "fari", "ĉesi", "aŭskulti"],
    "jpn": ["書く", "食べる", "する", "来る", "行く", "話す", "勉強する", "やってくる"],
    "kor": ["하다", "먹다", "가다", "듣다", "돕다", "모르다", "살다", "공부하다"],
    "grn": ["guata", "'u", "ke", "ñe'ẽ", "japo", "karu", "mba'apo", "jeroky"],
}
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
        words = VERBS.get(code, DEFAULT_VERBS)
        first, second = map(float, run([FIRST_USE, code, words[0]]))
        median = warm(zelvo, code, words)
        rate = f"{1e6 / median:,.0f}" if median else "-"
        shown = f"{median:.2f}" if median else "-"
        print(f"{code:<6}{first:>14.0f}{second:>13.1f}{shown:>16}{rate:>12}")
    rss = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    print(f"\npeak RSS after all of the above: {rss / 1024:.1f} MiB")


if __name__ == "__main__":
    main()
