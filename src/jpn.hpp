// Japanese: the five conjugation bases (katsuyou-kei) and the plain past, as
// stems and whole words without auxiliaries.
#pragma once

#include <string>

#include "python/record.hpp"

namespace zelvo::jpn {

struct Table {
  std::string terminal;
  std::string continuative;
  std::string irrealis;
  std::string hypothetical;
  std::string imperative;
  std::string past;
};

const python::ClassSpec& class_spec();

}  // namespace zelvo::jpn
