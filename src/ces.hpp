// Czech: the present, the imperative, the l-participle and the passive
// participle by gender and number, the transgressives, and the analytic
// past (l-participle + present of být) and conditional (+ bych, bys …).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::ces {

struct Table {
  std::string infinitive;
  std::array<std::string, 6> present;
  std::array<std::optional<std::string>, 3> imperative;  // [2sg, 1pl, 2pl]
  std::array<std::string, 6> past_participle;
  // None when the verb has no passive
  std::optional<std::array<std::string, 6>> passive_participle;
  // [masc, fem/neut, plural]
  std::array<std::optional<std::string>, 3> transgressive;
  std::array<std::string, 6> minuly_cas;   // past tense
  std::array<std::string, 6> kondicional;  // conditional
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::ces
