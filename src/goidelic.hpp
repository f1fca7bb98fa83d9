// What Irish and Scottish Gaelic share: the shape of a citation form, the
// broad or slender quality of a word's last vowel, and initial lenition.
#pragma once

#include <string>
#include <string_view>

namespace zelvo::goidelic {

// Whether `text` (a citation as the frame hands it) is one word: letters,
// with apostrophes and hyphens, at least one letter.
bool is_citation(std::string_view text);

// The vowels of a language, broad (a, o, u) and slender (e, i), with their
// accented forms.
struct Vowels {
  std::u32string_view broad;
  std::u32string_view slender;

  bool is_broad(char32_t c) const;
  bool is_vowel(char32_t c) const;
  // Whether the last vowel of `word` is broad (or it has none).
  bool broad_final(std::string_view word) const;
};

// Gives `word` initial lenition, in place: h after b c d g m p t, after s
// before a vowel or l n r; `particle` (Irish d', Gaelic dh') before a vowel
// and before f, which becomes fh.  A word already lenited (a second letter
// h, or the particle) is kept.
void lenite(std::string& word, std::string_view particle, const Vowels& vowels);

}  // namespace zelvo::goidelic
