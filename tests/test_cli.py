"""The command line (`python -m zelvo`, the `zelvo` script): the table as
aligned text or JSON, the language list, and errors on stderr with status 2."""

import json
import os
import shutil
import subprocess
import sys

import pytest

import zelvo


def run(*args, program=None):
    command = [program] if program else [sys.executable, "-m", "zelvo"]
    env = dict(os.environ, PYTHONIOENCODING="utf-8")
    return subprocess.run([*command, *args], capture_output=True, text=True, encoding="utf-8", env=env)


@pytest.mark.parametrize("args, lang, verb", [
    (["parler", "-l", "fr"], "fra", "parler"),
    (["aufstehen"], None, "aufstehen"),
    (["se", "lever", "--lang", "French"], "fra", "se lever"),
    (["食べる", "-l", "jpn"], "jpn", "食べる"),
])
class TestTable:
    def result(self, lang, verb):
        return zelvo.conjugate(verb) if lang is None else zelvo.conjugate(verb, lang)

    def test_json_is_to_dict(self, args, lang, verb):
        done = run(*args, "--json")
        assert done.returncode == 0, done.stderr
        assert json.loads(done.stdout) == self.result(lang, verb).to_dict()
        assert done.stderr == ""

    def test_text_has_one_aligned_line_per_attribute(self, args, lang, verb):
        done = run(*args)
        assert done.returncode == 0, done.stderr
        r = self.result(lang, verb)
        lines = done.stdout.splitlines()
        # the class docstring first: it names the order of persons
        assert lines[0] == type(r).__doc__.strip().splitlines()[0]
        body = lines[lines.index("") + 1:]
        if not r.known:
            assert body[-2:] == ["", "(not in the lexicon: forms inferred from the spelling)"]
            body = body[:-2]
        # the lines of person labels stand above their rows, indented
        labels = [line for line in body if line.startswith(" ")]
        body = [line for line in body if not line.startswith(" ")]
        assert [line.split()[0] for line in body] == list(type(r)._fields)
        # every value starts in the same column
        starts = {len(line) - len(line[len(name):].lstrip()) for line, name in zip(body, r._fields)}
        assert len(starts) == 1
        for line, name in zip(body, r._fields):
            value = getattr(r, name)
            cells = value if isinstance(value, list) else [value]
            for cell in cells:
                assert (cell or "-") in line


@pytest.mark.parametrize("args, known", [
    (["gehen"], True),
    (["blorfen"], False),   # well-formed, in no table: conjugated all the same
    (["parler", "-l", "fr"], True),
    (["zorpiner", "-l", "fr"], False),
])
def test_an_inferred_verb_is_said_so(args, known):
    text, as_json = run(*args), run(*args, "--json")
    assert text.returncode == 0 and as_json.returncode == 0
    assert json.loads(as_json.stdout)["known"] is known
    assert text.stdout.rstrip().endswith("forms inferred from the spelling)") is not known


def test_list_names_every_language():
    done = run("--list")
    assert done.returncode == 0
    lines = done.stdout.splitlines()
    assert [line.split()[0] for line in lines] == [lang.code for lang in zelvo.languages()]
    assert "bokmål" in done.stdout


@pytest.mark.parametrize("args, message", [
    (["parler", "-l", "xx"], "unknown language: xx"),
    (["esto", "-l", "eo"], "not an Esperanto infinitive"),
    ([], "VERB"),
    (["--list", "parler"], "--list"),
    (["analyze", "123", "-l", "fr"], "not a French infinitive"),
    (["parler", "--frobnicate"], "--frobnicate"),
])
def test_errors_go_to_stderr_with_status_2(args, message):
    done = run(*args)
    assert done.returncode == 2
    assert done.stdout == ""
    assert message in done.stderr


@pytest.mark.parametrize("args, lang, form", [
    (["analyze", "ging", "aus"], None, "ging aus"),
    (["analyze", "parlions", "-l", "fr"], "fr", "parlions"),
])
def test_analyze_prints_every_reading(args, lang, form):
    readings = zelvo.analyze(form) if lang is None else zelvo.analyze(form, lang)
    text = run(*args)
    assert text.returncode == 0, text.stderr
    lines = text.stdout.splitlines()
    assert len(lines) == len(readings)
    for line, r in zip(lines, readings):
        assert line.split()[0] == r.lemma
        assert (r.attribute if r.index is None else f"{r.attribute}[{r.index}]") in line
    data = json.loads(run(*args, "--json").stdout)
    assert data == [{"lemma": r.lemma, "attribute": r.attribute, "index": r.index, "known": r.known}
                    for r in readings]


def test_rows_are_labelled_with_their_persons():
    lines = run("parler", "-l", "fr").stdout.splitlines()
    present = next(i for i, line in enumerate(lines) if line.startswith("present "))
    imperative = next(i for i, line in enumerate(lines) if line.startswith("imperative "))
    persons = lines[imperative - 1].split()
    assert persons == ["tu", "nous", "vous"]
    # parlons stands under nous
    assert lines[imperative].index("parlons") == lines[imperative - 1].index("nous")
    heads = [line for line in lines[:present] if line.startswith(" ")]
    assert heads[-1].split() == ["je", "tu", "il/elle", "nous", "vous", "ils/elles"]


def test_each_argument_is_a_verb_of_its_own():
    data = json.loads(run("--each", "parler", "se lever", "-l", "fr", "--json").stdout)
    assert data == [zelvo.conjugate("parler", "fr").to_dict(), zelvo.conjugate("se lever", "fr").to_dict()]
    rows = run("--each", "gehen", "kommen", "--tsv").stdout.splitlines()
    expected = zelvo.conjugate("gehen").to_rows() + zelvo.conjugate("kommen").to_rows()
    assert rows == ["\t".join(row) for row in expected]
    done = run("--each", "gehen", "qq1")
    assert done.returncode == 2 and "qq1" in done.stderr


def test_a_refused_verb_without_a_language_names_the_languages_it_fits():
    done = run("parler")
    assert done.returncode == 2
    assert "fra (French)" in done.stderr and "-l" in done.stderr


def test_version():
    done = run("--version")
    assert done.returncode == 0
    assert done.stdout.strip() == f"zelvo {zelvo.__version__}"


def test_console_script_is_installed_beside_the_interpreter():
    script = shutil.which("zelvo", path=os.path.dirname(sys.executable))
    if script is None:
        pytest.skip("no zelvo script beside this interpreter (module not installed by pip)")
    done = run("essere", "-l", "it", "--json", program=script)
    assert done.returncode == 0
    assert json.loads(done.stdout)["infinitive"] == "essere"
