// Marathi: non-finite forms, the present and perfective by gender in six
// persons, the subjunctive by gender and number, the future and the
// imperative.
#pragma once

#include <array>
#include <string>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::mar {

struct Table {
  std::string infinitive;
  std::string completive;
  std::string purposive;
  std::string prospective;
  std::array<std::string, 6> present_masculine;
  std::array<std::string, 6> present_feminine;
  std::array<std::string, 6> perfective_masculine;
  std::array<std::string, 6> perfective_feminine;
  // [masc sg, fem sg, neut sg, masc pl, fem pl, neut pl]
  std::array<std::string, 6> subjunctive;
  std::array<std::string, 6> future;
  std::array<std::string, 5> imperative;  // [2sg, 2pl, 1, 3sg, 3pl]
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::mar
