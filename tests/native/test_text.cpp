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

TEST_CASE("joining: concat, assign_concat over a cell, concat_into after it") {
  using zelvo::text::assign_concat;
  using zelvo::text::concat;
  using zelvo::text::concat_into;
  CHECK_EQ(concat("hab", "e ", std::string("gesprochen")), std::string("habe gesprochen"));
  CHECK_EQ(concat({}), std::string());
  // past the inline buffer, where the library hands the callback more room
  // than was asked for: exactly the parts, no padding
  std::string cell = "old";
  assign_concat(cell, "ich habe mich ", "", "gewaschen");
  CHECK_EQ(cell, std::string("ich habe mich gewaschen"));
  CHECK_EQ(cell.size(), std::string_view("ich habe mich gewaschen").size());
  assign_concat(cell, "a");
  CHECK_EQ(cell, std::string("a"));
  concat_into(cell, {"b", "", "cd"});
  CHECK_EQ(cell, std::string("abcd"));
  const auto row = zelvo::text::repeated<3>(std::string("läuft"));
  CHECK(row[0] == "läuft" && row[1] == "läuft" && row[2] == "läuft");
}
