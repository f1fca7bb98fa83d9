// Galician: nine finite rows and the personal infinitive in six persons, the
// gerund, the four participle forms and the two-slot imperative.  Every cell
// is named by its UniMorph feature tag: the verb's row of the override table
// supplies it when it has one, else stem + ending by the infinitive's
// ending builds it.  A form the verb lacks is absent.
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon.hpp"
#include "python/record.hpp"

namespace zelvo::glg {

struct Error {
  std::string message() const { return "not a Galician infinitive"; }
};

// The override table, keyed by the infinitive (parsed on first use).
const lexicon::RowTable& overrides();

// The regular cell of `word` for `tag`: stem + ending for an infinitive in
// -ar, -er, -ir, or -ír after a vowel (saír, construír); absent otherwise.
std::optional<std::string> regular(std::string_view word, std::string_view tag);

struct Verb {
  // A verb built on a verb with a row (manter on ter, compoñer on poñer):
  // the prefix, the word after it (a key of the table) and its row.  The
  // base may be built on a further base, and so on.
  struct Base {
    std::string_view prefix;
    std::string_view word;
    const lexicon::CellMap* cells;
  };

  std::string infinitive;
  // The row of the override table for the infinitive (empty when it has
  // none); the table lives as long as the process.
  const lexicon::CellMap* cells;
  std::vector<Base> bases;

  static std::expected<Verb, Error> from_infinitive(std::string_view text);

  std::optional<std::string> form(std::string_view tag) const;

 private:
  // The cell of the word at `depth` (0: the verb, k: bases[k - 1]).
  std::optional<std::string> form_at(std::size_t depth, std::string_view tag) const;
};

struct Table {
  std::string infinitive;
  std::optional<std::string> gerund;
  // [masc sg, fem sg, masc pl, fem pl]
  std::array<std::optional<std::string>, 4> participle;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> imperfect;
  std::array<std::optional<std::string>, 6> preterite;
  std::array<std::optional<std::string>, 6> pluperfect;
  std::array<std::optional<std::string>, 6> future;
  std::array<std::optional<std::string>, 6> conditional;
  std::array<std::optional<std::string>, 6> present_subjunctive;
  std::array<std::optional<std::string>, 6> imperfect_subjunctive;
  std::array<std::optional<std::string>, 6> future_subjunctive;
  std::array<std::optional<std::string>, 6> personal_infinitive;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]

  static Table build(const Verb& verb);
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::glg
