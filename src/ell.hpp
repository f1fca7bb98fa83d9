// Modern Greek: the present, imperfect and aorist in six persons, the
// imperative and the gerund; a cell known neither from the table nor from
// the rule is absent.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::ell {

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 21> kTags = {
    "V;1;SG;IPFV;PRS", "V;2;SG;IPFV;PRS", "V;3;SG;IPFV;PRS", "V;1;PL;IPFV;PRS",
    "V;2;PL;IPFV;PRS", "V;3;PL;IPFV;PRS", "V;1;SG;IPFV;PST", "V;2;SG;IPFV;PST",
    "V;3;SG;IPFV;PST", "V;1;PL;IPFV;PST", "V;2;PL;IPFV;PST", "V;3;PL;IPFV;PST",
    "V;1;SG;PFV;PST", "V;2;SG;PFV;PST", "V;3;SG;PFV;PST", "V;1;PL;PFV;PST", "V;2;PL;PFV;PST",
    "V;3;PL;PFV;PST", "V;2;SG;IMP", "V;2;PL;IMP", "V;PTCP",
};

struct Table {
  std::string present;  // the first person singular present (the lemma)
  std::array<std::optional<std::string>, 6> present_all;
  std::array<std::optional<std::string>, 6> imperfect;
  std::array<std::optional<std::string>, 6> aorist;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
  std::optional<std::string> gerund;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::ell
