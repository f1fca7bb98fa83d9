/*
 * Tests the guesser for unknown words and the sorted-list lookup for attested ones. A guess::Table
 * maps word endings to edit strings, one column per form, and edits_for picks the row of the
 * longest ending that the word ends with, counted in characters. guess::apply turns one edit into
 * a form: "N:suffix" drops N characters and appends suffix, "=form" replaces the word, and
 * anything else gives no form. lexicon::in_sorted_lines skips the leading "#" lines and
 * binary-searches the rest.
 */
#include <string>

#include "check.hpp"
#include "guess.hpp"
#include "lexicon.hpp"

using namespace zelvo;

namespace {

// The first field of each line is an ending and the rest are edits, one per column. The line with
// the empty ending matches every word, so it is the fallback.
constexpr std::string_view kTable =
    "# a guesser table: the empty ending first\n"
    "\t1:m\t-\n"
    "ać\t2:am\t2:aj\n"
    "ować\t4:uję\t4:uj\n"
    "ąć\t2:ę\n";  // a short line: its missing column has no form

}  // namespace

TEST_CASE("guesser: the longest ending the table holds, at character boundaries") {
  const guess::Table table(kTable);
  CHECK_EQ(table.columns(), std::size_t{2});
  // "prasować" ends in both "ać" and "ować"; the longer ending wins, so column 0 is "4:uję", not
  // "2:am".
  auto edits = table.edits_for("prasować");
  CHECK_EQ(std::string(edits[0]), std::string("4:uję"));
  CHECK_EQ(std::string(table.edits_for("czytać")[1]), std::string("2:aj"));
  CHECK_EQ(std::string(table.edits_for("zrobić")[0]), std::string("1:m"));  // the default line
  CHECK_EQ(std::string(table.edits_for("ować")[0]), std::string("4:uję"));  // the whole word
  // The "ąć" line has one edit, and its second column comes back as "-".
  CHECK_EQ(std::string(table.edits_for("ąć")[1]), std::string("-"));
  CHECK_EQ(std::string(table.edits_for("")[0]), std::string("1:m"));
  // With no data lines there is no fallback row either, so the result is empty.
  CHECK(guess::Table("").edits_for("ać").empty());
  CHECK(guess::Table("# only a comment\n").edits_for("ać").empty());
}

TEST_CASE("guesser: an edit drops characters, never bytes, and never more than the word") {
  CHECK_EQ(guess::apply("prasować", "4:uję").value_or(""), std::string("prasuję"));
  CHECK_EQ(guess::apply("kopnąć", "2:ę").value_or(""), std::string("kopnę"));  // ą and ć are two bytes each
  CHECK_EQ(guess::apply("być", "=jestem").value_or(""), std::string("jestem"));
  // "ać" is two characters: dropping two leaves "", and appending "x" gives "x"; dropping three is
  // more than the word has.
  CHECK_EQ(guess::apply("ać", "2:x").value_or(""), std::string("x"));
  CHECK(!guess::apply("ać", "3:x"));
  CHECK(!guess::apply("ać", "2:"));  // nothing left: no form
  CHECK(!guess::apply("ać", "-"));
  CHECK(!guess::apply("ać", ""));
  CHECK(!guess::apply("ać", "x:y"));
  // An edit with no colon, or a non-number before it, is rejected.
  CHECK(!guess::apply("ać", "2"));
}

TEST_CASE("attested verbs: a binary search over sorted lines after the header") {
  constexpr std::string_view text = "# header\n# more\nalpha\nbeta\ngamma\nżyć\n";
  for (std::string_view w : {"alpha", "beta", "gamma", "żyć"}) CHECK(lexicon::in_sorted_lines(text, w));
  for (std::string_view w : {"", "alph", "alphas", "delta", "# header", "zzz", "żyćx"}) {
    CHECK(!lexicon::in_sorted_lines(text, w));
  }
  CHECK(lexicon::in_sorted_lines("only", "only"));
  CHECK(!lexicon::in_sorted_lines("", "x"));
  CHECK(!lexicon::in_sorted_lines("# nothing but a header", "x"));
  CHECK(!lexicon::attested("xx/../deu", "gehen"));  // not a language code
}
