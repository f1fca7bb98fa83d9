"""The languages as callers see them: code, result class, every accepted
code or name (already folded), and the constructor's error message(s)."""

import pathlib
import sys

import zelvo

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
import gen_registry  # noqa: E402

# The registry (src/languages.tsv), in the order of `Lang`; the classes in
# the order in which the module adds them.
_REGISTRY = gen_registry.read()
LANGUAGES = [(lang.code, lang.cls, lang.accepted, lang.messages) for lang in _REGISTRY]
CLASS_ORDER = [lang.cls for lang in sorted(_REGISTRY, key=lambda lang: lang.class_place)]

BY_CODE = {code: (cls, forms, messages) for code, cls, forms, messages in LANGUAGES}
BY_CLASS = {cls: code for code, cls, _, _ in LANGUAGES}


def resolve(lang, probe="x"):
    """The code of the language that `lang` selects, judged only from what
    conjugate does with it (an instance or the language's ValueError); None
    for an unknown language."""
    try:
        result = zelvo.conjugate(probe, lang)
    except ValueError as e:
        text = str(e)
        if text.startswith("unknown language: "):
            return None
        for code, (_, _, messages) in BY_CODE.items():
            if any(text.startswith(m + ": ") for m in messages):
                return code
        raise
    return BY_CLASS[type(result).__name__]


def built_languages():
    """Every language: all are built."""
    return [code for code, *_ in LANGUAGES]


def bench_verbs(code):
    """The BENCH_VERBS of tests/test_<code>.py: common verbs of the language."""
    import ast

    path = pathlib.Path(__file__).parent / f"test_{code}.py"
    if not path.exists():
        return []
    for node in ast.parse(path.read_text(encoding="utf-8")).body:
        if isinstance(node, ast.Assign) and any(
                isinstance(t, ast.Name) and t.id == "BENCH_VERBS" for t in node.targets):
            return ast.literal_eval(node.value)
    return []
