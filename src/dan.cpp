/*
 * Conjugates a Danish verb. from_infinitive parses the citation (an optional "at ", the verb, then
 * any particles or "sig") and attaches the verb's lexicon line when it has one. active and passive
 * give each form, taking the lexicon's form where present and otherwise a suffix rule.
 * Table::build gathers every form, adds the tail words after each one, and removes the passive of
 * a reflexive verb. kAttributes and class_spec describe the table's fields to Python.
 */
#include "dan.hpp"

#include <vector>

#include "embedded.hpp"
#include "python/record.hpp"
#include "lexicon.hpp"
#include "scandinavian.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::dan {

using text::concat;

namespace {

// Turns an optional view into an owned string; an absent lexicon form stays absent.
std::optional<std::string> copy(std::optional<std::string_view> form) {
  if (!form) return std::nullopt;
  return std::string(*form);
}

// The lemma test handed to analyse_phrase: true only for words with a lexicon line, so the first
// call also parses the lexicon.
bool is_lemma(std::string_view text) { return parts().contains(text); }

// "være" has no s-passive: *væres* and *vares* are not its forms.
bool has_passive(std::string_view infinitive) { return infinitive != "være"; }

// The imperative is the stem with a doubled final consonant written single
// (spille -> spil, komme -> kom, drikke -> drik): no Danish word ends in a
// double consonant.
std::string imperative(std::string_view infinitive) {
  std::string_view s = scandinavian::stem(infinitive);
  // For komme, with stem komm, the last two characters match and m is not a vowel, so one m is
  // dropped, giving kom; a doubled vowel is kept.
  if (s.size() >= 2 && s.back() == s[s.size() - 2] &&
      !scandinavian::is_vowel(static_cast<unsigned char>(s.back()))) {
    s.remove_suffix(1);
  }
  return std::string(s);
}

}  // namespace

const std::unordered_map<std::string_view, Parts>& parts() {
  // The lambda runs once, on the first call; every later call returns the same map.
  static const std::unordered_map<std::string_view, Parts> table = [] {
    std::unordered_map<std::string_view, Parts> map;
    lexicon::for_each_line(embedded::text("dan/lexicon.tsv"), [&](std::string_view line) {
      const std::vector<std::string_view> f = lexicon::split_fields(line);
      using lexicon::value_at;
      // A later line for the same lemma replaces an earlier one.
      map.insert_or_assign(f[0], Parts{value_at(f, 1), value_at(f, 2), value_at(f, 3),
                                       value_at(f, 4), value_at(f, 5), value_at(f, 6)});
    });
    return map;
  }();
  return table;
}

namespace {

// The words that may follow a verb in its citation: the reflexive pronoun
// and the particles of particle verbs.
constexpr std::string_view kParticles[] = {
    "sig", "af", "bort", "efter", "fast", "forbi", "fra", "frem", "gennem", "hen",
    "hjem", "igen", "ihjel", "ind", "inde", "itu", "løs", "med", "mod", "ned",
    "om", "op", "oppe", "over", "på", "rundt", "sammen", "sønder", "til", "tilbage",
    "ud", "ude", "væk",
};

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  std::optional<scandinavian::Phrase> phrase =
      scandinavian::analyse_phrase(text, "at ", is_lemma, scandinavian::is_word_char, kParticles);
  if (!phrase) return std::unexpected(Error{});
  Verb verb;
  verb.infinitive = std::move(phrase->verb);
  verb.tail = std::move(phrase->tail);
  const auto& table = dan::parts();
  // A verb without a lexicon line keeps all-absent Parts and in_table false, so every form comes
  // from the rules.
  if (auto it = table.find(verb.infinitive); it != table.end()) {
    verb.parts = it->second;
    verb.in_table = true;
  }
  return verb;
}

// Checks cheapest first: the lexicon line, then the attested word, then the whole particle phrase,
// then a lower-cased spelling.
bool Language::known(const Verb& verb) {
  if (verb.in_table) return true;
  if (lexicon::attested("dan", verb.infinitive)) return true;
  // The tail starts with its blank, so this looks up the whole phrase, such as "tage på".
  if (!verb.tail.empty() && lexicon::attested("dan", concat(verb.infinitive, verb.tail))) return true;
  // An unlisted word keeps the capitals it was typed with (Spise); the
  // source writes its verbs in lower case.
  return unicode::has_uppercase(verb.infinitive) &&
         lexicon::attested("dan", unicode::to_lower(verb.infinitive));
}

bool Verb::is_s_verb() const { return scandinavian::is_s_verb(infinitive); }

std::optional<std::string> Verb::active(Form form) const {
  const std::string& i = infinitive;
  // A deponent's finite forms come from passive, so active gives it nothing else.
  if (is_s_verb()) {
    // A deponent has only its present participle, and that only when the
    // lexicon gives one (*lykkesende* is no word).
    if (form == Form::PresentParticiple) return copy(parts.present_participle);
    return std::nullopt;
  }
  switch (form) {
    case Form::Present:
      if (parts.present) return std::string(*parts.present);
      // spise -> spiser, bo -> bor.
      return concat(i, "r");
    case Form::Past:
      if (parts.past) return std::string(*parts.past);
      // A verb ending in e adds de (lave -> lavede); any other ending adds ede (bo -> boede).
      return concat(i, i.ends_with('e') ? "de" : "ede");
    case Form::Imperative:
      if (parts.imperative) return std::string(*parts.imperative);
      return imperative(i);
    case Form::PresentParticiple:
      if (parts.present_participle) return std::string(*parts.present_participle);
      return scandinavian::present_participle(i);
    case Form::PastParticiple:
      if (parts.past_participle) return std::string(*parts.past_participle);
      // The rule form on the stem, for example lavet.
      return concat(scandinavian::stem(i), "et");
  }
  // Reached only by an enum value outside the listed forms.
  return std::nullopt;
}

std::optional<std::string> Verb::passive(Form form) const {
  // For an s-verb the -s forms are its only forms: the present is the lexicon's form or else the
  // infinitive itself, while the past and the participle exist only when the lexicon gives them.
  if (is_s_verb()) {
    switch (form) {
      case Form::Present:
        return parts.present ? std::string(*parts.present) : infinitive;
      case Form::Past:
        return copy(parts.past);
      case Form::PastParticiple:
        return copy(parts.past_participle);
      default:
        return std::nullopt;
    }
  }
  // være has no s-passive.
  if (!has_passive(infinitive)) return std::nullopt;
  switch (form) {
    case Form::Present:
      return concat(infinitive, "s");
    case Form::Past: {
      if (parts.passive_past) return std::string(*parts.passive_past);
      // Dereferencing is sound here because a verb that is not an s-verb always gets an active
      // past, from the lexicon or from the rule.
      std::string past = *active(Form::Past);
      // spiste -> spistes, tog -> toges
      past += scandinavian::is_vowel(utf8::last_code_point(past)) ? "s" : "es";
      return past;
    }
    default:
      return std::nullopt;
  }
}

Table Table::build(const Verb& verb) {
  Table t;
  t.infinitive = verb.infinitive;
  const bool s_verb = verb.is_s_verb();
  // An s-verb fills its finite columns from passive, because its -s forms serve as its ordinary
  // forms.
  t.present = s_verb ? verb.passive(Form::Present) : verb.active(Form::Present);
  t.past = s_verb ? verb.passive(Form::Past) : verb.active(Form::Past);
  t.past_participle =
      s_verb ? verb.passive(Form::PastParticiple) : verb.active(Form::PastParticiple);
  t.imperative = verb.active(Form::Imperative);
  t.present_participle = verb.active(Form::PresentParticiple);
  if (s_verb) {
    // An s-verb's infinitive already ends in -s, so it is its own passive infinitive.
    t.infinitive_passive = verb.infinitive;
  } else if (has_passive(verb.infinitive)) {
    t.infinitive_passive = concat(verb.infinitive, "s");
  }
  t.present_passive = verb.passive(Form::Present);
  t.past_passive = verb.passive(Form::Past);
  if (!verb.tail.empty()) {
    // A particle verb is written in two words in every form (går af, har
    // taget på); a table without persons keeps "sig", and a reflexive verb
    // has no passive.
    t.infinitive.append(verb.tail);
    // Only forms that exist get the tail; absent forms stay absent.
    for (auto* form : {&t.present, &t.past, &t.past_participle, &t.imperative,
                       &t.present_participle, &t.infinitive_passive, &t.present_passive,
                       &t.past_passive}) {
      if (*form) (*form)->append(verb.tail);
    }
    // has_word matches "sig" as a whole word of the tail, so the reflexive passive is removed even
    // when a particle comes before "sig".
    if (scandinavian::has_word(verb.tail, "sig")) {
      t.infinitive_passive.reset();
      t.present_passive.reset();
      t.past_passive.reset();
    }
  }
  return t;
}

namespace {

using python::attribute;

// These texts are the Python docstrings of the matching Table fields, in field order.
constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive, as the verb is cited (without \"at\"), with the words that follow the verb of a particle or reflexive verb (tage på sig); every form keeps those words after it."),
    attribute<&Table::present>("present").means("Present tense, the same for every person."),
    attribute<&Table::past>("past").means(
        "Past tense (preterite), the same for every person; None for an s-verb (deponent) whose past is not known."),
    attribute<&Table::past_participle>("past_participle").means(
        "Past participle (used with \"have\" or \"være\" for the perfect); None for an s-verb whose participle is not known."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative; None for a verb without one (a deponent such as lykkes)."),
    attribute<&Table::present_participle>("present_participle").means(
        "Present participle (in -ende); None for a verb without one (a deponent such as lykkes)."),
    attribute<&Table::infinitive_passive>("infinitive_passive").means(
        "S-passive infinitive (in -s); None for a verb without a passive (være, a reflexive verb such as tage på sig)."),
    attribute<&Table::present_passive>("present_passive").means(
        "S-passive present; None for a verb without a passive (være, a reflexive verb)."),
    attribute<&Table::past_passive>("past_passive").means(
        "S-passive past; None for a verb without a passive (være, a reflexive verb) and for an s-verb whose past is not known."),
};

}  // namespace

bool Language::writes(char32_t c) { return scandinavian::is_word_char(c); }

const python::ClassSpec& Language::class_spec() {
  // Built once at compile time; every call returns the same spec.
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "DanishConjugation",
      "The full conjugation table of one Danish verb (single forms — no\n"
      "person/number agreement).",
      kAttributes);
  return spec;
}

}  // namespace zelvo::dan
