// Portuguese: nine simple tenses, the personal infinitive and six compound
// tenses with ter in six persons, the gerund, the past participle and the
// five-slot imperative.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::por {

struct Table {
  std::string infinitive;
  std::string gerund;
  std::string past_participle;
  std::array<std::optional<std::string>, 5> imperative;
  std::array<std::string, 6> personal_infinitive;
  std::array<std::string, 6> present;
  std::array<std::string, 6> imperfect;
  std::array<std::string, 6> preterite;
  std::array<std::string, 6> pluperfect;
  std::array<std::string, 6> future;
  std::array<std::string, 6> conditional;
  std::array<std::string, 6> subjunctive_present;
  std::array<std::string, 6> subjunctive_imperfect;
  std::array<std::string, 6> subjunctive_future;
  std::array<std::string, 6> perfeito_composto;
  std::array<std::string, 6> mais_que_perfeito_composto;
  std::array<std::string, 6> futuro_composto;
  std::array<std::string, 6> condicional_composto;
  std::array<std::string, 6> conjuntivo_perfeito;
  std::array<std::string, 6> conjuntivo_mais_que_perfeito;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::por
