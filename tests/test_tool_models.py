"""The Python models that remain in the table generators agree with the
module on every source lemma: the Finnish verb-type guesser (whose
predictions become table rows), the Finnish and Russian generators'
models of the rules (which decide the rows and cells to keep), and the
Arabic generator's model of the patterns (which derives the principal parts
a paradigm does not show).  Skipped without the sources."""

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


def arabic():
    """The imperfect and the passive parts the Arabic generator writes
    (predicted from the perfect's pattern, with their hamzas seated) are the
    third person masculine singular cells the module builds from them, for
    every row whose cells the residue does not give whole."""
    import ara_lexicon

    rows = ara_lexicon.build_rows()[0]
    residue = {line.split("\t")[0]
               for line in ara_lexicon.OVERRIDES.read_text(encoding="utf-8").splitlines()
               if not line.startswith("#")}
    out = []
    for key, (_, ia, pp, ip) in sorted(rows.items()):
        if key in residue:
            continue
        t = zelvo.conjugate(key, "ara")
        built = (t.imperfect[3], t.perfect_passive[3], t.imperfect_passive[3])
        if built != (ia, pp, ip):
            out.append((key, (ia, pp, ip), built))
    return out


@pytest.mark.parametrize("code, disagreements", [
    ("fin", finnish_verb_types), ("fin", finnish_rules), ("rus", russian), ("ara", arabic)],
    ids=["fin-verb-types", "fin-rules", "rus-rules", "ara-parts"])
def test_model_agrees_with_module(code, disagreements):
    if not (common.sources_dir() / f"{code}.tsv").exists():
        pytest.skip(f"no source for {code}")
    assert disagreements() == []
