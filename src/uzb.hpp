// Uzbek: the third persons only, singular and plural, of the present, past,
// future and aorist, and of the imperative.  Every cell is named by its
// UniMorph feature tag: the verb's row of the override table supplies it
// when it has one, else a handful of suffix rules builds it.
#pragma once

#include <array>
#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language.hpp"
#include "lexicon.hpp"
#include "python/class_spec.hpp"
#include "turkic.hpp"

namespace zelvo::uzb {

struct Error {
  std::string message() const { return "not an Uzbek infinitive"; }
};

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 11> kTags = {
    "V;PRS;3;SG", "V;PRS;3;PL", "V;PST;3;SG", "V;PST;3;PL", "V;FUT;3;SG", "V;FUT;3;PL",
    "V;AOR;3;SG", "V;AOR;3;PL", "V;IMP;3;SG", "V;IMP;3;PL", "V;NFIN",
};

// The columns of each row of the table.
inline constexpr lexicon::TagRange kPresent{0, 2}, kPast{2, 2}, kFuture{4, 2}, kAorist{6, 2},
    kImperative{8, 2};

// The override table by column (parsed on first use): a row's override of
// each column of kTags, or nothing where the rules build the cell.
const lexicon::ColumnTable<kTags.size()>& override_columns();
using Columns = lexicon::ColumnTable<kTags.size()>::mapped_type;

// A verb as read: its infinitive, in lower case, its apostrophes written ʻ
// and ʼ (javob bermoq: a compound's words stand in front of every form,
// javob beradi), and its row of the override table.
struct Verb : turkic::Entry<Columns> {
  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // The rule-built form of the column `column` of kTags, without the words
  // of a compound in front.
  std::optional<std::string> cell(std::size_t column) const;
};

// Every row is [3sg, 3pl].
struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 2> present;
  std::array<std::optional<std::string>, 2> past;
  std::array<std::optional<std::string>, 2> future;
  std::array<std::optional<std::string>, 2> aorist;
  std::array<std::optional<std::string>, 2> imperative;

  static Table build(const Verb& verb);
};

struct Language {
  // Capitals are lowered before the verb is read (Oʻqimoq is oʻqimoq).
  static constexpr Case kCase = Case::Lower;
  using Verb = uzb::Verb;
  using Table = uzb::Table;
  using Error = uzb::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape = "an Uzbek infinitive ends in -moq after a stem";
  static const python::ClassSpec& class_spec();
  // A verb with a row of the override table, or one the Uzbek source lists
  // (its apostrophes written ' there), is known; a compound when it or its
  // verb is.
  static bool known(const Verb& verb);
};

}  // namespace zelvo::uzb
