#!/usr/bin/env python3
"""Generate src/unicode_tables.inc from the Unicode Character Database.

Usage: tools/gen_unicode.py [UCD_DIR] [OUTPUT] [NAMES_OUTPUT]

UCD_DIR defaults to /usr/share/unicode (Debian package unicode-data) and
must hold UnicodeData.txt, SpecialCasing.txt, PropList.txt,
DerivedCoreProperties.txt and DerivedNormalizationProps.txt.  OUTPUT defaults to src/unicode_tables.inc next
to this script.  The output depends only on the input files.

Layout of the generated tables:

* Every code point has a 16-bit property record: the general category in
  bits 0-4 (the order of zelvo::unicode::Category) and one bit per binary
  property above that (see the kFlag constants).  The distinct records are
  listed once in kRecords.  Two more bits: kFlagLowerMaps (below) and
  kFlagNfcUnstable, set on every character that NFC may change or join to
  the character before it (combining marks, characters that compose with a
  preceding one, and those that do not come back from their own
  decomposition): a text without one is NFC as it stands; and
  kFlagNfcPlainMark, set on the combining marks among them that compose
  with nothing and have no decomposition: between stable characters, such
  marks in order of their combining class leave a text NFC.
* A three-level table maps a code point to the index of its record:
      b1 = kStage1[c >> (kShift2 + kShift3)]
      b2 = kStage2[(b1 << kShift2) | ((c >> kShift3) & kMask2)]
      r  = kStage3[(b2 << kShift3) | (c & kMask3)]
  Identical blocks are stored once at each level; the shifts are the ones
  that give the smallest tables.
* kLatin1 holds the records of U+0000..U+00FF directly, so the most common
  characters take a single load.
* Lower-case mappings: code points with kFlagLowerMaps set map either
  through kLowerRuns (runs of code points sharing one delta, with a step of
  1 or 2 for the alternating upper/lower pairs of Latin and Cyrillic), or,
  when the mapping has several code points, through kLowerSpecial.
* Canonical composition (NFC): kCombiningClass holds runs of code points
  with a non-zero canonical combining class; kDecompositions the canonical
  decomposition of every code point that has one (one or two code points,
  not yet applied recursively); kCompositions the primary composites, the
  pairs that compose (all but the Full_Composition_Exclusion ones).  Hangul
  syllables are composed by arithmetic and are in none of the tables.

Character names go to NAMES_OUTPUT (default: unicode_names.inc next to
OUTPUT), for the messages that name a character a language refuses:

* kNameWords holds every distinct word of the names (split at blanks),
  once, concatenated; kNameWordStart[i] is where word i starts.  Word 0 is
  no word: it stands for "-" and the code point in hex (CJK COMPATIBILITY
  IDEOGRAPH-F900 and the other names that end in their own code point).
* kNameTokens holds every name as word numbers, the most frequent words
  first: a byte 1-127 is word byte - 1, a byte from 128 on starts a
  two-byte number (127 + (byte - 128) * 256 + next byte), and 0 ends the
  name.  kNameRuns lists the runs of consecutive code points that have a
  name in the table, each with where its first name starts.
* kNameRanges holds the ranges whose names are made by rule (the CJK and
  Tangut ideographs: prefix and code point; Hangul syllables: from the
  short names of their jamo, kJamoL/V/T).
"""

import os
import re
import sys

CATEGORIES = [
    "Lu", "Ll", "Lt", "Lm", "Lo",
    "Mn", "Mc", "Me",
    "Nd", "Nl", "No",
    "Pc", "Pd", "Ps", "Pe", "Pi", "Pf", "Po",
    "Sm", "Sc", "Sk", "So",
    "Zs", "Zl", "Zp",
    "Cc", "Cf", "Cs", "Co", "Cn",
]

# Binary properties, in bit order above the 5 category bits.
PROPERTIES = [
    ("WhiteSpace", "PropList.txt", "White_Space"),
    ("Alphabetic", "DerivedCoreProperties.txt", "Alphabetic"),
    ("Uppercase", "DerivedCoreProperties.txt", "Uppercase"),
    ("Lowercase", "DerivedCoreProperties.txt", "Lowercase"),
    ("GraphemeExtend", "DerivedCoreProperties.txt", "Grapheme_Extend"),
    ("Cased", "DerivedCoreProperties.txt", "Cased"),
    ("CaseIgnorable", "DerivedCoreProperties.txt", "Case_Ignorable"),
]
LOWER_MAPS_BIT = 5 + len(PROPERTIES)
NFC_UNSTABLE_BIT = LOWER_MAPS_BIT + 1
NFC_PLAIN_MARK_BIT = NFC_UNSTABLE_BIT + 1

CODE_POINTS = 0x110000
SHIFTS = range(3, 9)  # candidate block sizes per level; the smallest layout wins


def data_lines(path):
    """Yields the fields of each data line (comments and blanks dropped)."""
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                yield [field.strip() for field in line.split(";")]


def file_version(path):
    """The first-line header of a UCD file, e.g. 'PropList-15.0.0.txt'."""
    with open(path, encoding="utf-8") as f:
        first = f.readline()
    m = re.match(r"#\s*(\S+-(\d+\.\d+\.\d+)\.txt)", first)
    if not m:
        sys.exit(f"{path}: no version header")
    return m.group(1), m.group(2)


def code_range(field):
    if ".." in field:
        lo, hi = field.split("..")
        return int(lo, 16), int(hi, 16)
    return int(field, 16), int(field, 16)


def read_unicode_data(path):
    category = bytearray([CATEGORIES.index("Cn")]) * CODE_POINTS
    lower = {}
    range_start = None
    for fields in data_lines(path):
        cp = int(fields[0], 16)
        name, cat = fields[1], CATEGORIES.index(fields[2])
        if name.endswith(", First>"):
            range_start = cp
            continue
        if name.endswith(", Last>"):
            for c in range(range_start, cp + 1):
                category[c] = cat
            range_start = None
            continue
        category[cp] = cat
        if fields[13]:
            lower[cp] = (int(fields[13], 16),)
    return category, lower


def read_normalization_data(path):
    """Canonical combining classes {cp: ccc != 0} and canonical
    decompositions {cp: (a,) or (a, b)} (compatibility mappings, in <...>,
    left out)."""
    ccc, decomposition = {}, {}
    for fields in data_lines(path):
        cp = int(fields[0], 16)
        if int(fields[3]):
            ccc[cp] = int(fields[3])
        if fields[5] and not fields[5].startswith("<"):
            decomposition[cp] = tuple(int(x, 16) for x in fields[5].split())
    return ccc, decomposition


S_BASE, L_BASE, V_BASE, T_BASE = 0xAC00, 0x1100, 0x1161, 0x11A7
L_COUNT, V_COUNT, T_COUNT = 19, 21, 28
S_COUNT = L_COUNT * V_COUNT * T_COUNT


def full_decomposition(cp, decomposition):
    if S_BASE <= cp < S_BASE + S_COUNT:
        s = cp - S_BASE
        out = [L_BASE + s // (V_COUNT * T_COUNT), V_BASE + (s % (V_COUNT * T_COUNT)) // T_COUNT]
        if s % T_COUNT:
            out.append(T_BASE + s % T_COUNT)
        return out
    if cp not in decomposition:
        return [cp]
    return [x for part in decomposition[cp] for x in full_decomposition(part, decomposition)]


def nfc_unstable(ccc, decomposition, compositions):
    """The code points that NFC may change or join to what stands before
    them: a combining mark, a character that composes with a preceding
    one, and one that does not come back from its own decomposition (or
    whose decomposition starts with such a joining character).  A text
    without any of them is NFC as it stands."""
    pairs = {(a, b): cp for a, b, cp in compositions}
    seconds = {b for _, b, _ in compositions}
    seconds.update(range(V_BASE, V_BASE + V_COUNT))
    seconds.update(range(T_BASE + 1, T_BASE + T_COUNT))

    def compose(chars):
        # the same canonical ordering and composition as unicode.cpp
        chars = list(chars)
        i = 0
        while i < len(chars):
            if not ccc.get(chars[i], 0):
                i += 1
                continue
            j = i
            while j < len(chars) and ccc.get(chars[j], 0):
                j += 1
            chars[i:j] = sorted(chars[i:j], key=lambda c: ccc[c])
            i = j
        out, starter, last = [], None, -1
        for c in chars:
            cls = ccc.get(c, 0)
            if starter is not None:
                blocked = out and len(out) - 1 != starter and (last == 0 or last >= cls)
                if not blocked:
                    a = out[starter]
                    if L_BASE <= a < L_BASE + L_COUNT and V_BASE <= c < V_BASE + V_COUNT:
                        composite = S_BASE + ((a - L_BASE) * V_COUNT + (c - V_BASE)) * T_COUNT
                    elif (S_BASE <= a < S_BASE + S_COUNT and (a - S_BASE) % T_COUNT == 0
                          and T_BASE < c < T_BASE + T_COUNT):
                        composite = a + (c - T_BASE)
                    else:
                        composite = pairs.get((a, c), 0)
                    if composite:
                        out[starter] = composite
                        continue
            if cls == 0:
                starter, last = len(out), -1
            else:
                last = cls
            out.append(c)
        return out

    unstable = set(ccc) | seconds
    for cp in decomposition:
        chars = full_decomposition(cp, decomposition)
        if chars[0] in seconds or compose(chars) != [cp]:
            unstable.add(cp)
    # The combining marks among them that compose with nothing and have no
    # decomposition: NFC changes a text of stable characters and such marks
    # only by putting marks in canonical order, so text whose marks already
    # stand in order of their class is NFC as it stands.
    plain = {cp for cp in ccc if cp not in seconds and cp not in decomposition}
    return unstable, plain


def combining_runs(ccc):
    """Runs (first, last, class) of consecutive code points of one class."""
    runs = []
    for cp in sorted(ccc):
        if runs and runs[-1][1] == cp - 1 and runs[-1][2] == ccc[cp]:
            runs[-1][1] = cp
        else:
            runs.append([cp, cp, ccc[cp]])
    return runs


def read_special_lower(path):
    """Unconditional lower-case mappings (entries without a condition list)."""
    special = {}
    for fields in data_lines(path):
        # code; lower; title; upper; [condition_list;] -- a trailing ';'
        # leaves an empty last field.
        conditions = fields[4] if len(fields) > 4 else ""
        if conditions:
            continue
        special[int(fields[0], 16)] = tuple(int(x, 16) for x in fields[1].split())
    return special


def read_property(path, name):
    cps = set()
    for fields in data_lines(path):
        if fields[1] == name:
            lo, hi = code_range(fields[0])
            cps.update(range(lo, hi + 1))
    if not cps:
        sys.exit(f"{path}: property {name} not found")
    return cps


def split_blocks(values, shift):
    """Cuts values into blocks of 1 << shift, storing identical ones once.

    Returns (block number per block position, concatenated unique blocks).
    """
    size = 1 << shift
    assert len(values) % size == 0
    blocks = {}
    upper = []
    lower = []
    for start in range(0, len(values), size):
        block = tuple(values[start:start + size])
        if block not in blocks:
            blocks[block] = len(blocks)
            lower.extend(block)
        upper.append(blocks[block])
    return upper, lower


def int_type(values):
    top = max(values)
    if top < 1 << 8:
        return "std::uint8_t", 1
    if top < 1 << 16:
        return "std::uint16_t", 2
    return "std::uint32_t", 4


def lower_runs(lower):
    """Groups single-code-point mappings into (first, last, step, delta) runs."""
    runs = []
    for cp in sorted(lower):
        delta = lower[cp] - cp
        if runs:
            first, last, step, d = runs[-1]
            if d == delta:
                gap = cp - last
                if (step == 0 and gap in (1, 2)) or gap == step:
                    runs[-1] = (first, cp, gap, d)
                    continue
        runs.append((cp, cp, 0, delta))
    return [(first, last, step or 1, d) for first, last, step, d in runs]


def emit_array(out, ctype, name, values, per_line, fmt="{}"):
    out.append(f"inline constexpr {ctype} {name}[{len(values)}] = {{")
    for i in range(0, len(values), per_line):
        out.append("    " + ", ".join(fmt.format(v) for v in values[i:i + per_line]) + ",")
    out.append("};")


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    ucd = argv[1] if len(argv) > 1 else "/usr/share/unicode"
    output = argv[2] if len(argv) > 2 else os.path.join(here, "..", "src", "unicode_tables.inc")
    names_output = (argv[3] if len(argv) > 3
                    else os.path.join(os.path.dirname(os.path.abspath(output)), "unicode_names.inc"))

    headers = []
    versions = set()
    for name in ("SpecialCasing.txt", "PropList.txt", "DerivedCoreProperties.txt",
                 "DerivedNormalizationProps.txt"):
        header, version = file_version(os.path.join(ucd, name))
        headers.append(header)
        versions.add(version)
    if len(versions) != 1:
        sys.exit(f"UCD files disagree on the version: {sorted(versions)}")
    version = versions.pop()

    category, lower = read_unicode_data(os.path.join(ucd, "UnicodeData.txt"))
    for cp, mapping in read_special_lower(os.path.join(ucd, "SpecialCasing.txt")).items():
        if mapping == (cp,):
            lower.pop(cp, None)
        else:
            lower[cp] = mapping
    lower = {cp: m for cp, m in lower.items() if m != (cp,)}

    flags = [0] * CODE_POINTS
    for bit, (_, filename, prop) in enumerate(PROPERTIES):
        for cp in read_property(os.path.join(ucd, filename), prop):
            flags[cp] |= 1 << (5 + bit)
    for cp in lower:
        flags[cp] |= 1 << LOWER_MAPS_BIT
    ccc, decomposition = read_normalization_data(os.path.join(ucd, "UnicodeData.txt"))
    excluded = set(read_property(os.path.join(ucd, "DerivedNormalizationProps.txt"),
                                 "Full_Composition_Exclusion"))
    compositions = sorted((m[0], m[1], cp) for cp, m in decomposition.items()
                          if len(m) == 2 and cp not in excluded)
    unstable, plain = nfc_unstable(ccc, decomposition, compositions)
    for cp in unstable:
        flags[cp] |= 1 << NFC_UNSTABLE_BIT
    for cp in plain:
        flags[cp] |= 1 << NFC_PLAIN_MARK_BIT

    # The sigma rule in unicode.cpp is written for these two facts.
    assert lower[0x03A3] == (0x03C3,)
    assert all(len(lower[cp]) == 1 for cp in lower if cp < 0x100)

    records_of = [category[cp] | flags[cp] for cp in range(CODE_POINTS)]
    records = sorted(set(records_of))
    index = {r: i for i, r in enumerate(records)}
    values = [index[r] for r in records_of]

    best = None
    for shift3 in SHIFTS:
        mid, stage3 = split_blocks(values, shift3)
        for shift2 in SHIFTS:
            stage1, stage2 = split_blocks(mid, shift2)
            stages = (stage1, stage2, stage3)
            size = sum(len(st) * int_type(st)[1] for st in stages)
            if best is None or size < best[0]:
                best = (size, shift2, shift3, stages)
    _, shift2, shift3, (stage1, stage2, stage3) = best
    latin1 = records_of[:0x100]

    single = {cp: m[0] for cp, m in lower.items() if len(m) == 1}
    multi = {cp: m for cp, m in lower.items() if len(m) > 1}
    runs = lower_runs(single)
    assert all(len(m) <= 3 for m in multi.values())
    assert all(abs(d) < 1 << 31 and last - first < 1 << 16 for first, last, _, d in runs)

    out = [
        f"// Generated by tools/gen_unicode.py from the Unicode Character Database {version}",
        "// (UnicodeData.txt, " + ", ".join(headers) + ").",
        "// Do not edit; rerun the generator instead.",
        "//",
        "// Record bits: 0-4 general category (order of unicode::Category), then",
        "// " + ", ".join(name for name, _, _ in PROPERTIES) + ", LowerMaps.",
        "",
        "namespace zelvo::unicode::tables {",
        "",
        f'inline constexpr char kUnicodeVersion[] = "{version}";',
        "",
        "inline constexpr std::uint16_t kCategoryMask = 0x1F;",
    ]
    for bit, (name, _, _) in enumerate(PROPERTIES):
        out.append(f"inline constexpr std::uint16_t kFlag{name} = 1u << {5 + bit};")
    out.append(f"inline constexpr std::uint16_t kFlagLowerMaps = 1u << {LOWER_MAPS_BIT};")
    out.append(f"inline constexpr std::uint16_t kFlagNfcUnstable = 1u << {NFC_UNSTABLE_BIT};")
    out.append(f"inline constexpr std::uint16_t kFlagNfcPlainMark = 1u << {NFC_PLAIN_MARK_BIT};")
    out.append("")
    emit_array(out, "std::uint16_t", "kLatin1", latin1, 12, "0x{:04X}")
    out.append("")
    out.append(f"inline constexpr unsigned kShift2 = {shift2};")
    out.append(f"inline constexpr unsigned kShift3 = {shift3};")
    out.append(f"inline constexpr char32_t kMask2 = {(1 << shift2) - 1};")
    out.append(f"inline constexpr char32_t kMask3 = {(1 << shift3) - 1};")
    out.append("")
    emit_array(out, "std::uint16_t", "kRecords", records, 12, "0x{:04X}")
    out.append("")
    for name, st in (("kStage1", stage1), ("kStage2", stage2), ("kStage3", stage3)):
        emit_array(out, int_type(st)[0], name, st, 24)
        out.append("")
    out.append("// Single-code-point lower-case mappings: for first <= c <= last with")
    out.append("// (c - first) % step == 0, the lower case of c is c + delta.")
    out.append("struct LowerRun {")
    out.append("  char32_t first;")
    out.append("  std::uint16_t span;  // last - first")
    out.append("  std::uint8_t step;")
    out.append("  std::int32_t delta;")
    out.append("};")
    out.append(f"inline constexpr LowerRun kLowerRuns[{len(runs)}] = {{")
    for first, last, step, delta in runs:
        out.append(f"    {{0x{first:04X}, {last - first}, {step}, {delta}}},")
    out.append("};")
    out.append("")
    out.append("// Lower-case mappings to several code points (unused slots are 0).")
    out.append("struct LowerSpecial {")
    out.append("  char32_t code_point;")
    out.append("  char32_t lower[3];")
    out.append("};")
    out.append(f"inline constexpr LowerSpecial kLowerSpecial[{len(multi)}] = {{")
    for cp in sorted(multi):
        m = list(multi[cp]) + [0] * (3 - len(multi[cp]))
        out.append(f"    {{0x{cp:04X}, {{" + ", ".join(f"0x{x:04X}" for x in m) + "}},")
    out.append("};")
    out.append("")
    assert all(len(m) <= 2 for m in decomposition.values())
    ccc_runs = combining_runs(ccc)
    out.append("// Runs of code points with one non-zero canonical combining class.")
    out.append("struct CombiningRun {")
    out.append("  char32_t first;")
    out.append("  char32_t last;")
    out.append("  std::uint8_t ccc;")
    out.append("};")
    out.append(f"inline constexpr CombiningRun kCombiningClass[{len(ccc_runs)}] = {{")
    for first, last, c in ccc_runs:
        out.append(f"    {{0x{first:04X}, 0x{last:04X}, {c}}},")
    out.append("};")
    out.append("")
    out.append("// Canonical decompositions, one level (second is 0 for a singleton).")
    out.append("struct Decomposition {")
    out.append("  char32_t code_point;")
    out.append("  char32_t first;")
    out.append("  char32_t second;")
    out.append("};")
    out.append(f"inline constexpr Decomposition kDecompositions[{len(decomposition)}] = {{")
    for cp in sorted(decomposition):
        m = decomposition[cp] + (0,) * (2 - len(decomposition[cp]))
        out.append(f"    {{0x{cp:04X}, 0x{m[0]:04X}, 0x{m[1]:04X}}},")
    out.append("};")
    out.append("")
    out.append("// Primary composites, sorted by (first, second).")
    out.append("struct Composition {")
    out.append("  char32_t first;")
    out.append("  char32_t second;")
    out.append("  char32_t composite;")
    out.append("};")
    out.append(f"inline constexpr Composition kCompositions[{len(compositions)}] = {{")
    for a, b, cp in compositions:
        out.append(f"    {{0x{a:04X}, 0x{b:04X}, 0x{cp:04X}}},")
    out.append("};")
    out.append("")
    out.append("}  // namespace zelvo::unicode::tables")
    out.append("")

    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out))

    sizes = {
        "kLatin1": len(latin1) * 2,
        "kRecords": len(records) * 2,
        "kStage1": len(stage1) * int_type(stage1)[1],
        "kStage2": len(stage2) * int_type(stage2)[1],
        "kStage3": len(stage3) * int_type(stage3)[1],
        "kLowerRuns": len(runs) * 12,
        "kLowerSpecial": len(multi) * 16,
        "kCombiningClass": len(ccc_runs) * 12,
        "kDecompositions": len(decomposition) * 12,
        "kCompositions": len(compositions) * 12,
    }
    print(f"Unicode {version}, shifts {shift2}/{shift3}: "
          + ", ".join(f"{k} {v} B" for k, v in sizes.items())
          + f", total {sum(sizes.values())} B", file=sys.stderr)
    write_names(ucd, names_output, version)


def read_names(path):
    """({cp: name} of every character with its own name, [(first, last,
    prefix)] of the ranges named by rule)."""
    names, ranges = {}, []
    range_start = None
    for fields in data_lines(path):
        cp, name = int(fields[0], 16), fields[1]
        if name.endswith(", First>"):
            range_start = cp
            continue
        if name.endswith(", Last>"):
            label = name[1:-len(", Last>")]
            if label.startswith("CJK Ideograph"):
                ranges.append((range_start, cp, "CJK UNIFIED IDEOGRAPH-"))
            elif label.startswith("Tangut Ideograph"):
                ranges.append((range_start, cp, "TANGUT IDEOGRAPH-"))
            elif label == "Hangul Syllable":
                ranges.append((range_start, cp, "HANGUL SYLLABLE "))
            range_start = None
            continue
        if not name.startswith("<"):
            names[cp] = name
    return names, ranges


def read_jamo(path):
    """The short names of the leading consonants, vowels and trailing
    consonants of Hangul syllables, in order."""
    short = {int(f[0], 16): f[1] for f in data_lines(path)}
    lead = [short.get(L_BASE + i, "") for i in range(L_COUNT)]
    vowel = [short.get(V_BASE + i, "") for i in range(V_COUNT)]
    trail = [""] + [short.get(T_BASE + i, "") for i in range(1, T_COUNT)]
    return lead, vowel, trail


def c_string_lines(text, width=100):
    return [f'    "{text[i:i + width]}"' for i in range(0, len(text), width)] or ['    ""']


def byte_lines(values, per_line=24):
    return ["    " + ", ".join(str(v) for v in values[i:i + per_line]) + ","
            for i in range(0, len(values), per_line)]


def write_names(ucd, output, version):
    names, ranges = read_names(os.path.join(ucd, "UnicodeData.txt"))
    lead, vowel, trail = read_jamo(os.path.join(ucd, "Jamo.txt"))
    split = {}
    counts = {}
    for cp, name in names.items():
        words = name.split(" ")
        suffix = f"-{cp:04X}"
        if words[-1].endswith(suffix) and words[-1] != suffix:
            words[-1] = words[-1][:-len(suffix)]
            words.append(None)  # word 0: "-" and the code point
        split[cp] = words
        for w in words:
            counts[w] = counts.get(w, 0) + 1
    counts.pop(None, None)
    order = [None] + sorted(counts, key=lambda w: (-counts[w], w))
    number = {w: i for i, w in enumerate(order)}
    assert len(order) <= 127 + 128 * 256

    tokens = bytearray()
    runs = []  # [first, count, offset]
    for cp in sorted(split):
        if runs and runs[-1][0] + runs[-1][1] == cp:
            runs[-1][1] += 1
        else:
            runs.append([cp, 1, len(tokens)])
        for w in split[cp]:
            n = number[w]
            if n < 127:
                tokens.append(n + 1)
            else:
                n -= 127
                tokens += bytes([128 + (n >> 8), n & 0xFF])
        tokens.append(0)
    assert max(r[1] for r in runs) < 65536

    words = order[1:]
    starts = [0, 0]
    for w in words:
        starts.append(starts[-1] + len(w))
    text = "".join(words)

    out = [
        f"// Generated by tools/gen_unicode.py from the Unicode Character Database {version}",
        "// (UnicodeData.txt, Jamo.txt).",
        "// Do not edit; rerun the generator instead.",
        "//",
        "// Character names: see the generator's docstring for the encoding.",
        "#pragma once",
        "",
        "#include <cstdint>",
        "",
        "namespace zelvo::unicode::names {",
        "",
        f"inline constexpr char kNameWords[] =",
        *c_string_lines(text),
        ";",
        "",
        f"inline constexpr std::uint32_t kNameWordStart[{len(starts)}] = {{",
        *byte_lines(starts, 12),
        "};",
        "",
        f"inline constexpr std::uint8_t kNameTokens[{len(tokens)}] = {{",
        *byte_lines(list(tokens), 32),
        "};",
        "",
        "struct NameRun {",
        "  char32_t first;",
        "  std::uint32_t count;",
        "  std::uint32_t offset;  // into kNameTokens",
        "};",
        f"inline constexpr NameRun kNameRuns[{len(runs)}] = {{",
        *(f"    {{0x{a:04X}, {b}, {c}}}," for a, b, c in runs),
        "};",
        "",
        "struct NameRange {",
        "  char32_t first;",
        "  char32_t last;",
        "  const char* prefix;  // \"HANGUL SYLLABLE \" is followed by the jamo names",
        "};",
        f"inline constexpr NameRange kNameRanges[{len(ranges)}] = {{",
        *(f'    {{0x{a:04X}, 0x{b:04X}, "{p}"}},' for a, b, p in ranges),
        "};",
        "",
        "inline constexpr const char* kJamoL[] = {" + ", ".join(f'"{x}"' for x in lead) + "};",
        "inline constexpr const char* kJamoV[] = {" + ", ".join(f'"{x}"' for x in vowel) + "};",
        "inline constexpr const char* kJamoT[] = {" + ", ".join(f'"{x}"' for x in trail) + "};",
        "",
        "}  // namespace zelvo::unicode::names",
        "",
    ]
    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out))
    size = len(text) + 1 + 4 * len(starts) + len(tokens) + 12 * len(runs)
    print(f"names: {len(names)} named characters, {len(words)} words, "
          f"{len(tokens)} token bytes, {len(runs)} runs: {size} B", file=sys.stderr)


if __name__ == "__main__":
    main(sys.argv)
