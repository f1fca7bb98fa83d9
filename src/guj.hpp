// Gujarati: non-finite forms, person rows of five cells (the third person
// does not distinguish number) and participle rows over three genders.
#pragma once

#include <array>
#include <string>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::guj {

struct Table {
  std::string infinitive;
  std::string verbal_noun;
  std::string conjunctive;
  std::string consecutive;
  std::array<std::string, 5> present;  // [1sg, 2sg, 3, 1pl, 2pl]
  std::array<std::string, 5> future;  // same order
  std::array<std::string, 4> imperative;  // [2sg, 2pl, polite sg, polite pl]
  // Participles: [masc sg, masc pl, fem, neut sg, neut pl].
  std::array<std::string, 5> perfective;
  std::array<std::string, 5> imperfective;
  std::array<std::string, 5> present_progressive;  // [1sg, 2sg, 3, 1pl, 2pl]
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::guj
