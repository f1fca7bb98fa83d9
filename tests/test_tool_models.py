"""The Python models that remain in the table generators agree with the
module on every source lemma: the Finnish verb-type guesser (whose
predictions become table rows), and the Finnish, Russian and Estonian
generators' models of the rules (which decide the rows and cells to keep).
Skipped without the sources."""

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


def estonian_plain_rules():
    import est_lexicon

    def conjugate(lemma):
        try:
            return zelvo.conjugate(lemma, "est")
        except ValueError:
            return None

    return est_lexicon.plain_differs(conjugate)


def russian():
    import rus_lexicon

    rows, paradigms = rus_lexicon.build_rows()
    return rus_lexicon.model_agreement(rows, paradigms, zelvo.conjugate)[1]


@pytest.mark.parametrize("code, disagreements", [
    ("fin", finnish_verb_types), ("fin", finnish_rules), ("rus", russian),
    ("est", estonian_plain_rules)],
    ids=["fin-verb-types", "fin-rules", "rus-rules", "est-plain-rules"])
def test_model_agrees_with_module(code, disagreements):
    if not (common.sources_dir() / f"{code}.tsv").exists():
        pytest.skip(f"no source for {code}")
    assert disagreements() == []
