// Bulgarian has no infinitive: a verb is named by its 1sg present.  The table
// holds the present, aorist and imperfect in six persons, the imperative,
// three participles, the verbal adverb and the verbal noun.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "python/record.hpp"

namespace zelvo::bul {

struct Table {
  std::string present;  // the citation form (1sg present)
  std::array<std::optional<std::string>, 6> present_all;
  std::array<std::optional<std::string>, 6> aorist;
  std::array<std::optional<std::string>, 6> imperfect;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
  // [masc sg, fem sg, neut sg, pl], indefinite
  std::array<std::optional<std::string>, 4> past_participle;
  std::array<std::optional<std::string>, 4> present_participle;  // same order
  std::array<std::optional<std::string>, 4> passive_participle;  // same order
  std::optional<std::string> verbal_adverb;
  std::optional<std::string> verbal_noun;
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::bul
