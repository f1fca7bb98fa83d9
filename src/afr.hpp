// Afrikaans: verbs do not agree in person or number, so the table is seven
// single forms; only a closed set of verbs has a simple past.
#pragma once

#include <optional>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::afr {

struct Table {
  std::string infinitive;
  std::optional<std::string> present;
  std::optional<std::string> past;
  std::optional<std::string> perfect;
  std::optional<std::string> past_participle;
  std::optional<std::string> present_participle;
  std::optional<std::string> imperative;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::afr
