// Occitan: seven finite rows in six persons, the three-slot imperative, the
// past participle and the gerund; a form the verb lacks is absent.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::oci {

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 48> kTags = {
    "V;IND;PRS;1;SG", "V;IND;PRS;2;SG", "V;IND;PRS;3;SG", "V;IND;PRS;1;PL", "V;IND;PRS;2;PL",
    "V;IND;PRS;3;PL", "V;IND;PST;1;SG;IPFV", "V;IND;PST;2;SG;IPFV", "V;IND;PST;3;SG;IPFV",
    "V;IND;PST;1;PL;IPFV", "V;IND;PST;2;PL;IPFV", "V;IND;PST;3;PL;IPFV", "V;IND;PST;1;SG;PFV",
    "V;IND;PST;2;SG;PFV", "V;IND;PST;3;SG;PFV", "V;IND;PST;1;PL;PFV", "V;IND;PST;2;PL;PFV",
    "V;IND;PST;3;PL;PFV", "V;1;SG;IND;FUT", "V;2;SG;IND;FUT", "V;3;SG;IND;FUT",
    "V;1;PL;IND;FUT", "V;2;PL;IND;FUT", "V;3;PL;IND;FUT", "V;1;SG;COND", "V;2;SG;COND",
    "V;3;SG;COND", "V;1;PL;COND", "V;2;PL;COND", "V;3;PL;COND", "V;1;SG;SBJV;PRS",
    "V;2;SG;SBJV;PRS", "V;3;SG;SBJV;PRS", "V;1;PL;SBJV;PRS", "V;2;PL;SBJV;PRS",
    "V;3;PL;SBJV;PRS", "V;1;SG;SBJV;PST;IPFV", "V;2;SG;SBJV;PST;IPFV", "V;3;SG;SBJV;PST;IPFV",
    "V;1;PL;SBJV;PST;IPFV", "V;2;PL;SBJV;PST;IPFV", "V;3;PL;SBJV;PST;IPFV", "V;2;SG;IMP",
    "V;1;PL;IMP", "V;2;PL;IMP", "V;NFIN", "V.PTCP;PST", "V.CVB;PRS",
};

struct Table {
  std::string infinitive;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> imperfect;
  std::array<std::optional<std::string>, 6> preterite;
  std::array<std::optional<std::string>, 6> future;
  std::array<std::optional<std::string>, 6> conditional;
  std::array<std::optional<std::string>, 6> present_subjunctive;
  std::array<std::optional<std::string>, 6> imperfect_subjunctive;
  std::array<std::optional<std::string>, 3> imperative;  // [2sg, 1pl, 2pl]
  std::optional<std::string> past_participle;
  std::optional<std::string> gerund;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::oci
