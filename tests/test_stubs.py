"""The type stubs: current with the module, read by mypy from the installed
package, precise enough to catch a misspelt attribute or a wrong argument."""

import os
import pathlib
import subprocess
import sys
import textwrap

import pytest

import zelvo

ROOT = pathlib.Path(__file__).resolve().parent.parent
GENERATOR = ROOT / "tools" / "gen_stubs.py"


def test_stubs_are_current():
    if not GENERATOR.exists():
        pytest.skip("no tools/ next to the tests")
    done = subprocess.run([sys.executable, str(GENERATOR), "--check"], capture_output=True, text=True)
    assert done.returncode == 0, done.stdout + done.stderr


def test_installed_stubs_are_the_committed_ones():
    committed = ROOT / "python" / "zelvo" / "__init__.pyi"
    if not committed.exists():
        pytest.skip("no source tree next to the tests")
    installed = pathlib.Path(zelvo.__file__).parent / "__init__.pyi"
    assert installed.read_text(encoding="utf-8") == committed.read_text(encoding="utf-8")


GOOD = """
    import json
    import zelvo
    from typing_extensions import assert_type

    r = zelvo.conjugate("parler", lang="fra")
    assert_type(r, zelvo.FrenchConjugation)
    assert_type(r.present, list[str])
    assert_type(r.imperative, list[str | None])
    assert_type(r.infinitive, str)
    assert_type(zelvo.conjugate("aufstehen"), zelvo.Conjugation)
    assert_type(zelvo.conjugate("hablar", "es"), zelvo.SpanishConjugation)
    assert_type(zelvo.conjugate("Esti", lang="eo").present, str)
    d = r.to_dict()
    assert_type(d["present"], list[str])
    json.dumps(d, ensure_ascii=False)
    fields: tuple[str, ...] = zelvo.FrenchConjugation._fields
    same: bool = r == zelvo.conjugate("parler", "fr")
    key: int = hash(r)

    def any_language(word: str, lang: str) -> str:
        result = zelvo.conjugate(word, lang)
        if isinstance(result, zelvo.FrenchConjugation):
            return result.passe_compose[0]
        return type(result).__name__

    for language in zelvo.languages():
        code: str = language.code
        names: tuple[str, ...] = language.names
        cls = language.result_class
    version: str = zelvo.__version__

    match r:
        case zelvo.FrenchConjugation(infinitive, auxiliary):
            assert_type(auxiliary, str)
"""

BAD = {
    "misspelt_attribute": ('r = zelvo.conjugate("parler", lang="fra")\nr.presnt', "has no attribute \"presnt\""),
    "not_a_string": ("zelvo.conjugate(42)", "No overload variant"),
    "wrong_class": ('x: zelvo.SpanishConjugation = zelvo.conjugate("parler", "fr")', "Incompatible types"),
    "wrong_row_type": ('x: list[str] = zelvo.conjugate("parler", "fr").imperative', "Incompatible types"),
    "no_such_key": ('zelvo.conjugate("parler", "fr").to_dict()["presnt"]', "has no key \"presnt\""),
}


@pytest.fixture(scope="module")
def mypy_report(tmp_path_factory):
    """One mypy run over the good sample and each bad one, in a directory
    away from the source tree (so the installed package is what it reads)."""
    pytest.importorskip("mypy")
    folder = tmp_path_factory.mktemp("typed")
    (folder / "good.py").write_text(textwrap.dedent(GOOD), encoding="utf-8")
    for name, (code, _) in BAD.items():
        (folder / f"bad_{name}.py").write_text("import zelvo\n" + code + "\n", encoding="utf-8")
    env = {k: v for k, v in os.environ.items() if k not in ("MYPYPATH", "PYTHONPATH")}
    done = subprocess.run([sys.executable, "-m", "mypy", "--strict", "--no-incremental",
                           "--cache-dir", os.devnull, "--python-executable", sys.executable,
                           "--hide-error-context", "--no-pretty", *sorted(p.name for p in folder.glob("*.py"))],
                          capture_output=True, text=True, cwd=folder, env=env)
    lines = {}
    for line in done.stdout.splitlines():
        file = line.split(":", 1)[0]
        lines.setdefault(file, []).append(line)
    return lines


def test_mypy_accepts_the_typed_sample(mypy_report):
    assert mypy_report.get("good.py", []) == []


@pytest.mark.parametrize("name", sorted(BAD))
def test_mypy_rejects(mypy_report, name):
    errors = mypy_report.get(f"bad_{name}.py", [])
    assert errors, f"mypy accepted {BAD[name][0]!r}"
    assert any(BAD[name][1] in e for e in errors), errors
