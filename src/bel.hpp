// Belarusian: the present and the simple future in six persons, the past by
// gender and number, and the imperative.  A cell is None where the verb
// lacks the form (an imperfective verb has no simple future).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "python/record.hpp"

namespace zelvo::bel {

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> future;
  // [masc sg, fem sg, neut sg, plural]
  std::array<std::optional<std::string>, 4> past;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::bel
