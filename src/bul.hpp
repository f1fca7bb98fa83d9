// Bulgarian has no infinitive: a verb is named by its 1sg present.  The table
// holds the present, aorist and imperfect in six persons, the imperative,
// three participles, the verbal adverb and the verbal noun.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::bul {

// The feature tags of the override table's columns, in column order.
inline constexpr std::array<std::string_view, 39> kTags = {
    "V;IND;PRS;1;SG", "V;IND;PRS;2;SG", "V;IND;PRS;3;SG", "V;IND;PRS;1;PL", "V;IND;PRS;2;PL",
    "V;IND;PRS;3;PL", "V;IND;PST;1;SG", "V;IND;PST;2;SG", "V;IND;PST;3;SG", "V;IND;PST;1;PL",
    "V;IND;PST;2;PL", "V;IND;PST;3;PL", "V;IND;PROG;PST;1;SG", "V;IND;PROG;PST;2;SG",
    "V;IND;PROG;PST;3;SG", "V;IND;PROG;PST;1;PL", "V;IND;PROG;PST;2;PL", "V;IND;PROG;PST;3;PL",
    "V;IMP;2;SG", "V;IMP;2;PL", "V.CVB", "V.PTCP;ACT;PST;MASC;SG;INDF",
    "V.PTCP;ACT;PST;FEM;SG;INDF", "V.PTCP;ACT;PST;NEUT;SG;INDF", "V.PTCP;ACT;PST;PL;INDF",
    "V.PTCP;ACT;PST;NFH;MASC;SG;INDF", "V.PTCP;ACT;PST;NFH;FEM;SG;INDF",
    "V.PTCP;ACT;PST;NFH;NEUT;SG;INDF", "V.PTCP;ACT;PST;NFH;PL;INDF",
    "V.PTCP;ACT;PRS;MASC;SG;INDF", "V.PTCP;ACT;PRS;FEM;SG;INDF", "V.PTCP;ACT;PRS;NEUT;SG;INDF",
    "V.PTCP;ACT;PRS;PL;INDF", "V.PTCP;PASS;PST;MASC;SG;INDF", "V.PTCP;PASS;PST;FEM;SG;INDF",
    "V.PTCP;PASS;PST;NEUT;SG;INDF", "V.PTCP;PASS;PST;PL;INDF", "V.MSDR;NEUT;SG;INDF",
    "V.MSDR;PL;INDF",
};

struct Table {
  std::string present;  // the citation form (1sg present)
  std::array<std::optional<std::string>, 6> present_all;
  std::array<std::optional<std::string>, 6> aorist;
  std::array<std::optional<std::string>, 6> imperfect;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
  // [masc sg, fem sg, neut sg, pl], indefinite
  std::array<std::optional<std::string>, 4> past_participle;
  std::array<std::optional<std::string>, 4> present_participle;  // same order
  std::array<std::optional<std::string>, 4> passive_participle;  // same order
  std::optional<std::string> verbal_adverb;
  std::optional<std::string> verbal_noun;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::bul
