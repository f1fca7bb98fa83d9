// Occitan: seven finite rows in six persons, the three-slot imperative, the
// past participle and the gerund.  Every cell is named by its UniMorph
// feature tag: the verb's row of the override table supplies it when it has
// one, else stem + ending for an -ar or inchoative -ir verb (bastir:
// bastissi) builds it.  -er and -re verbs live in the table alone.  A form
// the verb lacks is absent.
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "lexicon.hpp"
#include "python/record.hpp"

namespace zelvo::oci {

struct Error {
  std::string message() const { return "not an Occitan infinitive"; }
};

// The override table, keyed by the infinitive (parsed on first use).
const lexicon::RowTable& overrides();

struct Verb {
  std::string infinitive;
  // The row of the override table for the infinitive (empty when it has
  // none); the table lives as long as the process.
  const lexicon::CellMap* cells;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  std::optional<std::string> form(std::string_view tag) const;

 private:
  std::optional<std::string> rule(std::string_view tag) const;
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

const python::ClassSpec& class_spec();

}  // namespace zelvo::oci
