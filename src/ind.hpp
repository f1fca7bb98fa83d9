// Indonesian: the affixed forms of a root — three active (meN-), three
// passive (di-) and three derived (ter-, ber-).  Everything is built by
// rule; the nasal of meN- and whether the root's first consonant k, p, s or
// t gives way to it depend on the root's shape.  A small override table
// replaces single cells.
//
//   zelvo.conjugate("tulis", "ind").active[0] -> "menulis"
//   zelvo.conjugate("ajar", "ind").derived[2] -> "belajar"
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language.hpp"
#include "lexicon.hpp"
#include "python/class_spec.hpp"

namespace zelvo::ind {

struct Error {
  std::string message() const { return "not an Indonesian verb root"; }
};

// The override table: root -> (feature tag -> form), parsed on first use.
const lexicon::GroupedTable& overrides();

// The active verb in meN-: "tulis" -> "menulis", "baca" -> "membaca",
// "klik" -> "mengklik", "cat" -> "mengecat".
std::string men_form(std::string_view root);

// The ber- verb: "jalan" -> "berjalan", "rasa" -> "berasa", "ajar" ->
// "belajar".
std::string ber_form(std::string_view root);

// The ter- form: "tulis" -> "tertulis", "rasa" -> "terasa".
std::string ter_form(std::string_view root);

// The spellings a root's cell may take for a feature tag, the usual one
// first.
std::vector<std::string> productive(std::string_view root, std::string_view tag);

struct Verb {
  std::string root;
  // The root's row of the override table (empty when it has none); the
  // table lives as long as the process.
  const lexicon::CellMap* cells;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // The override for the tag, else the first candidate of `productive`.
  std::optional<std::string> form(std::string_view tag) const;
};

struct Table {
  std::string root;
  std::array<std::optional<std::string>, 3> active;  // [meN-, meN-…-kan, meN-…-i]
  std::array<std::optional<std::string>, 3> passive;  // [di-, di-…-kan, di-…-i]
  std::array<std::string, 3> derived;  // [ter-, ter-…-kan, ber-]

  static Table build(const Verb& verb);
};

struct Language {
  static constexpr bool kBuilt = true;
  using Verb = ind::Verb;
  using Table = ind::Table;
  using Error = ind::Error;
  static constexpr Case kCase = Case::Lower;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::ind
