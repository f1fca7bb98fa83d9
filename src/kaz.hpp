// Kazakh distinguishes an informal and a formal "you": the aorist, past and
// future have eight persons, the imperative three.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "python/record.hpp"

namespace zelvo::kaz {

// Tense rows are [1sg, 2sg, 2sg formal, 3sg, 1pl, 2pl, 2pl formal, 3pl].
struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 8> aorist;
  std::array<std::optional<std::string>, 8> past;
  std::array<std::optional<std::string>, 8> future;
  // [2sg, 2sg formal, 2pl]
  std::array<std::optional<std::string>, 3> imperative;
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::kaz
