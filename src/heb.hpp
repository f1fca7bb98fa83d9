// Modern Hebrew: the past and future in ten person/gender cells, the present
// and the imperative by gender and number, and the infinitive.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::heb {

// Past and future rows are [1sg, 2sg m, 2sg f, 3sg m, 3sg f, 1pl, 2pl m,
// 2pl f, 3pl m, 3pl f].
struct Table {
  std::string lemma;
  std::array<std::optional<std::string>, 10> past;
  // [m sg, f sg, m pl, f pl]
  std::array<std::optional<std::string>, 4> present;
  std::array<std::optional<std::string>, 10> future;
  // [m sg, f sg, m pl, f pl]
  std::array<std::optional<std::string>, 4> imperative;
  std::optional<std::string> infinitive;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::heb
