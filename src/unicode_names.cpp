/*
 * Looks up a character's Unicode name from generated tables. name() first checks kNameRanges,
 * whose names are either a fixed prefix plus the hex code or, for the range starting at U+AC00, a
 * syllable name built from jamo tables. Otherwise it binary-searches kNameRuns for the run holding
 * c, steps over the encoded names of the earlier code points in that run, and expands c's token
 * sequence into words. describe() puts "U+" and the hex code before the name, or before a label
 * when the character has no name.
 */
#include "unicode_names.hpp"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "unicode.hpp"
#include "unicode_names.inc"

namespace zelvo::unicode {

namespace {

void append_hex(std::string& out, char32_t c) {
  char buffer[8];
  // Always at least four upper-case hex digits: 0x34 gives "0034". The largest code point,
  // 0x10FFFF, needs six digits plus the terminator, so it fits in the 8-byte buffer.
  const int n = std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(c));
  out.append(buffer, static_cast<std::size_t>(n));
}

// A name in the word table: its tokens from `offset` to the next 0.
std::string name_from_tokens(std::size_t offset, char32_t c) {
  using namespace names;
  std::string out;
  for (std::size_t at = offset; kNameTokens[at] != 0;) {
    std::size_t word = kNameTokens[at++];
    // A byte from 1 to 127 is a one-byte token for words 0 to 126. A byte of 128 or more starts a
    // two-byte token for word 127 and up: bytes 130, 5 give 127 + (2 << 8) + 5 = 644.
    if (word < 128) {
      word -= 1;
    } else {
      word = 127 + ((word - 128) << 8) + kNameTokens[at++];
    }
    // Word 0 stands for "-" and the code point's own hex, joined to the word before it without a
    // space.
    if (word == 0) {
      out += '-';
      append_hex(out, c);
      continue;
    }
    if (!out.empty()) out += ' ';
    out.append(kNameWords + kNameWordStart[word], kNameWordStart[word + 1] - kNameWordStart[word]);
  }
  return out;
}

std::string hangul_syllable(char32_t c) {
  using namespace names;
  constexpr char32_t kBase = 0xAC00;
  constexpr std::size_t kVowels = std::size(kJamoV), kTrails = std::size(kJamoT);
  const std::size_t index = c - kBase;
  std::string out = "HANGUL SYLLABLE ";
  // The syllable index splits as lead × (vowels × trails) + vowel × trails + trail. U+AC00 is
  // index 0 and takes the first entry of each jamo table.
  out += kJamoL[index / (kVowels * kTrails)];
  out += kJamoV[index % (kVowels * kTrails) / kTrails];
  out += kJamoT[index % kTrails];
  return out;
}

}  // namespace

std::string name(char32_t c) {
  using namespace names;
  for (const NameRange& range : kNameRanges) {
    if (c < range.first || c > range.last) continue;
    if (range.first == 0xAC00) return hangul_syllable(c);
    std::string out = range.prefix;
    append_hex(out, c);
    return out;
  }
  // The last run that starts at or before c.
  const NameRun* run = std::upper_bound(std::begin(kNameRuns), std::end(kNameRuns), c,
                                        [](char32_t x, const NameRun& r) { return x < r.first; });
  // upper_bound returns the first run starting after c. When that is the first run, c lies below
  // every run and has no name.
  if (run == std::begin(kNameRuns)) return {};
  --run;
  // The subtraction is unsigned, and c is at least run->first here, so a code point past the run's
  // count gets an empty name.
  if (c - run->first >= run->count) return {};
  // Names follow each other, each ended by a 0 token (the second byte of a
  // two-byte token may be 0 too: tokens are stepped over whole).
  std::size_t at = run->offset;
  for (char32_t k = run->first; k < c; ++k) {
    while (kNameTokens[at] != 0) at += kNameTokens[at] < 128 ? 1 : 2;
    ++at;
  }
  return name_from_tokens(at, c);
}

std::string describe(char32_t c) {
  std::string out = "U+";
  append_hex(out, c);
  out += ' ';
  if (std::string n = name(c); !n.empty()) return out + n;
  switch (category(c)) {
    case Category::Cc: return out + "<control>";
    case Category::Co: return out + "<private-use>";
    case Category::Cs: return out + "<surrogate>";
    default: break;
  }
  // The second test catches the last two code points of every plane, for example 0x1FFFF & 0xFFFE
  // == 0xFFFE.
  const bool noncharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
  return out + (noncharacter ? "<noncharacter>" : "<reserved>");
}

}  // namespace zelvo::unicode
