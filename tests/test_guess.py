"""The tables learned from the sources are current (the attested verbs that
make `known`, the class guesser's endings), and the guesser's learning
itself: ending votes, aspect groups, edits that never cut into a stem they
do not share.  The generated-table checks are skipped without the sources."""

import pathlib
import subprocess
import sys

import pytest

TOOLS = pathlib.Path(__file__).resolve().parent.parent / "tools"
sys.path.insert(0, str(TOOLS))
import common  # noqa: E402
import guess  # noqa: E402

HAVE_SOURCES = (common.sources_dir() / "pol.tsv").exists()


@pytest.mark.skipif(not HAVE_SOURCES, reason="no UniMorph sources next to the repository")
@pytest.mark.parametrize("tool", ["known_verbs.py", "guess.py"])
def test_generated_tables_are_current(tool):
    done = subprocess.run([sys.executable, str(TOOLS / tool), "--check"], capture_output=True, text=True)
    assert done.returncode == 0, done.stdout + done.stderr


@pytest.mark.parametrize("lemma,form,edit", [
    ("robić", "robię", "1:ę"),
    ("pisać", "piszę", "2:zę"),
    ("być", "jestem", "=jestem"),       # nothing kept: stored whole
    ("robić", None, "-"),               # a cell the verb lacks
])
def test_edits_round_trip(lemma, form, edit):
    assert guess.edit(lemma, form) == edit
    assert guess.apply(lemma, edit) == form


def test_learning_by_ending_with_groups_and_pools():
    # Two columns per group: an "a" verb has a present (columns 0, 1), an
    # "i" verb a future (columns 2, 3), built alike (pools 0/2 and 1/3).
    cells = {
        "kać": {0: "kam", 1: "kasz", 2: None, 3: None},
        "pać": {0: "pam", 2: None},                  # partial, as sources are
        "tać": {1: "tasz", 2: None, 3: None},
        "kić": {0: None, 1: None, 2: "kię", 3: "kisz"},
        "pić": {0: None, 2: "pię"},
        "tić": {1: None, 3: "tisz"},
    }
    rows = guess.learn(cells, 4, groups=[[0, 1], [2, 3]], pools=[[0, 2], [1, 3]])
    # an unseen verb takes its ending's class whole, partial paradigms filled
    assert guess.classify(rows, "dziać") == ["1:m", "1:sz", "-", "-"]
    assert guess.classify(rows, "dzić") == ["-", "-", "1:ę", "1:sz"]
    for lemma in ("dziać", "dzić"):
        got = [guess.apply(lemma, e) for e in guess.classify(rows, lemma)]
        assert got.count(None) == 2
    # an edit never drops more than the verbs share: "2:zę" is learned at
    # "sać" (every verb there ends so), not at "ać", where "1:m" stays
    rows = guess.learn({"pisać": {0: "piszę"}, "czesać": {0: "czeszę"},
                        "kać": {0: "kam"}, "tać": {0: "tam"}, "pać": {0: "pam"}}, 1)
    assert guess.classify(rows, "kisać") == ["2:zę"] and guess.classify(rows, "dać") == ["1:m"]
