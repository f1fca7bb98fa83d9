// Scottish Gaelic: the verbal noun and adjective, and five tenses and moods,
// each with six persons and the impersonal.  Persons without a synthetic
// form are written analytically, base form + pronoun.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::gla {

// Every row is [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, impersonal].
struct Table {
  std::string lemma;
  std::string verbal_noun;
  std::string verbal_adjective;
  std::array<std::optional<std::string>, 7> past;
  std::array<std::optional<std::string>, 7> future;
  // Its impersonal slot is always None.
  std::array<std::optional<std::string>, 7> relative_future;
  std::array<std::optional<std::string>, 7> conditional;
  std::array<std::optional<std::string>, 7> imperative;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::gla
