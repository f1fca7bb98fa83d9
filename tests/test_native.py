"""Runs the native unit tests in tests/native/.

They cover the pieces that Python cannot reach directly: the line reader
and override tables, the Unicode tables and UTF-8 helpers, the repr quoting,
German's lexicon parser and prefix search.  A build of the module with
-DZELVO_NATIVE_TESTS=ON makes them too (CMake target native_tests, from the
same objects as the module), so this runs the binary that such a build left
in build/: the one named
by ZELVO_NATIVE_BINARY, else the newest build/*/native_tests (but not the
generators' build/tools) that is newer than every source.  When there is none, it builds build/native with cmake.
"""

import os
import pathlib
import shutil
import subprocess
import sys

import pytest

ROOT = pathlib.Path(__file__).resolve().parent.parent


def _newest_source():
    files = [*ROOT.glob("src/**/*"), *ROOT.glob("tests/native/*"), ROOT / "CMakeLists.txt"]
    return max(f.stat().st_mtime for f in files if f.is_file())


def _binary():
    named = os.environ.get("ZELVO_NATIVE_BINARY")
    if named:
        return pathlib.Path(named)
    # build/tools is the generators' build, which reads its tables from a
    # directory named at run time: its tests cannot run without one.
    built = sorted((p for p in ROOT.glob("build/*/native_tests") if p.parent.name != "tools"),
                   key=lambda p: p.stat().st_mtime)
    if built and built[-1].stat().st_mtime >= _newest_source():
        return built[-1]
    cmake = shutil.which("cmake")
    if not cmake or not (ROOT / "src").is_dir():
        pytest.skip("no native test binary, and no cmake or source tree to build one")
    build = ROOT / "build" / "native"
    subprocess.run([cmake, "-S", str(ROOT), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
                    "-DZELVO_NATIVE_TESTS=ON", f"-DPython_EXECUTABLE={sys.executable}"],
                   check=True, capture_output=True)
    result = subprocess.run([cmake, "--build", str(build), "--target", "native_tests", "-j", "2"],
                            capture_output=True, text=True)
    assert result.returncode == 0, result.stdout + result.stderr
    return build / "native_tests"


def test_native_units():
    binary = _binary()
    result = subprocess.run([str(binary)], capture_output=True, text=True, timeout=300)
    assert result.returncode == 0, result.stdout + result.stderr
