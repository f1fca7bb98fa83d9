#!/usr/bin/env python3
"""The class guesser: what the sources teach about verbs that are in none of
our tables, learned here and compiled into the module (src/guess.*).

    python tools/guess.py [CODE ...]          write data/<code>/guess.tsv
    python tools/guess.py --check [CODE ...]  fail when a table is not current;
                                              print each guesser's accuracy on
                                              the held-out tenth

A language joins by a generator tools/<code>_guess.py that defines
`columns(source) -> {lemma: {column: form}}` (the cells its rules want
guessed, numbered as its C++ reads them: typically the columns of its
override table) and `COLUMNS` (how many), `HEADER` (the table's comment
lines).  The guesser never changes a form the language's tables or rules
give; it fills what they leave open.

What is learned.  Each cell of a source verb is written as an edit of the
citation form: "n:suffix" drops the last n characters and appends suffix
(robić -> robię is "1:ę"; a form that does not keep the start of the word
is stored whole, "=form", and never generalised).  Verbs are grouped by
their endings (the last one to kMaxEnding characters); for every ending
and every column, the edit that most verbs with that ending take wins,
ties going to the edit that is most frequent overall.  A column that no
verb with the ending has keeps its shorter ending's edit.  Whether a verb
has a cell at all is voted apart from its edit: a language's columns() may
give None for a cell the verb lacks (a perfective verb's present) and True
for one it has but the source does not show (its paradigms are samples).  The table keeps
an ending only where its edits differ from those of the next shorter
ending kept, and only endings that at least kMinVerbs verbs share, so it
stays small; the empty ending holds the default of each column.  An edit
is only kept at an ending at least as long as the characters it drops, so
that applying it never removes more than the ending the verbs share.

Table lines: ending TAB edit of column 0 TAB edit of column 1 ..., "-" for
a column with no edit (no verb with the ending has the cell).  The module
looks up the longest ending of a word that the table holds (one hash probe
per character of the longest ending): under a microsecond a verb.
"""

import collections
import importlib
import pathlib
import sys
import unicodedata

import common

TOOLS = pathlib.Path(__file__).resolve().parent
MAX_ENDING = 7     # characters
MIN_VERBS = 2      # verbs that must share an ending for it to be kept


def edit(lemma, form):
    """The edit that makes `form` from `lemma` ("n:suffix", or "=form" when
    the form does not start with what the lemma keeps)."""
    if form is None:
        return "-"
    if form is True:
        return "+"
    lemma, form = unicodedata.normalize("NFC", lemma), unicodedata.normalize("NFC", form)
    common_len = 0
    for a, b in zip(lemma, form):
        if a != b:
            break
        common_len += 1
    if common_len == 0:
        return "=" + form
    return f"{len(lemma) - common_len}:{form[common_len:]}"


def apply(lemma, e):
    """The form that edit `e` makes from `lemma` (None when it cannot)."""
    if e == "-":
        return None
    if e.startswith("="):
        return e[1:]
    n, suffix = e.split(":", 1)
    n = int(n)
    if n > len(lemma):
        return None
    return lemma[: len(lemma) - n] + suffix


def dropped(e):
    if e == "-":
        return 0
    if e.startswith("="):
        return 10**6
    return int(e.split(":", 1)[0])


def learn(cells, columns, max_ending=MAX_ENDING, min_verbs=MIN_VERBS, groups=(), pools=(),
          exclusive=(), min_ending=0):
    """[(ending, [edit per column])]: the table for `cells` ({lemma:
    {column: form}}), the empty ending first.

    groups: lists of columns that a verb has or lacks together (a Polish
            present row): whether they have a form is voted once per group.
    pools:  lists of columns that take the same edits (the present 1sg of an
            imperfective and the future 1sg of a perfective verb): their
            edits are voted together.
    exclusive: pairs of groups (indices into `groups`) of which a verb has
            one only (a present or a simple future): where the votes would
            give both, the one that more of the ending's verbs have wins.
    min_ending: the endings shorter than this (in characters) say nothing:
            every column "-", so that the module falls back on its own rules
            where no longer ending decides."""
    group_of = {c: i for i, g in enumerate(groups) for c in g}
    pool_of = {c: i for i, p in enumerate(pools) for c in p}
    group = [group_of.get(c, ("c", c)) for c in range(columns)]
    pool = [pool_of.get(c, ("c", c)) for c in range(columns)]
    edits = {lemma: {c: edit(lemma, f) for c, f in row.items()} for lemma, row in cells.items()}
    overall = collections.defaultdict(collections.Counter)
    for row in edits.values():
        for c, e in row.items():
            if e not in "-+":
                overall[pool[c]][e] += 1
    # For every ending: how many verbs have each group's cells and how many
    # lack them (aspect, a modal's imperative), and the votes of each pool for
    # the edits that drop no more than the ending (what comes before it
    # differs among the verbs that share it).
    has = collections.defaultdict(lambda: collections.defaultdict(lambda: [0, 0]))
    votes = collections.defaultdict(lambda: collections.defaultdict(collections.Counter))
    verbs = collections.Counter()
    for lemma, row in edits.items():
        for k in range(0, min(max_ending, len(lemma)) + 1):
            ending = lemma[len(lemma) - k:]
            verbs[ending] += 1
            for c, e in row.items():
                has[ending][group[c]][e != "-"] += 1
                if e not in "-+" and dropped(e) <= k:
                    votes[ending][pool[c]][e] += 1

    def present(ending, g, inherited):
        lack, have = has[ending][g] if g in has[ending] else (0, 0)
        return inherited if lack == have == 0 else have >= lack

    def best(ending, q, inherited):
        counter = votes[ending].get(q)
        if not counter:
            return inherited
        top = max(counter.values())
        # one verb alone does not overturn what the shorter ending says
        if top < min_verbs and inherited != "-":
            return inherited
        return max((e for e, n in counter.items() if n == top), key=lambda e: (overall[q][e], e))

    rows = []
    # ending -> ({group: has a form}, {pool: edit}): both inherited from the
    # next shorter ending where the verbs of this one do not decide them, so
    # that a group the ending has keeps the shorter ending's edit even where
    # the shorter ending's verbs mostly lack it.
    effective = {}

    def visit(ending, inherited):
        groups_in, pools_in = inherited
        if len(ending) < min_ending:
            # no opinion: the row says "-" and passes nothing on
            if ending == "":
                rows.append((ending, ["-"] * columns))
            effective[ending] = ({}, {})
            return
        g_now = {g: present(ending, g, groups_in.get(g, False)) for g in set(group)}
        for a, b in exclusive:
            if g_now.get(a) and g_now.get(b):
                share = {g: (lambda n: n[1] / (n[0] + n[1]) if sum(n) else 0.0)(
                    has[ending][g] if g in has[ending] else (0, 0)) for g in (a, b)}
                g_now[b if share[a] >= share[b] else a] = False
        p_now = {q: best(ending, q, pools_in.get(q, "-")) for q in set(pool)}
        own = [p_now[pool[c]] if g_now[group[c]] else "-" for c in range(columns)]
        parent_row = ([p_now and (pools_in.get(pool[c], "-") if groups_in.get(group[c]) else "-")
                       for c in range(columns)] if ending else None)
        if ending == "" or own != parent_row:
            rows.append((ending, own))
        effective[ending] = (g_now, p_now)

    # Shorter endings first, so that every ending's parent is done.
    by_length = collections.defaultdict(list)
    for ending in verbs:
        if ending == "" or verbs[ending] >= min_verbs:
            by_length[len(ending)].append(ending)
    visit("", ({}, {}))
    for k in range(1, max_ending + 1):
        for ending in sorted(by_length[k]):
            parent = ending[1:]
            while parent not in effective:
                parent = parent[1:]
            visit(ending, effective[parent])
    return rows


def classify(rows, word):
    """The edits of the longest ending of `word` in `rows` (as the module
    does it)."""
    table = dict(rows)
    for k in range(min(MAX_ENDING, len(word)), -1, -1):
        ending = word[len(word) - k:]
        if ending in table:
            return table[ending]
    return None


def table_text(header, rows):
    lines = [header if header.endswith("\n") else header + "\n"]
    lines += ["\t".join([ending] + edits) + "\n" for ending, edits in rows]
    return "".join(lines)


def generators():
    return {p.stem[:3]: p.stem for p in sorted(TOOLS.glob("???_guess.py"))}


def module_for(code):
    return importlib.import_module(generators()[code])


def learn_for(gen, cells):
    return learn(cells, gen.COLUMNS, groups=getattr(gen, "GROUPS", ()),
                 pools=getattr(gen, "POOLS", ()), exclusive=getattr(gen, "EXCLUSIVE", ()),
                 min_ending=getattr(gen, "MIN_ENDING", 0))


def table_for(code, source):
    """The text of data/<code>/guess.tsv learned from `source` ({lemma:
    paradigm} as common.unimorph gives it)."""
    gen = module_for(code)
    return table_text(gen.HEADER, learn_for(gen, gen.columns(source)))


def accuracy(code, source):
    """(right, total): the guessed cells of the held-out tenth, learned from
    the other nine tenths."""
    gen = module_for(code)
    cells = gen.columns(source)
    kept = {lemma: row for lemma, row in cells.items() if not common.held_out(lemma)}
    rows = learn_for(gen, kept)
    right = total = 0
    for lemma, row in cells.items():
        if not common.held_out(lemma):
            continue
        guessed = classify(rows, unicodedata.normalize("NFC", lemma))
        for c, form in row.items():
            if form is True:
                continue
            total += 1
            want = None if form is None else unicodedata.normalize("NFC", form)
            right += apply(lemma, guessed[c]) == want
    return right, total


def main(argv):
    check = "--check" in argv
    wanted = [a for a in argv if not a.startswith("-")] or sorted(generators())
    stale = []
    for code in wanted:
        source = common.unimorph(code)
        text = table_for(code, source)
        path = common.DATA / code / "guess.tsv"
        right, total = accuracy(code, source)
        size = len(text.encode("utf-8"))
        print(f"{code}: {text.count(chr(10)) - gen_header_lines(code)} endings, {size:,} bytes; "
              f"held-out tenth: {common.percent(right, total)} cells guessed right")
        if check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(code)
        else:
            path.write_text(text, encoding="utf-8")
    if stale:
        sys.exit("not current: " + " ".join(stale) + " (python tools/guess.py)")


def gen_header_lines(code):
    return module_for(code).HEADER.count("\n")


if __name__ == "__main__":
    main(sys.argv[1:])
