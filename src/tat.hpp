// Tatar verbs are cited by the verbal noun in -у/-ү.  The table holds the
// present, past, future and conditional in six persons, and the imperative.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "python/record.hpp"

namespace zelvo::tat {

struct Table {
  std::string infinitive;  // the verbal noun
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> past;
  std::array<std::optional<std::string>, 6> future;
  std::array<std::optional<std::string>, 6> conditional;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::tat
