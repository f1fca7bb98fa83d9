"""The module surface: registry, conjugate's signature and errors, and the
conventions every result class shares."""

import pytest

import zelvo
from languages import BY_CODE, CLASS_ORDER, LANGUAGES, resolve

ALL_FORMS = [(form, code) for code, _, forms, _ in LANGUAGES for form in forms]


def test_registry_forms_are_distinct_and_the_module_serves_them():
    forms = [form for form, _ in ALL_FORMS]
    assert len(set(forms)) == len(forms)
    served = [(lang.code, lang.result_class.__name__, list(lang.names)) for lang in zelvo.languages()]
    assert served == [(code, cls, forms) for code, cls, forms, _ in LANGUAGES]


@pytest.mark.parametrize("form,code", ALL_FORMS)
def test_every_accepted_form_reaches_its_language(form, code):
    assert resolve(form) == code


@pytest.mark.parametrize(
    "lang,code",
    [
        ("DE", "deu"), ("De", "deu"), ("German", "deu"), ("GERMAN", "deu"),
        ("Català", "cat"), ("CATALÀ", "cat"),
        ("Türkçe", "tur"), ("TÜRKÇE", "tur"),
        ("Scottish Gaelic", "gla"), ("SCOTTISH GAELIC", "gla"),
        ("scottish-gaelic", None), ("scottish  gaelic", None),
        ("gaelic", "gla"), ("irish", "gle"),
        ("ʻŌlelo Hawaiʻi", "haw"), ("ʻōlelo Hawaiʻi", "haw"), ("'ōlelo hawai'i", None),
        ("haw", "haw"), ("Olelo Hawaii", "haw"),
        ("no", "nob"), ("NB", "nob"), ("nor", "nob"), ("Bokmal", "nob"), ("Bokmål", "nob"),
        ("fa", "pes"), ("FAS", "pes"), ("per", "pes"), ("Farsi", "pes"), ("PERSIAN", "pes"),
        ("Deutsch", "deu"), ("de-DE", "deu"), (" de", None), ("de ", None), ("", None), (" ", None),
        ("d", None), ("deu\0", None), ("eo\0", None),
        ("מראטי", None), ("मराठी", "mar"), ("МАКЕДОНСКИ", "mkd"), ("македонски", "mkd"),
        # names in the language itself, capitals of any script, locale tags
        ("Français", "fra"), ("Русский", "rus"), ("español", "spa"), ("日本語", "jpn"),
        ("fr-FR", "fra"), ("de_AT", "deu"), ("pt-PT", "por"), ("es-419", "spa"), ("pt-BR", None),
        ("fr-", None), ("-FR", None), ("xx-YY", None), ("fr-F R", None),
        ("x" * 21, None), ("scottish gaelic" + "x" * 6, None),
    ],
)
def test_folding_and_whole_string_matching(lang, code):
    assert resolve(lang) == code


def test_brazilian_portuguese_is_refused_with_its_reason():
    with pytest.raises(ValueError) as info:
        zelvo.conjugate("falar", "pt-BR")
    assert info.value.args == ("unknown language: pt-BR (only European Portuguese is built)",)


@pytest.mark.parametrize("lang", ["xx", "", " de", "de\0", "Deutschland", "\ud800", "de\udfff"])
def test_unknown_language_message_keeps_the_text_as_passed(lang):
    with pytest.raises(ValueError) as info:
        zelvo.conjugate("esti", lang)
    assert info.value.args == ("unknown language: " + lang,)


class _Misleading(str):
    # hashes and compares equal to everything: only its text may count
    def __hash__(self):
        return hash("fra")

    def __eq__(self, other):
        return True


def test_str_subclasses_are_read_by_their_text():
    class Text(str):
        pass

    expected = zelvo.conjugate("parler", "fra")
    assert zelvo.conjugate(Text("parler"), Text("fra")) == expected
    assert zelvo.conjugate(infinitive=Text("parler"), lang=Text("FR")) == expected
    with pytest.raises(ValueError, match="unknown language: xx"):
        zelvo.conjugate("parler", _Misleading("xx"))
    assert zelvo.conjugate("parler", _Misleading("fra")) == expected


def test_default_language_is_german():
    assert resolve("deu") == "deu"
    result = zelvo.conjugate("aufstehen")
    assert type(result) is zelvo.Conjugation
    assert result.present[0] == "stehe auf"
    assert zelvo.conjugate("parler", lang="fra").present[0] == "parle"


def test_module_contents_in_order():
    names = [k for k in vars(zelvo) if not k.startswith("__")]
    assert names == ["Result"] + CLASS_ORDER + ["Language", "Analysis", "conjugate", "analyze", "conjugate_many", "verbs", "languages",
                                   "_restore",
                                   "_describe", "_unmarked"]
    assert all(isinstance(getattr(zelvo, c), type) for c in CLASS_ORDER)
    # every result is a zelvo.Result, which has no instances of its own
    assert all(issubclass(getattr(zelvo, c), zelvo.Result) for c in CLASS_ORDER)
    assert isinstance(zelvo.conjugate("gehen"), zelvo.Result)
    with pytest.raises(TypeError):
        zelvo.Result()


def test_conjugate_signature_and_docstring():
    assert zelvo.conjugate.__text_signature__ == '(infinitive, lang="deu")'
    assert zelvo.conjugate.__doc__ == (
        'Conjugate an infinitive: `zelvo.conjugate("aufstehen").present[0]`\n'
        '→ "stehe auf", `zelvo.conjugate("parler", lang="fra").present[0]`\n'
        '→ "parle". Raises ValueError for unknown languages and for strings\n'
        "that are not infinitives of the requested language."
    )


@pytest.mark.parametrize(
    "args,kwargs",
    [
        ((), {}),
        ((None,), {}),
        ((1,), {}),
        ((b"esti",), {}),
        (("esti", None), {}),
        (("esti", 59), {}),
        (("esti",), {"lang": None}),
        (("esti", "epo", "x"), {}),
        (("esti",), {"language": "epo"}),
        (("esti",), {"infinitive": "esti"}),
        ((), {"lang": "epo"}),
    ],
)
def test_argument_errors_are_type_errors(args, kwargs):
    with pytest.raises(TypeError):
        zelvo.conjugate(*args, **kwargs)


def test_keywords_are_accepted():
    r = zelvo.conjugate(infinitive="esti", lang="epo")
    assert r.present == "estas"


def test_language_error_carries_only_its_message():
    with pytest.raises(ValueError) as info:
        zelvo.conjugate("esto", "epo")
    e = info.value
    assert type(e) is ValueError
    assert e.args == ("not an Esperanto infinitive: 'esto' (an Esperanto infinitive ends in -i)",)
    assert str(e).startswith("not an Esperanto infinitive: ")
    assert e.__cause__ is None and e.__context__ is None
    assert set(vars(e)) == set()


@pytest.mark.parametrize("code", [code for code, *_ in LANGUAGES])
def test_lone_surrogate_is_refused_with_the_language_message(code):
    # no UTF-8 form, so no verb: the language's own refusal, not an encoding error
    messages = BY_CODE[code][2]
    with pytest.raises(ValueError) as info:
        zelvo.conjugate("est\ud800i", code)
    assert type(info.value) is ValueError
    assert any(str(info.value).startswith(m) for m in messages)


@pytest.mark.parametrize("name", CLASS_ORDER)
def test_classes_cannot_be_instantiated_or_changed(name):
    cls = getattr(zelvo, name)
    with pytest.raises(TypeError) as info:
        cls()
    assert str(info.value) == "No constructor defined for " + name
    with pytest.raises(TypeError):
        cls.extra = 1
    assert cls.__module__ == "zelvo"
    assert isinstance(cls.__doc__, str) and cls.__doc__
    props = [k for k, v in vars(cls).items() if isinstance(v, property) or type(v).__name__ == "getset_descriptor"]
    assert props, "a result class has attributes"
    methods = [k for k, v in vars(cls).items() if callable(v) and not k.startswith("__")]
    assert methods == ["to_dict", "cells", "to_rows"]  # and the value protocol: __eq__, __hash__, __reduce__, __copy__


def test_result_attributes_are_read_only_and_fresh():
    r = zelvo.conjugate("esti", "epo")
    with pytest.raises(AttributeError):
        r.present = "x"
    with pytest.raises(AttributeError):
        r.extra = "x"
    a, b = r.active_present, r.active_present
    assert a == b and a is not b
    a.append("x")
    a[0] = "y"
    assert r.active_present == b


def test_attribute_docs():
    assert zelvo.EsperantoConjugation.present.__doc__ is None
    assert zelvo.Conjugation.imperative.__doc__ == "[2sg, 2pl]"
    assert zelvo.Conjugation.imperative_extended.__doc__ == "[wir, Sie]"
    assert zelvo.JapaneseConjugation.terminal.__doc__ == "終止形 — dictionary form."


@pytest.mark.parametrize(
    "word,shown",
    [
        ("esti", 'EsperantoConjugation("esti")'),
        ("  ESTI ", 'EsperantoConjugation("esti")'),
        ("ŝvebi", 'EsperantoConjugation("ŝvebi")'),
        ("al-veni", 'EsperantoConjugation("al-veni")'),
    ],
)
def test_repr_quotes_the_first_attribute(word, shown):
    assert repr(zelvo.conjugate(word, "epo")) == shown


def test_registry_sources_are_current():
    # src/registry.inc and src/languages.hpp are made from src/languages.tsv
    import gen_registry

    assert gen_registry.main(["--check"]) == 0


def test_every_embedded_table_named_in_the_sources_exists():
    # A misspelt path would give a language an empty table without a word.
    import pathlib
    import re

    root = pathlib.Path(__file__).resolve().parent.parent
    if not (root / "src").is_dir():
        pytest.skip("no source tree")
    named = set()
    for source in (root / "src").rglob("*.cpp"):
        named.update(re.findall(r'embedded::text\("([^"]+)"\)', source.read_text(encoding="utf-8")))
    assert named
    missing = sorted(p for p in named if not (root / "data" / p).is_file())
    assert not missing


def test_tag_lists_agree_with_their_generators():
    # The override tables are written by tools/<code>_*.py with a column list
    # of their own (TAGS); the module reads them with kTags from the header.
    import ast
    import pathlib
    import re

    root = pathlib.Path(__file__).resolve().parent.parent
    if not (root / "tools").is_dir():
        pytest.skip("no source tree")
    import sys

    sys.path.insert(0, str(root / "tools"))  # the generators import common
    checked = 0
    for header in sorted((root / "src").glob("???.hpp")):
        m = re.search(r"kTags = \{(.*?)\};", header.read_text(encoding="utf-8"), re.S)
        if not m:
            continue
        header_tags = re.findall(r'"([^"]*)"', m.group(1))
        for tool in sorted((root / "tools").glob(f"{header.stem}_*.py")):
            tree = ast.parse(tool.read_text(encoding="utf-8"))
            names = {t.id for node in tree.body if isinstance(node, ast.Assign)
                     for t in node.targets if isinstance(t, ast.Name)}
            if "TAGS" not in names:
                continue
            spec = __import__("importlib.util").util.spec_from_file_location(tool.stem, tool)
            module = __import__("importlib.util").util.module_from_spec(spec)
            spec.loader.exec_module(module)
            assert list(module.TAGS) == header_tags, tool.name
            checked += 1
    assert checked


@pytest.mark.parametrize("lang, verbs", [
    ("deu", ["gehen", "aufstehen", "sich waschen", "blorfen", "sein"] * 40),
    ("fra", ["parler", "se lever", "e\u0301tudier", "zorpiner"] * 40),
    ("jpn", ["書く", "食べる", "する"] * 40),
    ("ara", ["كتب", "قال"] * 40),
])
def test_conjugate_many_is_conjugate_for_each(lang, verbs):
    assert zelvo.conjugate_many(verbs, lang) == [zelvo.conjugate(v, lang) for v in verbs]
    assert [r.known for r in zelvo.conjugate_many(verbs, lang)] == [zelvo.conjugate(v, lang).known for v in verbs]


def test_conjugate_many_raises_conjugates_error_for_the_first_refused():
    with pytest.raises(ValueError) as many:
        zelvo.conjugate_many(["parler", "par1er", "p2"], "fra")
    with pytest.raises(ValueError) as one:
        zelvo.conjugate("par1er", "fra")
    assert str(many.value) == str(one.value)
    with pytest.raises(TypeError):
        zelvo.conjugate_many("parler", "fra")
    with pytest.raises(TypeError):
        zelvo.conjugate_many(["parler", 3], "fra")
    with pytest.raises(ValueError, match="unknown language"):
        zelvo.conjugate_many(["parler"], "xx")
    assert zelvo.conjugate_many([], "fra") == []
    assert zelvo.conjugate_many(v for v in ["gehen"]) == [zelvo.conjugate("gehen")]


def test_conjugate_many_from_several_threads():
    import concurrent.futures
    verbs = ["parler", "finir", "aller", "prendre"] * 100
    expected = [zelvo.conjugate(v, "fra") for v in verbs]
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        results = list(pool.map(lambda _: zelvo.conjugate_many(verbs, "fra"), range(8)))
    assert all(r == expected for r in results)
