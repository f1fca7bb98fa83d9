#include <string>

#include "check.hpp"
#include "python/quote.hpp"

namespace {

std::string quoted(std::string_view text) {
  std::string out;
  zelvo::python::append_quoted(out, text);
  return out;
}

}  // namespace

TEST_CASE("repr quoting") {
  CHECK_EQ(quoted(""), "\"\"");
  CHECK_EQ(quoted("esti"), "\"esti\"");
  CHECK_EQ(quoted("a\"b\\c"), "\"a\\\"b\\\\c\"");
  CHECK_EQ(quoted("\t\r\n"), "\"\\t\\r\\n\"");
  CHECK_EQ(quoted(std::string_view("a\0b", 3)), "\"a\\0b\"");
  CHECK_EQ(quoted("l'eau"), "\"l'eau\"");
  CHECK_EQ(quoted("a b"), "\"a b\"");
  CHECK_EQ(quoted("ĉu ŝi"), "\"ĉu ŝi\"");
  CHECK_EQ(quoted("\x01"), "\"\\u{1}\"");               // Cc
  CHECK_EQ(quoted("\xc2\xa0"), "\"\\u{a0}\"");          // no-break space (Zs)
  CHECK_EQ(quoted("\xe2\x80\x8f"), "\"\\u{200f}\"");    // RTL mark (Cf)
  CHECK_EQ(quoted("\xe2\x80\xa8"), "\"\\u{2028}\"");    // line separator (Zl)
  CHECK_EQ(quoted("\xee\x80\x80"), "\"\\u{e000}\"");    // private use (Co)
  CHECK_EQ(quoted("\xcd\xb8"), "\"\\u{378}\"");         // unassigned (Cn)
  CHECK_EQ(quoted("e\xcc\x81"), "\"e\\u{301}\"");       // combining acute (Grapheme_Extend)
  CHECK_EQ(quoted("के"), "\"क\\u{947}\"");              // Devanagari vowel sign E
  CHECK_EQ(quoted("ʻōlelo"), "\"ʻōlelo\"");            // modifier letter: printable
  CHECK_EQ(quoted("\xf0\x9f\x98\x80"), "\"\xf0\x9f\x98\x80\"");  // emoji: printable
}
