// Uzbek: the third persons only, singular and plural, of the present, past,
// future and aorist, and of the imperative.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::uzb {

// Every row is [3sg, 3pl].
// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 11> kTags = {
    "V;PRS;3;SG", "V;PRS;3;PL", "V;PST;3;SG", "V;PST;3;PL", "V;FUT;3;SG", "V;FUT;3;PL",
    "V;AOR;3;SG", "V;AOR;3;PL", "V;IMP;3;SG", "V;IMP;3;PL", "V;NFIN",
};

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 2> present;
  std::array<std::optional<std::string>, 2> past;
  std::array<std::optional<std::string>, 2> future;
  std::array<std::optional<std::string>, 2> aorist;
  std::array<std::optional<std::string>, 2> imperative;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::uzb
