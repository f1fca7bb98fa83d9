// Faroese: the present and past in the three singular persons and the one
// plural form, the two imperatives, the supine and both participles; a form
// the verb lacks is absent.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::fao {

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 14> kTags = {
    "V;NFIN", "V;IND;PRS;1;SG", "V;IND;PRS;2;SG", "V;IND;PRS;3;SG", "V;IND;PRS;3",
    "V;IND;PST;1;SG", "V;IND;PST;2;SG", "V;IND;PST;3;SG", "V;IND;PST;3", "V;IMP;2;SG",
    "V;IMP;2;PL", "V.CVB", "V.PTCP.PRS", "V.PTCP.PST",
};

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 4> present;  // [1sg, 2sg, 3sg, plural]
  std::array<std::optional<std::string>, 4> past;  // [1sg, 2sg, 3sg, plural]
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
  std::optional<std::string> supine;
  std::optional<std::string> present_participle;
  std::optional<std::string> past_participle;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::fao
