// Irish: the verbal noun and adjective, and seven tenses and moods, each with
// six persons and the autonomous (impersonal) form.  Persons without a
// synthetic form are written analytically, base form + pronoun.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::gle {

// Every row is stored [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, autonomous].
struct Table {
  std::string lemma;
  std::string verbal_noun;
  std::string verbal_adjective;
  std::array<std::optional<std::string>, 7> present;
  std::array<std::optional<std::string>, 7> past;
  std::array<std::optional<std::string>, 7> past_habitual;
  std::array<std::optional<std::string>, 7> future;
  std::array<std::optional<std::string>, 7> conditional;
  std::array<std::optional<std::string>, 7> imperative;
  std::array<std::optional<std::string>, 7> subjunctive;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::gle
