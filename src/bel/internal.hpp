// What the Belarusian sources share beyond bel.hpp: reading the letters
// in place, the prefixes of compound verbs, the override table's notes and
// compounds, and the vowel helpers of the rules.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "bel.hpp"
#include "slavic.hpp"
#include "unicode.hpp"

namespace zelvo::bel {

// Whether `w` ends with the literal `e`, compared inline at its known length
// (the rules test many endings on every verb).
template <std::size_t N>
[[gnu::always_inline]] inline bool ends(std::string_view w, const char (&e)[N]) {
  return w.size() >= N - 1 && std::memcmp(w.data() + w.size() - (N - 1), e, N - 1) == 0;
}

// The letters of the alphabet take two bytes in UTF-8, the lead byte D0 or
// D1: the helpers below read such a pair in place and leave any other
// character to the general decoder.
inline bool is_pair(unsigned char lead, unsigned char next) {
  return (lead & 0xFE) == 0xD0 && (next & 0xC0) == 0x80;
}

// The character at byte `pos` (pos < s.size()).
inline utf8::Decoded letter_at(std::string_view s, std::size_t pos) {
  const auto* b = reinterpret_cast<const unsigned char*>(s.data());
  if (pos + 1 < s.size() && is_pair(b[pos], b[pos + 1])) {
    return {static_cast<char32_t>(((b[pos] & 0x1F) << 6) | (b[pos + 1] & 0x3F)), 2};
  }
  return utf8::decode(s, pos);
}

// The last character of `s`, or U+0000 when it is empty.
inline char32_t last_letter(std::string_view s) {
  const auto* b = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t n = s.size();
  if (n >= 2 && is_pair(b[n - 2], b[n - 1])) {
    return static_cast<char32_t>(((b[n - 2] & 0x1F) << 6) | (b[n - 1] & 0x3F));
  }
  return utf8::last_code_point(s);
}

// `s` without its last `count` characters (empty when it has fewer).
inline std::string_view drop_chars(std::string_view s, std::size_t count) {
  const auto* b = reinterpret_cast<const unsigned char*>(s.data());
  std::size_t pos = s.size();
  for (; count > 0 && pos > 0; --count) {
    if (b[pos - 1] < 0x80) pos -= 1;
    else if (pos >= 2 && is_pair(b[pos - 2], b[pos - 1])) pos -= 2;
    else pos -= utf8::decode_before(s, pos).length;
  }
  return s.substr(0, pos);
}

inline bool is_vowel(char32_t c) { return script::one_of(c, U"аеёіоуыэюя"); }

// The number of vowels (syllables) of `s`.
std::size_t syllables(std::string_view s);

// `s` with its last `from` (one letter) written `to`.
std::string replace_last(std::string_view s, std::string_view from, std::string_view to);

// The prefixes of compound verbs (забіць = за + біць).
inline constexpr std::array<std::string_view, 24> kPrefixes = {
    "вы", "да", "за", "на", "па", "пера", "пры", "пра", "ад", "аб", "пад", "над",
    "раз", "рас", "з", "с", "у", "ў", "уз", "ўз", "з'", "ад'", "раз'", "аб'",
};

// One prefix, or two of two letters or more (павы-, перада-; с + у is no
// chain: сумець is no compound of мець).
bool is_prefix_chain(std::string_view p);

// A prefix and a root that spell a compound: the prefix is a chain, and a
// prefix that ends in a consonant does not meet a root in е, ё, і, ю, я,
// which Belarusian writes with an apostrophe between (з'есці, not сесці).
bool is_compound(std::string_view prefix, std::string_view root);

// The next letter of `rest` is a consonant.
bool next_is_consonant(std::string_view rest);

// The notes of the table's rows (a column after the cells): "impf" or
// "pf" where the cells do not show the verb's aspect and the rule below
// would take it wrongly, "noimp" for a verb without an imperative, "whole"
// for a row that holds every form the verb has (быць: of the present only
// ёсць).
struct Notes {
  std::optional<bool> perfective;
  bool no_imperative = false;
  bool whole = false;  // "whole": the row is the verb's whole table (быць)
};

// The notes of the rows that have any (read with the table).
const std::unordered_map<std::string_view, Notes>& notes();

// The bare verbs of the table's compounds (пячы from запячы): that verb ->
// the compound's key, row and prefix (see slavic::compound_index).
using Compound = slavic::Compound<Columns>;

const std::unordered_map<std::string_view, Compound>& simple_verbs();

}  // namespace zelvo::bel
