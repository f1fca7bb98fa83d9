// Albanian: the present, imperfect, aorist and admirative in six persons,
// the imperative and the participle; a cell known neither from the table
// nor from the rule is absent.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "python/record.hpp"

namespace zelvo::sqi {

struct Table {
  std::string present;  // the first person singular present (the lemma)
  std::array<std::optional<std::string>, 6> present_all;
  std::array<std::optional<std::string>, 6> imperfect;
  std::array<std::optional<std::string>, 6> aorist;
  std::array<std::optional<std::string>, 6> admirative;  // present admirative
  std::array<std::optional<std::string>, 2> imperative;  // [2sg, 2pl]
  std::optional<std::string> participle;
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::sqi
