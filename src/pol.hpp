// Polish: the present and the simple future in six persons, the third-person
// past by gender (virile and non-virile in the plural), and the imperative.
// A cell is None where the verb lacks the form.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::pol {

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 21> kTags = {
    "V;PRS;1;SG", "V;PRS;2;SG", "V;PRS;3;SG", "V;PRS;1;PL", "V;PRS;2;PL", "V;PRS;3;PL",
    "V;FUT;1;SG", "V;FUT;2;SG", "V;FUT;3;SG", "V;FUT;1;PL", "V;FUT;2;PL", "V;FUT;3;PL",
    "V;PST;3;SG;MASC", "V;PST;3;SG;FEM", "V;PST;3;SG;NEUT", "V;PST;3;PL;MASC;HUM",
    "V;PST;3;PL", "V;IMP;2;SG", "V;IMP;1;PL", "V;IMP;2;PL", "V;NFIN",
};

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> future;
  // [masc, fem, neut 3sg; virile, non-virile 3pl]
  std::array<std::optional<std::string>, 5> past;
  std::array<std::optional<std::string>, 3> imperative;  // [2sg, 1pl, 2pl]
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::pol
