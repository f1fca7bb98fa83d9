// The spelling of a built form: a consonant written twice across a sukun
// becomes one with shadda, and every hamza takes the seat (alef, waw, ya or
// none) that its own vowel and its neighbours' call for.
#include "ara/detail.hpp"

namespace zelvo::ara::detail {

// Doubles a consonant written twice across a sukun, in place:
// sakan-nā -> sakannā.  The text only shrinks, so the writing position never
// passes the reading one.
void geminate(Text& s) {
  const std::size_t n = s.size();
  // Most cells have no sukun between two equal letters: leave them alone.
  std::size_t i = s.find(kSukun);
  while (i != std::u32string::npos &&
         !(i > 0 && i + 2 < n && !is_mark(s[i - 1]) && s[i + 1] == s[i - 1] && is_short_vowel(s[i + 2])))
    i = s.find(kSukun, i + 1);
  if (i == std::u32string::npos) return;
  // Matches never overlap (each ends in a vowel mark, which cannot start
  // one), so the scan may start at the first of them.
  i -= 1;
  std::size_t w = i;
  while (i < n) {
    if (i + 3 < n && !is_mark(s[i]) && s[i + 2] == s[i] && s[i + 1] == kSukun &&
        is_short_vowel(s[i + 3])) {
      char32_t c = s[i], v = s[i + 3];
      s[w++] = c;
      s[w++] = v;
      s[w++] = kShadda;
      i += 4;
    } else {
      s[w++] = s[i++];
    }
  }
  s.resize(w);
}

namespace {

bool is_hamza(char32_t c) {
  return c == U'\u0621' || c == kHamzaAlef || c == kHamzaWaw || c == U'\u0625' || c == kHamzaYaa;
}

// The seat of a hamza by the stronger of two vowels: kasra, then damma, then
// fatha.
char32_t seat_by(char32_t a, char32_t b) {
  if (a == kKasra || b == kKasra) return kHamzaYaa;
  if (a == kDamma || b == kDamma) return kHamzaWaw;
  return kHamzaAlef;
}

// Writes every hamza of a built form on its seat, and the other spellings
// that follow from the letters around it:
// - at the start, on alef, under it with kasra (إِنَّ);
// - with sukun, on the letter of the vowel before it (جِئْتُ, سُؤْتُ, يَشَأْ),
//   and after a hamza with a vowel as that vowel's long letter (ʾaʾ -> آ,
//   ʾuʾ -> أُو, ʾiʾ -> إِي);
// - at the end, by the vowel before it, on the line after a long vowel or
//   a sukun (يَمْلَأُ, بَرِئَ, يَجِيءُ, يَشَاءُ), but with fatha after a sukun
//   on alef (the jussive لَمْ يَنْأَ);
// - inside the word, after a long ā on the line unless it takes kasra
//   (تَسَاءَلَ, تَسَائِلِينَ), after ي on ي (تَجِيئُونَ), after a consonant by
//   its own vowel (يَسْأَلُ), after a vowel by the stronger of the two
//   (سُئِلَ, قَرَأَ), and hamza with fatha before alef as madda (قَرَآ);
// - alif maqsura after ya as alif (يُحْيَا), and a silent waw or ya after
//   kasra, or waw after damma, as the long vowel, without sukun (اِيدَدْنَ,
//   تُودَدْنَ).
// Whether the letter before s[i] is ya with fatha (among its marks: يَّ).
bool after_ya_fatha(std::u32string_view s, std::size_t i) {
  bool fatha = false;
  while (i > 0 && is_mark(s[i - 1])) fatha |= s[--i] == kFatha;
  return fatha && i > 0 && s[i - 1] == kYaa;
}

}  // namespace

void seat_hamza(Text& s) {
  // Most forms have no hamza, no ya-fatha-maqsura and no kasra before a
  // silent waw: leave them alone.  An initial hamza on alef without kasra
  // and not before alef (the first person's أَ, أُ) is already on its seat.
  const std::size_t n = s.size();
  std::size_t i = 0;
  for (; i < n; ++i) {
    char32_t c = s[i];
    // Only the hamzas (U+0621..U+0626) and waw, alif maqsura and ya
    // (U+0648..U+064A) can start a change.
    if (c - U'\u0621' > 5 && c - kWaw > 2) continue;
    if (is_hamza(c) ? !(i == 0 && c == kHamzaAlef && n > 2 && s[1] != kKasra && s[2] != kAlef)
                    : (c == kAlefMaqsura && after_ya_fatha(s.view(), i)) ||
                          ((c == kWaw || c == kYaa) && i > 0 && i + 1 < n && s[i + 1] == kSukun &&
                           (s[i - 1] == kKasra || (c == kWaw && s[i - 1] == kDamma))))
      break;
  }
  if (i == n) return;
  // The letters before the one before the first change are as built: the
  // pass starts there, since a letter's seat depends on the letter before
  // it only.
  std::size_t r = i;
  if (r > 0) {
    --r;
    while (r > 0 && is_mark(s[r])) --r;
  }
  // One pass over the letters, rewriting in place: every change writes no
  // more characters than it reads (a seat for a hamza, one long letter for
  // a hamza and its sukun, madda for hamza, fatha and alef), so the writing
  // position never passes the reading one.  A letter's marks are s[r + 1,
  // e); the next letter starts at e.
  std::size_t w = r;
  char32_t prev_base = 0, prev_vowel = 0;
  bool prev_hamza = false, first = r == 0;
  // Writes the letter c with the marks s[from, to).
  auto put = [&](char32_t c, std::size_t from, std::size_t to) {
    if (w + 1 == from) {
      s[w] = c;
      w = to;
      return;
    }
    s[w++] = c;
    for (std::size_t k = from; k < to; ++k) s[w++] = s[k];
  };
  while (r < n) {
    char32_t c = s[r];
    std::size_t e = r + 1;
    char32_t v = 0;
    for (; e < n && is_mark(s[e]); ++e)
      if (v == 0 && (is_short_vowel(s[e]) || s[e] == kSukun)) v = s[e];
    const bool last = e == n;
    if (is_hamza(c)) {
      bool long_before = !first && (prev_base == kAlef || prev_base == kWaw || prev_base == kYaa) &&
                         (prev_vowel == 0 || prev_vowel == kSukun);
      if (first) {
        c = c == U'\u0625' || v == kKasra ? U'\u0625' : kHamzaAlef;
      } else if (v == kSukun && prev_hamza && prev_vowel != kSukun && prev_vowel != 0) {
        // Two hamzas, the second silent: the first's vowel lengthens.
        if (prev_vowel == kFatha) {
          while (w > 0 && is_mark(s[w - 1])) --w;
          s[w - 1] = kAlefMadda;
        } else {
          s[w++] = prev_vowel == kDamma ? kWaw : kYaa;
        }
        prev_base = s[w - 1];
        prev_vowel = 0;
        prev_hamza = false;
        first = false;
        r = e;
        continue;
      } else if (v == kSukun) {
        if (prev_vowel == kKasra) c = kHamzaYaa;
        else if (prev_vowel == kDamma) c = kHamzaWaw;
        else if (prev_vowel == kFatha) c = kHamzaAlef;
      } else if (last) {
        // At the end, on the line after a long vowel or a consonant
        // (يَشَاءُ); but a jussive that lost its final alif maqsura keeps the
        // seat of its full form, on alef after a consonant (يَنْأَى, لَمْ يَنْأَ).
        if (long_before) c = U'\u0621';
        else if (prev_vowel == kSukun) c = v == kFatha ? kHamzaAlef : U'\u0621';
        else if (prev_vowel != 0) c = seat_by(prev_vowel, 0);
      } else if (v != 0) {
        if (prev_base == kAlef && long_before) c = v == kKasra ? kHamzaYaa : U'\u0621';
        else if (prev_base == kYaa && (prev_vowel == 0 || prev_vowel == kSukun)) c = kHamzaYaa;
        else if (prev_base == kWaw && long_before) c = v == kKasra ? kHamzaYaa : U'\u0621';  // tasūʾīna, yasūʾūna
        else if (prev_vowel == kSukun) c = seat_by(v, 0);
        else if (prev_vowel != 0) c = seat_by(v, prev_vowel);
      }
      if (c == kHamzaAlef && v == kFatha && !last && s[e] == kAlef && (e + 1 == n || !is_mark(s[e + 1]))) {
        // ʾā is written as madda.
        s[w++] = kAlefMadda;
        prev_base = kAlefMadda;
        prev_vowel = 0;
        prev_hamza = false;
        first = false;
        r = e + 1;
        continue;
      }
      put(c, r + 1, e);
      prev_base = c;
      prev_vowel = v;
      prev_hamza = true;
      first = false;
      r = e;
      continue;
    }
    if (c == kAlefMaqsura && prev_base == kYaa && prev_vowel == kFatha) c = kAlef;
    if ((c == kWaw || c == kYaa) && v == kSukun &&
        (prev_vowel == kKasra || (c == kWaw && prev_vowel == kDamma))) {
      // A silent waw or ya after kasra, or waw after damma, is the long
      // vowel, written without sukun: اِيدَدْنَ, اِيئَسْ, تُودَدْنَ (ya after
      // damma stays a consonant: سُيْطِرَ).
      c = prev_vowel == kKasra ? kYaa : kWaw;
      s[w++] = c;
      prev_base = c;
      prev_vowel = 0;
      prev_hamza = false;
      first = false;
      r = e;
      continue;
    }
    put(c, r + 1, e);
    prev_base = c;
    prev_vowel = v;
    prev_hamza = false;
    first = false;
    r = e;
  }
  s.resize(w);
}

}  // namespace zelvo::ara::detail
