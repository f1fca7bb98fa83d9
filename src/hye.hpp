// Eastern Armenian: eleven six-person tenses (the analytic ones are a converb
// followed by the auxiliary), the imperative, five converbs, two participles
// and the passive and causative infinitives.
#pragma once

#include <array>
#include <string>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::hye {

struct Table {
  std::string infinitive;
  std::array<std::string, 6> present;
  std::array<std::string, 6> imperfect;
  std::array<std::string, 6> aorist;
  std::array<std::string, 6> perfect;
  std::array<std::string, 6> pluperfect;
  std::array<std::string, 6> future;
  std::array<std::string, 6> future_in_past;
  std::array<std::string, 6> subjunctive_future;
  std::array<std::string, 6> subjunctive_past;
  std::array<std::string, 6> conditional;
  std::array<std::string, 6> conditional_past;
  std::array<std::string, 2> imperative;  // [singular, plural]
  std::string converb_imperfective;
  std::string converb_perfective;
  std::string converb_future;
  std::string converb_simultaneous;
  std::string connegative;
  std::string participle_subject;
  std::string participle_resultative;
  std::string passive;
  std::string causative;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::hye
