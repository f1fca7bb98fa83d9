// Latin: from the citation form (1sg present), the present infinitive, the
// present, imperfect and future indicative in six persons and the two present
// imperatives; deponents have passive-form endings.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::lat {

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 21> kTags = {
    "V;IND;ACT;PRS;1;SG", "V;IND;ACT;PRS;2;SG", "V;IND;ACT;PRS;3;SG", "V;IND;ACT;PRS;1;PL",
    "V;IND;ACT;PRS;2;PL", "V;IND;ACT;PRS;3;PL", "V;IND;ACT;PST;IPFV;1;SG",
    "V;IND;ACT;PST;IPFV;2;SG", "V;IND;ACT;PST;IPFV;3;SG", "V;IND;ACT;PST;IPFV;1;PL",
    "V;IND;ACT;PST;IPFV;2;PL", "V;IND;ACT;PST;IPFV;3;PL", "V;IND;ACT;FUT;1;SG",
    "V;IND;ACT;FUT;2;SG", "V;IND;ACT;FUT;3;SG", "V;IND;ACT;FUT;1;PL", "V;IND;ACT;FUT;2;PL",
    "V;IND;ACT;FUT;3;PL", "V;IMP;ACT;PRS;2;SG", "V;IMP;ACT;PRS;2;PL", "V;NFIN;ACT;PRS",
};

struct Table {
  std::string citation;
  std::optional<std::string> infinitive;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> imperfect;
  std::array<std::optional<std::string>, 6> future;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::lat
