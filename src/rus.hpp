// Russian: the non-past (present of imperfective verbs, simple future of
// perfective ones) in six persons, the past by gender and number, and the
// imperative.
#pragma once

#include <array>
#include <string>

#include "python/record.hpp"

namespace zelvo::rus {

struct Table {
  std::string infinitive;
  std::array<std::string, 6> non_past;
  std::array<std::string, 3> past_singular;  // [masc, fem, neut]
  std::string past_plural;
  std::array<std::string, 2> imperative;  // [2sg, 2pl]
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::rus
