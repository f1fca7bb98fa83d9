// Galician: nine finite rows and the personal infinitive in six persons, the
// gerund, the four participle forms and the two-slot imperative; a form the
// verb lacks is absent.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "python/record.hpp"

namespace zelvo::glg {

struct Table {
  std::string infinitive;
  std::optional<std::string> gerund;
  // [masc sg, fem sg, masc pl, fem pl]
  std::array<std::optional<std::string>, 4> participle;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> imperfect;
  std::array<std::optional<std::string>, 6> preterite;
  std::array<std::optional<std::string>, 6> pluperfect;
  std::array<std::optional<std::string>, 6> future;
  std::array<std::optional<std::string>, 6> conditional;
  std::array<std::optional<std::string>, 6> present_subjunctive;
  std::array<std::optional<std::string>, 6> imperfect_subjunctive;
  std::array<std::optional<std::string>, 6> future_subjunctive;
  std::array<std::optional<std::string>, 6> personal_infinitive;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::glg
