// UTF-8 helpers and Unicode character properties.
//
// The property tables are generated from the Unicode Character Database by
// tools/gen_unicode.py into src/unicode_tables.inc (the Unicode version is
// named there).  Strings are UTF-8 bytes; helpers here walk code points and
// never cut a string inside a character.  Input that is not valid UTF-8 is
// never produced by the Python layer, but every helper stays safe on it: an
// invalid byte decodes as U+FFFD with length 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelvo::utf8 {

struct Decoded {
  char32_t code_point;
  std::size_t length;  // bytes consumed, 1 to 4 (1 for an invalid byte)
};

namespace detail {
Decoded decode_multibyte(std::string_view text, std::size_t pos);
}  // namespace detail

// Decodes the character that starts at byte `pos` (pos < text.size()); an
// ASCII byte without a call.
inline Decoded decode(std::string_view text, std::size_t pos) {
  const auto byte = static_cast<unsigned char>(text[pos]);
  if (byte < 0x80) return {byte, 1};
  return detail::decode_multibyte(text, pos);
}

// Decodes the character that ends just before byte `end`; at end == 0,
// U+0000 with length 0.
Decoded decode_before(std::string_view text, std::size_t end);

void append(std::string& out, char32_t code_point);

// The last character of a text, or U+0000 for the empty text.
inline char32_t last_code_point(std::string_view text) {
  return text.empty() ? U'\0' : decode_before(text, text.size()).code_point;
}

// Number of characters (code points).
std::size_t length(std::string_view text);

// The first / last `count` characters (fewer when the text is shorter).
std::string_view first_chars(std::string_view text, std::size_t count);
std::string_view last_chars(std::string_view text, std::size_t count);

// Drops the last `count` characters (the whole text when it is shorter).
std::string_view drop_last_chars(std::string_view text, std::size_t count);

// A text as its code points, for rules that index letters (stems, grades,
// stress), and code points back as UTF-8.
std::u32string to_u32(std::string_view text);
std::string to_utf8(std::u32string_view letters);

// Range over the code points of a text: for (char32_t c : code_points(s)).
class CodePoints {
 public:
  explicit CodePoints(std::string_view text) : text_(text) {}
  // Each character is decoded once, when the iterator reaches it.
  class Iterator {
   public:
    Iterator(std::string_view text, std::size_t pos) : text_(text), pos_(pos) { load(); }
    char32_t operator*() const { return current_.code_point; }
    Iterator& operator++() {
      pos_ += current_.length;
      load();
      return *this;
    }
    bool operator!=(const Iterator& other) const { return pos_ != other.pos_; }
    bool operator==(const Iterator& other) const { return pos_ == other.pos_; }
    std::size_t position() const { return pos_; }

   private:
    void load() { current_ = pos_ < text_.size() ? decode(text_, pos_) : Decoded{U'\0', 0}; }

    std::string_view text_;
    std::size_t pos_;
    Decoded current_{};
  };
  Iterator begin() const { return Iterator(text_, 0); }
  Iterator end() const { return Iterator(text_, text_.size()); }

 private:
  std::string_view text_;
};

inline CodePoints code_points(std::string_view text) { return CodePoints(text); }

}  // namespace zelvo::utf8

namespace zelvo::unicode {

// Unicode general categories.
enum class Category : std::uint8_t {
  Lu, Ll, Lt, Lm, Lo,
  Mn, Mc, Me,
  Nd, Nl, No,
  Pc, Pd, Ps, Pe, Pi, Pf, Po,
  Sm, Sc, Sk, So,
  Zs, Zl, Zp,
  Cc, Cf, Cs, Co, Cn,
};

Category category(char32_t c);
bool is_white_space(char32_t c);     // White_Space
bool is_alphabetic(char32_t c);      // Alphabetic
bool is_uppercase(char32_t c);       // Uppercase
bool is_lowercase(char32_t c);       // Lowercase
bool is_grapheme_extend(char32_t c); // Grapheme_Extend
bool is_cased(char32_t c);           // Cased
bool is_case_ignorable(char32_t c);  // Case_Ignorable

// Full lower-case mapping (UnicodeData plus the unconditional SpecialCasing
// mappings, so U+0130 becomes "i̇"), with the Final_Sigma rule: a capital
// sigma that ends a word becomes "ς".  This is what Python's str.lower()
// does, so results agree with it for every assigned character.
std::string to_lower(std::string_view text);
// Lower case the Turkic way: I is ı and İ is i (Turkish, Azerbaijani).
std::string to_lower_turkic(std::string_view text);
// Decomposed Latin input composed: an ASCII letter followed by a combining
// accent that makes a precomposed letter the language `writes` becomes that
// letter (e + U+0301 is é, s + U+0326 is ș, a + U+0304 is ā).  Other marks
// stay where they are.
std::string compose_latin(std::string_view text, bool (*writes)(char32_t));

// Canonical composition (Unicode Normalization Form C): what a keyboard
// types as a letter and combining marks becomes the precomposed letters
// (u + U+0308 is ü), marks in canonical order, Hangul jamo composed into
// syllables.  Text already in NFC (all text below U+0300, most text typed)
// comes back unchanged.
std::string to_nfc(std::string_view text);
// True when no character of `text` is U+0300 or above: such text is in NFC
// as it stands, and to_nfc need not look at it.
bool is_below_combining_marks(std::string_view text);
// True when `text` holds no character that NFC may change or join to the
// one before it (no character that composes with a preceding one, none that
// a canonical equivalent replaces, combining marks only where they compose
// with nothing and stand in canonical order): such text is in NFC as it
// stands.  Most text typed in any script is, vowel points included; to_nfc
// does the full work only for the rest.
bool is_stable_under_nfc(std::string_view text);

// Removes White_Space characters from both ends.
std::string_view trim(std::string_view text);

// True when the text contains a White_Space character.
bool has_white_space(std::string_view text);

// True when the text contains an Uppercase character.
bool has_uppercase(std::string_view text);

}  // namespace zelvo::unicode
