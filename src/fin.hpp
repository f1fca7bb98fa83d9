// Finnish: the indicative present and past, the conditional and the potential
// in six persons, the imperative, the passive of each mood, four participles,
// and the perfect and pluperfect (olla + past participle).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "python/record.hpp"

namespace zelvo::fin {

struct Table {
  std::string infinitive;
  std::array<std::string, 6> present;
  std::array<std::string, 6> past;
  std::array<std::string, 6> conditional;
  std::array<std::string, 6> potential;
  // [2sg, 3sg, 1pl, 2pl, 3pl]
  std::array<std::optional<std::string>, 5> imperative;
  std::string present_passive;
  std::string past_passive;
  std::string conditional_passive;
  std::string potential_passive;
  std::string imperative_passive;
  std::string present_participle;
  std::string past_participle;
  std::string present_passive_participle;
  std::string past_passive_participle;
  std::array<std::string, 6> perfekti;
  std::array<std::string, 6> pluskvamperfekti;
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::fin
