// Azerbaijani: the present, past, future and aorist in six persons, and the
// imperative.  Every cell is named by its UniMorph feature tag: the verb's
// row of the override table supplies it when it has one, else a small rule
// set with two-way and four-way vowel harmony builds it.  A cell is None
// where the verb lacks the form.
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "lexicon.hpp"
#include "python/record.hpp"

namespace zelvo::aze {

struct Error {
  std::string message() const { return "not an Azerbaijani infinitive"; }
};

// The override table, keyed by the infinitive (parsed on first use).
const lexicon::RowTable& overrides();

// The harmony letters of a stem: A2 (a/ə), A4 (ı/i/u/ü), K (q/k) and Y, the
// buffer "y" after a stem-final vowel.
struct Harmony {
  std::string_view a2, a4, k, y;
  bool back;

  static Harmony of(std::string_view stem);
};

// The personal ending of `person` and `number` ("1".."3", "SG"/"PL") after
// the suffix of `tense` ("PRS", "PST", "FUT", "AOR"); empty for a pair
// other than the six.
std::string productive(std::string_view tense, std::string_view person, std::string_view number,
                       const Harmony& h);

struct Verb {
  std::string infinitive;
  // The row of the override table for the infinitive (empty when it has
  // none); the table lives as long as the process.
  const lexicon::CellMap* cells;
  // The stem (the infinitive without -maq/-mək) and its harmony, present
  // only when the infinitive has that ending and something before it.
  std::string stem;
  std::optional<Harmony> harmony;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  std::optional<std::string> form(std::string_view tag) const;

 private:
  std::optional<std::string> rule(std::string_view tag) const;
};

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> past;
  std::array<std::optional<std::string>, 6> future;
  std::array<std::optional<std::string>, 6> aorist;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]

  static Table build(const Verb& verb);
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::aze
