"""The Python models that remain in the table generators agree with the
module on every source lemma: the Finnish verb-type guesser (whose
predictions become table rows), and the Finnish, Russian, Belarusian and
Slovenian generators' models of the rules (which decide the rows and cells to keep).  Skipped without the
sources."""

import json
import pathlib
import sys

import pytest
import zelvo

TOOLS = pathlib.Path(__file__).resolve().parent.parent / "tools"
sys.path.insert(0, str(TOOLS))
import common  # noqa: E402


def finnish_conjugate(lemma):
    try:
        return zelvo.conjugate(lemma, "fin")
    except ValueError:
        return None


def finnish_verb_types():
    import fin_lexicon

    verbs = fin_lexicon.read_source()
    agree, predicted, differ = fin_lexicon.verbtypes_agreement(verbs, finnish_conjugate)
    assert agree > 0.99 * predicted
    return differ


def finnish_rules():
    import fin_lexicon

    return fin_lexicon.model_differs(fin_lexicon.read_source(), finnish_conjugate)


def russian():
    import rus_lexicon

    rows, paradigms = rus_lexicon.build_rows()
    return rus_lexicon.model_agreement(rows, paradigms, zelvo.conjugate)[1]


def installed(code, lemmas):
    """What common.Runner.conjugate returns, from the installed module."""
    out = {}
    for lemma in lemmas:
        try:
            r = zelvo.conjugate(lemma, code)
        except ValueError as e:
            out[lemma] = {"error": str(e)}
            continue
        cells = {name: getattr(r, name) for name in type(r)._fields}
        out[lemma] = json.loads(json.dumps(cells, ensure_ascii=False))
        out[lemma]["known"] = r.known
    return out


def generator(name):
    """The model_disagreements() of tools/<name>.py."""
    def disagreements():
        import importlib

        module = importlib.import_module(name)
        if name == "slv_lexicon":
            return module.model_disagreements()
        return module.model_disagreements(installed)
    return disagreements


@pytest.mark.parametrize("code, disagreements", [
    ("fin", finnish_verb_types), ("fin", finnish_rules), ("rus", russian),
    ("bel", generator("bel_overrides")),
    ("slv", generator("slv_lexicon"))],
    ids=["fin-verb-types", "fin-rules", "rus-rules", "bel-rules", "slv-rules"])
def test_model_agrees_with_module(code, disagreements):
    if not (common.sources_dir() / f"{code}.tsv").exists():
        pytest.skip(f"no source for {code}")
    assert disagreements() == []
