"""Hostile and random input through every language that is built: each call
returns an instance of the language's class or raises ValueError, never
crashes or hangs; characters outside a language's writing are refused, and
an accepted input never yields an empty form, an invisible character or a
word that starts with a combining mark; threads racing a language's first
call agree."""

import subprocess
import unicodedata
import sys
import textwrap

import pytest
from hypothesis import HealthCheck, given, settings, strategies as st

import zelvo
from languages import BY_CODE, bench_verbs, built_languages

BUILT = built_languages()

HOSTILE = [
    "", " ", "\0", "a\0b", "\u0301", "\u0301\u0301i", "\u200f", "\u202e", "\ufeff", "\U0010ffff",
    "\ud7ff", "-", "'", "\"", "\\", "\t\n\r", "x" * 10000, "é" * 5000, "\u0947" * 3000,
    "ab" * 4000 + "en", "ende", "en", "n", "e", "ie", "i", "ii", "ı", "İ", "ß", "ẞ", "ʼ", "ʻ",
    "\u00a0i", "a b c", "  ", "zu", "sich", "sich ", " sich", "ge", "be", "zer", "aufauf",
    "لا", "לא", "ሀ", "あ", "가다", "다", "\U0001f600", "😀i", "Σ", "ΑΣ", "i\u0307",
    "ěit",  # a one-letter stem of two bytes (Czech read the letter before it)
    # once found by the fuzz target: Latin letters no language writes, between hyphens and in a stem
    "u-Ⱦ LLLLLL-K", "-Ⱦ LLLLLL-K", "ǀƩnƯen", "ƩnƯen",
    # capitals and typed apostrophes in the words before a verb (Uzbek
    # rewrote the apostrophes with fewer bytes and lost its last word)
    "ooklZm lkmlZ\u2018lZm \u2019lk lZm l", "E\u2019LON QILMOQ",
    "yć", "ać", "-ć",  # a bare ending: no guessed form may be empty
    "pa\u0301\u0301\u0301ler", "ka\u0301\u0301ta",  # a mark stacked on its letter
]


# Invisible or foreign to every language's writing: never part of a form.
BAD_CATEGORIES = {"Cc", "Cf", "Co", "Cn", "Cs", "Zl", "Zp"}
ZWNJ = "\u200c"  # written inside words of some scripts


def _cells(value):
    if isinstance(value, list):
        for item in value:
            yield from _cells(item)
    elif value is not None:
        yield value


def _check(code, text):
    cls = getattr(zelvo, BY_CODE[code][0])
    try:
        r = zelvo.conjugate(text, code)
    except ValueError:
        return None
    assert type(r) is cls
    repr(r)
    for name in cls._fields:
        for cell in _cells(getattr(r, name)):
            assert cell, (text, name)
            for word in cell.split(" "):
                assert not word or not unicodedata.combining(word[0]), (text, name, cell)
            bad = [c for c in cell if unicodedata.category(c) in BAD_CATEGORIES and c != ZWNJ]
            assert not bad, (text, name, cell)
    return r


@pytest.mark.parametrize("code", BUILT)
@pytest.mark.parametrize("text", HOSTILE, ids=range(len(HOSTILE)))
def test_hostile_input(code, text):
    _check(code, text)


# Characters no citation form holds, each put inside a common verb.
FOREIGN = ["\0", "\x1b[31m", "\u202e", "\u200b", "\ufeff", "\U0001F600", "\ufffd", "\ufdd0",
           "\ue000", "\U000E0001", "\u0378", "7", "\n", "\t", "\u00a0", "\u3000", "\u2028", "#", "<",
           # letters of scripts none of the languages is written in; the
           # last is a CJK ideograph of a recent Unicode version
           "\u16a0", "\u13a0", "\u1820", "\U00031350"]


@pytest.mark.parametrize("code", BUILT)
@pytest.mark.parametrize("bad", FOREIGN, ids=range(len(FOREIGN)))
def test_foreign_characters_are_refused(code, bad):
    for verb in bench_verbs(code)[:3]:
        middle = len(verb) // 2 or 1
        for text in (verb[:middle] + bad + verb[middle:], bad + verb, verb + bad):
            if text.strip() == verb:
                continue  # white space around the word is trimmed
            with pytest.raises(ValueError):
                zelvo.conjugate(text, code)


@pytest.mark.parametrize("code", BUILT)
def test_length_bound(code):
    verb = bench_verbs(code)[0] if bench_verbs(code) else "a"
    long_text = verb * (257 // len(verb) + 1)
    with pytest.raises(ValueError) as info:
        zelvo.conjugate(long_text, code)
    # the message never copies the input whole: it shows the start of its
    # repr, and the language's message and the reason around it
    message = str(info.value)
    assert len(message) < 160
    assert repr(long_text)[:59] + "…" in message and long_text[:60] not in message


@pytest.mark.parametrize("code", BUILT)
def test_every_language_has_bench_verbs_it_conjugates(code):
    verbs = bench_verbs(code)
    assert verbs, f"tests/test_{code}.py defines no BENCH_VERBS"
    for verb in verbs:
        assert _check(code, verb) is not None, verb


@pytest.mark.parametrize("code", BUILT)
def test_a_mark_stacked_on_a_letter_is_refused(code):
    # A letter carries each of its marks once: a mark typed three times is
    # no spelling of any language, and is never copied into the forms.
    for verb in bench_verbs(code)[:3]:
        chars = list(unicodedata.normalize("NFD", verb))
        at = next((i for i, c in enumerate(chars) if unicodedata.combining(c)), None)
        if at is None:
            continue
        stacked = "".join(chars[:at + 1] + [chars[at]] * 2 + chars[at + 1:])
        with pytest.raises(ValueError):
            zelvo.conjugate(stacked, code)


# A verb has a stem: a word with no letter, or with a hyphen at either end
# (a cut-off prefix, a bare ending), is no citation in any language.
STEMLESS = ["-", "---", "---en", "-la", "-soma", "ab-", "'", "a -b", "a b-"]


@pytest.mark.parametrize("code", BUILT)
@pytest.mark.parametrize("text", STEMLESS)
def test_a_citation_without_a_stem_is_refused(code, text):
    with pytest.raises(ValueError):
        zelvo.conjugate(text, code)


# The Indic scripts write a zero-width joiner or non-joiner after a virama
# to choose how a conjunct is drawn: the verb is the same verb, with the
# same table (the joiner is dropped).  Anywhere else it is no spelling.
VIRAMA_WORDS = [("hin", "स्वीकारना", "\u094d"), ("mar", "स्वीकारणे", "\u094d"),
                ("guj", "સ્વીકારવું", "\u0acd"), ("ben", "ভাঙ্গা", "\u09cd"),
                ("tel", "వెళ్ళు", "\u0c4d"), ("kan", "ತಿನ್ನು", "\u0ccd")]


@pytest.mark.parametrize("code,word,virama", VIRAMA_WORDS)
@pytest.mark.parametrize("joiner", ["\u200c", "\u200d"])
def test_a_joiner_after_a_virama_is_accepted(code, word, virama, joiner):
    typed = word.replace(virama, virama + joiner, 1)
    assert zelvo.conjugate(typed, code).to_dict() == zelvo.conjugate(word, code).to_dict()
    with pytest.raises(ValueError):
        zelvo.conjugate(word[:1] + joiner + word[1:], code)


# Letters of the script that the language itself does not write: those of
# other languages written in it.
FOREIGN_LETTERS = [("hin", "ऩाचना"), ("hin", "ऎकना"), ("hin", "ऱखना"), ("pes", "ڥرفتن"),
                   ("pes", "ٹوٹن"), ("urd", "ڦکرنا"), ("urd", "ډکرنا")]


# Latin letters outside every alphabet written with them here: no language
# in Latin letters takes them into a verb.
ODD_LATIN = ["Ʉ", "Ⱦ", "ǆ", "ŉ", "ƛ", "ɐ", "þ"]


@pytest.mark.parametrize("code", BUILT)
def test_latin_letters_a_language_does_not_write_are_refused(code):
    verb = bench_verbs(code)[0]
    for letter in ODD_LATIN:
        if code == "isl" and letter == "þ":
            continue
        with pytest.raises(ValueError):
            zelvo.conjugate(verb[:1] + letter + verb[1:], code)


@pytest.mark.parametrize("code,word", FOREIGN_LETTERS)
def test_letters_of_other_languages_in_the_script_are_refused(code, word):
    with pytest.raises(ValueError):
        zelvo.conjugate(word, code)


@pytest.mark.parametrize("code", BUILT)
def test_white_space_around_and_between_words_is_not_part_of_the_verb(code):
    # The citation every analyser reads is trimmed, with one blank between
    # its words: white space people type around it, or a doubled blank,
    # changes nothing.
    for verb in bench_verbs(code):
        plain = zelvo.conjugate(verb, code)
        assert zelvo.conjugate(f" \t{verb}\n", code) == plain, verb
        if " " in verb:
            assert zelvo.conjugate(verb.replace(" ", "   "), code) == plain, verb


def _mutations(code):
    """Common verbs of the language with characters dropped, doubled or
    swapped, and with letters of other verbs put in: mostly words in the
    language's own script that the rules have never seen."""
    verbs = bench_verbs(code) or ["x"]
    letters = sorted({c for v in verbs for c in v})
    word = st.sampled_from(verbs)
    edit = st.tuples(st.integers(0, 30), st.integers(0, 2), st.sampled_from(letters))

    def apply(w, edits):
        for pos, kind, letter in edits:
            pos %= len(w) + 1
            if kind == 0:
                w = w[:pos] + letter + w[pos:]
            elif kind == 1:
                w = w[:pos] + w[pos + 1:]
            else:
                w = w[:pos] + w[pos:pos + 1] * 2 + w[pos + 1:]
        return w

    return st.builds(apply, word, st.lists(edit, max_size=4))


@pytest.mark.parametrize("code", BUILT)
@settings(max_examples=200, deadline=None, suppress_health_check=[HealthCheck.too_slow])
@given(data=st.data())
def test_words_of_the_language_yield_clean_forms(code, data):
    _check(code, data.draw(_mutations(code)))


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
        return repr(r), [getattr(r, k) for k in cls._fields]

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
