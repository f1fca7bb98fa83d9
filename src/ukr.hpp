// Ukrainian: the present in six persons, the imperative (2sg, 1pl, 2pl) and
// the l-past, which agrees in gender in the singular.
#pragma once

#include <array>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::ukr {

struct Table {
  std::string infinitive;
  std::array<std::string, 6> present;
  std::array<std::string, 3> imperative;  // [2sg, 1pl, 2pl]
  std::array<std::string, 4> past;        // [masc sg, fem sg, neut sg, plural]
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::ukr
