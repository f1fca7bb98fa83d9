// Polish: the present and the simple future in six persons, the third-person
// past by gender (virile and non-virile in the plural), and the imperative.
// Every cell is named by its UniMorph feature tag: the verb's row of the
// override table supplies it; the rules add the infinitive and the
// third-person past of a verb in -ć or -c.  A verb without a row takes its
// present, simple future and imperative from the class guesser (the forms
// that the source verbs with its ending take) and from the rules where the
// infinitive tells more: an -ić, -ować, -c or consonant-stem (-ść, -źć)
// verb's principal parts.  Its aspect comes from its shape where that
// tells it (a prefix makes a perfective, one with a simple future and no
// present, unless a secondary imperfective's suffix follows), else from
// the guesser.  A row that leaves persons open is completed the same way.
// A cell is None where the verb lacks the form (an imperfective's simple
// future: only być has one).
//
//   zelvo.conjugate("robić", "pol").past[0] -> "robił"
//   zelvo.conjugate("bać się", "pol").present[0] -> "boję się"
//   zelvo.conjugate("być", "pol").present[0] -> "jestem"
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string_view>
#include <string>
#include <unordered_map>

#include "lexicon.hpp"
#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::pol {

struct Error {
  std::string message() const { return "not a Polish infinitive"; }
};

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 21> kTags = {
    "V;PRS;1;SG", "V;PRS;2;SG", "V;PRS;3;SG", "V;PRS;1;PL", "V;PRS;2;PL", "V;PRS;3;PL",
    "V;FUT;1;SG", "V;FUT;2;SG", "V;FUT;3;SG", "V;FUT;1;PL", "V;FUT;2;PL", "V;FUT;3;PL",
    "V;PST;3;SG;MASC", "V;PST;3;SG;FEM", "V;PST;3;SG;NEUT", "V;PST;3;PL;MASC;HUM",
    "V;PST;3;PL", "V;IMP;2;SG", "V;IMP;1;PL", "V;IMP;2;PL", "V;NFIN",
};

// The columns of each row of the table.
inline constexpr lexicon::TagRange kPresent{0, 6}, kFuture{6, 6}, kPast{12, 5},
    kImperative{17, 3};
inline constexpr std::size_t kInfinitive = 20;

// The override table laid out by column: the override of each column of kTags,
// or nothing where the rule builds the cell (parsed on first use).
using Columns = std::array<std::optional<std::string_view>, kTags.size()>;
const std::unordered_map<std::string_view, Columns>& override_columns();

struct Verb {
  std::string infinitive;
  // The row of the override table for the infinitive (nullptr when it has
  // none); the table lives as long as the process.
  const Columns* row;
  // How the past is built from the infinitive (an index into the past
  // patterns, or -1 when the infinitive does not end in -ć) and the length
  // in bytes of what comes before the pattern's ending.
  std::int8_t past_pattern = -1;
  std::size_t root = 0;
  // For a verb without a row: the edits of the infinitive that the verbs of
  // the sources with its ending take (one per column of kTags; the guesser's
  // table lives as long as the process).  Empty for a verb with a row.
  std::span<const std::string_view> guessed;
  // The pronoun of a reflexive verb with its blank (" się", " sobie"),
  // empty for any other verb: the verb above is the bare one, and every
  // form takes the pronoun after it (bać się, radzić sobie).
  std::string_view clitic;
  // For a verb without a row: 'i' imperfective, 'p' perfective, as its
  // shape tells (zaplanować: a prefix, so perfective) or else the guesser;
  // 0 where neither does.  An imperfective has a present and no simple
  // future, a perfective the other way round.
  char aspect = 0;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // The cell of the column `column` of kTags: its override, else the
  // rule-built form, else the guessed one.
  std::optional<std::string> cell(std::size_t column) const;

 private:
  std::optional<std::string> rule(std::size_t column) const;
  std::optional<std::string> guessed_cell(std::size_t column) const;
  // The cells of a verb in -c and of a consonant stem in -ść, -źć (their
  // present or future in `tense`).
  std::optional<std::string> c_cell(std::size_t column, lexicon::TagRange tense) const;
  std::optional<std::string> st_cell(std::size_t column, lexicon::TagRange tense) const;
};

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> future;
  // [masc, fem, neut 3sg; virile, non-virile 3pl]
  std::array<std::optional<std::string>, 5> past;
  std::array<std::optional<std::string>, 3> imperative;  // [2sg, 1pl, 2pl]

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = pol::Verb;
  using Table = pol::Table;
  using Error = pol::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Polish infinitive ends in -ć or -c, with się for a reflexive verb";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::pol
