// Korean: the dictionary form and four whole-word forms — the intimate
// -아/-어 form, the -(으)니 connective, the -는 adnominal and the formal
// polite -(스)ㅂ니다 present.
#pragma once

#include <string>

#include "python/record.hpp"

namespace zelvo::kor {

struct Table {
  std::string infinitive;
  std::string intimate;
  std::string connective_ni;
  std::string adnominal_present;
  std::string formal_present;
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::kor
