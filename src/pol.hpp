// Polish: the present and the simple future in six persons, the third-person
// past by gender (virile and non-virile in the plural), and the imperative.
// A cell is None where the verb lacks the form.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "python/record.hpp"

namespace zelvo::pol {

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> future;
  // [masc, fem, neut 3sg; virile, non-virile 3pl]
  std::array<std::optional<std::string>, 5> past;
  std::array<std::optional<std::string>, 3> imperative;  // [2sg, 1pl, 2pl]
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::pol
