// Galician: nine finite rows and the personal infinitive in six persons, the
// gerund, the four participle forms and the two-slot imperative; a form the
// verb lacks is absent.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::glg {

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 68> kTags = {
    "V;NFIN", "V;GER", "V;PTCP;MASC;SG", "V;PTCP;FEM;SG", "V;PTCP;MASC;PL", "V;PTCP;FEM;PL",
    "V;IND;PRS;1;SG", "V;IND;PRS;1;PL", "V;IND;PRS;2;SG", "V;IND;PRS;2;PL", "V;IND;PRS;3;SG",
    "V;IND;PRS;3;PL", "V;IND;IPFV;1;SG", "V;IND;IPFV;1;PL", "V;IND;IPFV;2;SG",
    "V;IND;IPFV;2;PL", "V;IND;IPFV;3;SG", "V;IND;IPFV;3;PL", "V;IND;PRET;1;SG",
    "V;IND;PRET;1;PL", "V;IND;PRET;2;SG", "V;IND;PRET;2;PL", "V;IND;PRET;3;SG",
    "V;IND;PRET;3;PL", "V;IND;PLUP;1;SG", "V;IND;PLUP;1;PL", "V;IND;PLUP;2;SG",
    "V;IND;PLUP;2;PL", "V;IND;PLUP;3;SG", "V;IND;PLUP;3;PL", "V;IND;FUT;1;SG",
    "V;IND;FUT;1;PL", "V;IND;FUT;2;SG", "V;IND;FUT;2;PL", "V;IND;FUT;3;SG", "V;IND;FUT;3;PL",
    "V;COND;1;SG", "V;COND;1;PL", "V;COND;2;SG", "V;COND;2;PL", "V;COND;3;SG", "V;COND;3;PL",
    "V;SBJV;PRS;1;SG", "V;SBJV;PRS;1;PL", "V;SBJV;PRS;2;SG", "V;SBJV;PRS;2;PL",
    "V;SBJV;PRS;3;SG", "V;SBJV;PRS;3;PL", "V;SBJV;PST;1;SG", "V;SBJV;PST;1;PL",
    "V;SBJV;PST;2;SG", "V;SBJV;PST;2;PL", "V;SBJV;PST;3;SG", "V;SBJV;PST;3;PL",
    "V;SBJV;FUT;1;SG", "V;SBJV;FUT;1;PL", "V;SBJV;FUT;2;SG", "V;SBJV;FUT;2;PL",
    "V;SBJV;FUT;3;SG", "V;SBJV;FUT;3;PL", "V;INF;1;SG", "V;INF;1;PL", "V;INF;2;SG",
    "V;INF;2;PL", "V;INF;3;SG", "V;INF;3;PL", "V;IMP;2;SG", "V;IMP;2;PL",
};

struct Table {
  std::string infinitive;
  std::optional<std::string> gerund;
  // [masc sg, fem sg, masc pl, fem pl]
  std::array<std::optional<std::string>, 4> participle;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> imperfect;
  std::array<std::optional<std::string>, 6> preterite;
  std::array<std::optional<std::string>, 6> pluperfect;
  std::array<std::optional<std::string>, 6> future;
  std::array<std::optional<std::string>, 6> conditional;
  std::array<std::optional<std::string>, 6> present_subjunctive;
  std::array<std::optional<std::string>, 6> imperfect_subjunctive;
  std::array<std::optional<std::string>, 6> future_subjunctive;
  std::array<std::optional<std::string>, 6> personal_infinitive;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::glg
