// The German exception lexicon (data/deu/lexicon.tsv): principal parts of
// the strong, mixed and preterite-present verbs, auxiliary overrides, weak
// verbs the rules would get wrong, and prefix overrides.  One table, eight
// TAB-separated columns:
//
//   infinitive  class  pres  pret  konj2  part2  imp  aux
//
// Parsed once, on the first German request, into five maps whose keys and
// values are views into the embedded text.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "deu/separability.hpp"

namespace zelvo::deu::lexicon {

enum class VerbClass : std::uint8_t { Strong = 0, Mixed = 1, PreteritePresent = 2 };

// One strong, mixed or preterite-present verb.
struct LexEntry {
  std::optional<std::string_view> pres;  // 2nd/3rd singular stem; full singular stem for p
  std::string_view pret;                 // preterite stem
  std::string_view konj2;                // Konjunktiv II stem
  std::string_view part2;                // past participle
  std::optional<std::string_view> imp;   // singular imperative
  bool aux;                              // true: "sein"
  VerbClass verb_class;
};

// Where a prefixed verb splits, when the prefix search would get it wrong.
struct DualOverride {
  std::string_view prefix;  // may be empty
  prefix::Separability separability;
  bool weak;  // the base is conjugated as a weak verb
  std::optional<std::string_view> participle;
};

struct Lexicon {
  std::unordered_map<std::string_view, LexEntry> entries;
  std::unordered_set<std::string_view> weak;
  std::unordered_map<std::string_view, DualOverride> dual;
  std::unordered_map<std::string_view, bool> aux;  // true: "sein"
  std::unordered_map<std::string_view, std::string_view> weak_imp;

  const LexEntry* lookup(std::string_view infinitive) const;
  std::optional<bool> aux_override(std::string_view infinitive) const;
  const DualOverride* dual_override(std::string_view infinitive) const;
  std::optional<std::string_view> weak_imp_override(std::string_view infinitive) const;
  bool is_weak(std::string_view infinitive) const;
};

// A field as an optional value: absent for exactly "-".
inline std::optional<std::string_view> opt(std::string_view field) {
  if (field == "-") return std::nullopt;
  return field;
}

// Parses a table text; the result holds views into `text`, which must
// outlive it.  A line that breaks the format is a defect of the table and
// yields its message.
std::expected<Lexicon, std::string> parse(std::string_view text);

// The shipped lexicon, parsed on first use.  A defective table throws
// std::runtime_error: an internal error, never the German ValueError.
const Lexicon& lexicon();

// Lookups in the shipped lexicon.
const LexEntry* lookup(std::string_view infinitive);
std::optional<bool> aux_override(std::string_view infinitive);
const DualOverride* dual_override(std::string_view infinitive);
std::optional<std::string_view> weak_imp_override(std::string_view infinitive);
bool is_weak(std::string_view infinitive);

}  // namespace zelvo::deu::lexicon
