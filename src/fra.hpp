// French: seven simple and seven compound tenses (with être or avoir) in six
// persons, the two participles and the three-slot imperative.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "python/record.hpp"

namespace zelvo::fra {

struct Table {
  std::string infinitive;
  std::string auxiliary;
  std::string present_participle;
  std::string past_participle;
  std::array<std::optional<std::string>, 3> imperative;
  std::array<std::string, 6> present;
  std::array<std::string, 6> imperfect;
  std::array<std::string, 6> past_historic;
  std::array<std::string, 6> future;
  std::array<std::string, 6> conditional;
  std::array<std::string, 6> subjunctive_present;
  std::array<std::string, 6> subjunctive_imperfect;
  std::array<std::string, 6> passe_compose;
  std::array<std::string, 6> plus_que_parfait;
  std::array<std::string, 6> passe_anterieur;
  std::array<std::string, 6> futur_anterieur;
  std::array<std::string, 6> conditionnel_passe;
  std::array<std::string, 6> subjonctif_passe;
  std::array<std::string, 6> subjonctif_plus_que_parfait;
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::fra
