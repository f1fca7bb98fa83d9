// Tagalog: the actor- and patient-focus forms of a root in the three aspects;
// the patient row is empty strings when the root takes no patient voice.
#pragma once

#include <array>
#include <string>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::tgl {

struct Table {
  std::string infinitive;  // the root
  std::array<std::string, 3> actor;  // [perfective, imperfective, contemplated]
  std::array<std::string, 3> patient;  // same order
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::tgl
