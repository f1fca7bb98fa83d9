#include "uzb.hpp"

#include "python/record.hpp"

#include "embedded.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::uzb {

using text::concat;

namespace {

const lexicon::CellMap kNoCells;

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

const lexicon::RowTable& overrides() {
  static const lexicon::RowTable table =
      lexicon::parse_row_table(embedded::text("uzb/overrides.tsv"), kTags);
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
  const bool key = row != table.end();
  // The ending is tested as written; "moq" alone is an infinitive with an
  // empty stem.
  if (!key && !word.ends_with("moq")) return std::unexpected(Error{});
  return Verb{std::move(word), key ? &row->second : &kNoCells};
}

std::optional<std::string> Verb::form(std::string_view tag) const {
  return lexicon::override_or_rule(*cells, tag, [this](std::string_view t) { return rule(t); });
}

std::optional<std::string> Verb::rule(std::string_view tag) const {
  if (!infinitive.ends_with("moq")) return std::nullopt;
  if (tag == "V;NFIN") return infinitive;
  std::string_view s = std::string_view(infinitive).substr(0, infinitive.size() - 3);
  const bool v = vowel_final(s);
  if (tag == "V;PRS;3;SG") return concat(s, v ? "ydi" : "adi");
  if (tag == "V;PRS;3;PL") return concat(s, v ? "ydi" : "adi", "lar");
  if (tag == "V;PST;3;SG") return concat(s, "di");
  if (tag == "V;PST;3;PL") return concat(s, "dilar");
  if (tag == "V;FUT;3;SG") return concat(s, v ? "yajak" : "ajak");
  if (tag == "V;FUT;3;PL") return concat(s, v ? "yajak" : "ajak", "lar");
  // The aorist: -r after a vowel (oʻqir, anglar), -ar after a consonant
  // (kelar).
  if (tag == "V;AOR;3;SG") return concat(s, v ? "r" : "ar");
  if (tag == "V;AOR;3;PL") return concat(s, v ? "r" : "ar", "lar");
  if (tag == "V;IMP;3;SG") return concat(s, "sin");
  if (tag == "V;IMP;3;PL") return concat(s, "sinlar");
  return std::nullopt;
}

Table Table::build(const Verb& verb) {
  auto form = [&verb](std::string_view tag) { return verb.form(tag); };
  return Table{
      verb.infinitive,
      lexicon::cells<kPresent>(kTags, form),
      lexicon::cells<kPast>(kTags, form),
      lexicon::cells<kFuture>(kTags, form),
      lexicon::cells<kAorist>(kTags, form),
      lexicon::cells<kImperative>(kTags, form),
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
