// Turkmen: the present, past and aorist in six persons, and the imperative.
// A cell is None where the verb lacks the form.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::tuk {

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 21> kTags = {
    "V;PRS;1;SG", "V;PRS;2;SG", "V;PRS;3;SG", "V;PRS;1;PL", "V;PRS;2;PL", "V;PRS;3;PL",
    "V;PST;1;SG", "V;PST;2;SG", "V;PST;3;SG", "V;PST;1;PL", "V;PST;2;PL", "V;PST;3;PL",
    "V;AOR;1;SG", "V;AOR;2;SG", "V;AOR;3;SG", "V;AOR;1;PL", "V;AOR;2;PL", "V;AOR;3;PL",
    "V;IMP;2;SG", "V;IMP;2;PL", "V;NFIN",
};

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> past;
  std::array<std::optional<std::string>, 6> aorist;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::tuk
