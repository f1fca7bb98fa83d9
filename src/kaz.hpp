// Kazakh: the aorist (present-future), the past and the future in -ар/-ер in
// eight persons (the second persons informal and formal), and the
// imperative in three.  Every cell is named by its UniMorph feature tag: the
// verb's row of the override table supplies it when it has one, else a rule
// set with back/front vowel harmony and voicing at the suffix builds it.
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

namespace zelvo::kaz {

struct Error {
  std::string message() const { return "not a Kazakh infinitive"; }
};

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 28> kTags = {
    "V;AOR;1;SG", "V;AOR;2;SG;INFM", "V;AOR;2;SG;FORM", "V;AOR;3;SG",
    "V;AOR;1;PL", "V;AOR;2;PL;INFM", "V;AOR;2;PL;FORM", "V;AOR;3;PL",
    "V;PST;1;SG", "V;PST;2;SG;INFM", "V;PST;2;SG;FORM", "V;PST;3;SG",
    "V;PST;1;PL", "V;PST;2;PL;INFM", "V;PST;2;PL;FORM", "V;PST;3;PL",
    "V;FUT;1;SG", "V;FUT;2;SG;INFM", "V;FUT;2;SG;FORM", "V;FUT;3;SG",
    "V;FUT;1;PL", "V;FUT;2;PL;INFM", "V;FUT;2;PL;FORM", "V;FUT;3;PL",
    "V;IMP;2;SG", "V;IMP;2;SG;FORM", "V;IMP;2;PL", "V;NFIN",
};

// The columns of each row of the table.
inline constexpr lexicon::TagRange kAorist{0, 8}, kPast{8, 8}, kFuture{16, 8}, kImperative{24, 3};

// The override table by column (parsed on first use): a row's override of
// each column of kTags, or nothing where the rules build the cell.
const lexicon::ColumnTable<kTags.size()>& override_columns();
using Columns = lexicon::ColumnTable<kTags.size()>::mapped_type;

// A verb as read: its infinitive (ауа жұту: a compound's words stand in
// front of every form, ауа жұтамын), its row of the override table, and
// its stem.
struct Verb : turkic::Entry<Columns> {
  // The verb's stem, present when the verb ends in у or ю after something
  // (бару: бар, қою: қой), a hidden ы/і restored (оқу: оқы).
  std::string stem;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // The stem's bases and harmony, which every rule-built cell reads.
  struct Shape;
  // The rule-built form of the column `column` of kTags (not the infinitive's).
  std::optional<std::string> cell(std::size_t column, const Shape& shape) const;
};

// Tense rows are [1sg, 2sg, 2sg formal, 3sg, 1pl, 2pl, 2pl formal, 3pl].
struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 8> aorist;
  std::array<std::optional<std::string>, 8> past;
  std::array<std::optional<std::string>, 8> future;
  // [2sg, 2sg formal, 2pl]
  std::array<std::optional<std::string>, 3> imperative;

  static Table build(const Verb& verb);
};

struct Language {
  // Capitals are lowered before the verb is read (БАРУ is бару).
  static constexpr Case kCase = Case::Lower;
  using Verb = kaz::Verb;
  using Table = kaz::Table;
  using Error = kaz::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape = "a Kazakh infinitive ends in -у or -ю after a stem";
  static const python::ClassSpec& class_spec();
  // A verb with a row of the override table, or one the Kazakh source lists
  // (in its spelling with Latin look-alike letters), is known; a compound
  // when it or its verb is.
  static bool known(const Verb& verb);
};

}  // namespace zelvo::kaz
