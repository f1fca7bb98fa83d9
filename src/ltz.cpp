#include "ltz.hpp"

#include "python/record.hpp"

#include "embedded.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::ltz {

using text::concat;

namespace {

const lexicon::CellMap kNoCells;

// An infinitive the weak rules can read: -en or -ën after at least one
// letter (a bare "en" or "ën" would leave an empty stem).
bool has_ending(std::string_view word) {
  return (word.ends_with("en") || word.ends_with("ën")) && utf8::length(word) > 2;
}

// Infinitives whose participle takes no ge-: an unstressed prefix (bezuelen
// -> bezuelt, verkafen, erzielen, zerbriechen, entdecken, empfänken,
// mëssverstoen, gewannen) or the loan ending -éieren (studéiert).
bool without_ge(std::string_view word) {
  if (word.size() >= 7 && word.ends_with("éieren")) return true;
  for (std::string_view prefix : {"be", "ver", "er", "zer", "ent", "emp", "miss", "ge"}) {
    if (word.starts_with(prefix)) return true;
  }
  return false;
}

}  // namespace

const lexicon::RowTable& overrides() {
  static const lexicon::RowTable table =
      lexicon::parse_row_table(embedded::text("ltz/overrides.tsv"), kTags);
  return table;
}

std::string plus_t(std::string_view text) {
  if (text.ends_with("t")) return std::string(text);
  return concat(text, "t");
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const lexicon::RowTable& table = overrides();
  std::string_view trimmed = unicode::trim(text);
  // A key as typed wins; otherwise capitals are folded (Spillen ->
  // spillen), since no Luxembourgish infinitive is written with one.
  std::string word(trimmed);
  auto row = table.find(word);
  if (row == table.end()) {
    word = unicode::to_lower(trimmed);
    row = table.find(word);
  }
  if (word.empty() || unicode::has_white_space(word)) return std::unexpected(Error{});
  const bool key = row != table.end();
  if (!key && !has_ending(word)) return std::unexpected(Error{});
  return Verb{std::move(word), key ? &row->second : &kNoCells};
}

std::optional<std::string> Verb::form(std::string_view tag) const {
  return lexicon::override_or_rule(*cells, tag, [this](std::string_view t) { return rule(t); });
}

std::optional<std::string> Verb::rule(std::string_view tag) const {
  if (!has_ending(infinitive)) return std::nullopt;
  const std::string_view stem = utf8::drop_last_chars(infinitive, 2);
  if (tag == "V;NFIN" || tag == "V;IND;PRS;SG;1" || tag == "V;IND;PRS;PL;1" ||
      tag == "V;IND;PRS;PL;3")
    return infinitive;
  if (tag == "V;IND;PRS;SG;2") {
    // du danz, du liss: the s of the ending merges with a stem's s or z.
    if (stem.ends_with("s") || stem.ends_with("z")) return std::string(stem);
    return concat(stem, "s");
  }
  if (tag == "V;IND;PRS;SG;3" || tag == "V;IND;PRS;PL;2" || tag == "V;IMP;2;PL")
    return plus_t(stem);
  if (tag == "V;IMP;2;SG") return std::string(stem);
  if (tag == "V.PTCP;PST") {
    if (without_ge(infinitive)) return plus_t(stem);
    return plus_t(concat("ge", stem));
  }
  return std::nullopt;
}

Table Table::build(const Verb& verb) {
  auto form = [&verb](std::string_view tag) { return verb.form(tag); };
  return Table{
      verb.infinitive,
      lexicon::cells<kPresent>(kTags, form),
      lexicon::cells<kImperative>(kTags, form),
      verb.form("V.PTCP;PST"),
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means("The infinitive, as the verb is cited."),
    attribute<&Table::present>("present").means(
        "Present: [ech, du, hien/hatt/et, mir, dir, si]; a cell is None where the verb lacks it."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [2sg, 2pl]; a cell is None where the verb lacks it."),
    attribute<&Table::past_participle>("past_participle").means(
        "Past participle (used with hunn or sinn to form the perfect); None where the verb lacks "
        "it."),
};

}  // namespace

// Latin letters with the accents of Luxembourgish spelling (é ë ä, and those
// of French and German loans), capitals folded by the analyser, and the
// hyphen.
bool Language::writes(char32_t c) {
  return script::is_latin_letter(c) || c == U'-';
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "LuxembourgishConjugation",
      "The conjugation table of one Luxembourgish verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ltz
