// Albanian: the present, imperfect, aorist and admirative in six persons,
// the imperative and the participle; a cell known neither from the table
// nor from the rule is absent.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::sqi {

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 33> kTags = {
    "V;1;SG;IND;PRS", "V;2;SG;IND;PRS", "V;3;SG;IND;PRS", "V;1;PL;IND;PRS", "V;2;PL;IND;PRS",
    "V;3;PL;IND;PRS", "V;1;SG;IND;IPFV", "V;2;SG;IND;IPFV", "V;3;SG;IND;IPFV",
    "V;1;PL;IND;IPFV", "V;2;PL;IND;IPFV", "V;3;PL;IND;IPFV", "V;1;SG;IND;PST",
    "V;2;SG;IND;PST", "V;3;SG;IND;PST", "V;1;PL;IND;PST", "V;2;PL;IND;PST", "V;3;PL;IND;PST",
    "V;1;SG;ADM;PRS", "V;2;SG;ADM;PRS", "V;3;SG;ADM;PRS", "V;1;PL;ADM;PRS", "V;2;PL;ADM;PRS",
    "V;3;PL;ADM;PRS", "V;1;SG;ADM;IPFV", "V;2;SG;ADM;IPFV", "V;3;SG;ADM;IPFV",
    "V;1;PL;ADM;IPFV", "V;2;PL;ADM;IPFV", "V;3;PL;ADM;IPFV", "V;2;SG;IMP", "V;2;PL;IMP",
    "V;V.PTCP",
};

struct Table {
  std::string present;  // the first person singular present (the lemma)
  std::array<std::optional<std::string>, 6> present_all;
  std::array<std::optional<std::string>, 6> imperfect;
  std::array<std::optional<std::string>, 6> aorist;
  std::array<std::optional<std::string>, 6> admirative;  // present admirative
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
  std::optional<std::string> participle;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::sqi
