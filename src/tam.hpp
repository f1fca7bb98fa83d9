// Tamil: present, past and future in ten person–number–gender cells, the
// infinitive, the adverbial and relative participles, the conditional and
// the imperative.
#pragma once

#include <array>
#include <string>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::tam {

struct Table {
  std::string root;
  // [1sg, 1pl, 2sg, 2pl, 3sg m, 3sg f, 3sg hon, 3sg neut, 3pl epicene, 3pl neut]
  std::array<std::string, 10> present;
  std::array<std::string, 10> past;
  std::array<std::string, 10> future;
  std::string infinitive;
  std::string adverbial;
  std::string relative_past;
  std::string relative_present;
  std::string relative_future;
  std::string conditional;
  std::array<std::string, 2> imperative;  // [singular, plural]
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::tam
