#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check.hpp"
#include "unicode.hpp"

using zelvo::unicode::Category;
namespace u8 = zelvo::utf8;
namespace uc = zelvo::unicode;

namespace {

constexpr char32_t kBad = 0xFFFD;

bool decodes_to(std::string_view text, char32_t cp, std::size_t len) {
  const auto d = u8::decode(text, 0);
  return d.code_point == cp && d.length == len;
}

// (start, length, code point) of each character, read forwards or backwards.
using Segments = std::vector<std::pair<std::size_t, u8::Decoded>>;

Segments forward(std::string_view text) {
  Segments out;
  for (std::size_t pos = 0; pos < text.size();) {
    const auto d = u8::decode(text, pos);
    out.push_back({pos, d});
    pos += d.length;
  }
  return out;
}

Segments backward(std::string_view text) {
  Segments out;
  for (std::size_t end = text.size(); end > 0;) {
    const auto d = u8::decode_before(text, end);
    end -= d.length;
    out.insert(out.begin(), {end, d});
  }
  return out;
}

bool same(const Segments& a, const Segments& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].first != b[i].first || a[i].second.code_point != b[i].second.code_point ||
        a[i].second.length != b[i].second.length) {
      return false;
    }
  }
  return true;
}

}  // namespace

TEST_CASE("utf8: every scalar value round-trips through append and decode") {
  int failures = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c == 0xD800) c = 0xE000;
    std::string s;
    u8::append(s, c);
    const std::size_t expected = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    const auto d = u8::decode(s, 0);
    const auto b = u8::decode_before(s, s.size());
    if (s.size() != expected || d.code_point != c || d.length != expected || b.code_point != c ||
        b.length != expected) {
      ++failures;
    }
  }
  CHECK_EQ(failures, 0);
  CHECK(decodes_to("A", U'A', 1));
  CHECK(decodes_to("\xC3\xA9", U'é', 2));
  CHECK(decodes_to("\xE2\x82\xAC", U'€', 3));
  CHECK(decodes_to("\xF0\x9F\x98\x80", 0x1F600, 4));
  CHECK(decodes_to("\xF4\x8F\xBF\xBF", 0x10FFFF, 4));
  std::string s;
  u8::append(s, 0xD800);  // not a scalar value
  u8::append(s, 0x110000);
  CHECK_EQ(s, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_CASE("utf8: invalid and truncated input decodes as U+FFFD, one byte") {
  CHECK(decodes_to("\x80", kBad, 1));              // stray continuation
  CHECK(decodes_to("\xBF\xBF", kBad, 1));
  CHECK(decodes_to("\xC3", kBad, 1));              // truncated 2-byte
  CHECK(decodes_to("\xE2\x82", kBad, 1));          // truncated 3-byte
  CHECK(decodes_to("\xF0\x9F\x98", kBad, 1));      // truncated 4-byte
  CHECK(decodes_to("\xC3" "A", kBad, 1));          // lead without continuation
  CHECK(decodes_to("\xE2\x82" "A", kBad, 1));
  CHECK(decodes_to("\xF0\x9F\x98" "A", kBad, 1));
  CHECK(decodes_to("\xC0\x80", kBad, 1));          // overlong forms
  CHECK(decodes_to("\xC1\xBF", kBad, 1));
  CHECK(decodes_to("\xE0\x9F\xBF", kBad, 1));
  CHECK(decodes_to("\xF0\x8F\xBF\xBF", kBad, 1));
  CHECK(decodes_to("\xED\xA0\x80", kBad, 1));      // surrogates U+D800, U+DFFF
  CHECK(decodes_to("\xED\xBF\xBF", kBad, 1));
  CHECK(decodes_to("\xED\x9F\xBF", 0xD7FF, 3));    // just below them
  CHECK(decodes_to("\xF4\x90\x80\x80", kBad, 1));  // above U+10FFFF
  CHECK(decodes_to("\xF5\x80\x80\x80", kBad, 1));
  CHECK(decodes_to("\xFF", kBad, 1));

  // The view ends inside a character whose bytes continue in memory: the
  // decoder must respect the view, not the buffer.
  const std::string euro = "\xE2\x82\xAC";
  CHECK(decodes_to(std::string_view(euro).substr(0, 2), kBad, 1));
  CHECK(u8::decode_before(std::string_view(euro).substr(1), 2).code_point == kBad);
}

TEST_CASE("utf8: decode_before reads the same characters as decode") {
  const std::vector<std::string> samples = {
      "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z",
      "\xF0\x9F\x98\x80\x80",       // a fifth byte is a stray continuation
      "\x80\x80\x80\x80\x80",
      "a\xE2\x82",                  // truncated at the end
      "\xE2\x82\xAC\xAC\xAC",
      "\xED\xA0\x80\xC3",
      "\xC0\x80\xF4\x90\x80\x80",
      "\xF0\x9F\x98\xC3\xA9",
  };
  for (const auto& s : samples) CHECK(same(forward(s), backward(s)));

  // Deterministic fuzz over bytes that matter to UTF-8.
  const unsigned char pool[] = {'a',  0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC2, 0xC3, 0xC0,
                                0xDF, 0xE0, 0xE2, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
  std::uint32_t state = 12345;
  int mismatches = 0;
  for (int n = 0; n < 20000; ++n) {
    std::string s;
    state = state * 1103515245u + 12345u;
    const std::size_t len = (state >> 16) % 10;
    for (std::size_t i = 0; i < len; ++i) {
      state = state * 1103515245u + 12345u;
      s.push_back(static_cast<char>(pool[(state >> 16) % sizeof pool]));
    }
    if (!same(forward(s), backward(s))) ++mismatches;
  }
  CHECK_EQ(mismatches, 0);
}

TEST_CASE("utf8: length and slicing never split a character") {
  const std::string_view text = "a\xC3\xB1\xE2\x82\xAC\xF0\x9F\x98\x80" "b";  // a ñ € 😀 b
  CHECK_EQ(u8::length(text), 5u);
  CHECK_EQ(u8::length(""), 0u);
  CHECK_EQ(u8::length("\xE2\x82"), 2u);  // two invalid bytes
  CHECK_EQ(u8::first_chars(text, 2), "a\xC3\xB1");
  CHECK_EQ(u8::first_chars(text, 4), "a\xC3\xB1\xE2\x82\xAC\xF0\x9F\x98\x80");
  CHECK_EQ(u8::last_chars(text, 2), "\xF0\x9F\x98\x80" "b");
  CHECK_EQ(u8::last_chars(text, 3), "\xE2\x82\xAC\xF0\x9F\x98\x80" "b");
  CHECK_EQ(u8::drop_last_chars(text, 3), "a\xC3\xB1");
  CHECK_EQ(u8::first_chars(text, 0), "");
  CHECK_EQ(u8::last_chars(text, 0), "");
  CHECK_EQ(u8::drop_last_chars(text, 0), text);
  CHECK_EQ(u8::first_chars(text, 99), text);
  CHECK_EQ(u8::last_chars(text, 99), text);
  CHECK_EQ(u8::drop_last_chars(text, 99), "");
  for (std::size_t k = 0; k <= 5; ++k) {
    CHECK_EQ(std::string(u8::first_chars(text, k)) + std::string(u8::last_chars(text, 5 - k)), text);
    CHECK_EQ(u8::drop_last_chars(text, k), u8::first_chars(text, 5 - k));
  }
  std::u32string seen;
  for (char32_t c : u8::code_points(text)) seen.push_back(c);
  CHECK(seen == U"añ€😀b");
}

TEST_CASE("to_lower: ASCII, Latin-1, Cyrillic, Esperanto and other scripts") {
  CHECK_EQ(uc::to_lower("Hello WORLD 123 @[`{"), "hello world 123 @[`{");
  CHECK_EQ(uc::to_lower("ÀÉÎÕÜÝÞ × ß ÿ Ÿ"), "àéîõüýþ × ß ÿ ÿ");
  CHECK_EQ(uc::to_lower("ПРИВЕТ Ёж ЀЏ Ѣ"), "привет ёж ѐџ ѣ");
  CHECK_EQ(uc::to_lower("ĈĜĤĴŜŬ ĉĝĥĵŝŭ"), "ĉĝĥĵŝŭ ĉĝĥĵŝŭ");
  CHECK_EQ(uc::to_lower("\xC4\xB0stanbul"), "i\xCC\x87stanbul");  // U+0130 -> i + U+0307
  CHECK_EQ(uc::to_lower("ǅ ǈ ẞ"), "ǆ ǉ ß");           // title case, capital sharp s
  CHECK_EQ(uc::to_lower("\u212A\u2126"), "kω");        // Kelvin and Ohm signs
  CHECK_EQ(uc::to_lower("\u1C90\u10A0"), "\u10D0\u2D00");  // Georgian Mtavruli, Asomtavruli
  CHECK_EQ(uc::to_lower("\U00010400\U0001E900"), "\U00010428\U0001E922");  // Deseret, Adlam
  CHECK_EQ(uc::to_lower("ŉ ǰ ﬀ ΐ"), "ŉ ǰ ﬀ ΐ");       // already lower case
  CHECK_EQ(uc::to_lower(""), "");
}

TEST_CASE("to_lower: final sigma") {
  CHECK_EQ(uc::to_lower("ΑΣ"), "ας");
  CHECK_EQ(uc::to_lower("Σ"), "σ");
  CHECK_EQ(uc::to_lower("ΑΣ Β"), "ας β");
  CHECK_EQ(uc::to_lower("ΑΣΒ"), "ασβ");
  CHECK_EQ(uc::to_lower("ΣΑ"), "σα");
  CHECK_EQ(uc::to_lower("ΣΣ"), "σς");
  CHECK_EQ(uc::to_lower("1Σ"), "1σ");
  CHECK_EQ(uc::to_lower("ΟΔΟΣ, ΟΔΟΣ."), "οδος, οδος.");
  // Case-ignorable characters are skipped on both sides.
  CHECK_EQ(uc::to_lower("Α.Σ"), "α.ς");
  CHECK_EQ(uc::to_lower("ΑΣ'Β"), "ασ'β");
  CHECK_EQ(uc::to_lower("Α\u0301Σ"), "α\u0301ς");
  CHECK_EQ(uc::to_lower("'Σ"), "'σ");
  // U+0345 is cased but also case-ignorable, so it is skipped too.
  CHECK_EQ(uc::to_lower("\u0345Σ"), "\u0345σ");
  CHECK_EQ(uc::to_lower("ΑΣ\u0345"), "ας\u0345");
  CHECK_EQ(uc::to_lower("ΑΣ\u0345Β"), "ασ\u0345β");
}

TEST_CASE("trim and has_white_space use White_Space") {
  CHECK_EQ(uc::trim(" \t\u00A0foo bar\u3000\n\u0085"), "foo bar");
  CHECK_EQ(uc::trim("\u200Bx\u200B"), "\u200Bx\u200B");  // zero width space is not White_Space
  CHECK_EQ(uc::trim("\u2028 \u1680"), "");
  CHECK_EQ(uc::trim(""), "");
  CHECK_EQ(uc::trim("ñ"), "ñ");
  CHECK(uc::has_white_space("a\u2009b"));
  CHECK(uc::has_white_space("\u00A0"));
  CHECK(!uc::has_white_space("abc\u180E\u200B"));
  CHECK(!uc::has_white_space(""));
}

TEST_CASE("general category") {
  CHECK(uc::category(U'A') == Category::Lu);
  CHECK(uc::category(U'é') == Category::Ll);
  CHECK(uc::category(0x01C5) == Category::Lt);
  CHECK(uc::category(0x02B0) == Category::Lm);
  CHECK(uc::category(0x4E00) == Category::Lo);   // inside the CJK range
  CHECK(uc::category(0xAC01) == Category::Lo);   // inside the Hangul range
  CHECK(uc::category(0x20001) == Category::Lo);
  CHECK(uc::category(0x0301) == Category::Mn);
  CHECK(uc::category(0x0903) == Category::Mc);
  CHECK(uc::category(0x0663) == Category::Nd);
  CHECK(uc::category(0x2160) == Category::Nl);
  CHECK(uc::category(U'-') == Category::Pd);
  CHECK(uc::category(U'€') == Category::Sc);
  CHECK(uc::category(0x00A0) == Category::Zs);
  CHECK(uc::category(0x2028) == Category::Zl);
  CHECK(uc::category(0x2029) == Category::Zp);
  CHECK(uc::category(0x0000) == Category::Cc);
  CHECK(uc::category(0x0085) == Category::Cc);
  CHECK(uc::category(0x200F) == Category::Cf);
  CHECK(uc::category(0xD800) == Category::Cs);
  CHECK(uc::category(0xDFFF) == Category::Cs);
  CHECK(uc::category(0xE000) == Category::Co);
  CHECK(uc::category(0x10FFFD) == Category::Co);
  CHECK(uc::category(0x0378) == Category::Cn);
  CHECK(uc::category(0xFFFF) == Category::Cn);
  CHECK(uc::category(0x10FFFF) == Category::Cn);
  CHECK(uc::category(0x110000) == Category::Cn);
}

TEST_CASE("binary properties") {
  CHECK(uc::is_grapheme_extend(0x0947));  // Devanagari vowel sign E
  CHECK(uc::is_grapheme_extend(0x0301));
  CHECK(uc::is_grapheme_extend(0x200C));  // ZWNJ (Other_Grapheme_Extend)
  CHECK(!uc::is_grapheme_extend(0x0903));
  CHECK(!uc::is_grapheme_extend(U'a'));

  CHECK(uc::is_alphabetic(0x0947));       // Other_Alphabetic
  CHECK(uc::is_alphabetic(0x2160));
  CHECK(!uc::is_alphabetic(0x0301));
  CHECK(!uc::is_alphabetic(U'1'));

  CHECK(uc::is_uppercase(0x2160));        // Other_Uppercase
  CHECK(!uc::is_uppercase(0x01C5));       // title case is neither
  CHECK(!uc::is_lowercase(0x01C5));
  CHECK(uc::is_lowercase(0x00AA));        // Other_Lowercase
  CHECK(uc::is_lowercase(0x0345));

  CHECK(uc::is_cased(0x01C5));
  CHECK(uc::is_cased(0x02B0));
  CHECK(!uc::is_cased(0x0301));
  CHECK(uc::is_case_ignorable(U'\''));
  CHECK(uc::is_case_ignorable(U'.'));
  CHECK(uc::is_case_ignorable(0x00AD));
  CHECK(uc::is_case_ignorable(0x0345));
  CHECK(!uc::is_case_ignorable(U'a'));
  CHECK(!uc::is_case_ignorable(U'-'));

  CHECK(uc::is_white_space(0x0085));
  CHECK(uc::is_white_space(0x1680));
  CHECK(uc::is_white_space(0x3000));
  CHECK(!uc::is_white_space(0x180E));
  CHECK(!uc::is_white_space(0x200B));
  CHECK(!uc::is_white_space(0xD800));
}

namespace {
bool latin_and_marks(char32_t c) { return c < 0x2000; }
bool romanian(char32_t c) { return (c >= U'a' && c <= U'z') || c == U'ă' || c == U'â' || c == U'î' || c == U'ș' || c == U'ț'; }
}  // namespace

TEST_CASE("compose_latin joins a letter and its accent into a letter the language writes") {
  using zelvo::unicode::compose_latin;
  CHECK_EQ(compose_latin("fala\u0301r", latin_and_marks), "falár");
  CHECK_EQ(compose_latin("a\u0304e\u0304", latin_and_marks), "\u0101\u0113");
  CHECK_EQ(compose_latin("s\u0326t\u0326", latin_and_marks), "\u0219\u021B");
  CHECK_EQ(compose_latin("A\u0300", latin_and_marks), "\u00C0");
  // a second mark, a mark after no letter, and a letter the language lacks stay
  CHECK_EQ(compose_latin("e\u0301\u0301", latin_and_marks), "\u00E9\u0301");
  CHECK_EQ(compose_latin("\u0301a", latin_and_marks), "\u0301a");
  CHECK_EQ(compose_latin("e\u0302", romanian), "e\u0302");
  CHECK_EQ(compose_latin("a\u0306", romanian), "\u0103");
  CHECK_EQ(compose_latin("g\u0303", latin_and_marks), "g\u0303");
  CHECK_EQ(compose_latin("", latin_and_marks), "");
}

TEST_CASE("to_u32 and to_utf8 convert whole texts both ways") {
  CHECK(u8::to_u32("añ€😀") == std::u32string(U"añ€😀"));
  CHECK_EQ(u8::to_utf8(U"añ€😀"), "añ€😀");
  CHECK(u8::to_u32("").empty());
  CHECK_EQ(u8::to_utf8(U""), "");
  // An invalid byte reads as U+FFFD, and a surrogate is written as U+FFFD.
  CHECK(u8::to_u32("a\xFF" "b") == std::u32string(U"a\uFFFDb"));
  CHECK_EQ(u8::to_utf8(std::u32string(1, char32_t{0xD800})), "\uFFFD");
}

TEST_CASE("to_nfc composes canonically") {
  using zelvo::unicode::to_nfc;
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"gu\u0308lmek", "gülmek"},                  // base + mark
      {"gülmek", "gülmek"},                        // already composed
      {"", ""},
      {"A\u030A", "\u00C5"},                       // Å, not the Ångström sign
      {"\u212B", "\u00C5"},                        // a singleton decomposes and recomposes
      {"a\u0323\u0302", "\u1EAD"},                 // ậ: marks in either order
      {"a\u0302\u0323", "\u1EAD"},
      {"e\u0301\u0301", "\u00E9\u0301"},           // the second acute is blocked
      {"\u0301e", "\u0301e"},                      // a leading mark stays
      {"\u1100\u1161\u11A8", "\uAC01"},            // Hangul jamo L V T: 각
      {"\uAC00\u11A8", "\uAC01"},                  // syllable LV + T
      {"\u0915\u093C", "\u0915\u093C"},            // क़ is excluded from composition
      {"\u0958", "\u0915\u093C"},                  // and decomposes
      {"\u304B\u3099", "\u304C"},                  // か + dakuten: が
      {"\u0627\u0653", "\u0622"},                  // alef + madda: آ
      {"\u05E9\u05BC\u05C1", "\u05E9\u05BC\u05C1"}, // Hebrew points are excluded
      {"s\u0323\u0307", "\u1E69"},                 // ṩ
      {"q\u0307\u0323", "q\u0323\u0307"},          // no composite: marks reordered only
      {"\u00C5\u0301", "\u01FA"},                  // Ǻ from a composed base
      {"x\xff", "x\xef\xbf\xbd"},                  // an invalid byte is U+FFFD, as elsewhere
  };
  for (const auto& [in, out] : cases) CHECK_EQ(to_nfc(in), std::string(out));
}

TEST_CASE("is_stable_under_nfc passes composed text of every script and stops at what NFC changes") {
  using zelvo::unicode::is_stable_under_nfc;
  using zelvo::unicode::to_nfc;
  // composed letters (é, й, ά, آ, ಕೀ, Hangul syllables) are stable
  for (const char* text : {"straße", "précédé", "пойти", "ἀγαπάω", "آمن", "ಕೀಳು", "하다", "食べる"}) {
    CHECK(is_stable_under_nfc(text));
    CHECK_EQ(to_nfc(text), std::string(text));
  }
  // vowel points that compose with nothing, in order of their class
  for (const char* text : {"\u05DB\u05BC\u05EA\u05D1\u05BF", "\u05D0\u05B7",
                           "\u0643\u064E\u062A\u064E\u0628\u064E",
                           "\u0643\u064E\u062A\u064E\u0651\u0628\u064E"}) {
    CHECK(is_stable_under_nfc(text));
    CHECK_EQ(to_nfc(text), std::string(text));
  }
  // marks that compose, marks out of order, conjoining jamo, singletons and
  // excluded composites are not
  for (const char* text : {"e\u0301", "\u1112\u1161", "\u212B", "\u1F71", "\u0958", "\u0B47\u0B3E",
                           "\u0643\u0651\u064E", "\u0627\u0653", "\u05D0\u05BF\u05B7"}) {
    CHECK(!is_stable_under_nfc(text));
  }
  // shadda (class 33) typed before fatha (30): NFC puts fatha first
  CHECK_EQ(to_nfc("\u0643\u0651\u064E"), std::string("\u0643\u064E\u0651"));
  CHECK_EQ(to_nfc("\u212B"), std::string("\u00C5"));
  CHECK_EQ(to_nfc("\u1F71"), std::string("\u03AC"));
}

TEST_CASE("is_below_combining_marks is the quick check before U+0300") {
  using zelvo::unicode::is_below_combining_marks;
  CHECK(is_below_combining_marks("straße ÿ \u02FF"));
  CHECK(!is_below_combining_marks("e\u0301"));
  CHECK(!is_below_combining_marks("\u0400"));
}
