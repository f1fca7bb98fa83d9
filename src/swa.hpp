// Swahili: the person core of the conjugation — the infinitives, the
// imperative, the habitual and seven six-slot tense rows.
#pragma once

#include <array>
#include <string>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::swa {

struct Table {
  std::string infinitive;
  std::string infinitive_negative;
  std::array<std::string, 2> imperative;  // [singular, plural]
  std::string habitual;
  // Each row: [1sg, 2sg, class 1, 1pl, 2pl, class 2].
  std::array<std::string, 6> present;
  std::array<std::string, 6> present_negative;
  std::array<std::string, 6> past;
  std::array<std::string, 6> future;
  std::array<std::string, 6> perfect;
  std::array<std::string, 6> subjunctive;
  std::array<std::string, 6> gnomic;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::swa
