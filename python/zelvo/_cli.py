"""The command line: `zelvo VERB [-l LANG] [--json | --tsv]`, `zelvo analyze
FORM [-l LANG] [--json]`, `zelvo --verbs -l LANG [PREFIX]`, `zelvo --list`.

Prints a verb's whole table, one attribute a line with its cells in aligned
columns, the result's to_dict() as JSON, or its to_rows() as
`lemma TAB form TAB features` lines (the UniMorph long format); `analyze`
prints every reading of a form (its verb and the cell that holds it), one a
line.  Errors (an unknown language, a
word the language refuses) go to stderr with exit status 2.
"""

from __future__ import annotations

import argparse
import json
import sys
import unicodedata
from collections.abc import Sequence

import zelvo

MISSING = "-"


def _width(text: str) -> int:
    """Terminal columns of `text`: wide and full-width characters take two,
    combining marks and format characters none."""
    width = 0
    for ch in text:
        if unicodedata.combining(ch) or unicodedata.category(ch) in ("Mn", "Me", "Cf"):
            continue
        width += 2 if unicodedata.east_asian_width(ch) in ("W", "F") else 1
    return width


def _pad(text: str, width: int) -> str:
    return text + " " * (width - _width(text))


def _cells(value: object) -> list[str] | None:
    """A list attribute's cells, None for a scalar."""
    if isinstance(value, list):
        return [MISSING if c is None else c for c in value]
    return None


# Said under a table whose verb is in none of the module's tables.
NOT_KNOWN = "(not in the lexicon: forms inferred from the spelling)"


def _labels(cls: type[zelvo._AnyConjugation]) -> dict[str, list[str]]:
    """{attribute: the labels of its cells} for the rows whose meaning names
    them ("Present indicative: [je, tu, il/elle, nous, vous, ils/elles].")."""
    out: dict[str, list[str]] = {}
    for name, kind, meaning in zelvo._describe(cls):
        if kind.startswith("list") and meaning and "[" in meaning and "]" in meaning:
            inside = meaning[meaning.index("[") + 1:meaning.index("]")]
            out[name] = [label.strip() for label in inside.split(",")]
    return out


def format_table(result: object) -> str:
    """The result as aligned text: the class docstring, then one line per
    attribute; above each run of rows, a line naming their cells' persons
    as the language has them (je, tu, il/elle ...), so that a row with other
    persons (the imperative's tu, nous, vous) has them above it."""
    cls = type(result)
    rows = [(name, getattr(result, name)) for name in cls._fields]  # type: ignore[attr-defined]
    labels = _labels(cls)  # type: ignore[arg-type]
    name_width = max(_width(name) for name, _ in rows)

    def group(name: str, value: object) -> tuple[str, ...] | None:
        cells = _cells(value)
        names = labels.get(name)
        return tuple(names) if cells is not None and names and len(names) == len(cells) else None

    # the column widths of each group of rows with the same labels
    widths: dict[tuple[str, ...] | None, list[int]] = {}
    for name, value in rows:
        cells = _cells(value)
        if cells is None:
            continue
        key = group(name, value)
        columns = widths.setdefault(key, [_width(label) for label in key] if key else [])
        for i, cell in enumerate(cells):
            if i == len(columns):
                columns.append(0)
            columns[i] = max(columns[i], _width(cell))
    lines = [line.strip() for line in (cls.__doc__ or "").strip().splitlines()]
    lines.append("")
    shown: tuple[str, ...] | None = None
    for name, value in rows:
        cells = _cells(value)
        if cells is None:
            text = MISSING if value is None else str(value)
        else:
            key = group(name, value)
            columns = widths[key]
            if key and key != shown:
                heads = "  ".join(_pad(label, columns[i]) for i, label in enumerate(key)).rstrip()
                lines.append(f"{' ' * name_width}  {heads}")
                shown = key
            text = "  ".join(_pad(c, columns[i]) for i, c in enumerate(cells)).rstrip()
        lines.append(f"{_pad(name, name_width)}  {text}".rstrip())
    if not getattr(result, "known", True):
        lines.append("")
        lines.append(NOT_KNOWN)
    return "\n".join(lines)


def format_readings(form: str, readings: Sequence[zelvo.Analysis]) -> str:
    """One line per reading: the verb, the cell (attribute[index]) and
    whether the verb is in the tables."""
    if not readings:
        return f"{form}: no verb has this form"
    width = max(_width(r.lemma) for r in readings)
    lines = []
    for r in readings:
        where = r.attribute if r.index is None else f"{r.attribute}[{r.index}]"
        lines.append(f"{_pad(r.lemma, width)}  {where}" + ("" if r.known else "  (not in the lexicon)"))
    return "\n".join(lines)


def format_languages() -> str:
    languages = zelvo.languages()
    width = max(_width(lang.name) for lang in languages)
    return "\n".join(f"{lang.code}  {_pad(lang.name, width)}  {', '.join(lang.names)}" for lang in languages)


def suggest_languages(verb: str) -> str:
    """For a verb German refuses: the languages whose tables hold it, else
    those whose citation form it fits, as a hint to pass -l."""
    known: list[zelvo.Language] = []
    fits: list[zelvo.Language] = []
    for lang in zelvo.languages():
        try:
            result = zelvo.conjugate(verb, lang.code)
        except ValueError:
            continue
        (known if getattr(result, "known", False) else fits).append(lang)
    chosen = known or fits
    if not chosen:
        return ""
    names = ", ".join(f"{lang.code} ({lang.name})" for lang in chosen[:8])
    more = f" and {len(chosen) - 8} more" if len(chosen) > 8 else ""
    what = "a verb of" if known else "shaped like a verb of"
    return f"zelvo: {verb!r} is {what}: {names}{more}; pass -l CODE"


def _parser() -> argparse.ArgumentParser:
    parser = argparse.ArgumentParser(
        prog="zelvo",
        description="Print the conjugation table of a verb.",
        epilog='examples: zelvo aufstehen; zelvo parler -l fr; zelvo "se lever" -l fra --json; '
               'zelvo analyze ging aus (the verb and cell of a form)')
    parser.add_argument("verb", nargs="*", metavar="VERB",
                        help="the verb's citation form (several words are joined by blanks)")
    parser.add_argument("-l", "--lang", help="ISO 639 code or English name of the language (default: German)")
    parser.add_argument("--json", action="store_true", help="print the table as JSON")
    parser.add_argument("--tsv", action="store_true",
                        help="print one form a line: lemma TAB form TAB UniMorph features")
    parser.add_argument("--each", action="store_true",
                        help="each VERB is a verb of its own (quote a verb of several words): "
                             "one table after another, a JSON list, or all their TSV rows")
    parser.add_argument("--list", action="store_true", help="list the languages and the names that select them")
    parser.add_argument("--verbs", action="store_true",
                        help="list the verbs the tables hold for the language (-l), those that start with VERB")
    parser.add_argument("--version", action="version", version=f"zelvo {zelvo.__version__}")
    return parser


def main(argv: Sequence[str] | None = None) -> int:
    parser = _parser()
    args = parser.parse_args(argv)
    try:
        if args.list:
            if args.verb:
                parser.error("--list takes no VERB")
            print(format_languages())
            return 0
        if args.verbs:
            try:
                found = zelvo.verbs("deu" if args.lang is None else args.lang, " ".join(args.verb))
            except ValueError as e:
                print(f"zelvo: {e}", file=sys.stderr)
                return 2
            if found:
                print("\n".join(found))
            return 0
        if not args.verb:
            parser.error("a VERB is needed (or --list)")
        if args.verb[0] == "analyze" and len(args.verb) > 1:
            return _analyze(" ".join(args.verb[1:]), args)
        if args.json and args.tsv:
            parser.error("--json and --tsv exclude each other")
        verbs = list(args.verb) if args.each else [" ".join(args.verb)]
        results = []
        for verb in verbs:
            try:
                results.append(zelvo.conjugate(verb) if args.lang is None
                               else zelvo.conjugate(verb, lang=args.lang))
            except ValueError as e:
                print(f"zelvo: {e}", file=sys.stderr)
                if args.lang is None:
                    hint = suggest_languages(verb)
                    if hint:
                        print(hint, file=sys.stderr)
                return 2
        if args.tsv:
            print("\n".join("\t".join(row) for result in results for row in result.to_rows()))
        elif args.json:
            dicts = [result.to_dict() for result in results]
            print(json.dumps(dicts if args.each else dicts[0], ensure_ascii=False, indent=2))
        else:
            print("\n\n".join(format_table(result) for result in results))
        sys.stdout.flush()
    except BrokenPipeError:
        # the reader (head, a pager) stopped early: not an error of ours
        sys.stderr.close()
    return 0


def _analyze(form: str, args: argparse.Namespace) -> int:
    try:
        readings = zelvo.analyze(form) if args.lang is None else zelvo.analyze(form, lang=args.lang)
    except ValueError as e:
        print(f"zelvo: {e}", file=sys.stderr)
        return 2
    if args.json:
        print(json.dumps([{"lemma": r.lemma, "attribute": r.attribute, "index": r.index, "known": r.known}
                          for r in readings], ensure_ascii=False, indent=2))
    else:
        print(format_readings(form, readings))
    sys.stdout.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())
