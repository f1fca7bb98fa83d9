"""The README's example session runs as written."""

import doctest
import pathlib
import re

import pytest

README = pathlib.Path(__file__).resolve().parent.parent / "README.md"


def test_readme_example():
    if not README.exists():
        pytest.skip("no README next to the tests")
    block = re.search(r"```python\n(.*?)```", README.read_text(encoding="utf-8"), re.S)
    test = doctest.DocTestParser().get_doctest(block.group(1), {}, "README", str(README), 0)
    runner = doctest.DocTestRunner(optionflags=doctest.ELLIPSIS)
    runner.run(test)
    assert runner.failures == 0


def test_language_table_lists_the_registry():
    from languages import LANGUAGES

    if not README.exists():
        pytest.skip("no README next to the tests")
    rows = re.findall(r"^\| `(\w{3})` \|[^|]*\| ([^|]*) \| (built|not yet) \|",
                      README.read_text(encoding="utf-8"), re.M)
    assert [code for code, _, _ in rows] == [code for code, *_ in LANGUAGES]
    assert all(state == "built" for _, _, state in rows)
    # the accepted codes and names, as the registry has them
    assert [accepted for _, accepted, _ in rows] == [", ".join(forms) for _, _, forms, _ in LANGUAGES]


def _set_up_commands():
    text = README.read_text(encoding="utf-8")
    section = text[text.index("## Set up"):text.index("## Example")]
    return re.findall(r"```sh\n(.*?)\n```", section, re.S)


def test_ci_runs_the_readme_commands():
    ci = README.parent / ".ci" / "run"
    if not README.exists() or not ci.exists():
        pytest.skip("no README and CI script next to the tests")
    commands = _set_up_commands()
    assert len(commands) == 2
    lines = ci.read_text(encoding="utf-8").splitlines()
    assert commands[0] in lines and commands[1] in lines
    assert lines.index(commands[0]) < lines.index(commands[1])


def test_test_command_does_not_build_the_module():
    # installing the project again (".[test]", ".") would rebuild it
    if not README.exists():
        pytest.skip("no README next to the tests")
    install = _set_up_commands()[1].split("&&")[0]
    assert "install -r requirements-test.txt" in install
    assert " ." not in install and '"."' not in install
    wanted = (README.parent / "requirements-test.txt").read_text(encoding="utf-8")
    assert "zelvo" not in wanted and "-e" not in wanted.split()
