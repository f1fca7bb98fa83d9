// Italian: seven simple and six compound tenses (with essere or avere) in six
// persons, the gerund, both participles and the five-slot imperative.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::ita {

struct Table {
  std::string infinitive;
  std::string auxiliary;
  std::string gerund;
  std::string present_participle;
  std::string past_participle;
  std::array<std::optional<std::string>, 5> imperative;
  std::array<std::string, 6> present;
  std::array<std::string, 6> imperfect;
  std::array<std::string, 6> past_historic;
  std::array<std::string, 6> future;
  std::array<std::string, 6> conditional;
  std::array<std::string, 6> subjunctive_present;
  std::array<std::string, 6> subjunctive_imperfect;
  std::array<std::string, 6> passato_prossimo;
  std::array<std::string, 6> trapassato_prossimo;
  std::array<std::string, 6> futuro_anteriore;
  std::array<std::string, 6> condizionale_passato;
  std::array<std::string, 6> congiuntivo_passato;
  std::array<std::string, 6> congiuntivo_trapassato;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::ita
