// The principal parts of a verb the lexicon lacks, read from its spelling:
// a Form I verb (its imperfect vowel from its letters and the class
// guesser, data/ara/guess.tsv), a Form VII, VIII or X by its letters, a
// Form II to VI, IX or quadriliteral typed with the vowels of its pattern,
// and the hollow and defective verbs of those patterns.
#include "ara/detail.hpp"

#include <memory>

#include "embedded.hpp"
#include "guess.hpp"

namespace zelvo::ara::detail {

namespace {

// A root letter of a guessed stem: a consonant, not a long vowel, hamza
// (whose seat changes with the vowels) or ta marbuta.
bool is_root_consonant(char32_t c) {
  return c >= U'\u0628' && c <= U'\u064A' && c != U'\u0629' && c != U'\u0640' && c != kWaw &&
         c != kYaa && c != kAlefMaqsura;
}

std::string spelled(std::initializer_list<std::u32string_view> pieces) {
  std::u32string out;
  for (std::u32string_view p : pieces) out += p;
  return encode(out);
}

}  // namespace

// The principal parts of a verb not in the lexicon whose spelling shows a
// derived stem of a sound root (three different consonants): Form X
// استفعل, Form VIII افتعل (a first radical the ta does not assimilate to)
// and Form VII انفعل (no passive).  Form I is guess_form1's; the shapes an
// inflected form shares (أفعل is also "I do", فاعل the participle, تفاعل
// "she does" of Form III) stay lexicon-only.
std::optional<std::array<std::string, 4>> guess_stem(const std::u32string& k) {
  // The second and third radicals may be a hamza, which the hamza pass
  // seats (اِخْتَبَأَ يَخْتَبِئُ, اِسْتَأْثَرَ).
  auto hamza_or_consonant = [](char32_t c) {
    return is_root_consonant(c) || c == U'\u0621' || c == kHamzaAlef || c == kHamzaWaw || c == kHamzaYaa;
  };
  auto sound = [&](char32_t a, char32_t b, char32_t c) {
    return is_root_consonant(a) && hamza_or_consonant(b) && hamza_or_consonant(c) && a != b && b != c;
  };
  const char32_t F = kFatha, D = kDamma, K = kKasra, S = kSukun;
  auto u = [](char32_t c) { return std::u32string(1, c); };
  // Form X of a hamza-initial root keeps its hamza on the alif seat
  // (اِسْتَأْجَرَ يَسْتَأْجِرُ).
  const bool hamza_x = k.size() == 6 && k[3] == kHamzaAlef && hamza_or_consonant(k[4]) &&
                       hamza_or_consonant(k[5]) && is_root_consonant(k[4]) && k[4] != k[5];
  if (k.size() == 6 && k.compare(0, 3, U"\u0627\u0633\u062A") == 0 && (sound(k[3], k[4], k[5]) || hamza_x)) {
    std::u32string a = u(k[3]), b = u(k[4]), c = u(k[5]);
    return std::array<std::string, 4>{
        spelled({U"\u0627\u0650\u0633\u0652\u062A\u064E", a, u(S), b, u(F), c, u(F)}),
        spelled({U"\u064A\u064E\u0633\u0652\u062A\u064E", a, u(S), b, u(K), c, u(D)}),
        spelled({U"\u0627\u064F\u0633\u0652\u062A\u064F", a, u(S), b, u(K), c, u(F)}),
        spelled({U"\u064A\u064F\u0633\u0652\u062A\u064E", a, u(S), b, u(F), c, u(D)})};
  }
  // Form VIII whose ta has merged with the first radical into one doubled
  // letter: a waw or ya (وَصَلَ → اِتَّصَلَ يَتَّصِلُ), a ta (اِتَّبَعَ) or a
  // hamza (اِتَّخَذَ) before it, or ط, د after a first radical of their kind
  // (اِطَّلَعَ, اِدَّخَرَ).
  if (k.size() == 4 && k[0] == kAlef && (k[1] == kTaa || k[1] == U'\u0637' || k[1] == U'\u062F') &&
      sound(k[2] == U'\u0628' ? U'\u0642' : U'\u0628', k[2], k[3])) {
    std::u32string t = u(k[1]), b = u(k[2]), c = u(k[3]);
    return std::array<std::string, 4>{
        spelled({u(kAlef), u(K), t, u(F), u(kShadda), b, u(F), c, u(F)}),
        spelled({u(kYaa), u(F), t, u(F), u(kShadda), b, u(K), c, u(D)}),
        spelled({u(kAlef), u(D), t, u(D), u(kShadda), b, u(K), c, u(F)}),
        spelled({u(kYaa), u(D), t, u(F), u(kShadda), b, u(F), c, u(D)})};
  }
  if (k.size() != 5 || k[0] != kAlef) return std::nullopt;
  // Form VIII: its ta is ط after ص ض ظ (اِصْطَبَرَ), د after ز (اِزْدَحَمَ),
  // and stays ta after a first radical that keeps it (not ط د ذ ث, which
  // merge with it, above).
  constexpr std::u32string_view kEmphatic = U"\u0635\u0636\u0638";
  constexpr std::u32string_view kMerging = U"\u0637\u062F\u0630\u062B";
  const char32_t infix = kEmphatic.find(k[1]) != std::u32string_view::npos ? U'\u0637'
                         : k[1] == U'\u0632'                               ? U'\u062F'
                                                                          : kTaa;
  if (k[2] == infix && sound(k[1], k[3], k[4]) && k[1] != kTaa &&
      kMerging.find(k[1]) == std::u32string_view::npos) {
    std::u32string a = u(k[1]), t = u(infix), b = u(k[3]), c = u(k[4]);
    return std::array<std::string, 4>{
        spelled({u(kAlef), u(K), a, u(S), t, u(F), b, u(F), c, u(F)}),
        spelled({u(kYaa), u(F), a, u(S), t, u(F), b, u(K), c, u(D)}),
        spelled({u(kAlef), u(D), a, u(S), t, u(D), b, u(K), c, u(F)}),
        spelled({u(kYaa), u(D), a, u(S), t, u(F), b, u(F), c, u(D)})};
  }
  if (k[1] == kNun && k[2] != kTaa && sound(k[2], k[3], k[4])) {
    std::u32string a = u(k[2]), b = u(k[3]), c = u(k[4]);
    return std::array<std::string, 4>{
        spelled({u(kAlef), u(K), u(kNun), u(S), a, u(F), b, u(F), c, u(F)}),
        spelled({u(kYaa), u(F), u(kNun), u(S), a, u(F), b, u(K), c, u(D)}), std::string(),
        std::string()};
  }
  return std::nullopt;
}

namespace {

// The imperfect stem vowel of Form I verbs, learned from the source's Form I
// verbs by their letters (tools/ara_guess.py).
const guess::Table& form1_guesser() {
  static const guess::Table table(embedded::text("ara/guess.tsv"));
  return table;
}

// The throat letters (hamza, ha, ʿayn, ḥa, ghayn, kha): a Form I fa3ala with
// one of them as its second or third radical mostly takes a in the
// imperfect (فَتَحَ يَفْتَحُ, سَأَلَ يَسْأَلُ, ذَهَبَ يَذْهَبُ).
bool is_guttural(char32_t c) {
  return c == U'\u0621' || c == kHamzaAlef || c == kHamzaWaw || c == kHamzaYaa || c == U'\u0647' ||
         c == U'\u0639' || c == U'\u062D' || c == U'\u063A' || c == U'\u062E';
}

// A radical of a Form I skeleton: a consonant or a hamza (whose seat the
// hamza pass writes), not a long vowel, alef or ta marbuta.
bool is_form1_radical(char32_t c) {
  return is_root_consonant(c) || c == U'\u0621' || c == kHamzaAlef || c == kHamzaWaw || c == kHamzaYaa;
}

// Whether a Form I skeleton begins with waw (a doubly weak root when its
// last letter is weak too: وَقَى, وَلِيَ).
bool a_waw_first(std::u32string_view key) { return !key.empty() && key.front() == kWaw; }

// The principal parts of a Form I verb that is in none of the tables, from
// its perfect as typed (bare, or with some or all of its vowels): a sound
// root (كَتَبَ, كَرُمَ, فَرِحَ), one with initial waw (وَعَدَ يَعِدُ), a hollow
// (قَالَ), a defective (رَمَى, دَعَا, بَقِيَ) or a doubled root (مَدَّ).  The
// perfect's vowel is the typed one, else a; the imperfect's is u after
// fa3ula, a after a throat letter in second or third place (fa3ala), else the
// one the source's Form I verbs of the same shape and last letters mostly
// take (the guesser).  A stative fa3ula has no passive.
std::optional<std::array<std::string, 4>> guess_form1(std::string_view lemma) {
  Units typed;
  for (const Unit& u : units(decode(lemma))) {
    if (u.base == U'\u0640' || u.base == U' ') continue;
    typed.push_back(Unit{u.base == U'\u0671' ? kAlef : u.base, u.marks});
  }
  const std::size_t n = typed.size();
  if (n != 2 && n != 3) return std::nullopt;
  // The first radical carries fatha or nothing; no sukun anywhere, and a
  // shadda only on the last letter of a doubled root (two letters).
  auto vowel_of = [&](std::size_t k) -> char32_t {
    for (char32_t m : typed[k].marks)
      if (is_short_vowel(m)) return m;
    return 0;
  };
  for (std::size_t k = 0; k < n; ++k) {
    for (char32_t m : typed[k].marks)
      if (m == kSukun || (m == kShadda && !(n == 2 && k == 1)) || (!is_short_vowel(m) && m != kShadda))
        return std::nullopt;
  }
  if (vowel_of(0) != 0 && vowel_of(0) != kFatha) return std::nullopt;
  char32_t r1 = typed[0].base;
  // A bare alef at the start is the hamza left unwritten (اكل for أكل).
  if (r1 == kAlef) r1 = kHamzaAlef;
  if (!is_form1_radical(r1) && r1 != kWaw && r1 != kYaa) return std::nullopt;

  const char32_t F = kFatha, D = kDamma, K = kKasra, S = kSukun;
  char32_t shape;            // the guesser's shape letter (tools/ara_guess.py)
  char32_t perfect_vowel = F;  // on the second radical
  std::u32string key;
  key.push_back(r1);
  if (n == 2) {
    char32_t r2 = typed[1].base;
    if (!is_form1_radical(r2) || r1 == kWaw || r1 == kYaa) return std::nullopt;
    if (char32_t v = vowel_of(1); v != 0 && v != F) return std::nullopt;
    shape = U'g';
    key.push_back(r2);
  } else {
    char32_t r2 = typed[1].base, r3 = typed[2].base;
    char32_t v2 = vowel_of(1), v3 = vowel_of(2);
    key += {r2, r3};
    if (r2 == kAlef && v2 == 0 && is_form1_radical(r3) && r1 != kWaw && r1 != kYaa) {
      if (v3 != 0 && v3 != F) return std::nullopt;
      shape = U'h';
    } else if (!is_form1_radical(r2) &&
               !((r2 == kWaw || r2 == kYaa) && (r3 == kAlefMaqsura || r3 == kYaa) && r1 != kWaw)) {
      // A waw or ya second is a consonant only before a weak last letter
      // (رَوَى يَرْوِي, طَوَى).
      return std::nullopt;
    } else if ((r3 == kAlefMaqsura || r3 == kAlef) && v3 == 0 && (v2 == 0 || v2 == F)) {
      if (r1 == kYaa) return std::nullopt;
      shape = U'd';
    } else if (r3 == kYaa && (v2 == 0 || v2 == K) && (v3 == 0 || v3 == F)) {
      if (r1 == kYaa) return std::nullopt;
      shape = U'y';
      perfect_vowel = K;
    } else if (is_form1_radical(r3) && (v3 == 0 || v3 == F)) {
      if (v2 != 0) perfect_vowel = v2;
      bool waw = r1 == kWaw;
      shape = perfect_vowel == F ? (waw ? U'w' : U'a') : perfect_vowel == K ? (waw ? U'v' : U'i') : U'u';
    } else {
      return std::nullopt;
    }
  }

  // The imperfect stem vowel.
  char32_t vowel = 0;
  if (shape == U'u') {
    vowel = D;
  } else if ((shape == U'a' || shape == U'w') && (is_guttural(key[1]) || is_guttural(key[2]))) {
    vowel = F;
  } else if ((shape == U'd' || shape == U'y') && (a_waw_first(key) || key[1] == kWaw)) {
    // and رَوَى يَرْوِي, طَوَى يَطْوِي
    vowel = K;  // وَقَى يَقِي, وَعَى يَعِي, وَلِيَ يَلِي
  } else if (shape == U'd' && key[2] == kAlef) {
    vowel = D;  // a tall alif is a waw root's: دَعَا يَدْعُو, حَكَا يَحْكُو
  } else if (shape == U'd' && key[2] == kAlefMaqsura && is_guttural(key[1])) {
    vowel = F;  // سَعَى يَسْعَى, نَهَى يَنْهَى
  } else {
    std::string word = encode(key);
    word.push_back(static_cast<char>(shape));
    std::span<const std::string_view> edits = form1_guesser().edits_for(word);
    std::optional<std::string> form;
    if (!edits.empty()) form = guess::apply(word, edits[0]);
    if (form && form->size() > word.size()) vowel = decode(std::string_view(*form).substr(word.size())).front();
    if (!is_short_vowel(vowel)) vowel = shape == U'i' || shape == U'v' || shape == U'y' ? F : D;
  }

  std::u32string pa, ia, pp, ip;
  const char32_t a = key[0], b = key[1];
  const char32_t Y = kYaa;
  switch (shape) {
    case U'g':
      pa = {a, F, b, F, kShadda};
      ia = {Y, F, a, vowel, b, D, kShadda};
      pp = {a, D, b, F, kShadda};
      ip = {Y, D, a, F, b, D, kShadda};
      break;
    case U'h': {
      const char32_t c = key[2];
      pa = {a, F, kAlef, c, F};
      char32_t longv = vowel == D ? kWaw : vowel == K ? kYaa : kAlef;
      ia = {Y, F, a, vowel, longv, c, D};
      pp = {a, K, kYaa, c, F};
      ip = {Y, D, a, F, kAlef, c, D};
      break;
    }
    case U'd':
    case U'y': {
      char32_t last = vowel == D ? kWaw : vowel == K ? kYaa : kAlefMaqsura;
      if (shape == U'd') pa = {a, F, b, F, key[2]};
      else pa = {a, F, b, K, kYaa, F};
      pp = {a, D, b, K, kYaa, F};
      if (a == kWaw) {
        // The waw drops in the active imperfect and is the long ū of the
        // passive one (يَقِي, يُوقَى).
        ia = {Y, F, b, vowel, last};
        ip = {Y, D, kWaw, b, F, kAlefMaqsura};
      } else {
        ia = {Y, F, a, S, b, vowel, last};
        ip = {Y, D, a, S, b, F, kAlefMaqsura};
      }
      break;
    }
    default: {
      const char32_t c = key[2];
      pa = {a, F, b, perfect_vowel, c, F};
      // Initial waw drops in the imperfect of fa3ala and of an i-imperfect
      // (وَعَدَ يَعِدُ, وَضَعَ يَضَعُ, وَرِثَ يَرِثُ), not of fa3ila with a
      // (وَجِلَ يَوْجَلُ); the passive keeps it, long (يُوعَدُ).
      if (a == kWaw && (shape == U'w' || vowel == K)) ia = {Y, F, b, vowel, c, D};
      else ia = {Y, F, a, S, b, vowel, c, D};
      pp = {a, D, b, K, c, F};
      if (a == kWaw) ip = {Y, D, kWaw, b, F, c, D};
      else ip = {Y, D, a, S, b, F, c, D};
      if (shape == U'u') pp.clear(), ip.clear();
    }
  }
  return std::array<std::string, 4>{encode(pa), encode(ia), encode(pp), encode(ip)};
}

// The principal parts of a derived stem of a sound root that is in none of
// the tables, from a perfect typed with the vowels that tell its pattern
// apart from an inflected form: Form II فَعَّلَ (the shadda typed), III
// فَاعَلَ (fatha after the long ā: not the participle فَاعِل), IV أَفْعَلَ
// (the sukun typed: not أَفْعَلُ "I do"), V تَفَعَّلَ, VI تَفَاعَلَ (fatha after
// the ā: not تُفَاعِلُ), IX اِفْعَلَّ (no passive) and the quadriliteral
// فَعْلَلَ.
std::optional<std::array<std::string, 4>> guess_vocalised_stem(std::string_view lemma) {
  Units typed;
  for (const Unit& u : units(decode(lemma))) {
    if (u.base == U'\u0640' || u.base == U' ') continue;
    typed.push_back(Unit{u.base == U'\u0671' ? kAlef : u.base, u.marks});
  }
  const std::size_t n = typed.size();
  auto vowel = [&](std::size_t k) -> char32_t {
    for (char32_t m : typed[k].marks)
      if (is_short_vowel(m) || m == kSukun) return m;
    return 0;
  };
  auto shadda = [&](std::size_t k) { return has_shadda(typed[k].marks); };
  auto base = [&](std::size_t k) { return typed[k].base; };
  // Positions that must hold radicals conjugated as consonants: a hamza
  // (seated by the hamza pass: كَافَأَ يُكَافِئُ), and before the last letter
  // a waw or ya that carries a vowel or is doubled (جَاوَزَ, ضَيَّفَ, هَرْوَلَ);
  // a weak last radical is a defective verb, not this.
  auto sound = [&](std::initializer_list<std::size_t> at) {
    for (std::size_t k : at) {
      char32_t c = base(k);
      bool hamza = c == U'\u0621' || c == kHamzaAlef || c == kHamzaWaw || c == kHamzaYaa;
      bool weak = (c == kWaw || c == kYaa) && k + 1 < n;
      if (!is_root_consonant(c) && !hamza && !weak) return false;
    }
    return true;
  };
  // No letter may carry a vowel other than the pattern's: fatha, or nothing.
  auto fatha_or_none = [&](std::initializer_list<std::size_t> at) {
    for (std::size_t k : at)
      if (vowel(k) != 0 && vowel(k) != kFatha) return false;
    return true;
  };
  const char32_t F = kFatha, D = kDamma, K = kKasra, S = kSukun, H = kShadda, Y = kYaa, A = kAlef;
  const char32_t T = kTaa;
  std::u32string pa, ia, pp, ip;
  if (n == 3 && sound({0, 1, 2}) && shadda(1) && !shadda(0) && !shadda(2) && fatha_or_none({0, 1, 2})) {
    // Form II
    char32_t a = base(0), b = base(1), c = base(2);
    pa = {a, F, b, F, H, c, F};
    ia = {Y, D, a, F, b, K, H, c, D};
    pp = {a, D, b, K, H, c, F};
    ip = {Y, D, a, F, b, F, H, c, D};
  } else if (n == 4 && base(1) == A && sound({0, 2, 3}) && vowel(2) == F && fatha_or_none({0, 3}) &&
             typed[1].marks.empty() && !shadda(2) && !shadda(3)) {
    // Form III
    char32_t a = base(0), b = base(2), c = base(3);
    pa = {a, F, A, b, F, c, F};
    ia = {Y, D, a, F, A, b, K, c, D};
    pp = {a, D, kWaw, b, K, c, F};
    ip = {Y, D, a, F, A, b, F, c, D};
  } else if (n == 4 && (base(0) == kHamzaAlef || base(0) == A) && vowel(1) == S && sound({1, 2, 3}) &&
             base(2) != kWaw && base(2) != kYaa && fatha_or_none({0, 2, 3}) && !shadda(2) && !shadda(3)) {
    // Form IV
    char32_t a = base(1), b = base(2), c = base(3);
    pa = {kHamzaAlef, F, a, S, b, F, c, F};
    ia = {Y, D, a, S, b, K, c, D};
    pp = {kHamzaAlef, D, a, S, b, K, c, F};
    ip = {Y, D, a, S, b, F, c, D};
  } else if (n == 4 && base(0) == T && sound({1, 2, 3}) && shadda(2) && fatha_or_none({0, 1, 2, 3}) &&
             !shadda(1) && !shadda(3)) {
    // Form V
    char32_t a = base(1), b = base(2), c = base(3);
    pa = {T, F, a, F, b, F, H, c, F};
    ia = {Y, F, T, F, a, F, b, F, H, c, D};
    pp = {T, D, a, D, b, K, H, c, F};
    ip = {Y, D, T, F, a, F, b, F, H, c, D};
  } else if (n == 5 && base(0) == T && base(2) == A && typed[2].marks.empty() && sound({1, 3, 4}) &&
             vowel(3) == F && fatha_or_none({0, 1, 4}) && !shadda(1) && !shadda(3) && !shadda(4)) {
    // Form VI
    char32_t a = base(1), b = base(3), c = base(4);
    pa = {T, F, a, F, A, b, F, c, F};
    ia = {Y, F, T, F, a, F, A, b, F, c, D};
    pp = {T, D, a, D, kWaw, b, K, c, F};
    ip = {Y, D, T, F, a, F, A, b, F, c, D};
  } else if (n == 4 && base(0) == A && sound({1, 2, 3}) && vowel(1) == S && shadda(3) &&
             fatha_or_none({2, 3}) && (vowel(0) == 0 || vowel(0) == K) && base(2) != base(3)) {
    // Form IX; with ta second, Form VIII of a doubled root (اِشْتَطَّ),
    // which has a passive.
    char32_t a = base(1), b = base(2), c = base(3);
    pa = {A, K, a, S, b, F, c, F, H};
    ia = {Y, F, a, S, b, F, c, D, H};
    if (b == T) {
      pp = {A, D, a, S, T, D, c, F, H};
      ip = {Y, D, a, S, T, F, c, D, H};
    }
  } else if (n == 5 && base(0) == T && sound({1, 2, 3, 4}) && vowel(2) == S &&
             fatha_or_none({0, 1, 3, 4}) && !shadda(1) && !shadda(2) && !shadda(3) && !shadda(4)) {
    // The quadriliteral تَفَعْلَلَ (تَدَحْرَجَ, تَفَلْسَفَ)
    char32_t a = base(1), b = base(2), c = base(3), d = base(4);
    pa = {T, F, a, F, b, S, c, F, d, F};
    ia = {Y, F, T, F, a, F, b, S, c, F, d, D};
    pp = {T, D, a, D, b, S, c, K, d, F};
    ip = {Y, D, T, F, a, F, b, S, c, F, d, D};
  } else if (n == 5 && base(0) == A && sound({1, 2, 3, 4}) && vowel(1) == S && shadda(4) &&
             fatha_or_none({2, 3, 4}) && (vowel(0) == 0 || vowel(0) == K) && !shadda(2) &&
             !shadda(3) && base(3) != base(4)) {
    // The quadriliteral اِفْعَلَلَّ (اِطْمَأَنَّ, اِقْشَعَرَّ), without a passive
    char32_t a = base(1), b = base(2), c = base(3), d = base(4);
    pa = {A, K, a, S, b, F, c, F, d, F, H};
    ia = {Y, F, a, S, b, F, c, K, d, D, H};
  } else if (n == 4 && sound({0, 1, 2, 3}) && base(0) != kHamzaAlef && vowel(1) == S &&
             fatha_or_none({0, 2, 3}) &&
             !shadda(0) && !shadda(1) && !shadda(2) && !shadda(3)) {
    // The quadriliteral فَعْلَلَ (دَحْرَجَ, زَلْزَلَ)
    char32_t a = base(0), b = base(1), c = base(2), d = base(3);
    pa = {a, F, b, S, c, F, d, F};
    ia = {Y, D, a, F, b, S, c, K, d, D};
    pp = {a, D, b, S, c, K, d, F};
    ip = {Y, D, a, F, b, S, c, F, d, D};
  } else {
    return std::nullopt;
  }
  return std::array<std::string, 4>{encode(pa), encode(ia), encode(pp), encode(ip)};
}

// The principal parts of a derived stem with a weak last radical (سَمَّى,
// تَوَلَّى, اِلْتَقَى, اِسْتَفْتَى), from those of the sound verb of its pattern
// with a stand-in last radical: the perfect ends in alif maqsura, the
// imperfect in the long vowel of its stem vowel (يُسَمِّي, يَتَوَلَّى), the
// passive perfect in -iya (سُمِّيَ) and the passive imperfect in -ā (يُسَمَّى).
std::optional<std::array<std::string, 4>> guess_defective_stem(std::string_view lemma) {
  std::u32string text;
  for (char32_t c : utf8::code_points(lemma))
    if (c != U'\u0640' && c != U' ') text.push_back(c);
  while (!text.empty() && is_mark(text.back())) text.pop_back();
  if (text.size() < 3 || (text.back() != kAlefMaqsura && text.back() != kYaa)) return std::nullopt;
  text.pop_back();
  // The letter before the last: the stand-in must differ from it.
  char32_t before = 0;
  for (char32_t c : text)
    if (!is_mark(c)) before = c;
  const char32_t stand_in = before == U'\u0642' ? U'\u0628' : U'\u0642';
  // A waw or ya before the weak last letter is a consonant (اِنْتَوَى,
  // أَعْيَا): it stands in as a letter the word lacks, given back after.
  char32_t weak_middle = 0, middle_stand_in = 0;
  if (before == kWaw || before == kYaa) {
    for (char32_t c : {U'\u0644', U'\u0643', U'\u0641'})
      if (c != stand_in && text.find(c) == std::u32string::npos) {
        middle_stand_in = c;
        break;
      }
    if (!middle_stand_in) return std::nullopt;
    weak_middle = before;
    for (std::size_t k = text.size(); k-- > 0;)
      if (text[k] == before) {
        text[k] = middle_stand_in;
        break;
      }
  }
  text.push_back(stand_in);
  std::string spelled_sound = encode(text);
  std::optional<std::array<std::string, 4>> sound = guess_stem(bare_key(spelled_sound));
  if (!sound || !agrees(spelled_sound, (*sound)[0])) sound = guess_vocalised_stem(spelled_sound);
  if (!sound) return std::nullopt;
  std::array<std::string, 4> out;
  for (std::size_t i = 0; i < 4; ++i) {
    std::u32string part = decode((*sound)[i]);
    if (part.empty()) continue;
    // Every part ends in the stand-in and its vowel.
    if (part.size() < 3 || part[part.size() - 2] != stand_in) return std::nullopt;
    part.resize(part.size() - 2);
    if (i == 1) {
      // The imperfect: the stem vowel before the stand-in (before or after
      // a shadda) lengthens.
      char32_t v = 0;
      for (std::size_t k = part.size(); k-- > 0 && is_mark(part[k]);)
        if (is_short_vowel(part[k])) v = part[k];
      part.push_back(v == kKasra ? kYaa : v == kDamma ? kWaw : kAlefMaqsura);
    } else if (i == 2) {
      part += {kYaa, kFatha};
    } else {
      part.push_back(kAlefMaqsura);
    }
    if (weak_middle)
      for (char32_t& c : part)
        if (c == middle_stand_in) c = weak_middle;
    out[i] = encode(part);
  }
  return out;
}

// The principal parts of a derived stem of a hollow root outside the
// lexicon, by its letters: Form IV أَفَالَ (يُفِيلُ), Form VIII اِفْتَالَ
// (يَفْتَالُ, a first radical that keeps the ta) and Form X اِسْتَفَالَ
// (يَسْتَفِيلُ).
std::optional<std::array<std::string, 4>> guess_hollow_stem(const std::u32string& k) {
  auto radical = [](char32_t c) {
    return is_root_consonant(c) || c == U'\u0621' || c == kHamzaAlef || c == kHamzaWaw || c == kHamzaYaa;
  };
  const char32_t F = kFatha, D = kDamma, K = kKasra, S = kSukun, Y = kYaa, A = kAlef, T = kTaa;
  std::u32string pa, ia, pp, ip;
  constexpr std::u32string_view kAssimilating = U"\u0635\u0636\u0637\u0638\u062F\u0630\u0632\u062B";
  if (k.size() == 4 && (k[0] == kHamzaAlef || k[0] == A) && k[2] == A && radical(k[1]) && radical(k[3])) {
    char32_t a = k[1], c = k[3];
    pa = {kHamzaAlef, F, a, F, A, c, F};
    ia = {Y, D, a, K, Y, c, D};
    pp = {kHamzaAlef, D, a, K, Y, c, F};
    ip = {Y, D, a, F, A, c, D};
  } else if (k.size() == 5 && k[0] == A && k[2] == T && k[3] == A && is_root_consonant(k[1]) && k[1] != T &&
             kAssimilating.find(k[1]) == std::u32string_view::npos && radical(k[4])) {
    char32_t a = k[1], c = k[4];
    pa = {A, K, a, S, T, F, A, c, F};
    ia = {Y, F, a, S, T, F, A, c, D};
    pp = {A, D, a, S, T, K, Y, c, F};
    ip = {Y, D, a, S, T, F, A, c, D};
  } else if (k.size() == 6 && k.compare(0, 3, U"\u0627\u0633\u062A") == 0 && k[4] == A && radical(k[3]) &&
             radical(k[5])) {
    char32_t a = k[3], c = k[5];
    pa = {A, K, U'\u0633', S, T, F, a, F, A, c, F};
    ia = {Y, F, U'\u0633', S, T, F, a, K, Y, c, D};
    pp = {A, D, U'\u0633', S, T, D, a, K, Y, c, F};
    ip = {Y, D, U'\u0633', S, T, F, a, F, A, c, D};
  } else {
    return std::nullopt;
  }
  return std::array<std::string, 4>{encode(pa), encode(ia), encode(pp), encode(ip)};
}

}  // namespace

// A verb whose principal parts were guessed from its spelling (the passive
// parts empty when it has no passive).
Verb guessed_verb(std::array<std::string, 4> parts, std::string lemma) {
  auto owned = std::make_shared<const std::array<std::string, 4>>(std::move(parts));
  Verb verb{Parts{(*owned)[0], (*owned)[1], std::nullopt, std::nullopt}, std::move(lemma), true, owned};
  if (!(*owned)[2].empty()) {
    verb.parts.pp = (*owned)[2];
    verb.parts.ip = (*owned)[3];
  }
  return verb;
}

// An unlisted Form I verb or a derived stem typed with the vowels of its
// pattern, named by its bare perfect, or the refusal.
std::expected<Verb, Error> spelled_verb(std::string_view lemma) {
  auto parts = guess_form1(lemma);
  if (!parts) parts = guess_vocalised_stem(lemma);
  if (!parts) parts = guess_defective_stem(lemma);
  if (!parts) parts = guess_hollow_stem(bare_key(lemma));
  if (!parts || !agrees(lemma, (*parts)[0])) return std::unexpected(Error{});
  std::u32string bare = bare_key(lemma);
  if (!bare.empty() && bare.front() == kAlef) bare.front() = kHamzaAlef;
  return guessed_verb(std::move(*parts), encode(bare));
}

}  // namespace zelvo::ara::detail
