"""What every lexicon generator shares: the UniMorph sources, the fixed
held-out tenth of lemmas, and the module's own rules run on tables that are
not committed.

    from common import unimorph, held_out, Runner

- `unimorph(code)` reads ../shared/sources/unimorph/<code>.tsv (or the
  directory named by ZELVO_SOURCES) into {lemma: [(form, features)]}, the
  features as a frozenset, so that "V;PRS;1;SG" and "V;1;SG;PRS" match.
- `held_out(lemma)` is true for a fixed tenth of all lemmas, chosen by a
  hash of the lemma: a generator's cross-check builds its tables without
  them and measures what the module gives a verb it has never seen.
- `Runner(data_dir)` conjugates with the module's own C++ rules over the
  tables in `data_dir` (laid out like data/), through a build of the module
  that reads its tables from a directory (build/tools, made on first use).
  `Runner()` uses the committed tables.
"""

import json
import os
import pathlib
import shutil
import subprocess
import sys
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "data"
TOOLS_BUILD = ROOT / "build" / "tools"


def sources_dir():
    env = os.environ.get("ZELVO_SOURCES")
    if env:
        return pathlib.Path(env)
    return ROOT.parent / "shared" / "sources" / "unimorph"


def source_path(code):
    path = sources_dir() / f"{code}.tsv"
    if not path.exists():
        sys.exit(f"no source for {code}: {path} (set ZELVO_SOURCES to the unimorph directory)")
    return path


def unimorph(code):
    """{lemma: [(form, frozenset(features))]} in file order; lines without
    three fields are skipped."""
    paradigms = {}
    with open(source_path(code), encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 3 or not fields[0]:
                continue
            lemma, form, tag = fields[0], fields[1], fields[2]
            paradigms.setdefault(lemma, []).append((form, frozenset(tag.split(";"))))
    return paradigms


def features(tag):
    """A tag as the frozenset unimorph() uses."""
    return frozenset(tag.split(";"))


def tag_text(features):
    """A feature set written as a tag again, the part of speech first (the
    source's own order is not kept)."""
    pos = sorted(f for f in features if f.startswith("V"))
    return ";".join(pos + sorted(f for f in features if not f.startswith("V")))


# Sources that are not in the writing the module takes: not read at all.
UNUSABLE_SOURCES = {"tat": "the source is in Latin letters; the module takes Tatar Cyrillic"}


def held_out(lemma):
    """True for the fixed tenth of lemmas that a cross-check keeps out."""
    return zlib.crc32(lemma.encode("utf-8")) % 10 == 0


def build_tools_module():
    """Builds (incrementally) the module that reads its tables from
    $ZELVO_DATA_DIR; returns the directory that holds it."""
    cmake = shutil.which("cmake")
    if not cmake:
        sys.exit("cmake is needed to build the tools module")
    if not (TOOLS_BUILD / "CMakeCache.txt").exists():
        launcher = [f"-DCMAKE_CXX_COMPILER_LAUNCHER={shutil.which('ccache')}"] if shutil.which("ccache") else []
        subprocess.run([cmake, "-S", str(ROOT), "-B", str(TOOLS_BUILD), "-DCMAKE_BUILD_TYPE=Release",
                        "-DZELVO_DATA_AT_RUNTIME=ON", "-DZELVO_NATIVE_TESTS=OFF",
                        f"-DPython_EXECUTABLE={sys.executable}", *launcher],
                       check=True, stdout=subprocess.DEVNULL)
    subprocess.run([cmake, "--build", str(TOOLS_BUILD), "-j", "2"], check=True,
                   stdout=subprocess.DEVNULL)
    return TOOLS_BUILD


# The start of every worker script: the module of the tools build, the
# language code and the items (JSON on stdin); the script then fills `out`.
_WORKER_HEAD = r"""
import json, sys
import os, zelvo
# the tools build, not an installed module (an empty build/tools/zelvo/ would
# import as a namespace package and leave an installed zelvo to be found)
if not os.path.dirname(zelvo.__file__ or "").startswith(sys.argv[2]):
    sys.exit(f"the tools build of zelvo is not in {sys.argv[2]} (imported {zelvo.__file__})")
code = sys.argv[1]
items = json.load(sys.stdin)
out = {}
"""

_CONJUGATE = r"""
for lemma in items:
    try:
        r = zelvo.conjugate(lemma, code)
    except ValueError as e:
        out[lemma] = {"error": str(e)}
        continue
    names = type(r)._fields
    out[lemma] = {n: getattr(r, n) for n in names}
    out[lemma]["known"] = getattr(r, "known", None)
"""


class Runner:
    """Conjugates lemmas with the module's rules over the tables in
    `data_dir` (default: the committed data/)."""

    def __init__(self, data_dir=None):
        self.data_dir = pathlib.Path(data_dir) if data_dir else DATA
        self.module_dir = build_tools_module()

    def run(self, body, code, items):
        """The `out` dict that the worker script `body` fills from `items`,
        run by the tools build over this runner's tables."""
        env = dict(os.environ, ZELVO_DATA_DIR=str(self.data_dir),
                   PYTHONPATH=str(self.module_dir))
        script = _WORKER_HEAD + body + "\njson.dump(out, sys.stdout, ensure_ascii=False)\n"
        result = subprocess.run([sys.executable, "-c", script, code, str(self.module_dir)],
                                input=json.dumps(list(items), ensure_ascii=False),
                                capture_output=True, text=True, env=env, cwd=str(self.module_dir))
        if result.returncode != 0:
            raise RuntimeError(result.stderr)
        return json.loads(result.stdout)

    def conjugate(self, code, lemmas):
        """{lemma: {attribute: value}} or {lemma: {"error": message}}."""
        return self.run(_CONJUGATE, code, lemmas)


def with_tables(tables, base=DATA):
    """A temporary data directory: a copy of `base` with `tables`
    ({"<code>/<name>.tsv": text}) written over it.  Returns its path (a
    directory under build/, replaced on each call with the same tables)."""
    import tempfile
    tmp = pathlib.Path(tempfile.mkdtemp(prefix="zelvo-data-", dir=ROOT / "build"))
    shutil.copytree(base, tmp, dirs_exist_ok=True)
    for rel, text in tables.items():
        path = tmp / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
    return tmp


def table(attributes):
    """A result of Runner.conjugate as an object with the module's attribute
    names (table.present ...), or None when the module refused the lemma."""
    import types
    if "error" in attributes:
        return None
    return types.SimpleNamespace(**attributes)


# ---- The unknown-verb check, the same for every language -------------------
#
# What a user gets for a verb that is in none of our tables: the language's
# tables are made without the held-out tenth of the source lemmas, and every
# source cell of those lemmas that has a place in the module's result is
# scored -- a refused lemma scores all its cells wrong, and so does a None
# where the source has a form.  Which result cell holds which source cell is
# read off the module itself: over the lemmas the committed tables know, each
# feature set goes to the cell (attribute, index) that holds its form most
# often; a feature set that no cell holds for at least half its lemmas (the
# module has no such form: a source's extra participles, say) is not scored
# and is counted apart.


def nfc(text):
    import unicodedata
    return unicodedata.normalize("NFC", text)


def spelling(text):
    """A form as the cross-check compares it: composed (NFC), and without
    the zero-width non-joiner, which the module writes where Persian
    spelling puts it (می‌روم, رفته‌ام) and the sources leave out."""
    return nfc(text).replace("\u200c", "")


def cells_of(result):
    """{(attribute, index): text} of a Runner result (index None for a
    single cell); None cells are left out."""
    out = {}
    for name, value in result.items():
        if name in ("known", "error"):
            continue
        if isinstance(value, list):
            for i, v in enumerate(value):
                if isinstance(v, str):
                    out[(name, i)] = spelling(v)
        elif isinstance(value, str):
            out[(name, None)] = spelling(value)
    return out


def source_cells(paradigm):
    """{features: set of forms} of one source paradigm (a cell given twice,
    or with its features in another order, is one cell with variants)."""
    out = {}
    for form, feats in paradigm:
        out.setdefault(feats, set()).add(spelling(form))
    return out


def cell_map(source, results, share=0.5):
    """{features: (attribute, index)}: the result cell that holds each
    source feature set's form for most of the lemmas that the module
    accepts, when it does so for at least `share` of them."""
    import collections
    hits = collections.defaultdict(collections.Counter)
    seen = collections.Counter()
    order = {}
    for lemma, paradigm in source.items():
        result = results.get(lemma)
        if not result or "error" in result:
            continue
        by_text = collections.defaultdict(list)
        for position, text in cells_of(result).items():
            order.setdefault(position, len(order))
            by_text[text].append(position)
        for feats, forms in source_cells(paradigm).items():
            seen[feats] += 1
            found = {p for f in forms for p in by_text.get(f, ())}
            for position in found:
                hits[feats][position] += 1
    mapping = {}
    for feats, n in seen.items():
        if not hits[feats]:
            continue
        best = max(hits[feats].items(), key=lambda item: (item[1], -order[item[0]]))
        if best[1] >= share * n:
            mapping[feats] = best[0]
    return mapping


def without_rows(text, lemmas):
    """A table's text without the rows keyed by one of `lemmas` (the first
    field, compared as given, composed and lower-cased)."""
    keys = set()
    for lemma in lemmas:
        keys |= {lemma, nfc(lemma), nfc(lemma).lower()}
    out = []
    for line in text.splitlines(keepends=True):
        if line.startswith("#") or not line.strip():
            out.append(line)
            continue
        key = line.rstrip("\r\n").split("\t", 1)[0]
        if key not in keys:
            out.append(line)
    return "".join(out)


def generic_held_out_tables(code, lemmas):
    """Every table of the language without the rows of `lemmas`."""
    return {f"{code}/{path.name}": without_rows(path.read_text(encoding="utf-8"), lemmas)
            for path in sorted((DATA / code).glob("*.tsv"))}


def checked_source(code):
    """The source as the module writes it: a generator's checked_source()
    where the source spells or cites otherwise (stress marks, Latin
    look-alikes, a citation form of its own), else the source as it is."""
    import importlib
    for path in sorted((ROOT / "tools").glob(f"{code}_*.py")):
        if "\ndef checked_source(" in path.read_text(encoding="utf-8"):
            return importlib.import_module(path.stem).checked_source()
    return unimorph(code)


def held_out_keys(code, lemmas):
    """The keys that the language's tables give the held-out `lemmas`: the
    lemmas themselves, and what a generator's source_row_key() makes of them
    where its tables are keyed otherwise (Arabic: the bare perfect)."""
    import importlib
    keys = set(lemmas)
    for path in sorted((ROOT / "tools").glob(f"{code}_*.py")):
        if "\ndef source_row_key(" in path.read_text(encoding="utf-8"):
            key = importlib.import_module(path.stem).source_row_key
            keys |= {key(lemma) for lemma in lemmas}
    return keys


def unknown_verb_figures(code, held_tables=None, runner=None):
    """unknown_verbs() of the language's source as the module writes it,
    with `held_tables` (its tables made without the held-out tenth, where
    its generator makes them) and the guesser relearned without it."""
    import guess
    tables = dict(held_tables or {})
    if code in guess.generators():
        kept = {lemma: p for lemma, p in unimorph(code).items() if not held_out(lemma)}
        tables[f"{code}/guess.tsv"] = guess.table_for(code, kept)
    return unknown_verbs(code, checked_source(code), tables, runner)


def unknown_verbs(code, source, held_tables=None, runner=None):
    """The unknown-verb figures of one language.

    source:      {lemma: [(form, features)]} (unimorph(code)).
    held_tables: {"<code>/<name>.tsv": text}, the language's tables made
                 without the held-out tenth; by default every committed table
                 without the rows keyed by a held-out lemma.
    Returns a dict: lemmas (held out), accepted, still_known (held-out
    lemmas that the held-out tables still know: a leak, or a base verb),
    right, cells (scored source cells), unmapped (source cells of the held-out
    lemmas that no result cell holds), misses (a sample)."""
    held = [lemma for lemma in source if held_out(lemma)]
    runner = runner or Runner()
    mapping = cell_map(source, runner.conjugate(code, list(source)))
    keys = held_out_keys(code, held)
    tables = dict(generic_held_out_tables(code, keys))
    # a generator's own tables too lose any row keyed by a held-out lemma
    # (it may key its source otherwise and hold out another tenth)
    tables.update({rel: without_rows(text, keys) for rel, text in (held_tables or {}).items()})
    data_dir = with_tables(tables)
    try:
        results = Runner(data_dir).conjugate(code, held)
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    accepted = still_known = right = cells = unmapped = 0
    misses = []
    for lemma in held:
        result = results[lemma]
        ok = "error" not in result
        accepted += ok
        still_known += bool(ok and result.get("known"))
        got = cells_of(result) if ok else {}
        for feats, forms in source_cells(source[lemma]).items():
            position = mapping.get(feats)
            if position is None:
                unmapped += 1
                continue
            cells += 1
            if got.get(position) in forms:
                right += 1
            elif len(misses) < 400:
                misses.append((lemma, tag_text(feats), got.get(position) if ok else result["error"],
                               sorted(forms)))
    return {"lemmas": len(held), "accepted": accepted, "still_known": still_known,
            "right": right, "cells": cells, "unmapped": unmapped, "misses": misses,
            "mapped_features": len(mapping)}


class Anything:
    """Stands for a result the module refused, so that a language's
    cell-mapping function still says which source cells it would compare:
    every attribute and every item of it is itself."""

    def __getattr__(self, name):
        return self

    def __getitem__(self, index):
        return self


def empty_tables(code):
    """Every table of a language, empty: the module's rules alone."""
    return {f"{code}/{path.name}": "" for path in sorted((DATA / code).glob("*.tsv"))}


def held_out_lemmas(source):
    """The lemmas of `source` in the held-out tenth."""
    return {lemma for lemma in source if held_out(lemma)}


def rules_alone(code, lemmas):
    """Runner.conjugate of `lemmas` with every table of the language empty:
    what the module's rules give by themselves."""
    data_dir = with_tables(empty_tables(code))
    try:
        return Runner(data_dir).conjugate(code, list(lemmas))
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)


def _score(runner, code, lemmas, source, score):
    # a score with an `also` attribute (lemma -> [other lemmas]) is given the
    # module's results for those too, as a fourth argument {lemma: table}
    also = getattr(score, "also", None)
    asked = list(lemmas)
    if also:
        asked += sorted({o for lemma in lemmas for o in also(lemma)} - set(lemmas))
    results = runner.conjugate(code, asked)
    agree = total = 0
    for lemma in lemmas:
        extra = ({o: table(results[o]) for o in also(lemma)},) if also else ()
        a, t = score(lemma, table(results[lemma]), source[lemma], *extra)
        agree += a
        total += t
    return agree, total


def cross_check(code, source, write_tables, score=None):
    """The unknown-verb check of the language (unknown_verb_figures), with
    its tables made by `write_tables` from the lemmas of `source` outside
    the held-out tenth: (cells right, cells scored, held-out lemmas).  Every
    source cell of the held-out lemmas that has a place in the result is
    scored, whatever `score` (a language's own choice of cells, kept for its
    other figures) would count."""
    kept = {lemma: p for lemma, p in source.items() if not held_out(lemma)}
    f = unknown_verb_figures(code, write_tables(kept))
    return f["right"], f["cells"], f["lemmas"]


def figures(code, source, write_tables, score):
    """The three accuracy figures of a language, each (agree, total):
    the module with the committed tables on every source lemma, its rules
    alone (every table empty), and the cross-check on the held-out tenth
    (agree, total, lemmas)."""
    committed = _score(Runner(), code, list(source), source, score)
    data_dir = with_tables(empty_tables(code))
    try:
        rules = _score(Runner(data_dir), code, list(source), source, score)
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    return {"lemmas": len(source), "committed": committed, "rules": rules,
            "cross": cross_check(code, source, write_tables, score)}


def report(code, figs):
    """Prints the figures as every --check does."""
    a, t, n = figs["cross"]
    print(f"{code} module, committed tables:  {percent(*figs['committed'])} source cells "
          f"({figs['lemmas']:,} lemmas)")
    print(f"{code} rules alone (empty tables): {percent(*figs['rules'])}")
    print(f"{code} cross-check, held-out tenth: {percent(a, t)} of all their source cells, "
          f"refusals and None counted ({n:,} lemmas, tables generated without them)")


def percent(agree, total):
    return f"{agree:,}/{total:,} ({100.0 * agree / total:.2f} %)" if total else "0/0"
