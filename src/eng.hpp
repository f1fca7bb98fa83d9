// English: the five principal forms and six tense rows in six persons;
// apart from the third person singular, each row repeats one form.
#pragma once

#include <array>
#include <string>

#include "python/record.hpp"

namespace zelvo::eng {

struct Table {
  std::string infinitive;
  std::string past;
  std::string past_participle;
  std::string present_participle;
  std::string third_singular;
  std::array<std::string, 6> present_row;
  std::array<std::string, 6> past_row;
  std::array<std::string, 6> present_perfect_row;
  std::array<std::string, 6> past_perfect_row;
  std::array<std::string, 6> future_row;
  std::array<std::string, 6> future_perfect_row;
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::eng
