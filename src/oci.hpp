// Occitan: seven finite rows in six persons, the three-slot imperative, the
// past participle and the gerund.  Every cell is named by its UniMorph
// feature tag: the verb's row of the override table supplies it when it has
// one, else stem + ending for an -ar verb, an -ir verb, inchoative
// (bastir: bastissi) or not (dormir: dòrmi), escriure and its compounds
// (descriure: descrivi, descriguèri, descrich), or an -re verb after a
// consonant (vendre: vendi) builds it.  Other -er and -re verbs follow a verb
// of the table: one it is built on by a prefix (interdire on dire), else
// one whose infinitive ends in the same four letters or more (deure like
// beure, tenir like venir), else rules of their own: -er (córrer: corri,
// correrai) and -re after a vowel (plaire: plasi, plaguèri, plagut).  A
// form the verb lacks is absent.
//
//   zelvo.conjugate("parlar", "oci").present[0] -> "parli"
//   zelvo.conjugate("bastir", "oci").present[0] -> "bastissi"
//   zelvo.conjugate("dormir", "oci").present[0] -> "dòrmi"
//   zelvo.conjugate("vendre", "oci").future[0] -> "vendrai"
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "lexicon.hpp"
#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::oci {

struct Error {
  std::string message() const { return "not an Occitan infinitive"; }
};

// The columns of the override table, which are also the cells of the table
// in the order of its fields.
inline constexpr std::array<std::string_view, 48> kTags = {
    "V;IND;PRS;1;SG", "V;IND;PRS;2;SG", "V;IND;PRS;3;SG", "V;IND;PRS;1;PL", "V;IND;PRS;2;PL",
    "V;IND;PRS;3;PL", "V;IND;PST;1;SG;IPFV", "V;IND;PST;2;SG;IPFV", "V;IND;PST;3;SG;IPFV",
    "V;IND;PST;1;PL;IPFV", "V;IND;PST;2;PL;IPFV", "V;IND;PST;3;PL;IPFV", "V;IND;PST;1;SG;PFV",
    "V;IND;PST;2;SG;PFV", "V;IND;PST;3;SG;PFV", "V;IND;PST;1;PL;PFV", "V;IND;PST;2;PL;PFV",
    "V;IND;PST;3;PL;PFV", "V;1;SG;IND;FUT", "V;2;SG;IND;FUT", "V;3;SG;IND;FUT", "V;1;PL;IND;FUT",
    "V;2;PL;IND;FUT", "V;3;PL;IND;FUT", "V;1;SG;COND", "V;2;SG;COND", "V;3;SG;COND",
    "V;1;PL;COND", "V;2;PL;COND", "V;3;PL;COND", "V;1;SG;SBJV;PRS", "V;2;SG;SBJV;PRS",
    "V;3;SG;SBJV;PRS", "V;1;PL;SBJV;PRS", "V;2;PL;SBJV;PRS", "V;3;PL;SBJV;PRS",
    "V;1;SG;SBJV;PST;IPFV", "V;2;SG;SBJV;PST;IPFV", "V;3;SG;SBJV;PST;IPFV",
    "V;1;PL;SBJV;PST;IPFV", "V;2;PL;SBJV;PST;IPFV", "V;3;PL;SBJV;PST;IPFV", "V;2;SG;IMP",
    "V;1;PL;IMP", "V;2;PL;IMP", "V;NFIN", "V.PTCP;PST", "V.CVB;PRS",
};

// The override table keyed by the infinitive and laid out by column: the
// override of each column of kTags, or nothing where the rules build the
// cell (parsed on first use).
using Columns = std::array<std::optional<std::string_view>, kTags.size()>;
const std::unordered_map<std::string_view, Columns>& override_columns();

struct Verb {
  std::string infinitive;
  // The row of the override table for the infinitive (nullptr when it has
  // none); the table lives as long as the process.
  const Columns* row;
  // A verb that is a prefix + a verb with a row (interdire on dire): the
  // prefix and the base's row, for the cells its own row does not give
  // (nullptr otherwise).
  std::string_view prefix;
  const Columns* base;
  // A verb without a row conjugated like the row of a verb whose infinitive
  // ends the same way (tenir like venir): that row, the part of its key
  // before the shared ending (v), and its key's size in bytes (nullptr
  // otherwise).
  const Columns* model = nullptr;
  std::string_view model_head;
  std::size_t model_key_size = 0;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);
};

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> imperfect;
  std::array<std::optional<std::string>, 6> preterite;
  std::array<std::optional<std::string>, 6> future;
  std::array<std::optional<std::string>, 6> conditional;
  std::array<std::optional<std::string>, 6> present_subjunctive;
  std::array<std::optional<std::string>, 6> imperfect_subjunctive;
  std::array<std::optional<std::string>, 3> imperative;  // [2sg, 1pl, 2pl]
  std::optional<std::string> past_participle;
  std::optional<std::string> gerund;

  static Table build(const Verb& verb);
};

struct Language {
  using Verb = oci::Verb;
  using Table = oci::Table;
  using Error = oci::Error;
  static constexpr auto analyse = &Verb::from_infinitive;
  static bool writes(char32_t c);
  static Error refuse(std::string_view) { return Error{}; }
  static constexpr std::string_view kShape = "an Occitan infinitive ends in -ar, -er, -re or -ir";
  static const python::ClassSpec& class_spec();
  static bool known(const Verb& verb);
};

}  // namespace zelvo::oci
