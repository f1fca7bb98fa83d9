"""The language reference pages (docs/languages/) are current with the
module, the tests' common verbs, DATA-NOTICE.md and README, and reachable
from the README."""

import pathlib
import re
import subprocess
import sys

import pytest

import zelvo

ROOT = pathlib.Path(__file__).resolve().parent.parent
DOCS = ROOT / "docs" / "languages"


@pytest.fixture(autouse=True)
def source_tree():
    if not (ROOT / "tools" / "gen_docs.py").exists():
        pytest.skip("no source tree next to the tests")


def test_pages_are_current():
    done = subprocess.run([sys.executable, str(ROOT / "tools" / "gen_docs.py"), "--check"],
                          capture_output=True, text=True)
    assert done.returncode == 0, done.stdout + done.stderr


def test_readme_links_the_index():
    assert "(docs/languages/index.md)" in (ROOT / "README.md").read_text(encoding="utf-8")


def test_index_links_every_language_page():
    links = re.findall(r"\[`(\w+)`\]\((\w+)\.md\)", (DOCS / "index.md").read_text(encoding="utf-8"))
    assert [code for code, _ in links] == [lang.code for lang in zelvo.languages()]
    assert all(code == page and (DOCS / f"{page}.md").is_file() for code, page in links)


@pytest.mark.parametrize("lang", zelvo.languages(), ids=lambda lang: lang.code)
def test_page_lists_every_attribute_of_the_class(lang):
    text = (DOCS / f"{lang.code}.md").read_text(encoding="utf-8")
    listed = re.findall(r"^\| `(\w+)` \| `", text, re.M)
    assert listed == list(lang.result_class._fields)
