// Catalan: seven simple tenses in six persons, the gerund, the past
// participle and the five-slot imperative; there are no compound tenses.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::cat {

struct Table {
  std::string infinitive;
  std::string gerund;
  std::string past_participle;
  std::array<std::optional<std::string>, 5> imperative;
  std::array<std::string, 6> present;
  std::array<std::string, 6> imperfect;
  std::array<std::string, 6> preterite;
  std::array<std::string, 6> future;
  std::array<std::string, 6> conditional;
  std::array<std::string, 6> subjunctive_present;
  std::array<std::string, 6> subjunctive_imperfect;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::cat
