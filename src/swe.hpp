// Swedish: the principal parts, the four s-passive forms, the past subjunctive
// and six tense rows; verbs do not agree in person, so a row repeats one form
// six times (the compound rows are built with har, hade, ska and skulle).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::swe {

struct Table {
  std::string infinitive;
  std::optional<std::string> present;
  std::optional<std::string> past;
  std::optional<std::string> supine;
  std::optional<std::string> imperative;
  std::optional<std::string> infinitive_passive;
  std::optional<std::string> present_passive;
  std::optional<std::string> past_passive;
  std::optional<std::string> supine_passive;
  std::optional<std::string> subjunctive_past;
  std::optional<std::array<std::string, 6>> presens_row;
  std::optional<std::array<std::string, 6>> preteritum_row;
  std::optional<std::array<std::string, 6>> perfekt_row;
  std::optional<std::array<std::string, 6>> pluskvamperfekt_row;
  std::array<std::string, 6> futurum_row;
  std::array<std::string, 6> konditionalis_row;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::swe
