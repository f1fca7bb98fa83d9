// Modern Greek: the present, imperfect and aorist in six persons, the
// imperative and the gerund; a cell known neither from the table nor from
// the rule is absent.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "python/record.hpp"

namespace zelvo::ell {

struct Table {
  std::string present;  // the first person singular present (the lemma)
  std::array<std::optional<std::string>, 6> present_all;
  std::array<std::optional<std::string>, 6> imperfect;
  std::array<std::optional<std::string>, 6> aorist;
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
  std::optional<std::string> gerund;
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::ell
