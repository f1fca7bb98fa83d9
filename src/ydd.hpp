// Yiddish, in Hebrew script: the present in six persons, the two imperatives
// and both participles; a form the verb lacks is absent.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <string>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::ydd {

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 11> kTags = {
    "V;PRS;1;SG", "V;PRS;2;SG", "V;PRS;3;SG", "V;PRS;1;PL", "V;PRS;2;PL", "V;PRS;3;PL",
    "V;IMP;2;SG", "V;IMP;2;PL", "V.PTCP;PRS", "V.PTCP;PST", "V;NFIN",
};

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
  std::optional<std::string> present_participle;
  std::optional<std::string> past_participle;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::ydd
