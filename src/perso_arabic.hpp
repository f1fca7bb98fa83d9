// Perso-Arabic normalisation, shared by the Urdu and Persian conjugators.
// One word can be typed in several ways: with or without short-vowel marks,
// with Arabic rather than Persian letter forms (Arabic kaf and yeh for
// keheh and Farsi yeh, teh marbuta, alef with hamza), and with invisible
// directional or joining controls.  Normalising maps every spelling to one,
// so that lexicon keys, what the user typed and the generated forms compare
// equal.  A pure function of its input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelvo::perso_arabic {

struct Flags {
  bool directional = true;  // drop U+200E, U+200F, U+061C
  bool joiners = true;      // drop U+200C ZWNJ, U+200D ZWJ
  bool diacritics = true;   // drop the harakat U+064B..U+0652, tatweel, noon ghunna, superscript alef
  bool letters = true;      // fold أ إ ٱ → ا, ة → ه, ك → ک, ى ي → ی
};

std::string normalize_with(std::string_view text, Flags flags);

// Everything on: what every caller uses.
std::string normalize(std::string_view text);

// Whether `normalize` would leave the text as it is (no allocation).
bool is_normalized(std::string_view text);

// A lexicon cell split at `separator`, each piece normalised; empty pieces
// are kept ("a,,b" gives three pieces).
std::vector<std::string> split_normalized(std::string_view cell, char separator);

// A character of Persian or Urdu text as people type it: the letters of
// the Arabic alphabet (ك ي ة أ as keyboards give them, which `normalize`
// folds) and the language's own additions (Persian پ چ ژ ک گ ی ۀ; Urdu
// also ٹ ڈ ڑ ں ھ ہ ۂ ۃ ے ۓ and noon ghunna), the short-vowel marks,
// tatweel and superscript alef that `normalize` drops, and the joiners and
// directional marks of right-to-left text.  No digits, no punctuation, no
// letter of another language written in Arabic script (ڥ ڬ ډ ڦ).
bool writes_persian(char32_t c);
bool writes_urdu(char32_t c);

}  // namespace zelvo::perso_arabic
