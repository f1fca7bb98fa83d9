"""The source that tools/embed_data.py writes for the tables of data/: every
string literal in it within MSVC's limit of 65,535 bytes (a compiler this
machine does not have), so that the module builds on Windows too.  That the
module holds each table byte for byte is tested natively
(tests/native/test_embedded.cpp)."""

import pathlib
import re
import sys

import pytest

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))

MSVC_LIMIT = 65535  # bytes of one string literal, its pieces joined, with its NUL


def _literals(source):
    """The byte length (with the NUL) of each literal: a run of lines that
    are string pieces, which the compiler joins into one literal."""
    sizes, current = [], 0
    for line in source.splitlines():
        piece = line.strip().rstrip(",;")
        if piece.startswith('"') and piece.endswith('"'):
            current += len(re.sub(r'\\[0-7]{3}|\\.', "x", piece[1:-1]))
            if line.rstrip().endswith((",", ";")):  # the literal ends here
                sizes.append(current + 1)
                current = 0
    return sizes


@pytest.fixture(scope="module")
def source():
    if not (ROOT / "data").is_dir():
        pytest.skip("no data/ next to the tests")
    import embed_data

    return embed_data.generate(ROOT / "data")


def test_no_literal_over_msvcs_limit(source):
    sizes = _literals(source)
    assert len(sizes) >= len(list((ROOT / "data").rglob("*.tsv")))
    assert max(sizes) <= MSVC_LIMIT


def test_the_long_tables_are_in_several_literals(source):
    long_tables = [p for p in (ROOT / "data").rglob("*.tsv") if p.stat().st_size > MSVC_LIMIT]
    assert long_tables  # the case is real: some tables are longer than one literal may be
    for path in long_tables:
        rel = path.relative_to(ROOT / "data").as_posix()
        assert re.search(rf"// {re.escape(rel)}\nstruct Table\d+ {{\n  char part0\[", source), rel

