// Latin: from the citation form (1sg present), the present infinitive, the
// present, imperfect and future indicative in six persons and the two present
// imperatives; deponents have passive-form endings.  The citation may be
// typed without macrons (amo: amō) and followed by the infinitive (amo,
// amare), which then tells the conjugation.
//
//   zelvo.conjugate("laudō", "lat").present[1] -> "laudās"
//   zelvo.conjugate("regō", "lat").infinitive -> "regere"
//   zelvo.conjugate("amo", "lat").citation -> "amō"
//   zelvo.conjugate("scalpo, scalpere", "lat").present[1] -> "scalpis"
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "language.hpp"
#include "lexicon.hpp"
#include "python/class_spec.hpp"

namespace zelvo::lat {

struct Error {
  std::string message() const { return "not a Latin verb"; }
};

enum class Class { first, second, third, third_io, fourth };
enum class Voice { active, deponent };

// The stem and the conjugation of a citation form.
struct Analysis {
  std::string_view stem;  // a view of the citation form
  Class conjugation;
  Voice voice;
};

// Endings of citation forms and the class they point to (parsed on first
// use): the guess for a verb without a row when its plain ending misleads
// (statuō, minuō: third; capiō: third in -iō).
const std::unordered_map<std::string_view, std::pair<Class, Voice>>& classes();

// The class of a citation form: the longest ending listed in classes(),
// else by the first matching plain ending -scor, -quor (deponents of the
// third), -eor, -ior, -or (deponents), -scō,
// -uō, -ādō (third), -eō, -iō, -ō.  Nothing for any other word, nor for a word that
// is only an ending ("ō", "or": no stem to conjugate).
std::optional<Analysis> classify(std::string_view citation);

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 21> kTags = {
    "V;IND;ACT;PRS;1;SG", "V;IND;ACT;PRS;2;SG", "V;IND;ACT;PRS;3;SG", "V;IND;ACT;PRS;1;PL",
    "V;IND;ACT;PRS;2;PL", "V;IND;ACT;PRS;3;PL", "V;IND;ACT;PST;IPFV;1;SG",
    "V;IND;ACT;PST;IPFV;2;SG", "V;IND;ACT;PST;IPFV;3;SG", "V;IND;ACT;PST;IPFV;1;PL",
    "V;IND;ACT;PST;IPFV;2;PL", "V;IND;ACT;PST;IPFV;3;PL", "V;IND;ACT;FUT;1;SG",
    "V;IND;ACT;FUT;2;SG", "V;IND;ACT;FUT;3;SG", "V;IND;ACT;FUT;1;PL", "V;IND;ACT;FUT;2;PL",
    "V;IND;ACT;FUT;3;PL", "V;IMP;ACT;PRS;2;SG", "V;IMP;ACT;PRS;2;PL", "V;NFIN;ACT;PRS",
};

// The override table laid out by column: the override of each column of
// kTags, or nothing where the rules build the cell (parsed on first use).
using Columns = std::array<std::optional<std::string_view>, kTags.size()>;
const std::unordered_map<std::string_view, Columns>& override_columns();

struct Verb {
  std::string citation;
  // The row of the override table for the citation form (nullptr when it
  // has none); the table lives as long as the process.
  const Columns* row;
  // A verb built by a prefix on a verb with a row (retrōcēdō on cēdō,
  // circueō on eō, cōnsequor on sequor): the prefix and the base's row, for
  // the cells its own row does not give (nullptr otherwise).
  std::string_view prefix;
  const Columns* base;
  // The conjugation and voice the rules give the citation form, found once:
  // its stem is the first stem_size bytes of the citation (none when the
  // form has no known ending).
  std::optional<std::pair<Class, Voice>> kind = std::nullopt;
  std::size_t stem_size = 0;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  // The cell of the column `column` of kTags: its override, else the
  // base's override after the prefix, else the rule-built form.
  std::optional<std::string> cell(std::size_t column) const;

 private:
  std::optional<std::string> rule(std::size_t column) const;
};

struct Table {
  std::string citation;
  std::optional<std::string> infinitive;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> imperfect;
  std::array<std::optional<std::string>, 6> future;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = lat::Verb;
  using Table = lat::Table;
  using Error = lat::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape =
      "a Latin verb is cited by its 1sg present, -ō or -or, with its infinitive "
      "after a comma or not, like amō or amō, amāre";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::lat
