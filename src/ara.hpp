// Modern Standard Arabic: the perfect and the imperfect in its three moods
// (indicative, subjunctive, jussive), active and passive, over thirteen
// person/number/gender cells, and the active imperative.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "python/record.hpp"

namespace zelvo::ara {

// Thirteen-cell rows are [1sg, 2sg m, 2sg f, 3sg m, 3sg f, 2du, 3du m, 3du f,
// 1pl, 2pl m, 2pl f, 3pl m, 3pl f]; None where the verb has no such form
// (e.g. the passive of a verb without one).
struct Table {
  std::string lemma;
  std::array<std::optional<std::string>, 13> perfect;
  std::array<std::optional<std::string>, 13> imperfect;  // indicative
  std::array<std::optional<std::string>, 13> subjunctive;
  std::array<std::optional<std::string>, 13> jussive;
  // [2sg m, 2sg f, 2du, 2pl m, 2pl f]
  std::array<std::optional<std::string>, 5> imperative;
  std::array<std::optional<std::string>, 13> perfect_passive;
  std::array<std::optional<std::string>, 13> imperfect_passive;
  std::array<std::optional<std::string>, 13> subjunctive_passive;
  std::array<std::optional<std::string>, 13> jussive_passive;
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::ara
