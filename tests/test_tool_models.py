"""The Python models that remain in the table generators agree with the
module on every source lemma: the Finnish verb-type guesser (whose
predictions become table rows), and the models of the rules that decide
the rows and cells to keep (Finnish, Russian; Icelandic, whose rows are
weighed against the rows kept so far, lemma by lemma, and mark a base
whole-word only as they go).  Skipped without the sources."""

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


def icelandic():
    import isl_lexicon

    return isl_lexicon.model_differs(isl_lexicon.read_source(), zelvo.conjugate)


@pytest.mark.parametrize("code, disagreements", [
    ("fin", finnish_verb_types), ("fin", finnish_rules), ("rus", russian),
    ("isl", icelandic)],
    ids=["fin-verb-types", "fin-rules", "rus-rules", "isl-rules"])
def test_model_agrees_with_module(code, disagreements):
    if not (common.sources_dir() / f"{code}.tsv").exists():
        pytest.skip(f"no source for {code}")
    assert disagreements() == []
