#include "bul.hpp"

#include "python/record.hpp"

#include "embedded.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::bul {

using text::concat;

namespace {

const lexicon::CellMap kNoCells;

// The verbal prefixes that stand before the athematic дам and ям in their
// compounds (продам, изям), and the few that follow another one there
// (пресъздам, преиздам).  The one-letter prefixes в, с, о are left out, and
// so is a second при: with them -вам, -сям, -придам would read as compounds
// of ям and дам, but привнасям and запридам are a-verbs.
constexpr std::array<std::string_view, 17> kPrefixes = {
    "без", "въз", "из", "до", "за", "над", "на", "об", "от", "пред", "пре", "при", "про",
    "под", "по", "раз", "съз"};
constexpr std::array<std::string_view, 3> kInnerPrefixes = {"из", "раз", "съз"};

bool is_prefix_chain(std::string_view s) {
  if (s.empty()) return true;
  for (std::string_view p : kPrefixes) {
    if (!s.starts_with(p)) continue;
    std::string_view rest = s.substr(p.size());
    if (rest.empty()) return true;
    for (std::string_view q : kInnerPrefixes)
      if (rest == q) return true;
  }
  return false;
}

bool is_word_char(char32_t c) { return c == U'-' || unicode::is_alphabetic(c); }

}  // namespace

const lexicon::RowTable& overrides() {
  static const lexicon::RowTable table =
      lexicon::parse_row_table(embedded::text("bul/overrides.tsv"), kTags);
  return table;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const lexicon::RowTable& table = overrides();
  const std::string_view trimmed = unicode::trim(text);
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
  for (char32_t c : utf8::code_points(word))
    if (!is_word_char(c)) return std::unexpected(Error{});
  const bool key = row != table.end();

  // The present rule reads a citation form in -ам/-ям with a stem before
  // it: "ам" or "-ям" alone has nothing to build on and is refused unless
  // the table lists it.
  Verb verb{std::move(word), key ? &row->second : &kNoCells, {}};
  const std::string_view w = verb.present;
  if (w.ends_with("ам") || w.ends_with("ям")) {
    const std::string_view before = utf8::drop_last_chars(w, 2);
    bool has_letter = false;
    for (char32_t c : utf8::code_points(before)) has_letter = has_letter || c != U'-';
    if (has_letter) {
      if (w.ends_with("дам") && is_prefix_chain(utf8::drop_last_chars(before, 1))) {
        // дам and its compounds: продам, продадеш, ...
        verb.stem = concat(utf8::drop_last_chars(w, 1), "д");
        verb.e_stem = true;
      } else if (w.ends_with("ям") && is_prefix_chain(before)) {
        // ям and its compounds: изям, изядеш, ...
        verb.stem = concat(utf8::drop_last_chars(w, 1), "д");
        verb.e_stem = true;
      } else {
        verb.stem = std::string(utf8::drop_last_chars(w, 1));
      }
    }
  }
  if (!key && verb.stem.empty()) return std::unexpected(Error{});
  return verb;
}

std::optional<std::string> Verb::form(std::string_view tag) const {
  return lexicon::override_or_rule(*cells, tag, [this](std::string_view t) { return rule(t); });
}

// The a-conjugation's present: the stem keeps its vowel а/я and takes
// -м, -ш, -, -ме, -те, -т (чакам, чакаш, чака, чакаме, чакате, чакат).
// The e-stems of дам and ям take -еш, -е, -ем, -ете, -ат (дадеш, ядат).
std::optional<std::string> Verb::rule(std::string_view tag) const {
  constexpr std::string_view kPrefix = "V;IND;PRS;";
  if (stem.empty() || !tag.starts_with(kPrefix)) return std::nullopt;
  const std::string_view person = tag.substr(kPrefix.size());
  if (person == "1;SG") return present;
  std::string_view ending;
  if (person == "2;SG") ending = e_stem ? "еш" : "ш";
  else if (person == "3;SG") ending = e_stem ? "е" : "";
  else if (person == "1;PL") ending = e_stem ? "ем" : "ме";
  else if (person == "2;PL") ending = e_stem ? "ете" : "те";
  else if (person == "3;PL") ending = e_stem ? "ат" : "т";
  else return std::nullopt;
  return concat(stem, ending);
}

Table Table::build(const Verb& verb) {
  auto form = [&verb](std::string_view tag) { return verb.form(tag); };
  return Table{
      verb.present,
      lexicon::cells<kPresent>(kTags, form),
      lexicon::cells<kAorist>(kTags, form),
      lexicon::cells<kImperfect>(kTags, form),
      lexicon::cells<kImperative>(kTags, form),
      lexicon::cells<kPastParticiple>(kTags, form),
      lexicon::cells<kPresentParticiple>(kTags, form),
      lexicon::cells<kPassiveParticiple>(kTags, form),
      verb.form(kTags[kAdverb.first]),
      verb.form(kTags[kNoun.first]),
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::present>("present"),
    attribute<&Table::present_all>("present_all"),
    attribute<&Table::aorist>("aorist"),
    attribute<&Table::imperfect>("imperfect"),
    attribute<&Table::imperative>("imperative"),
    attribute<&Table::past_participle>("past_participle"),
    attribute<&Table::present_participle>("present_participle"),
    attribute<&Table::passive_participle>("passive_participle"),
    attribute<&Table::verbal_adverb>("verbal_adverb"),
    attribute<&Table::verbal_noun>("verbal_noun"),
};

}  // namespace

// The Bulgarian alphabet, both cases, and the hyphen of compounds.
bool Language::writes(char32_t c) {
  return c == U'-' || script::one_of(c, U"абвгдежзийклмнопрстуфхцчшщъьюя"
                                        U"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯ");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "BulgarianConjugation",
      "The conjugation table of one Bulgarian verb, named by its 1sg present.\n"
      "Person rows (present_all, aorist, imperfect) are [1sg, 2sg, 3sg, 1pl,\n"
      "2pl, 3pl]; the imperative is [2sg, 2pl]; participle rows are\n"
      "[masc sg, fem sg, neut sg, pl] in the indefinite form.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::bul
