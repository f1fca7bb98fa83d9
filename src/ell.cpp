#include "ell.hpp"

#include <algorithm>
#include <utility>

#include "python/record.hpp"

#include "embedded.hpp"
#include "guess.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::ell {

namespace {

constexpr std::string_view kNoForm = "∅";  // a table cell: the verb has no such form

// αεηιουω with or without the accent or dialytika (a switch: a bit test,
// not a scan of the letters).
bool is_vowel(char32_t c) {
  switch (c) {
    case U'α': case U'ε': case U'η': case U'ι': case U'ο': case U'υ': case U'ω':
    case U'ά': case U'έ': case U'ή': case U'ί': case U'ό': case U'ύ': case U'ώ':
    case U'ϊ': case U'ϋ': case U'ΐ': case U'ΰ':
      return true;
    default:
      return false;
  }
}

bool is_letter(char32_t c) { return c >= 0x0386 && c <= 0x03CE && c != 0x0387; }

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

char32_t stressed_letter(char32_t c) {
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
std::size_t vowel_groups(std::u32string_view w, std::array<std::size_t, 32>& at) {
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

constexpr std::array<std::string_view, 6> kPastEndings = {"α", "ες", "ε", "αμε", "ατε", "αν"};
constexpr std::array<std::string_view, 6> kPassivePast = {"ηκα",   "ηκες",  "ηκε",
                                                          "ηκαμε", "ηκατε", "ηκαν"};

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

// ---- The present ---------------------------------------------------------

// The type of a stem in -ω.  A stem that ends in a stressed vowel loses
// the ε/ο of the endings: the -άω verbs contract (μιλάω, μιλάς, μιλούμε);
// a one-syllable stem (λέω, τρώω, κλαίω, πάω) and -ούω (ακούω) keep the
// vowel and take the bare endings.  Every other stem takes the endings as
// they are, the learned verbs in -έω too (εμπνέω, εμπνέεις); a stem with
// no vowel at all is a contracted one-syllable verb (δρω, like ζω).
Stem stem_type(std::string_view stem, std::size_t groups) {
  if (stem.empty()) return Stem::kNone;
  if (groups == 0) return Stem::kOxytone;
  const bool monosyllable = groups == 1;
  const char32_t last = utf8::last_code_point(stem);
  std::string_view before = utf8::drop_last_chars(stem, 1);
  const char32_t prev = before.empty() ? 0 : utf8::last_code_point(before);
  const bool stressed_vowel = last == U'ά' || last == U'έ' || last == U'ώ' ||
                              (last == U'ί' && prev == U'α') || (last == U'ύ' && prev == U'ο');
  if (!stressed_vowel) return Stem::kConsonant;
  if (monosyllable) return Stem::kVowel;
  if (last == U'ά') return Stem::kContract;
  if (last == U'ύ') return Stem::kVowel;
  return Stem::kConsonant;
}

constexpr std::array<std::string_view, 6> kConsonantEndings = {"ω", "εις", "ει", "ουμε", "ετε", "ουν"};
// After the stressed vowel of a one-syllable stem or -ού-: (λέ)ς, ει, με, τε, νε.
constexpr std::array<std::string_view, 6> kVowelEndings = {"ω", "ς", "ει", "με", "τε", "νε"};
// After the stem of an -άω verb without its ά, and of an -ώ verb like it.
constexpr std::array<std::string_view, 6> kContractEndings = {"ώ", "άς", "ά", "ούμε", "άτε", "ούν"};
// After the stem of an -ώ verb like μπορώ.
constexpr std::array<std::string_view, 6> kEiEndings = {"ώ", "είς", "εί", "ούμε", "είτε", "ούν"};
constexpr std::array<std::string_view, 6> kContractPast = {"ούσα",   "ούσες",   "ούσε",
                                                           "ούσαμε", "ούσατε", "ούσαν"};

// The present and imperfect endings of the verbs in -μαι after their stem
// (the stem keeps its accent in the present singular and 2pl, 3pl).
constexpr std::array<std::string_view, 6> kMiddlePresent = {"ομαι", "εσαι", "εται",
                                                            "όμαστε", "εστε", "ονται"};
constexpr std::array<std::string_view, 6> kMiddlePast = {"όμουν", "όσουν", "όταν",
                                                         "όμασταν", "όσασταν", "ονταν"};
constexpr std::array<std::string_view, 6> kMiddleAPresent = {"άμαι", "άσαι", "άται",
                                                             "όμαστε", "άστε", "ούνται"};
constexpr std::array<std::string_view, 6> kMiddleAPast = {"όμουν", "όσουν", "όταν",
                                                          "όμασταν", "όσασταν", "ούνταν"};
constexpr std::array<std::string_view, 6> kMiddleIePresent = {"ιέμαι", "ιέσαι", "ιέται",
                                                              "ιόμαστε", "ιέστε", "ιούνται"};
constexpr std::array<std::string_view, 6> kMiddleOuPresent = {"ούμαι", "είσαι", "είται",
                                                              "ούμαστε", "είστε", "ούνται"};
// The imperfect of -ιέμαι and of -ούμαι alike: αγαπιόμουν, θεωριόμουν.
constexpr std::array<std::string_view, 6> kMiddleIePast = {"ιόμουν", "ιόσουν", "ιόταν",
                                                           "ιόμασταν", "ιόσασταν", "ιόνταν"};
constexpr std::array<std::string_view, 6> kMiddleWPresent = {"ώμαι", "άσαι", "άται",
                                                             "ώμαστε", "άστε", "ώνται"};
constexpr std::array<std::string_view, 6> kMiddleWPast = {"ώμουν", "ώσουν", "ώταν",
                                                          "ώμασταν", "ώσασταν", "ώνταν"};

struct MiddleEnding {
  std::string_view ending;
  Stem kind;
};
// Longest first: -ιέμαι and -ούμαι before -ομαι's cousins.
constexpr MiddleEnding kMiddleEndings[] = {
    {"ιέμαι", Stem::kMiddleIe}, {"ούμαι", Stem::kMiddleOu}, {"άμαι", Stem::kMiddleA},
    {"ώμαι", Stem::kMiddleW},   {"ομαι", Stem::kMiddle},
};

// The class guesser's table: per ending of the lemma, the edits that make
// its active aorist stem, the 2sg present of a verb in -ώ and the passive
// aorist stem of a verb in -μαι (tools/ell_guess.py).
const guess::Table& guesser() {
  static const guess::Table table(embedded::text("ell/guess.tsv"));
  return table;
}
enum GuessColumn : std::size_t { kGuessAorist, kGuessPresent2sg, kGuessPassive };

// The aorist stem, unaccented, that a row's aorist shows (the 1pl and 2pl
// first, which have no augment: γράψαμε; else a singular or the 3pl without
// its έ-: έγραψα, unless the lemma starts with ε: ελέγχω, έλεγξα), so that
// the cells the rules add to a row agree with it; empty when the row has no
// aorist.
std::string stem_of_row(const Columns& row, bool middle, bool initial_e) {
  static constexpr std::size_t kOrder[] = {3, 4, 0, 1, 2, 5};
  for (std::size_t person : kOrder) {
    const auto& cell = row[kAorist.first + person];
    if (!cell || *cell == kNoForm) continue;
    std::string_view form = *cell;
    const std::string_view ending = (middle ? kPassivePast : kPastEndings)[person];
    std::u32string w = plain(form);
    const std::u32string end = plain(ending);
    if (w.size() <= end.size() || w.compare(w.size() - end.size(), end.size(), end) != 0) continue;
    w.resize(w.size() - end.size());
    if (!middle && (person == 3 || person == 4)) return utf8::to_utf8(w);
    if (!middle && !initial_e && form.starts_with("έ") && w.size() > 1 && !plain_vowel(w[1])) {
      w.erase(0, 1);
    }
    return utf8::to_utf8(w);
  }
  return {};
}

// The active aorist stem that a stem's last letters make, where the
// guesser gives none that Greek can write: -ζω, -νω and a vowel take -σ-
// (άρχισα), a labial -ψ- (έγραψα, έκοψα, ανακάλυψα), a velar -ξ- (έπλεξα,
// έτρεξα, έδειξα), a liquid keeps its stem (πάρκαρα, -λλ- one λ: επέβαλα),
// -αίνω -αν- (ζέστανα).
std::string sigmatic_default(std::string_view stem) {
  std::u32string w = plain(stem);
  if (w.size() >= 2 && w.back() == U'ν' && (w[w.size() - 2] == U'χ' || w[w.size() - 2] == U'φ')) {
    w.pop_back();  // δείχνω, ψάχνω: δειξ, ψαξ
  }
  if (w.size() >= 2 && w.back() == U'τ' && script::one_of(w[w.size() - 2], U"πφ")) {
    w.pop_back();  // ανακαλύπτω: ανακαλυψ
  }
  if (w.empty()) return {};
  const char32_t last = w.back();
  if (w.size() >= 3 && w.compare(w.size() - 3, 3, U"αιν") == 0) {
    w.erase(w.size() - 2, 1);  // ζεσταίνω: ζεσταν
    return utf8::to_utf8(w);
  }
  if (last == U'λ' && w.size() >= 2 && w[w.size() - 2] == U'λ') w.pop_back();  // επιβάλλω
  if (last == U'ρ' || last == U'λ') return utf8::to_utf8(w);
  if (script::one_of(last, U"πβφ")) {
    w.back() = U'ψ';
  } else if (script::one_of(last, U"κγχ")) {
    w.back() = U'ξ';
  } else if (script::one_of(last, U"ζνθτδσ")) {
    w.back() = U'σ';
  } else {
    w.push_back(U'σ');
  }
  return utf8::to_utf8(w);
}

// A guessed active aorist stem as Greek writes it: a velar or labial
// before σ is ξ or ψ (πλεκ+σ: πλεξ); a stem that has lost every vowel
// (the edit of another verb's ending) is replaced by the default above.
std::string sigma_cluster(std::string guessed, std::string_view stem) {
  if (guessed.empty() || syllables(guessed) == 0) return sigmatic_default(stem);
  std::u32string w = plain(guessed);
  if (w.size() >= 2 && w.back() == U'σ') {
    const char32_t before = w[w.size() - 2];
    if (script::one_of(before, U"κγχ")) {
      w.pop_back();
      w.back() = U'ξ';
    } else if (script::one_of(before, U"πβφ")) {
      w.pop_back();
      w.back() = U'ψ';
    }
  }
  return utf8::to_utf8(w);
}

// The passive aorist stem that the ending of a verb in -μαι makes where
// the guesser gives none: -ίζομαι, -άζομαι -ιστ, -αστ; -ώνομαι -ωθ;
// -εύομαι -ευτ; the contracted ones -ηθ (αγαπήθηκα); else -τ.
std::string passive_default(std::string_view stem, Stem kind) {
  std::u32string w = plain(stem);
  if (kind != Stem::kMiddle) return utf8::to_utf8(w + U"ηθ");
  if (w.size() >= 2 && w.back() == U'ζ') {
    w.back() = U'σ';
    return utf8::to_utf8(w + U"τ");
  }
  if (w.size() >= 2 && w.back() == U'ν' && w[w.size() - 2] == U'ω') {
    w.pop_back();
    return utf8::to_utf8(w + U"θ");
  }
  return utf8::to_utf8(w + U"τ");
}

// A guessed passive aorist stem as the spoken language writes it: a velar
// before τ or θ is χ (πλεκ+τ: πλέχτηκα, ψαχθ: ψάχτηκα), a labial φ
// (κρυβ+τ: κρύφτηκα).
std::string theta_cluster(std::string guessed) {
  std::u32string w = plain(guessed);
  if (w.size() >= 2 && (w.back() == U'τ' || w.back() == U'θ')) {
    char32_t& before = w[w.size() - 2];
    if (script::one_of(before, U"κγχ")) {
      before = U'χ';
      w.back() = U'τ';
    } else if (script::one_of(before, U"πβφ")) {
      before = U'φ';
      w.back() = U'τ';
    }
  }
  return utf8::to_utf8(w);
}

// The one-syllable form without its accent (δρας, δρα, δρουν).
std::string unaccented(std::string_view word) { return plain_utf8(word); }

}  // namespace

const std::unordered_map<std::string_view, Columns>& override_columns() {
  static const auto table = lexicon::parse_columns(embedded::text("ell/overrides.tsv"), kTags);
  return table;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const auto& table = override_columns();
  std::string word(text);
  auto row = table.find(word);
  if (row == table.end()) {
    // A verb without a row is read lower-cased too (ΓΡΆΦΩ).
    word = unicode::to_lower(text);
    row = table.find(word);
  }
  if (word.empty() || word.find(' ') != std::string::npos) return std::unexpected(Error{});
  const bool has_cells = row != table.end() &&
                         std::ranges::any_of(row->second, [](const auto& c) { return c.has_value(); });
  Verb verb{std::move(word), has_cells ? &row->second : nullptr, {}, Stem::kNone, false, false,
            nullptr, {}};
  // The ending is tested as written, and needs a stem with a letter before
  // it: neither the bare "ω" nor "'ω" is a verb.
  const std::string_view w = verb.lemma;
  auto ends = [w](std::string_view ending) {
    return w.ends_with(ending) && has_letter(w.substr(0, w.size() - ending.size()));
  };
  if (w.ends_with("μαι")) {
    for (const auto& [ending, kind] : kMiddleEndings) {
      if (ends(ending)) {
        verb.stem = std::string(w.substr(0, w.size() - ending.size()));
        verb.kind = kind;
        break;
      }
    }
  } else if (ends("ώ")) {
    verb.stem = std::string(utf8::drop_last_chars(w, 1));
    verb.kind = Stem::kOxytone;
  } else if (ends("ω")) {
    verb.stem = std::string(utf8::drop_last_chars(w, 1));
    const std::size_t groups = syllables(verb.stem);
    verb.monosyllable = groups <= 1;
    verb.kind = stem_type(verb.stem, groups);
  }
  if (!has_cells && verb.kind == Stem::kNone) return std::unexpected(Error{});
  if (verb.kind == Stem::kNone) return verb;
  // A verb in -άω has a twin in -ώ and a verb like αγαπώ one in -άω (μιλώ,
  // μιλάω): a verb in -ώ whose twin is listed is of μιλάω's type, and the
  // twin's row gives the cells outside the present.
  std::string twin;
  if (verb.kind == Stem::kOxytone) {
    twin = text::concat(verb.stem, "άω");
  } else if (verb.kind == Stem::kContract) {
    twin = text::concat(utf8::drop_last_chars(verb.stem, 1), "ώ");
  }
  if (!twin.empty()) {
    if (auto it = table.find(twin); it != table.end()) verb.twin = &it->second;
  }
  // What the ending only suggests: the aorist stem, and the present type of
  // a verb in -ώ (δρω is looked up as δρώ).  Only the cells that the rules
  // build read them: a verb whose row gives those cells needs neither.
  auto ruled = [&verb](std::size_t first, std::size_t last) {
    for (std::size_t column = first; column < last; ++column) {
      if (verb.ruled(column)) return true;
    }
    return false;
  };
  const bool needs_aorist = ruled(kImperfect.first, kGerund.first);
  const bool needs_type = verb.kind == Stem::kOxytone &&
                          (ruled(kPresent.first + 1, kImperfect.first) ||
                           ruled(kImperative.first, kImperative.first + 1));
  if (!needs_aorist && !needs_type) {
    if (verb.kind == Stem::kOxytone) verb.monosyllable = syllables(verb.stem) == 0;
    return verb;
  }
  std::string oxytone;
  if (verb.kind == Stem::kOxytone && !w.ends_with("ώ")) oxytone = text::concat(verb.stem, "ώ");
  const std::string_view key = oxytone.empty() ? w : std::string_view(oxytone);
  std::span<const std::string_view> edits;
  bool looked_up = false;
  auto guessed = [&edits, &looked_up, key](std::size_t column) -> std::optional<std::string> {
    if (!looked_up) {
      edits = guesser().edits_for(key);
      looked_up = true;
    }
    if (column >= edits.size()) return std::nullopt;
    return guess::apply(key, edits[column]);
  };
  const bool initial_e = w.starts_with("ε") || w.starts_with("έ");
  if (needs_aorist && verb.row) verb.aorist = stem_of_row(*verb.row, verb.middle(), initial_e);
  if (needs_aorist && verb.aorist.empty() && verb.twin) {
    verb.aorist = stem_of_row(*verb.twin, verb.middle(), initial_e);
  }
  if (needs_aorist && verb.aorist.empty()) {
    if (auto stem = guessed(verb.middle() ? kGuessPassive : kGuessAorist)) {
      verb.aorist = plain_utf8(*stem);
    }
    if (verb.kind == Stem::kContract || verb.kind == Stem::kOxytone) {
      // μιλ-ησ: the most frequent aorist of the contracted verbs.
      if (verb.aorist.empty() || syllables(verb.aorist) == 0) {
        verb.aorist = plain_utf8(text::concat(
            verb.kind == Stem::kContract ? utf8::drop_last_chars(verb.stem, 1) : verb.stem, "ησ"));
      }
    } else if (!verb.middle()) {
      verb.aorist = sigma_cluster(std::move(verb.aorist), verb.stem);
    } else {
      if (verb.aorist.empty()) verb.aorist = passive_default(verb.stem, verb.kind);
      verb.aorist = theta_cluster(std::move(verb.aorist));
    }
  }
  if (verb.kind == Stem::kOxytone) {
    verb.monosyllable = syllables(verb.stem) == 0;
    auto second = guessed(kGuessPresent2sg);
    verb.a_type = verb.twin != nullptr || lexicon::attested("ell", twin) ||
                  (second && second->ends_with("άς"));
    // The row's present (or imperfective imperative) says the type where it
    // gives a person that differs: αγαπάς, αγαπά, αγαπάτε against -είς, -εί,
    // -είτε.
    if (verb.row) {
      constexpr std::size_t kTelling[] = {kPresent.first + 1, kPresent.first + 2,
                                          kPresent.first + 4, kImperative.first + 1};
      for (std::size_t column : kTelling) {
        const auto& c = (*verb.row)[column];
        if (!c || !c->starts_with(verb.stem)) continue;
        const std::string_view ending = c->substr(verb.stem.size());
        if (ending == "άς" || ending == "ά" || ending == "άτε") {
          verb.a_type = true;
          break;
        }
        if (ending == "είς" || ending == "εί" || ending == "είτε") {
          verb.a_type = false;
          break;
        }
      }
    }
  }
  return verb;
}

bool Verb::ruled(std::size_t column) const {
  return !(row && (*row)[column]) && !(twin && column >= kImperfect.first && (*twin)[column]);
}

std::optional<std::string> Verb::cell(std::size_t column) const {
  if (row && (*row)[column]) {
    if (*(*row)[column] == kNoForm) return std::nullopt;
    return std::optional<std::string>(std::in_place, *(*row)[column]);
  }
  if (twin && column >= kImperfect.first && (*twin)[column]) {
    if (*(*twin)[column] == kNoForm) return std::nullopt;
    return std::optional<std::string>(std::in_place, *(*twin)[column]);
  }
  return rule(column);
}

std::optional<std::string> Verb::present(int person) const {
  switch (kind) {
    case Stem::kConsonant:
      if (person == 0) return lemma;
      return text::optional_concat(stem, kConsonantEndings[person]);
    case Stem::kContract: {
      std::string_view base = utf8::drop_last_chars(stem, 1);
      return text::optional_concat(base, kContractEndings[person]);
    }
    case Stem::kVowel: {
      if (person == 0) return lemma;
      if (person == 1 && monosyllable) return text::optional_concat(unaccented(stem), "ς");
      // ακούν: a longer stem ends its 3pl in -ν.
      if (person == 5 && !monosyllable) return text::optional_concat(stem, "ν");
      return text::optional_concat(stem, kVowelEndings[person]);
    }
    case Stem::kOxytone: {
      if (person == 0) return lemma;
      auto form = text::concat(stem, (a_type ? kContractEndings : kEiEndings)[person]);
      // δρω: δρας, δρα, δρουν carry no accent; δρούμε, δράτε keep it.
      if (monosyllable && syllables(form) == 1) return unaccented(form);
      return form;
    }
    case Stem::kMiddle:
      if (person == 3) return text::optional_concat(plain_utf8(stem), kMiddlePresent[person]);
      return text::optional_concat(stem, kMiddlePresent[person]);
    case Stem::kMiddleA:
      return text::optional_concat(stem, kMiddleAPresent[person]);
    case Stem::kMiddleIe:
      return text::optional_concat(stem, kMiddleIePresent[person]);
    case Stem::kMiddleOu:
      return text::optional_concat(stem, kMiddleOuPresent[person]);
    case Stem::kMiddleW:
      return text::optional_concat(stem, kMiddleWPresent[person]);
    case Stem::kNone:
      break;
  }
  return std::nullopt;
}

// The unaccented stem of the imperfect of a verb in -ω: γραφ; έκλαιγα,
// άκουγα: a vowel stem takes -γ-, but not after ε (έπλεα).
std::u32string Verb::imperfect_stem() const {
  std::u32string base = plain(stem);
  if (kind == Stem::kVowel && !base.empty() && base.back() != U'ε') base += U'γ';
  return base;
}

std::optional<std::string> Verb::imperfect(int person) const {
  switch (kind) {
    case Stem::kConsonant:
    case Stem::kVowel:
      return past(utf8::to_utf8(imperfect_stem()), kPastEndings[person]);
    case Stem::kContract:
      return text::optional_concat(utf8::drop_last_chars(stem, 1), kContractPast[person]);
    case Stem::kOxytone:
      return text::optional_concat(stem, kContractPast[person]);
    case Stem::kMiddle:
      if (person == 5) return text::optional_concat(stem, kMiddlePast[person]);
      return text::optional_concat(plain_utf8(stem), kMiddlePast[person]);
    case Stem::kMiddleA:
      return text::optional_concat(stem, kMiddleAPast[person]);
    case Stem::kMiddleIe:
    case Stem::kMiddleOu:
      return text::optional_concat(stem, kMiddleIePast[person]);
    case Stem::kMiddleW:
      return text::optional_concat(stem, kMiddleWPast[person]);
    case Stem::kNone:
      break;
  }
  return std::nullopt;
}

// The perfective imperative: γράψε, γράψτε; αγόρασε, αγοράστε; πάρκαρε,
// παρκάρετε (-τε after σ, ψ, ξ, λ, else -ετε); of a verb in -μαι
// κουράσου, κουραστείτε.
std::optional<std::string> Verb::imperative(int number) const {
  // A row that gives only the imperfective plural (γράφετε, the present's
  // 2pl) gets the imperfective singular beside it: γράφε, διάβαζε, άκουγε;
  // πέτα, κοίτα of the -άω type.
  const Columns* given = row && (*row)[kImperative.first + 1] ? row : twin;
  if (number == 0 && given && (*given)[kImperative.first + 1] && !middle()) {
    const auto present_2pl = cell(kPresent.first + 4);
    if (present_2pl && *present_2pl == *(*given)[kImperative.first + 1]) {
      switch (kind) {
        case Stem::kConsonant:
          return stress(plain(stem) + U"ε", 3);
        case Stem::kVowel:
          if (!monosyllable) return stress(plain(stem) + U"γε", 3);
          break;
        case Stem::kContract:
          return stress(plain(utf8::drop_last_chars(stem, 1)) + U"α", 3);
        case Stem::kOxytone:
          if (a_type) return stress(plain(stem) + U"α", 3);
          break;
        default:
          break;
      }
    }
  }
  if (aorist.empty()) return std::nullopt;
  std::u32string base = plain(aorist);
  if (middle()) {
    if (number == 1) return text::optional_concat(aorist, "είτε");
    std::u32string sigma = sigmatic(std::move(base));
    if (sigma.empty()) return std::nullopt;
    return stress(sigma + U"ου", 2);
  }
  if (number == 0) return stress(base + U"ε", 3);
  if (script::one_of(base.back(), U"σψξλ")) return stress(base + U"τε", 2);
  return stress(base + U"ετε", 3);
}

std::optional<std::string> Verb::gerund() const {
  switch (kind) {
    case Stem::kConsonant:
      return text::optional_concat(stem, "οντας");
    case Stem::kContract:
      return text::optional_concat(utf8::drop_last_chars(stem, 1), "ώντας");
    case Stem::kOxytone:
      return text::optional_concat(stem, "ώντας");
    case Stem::kVowel:
      return text::optional_concat(stem, "γοντας");
    default:
      // A verb in -μαι has no gerund in -οντας.
      return std::nullopt;
  }
}

namespace {

// A past person that a row lacks, made from another person of the same
// tense that it gives, of the same number of syllables (the singular and
// the 3pl, or the 1pl and 2pl): its ending swapped, its accent and augment
// kept as they are, so that an internal augment (περιέγραψε: περιέγραψα)
// or ή- (υπήρξε: υπήρξα) is kept; nullopt when the row gives none.
std::optional<std::string> sibling(const Columns* row, std::size_t first, std::size_t person,
                                   const std::array<std::string_view, 6>& endings) {
  if (row == nullptr) return std::nullopt;
  const bool plural = person == 3 || person == 4;
  for (std::size_t other = 0; other < 6; ++other) {
    if (other == person || (other == 3 || other == 4) != plural) continue;
    const auto& cell = (*row)[first + other];
    if (!cell || *cell == kNoForm || !cell->ends_with(endings[other])) continue;
    return text::optional_concat(cell->substr(0, cell->size() - endings[other].size()),
                                 endings[person]);
  }
  return std::nullopt;
}

bool has_stress(std::u32string_view w) {
  return std::ranges::any_of(w, [](char32_t c) { return unstressed(c) != c && c != U'ϊ' && c != U'ϋ'; });
}

// A singular past person that a row gives in neither tense, with the
// augment that the row shows in the other tense: επέτρεπα gives επέτρεψα
// (not επίτρεψα), ανέβαλλα ανέβαλα, υπήρχα υπήρξα.  The row's form is split
// where it ends like its own tense's stem (`other_stem`, unaccented); the
// part before, with its accent and augment, goes before the same ending of
// `stem`.  nullopt when the row gives no such person, or its accent lies in
// the shared part (δούλευα: nothing to carry over).
std::optional<std::string> augmented(const Columns* row, std::size_t other_first,
                                     std::u32string_view other_stem, std::u32string_view stem,
                                     std::size_t person) {
  if (row == nullptr || person == 3 || person == 4) return std::nullopt;
  for (std::size_t other : {0u, 1u, 2u, 5u}) {
    const auto& cell = (*row)[other_first + other];
    if (!cell || *cell == kNoForm || !cell->ends_with(kPastEndings[other])) continue;
    const std::u32string x = utf8::to_u32(cell->substr(0, cell->size() - kPastEndings[other].size()));
    const std::u32string xp = plain(utf8::to_utf8(x));
    std::size_t k = 0;
    while (k < xp.size() && k < other_stem.size() &&
           xp[xp.size() - 1 - k] == other_stem[other_stem.size() - 1 - k]) {
      ++k;
    }
    const std::u32string_view head = std::u32string_view(x).substr(0, x.size() - k);
    const std::u32string_view base = other_stem.substr(0, other_stem.size() - k);
    if (k == 0 || !has_stress(head) || !stem.starts_with(base)) return std::nullopt;
    std::u32string out(head);
    out += stem.substr(base.size());
    return text::optional_concat(utf8::to_utf8(out), kPastEndings[person]);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Verb::rule(std::size_t column) const {
  if (kind == Stem::kNone) return std::nullopt;
  if (column == kGerund.first) return gerund();
  if (column < kImperfect.first) return present(static_cast<int>(column - kPresent.first));
  const bool contract = kind == Stem::kContract || kind == Stem::kOxytone;
  if (column < kAorist.first) {
    const auto person = column - kImperfect.first;
    if (!middle()) {
      auto form = sibling(row, kImperfect.first, person, contract ? kContractPast : kPastEndings);
      if (form) return form;
    }
    if ((kind == Stem::kConsonant || kind == Stem::kVowel) && !aorist.empty()) {
      if (auto form = augmented(row, kAorist.first, plain(aorist), imperfect_stem(), person)) {
        return form;
      }
    }
    return imperfect(static_cast<int>(person));
  }
  if (column < kImperative.first) {
    const auto person = column - kAorist.first;
    const auto& endings = middle() ? kPassivePast : kPastEndings;
    if (auto form = sibling(row, kAorist.first, person, endings)) return form;
    if (auto form = sibling(twin, kAorist.first, person, endings)) return form;
    if (aorist.empty()) return std::nullopt;
    if (kind == Stem::kConsonant || kind == Stem::kVowel) {
      if (auto form = augmented(row, kImperfect.first, imperfect_stem(), plain(aorist), person)) {
        return form;
      }
    }
    return past(aorist, endings[person]);
  }
  return imperative(static_cast<int>(column - kImperative.first));
}


Table Table::build(const Verb& verb) {
  auto at = [&verb](std::size_t column) { return verb.cell(column); };
  return Table{
      verb.lemma,
      lexicon::cells_at<kPresent>(kTags, at),
      lexicon::cells_at<kImperfect>(kTags, at),
      lexicon::cells_at<kAorist>(kTags, at),
      lexicon::cells_at<kImperative>(kTags, at),
      verb.cell(kGerund.first),
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::present>("present").means(
        "The 1sg present indicative, as a Greek verb is cited."),
    attribute<&Table::present_all>("present_all").means(
        "Present indicative: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; from the override table, else built "
        "by rule from the lemma's ending (-ω, -άω, -ώ, -ομαι, -άμαι, -ιέμαι, -ούμαι, -ώμαι)."),
    attribute<&Table::imperfect>("imperfect").means(
        "Imperfect (past continuous): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; from the override table, "
        "else by rule (the accent on the antepenult, the augment έ- of a two-syllable form; "
        "-ούσα of the contracted verbs, -όμουν of the verbs in -μαι)."),
    attribute<&Table::aorist>("aorist").means(
        "Aorist (simple past): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl], passive in -ηκα for a verb in "
        "-μαι; from the override table, else by rule on the aorist stem that the class guesser "
        "reads off the lemma's ending; None for a verb without one (είμαι, έχω)."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [2sg, 2pl], perfective (γράψε, γράψτε; κουράσου, κουραστείτε); from the "
        "override table, else by rule on the aorist stem; None for a verb without one "
        "(μπορώ, θέλω)."),
    attribute<&Table::gerund>("gerund").means(
        "Gerund (active participle) in -οντας/-ώντας; from the override table, else by rule; "
        "None for a verb in -μαι, which has none."),
};

}  // namespace

// A verb with a row of the override table, or a verb of the source.  The
// analysis lower-cases a verb only to find its row, so a verb without one
// is looked up in the source lower-cased too.
bool Language::known(const Verb& verb) {
  if (verb.row != nullptr || lexicon::attested("ell", verb.lemma)) return true;
  for (char32_t c : utf8::code_points(verb.lemma)) {
    if (unicode::is_uppercase(c)) return lexicon::attested("ell", unicode::to_lower(verb.lemma));
  }
  return false;
}

bool Language::writes(char32_t c) {
  // The Greek letters with and without tonos and dialytika (U+0386-U+03CE,
  // less the unassigned U+038B, U+038D, U+03A2 and the ano teleia U+0387),
  // the combining acute, tonos and diaeresis of decomposed input, and the
  // apostrophe of an elided initial vowel ('γγίζω).
  if (c >= 0x0386 && c <= 0x03CE) return c != 0x0387 && c != 0x038B && c != 0x038D && c != 0x03A2;
  return script::one_of(c, U"\u0301\u0308\u0344'\u2019");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "GreekConjugation",
      "The conjugation table of one Greek verb. The present, imperfect and\n"
      "aorist rows are [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; the imperative is\n"
      "[2sg, 2pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ell
