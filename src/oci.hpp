// Occitan: seven finite rows in six persons, the three-slot imperative, the
// past participle and the gerund; a form the verb lacks is absent.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "python/record.hpp"

namespace zelvo::oci {

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> imperfect;
  std::array<std::optional<std::string>, 6> preterite;
  std::array<std::optional<std::string>, 6> future;
  std::array<std::optional<std::string>, 6> conditional;
  std::array<std::optional<std::string>, 6> present_subjunctive;
  std::array<std::optional<std::string>, 6> imperfect_subjunctive;
  std::array<std::optional<std::string>, 3> imperative;  // [2sg, 1pl, 2pl]
  std::optional<std::string> past_participle;
  std::optional<std::string> gerund;
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::oci
