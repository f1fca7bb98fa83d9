// Urdu: the Hindi layout in Perso-Arabic script — the infinitive and its
// oblique form, a three-level imperative, the subjunctive and the future
// (written as two words) in six persons, and the two participles.
#pragma once

#include <array>
#include <string>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::urd {

struct Table {
  std::string infinitive;
  std::string oblique_infinitive;
  std::array<std::string, 3> imperative;  // [intimate, familiar, polite]
  std::array<std::string, 6> subjunctive;
  std::array<std::string, 6> future_masculine;
  std::array<std::string, 6> future_feminine;
  std::array<std::string, 3> imperfective;  // [masc sg, masc pl, fem]
  std::array<std::string, 3> perfective;  // [masc sg, masc pl, fem]
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::urd
