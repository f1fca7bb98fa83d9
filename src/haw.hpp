// Hawaiian: verbs do not inflect for person or tense; the table holds the
// derived causative, reduplicated and passive stems.  The rules prefix hoʻo-,
// write the stem twice and suffix -ʻia; lexicalised causatives (where hoʻo-
// fuses with the stem or the causative is built on a reduplicated stem) come
// from a small override table.  The ʻokina is U+02BB; the stem is taken as
// written, without case folding.
//
//   zelvo.conjugate("hana", "haw").causative -> "hoʻohana"
//   zelvo.conjugate("hele", "haw").passive -> "heleʻia"
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "language.hpp"
#include "lexicon.hpp"
#include "python/class_spec.hpp"

namespace zelvo::haw {

struct Error {
  std::string message() const { return "not a Hawaiian verb stem"; }
};

// The override table's columns: the causative, the reduplicated stem, the
// passive.
inline constexpr std::array<std::string_view, 3> kTags = {"V;CAUS", "V;RDP", "V;PASS"};
using Columns = std::array<std::optional<std::string_view>, kTags.size()>;

// The override table: stem -> its cells in the order of kTags, parsed on
// first use.
const lexicon::ColumnTable<kTags.size()>& overrides();

struct Verb {
  std::string stem;
  // The stem's row of the override table, or nullptr; the table lives as
  // long as the process.
  const Columns* row = nullptr;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);
};

struct Table {
  std::string stem;
  std::optional<std::string> causative;
  std::optional<std::string> reduplicated;
  std::optional<std::string> passive;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = haw::Verb;
  using Table = haw::Table;
  using Error = haw::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape = "a Hawaiian verb stem is one word with a letter";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::haw
