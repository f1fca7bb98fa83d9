"""Greek: cells by feature tag, from the override table or by rule."""

import importlib.util
import pathlib
import re

import pytest

import zelvo

CODE = "ell"
ROOT = pathlib.Path(__file__).resolve().parent.parent

BENCH_VERBS = ["κλείνω", "γράφω", "έχω", "λέω", "κάνω", "έρχομαι", "μιλάω", "είμαι"]


def conj(word):
    return zelvo.conjugate(word, "ell")


def test_klino_outside_the_table():
    r = conj("κλείνω")
    assert r.present == "κλείνω"
    assert r.present_all == ["κλείνω", "κλείνεις", "κλείνει", "κλείνουμε", "κλείνετε",
                             "κλείνουν"]
    assert r.gerund == "κλείνοντας"
    assert r.imperfect == [None] * 6
    assert r.aorist == [None] * 6
    assert r.imperative == [None, None]


@pytest.mark.parametrize("word,present_all,gerund", [
    # An -άω verb contracts: μιλώ, μιλάς, μιλούμε.
    ("σκαρφαλάω", ["σκαρφαλώ", "σκαρφαλάς", "σκαρφαλά", "σκαρφαλούμε", "σκαρφαλάτε",
                   "σκαρφαλούν"], "σκαρφαλώντας"),
    # A one-syllable stem keeps its vowel: (λέ)ς, λέει; the 2sg loses its accent.
    ("φταίω", ["φταίω", "φταις", "φταίει", "φταίμε", "φταίτε", "φταίνε"], "φταίγοντας"),
    # -ούω: ακούς, ακούν.
    ("παρακούω", ["παρακούω", "παρακούς", "παρακούει", "παρακούμε", "παρακούτε",
                  "παρακούν"], "παρακούγοντας"),
    # A learned verb in -έω takes the endings as they are.
    ("αναπνέω", ["αναπνέω", "αναπνέεις", "αναπνέει", "αναπνέουμε", "αναπνέετε",
                 "αναπνέουν"], "αναπνέοντας"),
])
def test_rule_present_and_gerund(word, present_all, gerund):
    r = conj(word)
    assert (r.present_all, r.gerund) == (present_all, gerund)


@pytest.mark.parametrize("word,attr,expected", [
    ("γράφω", "imperfect", ["έγραφα", "έγραφες", "έγραφε", "γράφαμε", "γράφατε", "έγραφαν"]),
    ("γράφω", "aorist", ["έγραψα", "έγραψες", "έγραψε", "γράψαμε", "γράψατε", "έγραψαν"]),
    ("γράφω", "imperative", ["γράψε", "γράψτε"]),
    ("είμαι", "present_all", ["είμαι", "είσαι", "είναι", "είμαστε", "είστε", "είναι"]),
    ("είμαι", "imperfect", ["ήμουν", "ήσουν", "ήταν", "ήμαστε", "ήσαστε", "ήταν"]),
    ("είμαι", "aorist", [None] * 6),
    ("έχω", "imperfect", ["είχα", "είχες", "είχε", "είχαμε", "είχατε", "είχανε"]),
    ("λέω", "aorist", ["είπα", "είπες", "είπε", "είπαμε", "είπατε", "είπαν"]),
    ("λέω", "imperative", ["πες", "πείτε"]),
    ("τρώω", "aorist", ["έφαγα", "έφαγες", "έφαγε", "φάγαμε", "φάγατε", "έφαγαν"]),
    ("πάω", "imperfect", ["πήγαινα", "πήγαινες", "πήγαινε", "πηγαίναμε", "πηγαίνατε",
                         "πήγαιναν"]),
    ("πάω", "aorist", ["πήγα", "πήγες", "πήγε", "πήγαμε", "πήγατε", "πήγαν"]),
    ("βλέπω", "aorist", ["είδα", "είδες", "είδε", "είδαμε", "είδατε", "είδαν"]),
    ("έρχομαι", "present_all", ["έρχομαι", "έρχεσαι", "έρχεται", "ερχόμαστε", "έρχεστε",
                                "έρχονται"]),
    ("έρχομαι", "aorist", ["ήρθα", "ήρθες", "ήρθε", "ήρθαμε", "ήρθατε", "ήρθαν"]),
    ("έρχομαι", "imperative", ["έλα", "ελάτε"]),
    ("μιλάω", "imperfect", ["μιλούσα", "μιλούσες", "μιλούσε", "μιλούσαμε", "μιλούσατε",
                           "μιλούσαν"]),
    ("μιλάω", "aorist", ["μίλησα", "μίλησες", "μίλησε", "μιλήσαμε", "μιλήσατε", "μίλησαν"]),
    ("θυμάμαι", "aorist", ["θυμήθηκα", "θυμήθηκες", "θυμήθηκε", "θυμηθήκαμε", "θυμηθήκατε",
                           "θυμήθηκαν"]),
    # ευ before a vowel: the accent goes on its υ.
    ("δουλεύω", "imperfect", ["δούλευα", "δούλευες", "δούλευε", "δουλεύαμε", "δουλεύατε",
                             "δούλευαν"]),
    # Audit: οι before η is two syllables (χρησιμοποι-ή-σαμε), before α one
    # (μοιά-ζαμε).
    ("χρησιμοποιώ", "aorist", ["χρησιμοποίησα", "χρησιμοποίησες", "χρησιμοποίησε",
                              "χρησιμοποιήσαμε", "χρησιμοποιήσατε", "χρησιμοποίησαν"]),
    ("μοιάζω", "imperfect", ["έμοιαζα", "έμοιαζες", "έμοιαζε", "μοιάζαμε", "μοιάζατε",
                            "έμοιαζαν"]),
    ("πέφτω", "aorist", ["έπεσα", "έπεσες", "έπεσε", "πέσαμε", "πέσατε", "έπεσαν"]),
    # Audit: where the source has the imperfective imperative (δίνετε), the
    # other person is imperfective too, not our δώσε; where it agrees with
    # ours (άκουσε), ours completes it.
    ("δίνω", "imperative", ["δίνε", "δίνετε"]),
    ("ακούω", "imperative", ["άκουσε", "ακούστε"]),
    # Audit: the source's imperfect 1pl was the present φοβόμαστε.
    ("φοβάμαι", "imperfect", ["φοβόμουν", "φοβόσουν", "φοβόταν", "φοβόμασταν", "φοβόσασταν",
                             "φοβούνταν"]),
])
def test_table_rows(word, attr, expected):
    assert getattr(conj(word), attr) == expected


def test_row_with_dash_cells_falls_back_to_the_rule():
    # παίρνω's row gives the imperfect and aorist; its present 2sg, 3sg and
    # its gerund are "-" and come from the rule, its imperative from the row.
    r = conj("παίρνω")
    assert r.present_all == ["παίρνω", "παίρνεις", "παίρνει", "παίρνουμε", "παίρνετε",
                             "παίρνουν"]
    assert r.gerund == "παίρνοντας"
    assert r.aorist[0] == "πήρα"
    assert r.imperative == ["πάρε", "πάρτε"]


def test_dash_cells_outside_present_and_gerund_are_none():
    # φταίω's row has no imperative; γαμιέμαι's only its present 2pl, and
    # the rule knows no verb in -μαι.
    r = conj("φταίω")
    assert (r.imperative, r.gerund, r.aorist[0]) == ([None, None], "φταίγοντας", "έφταιξα")
    r = conj("γαμιέμαι")
    assert r.present_all == [None, None, None, None, "γαμιέστε", None]
    assert (r.imperfect[0], r.aorist[0], r.gerund) == ("γαμιόμουν", "γαμήθηκα", None)


@pytest.mark.parametrize("word,present", [
    ("μπορώ", "μπορώ"), ("αγαπώ", "αγαπώ"), ("θεωρώ", "θεωρώ"),
    ("σκέφτομαι", "σκέφτομαι"), ("γαμιέμαι", "γαμιέμαι"),
    # Capitals reach the rows through the lower-case form.
    ("Μπορώ", "μπορώ"), ("ΜΠΟΡΏ", "μπορώ"), ("ΈΡΧΟΜΑΙ", "έρχομαι"), ("  Γράφω ", "γράφω"),
])
def test_accepted_from_the_table(word, present):
    assert conj(word).present == present


@pytest.mark.parametrize("word", [
    "", "   ", "ω", "'ω", "κλείνω γράφω", "αποκωδικοποιώ", "φαντάζομαι2", "ξεμπερδεύομαι",
    "κλείνει", "ΚΛΕΊΝΩ", "έγραψα", "grafo", "κλείνω\u200b", "ω ω",
])
def test_refused(word):
    with pytest.raises(ValueError, match="^not a Greek verb$"):
        conj(word)


def test_repr_and_attributes():
    r = conj("γράφω")
    assert repr(r) == 'GreekConjugation("γράφω")'
    assert list(type(r)._fields) == [
        "present", "present_all", "imperfect", "aorist", "imperative", "gerund"]


def _tool():
    path = ROOT / "tools" / f"{CODE}_overrides.py"
    spec = importlib.util.spec_from_file_location(f"{CODE}_overrides", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def test_generator_model_agrees_with_module():
    # The generator keeps only the cells where its model of the rules
    # differs from the wanted form: a model that drifted from the module
    # would keep the wrong cells.
    tool = _tool()
    if not (tool.common.sources_dir() / f"{CODE}.tsv").exists():
        pytest.skip("no UniMorph source")
    paradigms = tool.unimorph(CODE)
    rows = tool.build_rows(tool.target(paradigms)[0])
    src = tool.source(paradigms)
    wrong = []
    for lemma in sorted(set(rows) | set(src) | tool.OUT_OF_TABLE):
        r = conj(lemma)
        table = type("T", (), r.to_dict())
        for tag in tool.TAGS:
            got = tool.module_cell(table, tag)
            if got is not False and got != tool.form(lemma, tag, rows):
                wrong.append((lemma, tag, got))
    assert wrong == []


def test_header_examples_and_tags():
    text = (ROOT / "src" / f"{CODE}.hpp").read_text(encoding="utf-8")
    examples = re.findall(r'^//   (zelvo\.conjugate\(.*\)\S*) -> "(.*)"$', text, re.M)
    assert examples
    for call, expected in examples:
        assert eval(call, {"zelvo": zelvo}) == expected
    tags = re.search(r"kTags = \{(.*?)\};", text, re.S).group(1)
    tool = ROOT / "tools" / f"{CODE}_overrides.py"
    spec = importlib.util.spec_from_file_location(f"{CODE}_overrides", tool)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    assert re.findall(r'"([^"]*)"', tags) == module.TAGS


# known: a verb with a row of the override table or a verb of the source;
# anything else is conjugated from its spelling alone.
@pytest.mark.parametrize(
    "word,known",
    [
        ("γράφω", True),      # a row (the source lacks it)
        ("αγναντεύω", True),  # regular, a verb of the source
        ("Αγναντεύω", True),  # looked up lower-cased
        ("σιδερώνω", False),  # regular and not listed
        ("γλορπώνω", False),  # made up
    ],
)
def test_known_says_whether_the_verb_is_in_the_tables(word, known):
    assert zelvo.conjugate(word, "ell").known is known
