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


def test_language_table_states_what_is_built():
    from languages import is_built

    if not README.exists():
        pytest.skip("no README next to the tests")
    rows = re.findall(r"^\| `(\w{3})` \|[^|]*\|[^|]*\| (built|not yet) \|", README.read_text(encoding="utf-8"),
                      re.M)
    assert len(rows) == 63
    wrong = [code for code, state in rows if (state == "built") != is_built(code)]
    assert not wrong
