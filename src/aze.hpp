// Azerbaijani: the present, past, future and aorist in six persons, and the
// imperative.  A cell is None where the verb lacks the form.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "python/record.hpp"

namespace zelvo::aze {

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> past;
  std::array<std::optional<std::string>, 6> future;
  std::array<std::optional<std::string>, 6> aorist;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::aze
