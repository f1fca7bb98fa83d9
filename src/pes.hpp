// Persian: eleven affirmative six-person tenses built on the present and
// past stems, the imperative and the two participles, in normalized
// Perso-Arabic spelling.
#pragma once

#include <array>
#include <string>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::pes {

struct Table {
  std::string infinitive;
  std::array<std::string, 6> aorist;
  std::array<std::string, 6> present;
  std::array<std::string, 6> subjunctive;
  std::array<std::string, 6> past;
  std::array<std::string, 6> imperfect;
  std::array<std::string, 6> perfect;
  std::array<std::string, 6> pluperfect;
  std::array<std::string, 6> future;
  std::array<std::string, 6> perfect_subjunctive;
  std::array<std::string, 6> present_progressive;
  std::array<std::string, 6> past_progressive;
  std::array<std::string, 2> imperative;  // [2sg, 2pl]
  std::string past_participle;
  std::string present_participle;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::pes
