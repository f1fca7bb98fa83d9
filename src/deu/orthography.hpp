// Word-level rules: the regular stem of an infinitive, and the joining of a
// stem and an ending (e insertion, s-sound contraction, syncope).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvo::deu {

// The vowels of the stem rules (lower case only).
bool is_vowel(char32_t c);

// True when a vowel occurs among the characters of `text`.
bool has_vowel(std::string_view text);

// The regular analysis of an infinitive.
struct StemAnalysis {
  std::string_view stem;       // a view into the analysed word
  bool el_er = false;          // -eln / -ern
  bool ieren = false;          // -ieren (or -iren) after a vowel: no "ge"
  bool consonant_ien = false;  // consonant + -ien (knien)
};

// Absent when the word is no infinitive: shorter than 3 bytes, or not
// ending in "en", "eln", "ern" or consonant + "ien".
std::optional<StemAnalysis> analyse_stem(std::string_view infinitive);

// "stehe auf" with "mich" gives "stehe mich auf"; a one-word phrase gets
// the word appended after a blank.
std::string insert_after_finite(std::string_view phrase, std::string_view word);

}  // namespace zelvo::deu

namespace zelvo::deu::orthography {

// Whether an "e" must separate the stem from an ending in "t" or "st"
// (red-e-t, atm-e-t, rechn-e-t; but lern-t, wohn-t).
bool needs_epenthesis(std::string_view stem);

// Joins a stem and an ending.  `syncope`: an -el stem before "e" drops its
// e (sammle); `e_final`: a stem ending in e absorbs an ending's first e
// (knie + en gives knien).
std::string attach(std::string_view stem, std::string_view ending, bool syncope, bool e_final);

}  // namespace zelvo::deu::orthography
