// Norwegian Bokmål: single forms (no person or number agreement) and the
// s-passive present; a verb in -s has no past, participle or imperative.
#pragma once

#include <optional>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::nob {

struct Table {
  std::string infinitive;
  std::optional<std::string> present;
  std::optional<std::string> past;
  std::optional<std::string> past_participle;
  std::optional<std::string> imperative;
  std::optional<std::string> present_participle;
  std::optional<std::string> present_passive;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::nob
