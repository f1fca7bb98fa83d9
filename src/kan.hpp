// Kannada: past, present and future in ten person–number–gender cells, and
// the imperative; the infinitive is the root itself.
#pragma once

#include <array>
#include <string>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::kan {

struct Table {
  std::string infinitive;
  // [1sg, 2sg, 3sg-masc, 3sg-fem, 3sg-neut, 1pl, 2pl, 3pl-masc, 3pl-fem, 3pl-neut]
  std::array<std::string, 10> past;
  std::array<std::string, 10> present;
  std::array<std::string, 10> future;
  std::array<std::string, 2> imperative;  // [2sg, 2pl]
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::kan
