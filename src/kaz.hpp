// Kazakh distinguishes an informal and a formal "you": the aorist, past and
// future have eight persons, the imperative three.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::kaz {

// Tense rows are [1sg, 2sg, 2sg formal, 3sg, 1pl, 2pl, 2pl formal, 3pl].
// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 28> kTags = {
    "V;AOR;1;SG", "V;AOR;2;SG;INFM", "V;AOR;2;SG;FORM", "V;AOR;3;SG", "V;AOR;1;PL",
    "V;AOR;2;PL;INFM", "V;AOR;2;PL;FORM", "V;AOR;3;PL", "V;PST;1;SG", "V;PST;2;SG;INFM",
    "V;PST;2;SG;FORM", "V;PST;3;SG", "V;PST;1;PL", "V;PST;2;PL;INFM", "V;PST;2;PL;FORM",
    "V;PST;3;PL", "V;FUT;1;SG", "V;FUT;2;SG;INFM", "V;FUT;2;SG;FORM", "V;FUT;3;SG",
    "V;FUT;1;PL", "V;FUT;2;PL;INFM", "V;FUT;2;PL;FORM", "V;FUT;3;PL", "V;IMP;2;SG",
    "V;IMP;2;SG;FORM", "V;IMP;2;PL", "V;NFIN",
};

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 8> aorist;
  std::array<std::optional<std::string>, 8> past;
  std::array<std::optional<std::string>, 8> future;
  // [2sg, 2sg formal, 2pl]
  std::array<std::optional<std::string>, 3> imperative;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::kaz
