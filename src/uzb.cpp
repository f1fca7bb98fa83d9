#include "uzb.hpp"

#include <algorithm>

#include "python/record.hpp"

#include "embedded.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::uzb {

using text::concat;

namespace {

constexpr std::string_view kTurnedComma = "\u02bb";

// The stem ends in a vowel: a, e, i, o, u, or the ʻ of oʻ.  The ʻ of gʻ
// belongs to a consonant (tugʻmoq -> tugʻadi, tugʻar).
bool vowel_final(std::string_view stem) {
  if (stem.ends_with(kTurnedComma)) {
    return stem.substr(0, stem.size() - kTurnedComma.size()).ends_with("o");
  }
  return !stem.empty() && std::string_view("aeiou").find(stem.back()) != std::string_view::npos;
}

}  // namespace

const std::unordered_map<std::string_view, Columns>& override_columns() {
  static const auto table = lexicon::parse_columns(embedded::text("uzb/overrides.tsv"), kTags);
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
  const bool key = row != table.end();
  // The ending is tested as written; "moq" alone is an infinitive with an
  // empty stem.
  if (!key && !word.ends_with("moq")) return std::unexpected(Error{});
  return Verb{std::move(word), key ? &row->second : nullptr};
}

std::optional<std::string> Verb::form(std::string_view tag) const {
  const auto column = lexicon::column_of(kTags, tag);
  if (column == kTags.size()) return std::nullopt;
  return form_at(column);
}

std::optional<std::string> Verb::form_at(std::size_t column) const {
  if (row && (*row)[column]) return std::string(*(*row)[column]);
  return rule(column);
}

namespace {

// The endings of the columns of kTags before V;NFIN, after a stem in a
// consonant and after one in a vowel.  The aorist: -r after a vowel (oʻqir,
// anglar), -ar after a consonant (kelar).
constexpr std::string_view kEndings[kTags.size() - 1][2] = {
    {"adi", "ydi"},         {"adilar", "ydilar"},  // present
    {"di", "di"},           {"dilar", "dilar"},    // past
    {"ajak", "yajak"},      {"ajaklar", "yajaklar"},  // future
    {"ar", "r"},            {"arlar", "rlar"},     // aorist
    {"sin", "sin"},         {"sinlar", "sinlar"},  // imperative
};

}  // namespace

static_assert(kTags.back() == "V;NFIN");

std::optional<std::string> Verb::rule(std::size_t column) const {
  if (!infinitive.ends_with("moq")) return std::nullopt;
  if (column == kTags.size() - 1) return infinitive;  // V;NFIN
  std::string_view s = std::string_view(infinitive).substr(0, infinitive.size() - 3);
  return concat(s, kEndings[column][vowel_final(s)]);
}

Table Table::build(const Verb& verb) {
  auto at = [&verb](std::size_t column) { return verb.form_at(column); };
  return Table{
      verb.infinitive,
      lexicon::cells_at<kPresent>(kTags, at),
      lexicon::cells_at<kPast>(kTags, at),
      lexicon::cells_at<kFuture>(kTags, at),
      lexicon::cells_at<kAorist>(kTags, at),
      lexicon::cells_at<kImperative>(kTags, at),
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive in -moq, as the verb is cited."),
    attribute<&Table::present>("present").means(
        "Present-future (-adi): [3sg, 3pl]; a cell is None where neither the override table nor "
        "the rules give it."),
    attribute<&Table::past>("past").means(
        "Definite past (-di): [3sg, 3pl]; a cell is None where neither the override table nor the "
        "rules give it."),
    attribute<&Table::future>("future").means(
        "Future in -(y)ajak: [3sg, 3pl]; a cell is None where neither the override table nor the "
        "rules give it."),
    attribute<&Table::aorist>("aorist").means(
        "Aorist (-ar): [3sg, 3pl]; a cell is None where neither the override table nor the rules "
        "give it."),
    attribute<&Table::imperative>("imperative").means(
        "Third-person imperative (jussive, -sin): [3sg, 3pl]; a cell is None where neither the "
        "override table nor the rules give it."),
};

}  // namespace

// The Uzbek Latin alphabet, both cases, with ʻ (U+02BB) for oʻ and gʻ and
// the tutuq belgisi ʼ (U+02BC).
bool Language::known(const Verb& verb) {
  if (verb.row != nullptr) return true;
  const std::string_view word = verb.infinitive;
  if (lexicon::attested("uzb", word)) return true;
  // The source writes the apostrophe of oʻ and gʻ and the tutuq belgisi
  // (taʼlim) as ASCII ', which this module does not take: both letters
  // (U+02BB, U+02BC, two bytes each) become ' in the key.
  if (word.find("\u02BB") == std::string_view::npos && word.find("\u02BC") == std::string_view::npos) {
    return false;
  }
  std::array<char, 256> buffer;
  if (word.size() > buffer.size()) return false;
  std::size_t n = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word.substr(i, 2) == "\u02BB" || word.substr(i, 2) == "\u02BC") {
      buffer[n++] = '\'';
      ++i;
    } else {
      buffer[n++] = word[i];
    }
  }
  return lexicon::attested("uzb", std::string_view(buffer.data(), n));
}

bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) || c == U'\u02BB' || c == U'\u02BC';
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "UzbekConjugation",
      "The conjugation table of one Uzbek verb. Each row (present, past,\n"
      "future, aorist, imperative) is [3sg, 3pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::uzb
