#include "ell.hpp"

#include <algorithm>
#include <utility>

#include "python/record.hpp"

#include "embedded.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::ell {

namespace {

constexpr std::string_view kEnding = "ω";

bool is_vowel(char32_t c) {
  return script::one_of(c, U"αεηιουωάέήίόύώϊϋΐΰ");
}

bool is_letter(char32_t c) { return c >= 0x0386 && c <= 0x03CE && c != 0x0387; }

bool has_letter(std::string_view text) {
  for (char32_t c : utf8::code_points(text)) {
    if (is_letter(c)) return true;
  }
  return false;
}

// The same letter without its stress mark.
char32_t unstressed(char32_t c) {
  switch (c) {
    case U'ά': return U'α';
    case U'έ': return U'ε';
    case U'ή': return U'η';
    case U'ί': return U'ι';
    case U'ό': return U'ο';
    case U'ύ': return U'υ';
    case U'ώ': return U'ω';
    default: return c;
  }
}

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

// The stem's present type.  A stem that ends in a stressed vowel loses the
// ε/ο of the endings: the -άω verbs contract (μιλάω, μιλάς, μιλούμε); a
// one-syllable stem (λέω, τρώω, κλαίω, πάω) and -ούω (ακούω) keep the vowel
// and take the bare endings.  Every other stem takes the endings as they
// are, the learned verbs in -έω too (εμπνέω, εμπνέεις).
Stem stem_type(std::string_view stem, bool monosyllable) {
  if (stem.empty()) return Stem::kNone;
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
// After the stem of an -άω verb without its ά.
constexpr std::array<std::string_view, 6> kContractEndings = {"ώ", "άς", "ά", "ούμε", "άτε", "ούν"};

}  // namespace

const std::unordered_map<std::string_view, Columns>& override_columns() {
  static const auto table = lexicon::parse_columns(embedded::text("ell/overrides.tsv"), kTags);
  return table;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const auto& table = override_columns();
  std::string_view trimmed = unicode::trim(text);
  std::string word(trimmed);
  auto row = table.find(word);
  if (row == table.end()) {
    std::string lower = unicode::to_lower(trimmed);
    if (auto it = table.find(lower); it != table.end()) {
      word = std::move(lower);
      row = it;
    }
  }
  if (word.empty() || unicode::has_white_space(word)) return std::unexpected(Error{});
  const bool has_cells = row != table.end() &&
                         std::ranges::any_of(row->second, [](const auto& c) { return c.has_value(); });
  // The ending is tested as written, and needs a stem with a letter before
  // it: neither the bare "ω" nor "'ω" is a verb.
  const bool ending = word.ends_with(kEnding) && has_letter(word.substr(0, word.size() - kEnding.size()));
  if (!has_cells && !ending) return std::unexpected(Error{});
  Verb verb{std::move(word), has_cells ? &row->second : nullptr, {}, Stem::kNone, false};
  if (ending) {
    verb.stem = std::string(utf8::drop_last_chars(verb.lemma, 1));
    verb.monosyllable = syllables(verb.stem) == 1;
    verb.kind = stem_type(verb.stem, verb.monosyllable);
  }
  return verb;
}

std::optional<std::string> Verb::form(std::string_view tag) const {
  const auto column = lexicon::column_of(kTags, tag);
  if (column == kTags.size()) return std::nullopt;
  return cell(column);
}

std::optional<std::string> Verb::cell(std::size_t column) const {
  if (row && (*row)[column]) return std::optional<std::string>(std::in_place, *(*row)[column]);
  return rule(column);
}

// The rule builds the present (columns 0..5, the person index 1sg ... 3pl)
// and the gerund.
std::optional<std::string> Verb::rule(std::size_t column) const {
  if (kind == Stem::kNone) return std::nullopt;
  const bool gerund = column == kGerund.first;
  if (!gerund && column >= kPresent.first + kPresent.count) return std::nullopt;
  const int person = gerund ? -1 : static_cast<int>(column - kPresent.first);
  if (person == 0 && kind != Stem::kContract) return lemma;
  switch (kind) {
    case Stem::kConsonant:
      return text::optional_concat(stem, gerund ? "οντας" : kConsonantEndings[person]);
    case Stem::kContract: {
      std::string_view base = utf8::drop_last_chars(stem, 1);
      return text::optional_concat(base, gerund ? "ώντας" : kContractEndings[person]);
    }
    case Stem::kVowel: {
      if (gerund) return text::optional_concat(stem, "γοντας");
      if (person == 1 && monosyllable) {
        // λες, τρως, κλαις, πας: a one-syllable form carries no accent.
        std::string out;
        for (char32_t c : utf8::code_points(stem)) utf8::append(out, unstressed(c));
        out += "ς";
        return out;
      }
      // ακούν: a longer stem ends its 3pl in -ν.
      if (person == 5 && !monosyllable) return text::optional_concat(stem, "ν");
      return text::optional_concat(stem, kVowelEndings[person]);
    }
    case Stem::kNone:
      break;
  }
  return std::nullopt;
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
        "by rule for a verb in -ω; cells are None where neither gives them."),
    attribute<&Table::imperfect>("imperfect").means(
        "Imperfect (past continuous): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; cells are None where the "
        "verb's row of the override table lacks them (every cell for a verb not in it)."),
    attribute<&Table::aorist>("aorist").means(
        "Aorist (simple past): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; cells are None where the verb's "
        "row of the override table lacks them (every cell for a verb not in it)."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [2sg, 2pl]; cells are None where the verb's row of the override table lacks "
        "them."),
    attribute<&Table::gerund>("gerund").means(
        "Gerund (active participle) in -οντας/-ώντας; from the override table, else by rule for a "
        "verb in -ω; None where neither gives it."),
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
