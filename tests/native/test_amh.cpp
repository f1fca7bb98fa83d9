// The Amharic syllable helpers, which the Python tests see only through
// whole cells.
#include "amh/amh.hpp"
#include "check.hpp"

using namespace zelvo::amh;

TEST_CASE("amh: syllable helpers") {
  CHECK(slot_of(U'ሰ') == 0 && slot_of(U'ስ') == 5);
  CHECK(with_slot(U'ሰ', 3) == U'ሳ');
  CHECK(with_slot(U'a', 3) == U'a');
  // a labialised row without the vowel takes the plain consonant's
  CHECK(with_slot(U'ቈ', 1) == U'ቁ');
  CHECK(revowel_last(U"ሰበር") == U"ሰበራ");
  CHECK(revowel_last_i(U"ሄድ", false) == U"ሄጂ");
  CHECK(revowel_last_i(U"", true).empty());
  CHECK(push(U"ሰበር", U"ኩ") == U"ሰበርኩ");
}
