// Hawaiian: verbs do not inflect for person or tense; the table holds the
// derived causative, reduplicated and passive stems.
#pragma once

#include <optional>
#include <string>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::haw {

struct Table {
  std::string stem;
  std::optional<std::string> causative;
  std::optional<std::string> reduplicated;
  std::optional<std::string> passive;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::haw
