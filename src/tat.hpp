// Tatar verbs are cited by the verbal noun in -у/-ү.  The table holds the
// present, past, future and conditional in six persons, and the imperative.
// Every cell is named by its UniMorph feature tag: the verb's row of the
// override table supplies it when it has one, else a rule set with
// back/front vowel harmony and voicing of the past suffix builds it.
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

namespace zelvo::tat {

struct Error {
  std::string message() const { return "not a Tatar verbal noun"; }
};

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 27> kTags = {
    "V;PRS;1;SG", "V;PRS;2;SG", "V;PRS;3;SG", "V;PRS;1;PL", "V;PRS;2;PL", "V;PRS;3;PL",
    "V;PST;1;SG", "V;PST;2;SG", "V;PST;3;SG", "V;PST;1;PL", "V;PST;2;PL", "V;PST;3;PL",
    "V;FUT;1;SG", "V;FUT;2;SG", "V;FUT;3;SG", "V;FUT;1;PL", "V;FUT;2;PL", "V;FUT;3;PL",
    "V;COND;1;SG", "V;COND;2;SG", "V;COND;3;SG", "V;COND;1;PL", "V;COND;2;PL", "V;COND;3;PL",
    "V;IMP;2;SG", "V;IMP;2;PL", "V;NFIN",
};

// The columns of each row of the table.
inline constexpr lexicon::TagRange kPresent{0, 6}, kPast{6, 6}, kFuture{12, 6},
    kConditional{18, 6}, kImperative{24, 2};

// The override table by column (parsed on first use): a row's override of
// each column of kTags, or nothing where the rules build the cell.
const lexicon::ColumnTable<kTags.size()>& override_columns();
using Columns = lexicon::ColumnTable<kTags.size()>::mapped_type;

// A verb as read: its verbal noun (ярдәм итү: a compound's words stand in
// front of every form, ярдәм итәм), its row of the override table, and
// its stem.
struct Verb : turkic::Entry<Columns> {
  // The verb's stem: without -у/-ү, a hidden ы/е restored (уку: укы); a
  // stem in -ю ends in й (кую: куй).  Empty when the verb has none.
  std::string stem;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // The stem's harmony and tense bases, which every rule-built cell reads.
  struct Shape;
  // The rule-built form of the column `column` of kTags (not the verbal noun's).
  std::optional<std::string> cell(std::size_t column, const Shape& shape) const;
};

struct Table {
  std::string infinitive;  // the verbal noun
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> past;
  std::array<std::optional<std::string>, 6> future;
  std::array<std::optional<std::string>, 6> conditional;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]

  static Table build(const Verb& verb);
};

struct Language {
  // Capitals are lowered before the verb is read (УКУ is уку).
  static constexpr Case kCase = Case::Lower;
  using Verb = tat::Verb;
  using Table = tat::Table;
  using Error = tat::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Tatar verbal noun ends in -у, -ү or -ю after a stem";
  static const python::ClassSpec& class_spec();
  // A verb with a row of the override table is known (the Tatar source
  // lists Latin-script verbs, none of which this Cyrillic table can be asked).
  static bool known(const Verb& verb);
};

}  // namespace zelvo::tat
