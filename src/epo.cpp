/*
 * Builds Esperanto conjugation tables by rule alone. Verb::from_infinitive checks a lower-cased
 * infinitive and cuts off its final i to get the stem. Table::build hangs the finite endings on
 * that stem and calls participles for the six participle sets. kAttributes and class_spec expose
 * the Table fields to Python as EsperantoConjugation.
 */
#include "epo.hpp"

#include "python/record.hpp"

#include "unicode.hpp"

namespace zelvo::epo {

namespace {

// Rows are tense (present, past, future) and columns are voice (active, passive), so callers must
// keep tense in 0..2 and voice in 0..1.
constexpr std::array<std::string_view, 2> kInfixes[] = {
    {"ant", "at"},
    {"int", "it"},
    {"ont", "ot"},
};  // indexed [tense][voice]

// Listed in the slot order of Participle, so index i of the result gets ending i.
constexpr std::array<std::string_view, 9> kParticipleEndings = {
    "a", "aj", "an", "ajn", "o", "oj", "on", "ojn", "e"};

// The hyphen counts as a word character so that hyphenated compounds pass.
bool is_word_character(char32_t c) {
  return c == U'-' || unicode::is_alphabetic(c);
}

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  std::string word(text);  // lower-cased by the frame (kCase)
  // The last byte must be an ASCII i; this also rejects a lone "i".
  if (word.size() < 2 || word.back() != 'i') return std::unexpected(Error{});
  bool stem_has_letter = false;
  const utf8::CodePoints chars(word);
  for (auto it = chars.begin(); it != chars.end(); ++it) {
    char32_t c = *it;
    if (!is_word_character(c)) {
      return std::unexpected(Error{});
    }
    // The final i's own position is excluded, so only a letter before it counts; "-i" has none and
    // is refused.
    if (c != U'-' && it.position() + 1 < word.size()) stem_has_letter = true;
  }
  // "-i" and the like are all ending: a stem needs at least one letter.
  if (!stem_has_letter) return std::unexpected(Error{});
  // Dropping one byte is correct because the checked last character is single-byte ASCII.
  std::string stem = word.substr(0, word.size() - 1);
  return Verb{std::move(word), std::move(stem)};
}

Participle Verb::participles(int voice, int tense) const {
  Participle forms;
  std::string base = stem;
  // For example, stem "vid" with tense 1 and voice 1 gives "vidit", then "vidita" through
  // "vidite".
  base += kInfixes[tense][voice];
  for (std::size_t i = 0; i < forms.size(); ++i) {
    forms[i] = base;
    forms[i] += kParticipleEndings[i];
  }
  return forms;
}

// The aggregate is filled by position, so the order must match Table's member order: the five
// finite forms, then active and passive participles by tense.
Table Table::build(const Verb& verb) {
  const std::string& s = verb.stem;
  return Table{
      verb.infinitive,           s + "as",
      s + "is",                  s + "os",
      s + "us",                  s + "u",
      verb.participles(0, 0),    verb.participles(0, 1),
      verb.participles(0, 2),    verb.participles(1, 0),
      verb.participles(1, 1),    verb.participles(1, 2),
  };
}

namespace {

using python::attribute;

// Each entry binds one Table member to its Python attribute name and docstring.
constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive in -i, as the verb is cited."),
    attribute<&Table::present>("present").means("Present tense in -as, the same for every person."),
    attribute<&Table::past>("past").means("Past tense in -is, the same for every person."),
    attribute<&Table::future>("future").means("Future tense in -os, the same for every person."),
    attribute<&Table::conditional>("conditional").means(
        "Conditional in -us, the same for every person."),
    attribute<&Table::volitive>("volitive").means("Volitive (imperative and jussive) in -u."),
    attribute<&Table::active_present>("active_present").means(
        "Active present participle (-ant-) with its endings: "
        "[-a, -aj, -an, -ajn, -o, -oj, -on, -ojn, -e]."),
    attribute<&Table::active_past>("active_past").means(
        "Active past participle (-int-) with its endings: "
        "[-a, -aj, -an, -ajn, -o, -oj, -on, -ojn, -e]."),
    attribute<&Table::active_future>("active_future").means(
        "Active future participle (-ont-) with its endings: "
        "[-a, -aj, -an, -ajn, -o, -oj, -on, -ojn, -e]."),
    attribute<&Table::passive_present>("passive_present").means(
        "Passive present participle (-at-) with its endings: "
        "[-a, -aj, -an, -ajn, -o, -oj, -on, -ojn, -e]."),
    attribute<&Table::passive_past>("passive_past").means(
        "Passive past participle (-it-) with its endings: "
        "[-a, -aj, -an, -ajn, -o, -oj, -on, -ojn, -e]."),
    attribute<&Table::passive_future>("passive_future").means(
        "Passive future participle (-ot-) with its endings: "
        "[-a, -aj, -an, -ajn, -o, -oj, -on, -ojn, -e]."),
};

}  // namespace

// Accepts basic Latin letters, the six Esperanto accented letters in both cases, and the hyphen.
bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) || script::one_of(c, U"ĉĝĥĵŝŭĈĜĤĴŜŬ-");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "EsperantoConjugation", "The conjugation table of one Esperanto verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::epo
