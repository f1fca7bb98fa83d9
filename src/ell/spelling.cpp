#include "ell/spelling.hpp"

#include "language.hpp"
#include "unicode.hpp"

namespace zelvo::ell {

// αεηιουω with or without the accent or dialytika (a switch: a bit test,
// not a scan of the letters).
static bool is_vowel(char32_t c) {
  switch (c) {
    case U'α': case U'ε': case U'η': case U'ι': case U'ο': case U'υ': case U'ω':
    case U'ά': case U'έ': case U'ή': case U'ί': case U'ό': case U'ύ': case U'ώ':
    case U'ϊ': case U'ϋ': case U'ΐ': case U'ΰ':
      return true;
    default:
      return false;
  }
}

static bool is_letter(char32_t c) { return c >= 0x0386 && c <= 0x03CE && c != 0x0387; }

bool has_letter(std::string_view text) {
  for (char32_t c : utf8::code_points(text)) {
    if (is_letter(c)) return true;
  }
  return false;
}

// The same letter without its stress mark (ΐ and ΰ keep their dialytika).
char32_t unstressed(char32_t c) {
  switch (c) {
    case U'ά': return U'α';
    case U'έ': return U'ε';
    case U'ή': return U'η';
    case U'ί': return U'ι';
    case U'ό': return U'ο';
    case U'ύ': return U'υ';
    case U'ώ': return U'ω';
    case U'ΐ': return U'ϊ';
    case U'ΰ': return U'ϋ';
    default: return c;
  }
}

static char32_t stressed_letter(char32_t c) {
  switch (c) {
    case U'α': return U'ά';
    case U'ε': return U'έ';
    case U'η': return U'ή';
    case U'ι': return U'ί';
    case U'ο': return U'ό';
    case U'υ': return U'ύ';
    case U'ω': return U'ώ';
    default: return c;
  }
}

// A word's letters without stress marks.
std::u32string plain(std::string_view word) {
  std::u32string out;
  out.reserve(word.size());
  for (char32_t c : utf8::code_points(word)) out.push_back(unstressed(c));
  return out;
}

std::string plain_utf8(std::string_view word) { return utf8::to_utf8(plain(word)); }

// The number of vowel groups of a word: αι, ου, ει count once.
std::size_t syllables(std::string_view word) {
  std::size_t groups = 0;
  bool in_vowel = false;
  for (char32_t c : utf8::code_points(word)) {
    const bool v = is_vowel(c);
    if (v && !in_vowel) ++groups;
    in_vowel = v;
  }
  return groups;
}

// ---- The accent of the past ----------------------------------------------
// A past form (έγραφα, αγόρασα, σκέφτηκα) carries its accent on the third
// syllable from the end; one that would have only two syllables and starts
// with a consonant takes the augment έ- (έγραψα, but γράψαμε; άκουσα).

bool plain_vowel(char32_t c) { return script::one_of(c, U"αεηιουω"); }

// The letter that takes the accent in each syllable of an unaccented word:
// the second letter of αι, ει, οι, ου, υι, and of αυ, ευ (δουλεύαμε: its υ
// is a consonant before a vowel, δού-λευ-α); the vowel after the glide ι
// (διά-, πιά-) and after ει, οι before α, ο (άδειαζα, έμοιαζα; but
// χρησιμοποί-η-σα), though not in -σια- after a syllable (πλησίασα).  ϊ and ϋ close the syllable before them (χάιδευα).
static std::size_t vowel_groups(std::u32string_view w, std::array<std::size_t, 32>& at) {
  std::size_t n = 0;
  auto push = [&](std::size_t i) {
    if (n < at.size()) at[n++] = i;
  };
  std::size_t i = 0;
  while (i < w.size()) {
    const char32_t c = w[i];
    if (!plain_vowel(c)) {
      ++i;
      continue;
    }
    const char32_t next = i + 1 < w.size() ? w[i + 1] : 0;
    if ((c == U'α' || c == U'ε') && next == U'υ') {
      push(i + 1);
      i += 2;
      continue;
    }
    const bool digraph = (next == U'ι' && script::one_of(c, U"αεο")) ||
                         (c == U'ο' && next == U'υ') || (c == U'υ' && next == U'ι');
    if (digraph) {
      std::size_t j = i + 1;
      if (next == U'ι' && i + 2 < w.size() && (w[i + 2] == U'α' || w[i + 2] == U'ο')) {
        j = i + 2;
      }
      push(j);
      i = j + 1;
      continue;
    }
    if (c == U'ι' && plain_vowel(next) && i > 0 && !plain_vowel(w[i - 1])) {
      // The glide ι of πιάνω, διαβάζω, λιάζω; but -σια- after a syllable is
      // two (πλη-σί-α-σα, παρου-σί-α-σα, διπλα-σί-α-σα).
      const bool hiatus = w[i - 1] == U'σ' && (next == U'α' || next == U'ο') && n > 0;
      if (!hiatus) {
        ++i;
        continue;
      }
    }
    push(i);
    ++i;
  }
  return n;
}

// `word` (unaccented) with the accent on the `from_end`-th syllable from
// the end, or on the first where it has fewer; ϊ after the stressed vowel
// loses its dialytika (χάιδευα).
std::string stress(std::u32string word, std::size_t from_end) {
  std::array<std::size_t, 32> at{};
  const std::size_t n = vowel_groups(word, at);
  if (n > 0) {
    const std::size_t k = at[n > from_end ? n - from_end : 0];
    word[k] = stressed_letter(word[k]);
    if (k + 1 < word.size() && (word[k + 1] == U'ϊ' || word[k + 1] == U'ϋ')) {
      word[k + 1] = word[k + 1] == U'ϊ' ? U'ι' : U'υ';
    }
  }
  return utf8::to_utf8(word);
}

std::u32string joined(std::string_view stem, std::string_view ending) {
  std::u32string w = plain(stem);
  w += plain(ending);
  return w;
}

// A past form of an unaccented stem: the accent on the antepenult, the
// augment έ- before a two-syllable form that starts with a consonant.
std::string past(std::string_view stem, std::string_view ending) {
  std::u32string w = joined(stem, ending);
  std::array<std::size_t, 32> at{};
  // An elided initial vowel ('γγιζα) takes no augment either.
  if (!w.empty() && vowel_groups(w, at) < 3 && !plain_vowel(w.front()) && w.front() != U'\'' &&
      w.front() != U'\u2019') {
    return utf8::to_utf8(U"έ" + w);
  }
  return stress(std::move(w), 3);
}


// The stem of the perfective imperative of a verb in -μαι (σκέψου,
// κουράσου, αγαπήσου) from its passive aorist stem (σκεφτ, κουραστ,
// αγαπηθ): -στ and -θ after a vowel become -σ, -χτ and -κτ -ξ, -φτ, -φθ,
// -πτ and -υτ -ψ (παντρευτ: παντρέψου).  A stem in another consonant
// (φάνηκα, χάρηκα) has none: empty.
std::u32string sigmatic(std::u32string passive) {
  if (passive.size() < 2) return {};
  const char32_t last = passive.back();
  const char32_t before = passive[passive.size() - 2];
  if (last != U'τ' && last != U'θ') return {};
  passive.pop_back();
  if (last == U'τ' && before == U'σ') return passive;
  passive.pop_back();
  if (before == U'χ' || before == U'κ') return passive + U"ξ";
  if (script::one_of(before, U"φπβυ")) return passive + U"ψ";
  if (before == U'σ') return passive + U"σ";
  passive.push_back(before);
  return passive + U"σ";
}


// The one-syllable form without its accent (δρας, δρα, δρουν).
std::string unaccented(std::string_view word) { return plain_utf8(word); }

}  // namespace zelvo::ell
