// Estonian verbs are cited by the ma-infinitive.  The table holds the present,
// past and conditional in six persons, the imperative, the impersonal and
// quotative forms, three participles and the perfect tenses (olema + nud).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::est {

struct Table {
  std::string infinitive;
  std::string da_infinitive;
  std::array<std::string, 6> present;
  std::array<std::string, 6> past;
  std::array<std::string, 6> conditional;
  std::array<std::optional<std::string>, 4> imperative;  // [2sg, 3sg, 1pl, 2pl]
  std::string present_impersonal;
  std::string past_impersonal;
  std::string quotative;
  std::string present_participle;
  std::string nud_participle;
  std::string tud_participle;
  std::array<std::string, 6> perfect;
  std::array<std::string, 6> pluperfect;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::est
