// Macedonian has no infinitive: the lemma is the 3sg present.  The table holds
// the present and imperfect in six persons, the imperfect l-participle, the
// imperative, the passive participle, the converb and the verbal noun.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "python/record.hpp"

namespace zelvo::mkd {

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

const python::ClassSpec& class_spec();

}  // namespace zelvo::mkd
