// Welsh verbs are cited by their verbal noun.  The table holds five literary
// tenses and moods in six persons plus the impersonal, the imperative and
// the participle.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "python/record.hpp"

namespace zelvo::cym {

// Seven-slot rows are [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, impersonal].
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

const python::ClassSpec& class_spec();

}  // namespace zelvo::cym
