"""The Python models that remain in the table generators agree with the
module on every source lemma: the Finnish verb-type guesser (whose
predictions become table rows), the generators' models of the rules
(Finnish, Russian, Romanian, Italian, Latin, Greek, Albanian, Armenian,
Tagalog, Belarusian, Slovenian, Icelandic, Estonian: they decide the rows and cells
to keep), the Arabic generator's predicted principal parts, and the Bengali
generator's default stems (which decide which stems a row lists).  Skipped
without the sources."""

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


def estonian_plain_rules():
    import est_lexicon

    return est_lexicon.plain_differs(conjugator("est"))


def russian():
    import rus_lexicon

    rows, paradigms = rus_lexicon.build_rows()
    return rus_lexicon.model_agreement(rows, paradigms, zelvo.conjugate)[1]


def conjugator(code):
    """zelvo.conjugate for one language, None where it refuses the word."""
    def conjugate(lemma):
        try:
            return zelvo.conjugate(lemma, code)
        except ValueError:
            return None
    return conjugate


def romanian():
    import ron_lexicon

    return ron_lexicon.model_disagreements(
        ron_lexicon.usable_source(), lambda lemma: zelvo.conjugate(lemma, "ron"))


def italian():
    import ita_lexicon

    return ita_lexicon.model_disagreements(
        ita_lexicon.verb_lemmas(ita_lexicon.read_unimorph()),
        lambda lemma: zelvo.conjugate(lemma, "ita"))


def latin():
    import lat_overrides

    return lat_overrides.model_disagreements(lat_overrides.build_targets(), conjugator("lat"))


def greek():
    import ell_overrides

    return ell_overrides.model_differs(common.unimorph("ell"), conjugator("ell"))


def albanian():
    import sqi_overrides

    return sqi_overrides.model_differs(common.unimorph("sqi"), conjugator("sqi"))


def armenian():
    import hye_lexicon

    return hye_lexicon.model_differs(conjugator("hye"))


def bengali():
    import ben_lexicon

    return ben_lexicon.model_differs(conjugator("ben"))


def tagalog():
    import tgl_lexicon

    return tgl_lexicon.model_differs(conjugator("tgl"))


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


def icelandic():
    import isl_lexicon

    return isl_lexicon.model_differs(isl_lexicon.read_source(), zelvo.conjugate)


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
    ("fin", finnish_verb_types), ("fin", finnish_rules), ("rus", russian),
    ("ron", romanian), ("ita", italian), ("lat", latin),
    ("ell", greek), ("sqi", albanian), ("hye", armenian), ("tgl", tagalog),
    ("ben", bengali), ("bel", generator("bel_overrides")), ("slv", generator("slv_lexicon")),
    ("isl", icelandic), ("ara", arabic), ("est", estonian_plain_rules)],
    ids=["fin-verb-types", "fin-rules", "rus-rules", "ron-rules", "ita-rules", "lat-rules",
         "ell-rules", "sqi-rules", "hye-rules", "tgl-rules", "ben-stems", "bel-rules",
         "slv-rules", "isl-rules", "ara-parts", "est-plain-rules"])
def test_model_agrees_with_module(code, disagreements):
    if not (common.sources_dir() / f"{code}.tsv").exists():
        pytest.skip(f"no source for {code}")
    assert disagreements() == []
