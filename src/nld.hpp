// Dutch: the present in six persons, the past in singular and plural, the
// imperative and the two participles.
#pragma once

#include <array>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::nld {

struct Table {
  std::string infinitive;
  std::array<std::string, 6> present;
  std::array<std::string, 2> past;  // [singular, plural]
  std::string imperative;
  std::string present_participle;
  std::string past_participle;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::nld
