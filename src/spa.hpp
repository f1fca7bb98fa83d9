// Spanish: eight simple tenses (the future subjunctive included) and seven
// compound tenses with haber in six persons, the gerund, the past participle
// and the five-slot imperative.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "python/record.hpp"

namespace zelvo::spa {

struct Table {
  std::string infinitive;
  std::string gerund;
  std::string past_participle;
  std::array<std::optional<std::string>, 5> imperative;
  std::array<std::string, 6> present;
  std::array<std::string, 6> imperfect;
  std::array<std::string, 6> preterite;
  std::array<std::string, 6> future;
  std::array<std::string, 6> conditional;
  std::array<std::string, 6> subjunctive_present;
  std::array<std::string, 6> subjunctive_imperfect;
  std::array<std::string, 6> subjunctive_future;
  std::array<std::string, 6> perfecto_compuesto;
  std::array<std::string, 6> pluscuamperfecto;
  std::array<std::string, 6> preterito_anterior;
  std::array<std::string, 6> futuro_perfecto;
  std::array<std::string, 6> condicional_perfecto;
  std::array<std::string, 6> subjuntivo_perfecto;
  std::array<std::string, 6> subjuntivo_pluscuamperfecto;
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::spa
