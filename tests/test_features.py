"""Every cell with its UniMorph features: `result.cells()` and
`result.to_rows()` for every language, read from data/<code>/features.tsv."""

import collections
import pathlib
import re
import sys

import pytest
import zelvo

from languages import bench_verbs, built_languages

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
import common  # noqa: E402

# The UniMorph feature names (the schema's dimensions that verbs use), and
# the language-specific LGSPEC<n>.
UNIMORPH = set("""
V V.PTCP V.CVB V.MSDR
0 1 2 3 4 INCL EXCL PRX OBV
SG PL DU TRI PAUC GRPL GPAUC
MASC FEM NEUT ANIM INAN HUM NHUM
NOM ACC GEN DAT INS LOC VOC ESS COM
PRS PST FUT IMMED HOD 1DAY RCT RMT
HAB IPFV ITER PFV PRF PROG PROSP DUR
IND SBJV IMP COND POT OPT JUS PURP OBLIG ADM REAL IRR INTEN DED PERM DEB SIM
FH NFH QUOT RPRT INFER
ACT MID PASS AGFOC PFOC
IMPRS INTR TR DITR REFL RECP CAUS APPL
INFM FORM POL ELEV HUMB LIT COL FOREG
POS NEG FIN NFIN DEF INDF DECL INT
AUTO REL SUB RES
""".split())
LGSPEC = re.compile(r"(LGSPEC|BANTU)\d+$")  # and the Bantu noun classes


def feature_names(features):
    for part in features.split(";"):
        yield from part.split("+")


def verbs(code, n=4):
    return bench_verbs(code)[:n] or [_first_known(code)]


def _first_known(code):
    path = ROOT / "data" / code / "verbs.tsv"
    for line in path.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            return line.split("\t")[0]
    raise AssertionError(f"no verb for {code}")


def table(code):
    """[(attribute, index or None, features)] of the language's table."""
    out = []
    path = ROOT / "data" / code / "features.tsv"
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        name, index, features = line.split("\t")
        out.append((name, int(index) if index else None, features))
    return out


LANGS = built_languages()


@pytest.mark.parametrize("code", LANGS)
def test_the_table_is_well_formed_and_its_features_distinct(code):
    rows = table(code)
    assert rows
    fields = type(zelvo.conjugate(verbs(code)[0], code))._fields
    for name, index, features in rows:
        assert name in fields, (name, features)
        parts = features.split(";")
        assert parts[0] in {"V", "V.PTCP", "V.CVB", "V.MSDR"}, features
        assert all(f in UNIMORPH or LGSPEC.match(f) for f in feature_names(features)), features
        assert len(set(parts)) == len(parts), features
    cells = [(name, index) for name, index, _ in rows]
    assert len(set(cells)) == len(cells)
    # one cell per feature set, but for a cell that is the same form shown
    # twice (the citation form that is also the 1sg present)
    by_features = collections.defaultdict(list)
    for name, index, features in rows:
        by_features[frozenset(features.split(";"))].append((name, index))
    for verb in verbs(code):
        result = zelvo.conjugate(verb, code)
        forms = {(name, index): form for name, index, _, form in result.cells()}
        for places in by_features.values():
            held = {forms[p] for p in places if p in forms}
            assert len(held) <= 1, (verb, places, held)


@pytest.mark.parametrize("code", LANGS)
def test_every_cell_of_a_few_verbs_has_features(code):
    for verb in verbs(code):
        result = zelvo.conjugate(verb, code)
        listed = {(name, index): features for name, index, features in table(code)}
        labelled = set(listed)
        got = list(result.cells())
        assert got, verb
        seen = set()
        for name, index, features, form in got:
            assert (name, index) in labelled
            assert features == listed[(name, index)]
            value = getattr(result, name)
            assert form == (value if index is None else value[index])
            seen.add((name, index))
        # every non-None cell that is a form is yielded
        for name in type(result)._fields:
            value = getattr(result, name)
            cells = [(None, value)] if not isinstance(value, list) else list(enumerate(value))
            for index, form in cells:
                if form and form != "\u2014" and (name, index) in labelled:
                    assert (name, index) in seen, (verb, name, index)


@pytest.mark.parametrize("code", LANGS)
def test_to_rows_agrees_with_cells(code):
    for verb in verbs(code):
        result = zelvo.conjugate(verb, code)
        rows = result.to_rows()
        lemma = next(v for v in (getattr(result, n) for n in type(result)._fields)
                     if isinstance(v, str))
        assert all(row[0] == lemma for row in rows)
        assert [(form, features) for _, form, features in rows] == list(dict.fromkeys(
            (form, features) for _, _, features, form in result.cells()))
        assert all(isinstance(row, tuple) and len(row) == 3 for row in rows)


def _has_source(code):
    return code not in common.UNUSABLE_SOURCES and (common.sources_dir() / f"{code}.tsv").exists()


@pytest.mark.parametrize("code", [c for c in LANGS if _has_source(c)])
def test_the_features_agree_with_the_source(code):
    """Over a few source lemmas, no cell's features are those under which
    the source gives the form of another cell."""
    import gen_features

    assert gen_features.check_against_source(code, lemmas=40) == []


@pytest.mark.parametrize("code, verb, attribute, index, features", [
    ("fra", "parler", "present", 0, "V;IND;PRS;1;SG"),
    ("fra", "parler", "passe_compose", 0, "V;IND;PRS;PRF;1;SG"),
    ("fra", "parler", "past_participle", None, "V.PTCP;PST"),
    ("spa", "hablar", "imperative", 1, "V;IMP;SG;3;POS"),
    ("deu", "gehen", "konjunktiv2", 2, "V;SBJV;SG;3;PST"),
    ("deu", "gehen", "imperative_extended", 1, "V;IMP;2;FORM"),
    ("hin", "करना", "imperative", 2, "V;2;PL;IMP;FORM"),
    ("tur", "gelmek", "evidential", 0, "V;IND;PST;NFH;POS;DECL;1;SG"),
    ("hye", "գրել", "converb_future", None, "V.CVB;FUT"),
    ("ben", "করা", "infinitive", None, "V;V.MSDR"),
    ("kaz", "жазу", "past", 2, "V;PST;2;SG;FORM"),
])
def test_cells_carry_what_the_cell_is(code, verb, attribute, index, features):
    result = zelvo.conjugate(verb, code)
    got = {(name, i): f for name, i, f, _ in result.cells()}
    assert got[(attribute, index)] == features


def test_auxiliary_is_not_a_form_of_the_verb():
    result = zelvo.conjugate("gehen", "deu")
    assert "auxiliary" not in {name for name, *_ in result.cells()}
    assert ("gehen", "sein", ) not in {row[:2] for row in result.to_rows()}


def test_the_lemma_of_a_class_without_a_leading_citation_is_its_stem():
    rows = zelvo.conjugate("guata", "grn").to_rows()
    assert ("guata", "oguata", "V;IND;3;SG") in rows
    assert all(lemma == "guata" for lemma, _, _ in rows)


def test_citation_cell_repeated_in_a_row_is_one_row():
    rows = zelvo.conjugate("пиша", "bul").to_rows()
    assert rows.count(("пиша", "пиша", "V;IND;PRS;1;SG")) == 1


def test_cells_is_an_iterator_of_tuples():
    cells = zelvo.conjugate("parler", "fra").cells()
    assert iter(cells) is cells
    first = next(cells)
    assert first == ("infinitive", None, "V;NFIN", "parler")


@pytest.mark.parametrize("args, lang, verb", [
    (["parler", "-l", "fr"], "fra", "parler"),
    (["aufstehen"], "deu", "aufstehen"),
    (["食べる", "-l", "jpn"], "jpn", "食べる"),
])
def test_the_command_line_prints_the_rows_as_tsv(args, lang, verb):
    import os
    import subprocess

    done = subprocess.run([sys.executable, "-m", "zelvo", *args, "--tsv"], capture_output=True,
                          text=True, encoding="utf-8",
                          env=dict(os.environ, PYTHONIOENCODING="utf-8"))
    assert done.returncode == 0, done.stderr
    lines = done.stdout.rstrip("\n").split("\n")
    assert [tuple(line.split("\t")) for line in lines] == zelvo.conjugate(verb, lang).to_rows()


def test_the_dash_of_a_missing_form_is_not_a_form():
    result = zelvo.conjugate("bí", "gle")
    assert result.verbal_adjective == "\u2014"
    assert "verbal_adjective" not in {name for name, *_ in result.cells()}


def test_an_empty_cell_is_not_a_form():
    result = zelvo.conjugate("tulog", "tgl")
    values = tuple(["", "", ""] if name == "patient" else getattr(result, name)
                   for name in result._fields)
    emptied = zelvo._restore(type(result), values, False)
    assert "patient" not in {name for name, *_ in emptied.cells()}
    assert ("actor", 0, "V;PFV;AGFOC", result.actor[0]) in list(emptied.cells())


def test_an_unknown_verb_has_the_same_features():
    result = zelvo.conjugate("blorken", "deu")
    assert not result.known
    assert ("blorken", "geblorkt", "V.PTCP;PST") in result.to_rows()
    assert ("present", 0, "V;IND;SG;1;PRS", "blorke") in list(result.cells())


def test_a_restored_result_has_the_same_cells():
    import pickle

    result = zelvo.conjugate("parler", "fra")
    assert list(pickle.loads(pickle.dumps(result)).cells()) == list(result.cells())


@pytest.mark.parametrize("code", LANGS)
def test_the_table_is_what_the_generator_writes(code):
    import gen_features

    if not common.sources_dir().exists():
        pytest.skip("the sources that spell the features are absent")
    path = ROOT / "data" / code / "features.tsv"
    assert path.read_text(encoding="utf-8") == gen_features.table_text(code, gen_features.build(code))
