// Luxembourgish: the present in six persons, the two imperatives and the
// past participle; a form the verb lacks is absent.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <string>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::ltz {

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 10> kTags = {
    "V;NFIN", "V;IND;PRS;SG;1", "V;IND;PRS;SG;2", "V;IND;PRS;SG;3", "V;IND;PRS;PL;1",
    "V;IND;PRS;PL;2", "V;IND;PRS;PL;3", "V;IMP;2;SG", "V;IMP;2;PL", "V.PTCP;PST",
};

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
  std::optional<std::string> past_participle;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::ltz
