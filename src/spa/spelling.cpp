// Spanish spelling: vowels, written accents and where a word is stressed.
#include "spa/spelling.hpp"

#include "spa/spa.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::spa {

using text::concat;

namespace spelling {

bool is_vowel(char32_t c) {
  switch (c) {
    case U'a': case U'e': case U'i': case U'o': case U'u':
    case U'á': case U'é': case U'í': case U'ó': case U'ú': case U'ü':
      return true;
    default:
      return false;
  }
}

bool is_strong_nucleus(char32_t c) {
  switch (c) {
    case U'a': case U'e': case U'o': case U'á': case U'é': case U'ó': case U'í': case U'ú':
      return true;
    default:
      return false;
  }
}

bool is_accented(char32_t c) {
  return c == U'á' || c == U'é' || c == U'í' || c == U'ó' || c == U'ú';
}

char32_t with_acute(char32_t c) {
  switch (c) {
    case U'a': return U'á';
    case U'e': return U'é';
    case U'i': return U'í';
    case U'o': return U'ó';
    case U'u': return U'ú';
    default: return c;
  }
}

char32_t without_acute(char32_t c) {
  switch (c) {
    case U'á': return U'a';
    case U'é': return U'e';
    case U'ó': return U'o';
    default: return c;
  }
}

bool has_vowel(std::string_view s) {
  for (char32_t c : utf8::code_points(s)) {
    if (is_vowel(c)) return true;
  }
  return false;
}

// Stress position (an index into `nuc`) of a word: the last nucleus with a
// written accent, else the penultimate when the word ends in a vowel, n or
// s, else the last.  `use_accents` false skips the first test.
std::size_t stress_of(std::u32string_view w, const std::vector<std::size_t>& nuc,
                      bool use_accents) {
  if (nuc.empty()) return 0;
  if (use_accents) {
    for (std::size_t k = nuc.size(); k-- > 0;) {
      if (is_accented(w[nuc[k]])) return k;
    }
  }
  const char32_t last = w.empty() ? U'\0' : w.back();
  if (nuc.size() >= 2 && (is_vowel(last) || last == U's' || last == U'n')) return nuc.size() - 2;
  return nuc.size() - 1;
}

// A word of one syllable takes no written accent, and a diphthong or
// triphthong is one syllable in writing (RAE 2010): fie, fio, guio, crie,
// fiais, guieis, hui, huis.  A single vowel keeps a diacritic accent (dé)
// and an accented i or u beside a, e or o marks a hiatus (leí, oí).
std::string without_monosyllable_accent(std::string form) {
  // Every accented vowel is C3 xx in UTF-8: most forms have none to drop.
  if (form.find('\xC3') == std::string::npos) return form;
  // Nor does a word with more than one run of vowels (hablé, comió).
  int runs = 0;
  bool in_vowels = false;
  for (char32_t c : utf8::code_points(form)) {
    const bool v = is_vowel(c);
    if (v && !in_vowels && ++runs > 1) return form;
    in_vowels = v;
  }
  const std::u32string w = utf8::to_u32(form);
  std::size_t first = w.size(), last = 0, vowels = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (!is_vowel(w[i])) continue;
    if (vowels > 0 && last + 1 != i) return form;  // a second vowel run
    if (vowels == 0) first = i;
    last = i;
    ++vowels;
  }
  if (vowels < 2) return form;
  std::size_t accented = w.size(), strong = 0;
  for (std::size_t i = first; i <= last; ++i) {
    if (is_accented(w[i])) accented = i;
    const char32_t c = w[i];
    if (c == U'a' || c == U'e' || c == U'o' || c == U'á' || c == U'é' || c == U'ó') ++strong;
  }
  if (accented == w.size() || strong > 1) return form;
  const char32_t c = w[accented];
  if ((c == U'í' || c == U'ú') && strong > 0) return form;  // hiatus: o-í
  std::u32string out = w;
  out[accented] = c == U'í' ? U'i' : c == U'ú' ? U'u' : without_acute(c);
  return utf8::to_utf8(out);
}

}  // namespace spelling

using namespace spelling;

std::string replace_last(std::string_view text, std::initializer_list<std::string_view> letters,
                         std::string_view replacement) {
  std::size_t best = std::string_view::npos;
  std::size_t length = 0;
  for (std::string_view letter : letters) {
    const std::size_t at = text.rfind(letter);
    if (at != std::string_view::npos && (best == std::string_view::npos || at > best)) {
      best = at;
      length = letter.size();
    }
  }
  if (best == std::string_view::npos) return std::string(text);
  return concat(text.substr(0, best), replacement, text.substr(best + length));
}

std::vector<std::size_t> nuclei(std::u32string_view word) {
  std::vector<std::size_t> out;
  std::size_t i = 0;
  while (i < word.size()) {
    if (!is_vowel(word[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    bool strong = false;
    for (; j < word.size() && is_vowel(word[j]); ++j) {
      if (is_strong_nucleus(word[j])) {
        out.push_back(j);
        strong = true;
      }
    }
    if (!strong) out.push_back(j - 1);
    i = j;
  }
  return out;
}

}  // namespace zelvo::spa
