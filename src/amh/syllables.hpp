// What the parts of the Amharic conjugator share: the syllable rows by
// name and the arithmetic of rows and vowel slots, and Ethiopic text as
// code points and back.
#pragma once

#include <string>
#include <string_view>

#include "amh/amh.hpp"

namespace zelvo::amh::detail {

constexpr char32_t kAlefRow = U'\u12A0';  // አ
constexpr char32_t kNunRow = U'\u1290';   // ነ
constexpr char32_t kTaRow = U'\u1270';    // ተ
constexpr char32_t kYaRow = U'\u12E8';    // የ
constexpr char32_t kLaRow = U'\u1208';    // ለ

inline bool is_syllable(char32_t c) { return c >= 0x1200 && c <= 0x137F; }
inline char32_t row_of(char32_t c) { return c & ~char32_t{7}; }

// The assigned letters of the Ethiopic block; the labialised rows have
// holes where their vowel does not occur.
bool is_ethiopic_letter(char32_t c);

// The plain row of a labialised one (ቈ -> ቀ), or 0.
char32_t plain_row(char32_t row);

// The palatal counterpart of a row, or 0.
char32_t palatal_of(char32_t row);

// Whether a row is palatal (ሸ, ቸ, ኘ, ጀ ...): its consonant takes no further
// palatalisation.
bool is_palatal_row(char32_t row);

// Whether a row is velar or palatal: a perfective whose stem ends in one
// takes the h endings of the first and second person.
bool is_velar_or_palatal_row(char32_t row);

// The code points of a text.  An Ethiopic letter is three bytes with the
// lead byte E1; any lead byte from E1 to EC followed by two continuation
// bytes is a well-formed character (no overlong form or surrogate starts
// so) and is read here, anything else by the general decoder.
Chars decode(std::string_view text);

// UTF-8 of a sequence.  A cell is Ethiopic throughout, three bytes a
// character, and is written straight into a buffer of its exact size; any
// other character goes through the general encoder.
std::string encode(const Chars& s);

void set_last(Chars& s, int slot);

Chars cat(std::u32string_view a, std::u32string_view b);

}  // namespace zelvo::amh::detail
