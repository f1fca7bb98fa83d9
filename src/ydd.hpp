// Yiddish, in Hebrew script: the present in six persons, the two imperatives
// and both participles; a form the verb lacks is absent.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "python/record.hpp"

namespace zelvo::ydd {

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
  std::optional<std::string> present_participle;
  std::optional<std::string> past_participle;
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::ydd
