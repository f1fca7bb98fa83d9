#include "sqi.hpp"

#include "python/record.hpp"

#include "embedded.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::sqi {

using text::concat;

namespace {

const lexicon::CellMap kNoCells;

constexpr std::string_view kEnding = "oj";

// The endings of the -oj verbs after the stem, by tense label and person
// (1sg 2sg 3sg 1pl 2pl 3pl).  The aorist and the admirative are built on
// the stem in -u- (punuam, punuakam), as the participle is (punuar).
struct Endings {
  std::string_view mood, tense;
  std::array<std::string_view, 6> forms;
};
constexpr std::array<Endings, 5> kEndings = {{
    {"IND", "PRS", {"oj", "on", "on", "ojmë", "oni", "ojnë"}},
    {"IND", "IPFV", {"oja", "oje", "onte", "onim", "onit", "onin"}},
    {"IND", "PST", {"ova", "ove", "oi", "uam", "uat", "uan"}},
    {"ADM", "PRS", {"uakam", "uake", "uaka", "uakemi", "uakeni", "uakan"}},
    {"ADM", "IPFV", {"uakësha", "uakëshe", "uakësh", "uakëshim", "uakëshit", "uakëshin"}},
}};

// The ending of a tag "V;<p>;<n>;<mood>;<tense>", or nothing.
std::optional<std::string_view> ending_of(std::string_view tag) {
  lexicon::Features f = lexicon::features_of(tag);
  if (f.size != 5 || f[0] != "V") return std::nullopt;
  int person = f[1] == "1" ? 0 : f[1] == "2" ? 1 : f[1] == "3" ? 2 : -1;
  if (person < 0) return std::nullopt;
  if (f[2] == "PL") {
    person += 3;
  } else if (f[2] != "SG") {
    return std::nullopt;
  }
  for (const Endings& e : kEndings) {
    if (e.mood == f[3] && e.tense == f[4]) return e.forms[person];
  }
  return std::nullopt;
}

}  // namespace

const lexicon::RowTable& overrides() {
  static const lexicon::RowTable table =
      lexicon::parse_row_table(embedded::text("sqi/overrides.tsv"), kTags);
  return table;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const lexicon::RowTable& table = overrides();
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
  const bool has_cells = row != table.end() && !row->second.empty();
  // The ending is tested as written, and needs a stem before it: the bare
  // "oj" is no verb.
  const bool ending = word.ends_with(kEnding) && word.size() > kEnding.size();
  if (!has_cells && !ending) return std::unexpected(Error{});
  Verb verb{std::move(word), has_cells ? &row->second : &kNoCells, {}};
  if (ending) verb.stem = verb.lemma.substr(0, verb.lemma.size() - kEnding.size());
  return verb;
}

std::optional<std::string> Verb::form(std::string_view tag) const {
  return lexicon::override_or_rule(*cells, tag, [this](std::string_view t) { return rule(t); });
}

std::optional<std::string> Verb::rule(std::string_view tag) const {
  if (stem.empty()) return std::nullopt;
  if (tag == "V;2;SG;IMP") return concat({stem, "o"});
  if (tag == "V;2;PL;IMP") return concat({stem, "oni"});
  if (tag == "V;V.PTCP") return concat({stem, "uar"});
  if (std::optional<std::string_view> e = ending_of(tag)) return concat({stem, *e});
  return std::nullopt;
}

Table Table::build(const Verb& verb) {
  auto form = [&verb](std::string_view tag) { return verb.form(tag); };
  return Table{
      verb.lemma,
      lexicon::cells<kPresent>(kTags, form),
      lexicon::cells<kImperfect>(kTags, form),
      lexicon::cells<kAorist>(kTags, form),
      lexicon::cells<kAdmirative>(kTags, form),
      lexicon::cells<kImperative>(kTags, form),
      verb.form(kTags[kParticiple.first]),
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
