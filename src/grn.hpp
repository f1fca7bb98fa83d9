// Guaraní: seven rows of seven persons — indicative, hortative and imperative
// of the plain verb, and the indicative of four derived voices.  A cell that
// does not exist is the empty string.
#pragma once

#include <array>
#include <string>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::grn {

struct Table {
  // Each row: [1sg, 2sg, 3sg, 1pl inclusive, 1pl exclusive, 2pl, 3pl].
  std::array<std::string, 7> indicative;
  std::array<std::string, 7> hortative;
  std::array<std::string, 7> imperative;
  std::array<std::string, 7> passive;
  std::array<std::string, 7> reciprocal;
  std::array<std::string, 7> coactive;
  std::array<std::string, 7> objective;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::grn
