/*
 * Tests the Perso-Arabic normaliser that the Urdu lexicon keys use. normalize folds Arabic letter
 * variants to the forms the tests expect and drops vowel marks, tatweel, joiners and directional
 * controls. normalize_with turns each of these steps on alone, is_normalized reports whether
 * normalize would change a text, and split_normalized normalises each piece of a split.
 */
#include <string>
#include <vector>

#include "check.hpp"
#include "perso_arabic.hpp"

namespace pa = zelvo::perso_arabic;

TEST_CASE("perso-arabic: letters folded, marks and controls dropped") {
  // Arabic yeh and a zero width non-joiner
  CHECK_EQ(pa::normalize("مي\u200cروم"), "میروم");
  CHECK_EQ(pa::normalize("كتاب"), "کتاب");
  CHECK_EQ(pa::normalize("إِمْلاء"), "املاء");
  CHECK_EQ(pa::normalize("أ ٱ ة ى"), "ا ا ه ی");
  CHECK_EQ(pa::normalize("کَرنا"), "کرنا");
  CHECK_EQ(pa::normalize("كـتـاب"), "کتاب");  // tatweel
  // only marks and controls: nothing left
  CHECK_EQ(pa::normalize("\u200e\u200f\u061c\u200c\u200d\u064b\u0650\u0652\u0640\u0658\u0670"), "");
  // letters that stay as they are, and the blanks between words
  CHECK_EQ(pa::normalize("آ ؤ ئ ہ ے  ک"), "آ ؤ ئ ہ ے  ک");
}

TEST_CASE("perso-arabic: normalising twice changes nothing") {
  for (const char* text : {"مي\u200cروم", "إِمْلاء", "كَتَبَ\u200f", "ہوئیے", ""}) {
    std::string once = pa::normalize(text);
    CHECK_EQ(pa::normalize(once), once);
    CHECK(pa::is_normalized(once));
    // Raw text counts as normalised exactly when normalising leaves it unchanged, the empty text
    // included.
    CHECK_EQ(pa::is_normalized(text), once == text);
  }
}

TEST_CASE("perso-arabic: each flag on its own") {
  const std::string text = "\u200fك\u200cتَاب";
  // Traced from the expected outputs: the first flag drops the RLM, the second the ZWNJ, the third
  // the fatha, and the fourth folds kaf to keheh.
  CHECK_EQ(pa::normalize_with(text, {true, false, false, false}), "ك\u200cتَاب");
  CHECK_EQ(pa::normalize_with(text, {false, true, false, false}), "\u200fكتَاب");
  CHECK_EQ(pa::normalize_with(text, {false, false, true, false}), "\u200fك\u200cتاب");
  CHECK_EQ(pa::normalize_with(text, {false, false, false, true}), "\u200fک\u200cتَاب");
  CHECK_EQ(pa::normalize_with(text, {false, false, false, false}), text);
}

TEST_CASE("perso-arabic: split keeps empty pieces") {
  CHECK_EQ(pa::split_normalized("كيا,,کیے,", ','), (std::vector<std::string>{"کیا", "", "کیے", ""}));
  // An empty text still gives one empty piece.
  CHECK_EQ(pa::split_normalized("", ','), (std::vector<std::string>{""}));
}
