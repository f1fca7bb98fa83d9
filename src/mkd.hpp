// Macedonian has no infinitive: the lemma is the 3sg present.  The table holds
// the present and imperfect in six persons, the imperfect l-participle, the
// imperative, the passive participle, the converb and the verbal noun.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::mkd {

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 21> kTags = {
    "V;PRS;1;SG", "V;PRS;2;SG", "V;PRS;3;SG", "V;PRS;1;PL", "V;PRS;2;PL", "V;PRS;3;PL",
    "V;PROG;PST;1;SG", "V;PROG;PST;2;SG", "V;PROG;PST;3;SG", "V;PROG;PST;1;PL",
    "V;PROG;PST;2;PL", "V;PROG;PST;3;PL", "V.PTCP;PROG;PST;MASC;SG", "V.PTCP;PROG;PST;FEM;SG",
    "V.PTCP;PROG;PST;NEUT;SG", "V.PTCP;PROG;PST;PL", "V;IMP;2;SG", "V;IMP;2;PL",
    "V.PTCP;PST;PASS", "V.CVB", "V.MSDR",
};

struct Table {
  std::string lemma;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> imperfect;
  // [masc sg, fem sg, neut sg, pl]
  std::array<std::optional<std::string>, 4> imperfect_participle;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
  std::optional<std::string> passive_participle;
  std::optional<std::string> converb;
  std::optional<std::string> verbal_noun;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::mkd
