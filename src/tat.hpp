// Tatar verbs are cited by the verbal noun in -у/-ү.  The table holds the
// present, past, future and conditional in six persons, and the imperative.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::tat {

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 27> kTags = {
    "V;PRS;1;SG", "V;PRS;2;SG", "V;PRS;3;SG", "V;PRS;1;PL", "V;PRS;2;PL", "V;PRS;3;PL",
    "V;PST;1;SG", "V;PST;2;SG", "V;PST;3;SG", "V;PST;1;PL", "V;PST;2;PL", "V;PST;3;PL",
    "V;FUT;1;SG", "V;FUT;2;SG", "V;FUT;3;SG", "V;FUT;1;PL", "V;FUT;2;PL", "V;FUT;3;PL",
    "V;COND;1;SG", "V;COND;2;SG", "V;COND;3;SG", "V;COND;1;PL", "V;COND;2;PL", "V;COND;3;PL",
    "V;IMP;2;SG", "V;IMP;2;PL", "V;NFIN",
};

struct Table {
  std::string infinitive;  // the verbal noun
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> past;
  std::array<std::optional<std::string>, 6> future;
  std::array<std::optional<std::string>, 6> conditional;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::tat
