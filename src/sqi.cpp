#include "sqi.hpp"

#include <algorithm>
#include <utility>

#include "python/record.hpp"

#include "embedded.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::sqi {

namespace {

constexpr std::string_view kEnding = "oj";

// The endings of the -oj verbs after the stem, one row of persons (1sg 2sg
// 3sg 1pl 2pl 3pl) per tense of the columns 0..29 of kTags: the present,
// imperfect and aorist indicative, the present and imperfect admirative.
// The aorist and the admirative are built on the stem in -u- (punuam,
// punuakam), as the participle is (punuar).
constexpr std::array<std::array<std::string_view, 6>, 5> kEndings = {{
    {"oj", "on", "on", "ojmë", "oni", "ojnë"},
    {"oja", "oje", "onte", "onim", "onit", "onin"},
    {"ova", "ove", "oi", "uam", "uat", "uan"},
    {"uakam", "uake", "uaka", "uakemi", "uakeni", "uakan"},
    {"uakësha", "uakëshe", "uakësh", "uakëshim", "uakëshit", "uakëshin"},
}};

// The endings of the imperative 2sg, 2pl and of the participle (columns
// 30..32).
constexpr std::array<std::string_view, 3> kTailEndings = {"o", "oni", "uar"};
static_assert(kEndings.size() * 6 + kTailEndings.size() == kTags.size());

}  // namespace

const std::unordered_map<std::string_view, Columns>& override_columns() {
  static const auto table = lexicon::parse_columns(embedded::text("sqi/overrides.tsv"), kTags);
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
  // The ending is tested as written, and needs a stem before it: the bare
  // "oj" is no verb.
  const bool ending = word.ends_with(kEnding) && word.size() > kEnding.size();
  if (!has_cells && !ending) return std::unexpected(Error{});
  Verb verb{std::move(word), has_cells ? &row->second : nullptr, {}};
  if (ending) verb.stem = verb.lemma.substr(0, verb.lemma.size() - kEnding.size());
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

std::optional<std::string> Verb::rule(std::size_t column) const {
  if (stem.empty()) return std::nullopt;
  const std::size_t tense = column / 6;
  if (tense < kEndings.size()) return text::optional_concat(stem, kEndings[tense][column % 6]);
  return text::optional_concat(stem, kTailEndings[column - kEndings.size() * 6]);
}


Table Table::build(const Verb& verb) {
  auto at = [&verb](std::size_t column) { return verb.cell(column); };
  return Table{
      verb.lemma,
      lexicon::cells_at<kPresent>(kTags, at),
      lexicon::cells_at<kImperfect>(kTags, at),
      lexicon::cells_at<kAorist>(kTags, at),
      lexicon::cells_at<kAdmirative>(kTags, at),
      lexicon::cells_at<kImperative>(kTags, at),
      verb.cell(kParticiple.first),
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::present>("present").means(
        "The 1sg present indicative, as an Albanian verb is cited."),
    attribute<&Table::present_all>("present_all").means(
        "Present indicative: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; a cell is None where neither the "
        "override table nor the -oj rule gives it."),
    attribute<&Table::imperfect>("imperfect").means(
        "Imperfect indicative: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; a cell is None where neither the "
        "override table nor the -oj rule gives it."),
    attribute<&Table::aorist>("aorist").means(
        "Aorist (simple past): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; a cell is None where neither the "
        "override table nor the -oj rule gives it."),
    attribute<&Table::admirative>("admirative").means(
        "Present admirative (the mood of surprise, participle + -kam): "
        "[1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; a cell is None where neither the override table nor the "
        "-oj rule gives it."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [2sg, 2pl]; a cell is None where neither the override table nor the -oj rule "
        "gives it."),
    attribute<&Table::participle>("participle").means(
        "Past participle (punuar), the base of the perfect tenses; None where neither the "
        "override table nor the -oj rule gives it."),
};

}  // namespace

// A verb with a row of the override table, or a verb of the source.  The
// analysis lower-cases a verb only to find its row, so a verb without one
// is looked up in the source lower-cased too.
bool Language::known(const Verb& verb) {
  if (verb.row != nullptr || lexicon::attested("sqi", verb.lemma)) return true;
  for (char32_t c : utf8::code_points(verb.lemma)) {
    if (unicode::is_uppercase(c)) return lexicon::attested("sqi", unicode::to_lower(verb.lemma));
  }
  return false;
}

bool Language::writes(char32_t c) {
  // The Latin letters with ç and ë, the combining cedilla and diaeresis of
  // decomposed input.
  return script::is_basic_latin_letter(c) || script::one_of(c, U"çëÇË\u0327\u0308");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "AlbanianConjugation",
      "The conjugation table of one Albanian verb. The present, imperfect,\n"
      "aorist and admirative rows are [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; the\n"
      "imperative is [2sg, 2pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::sqi
