// Welsh verbs are cited by their verbal noun.  The table holds five literary
// tenses and moods in six persons plus the impersonal, the imperative and
// the participle.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <string>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::cym {

// Seven-slot rows are [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, impersonal].
// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 43> kTags = {
    "V;LIT;1;SG;IND;PRS", "V;LIT;2;SG;IND;PRS", "V;LIT;3;SG;IND;PRS", "V;LIT;1;PL;IND;PRS",
    "V;LIT;2;PL;IND;PRS", "V;LIT;3;PL;IND;PRS", "V;LIT;4;IND;PRS", "V;LIT;1;SG;IND;IPFV",
    "V;LIT;2;SG;IND;IPFV", "V;LIT;3;SG;IND;IPFV", "V;LIT;1;PL;IND;IPFV", "V;LIT;2;PL;IND;IPFV",
    "V;LIT;3;PL;IND;IPFV", "V;LIT;4;IND;IPFV", "V;LIT;1;SG;IND;PST", "V;LIT;2;SG;IND;PST",
    "V;LIT;3;SG;IND;PST", "V;LIT;1;PL;IND;PST", "V;LIT;2;PL;IND;PST", "V;LIT;3;PL;IND;PST",
    "V;LIT;4;IND;PST", "V;LIT;1;SG;IND;PST;PFV", "V;LIT;2;SG;IND;PST;PFV",
    "V;LIT;3;SG;IND;PST;PFV", "V;LIT;1;PL;IND;PST;PFV", "V;LIT;2;PL;IND;PST;PFV",
    "V;LIT;3;PL;IND;PST;PFV", "V;LIT;4;IND;PST;PFV", "V;LIT;1;SG;SBJV", "V;LIT;2;SG;SBJV",
    "V;LIT;3;SG;SBJV", "V;LIT;1;PL;SBJV", "V;LIT;2;PL;SBJV", "V;LIT;3;PL;SBJV", "V;LIT;4;SBJV",
    "V;LIT;2;SG;IMP", "V;LIT;3;SG;IMP", "V;LIT;1;PL;IMP", "V;LIT;2;PL;IMP", "V;LIT;3;PL;IMP",
    "V;LIT;4;IMP", "V;V.MSDR", "V;V.PTCP",
};

struct Table {
  std::string verbal_noun;
  std::array<std::optional<std::string>, 7> present;
  std::array<std::optional<std::string>, 7> imperfect;
  std::array<std::optional<std::string>, 7> preterite;
  std::array<std::optional<std::string>, 7> pluperfect;
  std::array<std::optional<std::string>, 7> subjunctive;
  // [2sg, 3sg, 1pl, 2pl, 3pl, impersonal]
  std::array<std::optional<std::string>, 6> imperative;
  std::optional<std::string> participle;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::cym
