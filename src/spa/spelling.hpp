// Spanish spelling (spa/spelling.cpp): what the analyser and the table
// share about vowels, written accents and stress.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::spa::spelling {

bool is_vowel(char32_t c);
// a e o and the accented vowels: the vowels that form a nucleus of their own.
bool is_strong_nucleus(char32_t c);
bool is_accented(char32_t c);
char32_t with_acute(char32_t c);
char32_t without_acute(char32_t c);
bool has_vowel(std::string_view s);
// Stress position (an index into `nuc`, the word's nuclei()) of a word: the
// last nucleus with a written accent, else the penultimate when the word
// ends in a vowel, n or s, else the last.  `use_accents` false skips the
// first test.
std::size_t stress_of(std::u32string_view w, const std::vector<std::size_t>& nuc,
                      bool use_accents);
// The form without the written accent a word of one syllable does not take.
std::string without_monosyllable_accent(std::string form);

}  // namespace zelvo::spa::spelling
