// Icelandic: the synthetic active paradigm, i.e. the present and past of the
// indicative and the subjunctive in six persons, the supine, the present
// participle and the two imperatives.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::isl {

struct Table {
  std::string infinitive;
  std::string supine;
  std::string present_participle;
  std::array<std::optional<std::string>, 2> imperative;
  std::array<std::string, 6> present;
  std::array<std::string, 6> past;
  std::array<std::string, 6> subjunctive_present;
  std::array<std::string, 6> subjunctive_past;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::isl
