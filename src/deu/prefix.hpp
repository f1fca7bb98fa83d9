// Verb prefixes: the table of separable and inseparable prefixes, the
// search that splits a prefixed verb into prefix and base, and the test
// that a split-off base is a believable verb.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "deu/lexicon.hpp"
#include "deu/separability.hpp"

namespace zelvo::deu {

// Whether `base` is believable as the verb after a prefix: a tabulated
// verb, a lexicon verb, or a regular infinitive with a long enough stem
// that holds a vowel (so bereiten splits, beten does not).
bool plausible_base(std::string_view base, const lexicon::Lexicon& lex);
bool plausible_base(std::string_view base);

}  // namespace zelvo::deu

namespace zelvo::deu::prefix {

struct Prefix {
  std::string_view text;
  Separability separability;
};

// The 212 prefixes, longest (in bytes) first; equal lengths keep their
// listed order, so "überein" is tried before "über".
std::span<const Prefix> table();

struct Split {
  std::string_view prefix;
  Separability separability;
  std::string_view base;
};

// The prefixes of the table that start with byte `b`, in table order.
std::span<const Prefix> starting_with(unsigned char b);

// The first prefix of the table that begins `word` and leaves a rest that
// `plausible` accepts.
template <typename Plausible>
std::optional<Split> split(std::string_view word, Plausible&& plausible) {
  if (word.empty()) return std::nullopt;
  for (const Prefix& p : starting_with(static_cast<unsigned char>(word.front()))) {
    if (word.starts_with(p.text)) {
      const std::string_view rest = word.substr(p.text.size());
      if (plausible(rest)) return Split{p.text, p.separability, rest};
    }
  }
  return std::nullopt;
}

}  // namespace zelvo::deu::prefix
