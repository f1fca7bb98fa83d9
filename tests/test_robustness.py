"""Hostile and random input through every language that is built: each call
returns an instance of the language's class or raises ValueError, never
crashes or hangs; and threads racing a language's first call agree."""

import subprocess
import sys
import textwrap

import pytest
from hypothesis import HealthCheck, given, settings, strategies as st

import zelvo
from languages import BY_CODE, built_languages

BUILT = built_languages()

HOSTILE = [
    "", " ", "\0", "a\0b", "\u0301", "\u0301\u0301i", "\u200f", "\u202e", "\ufeff", "\U0010ffff",
    "\ud7ff", "-", "'", "\"", "\\", "\t\n\r", "x" * 10000, "é" * 5000, "\u0947" * 3000,
    "ab" * 4000 + "en", "ende", "en", "n", "e", "ie", "i", "ii", "ı", "İ", "ß", "ẞ", "ʼ", "ʻ",
    "\u00a0i", "a b c", "  ", "zu", "sich", "sich ", " sich", "ge", "be", "zer", "aufauf",
    "لا", "לא", "ሀ", "あ", "가다", "다", "\U0001f600", "😀i", "Σ", "ΑΣ", "i\u0307",
]


def _check(code, text):
    cls = getattr(zelvo, BY_CODE[code][0])
    try:
        r = zelvo.conjugate(text, code)
    except ValueError:
        return
    assert type(r) is cls
    repr(r)
    for name, value in vars(cls).items():
        if not name.startswith("__"):
            getattr(r, name)


@pytest.mark.parametrize("code", BUILT)
@pytest.mark.parametrize("text", HOSTILE, ids=range(len(HOSTILE)))
def test_hostile_input(code, text):
    _check(code, text)


all_text = st.text(
    alphabet=st.characters(codec="utf-8", exclude_categories=["Cs"]) | st.sampled_from("\0\u0301\u200f\u202e -'"),
    max_size=40,
)


@pytest.mark.parametrize("code", BUILT)
@settings(max_examples=300, deadline=None, suppress_health_check=[HealthCheck.too_slow])
@given(text=all_text)
def test_random_text(code, text):
    _check(code, text)
    _check(code, text + "en")
    _check(code, text + "i")


RACE = textwrap.dedent(
    """
    import sys, threading, zelvo
    code, words = sys.argv[1], sys.argv[2:]
    barrier = threading.Barrier(8)
    results = [None] * 8

    def show(r):
        cls = type(r)
        return repr(r), [getattr(r, k) for k in vars(cls) if not k.startswith("__")]

    def work(i):
        barrier.wait()
        out = []
        for w in words:
            try:
                out.append(show(zelvo.conjugate(w, code)))
            except ValueError as e:
                out.append(str(e))
        results[i] = out

    threads = [threading.Thread(target=work, args=(i,)) for i in range(8)]
    for t in threads: t.start()
    for t in threads: t.join()
    assert all(r == results[0] for r in results), "threads disagree"
    print(len(results[0]))
    """
)

RACE_WORDS = ["esti", "aufstehen", "parler", "gehen", "x", "ir", "olla", "yapmak", "كتب"]


@pytest.mark.parametrize("code", BUILT)
def test_threads_racing_the_first_call_agree(code):
    # A fresh interpreter, so that the language's tables are not built yet.
    out = subprocess.run([sys.executable, "-c", RACE, code, *RACE_WORDS],
                         capture_output=True, text=True, timeout=120)
    assert out.returncode == 0, out.stderr
    assert out.stdout.strip() == str(len(RACE_WORDS))
