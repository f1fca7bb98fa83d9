// Bengali: six non-finite forms and eight finite rows over five pronoun
// grades (first, second intimate, second familiar, third ordinary, honorific).
#pragma once

#include <array>
#include <string>

#include "language.hpp"
#include "python/class_spec.hpp"

namespace zelvo::ben {

struct Table {
  std::string infinitive;
  std::string verbal_infinitive;
  std::string perfective;
  std::string habitual_participle;
  std::string progressive_participle;
  std::string conditional;
  // Each row: [আমি, তুই, তুমি, সে, আপনি].
  std::array<std::string, 5> present;
  std::array<std::string, 5> past;
  std::array<std::string, 5> future;
  std::array<std::string, 5> habitual;
  std::array<std::string, 5> present_progressive;
  std::array<std::string, 5> past_progressive;
  std::array<std::string, 5> present_perfect;
  std::array<std::string, 5> past_perfect;
};

// Not built yet: the class exists, conjugate raises NotImplementedError.
struct Language : Unbuilt {
  static const python::ClassSpec& class_spec();
};

}  // namespace zelvo::ben
