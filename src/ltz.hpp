// Luxembourgish: the present in six persons, the two imperatives and the
// past participle.  Every cell is named by its feature tag: the verb's row
// of the override table supplies it when it has one (the strong and
// irregular verbs, the separable ones), else the weak rules build it from
// the stem of an infinitive in -en or -ën.  A form the verb lacks is absent.
//
//   zelvo.conjugate("spillen", "ltz").present[2] -> "spillt"
//   zelvo.conjugate("spillen", "ltz").past_participle -> "gespillt"
#pragma once

#include <array>
#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "lexicon.hpp"
#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::ltz {

struct Error {
  std::string message() const { return "not a Luxembourgish infinitive"; }
};

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 10> kTags = {
    "V;NFIN", "V;IND;PRS;SG;1", "V;IND;PRS;SG;2", "V;IND;PRS;SG;3", "V;IND;PRS;PL;1",
    "V;IND;PRS;PL;2", "V;IND;PRS;PL;3", "V;IMP;2;SG", "V;IMP;2;PL", "V.PTCP;PST",
};

// The columns of each row of the table.
inline constexpr lexicon::TagRange kPresent{1, 6}, kImperative{7, 2};

// The override table laid out by column: the override of each column of kTags,
// or nothing where the rules build the cell (parsed on first use).
using Columns = std::array<std::optional<std::string_view>, kTags.size()>;
const std::unordered_map<std::string_view, Columns>& override_columns();

// `text` with a final "t", added unless it is there already (spillt, but
// waart: the stem's t is the ending's).
std::string plus_t(std::string_view text);

struct Verb {
  std::string infinitive;
  // The row of the override table for the infinitive (nullptr when it has
  // none); the table lives as long as the process.
  const Columns* row;
  // The length in bytes of the stem the weak rules build on (the infinitive
  // without -en or -ën), or npos when the infinitive has no such ending.
  std::size_t stem_size;
  // The length in bytes of the separable prefix that the rules split off
  // (opraumen: 2), or 0; found once per verb, as every rule-built cell needs it.
  std::size_t prefix_size = 0;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // The cell of the column `column` of kTags: its override, else the
  // rule-built form.
  std::optional<std::string> form_at(std::size_t column) const;

 private:
  // The rule-built form of the column `column` of kTags.
  std::optional<std::string> rule(std::size_t column) const;
};

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
  std::optional<std::string> past_participle;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = ltz::Verb;
  using Table = ltz::Table;
  using Error = ltz::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static constexpr Case kCase = Case::Lower;
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape = "a Luxembourgish infinitive ends in -en or -ën";
  static const python::ClassSpec& class_spec();
  // Luxembourgish has no source list of verbs: a verb is known when the
  // override table has its row (separable verbs have rows of their own).
  static bool known(const Verb& verb) { return verb.row != nullptr; }
};

}  // namespace zelvo::ltz
