// Danish: single forms (no person or number agreement) of the active voice
// and the s-passive; a deponent in -s has no active imperative.
#pragma once

#include <optional>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::dan {

struct Table {
  std::string infinitive;
  std::optional<std::string> present;
  std::optional<std::string> past;
  std::optional<std::string> past_participle;
  std::optional<std::string> imperative;
  std::optional<std::string> present_participle;
  std::optional<std::string> infinitive_passive;
  std::optional<std::string> present_passive;
  std::optional<std::string> past_passive;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::dan
