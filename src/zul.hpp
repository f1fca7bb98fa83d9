// Zulu: the infinitive, the imperative and seven six-slot tense rows built
// from the subject concords of the persons and of noun classes 1 and 2.
#pragma once

#include <array>
#include <string>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::zul {

struct Table {
  std::string infinitive;
  std::array<std::string, 2> imperative;  // [singular, plural]
  // Each row: [1sg, 2sg, class 1, 1pl, 2pl, class 2].
  std::array<std::string, 6> present;
  std::array<std::string, 6> present_long;
  std::array<std::string, 6> future;
  std::array<std::string, 6> recent_past;
  std::array<std::string, 6> remote_past;
  std::array<std::string, 6> subjunctive;
  std::array<std::string, 6> participle;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::zul
