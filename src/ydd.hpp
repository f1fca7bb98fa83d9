// Yiddish, in Hebrew script: the present in six persons, the two imperatives
// and both participles.  Every cell is named by its feature tag: the verb's
// row of the override table supplies it when it has one (strong verbs and
// their compounds, the irregular ones), else the weak rules build it from
// the stem of the infinitive in -ן/-ען, with final letter forms at the end
// of a word and גע- inside a separable prefix.  A form the verb lacks is
// absent.
//
//   zelvo.conjugate("לעבן", "ydd").present[2] -> "לעבט"
//   zelvo.conjugate("אויסלערנען", "ydd").past_participle -> "אויסגעלערנט"
#pragma once

#include <array>
#include <cstddef>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "lexicon.hpp"
#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::ydd {

struct Error {
  std::string message() const { return "not a Yiddish infinitive"; }
};

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 11> kTags = {
    "V;PRS;1;SG", "V;PRS;2;SG", "V;PRS;3;SG", "V;PRS;1;PL", "V;PRS;2;PL", "V;PRS;3;PL",
    "V;IMP;2;SG", "V;IMP;2;PL", "V.PTCP;PRS", "V.PTCP;PST", "V;NFIN",
};

// The columns of each row of the table.
inline constexpr lexicon::TagRange kPresent{0, 6}, kImperative{6, 2};

// The override table laid out by column: the override of each column of kTags,
// or nothing where the rules build the cell (parsed on first use).
using Columns = std::array<std::optional<std::string_view>, kTags.size()>;
const std::unordered_map<std::string_view, Columns>& override_columns();

// The separable prefixes, longest (in bytes) first; each spelled with a
// final letter also comes in its medial spelling, as written inside a
// compound (אַרײַן, אַרײַנ).  Built once.
std::span<const std::string_view> separable_prefixes();

// The stem of an infinitive: לעבן -> לעב, לייענען -> לייענ, זען -> זע,
// בויען -> בוי, עפֿענען -> עפֿנ.
std::string stem_of(std::string_view word);

// `text` with its last letter in final form (לייענ -> לייען).
std::string finalize(std::string_view text);

struct Verb {
  std::string infinitive;
  // The row of the override table for the infinitive (nullptr when it has
  // none); the table lives as long as the process.
  const Columns* row;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // The cell of the column `column` of kTags, given the infinitive's stem
  // (stem_of(infinitive), worked out once for all cells): its override,
  // else the rule-built form.
  std::optional<std::string> form_at(std::size_t column, std::string_view stem) const;

 private:
  // The rule-built form of the column `column` of kTags.
  std::string rule(std::size_t column, std::string_view stem) const;
};

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
  std::optional<std::string> present_participle;
  std::optional<std::string> past_participle;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = ydd::Verb;
  using Table = ydd::Table;
  using Error = ydd::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape = "a Yiddish infinitive ends in -ן or -ען";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::ydd
