"""What the installed distribution carries: the package layout (the module
is the package's __init__), the licence metadata and files, the stubs."""

import importlib.metadata
import pathlib

import pytest

import zelvo

PACKAGE = pathlib.Path(zelvo.__file__).parent


def test_module_is_the_package_init():
    assert pathlib.Path(zelvo.__file__).name.startswith("__init__.")
    assert list(zelvo.__path__) == [str(PACKAGE)]
    assert zelvo.__spec__.submodule_search_locations


@pytest.mark.parametrize("name", ["__main__.py", "_cli.py", "__init__.pyi", "py.typed"])
def test_package_files_beside_the_module(name):
    assert (PACKAGE / name).is_file()


def _distribution():
    try:
        return importlib.metadata.distribution("zelvo")
    except importlib.metadata.PackageNotFoundError:
        pytest.skip("zelvo is not installed as a distribution")


def test_licence_expression_names_code_tables_and_unicode_data():
    expression = _distribution().metadata["License-Expression"]
    assert set(expression.split(" AND ")) == {"MIT", "CC-BY-SA-3.0", "CC-BY-4.0", "Unicode-DFS-2016"}


@pytest.mark.parametrize("name", ["LICENSE", "DATA-NOTICE.md"])
def test_licence_files_are_in_the_distribution(name):
    dist = _distribution()
    assert name in dist.metadata.get_all("License-File")
    licence = [f for f in dist.files if f.parts[-2:] == ("licenses", name)]
    assert len(licence) == 1 and licence[0].locate().is_file()


def test_version_is_the_distribution_version():
    assert zelvo.__version__ == _distribution().version
