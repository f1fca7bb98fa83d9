// Romanian: five simple and six analytic rows in six persons, the gerund, the
// past participle and the two-slot imperative; every cell is filled.
#pragma once

#include <array>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::ron {

struct Table {
  std::string infinitive;
  std::string gerund;
  std::string participle;
  std::array<std::string, 2> imperative;
  std::array<std::string, 6> present;
  std::array<std::string, 6> imperfect;
  std::array<std::string, 6> simple_perfect;
  std::array<std::string, 6> pluperfect;
  std::array<std::string, 6> subjunctive;
  std::array<std::string, 6> perfect_compus;
  std::array<std::string, 6> viitor;
  std::array<std::string, 6> conditional_prezent;
  std::array<std::string, 6> subjunctive_perfect;
  std::array<std::string, 6> conditional_perfect;
  std::array<std::string, 6> viitor_anterior;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::ron
