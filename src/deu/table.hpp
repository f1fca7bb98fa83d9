// The German conjugation table and its Python class, Conjugation.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "deu/mod.hpp"
#include "python/class_spec.hpp"

namespace zelvo::deu::table {

using Row = std::array<std::string, 6>;  // ich, du, er/sie/es, wir, ihr, sie

struct Table {
  std::string infinitive;
  std::string zu_infinitive;
  std::string perfect_infinitive;
  std::string auxiliary;
  std::string present_participle;
  std::string past_participle;
  std::array<std::optional<std::string>, 2> imperative;  // 2sg, 2pl
  std::array<std::string, 2> imperative_extended;        // wir, Sie
  Row present;
  Row preterite;
  Row konjunktiv1;
  Row konjunktiv2;
  Row perfect;
  Row pluperfect;
  Row future1;
  Row future2;
  Row wuerde;
  Row konj1_perfect;
  Row konj1_future;
  Row konj2_pluperfect;
  Row konj2_future2;

  static Table build(const Verb& verb);
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::deu::table
