#include "kan.hpp"

#include <vector>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::kan {

using text::concat;

namespace {


bool is_consonant(char32_t c) { return (c >= 0x0C95 && c <= 0x0CB9) || c == 0x0CDE; }
bool is_vowel_letter(char32_t c) {
  return (c >= 0x0C85 && c <= 0x0C94) || c == 0x0CE0 || c == 0x0CE1;
}
// Vowel signs (ಾ .. ೌ), the virama, nukta and length marks: after a consonant.
bool is_dependent(char32_t c) {
  return c == 0x0CBC || (c >= 0x0CBE && c <= 0x0CD6) || c == 0x0CE2 || c == 0x0CE3;
}
bool is_vowel_sign(char32_t c) { return c >= 0x0CBE && c <= 0x0CCC; }
bool is_short_vowel_sign(char32_t c) {
  return c == U'ಿ' || c == U'ು' || c == U'ೆ' || c == U'ೊ' || c == U'ೃ';
}
bool is_short_vowel_letter(char32_t c) {
  return c == U'ಅ' || c == U'ಇ' || c == U'ಉ' || c == U'ಎ' || c == U'ಒ';
}
// Anusvara, visarga (and the rarer nasal marks): after a letter or a vowel sign.
bool is_nasal_mark(char32_t c) { return c >= 0x0C80 && c <= 0x0C83; }

bool well_formed(std::string_view word) {
  char32_t prev = 0;
  for (char32_t c : utf8::code_points(word)) {
    if (is_dependent(c) && !(is_consonant(prev) || (prev == 0x0CBC && c != 0x0CBC) ||
                             // ೊ written as ೆ + ೂ, ೀ as ಿ + ೕ ...: a length mark after a sign
                             ((c == 0x0CD5 || c == 0x0CD6) && is_vowel_sign(prev)))) {
      return false;
    }
    if (is_nasal_mark(c) && !(is_consonant(prev) || is_vowel_letter(prev) || is_vowel_sign(prev))) {
      return false;
    }
    prev = c;
  }
  return true;
}

// The past stems of the compounds of a few verbs with an irregular past,
// for a root the lexicon does not list (ಎರವಲುಕೊಡು -> ಎರವಲುಕೊಟ್ಟ,
// ಮಾಡಿಕೊಳ್ಳು -> ಮಾಡಿಕೊಂಡ, ಹೊರಹೋಗು -> ಹೊರಹೋದ, ಹೋಯಿತು).
// The imperatives are given where they rest on another stem: ಬರು "come"
// has ಬಾ, ಬನ್ನಿರಿ, ತರು "bring" ತಾ, ತನ್ನಿರಿ (empty: by rule).
struct Compound {
  std::string_view verb, past, past_3sg_neut, imperative = {}, polite_imperative = {};
};
constexpr Compound kCompounds[] = {
    {"ಕೊಡು", "ಕೊಟ್ಟ", ""},
    {"ಬಿಡು", "ಬಿಟ್ಟ", ""},
    {"ಪಡು", "ಪಟ್ಟ", ""},
    {"ಕೊಳ್ಳು", "ಕೊಂಡ", ""},
    {"ಹೋಗು", "ಹೋದ", "ಹೋಯಿತು"},
    {"ಬರು", "ಬಂದ", "", "ಬಾ", "ಬನ್ನಿರಿ"},
    {"ತರು", "ತಂದ", "", "ತಾ", "ತನ್ನಿರಿ"},
};

// A root of one short syllable and ಡು (ಇಡು, ಸುಡು, ನೆಡು): its past doubles the
// ಡ as ಟ್ಟ (ಇಟ್ಟ, ಸುಟ್ಟ, ನೆಟ್ಟ).
bool short_du(std::string_view r) {
  if (!r.ends_with("ಡು")) return false;
  std::u32string cps;
  for (char32_t c : utf8::code_points(r)) cps.push_back(c);
  if (cps.size() == 3) return is_short_vowel_letter(cps[0]) || is_consonant(cps[0]);
  return cps.size() == 4 && is_consonant(cps[0]) && is_short_vowel_sign(cps[1]);
}

constexpr std::string_view kEndings[3][10] = {
    {"ೆನು", "ೆ", "ನು", "ಳು", "", "ೆವು", "ಿರಿ", "ರು", "ರು", "ುವು"},
    {"ೇನೆ", "ೀ", "ಾನೆ", "ಾಳೆ", "ದೆ", "ೇವೆ", "ೀರಿ", "ಾರೆ", "ಾರೆ", "ವೆ"},
    {"ೆನು", "ಿ", "ನು", "ಳು", "ುದು", "ೆವು", "ಿರಿ", "ರು", "ರು", "ುವು"},
};

int cell(Person person, Number number, Gender gender) {
  const bool plural = number == Number::plural;
  switch (person) {
    case Person::first: return plural ? 5 : 0;
    case Person::second: return plural ? 6 : 1;
    case Person::third: return (plural ? 7 : 2) + static_cast<int>(gender);
  }
  return 0;
}

}  // namespace

const std::unordered_map<std::string_view, LexEntry>& lexicon() {
  static const std::unordered_map<std::string_view, LexEntry> table = [] {
    std::unordered_map<std::string_view, LexEntry> map;
    lexicon::for_each_line(embedded::text("kan/lexicon.tsv"), [&](std::string_view line) {
      const std::vector<std::string_view> f = lexicon::split_fields(line);
      using lexicon::value_at;
      map.insert_or_assign(f[0], LexEntry{value_at(f, 1), value_at(f, 2), value_at(f, 3),
                                          value_at(f, 4)});
    });
    return map;
  }();
  return table;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const std::string_view r = text;
  if (r.empty() || r.find(' ') != std::string_view::npos || !well_formed(r) ||
      !script::joiners_follow(r, 0x0CCD)) {
    return std::unexpected(Error{});
  }
  const char32_t last = utf8::last_code_point(r);
  const std::string_view before_last = utf8::drop_last_chars(r, 1);
  // A root ends in a vowel sign on a consonant ("ು", "ೆ" alone are no root).
  if (!is_vowel_sign(last) || before_last.empty()) return std::unexpected(Error{});
  Verb v;
  v.root = std::string(r);
  v.imperative = v.root;
  const auto& lex = lexicon();
  if (last == U'ು') {
    const std::string_view b = before_last;
    v.past_stem = concat(b, "ಿದ");
    v.past_3sg_neut = concat(b, "ಿತು");
    v.prs_stem = concat(b, "ುತ್ತ");
    v.fut_stem = concat(b, "ುವ");
    v.polite_imperative = concat(b, "ಿರಿ");
    bool compound = false;
    for (const Compound& c : kCompounds) {
      if (r.ends_with(c.verb)) {
        const std::string_view head = r.substr(0, r.size() - c.verb.size());
        v.past_stem = concat(head, c.past);
        v.past_3sg_neut = c.past_3sg_neut.empty() ? concat(v.past_stem, "ಿತು")
                                                  : concat(head, c.past_3sg_neut);
        if (!c.imperative.empty()) v.imperative = concat(head, c.imperative);
        if (!c.polite_imperative.empty()) {
          v.polite_imperative = concat(head, c.polite_imperative);
        }
        compound = true;
        v.in_table = lex.contains(c.verb);
        break;
      }
    }
    if (!compound && short_du(r)) {
      v.past_stem = concat(utf8::drop_last_chars(r, 2), "ಟ್ಟ");
      v.past_3sg_neut = concat(v.past_stem, "ಿತು");
    }
  } else {
    v.past_stem = concat(r, "ದ");
    v.past_3sg_neut = concat(r, "ಯಿತು");
    v.prs_stem = concat(r, "ಯುತ್ತ");
    v.fut_stem = concat(r, "ಯುವ");
    v.polite_imperative = concat(r, "ಯಿರಿ");
  }
  if (auto it = lex.find(r); it != lex.end()) {
    v.in_table = true;
    const LexEntry& e = it->second;
    if (e.past_stem) v.past_stem = std::string(*e.past_stem);
    if (e.past_3sg_neut) {
      v.past_3sg_neut = std::string(*e.past_3sg_neut);
    } else if (e.past_stem) {
      v.past_3sg_neut = concat(*e.past_stem, "ಿತು");
    }
    if (e.prs_stem) v.prs_stem = std::string(*e.prs_stem);
    if (e.fut_stem) v.fut_stem = std::string(*e.fut_stem);
  }
  return v;
}

std::string Verb::form(Tense tense, Person person, Number number, Gender gender) const {
  const int i = cell(person, number, gender);
  switch (tense) {
    case Tense::past:
      return i == 4 ? past_3sg_neut : concat(past_stem, kEndings[0][i]);
    case Tense::present:
      return concat(prs_stem, kEndings[1][i]);
    case Tense::future:
      return concat(fut_stem, kEndings[2][i]);
  }
  return {};
}

Table Table::build(const Verb& v) {
  Table t;
  t.infinitive = v.root;
  for (int i = 0; i < 10; ++i) {
    const Person person = i < 5 ? (i == 0 ? Person::first : i == 1 ? Person::second : Person::third)
                                : (i == 5 ? Person::first : i == 6 ? Person::second : Person::third);
    const Number number = i < 5 ? Number::singular : Number::plural;
    const int g = i < 5 ? i - 2 : i - 7;
    const Gender gender = g <= 0 ? Gender::masculine : g == 1 ? Gender::feminine : Gender::neuter;
    t.past[i] = v.form(Tense::past, person, number, gender);
    t.present[i] = v.form(Tense::present, person, number, gender);
    t.future[i] = v.form(Tense::future, person, number, gender);
  }
  t.imperative = {v.imperative, v.polite_imperative};
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The verb as cited: the root (also the singular imperative, but for ಬರು and ತರು: ಬಾ, ತಾ)."),
    attribute<&Table::past>("past").means(
        "Past tense: [1sg, 2sg, 3sg-masc, 3sg-fem, 3sg-neut, 1pl, 2pl, 3pl-masc, 3pl-fem, 3pl-neut]."),
    attribute<&Table::present>("present").means(
        "Present-future (non-past: stem + -ುತ್ತ- + person ending): [1sg, 2sg, 3sg-masc, 3sg-fem, 3sg-neut, 1pl, 2pl, 3pl-masc, 3pl-fem, 3pl-neut]."),
    attribute<&Table::future>("future").means(
        "Future (literary, stem + -ುವ- + person ending): [1sg, 2sg, 3sg-masc, 3sg-fem, 3sg-neut, 1pl, 2pl, 3pl-masc, 3pl-fem, 3pl-neut]."),
    attribute<&Table::imperative>("imperative", "[2sg, 2pl].").means("Imperative: [2sg, 2pl]."),
};

}  // namespace

// A verb of the lexicon or of the source, or a compound of one of the verbs
// with an irregular past (its past is the base's, as in its row).  The root
// is the key as it is cited, in its final vowel sign, which is how the
// source spells its lemmas.
bool Language::known(const Verb& verb) {
  return verb.in_table || lexicon::attested("kan", verb.root);
}

// The letters and signs of the Kannada block (no digits or other marks).
bool Language::writes(char32_t c) {
  return c == 0x200C || c == 0x200D ||  // after a virama only
         (c >= 0x0C80 && c <= 0x0C83) || (c >= 0x0C85 && c <= 0x0C8C) ||
         (c >= 0x0C8E && c <= 0x0C90) || (c >= 0x0C92 && c <= 0x0CA8) ||
         (c >= 0x0CAA && c <= 0x0CB3) || (c >= 0x0CB5 && c <= 0x0CB9) ||
         (c >= 0x0CBC && c <= 0x0CC4) || (c >= 0x0CC6 && c <= 0x0CC8) ||
         (c >= 0x0CCA && c <= 0x0CCD) || c == 0x0CD5 || c == 0x0CD6 || c == 0x0CDE ||
         (c >= 0x0CE0 && c <= 0x0CE3);
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "KannadaConjugation",
      "The finite conjugation of one Kannada verb (reference page: docs/languages/kan.md).\n"
      "Every row is [1sg, 2sg, 3sg-masc, 3sg-fem, 3sg-neut, 1pl, 2pl,\n"
      "3pl-masc, 3pl-fem, 3pl-neut].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::kan
