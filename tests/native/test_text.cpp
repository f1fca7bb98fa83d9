#include <string>
#include <string_view>

#include "check.hpp"
#include "text.hpp"

using zelvo::text::split_phrase;

TEST_CASE("a phrase splits at its last blank, the blank kept with the words before") {
  CHECK_EQ(split_phrase("काम करना").prefix, "काम ");
  CHECK_EQ(split_phrase("काम करना").word, "करना");
  CHECK_EQ(split_phrase("a b c").prefix, "a b ");
  CHECK_EQ(split_phrase("a b c").word, "c");
  CHECK_EQ(split_phrase("a  b").prefix, "a  ");
  CHECK_EQ(split_phrase("a  b").word, "b");
  // One word, or a blank at an end: nothing lost, nothing invented.
  CHECK_EQ(split_phrase("करना").prefix, "");
  CHECK_EQ(split_phrase("करना").word, "करना");
  CHECK_EQ(split_phrase("a ").prefix, "a ");
  CHECK_EQ(split_phrase("a ").word, "");
  CHECK_EQ(split_phrase("").word, "");
  // Only U+0020 splits: a no-break space is part of a word.
  CHECK_EQ(split_phrase("a\u00A0b").prefix, "");
}
