#include "eng.hpp"

#include "python/record.hpp"

#include <vector>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "unicode.hpp"
#include "text.hpp"

namespace zelvo::eng {

using text::concat;

namespace {

std::optional<std::string_view> field(const std::vector<std::string_view>& fields,
                                      std::size_t i) {
  if (i < fields.size() && lexicon::has_value(fields[i])) return fields[i];
  return std::nullopt;
}

bool is_vowel(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// "try" -> "tr" + ending, "play" keeps its y: a final y after a consonant
// turns into i before -es and -ed.
bool has_consonant_y(std::string_view s) {
  return s.size() >= 2 && s.back() == 'y' && !is_vowel(s[s.size() - 2]);
}

// Verbs in -nge keep their e before -ing only where dropping it would make
// them look like another word (singeing / singing, tingeing / tinging, ...).
constexpr std::string_view kKeepEBeforeIng[] = {"singe", "tinge", "binge", "swinge",
                                                "whinge"};

bool keeps_e_before_ing(std::string_view s) {
  for (std::string_view word : kKeepEBeforeIng) {
    if (s.ends_with(word)) return true;
  }
  return false;
}

// English infinitives are written in ASCII letters, with the hyphen of
// compounds ("re-enter", "double-check") and the apostrophe of elisions.
bool is_word_byte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '\'';
}

std::string present_participle(std::string_view s) {
  if (s.size() > 1 && s.ends_with("ie")) return concat(s.substr(0, s.size() - 2), "ying");
  if (!s.ends_with('e') || s.ends_with("ee") || s.ends_with("oe") || s.ends_with("ye")) {
    return concat(s, "ing");
  }
  // From here on s ends in a single e.
  if (s.size() == 2) return concat(s.substr(0, 1), "ing");
  if (keeps_e_before_ing(s)) return concat(s, "ing");
  return concat(s.substr(0, s.size() - 1), "ing");  // "e" alone gives "ing"
}

std::string third_singular(std::string_view s) {
  if (has_consonant_y(s)) return concat(s.substr(0, s.size() - 1), "ies");
  if (s.ends_with('s') || s.ends_with('x') || s.ends_with('z') || s.ends_with("ch") ||
      s.ends_with("sh") || s.ends_with('o')) {
    return concat(s, "es");
  }
  return concat(s, "s");
}

std::array<std::string, 6> repeated(const std::string& form) {
  return {form, form, form, form, form, form};
}

std::array<std::string, 6> prefixed(std::string_view word, const std::string& form) {
  return repeated(concat(word, form));
}

}  // namespace

const std::unordered_map<std::string_view, Row>& rows() {
  static const std::unordered_map<std::string_view, Row> table = [] {
    std::unordered_map<std::string_view, Row> map;
    lexicon::for_each_line(embedded::text("eng/lexicon.tsv"), [&](std::string_view line) {
      const std::vector<std::string_view> f = lexicon::split_fields(line);
      map.insert_or_assign(f[0], Row{field(f, 1), field(f, 2), field(f, 3), field(f, 4)});
    });
    return map;
  }();
  return table;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const auto& lexicon = rows();
  // The text as written when it is a lemma, else its lower-case form when
  // that is one, else as written (an unknown word keeps its capitals).
  auto choose_case = [&](std::string_view t) {
    std::string word(t);
    if (!lexicon.contains(t)) {
      std::string lower = unicode::to_lower(t);
      if (lexicon.contains(lower)) word = std::move(lower);
    }
    return word;
  };
  std::string word = choose_case(unicode::trim(text));
  std::string_view s = unicode::trim(word);
  // "to Run" is the verb "run", as "Run" is: the case is chosen again for
  // the word after "to ".
  if (s.starts_with("to ")) {
    word = choose_case(unicode::trim(s.substr(3)));
    s = word;
  }
  if (s.empty()) return std::unexpected(Error{});
  for (char c : s) {
    if (!is_word_byte(c)) return std::unexpected(Error{});
  }
  Verb verb{std::string(s), Row{}};
  if (auto it = lexicon.find(verb.infinitive); it != lexicon.end()) verb.row = it->second;
  return verb;
}

std::string Verb::regular_past() const {
  const std::string& s = infinitive;
  if (has_consonant_y(s)) return concat(std::string_view(s).substr(0, s.size() - 1), "ied");
  if (s.ends_with('e')) return concat(s, "d");
  return concat(s, "ed");
}

std::string Verb::past() const { return row.past ? std::string(*row.past) : regular_past(); }

std::string Verb::form(FormKind kind) const {
  switch (kind) {
    case FormKind::PastParticiple:
      if (row.past_participle) return std::string(*row.past_participle);
      return past();
    case FormKind::PresentParticiple:
      // Whether an -nge verb keeps its e is the rule's decision alone.
      if (row.present_participle && !infinitive.ends_with("nge")) {
        return std::string(*row.present_participle);
      }
      return present_participle(infinitive);
    case FormKind::ThirdSingular:
      if (row.third_singular) return std::string(*row.third_singular);
      return third_singular(infinitive);
  }
  return {};
}

Table Table::build(const Verb& verb) {
  Table t;
  t.infinitive = verb.infinitive;
  t.past = verb.past();
  t.past_participle = verb.form(FormKind::PastParticiple);
  t.present_participle = verb.form(FormKind::PresentParticiple);
  t.third_singular = verb.form(FormKind::ThirdSingular);
  if (verb.infinitive == "be") {
    // The one verb with person forms beyond the third singular.
    t.present_row = {"am", "are", t.third_singular, "are", "are", "are"};
    t.past_row = {t.past, "were", t.past, "were", "were", "were"};
  } else {
    t.present_row = repeated(t.infinitive);
    t.present_row[2] = t.third_singular;
    t.past_row = repeated(t.past);
  }
  t.present_perfect_row = prefixed("have ", t.past_participle);
  t.present_perfect_row[2] = concat("has ", t.past_participle);
  t.past_perfect_row = prefixed("had ", t.past_participle);
  t.future_row = prefixed("will ", t.infinitive);
  t.future_perfect_row = prefixed("will have ", t.past_participle);
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive"),
    attribute<&Table::past>("past"),
    attribute<&Table::past_participle>("past_participle"),
    attribute<&Table::present_participle>("present_participle"),
    attribute<&Table::third_singular>("third_singular"),
    attribute<&Table::present_row>("present_row"),
    attribute<&Table::past_row>("past_row"),
    attribute<&Table::present_perfect_row>("present_perfect_row"),
    attribute<&Table::past_perfect_row>("past_perfect_row"),
    attribute<&Table::future_row>("future_row"),
    attribute<&Table::future_perfect_row>("future_perfect_row"),
};

}  // namespace

bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) || c == U'-' || c == U'\'';
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "EnglishConjugation", "The full conjugation table of one English verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::eng
