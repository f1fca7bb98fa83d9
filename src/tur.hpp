// Turkish: six affirmative tenses in six persons (ben, sen, o, biz, siz,
// onlar) and the imperative.
#pragma once

#include <array>
#include <string>

#include "python/record.hpp"

namespace zelvo::tur {

struct Table {
  std::string infinitive;
  std::array<std::string, 6> aorist;
  std::array<std::string, 6> progressive;
  std::array<std::string, 6> future;
  std::array<std::string, 6> past;        // definite past
  std::array<std::string, 6> evidential;  // reported past
  std::array<std::string, 6> necessitative;
  std::array<std::string, 2> imperative;  // [2sg, 2pl]
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::tur
