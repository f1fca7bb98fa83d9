"""The Python models that remain in the table generators agree with the
module on every source lemma: the Finnish verb-type guesser (whose
predictions become table rows) and the Russian generator's model of the
rules (which decides the exception rows).  Skipped without the sources."""

import pathlib
import sys

import pytest
import zelvo

TOOLS = pathlib.Path(__file__).resolve().parent.parent / "tools"
sys.path.insert(0, str(TOOLS))
import common  # noqa: E402


def finnish():
    import fin_lexicon

    def conjugate(lemma):
        try:
            return zelvo.conjugate(lemma, "fin")
        except ValueError:
            return None

    agree, predicted, differ = fin_lexicon.verbtypes_agreement(fin_lexicon.read_source(), conjugate)
    assert agree > 0.99 * predicted
    return differ


def russian():
    import rus_lexicon

    rows, paradigms = rus_lexicon.build_rows()
    return rus_lexicon.model_agreement(rows, paradigms, zelvo.conjugate)[1]


@pytest.mark.parametrize("code, disagreements", [("fin", finnish), ("rus", russian)])
def test_model_agrees_with_module(code, disagreements):
    if not (common.sources_dir() / f"{code}.tsv").exists():
        pytest.skip(f"no source for {code}")
    assert disagreements() == []
