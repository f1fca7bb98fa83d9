/*
 * Implements the helpers shared by Irish and Scottish Gaelic: a citation-shape check, broad or
 * slender tests over a caller-supplied vowel set, and in-place initial lenition. Vowels holds only
 * views, so the strings it names must outlive it.
 */
#include "goidelic.hpp"

#include "language.hpp"
#include "unicode.hpp"

namespace zelvo::goidelic {

// Apostrophes and hyphens are skipped without counting, so "'-" alone is refused.
bool is_citation(std::string_view text) {
  bool letter = false;
  for (char32_t c : utf8::code_points(text)) {
    if (c == U'\'' || c == U'-') continue;
    if (!unicode::is_alphabetic(c)) return false;  // a blank among them
    letter = true;
  }
  return letter;
}

bool Vowels::is_broad(char32_t c) const { return script::one_of(c, broad); }

bool Vowels::is_vowel(char32_t c) const {
  return script::one_of(c, broad) || script::one_of(c, slender);
}

bool Vowels::broad_final(std::string_view word) const {
  std::size_t end = word.size();
  while (end > 0) {
    const utf8::Decoded d = utf8::decode_before(word, end);
    // A failed decode ends the scan, and the word is then treated as vowelless, hence broad.
    if (d.length == 0) break;
    if (script::one_of(d.code_point, broad)) return true;
    if (script::one_of(d.code_point, slender)) return false;
    end -= d.length;
  }
  return true;
}

void lenite(std::string& word, std::string_view particle, const Vowels& vowels) {
  if (word.empty() || word.starts_with(particle)) return;
  const utf8::Decoded first = utf8::decode(word, 0);
  const std::string_view rest = std::string_view(word).substr(first.length);
  if (!rest.empty() && rest.front() == 'h') return;
  const char32_t c = first.code_point;
  if (vowels.is_vowel(c)) {
    word.insert(0, particle);
  } else if (script::one_of(c, U"bcdgmpt")) {
    word.insert(1, 1, 'h');
  } else if (c == U'f') {
    word.insert(0, particle);
    // With particle "d'", "fág" becomes "d'fág" and then "d'fhág"; the h goes right after the f.
    word.insert(particle.size() + 1, 1, 'h');
  } else if (c == U's' && !rest.empty()) {
    const char32_t next = utf8::decode(rest, 0).code_point;
    if (vowels.is_vowel(next) || next == U'l' || next == U'n' || next == U'r') word.insert(1, 1, 'h');
  }
}

}  // namespace zelvo::goidelic
