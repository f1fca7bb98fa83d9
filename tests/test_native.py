"""Builds and runs the native unit tests in tests/native/.

They cover the pieces that Python cannot reach directly: the line reader
and override tables, the Unicode tables and UTF-8 helpers, the repr quoting.
Each test file names the sources it needs in a first-lines comment
"// sources: src/a.cpp src/b.cpp".  Extra compiler flags (a sanitizer build)
come from ZELVO_NATIVE_CXXFLAGS.
"""

import os
import pathlib
import re
import shlex
import shutil
import subprocess

import pytest

ROOT = pathlib.Path(__file__).resolve().parent.parent
NATIVE = ROOT / "tests" / "native"


def _sources():
    tests = sorted(NATIVE.glob("test_*.cpp"))
    sources = set()
    for test in tests:
        head = test.read_text(encoding="utf-8").splitlines()[:5]
        for line in head:
            m = re.match(r"//\s*sources:\s*(.*)", line)
            if m:
                sources.update(m.group(1).split())
    return tests, sorted(sources)


@pytest.fixture(scope="module")
def native_binary(tmp_path_factory):
    compiler = os.environ.get("CXX") or shutil.which("g++") or shutil.which("c++")
    if not compiler or not (ROOT / "src").is_dir():
        pytest.skip("no C++ compiler or no source tree")
    tests, sources = _sources()
    out = tmp_path_factory.mktemp("native") / "native_tests"
    flags = shlex.split(os.environ.get("ZELVO_NATIVE_CXXFLAGS", ""))
    cmd = [compiler, "-std=c++23", "-O1", "-g", "-Wall", "-Wextra", *flags,
           "-I", str(ROOT / "src"), "-I", str(NATIVE), str(NATIVE / "main.cpp"),
           *map(str, tests), *(str(ROOT / s) for s in sources), "-o", str(out)]
    result = subprocess.run(cmd, capture_output=True, text=True)
    assert result.returncode == 0, result.stderr
    return out


def test_native_units(native_binary):
    result = subprocess.run([str(native_binary)], capture_output=True, text=True, timeout=300)
    assert result.returncode == 0, result.stdout + result.stderr
