#include "ell.hpp"

#include <algorithm>
#include <utility>

#include "ell/spelling.hpp"
#include "embedded.hpp"
#include "guess.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::ell {

namespace {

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

// The letter that the σ of the aorist or the τ of the passive absorbs
// with a velar: σκ and γγ make ξ, χτ (διδάσκω: δίδαξα, διδάχτηκα; σφίγγω:
// έσφιξα, σφίχτηκα), where γχ keeps its γ (ελέγχω: έλεγξα).
void drop_before_velar(std::u32string& w) {
  if (w.size() < 3) return;
  const char32_t velar = w.back();
  const char32_t before = w[w.size() - 2];
  if ((velar == U'κ' && before == U'σ') || (velar == U'γ' && before == U'γ')) {
    w.erase(w.size() - 2, 1);
  }
}

bool consonant(char32_t c) { return !plain_vowel(unstressed(c)) && c != U'ϊ' && c != U'ϋ'; }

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
    drop_before_velar(w);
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
  if (guessed.empty()) return sigmatic_default(stem);
  std::u32string w = plain(guessed);
  // A stem that ends in a vowel after a consonant (αναλύω, ιδρύω) keeps
  // it: an edit that leaves two consonants in its place (αναλψ, the -εύω
  // verbs' ψ) is another ending's.
  const std::u32string s = plain(stem);
  if (s.size() >= 2 && !consonant(s.back()) && consonant(s[s.size() - 2]) && w.size() >= 2 &&
      consonant(w.back()) && consonant(w[w.size() - 2]) && w.size() <= s.size()) {
    return sigmatic_default(stem);
  }
  // An edit that drops the stem's last vowel between two consonants (the
  // -αίνω verbs' ανασαίνω: ανασαν, on κρίνω: κρν) is another ending's: a
  // stem in ν, ρ, λ keeps its letters (έκρινα), any other takes the default.
  std::size_t k = 0;
  while (k < w.size() && k < s.size() && w[k] == s[k]) ++k;
  if (k > 0 && k < w.size() && k < s.size() && !consonant(s[k]) && consonant(w[k]) &&
      consonant(w[k - 1])) {
    if (w.size() == k + 1 && w.back() == s.back() && script::one_of(s.back(), U"νρλ")) {
      return utf8::to_utf8(s);
    }
    return sigmatic_default(stem);
  }
  if (syllables(guessed) == 0) return sigmatic_default(stem);
  // -σσω, -ττω: ξ (ταράσσω: τάραξα, φυλάττω: φύλαξα).
  if (s.size() >= 3 && (s.ends_with(U"σσ") || s.ends_with(U"ττ"))) {
    return utf8::to_utf8(s.substr(0, s.size() - 2) + U"ξ");
  }
  // σφίγγω: the edit of -γω (σφιγξ) leaves the first γ of γγ.
  if (s.ends_with(U"γγ") && w.size() >= 3 && w.ends_with(U"γξ") && w[w.size() - 3] != U'γ') {
    w.erase(w.size() - 2, 1);
  }
  if (w.size() >= 2 && w.back() == U'σ') {
    const char32_t before = w[w.size() - 2];
    if (script::one_of(before, U"κγχ")) {
      w.pop_back();
      drop_before_velar(w);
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
  // A stem in -πτ, -φτ takes no second τ (επισκέπτομαι: επισκέφτηκα).
  if (w.size() >= 3 && w.back() == U'τ' && w[w.size() - 2] == U'τ') w.pop_back();
  if (w.size() >= 2 && (w.back() == U'τ' || w.back() == U'θ')) {
    if (script::one_of(w[w.size() - 2], U"κγχ")) {
      w.pop_back();
      drop_before_velar(w);
      w.back() = U'χ';
      w.push_back(U'τ');
      return utf8::to_utf8(w);
    }
    char32_t& before = w[w.size() - 2];
    if (script::one_of(before, U"πβφ")) {
      before = U'φ';
      w.back() = U'τ';
    }
  }
  return utf8::to_utf8(w);
}

// The passive aorist stem of a verb in -ζομαι whose active in -ζω makes
// its aorist in -ξα (χαράζω: χάραξα, so χαράχτηκα; αγγίζω: άγγιξα,
// αγγίχτηκα): the active's row tells, else the guesser on the active's
// ending; `passive` (the -στ of αγοράστηκα) otherwise.
std::string velar_passive(std::string passive, std::string_view stem, bool initial_e) {
  const std::string active = text::concat(stem, "ω");
  std::string aorist;
  const auto& table = override_columns();
  // The active's row, or the row of the verb it is built on (ανταλλάζω on
  // αλλάζω: a row of two syllables or more at its end).
  for (std::string_view rest = active; syllables(rest) >= 2 && aorist.empty();
       rest = rest.substr(utf8::decode(rest, 0).length)) {
    if (auto it = table.find(rest); it != table.end()) {
      aorist = stem_of_row(it->second, false, initial_e && rest.size() == active.size());
      if (aorist.empty()) break;
    }
  }
  if (aorist.empty()) {
    const auto edits = guesser().edits_for(active);
    if (kGuessAorist < edits.size()) {
      if (auto guessed = guess::apply(active, edits[kGuessAorist])) {
        aorist = sigma_cluster(std::move(*guessed), stem);
      }
    }
  }
  if (!aorist.ends_with("ξ")) return passive;
  std::string out(utf8::drop_last_chars(stem, 1));
  out += "χτ";
  return plain_utf8(out);
}

// The prefixes of the learned compounds and their augmented forms: ανα-
// ανέ-, υπο- υπέ-, εκ- εξέ-, εμ-, εν-, εγ- ενέ-, συμ-, συν-, συλ- συνέ-.
struct Prefix {
  std::u32string_view plain;
  std::string_view augmented;
};
constexpr Prefix kLearnedPrefixes[] = {
    {U"ανα", "ανέ"},   {U"κατα", "κατέ"},  {U"παρα", "παρέ"}, {U"μετα", "μετέ"},
    {U"δια", "διέ"},   {U"απο", "απέ"},    {U"υπο", "υπέ"},   {U"επι", "επέ"},
    {U"περι", "περιέ"}, {U"προ", "προέ"},   {U"αντι", "αντέ"}, {U"υπερ", "υπερέ"},
    {U"προσ", "προσέ"}, {U"εισ", "εισέ"},   {U"εκ", "εξέ"},    {U"εμ", "ενέ"},
    {U"εν", "ενέ"},    {U"εγ", "ενέ"},     {U"συμ", "συνέ"},  {U"συν", "συνέ"},
    {U"συλ", "συνέ"},  {U"συγ", "συνέ"},
};
// The one-syllable roots of the learned language whose compounds keep the
// internal augment in the spoken one (υπέγραψα, μετέφερα, ανέβαλα,
// επέτρεψα, κατέστρεψα, παρέδωσα, διέκρινα, παρέλειψα, κατέλαβα, ενέπλεξα,
// απέστειλα, απέφυγα); the colloquial compounds (κατάλαβα, πρόσεξα) have other roots.
// Each with its aorist stem, which the ending alone does not tell (λαβ).
struct Root {
  std::u32string_view lemma;
  std::u32string_view aorist;
};
constexpr Root kLearnedRoots[] = {
    {U"βαλλω", U"βαλ"},   {U"γραφω", U"γραψ"},    {U"φερω", U"φερ"},    {U"τρεπω", U"τρεψ"},
    {U"στρεφω", U"στρεψ"}, {U"διδω", U"δωσ"},      {U"κρινω", U"κριν"},  {U"λειπω", U"λειψ"},
    {U"λαμβανω", U"λαβ"}, {U"πλεκω", U"πλεξ"},     {U"στελλω", U"στειλ"}, {U"τεινω", U"τειν"},
    {U"τασσω", U"ταξ"},   {U"πιπτω", U"πεσ"},     {U"πλησσω", U"πληξ"}, {U"τυγχανω", U"τυχ"},
    {U"μανθανω", U"μαθ"}, {U"φευγω", U"φυγ"},
};

constexpr Prefix kNoPrefix{U"", ""};

struct Learned {
  const Prefix* prefix;
  const Root* root;
};

// The learned prefix and root of a lemma, or none.
Learned learned_compound(std::string_view lemma) {
  const std::u32string w = plain(lemma);
  for (const Root& r : kLearnedRoots) {
    if (w == r.lemma) return {&kNoPrefix, &r};  // λαμβάνω: έλαβα
  }
  for (const Prefix& p : kLearnedPrefixes) {
    if (!w.starts_with(p.plain)) continue;
    const std::u32string_view rest = std::u32string_view(w).substr(p.plain.size());
    for (const Root& r : kLearnedRoots) {
      if (rest == r.lemma) return {&p, &r};
    }
  }
  return {nullptr, nullptr};
}

// The passive aorist stem of a verb in -ιέμαι from the aorist of its
// active in -άω, -ώ or -άζω where a row gives it: -ησ -ηθ (αγαπήθηκα),
// -ασ -αστ (ξεχάστηκα), -ξ -χτ (κοιτάζω: κοιτάχτηκα), -ψ -φτ; empty when
// no row tells.
std::string ie_passive(std::string_view stem, bool initial_e) {
  const auto& table = override_columns();
  for (std::string_view ending : {"άω", "ώ", "άζω"}) {
    auto it = table.find(text::concat(stem, ending));
    if (it == table.end()) continue;
    std::u32string w = plain(stem_of_row(it->second, false, initial_e));
    if (w.size() < 2) continue;
    const char32_t last = w.back();
    if (last == U'σ' && w[w.size() - 2] == U'η') {
      w.back() = U'θ';
    } else if (last == U'σ') {
      w.push_back(U'τ');
    } else if (last == U'ξ') {
      w.back() = U'χ';
      w.push_back(U'τ');
    } else if (last == U'ψ') {
      w.back() = U'φ';
      w.push_back(U'τ');
    } else {
      continue;
    }
    return utf8::to_utf8(w);
  }
  return {};
}

// The prefixes of the spoken language's compounds, longest first, with
// the elided forms before a vowel (ανταλλάζω, απαντώ): a compound of a verb
// with a row takes that verb's aorist stem (ξεβγάζω: ξέβγαλα on έβγαλα).
constexpr std::string_view kSpokenPrefixes[] = {
    "ξανα", "κατα", "παρα", "μετα", "αντι", "περι", "ανα", "απο", "δια", "επι", "προ", "συν",
    "συμ", "υπο", "αντ", "κατ", "παρ", "μετ", "απ", "επ", "υπ", "ξε",
};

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
            false, nullptr, {}, 0, {}, nullptr, nullptr, {}, false};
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
    // A compound of a listed one-syllable verb in a vowel is conjugated as
    // that verb (ξανατρώω on τρώω: ξανατρώς, ξανατρώνε, ξανάτρωγα), not
    // as a learned verb in -έω or -ώω (εμπνέω, εμπνέεις) nor, after ξανα-
    // and ξε-, as μιλάω (ξαναπάω: ξαναπάς, ξαναπάει).
    if ((verb.kind == Stem::kConsonant || verb.kind == Stem::kContract) && !verb.monosyllable) {
      for (std::string_view prefix : kSpokenPrefixes) {
        if (!w.starts_with(prefix)) continue;
        const std::string_view base = w.substr(prefix.size());
        const std::string_view base_stem = std::string_view(verb.stem).substr(prefix.size());
        if (syllables(base_stem) != 1 || stem_type(base_stem, 1) != Stem::kVowel) continue;
        // a learned compound in -άω contracts (διασπάω: διασπάς, διασπά)
        if (verb.kind == Stem::kContract && prefix != "ξανα" && prefix != "ξε") continue;
        if (!table.contains(base) && !lexicon::attested("ell", base)) continue;
        verb.kind = Stem::kVowel;
        verb.vowel_root = true;
        break;
      }
    }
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
  if (needs_aorist && verb.kind == Stem::kConsonant) {
    if (const auto [prefix, root] = learned_compound(w); prefix) {
      verb.prefix_chars = prefix->plain.size();
      verb.augmented_prefix = prefix->augmented;
      verb.aorist = utf8::to_utf8(std::u32string(prefix->plain) + std::u32string(root->aorist));
    }
  }
  if (needs_aorist && verb.row) {
    if (auto given = stem_of_row(*verb.row, verb.middle(), initial_e); !given.empty()) {
      verb.aorist = std::move(given);
    }
  }
  if (needs_aorist && verb.aorist.empty() && verb.twin) {
    verb.aorist = stem_of_row(*verb.twin, verb.middle(), initial_e);
  }
  // A prefix of the spoken language before a verb with a row keeps that
  // verb's aorist stem (ξαναγελάω: ξαναγέλασα, ξεβγάζω on βγάζω:
  // ξέβγαλα, ανταλλάζομαι on αλλάζομαι: ανταλλάχτηκα), where the stem
  // makes the verb's aorist by the rules; a two-syllable aorist without
  // the augment (πήρα, είπα) keeps its own accent, so its cells are taken
  // whole (ξαναπήρα, ξαναείπα).  The longest prefix wins.
  if (needs_aorist && verb.aorist.empty()) {
    for (std::string_view prefix : kSpokenPrefixes) {
      if (!w.starts_with(prefix)) continue;
      const std::string_view base = w.substr(prefix.size());
      if (syllables(base) == 0) continue;
      auto it = table.find(base);
      if (it == table.end()) continue;
      const auto& first = it->second[kAorist.first];
      const bool own_accent = first && *first != kNoForm && syllables(*first) == 2 &&
                              !first->starts_with("έ");
      const bool base_e = base.starts_with("ε") || base.starts_with("έ");
      auto stem = stem_of_row(it->second, verb.middle(), base_e);
      if (own_accent) {
        // Only the spoken prefixes keep such an aorist: the learned
        // compounds of βλέπω, λέγω make their own (διέβλεψα).
        if (prefix != "ξανα" && prefix != "ξε") continue;
        verb.again = &it->second;
      } else if (!stem.empty()) {
        verb.aorist = text::concat(prefix, stem);
        // An imperative that its aorist stem does not make (φάε against
        // έφαγα) is taken whole; one that it makes is built again with the
        // prefix (μείνε, απόμεινε).
        // The imperfective one (δίνε, on the present's stem) is none.
        const auto& imperative = it->second[kImperative.first];
        const std::u32string imperfective = plain(utf8::drop_last_chars(base, 1));
        if (imperative && *imperative != kNoForm && !plain(*imperative).starts_with(plain(stem)) &&
            !plain(*imperative).starts_with(imperfective)) {
          verb.base = &it->second;
        }
      } else {
        continue;
      }
      verb.again_prefix = prefix;
      verb.compound = true;
      break;
    }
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
      if (verb.kind == Stem::kMiddle && verb.stem.ends_with("ζ") && verb.aorist.ends_with("στ")) {
        verb.aorist = velar_passive(std::move(verb.aorist), verb.stem, initial_e);
      }
      if (verb.kind == Stem::kMiddleIe) {
        if (auto from_active = ie_passive(verb.stem, initial_e); !from_active.empty()) {
          verb.aorist = std::move(from_active);
        }
      }
      verb.aorist = theta_cluster(std::move(verb.aorist));
    }
  }
  if (verb.kind == Stem::kOxytone) {
    verb.monosyllable = syllables(verb.stem) == 0;
    auto second = guessed(kGuessPresent2sg);
    verb.a_type = verb.twin != nullptr || lexicon::attested("ell", twin) ||
                  (second && second->ends_with("άς"));
    // A compound takes the type of the verb after its prefix: ξαναρωτώ is
    // of ρωτάω's, ξαναθεωρώ of θεωρώ's (θεωρείς).
    if (verb.twin == nullptr) {
      for (std::string_view prefix : kSpokenPrefixes) {
        if (!verb.stem.starts_with(prefix) || verb.stem.size() == prefix.size()) continue;
        const std::string_view base = std::string_view(verb.stem).substr(prefix.size());
        const std::string contract = text::concat(base, "άω");
        if (table.contains(contract) || lexicon::attested("ell", contract)) {
          verb.a_type = true;
          break;
        }
        auto it = table.find(text::concat(base, "ώ"));
        const auto* second_of_base = it == table.end() ? nullptr : &it->second[kPresent.first + 1];
        if (second_of_base && *second_of_base && (*second_of_base)->ends_with("είς")) {
          verb.a_type = false;
          break;
        }
      }
    }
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

}  // namespace zelvo::ell
