// Slovenian keeps the dual: person rows have nine slots (three persons in
// the singular, dual and plural).  The table holds the present, imperative,
// l-participle and the analytic past, future and conditional.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "language.hpp"
#include "python/spec.hpp"

namespace zelvo::slv {

struct Table {
  std::string infinitive;
  std::string supine;
  std::array<std::string, 9> present;
  // [2sg, 1du, 2du, 1pl, 2pl]
  std::array<std::optional<std::string>, 5> imperative;
  // [m sg, m du, m pl, f sg, f du, f pl, n sg, n du, n pl]
  std::array<std::string, 9> participle;
  // past: participle + present of biti
  std::array<std::string, 9> preteklik;
  // future: participle + bom, boš …
  std::array<std::string, 9> prihodnjik;
  // conditional: participle + bi
  std::array<std::string, 9> pogojnik;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::slv
