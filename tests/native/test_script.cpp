/*
 * Checks script::one_of on a char32_t literal and a view of it: both agree, the terminating U+0000
 * is never a member, and calls work at compile time.
 */
#include <string_view>

#include "check.hpp"
#include "language.hpp"

using zelvo::script::one_of;

TEST_CASE("one_of: a literal set and a view of it agree, the terminator not a member") {
  constexpr char32_t kVowels[] = U"aeiouäöü";
  const std::u32string_view view(kVowels);
  for (char32_t c : {U'a', U'ü', U'u', U'b', U'Ä', U'\0', U'ö'}) {
    CHECK_EQ(one_of(c, kVowels), one_of(c, view));
  }
  CHECK(one_of(U'ö', U"aeiouäöü"));
  CHECK(!one_of(U'\0', U"ab"));
  CHECK(!one_of(U'x', U""));
  static_assert(one_of(U'я', U"юя"));
}
