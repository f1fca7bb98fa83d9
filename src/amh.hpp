// Amharic: five rows of eight person cells in Ethiopic script (perfective,
// perfect, imperfective with its auxiliary, bare non-finite imperfective and
// jussive–imperative).  A cell the verb's principal parts cannot give is absent.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::amh {

struct Table {
  std::string lemma;
  // Each row: [1sg, 2sg m, 2sg f, 3sg m, 3sg f, 1pl, 2pl, 3pl].
  std::array<std::optional<std::string>, 8> perfective;
  std::array<std::optional<std::string>, 8> perfect;
  std::array<std::optional<std::string>, 8> imperfective;
  std::array<std::optional<std::string>, 8> imperfective_nfin;
  // The jussive, with the imperative in its second-person cells.
  std::array<std::optional<std::string>, 8> jussive;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::amh
