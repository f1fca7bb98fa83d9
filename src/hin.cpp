#include "hin.hpp"

#include <algorithm>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::hin {

using text::concat;

namespace {

template <std::size_t N>
std::optional<std::array<std::string, N>> group(const std::vector<std::string_view>& fields,
                                                std::size_t column, Split split) {
  if (column >= fields.size() || !lexicon::has_value(fields[column])) return std::nullopt;
  std::vector<std::string> pieces = split(fields[column], ',');
  if (pieces.size() != N) return std::nullopt;
  std::array<std::string, N> out;
  for (std::size_t i = 0; i < N; ++i) out[i] = std::move(pieces[i]);
  return out;
}

std::string as_is(std::string_view s) { return std::string(s); }

}  // namespace

std::vector<std::string> split_as_is(std::string_view cell, char separator) {
  std::vector<std::string> out;
  for (std::string_view piece : lexicon::split(cell, separator)) out.emplace_back(piece);
  return out;
}

Lexicon parse_lexicon(std::string_view text, Clean clean, Split split) {
  Lexicon out;
  lexicon::for_each_line(text, [&](std::string_view line) {
    std::vector<std::string_view> fields = lexicon::split_fields(line);
    out.insert_or_assign(clean(fields[0]),
                         LexEntry{group<3>(fields, 1, split), group<6>(fields, 2, split),
                                  group<3>(fields, 3, split)});
  });
  return out;
}

const Lexicon& lexicon() {
  static const Lexicon table = parse_lexicon(embedded::text("hin/lexicon.tsv"), &as_is, &split_as_is);
  return table;
}

namespace {

// Each ending after a consonant (0) and after a vowel (1).
using Ending = std::array<std::string_view, 2>;
constexpr Ending kFamiliar{"ो", "ओ"}, kPolite{"िए", "इए"};
constexpr std::array<Ending, 3> kPerfective{{{"ा", "या"}, {"े", "ए"}, {"ी", "ई"}}};
// 1sg 2sg 3sg 1pl 2pl 3pl
constexpr std::array<Ending, 6> kSubjunctive{
    {{"ूं", "ऊं"}, {"े", "ए"}, {"े", "ए"}, {"ें", "एं"}, {"ो", "ओ"}, {"ें", "एं"}}};

// The dependent vowel signs and the independent vowels: a stem ending in
// one of them takes the full-vowel spelling of an ending (खा-ओ, not खा-ो).
constexpr std::u32string_view kVowels = U"ािीुूृेैोौअआइईउऊएऐओऔ";

constexpr std::string_view kNa = "ना";
constexpr std::string_view kLongU = "ू", kShortU = "ु";

// Slot of a three-form group: masculine singular, masculine plural, feminine.
std::size_t gender_slot(bool feminine, bool plural) { return feminine ? 2 : plural ? 1 : 0; }
std::size_t person_slot(int person, bool plural) {
  return static_cast<std::size_t>(person - 1) + (plural ? 3 : 0);
}

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  if (text.empty() || !script::joiners_follow(text, 0x094D)) return std::unexpected(Error{});
  auto [prefix, word] = text::split_phrase(text);
  if (word.size() <= 5 || !word.ends_with(kNa)) return std::unexpected(Error{});
  std::string_view stem = word.substr(0, word.size() - kNa.size());
  if (stem.empty()) return std::unexpected(Error{});  // ना alone
  Verb verb;
  verb.prefix = prefix;
  verb.infinitive = word;
  verb.stem = stem;
  verb.vowel_final = script::one_of(utf8::last_code_point(stem), kVowels);
  // A long ū at the end of the stem is short before a vowel: छुआ, चुओ, चुइए,
  // चुऊं (as the lexicon writes छूना); the rest keep their vowel (सोया).
  verb.vowel_stem = verb.stem;
  if (verb.vowel_stem.ends_with(kLongU))
    verb.vowel_stem.replace(verb.vowel_stem.size() - kLongU.size(), kLongU.size(), kShortU);
  const Lexicon& lex = lexicon();
  if (auto it = lex.find(word); it != lex.end()) verb.entry = &it->second;
  return verb;
}

std::string Verb::imperative(Level level) const {
  std::size_t slot = static_cast<std::size_t>(level);
  if (entry && entry->imperative) return concat(prefix, (*entry->imperative)[slot]);
  switch (level) {
    case Level::intimate: return concat(prefix, stem);
    case Level::familiar: return concat(prefix, vowel_stem, kFamiliar[vowel_final]);
    case Level::polite: break;
  }
  return concat(prefix, vowel_stem, kPolite[vowel_final]);
}

std::string Verb::subjunctive(int person, bool plural) const {
  std::size_t slot = person_slot(person, plural);
  if (entry && entry->subjunctive) return concat(prefix, (*entry->subjunctive)[slot]);
  return concat(prefix, vowel_stem, kSubjunctive[slot][vowel_final]);
}

std::string Verb::future(int person, bool plural, bool feminine) const {
  std::string_view marker = feminine ? "गी" : plural ? "गे" : "गा";
  std::size_t slot = person_slot(person, plural);
  if (entry && entry->subjunctive) return concat(prefix, (*entry->subjunctive)[slot], marker);
  return concat(prefix, vowel_stem, kSubjunctive[slot][vowel_final], marker);
}

std::string Verb::imperfective(bool feminine, bool plural) const {
  constexpr std::array<std::string_view, 3> kEndings{"ता", "ते", "ती"};
  return concat(prefix, stem, kEndings[gender_slot(feminine, plural)]);
}

std::string Verb::perfective(bool feminine, bool plural) const {
  std::size_t slot = gender_slot(feminine, plural);
  if (entry && entry->perfective) return concat(prefix, (*entry->perfective)[slot]);
  // after the shortened u the masculine singular takes no glide: छुआ, चुआ
  if (slot == 0 && vowel_stem != stem) return concat(prefix, vowel_stem, "आ");
  return concat(prefix, vowel_stem, kPerfective[slot][vowel_final]);
}

Table Table::build(const Verb& v) {
  Table t;
  t.infinitive = concat(v.prefix, v.infinitive);
  t.oblique_infinitive = concat(v.prefix, v.stem, "ने");
  t.imperative = {v.imperative(Level::intimate), v.imperative(Level::familiar),
                  v.imperative(Level::polite)};
  for (int i = 0; i < 6; ++i) {
    int person = i % 3 + 1;
    bool plural = i >= 3;
    t.subjunctive[i] = v.subjunctive(person, plural);
    t.future_masculine[i] = v.future(person, plural, false);
    t.future_feminine[i] = v.future(person, plural, true);
  }
  t.imperfective = {v.imperfective(false, false), v.imperfective(false, true),
                    v.imperfective(true, false)};
  t.perfective = {v.perfective(false, false), v.perfective(false, true),
                  v.perfective(true, false)};
  return t;
}

// The Devanagari letters and signs that Hindi writes: the vowels (with ऍ ऑ
// of English loans), the consonants and the nukta, the vowel signs,
// candrabindu, anusvara, visarga and virama, and the joiners that may
// follow a virama.  Not the letters of other languages written in
// Devanagari (ऩ ऱ ऴ, the short ऎ ऒ, the Sindhi and Kashmiri additions), nor
// digits, dandas, OM or the stress marks.
bool Language::writes(char32_t c) {
  if (c == 0x200C || c == 0x200D) return true;
  if (c < 0x0901 || c > 0x095E) return false;
  switch (c) {
    case 0x0904: case 0x090C: case 0x090E: case 0x0912: case 0x0929: case 0x0931:
    case 0x0934: case 0x093A: case 0x093B: case 0x093D: case 0x0944: case 0x0946:
    case 0x094A: case 0x094E: case 0x094F:
      return false;
    default:
      return c <= 0x094D || c >= 0x0958;
  }
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive in -ना, as the verb is cited."),
    attribute<&Table::oblique_infinitive>("oblique_infinitive").means(
        "Oblique infinitive in -ने, used before postpositions (करने के लिए)."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [intimate (तू), familiar (तुम), polite (आप)]."),
    attribute<&Table::subjunctive>("subjunctive").means(
        "Subjunctive (with 2sg for तू and 2pl for तुम): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::future_masculine>("future_masculine").means(
        "Future, masculine subject (subjunctive + -गा/-गे): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::future_feminine>("future_feminine").means(
        "Future, feminine subject (subjunctive + -गी): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::imperfective>("imperfective").means(
        "Imperfective participle (in -ता), the base of the habitual tenses: [masc sg, masc pl, fem]."),
    attribute<&Table::perfective>("perfective").means(
        "Perfective participle (in -आ), the simple past and the base of the perfect tenses: [masc sg, masc pl, fem]."),
};

}  // namespace


bool Language::known(const Verb& verb) {
  // The verb's row, which serves every compound built on it (काम करना).
  if (verb.entry) return true;
  if (lexicon::attested("hin", verb.infinitive)) return true;
  // or the whole compound as the source lists it (अंगारे उगलना)
  return !verb.prefix.empty() && lexicon::attested("hin", verb.prefix, verb.infinitive);
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "HindiConjugation",
      "The conjugation of one Hindi verb (reference page: docs/languages/hin.md). Person rows\n"
      "are [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; participle triples are\n"
      "[masc sg, masc pl, fem]; the imperative is\n"
      "[intimate (तू), familiar (तुम), polite (आप)].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::hin
