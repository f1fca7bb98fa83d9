// Uzbek: the third persons only, singular and plural, of the present, past,
// future and aorist, and of the imperative.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "python/record.hpp"

namespace zelvo::uzb {

// Every row is [3sg, 3pl].
struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 2> present;
  std::array<std::optional<std::string>, 2> past;
  std::array<std::optional<std::string>, 2> future;
  std::array<std::optional<std::string>, 2> aorist;
  std::array<std::optional<std::string>, 2> imperative;
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::uzb
