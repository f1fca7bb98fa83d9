// Belarusian: the present and the simple future in six persons, the past by
// gender and number, and the imperative.  A cell is None where the verb
// lacks the form (an imperfective verb has no simple future).
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::bel {

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 18> kTags = {
    "V;PRS;1;SG", "V;PRS;2;SG", "V;PRS;3;SG", "V;PRS;1;PL", "V;PRS;2;PL", "V;PRS;3;PL",
    "V;FUT;1;SG", "V;FUT;2;SG", "V;FUT;3;SG", "V;FUT;1;PL", "V;FUT;2;PL", "V;FUT;3;PL",
    "V;PST;SG;MASC", "V;PST;SG;FEM", "V;PST;SG;NEUT", "V;PST;PL", "V;IMP;2;SG", "V;IMP;2;PL",
};

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> future;
  // [masc sg, fem sg, neut sg, plural]
  std::array<std::optional<std::string>, 4> past;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::bel
