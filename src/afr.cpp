#include "afr.hpp"

#include <vector>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::afr {

using text::concat;

namespace {

const std::unordered_map<std::string_view, Parts>& table() {
  static const std::unordered_map<std::string_view, Parts> map = [] {
    std::unordered_map<std::string_view, Parts> m;
    lexicon::for_each_line(embedded::text("afr/lexicon.tsv"), [&](std::string_view line) {
      const std::vector<std::string_view> f = lexicon::split_fields(line);
      auto at = [&](std::size_t i) -> std::optional<std::string_view> {
        if (i < f.size() && lexicon::has_value(f[i])) return f[i];
        return std::nullopt;
      };
      m.insert_or_assign(f[0], Parts{at(1), at(2), at(3), at(4), at(5)});
    });
    return m;
  }();
  return map;
}

// The text as written when it is a lemma, else its lower-case form when
// that is one, else as written: "SMS" keeps its capitals, "EET" is "eet".
std::string choose_case(std::string_view t) {
  const auto& lex = table();
  if (lex.contains(t)) return std::string(t);
  std::string lower = unicode::to_lower(t);
  if (lex.contains(lower)) return lower;
  return std::string(t);
}

}  // namespace

std::optional<Parts> parts(std::string_view lemma) {
  const auto& lex = table();
  if (auto it = lex.find(lemma); it != lex.end()) return it->second;
  return std::nullopt;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // The case is chosen before the particle is looked for, so "Te eet"
  // keeps its capital and is refused; after "om te " or "te " is dropped it
  // is chosen once more for the word that remains ("te EET" is "eet").
  std::string word = choose_case(unicode::trim(text));
  std::string_view s = unicode::trim(word);
  if (s.empty()) return std::unexpected(Error{});
  std::size_t drop = 0;
  if (s.size() > 5 && s.starts_with("om te ")) {
    drop = 6;
  } else if (s.size() >= 3 && s.starts_with("te ")) {
    drop = 3;
  }
  if (drop > 0) {
    std::string_view rest = unicode::trim(s.substr(drop));
    if (rest.empty()) return std::unexpected(Error{});
    word = choose_case(rest);
    s = word;
  }
  if (unicode::has_white_space(s)) return std::unexpected(Error{});
  for (char32_t c : utf8::code_points(s)) {
    if (!Language::writes(c)) return std::unexpected(Error{});
  }
  Verb verb{std::string(s), Parts{}};
  if (std::optional<Parts> p = afr::parts(verb.infinitive)) {
    verb.parts = *p;
    verb.in_table = true;
  }
  return verb;
}

Table Table::build(const Verb& verb) {
  const std::string& inf = verb.infinitive;
  const Parts& p = verb.parts;
  auto copy = [](std::optional<std::string_view> v) -> std::optional<std::string> {
    if (v) return std::string(*v);
    return std::nullopt;
  };
  Table t;
  t.infinitive = inf;
  t.present = p.present ? std::string(*p.present) : inf;
  t.past = copy(p.past);
  if (p.past_participle) {
    t.past_participle = std::string(*p.past_participle);
  } else if (inf.starts_with('e')) {
    // eet -> geëet: the diaeresis keeps ge and the verb's e apart.
    t.past_participle = concat("geë", std::string_view(inf).substr(1));
  } else {
    t.past_participle = concat("ge", inf);
  }
  t.perfect = concat("het ", *t.past_participle);
  t.present_participle = p.present_participle ? std::string(*p.present_participle)
                                              : concat(inf, "ende");
  t.imperative = p.imperative ? std::string(*p.imperative) : inf;
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means("The infinitive, as the verb is cited."),
    attribute<&Table::present>("present").means(
        "Present tense, the same for every person (is for wees, het for hê)."),
    attribute<&Table::past>("past").means(
        "Simple past, kept only by a closed set of verbs (was, had, kon, moes...); None for every "
        "other verb, whose past is the perfect."),
    attribute<&Table::perfect>("perfect").means(
        "Perfect, also the ordinary past (het + past participle)."),
    attribute<&Table::past_participle>("past_participle").means(
        "Past participle, ge- + infinitive unless the lexicon gives another form."),
    attribute<&Table::present_participle>("present_participle").means(
        "Present participle in -ende (werkende)."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative, the same for singular and plural."),
};

}  // namespace

// Afrikaans is written in Latin letters with accents (hê, sê, wêreld, môre)
// and the hyphen of compounds and ge-SMS.
bool Language::writes(char32_t c) { return script::is_latin_letter(c) || c == U'-'; }

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "AfrikaansConjugation",
      "The conjugation table of one Afrikaans verb (single forms — no\n"
      "person/number agreement). The past is periphrastic, except for a\n"
      "closed set of verbs that keep a simple past.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::afr
