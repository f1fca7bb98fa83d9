#include "ell.hpp"

#include <algorithm>
#include <utility>

#include "ell/spelling.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::ell {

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
  const Columns* whole = again;
  if (!whole && column >= kImperative.first && column < kGerund.first) whole = base;
  if (whole && column >= kAorist.first && column < kGerund.first && (*whole)[column]) {
    // The prefix before the verb's own form; a one-syllable imperative
    // without an accent takes the one it then needs (πες: ξαναπές).
    const std::string_view form = *(*whole)[column];
    if (form == kNoForm) return std::nullopt;
    // A form with its accent keeps it (φάε: ξαναφάε).
    if (syllables(form) >= 2 || plain(form) != utf8::to_u32(form)) {
      return text::concat(again_prefix, form);
    }
    return stress(plain(text::concat(again_prefix, form)), 1);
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
      if (person == 1 && vowel_root) return text::optional_concat(stem, "ς");
      // ακούν: a longer stem ends its 3pl in -ν.
      if (person == 5 && !monosyllable && !vowel_root) return text::optional_concat(stem, "ν");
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
// άκουγα: a vowel stem takes -γ-, but not after ε (έπλεα), unless it is a
// compound of λέω (ξανάλεγα).
std::u32string Verb::imperfect_stem() const {
  std::u32string w = plain(stem);
  if (kind == Stem::kVowel && !w.empty() && (w.back() != U'ε' || vowel_root)) w += U'γ';
  return w;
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

// A past form of a learned compound whose stress would fall on the prefix
// takes the augment after it: υπό-βαλα is υπέβαλα, ανά-φερα ανέφερα; the
// plural υποβάλαμε keeps its stress on the root.
std::optional<std::string> Verb::internal_augment(std::optional<std::string> form) const {
  if (prefix_chars == 0 || !form) return form;
  const std::u32string w = plain(*form);
  if (w.size() <= prefix_chars) return form;
  const std::string root = utf8::to_utf8(std::u32string_view(w).substr(prefix_chars));
  if (syllables(root) >= 3) return form;
  return text::concat(augmented_prefix, root);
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
    return internal_augment(imperfect(static_cast<int>(person)));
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
    if (middle()) return past(aorist, endings[person]);
    return internal_augment(past(aorist, endings[person]));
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

// A verb with a row of the override table, a compound of one whose aorist
// it takes (ξεβγάζω), or a verb of the source.  The
// analysis lower-cases a verb only to find its row, so a verb without one
// is looked up in the source lower-cased too.
bool Language::known(const Verb& verb) {
  if (verb.row != nullptr || verb.compound || lexicon::attested("ell", verb.lemma)) return true;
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
