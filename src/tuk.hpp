// Turkmen: the present, past and aorist in six persons, and the imperative.
// Every cell is named by its UniMorph feature tag: the verb's row of the
// override table supplies it when it has one, else a rule set with
// back/front vowel harmony builds it.  A cell is None where the verb lacks
// the form.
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
#include "turkic.hpp"

namespace zelvo::tuk {

struct Error {
  std::string message() const { return "not a Turkmen infinitive"; }
};

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 21> kTags = {
    "V;PRS;1;SG", "V;PRS;2;SG", "V;PRS;3;SG", "V;PRS;1;PL", "V;PRS;2;PL", "V;PRS;3;PL",
    "V;PST;1;SG", "V;PST;2;SG", "V;PST;3;SG", "V;PST;1;PL", "V;PST;2;PL", "V;PST;3;PL",
    "V;AOR;1;SG", "V;AOR;2;SG", "V;AOR;3;SG", "V;AOR;1;PL", "V;AOR;2;PL", "V;AOR;3;PL",
    "V;IMP;2;SG", "V;IMP;2;PL", "V;NFIN",
};

// The columns of each row of the table.
inline constexpr lexicon::TagRange kPresent{0, 6}, kPast{6, 6}, kAorist{12, 6}, kImperative{18, 2};

// The override table by column (parsed on first use): a row's override of
// each column of kTags, or nothing where the rules build the cell.
const lexicon::ColumnTable<kTags.size()>& override_columns();
using Columns = lexicon::ColumnTable<kTags.size()>::mapped_type;

// A verb as read: its infinitive (alyp barmak: a compound's words stand in
// front of every form, alyp barýar), its row of the override table, and
// its stem.
struct Verb : turkic::Entry<Columns> {
  // The verb's stem (without -mak/-mek), present only when the verb has
  // that ending and something before it.
  std::string stem;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // The stem's harmony and tense bases, which every rule-built cell reads.
  struct Shape;
  // The rule-built form of the column `column` of kTags (not the infinitive's).
  std::optional<std::string> cell(std::size_t column, const Shape& shape) const;
};

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> past;
  std::array<std::optional<std::string>, 6> aorist;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]

  static Table build(const Verb& verb);
};

struct Language {
  // Capitals are lowered before the verb is read (ALMAK is almak, Ýazmak
  // ýazmak): Turkmen writes no dotless ı, so I is plain i.
  static constexpr Case kCase = Case::Lower;
  using Verb = tuk::Verb;
  using Table = tuk::Table;
  using Error = tuk::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Turkmen infinitive ends in -mak or -mek after a stem";
  static const python::ClassSpec& class_spec();
  // A verb with a row of the override table, or one the Turkmen source
  // lists, is known; a compound when it or its verb is.
  static bool known(const Verb& verb);
};

}  // namespace zelvo::tuk
