// Latin: from the citation form (1sg present), the present infinitive, the
// present, imperfect and future indicative in six persons and the two present
// imperatives; deponents have passive-form endings.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "python/record.hpp"

namespace zelvo::lat {

struct Table {
  std::string citation;
  std::optional<std::string> infinitive;
  std::array<std::optional<std::string>, 6> present;
  std::array<std::optional<std::string>, 6> imperfect;
  std::array<std::optional<std::string>, 6> future;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::lat
