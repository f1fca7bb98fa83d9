// Faroese: the present and past in the three singular persons and the one
// plural form, the two imperatives, the supine and both participles; a form
// the verb lacks is absent.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "python/record.hpp"

namespace zelvo::fao {

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 4> present;  // [1sg, 2sg, 3sg, plural]
  std::array<std::optional<std::string>, 4> past;  // [1sg, 2sg, 3sg, plural]
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
  std::optional<std::string> supine;
  std::optional<std::string> present_participle;
  std::optional<std::string> past_participle;
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::fao
