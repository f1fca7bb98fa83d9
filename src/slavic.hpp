// What several Slavic conjugators share: the apostrophe of Belarusian and
// Ukrainian, and the index from the bare verbs of a table's compounds to
// their rows (Belarusian, Ukrainian).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "unicode.hpp"

namespace zelvo::slavic {

// `text` with ’ (U+2019) and the modifier letter ʼ (U+02BC) written as the
// plain apostrophe ', as the tables write it; a text without them is copied
// as it is.
std::string plain_apostrophe(std::string_view text);


// A language's verbal prefixes and the chains of two of them that it
// allows (joins(a, b): пона-, перада-), as one set, so that whether a text
// is one or two prefixes is one lookup.  Built once per language, as a
// function-local static.
class PrefixChains {
 public:
  template <std::size_t N, typename Joins>
  PrefixChains(const std::array<std::string_view, N>& prefixes, Joins&& joins)
      : set_(prefixes.begin(), prefixes.end()) {
    joined_.reserve(N * N);  // never reallocated: the set holds views into it
    for (std::string_view a : prefixes) {
      for (std::string_view b : prefixes) {
        if (!joins(a, b)) continue;
        joined_.push_back(std::string(a) + std::string(b));
        set_.insert(joined_.back());
      }
    }
  }
  PrefixChains(const PrefixChains&) = delete;
  PrefixChains& operator=(const PrefixChains&) = delete;

  bool contains(std::string_view p) const { return set_.contains(p); }

 private:
  std::vector<std::string> joined_;
  std::unordered_set<std::string_view> set_;
};

// A compound of a table's verb (видати, запячы): the key, its row and the
// prefix before the bare verb.
template <typename Row>
struct Compound {
  std::string_view key;
  const Row* row;
  std::string_view prefix;
};

// The bare verbs of the table's compounds: for a key that is a prefix
// before a verb without a row (is_compound(prefix, verb)), that verb -> the
// key's row and its prefix; among several compounds the first key in byte
// order.  The keys are views into text that lives as long as the process.
template <typename Table, typename IsCompound>
std::unordered_map<std::string_view, Compound<typename Table::mapped_type>> compound_index(
    const Table& table, IsCompound&& is_compound) {
  std::unordered_map<std::string_view, Compound<typename Table::mapped_type>> out;
  for (const auto& [key, row] : table) {
    for (std::size_t pos = 1; pos + 1 < key.size(); ++pos) {
      if ((static_cast<unsigned char>(key[pos]) & 0xC0) == 0x80) continue;
      const std::string_view verb = key.substr(pos);
      if (table.contains(verb) || !is_compound(key.substr(0, pos), verb)) continue;
      const Compound<typename Table::mapped_type> c{key, &row, key.substr(0, pos)};
      auto [it, fresh] = out.try_emplace(verb, c);
      if (!fresh && key < it->second.key) it->second = c;
    }
  }
  return out;
}

}  // namespace zelvo::slavic
