/*
 * Builds conjugation tables for Urdu verbs. Verb::from_infinitive normalises and checks the cited
 * form, keeps any words before the verb as a prefix, and derives the stem, whether it ends in a
 * vowel letter, and the verb's lexicon row if it has one. Each form method prefers the row's
 * stored forms and otherwise joins the stem to an ending chosen by slot and by vowel_final. out()
 * adds the prefix and renormalises only when needed. Table::build fills every cell from these
 * methods, and Language reports a verb as known and describes Table to Python.
 */
#include "urd.hpp"

#include <algorithm>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "perso_arabic.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::urd {

using hin::Level;
using perso_arabic::normalize;
using text::concat;

const hin::Lexicon& lexicon() {
  // Parsed once, on the first call, and kept for the whole run, so the Verb::entry pointers into
  // it never dangle.
  static const hin::Lexicon table =
      hin::parse_lexicon(embedded::text("urd/lexicon.tsv"), &perso_arabic::normalize,
                         &perso_arabic::split_normalized);
  return table;
}

namespace {

// Each ending after a consonant (0) and after a vowel letter (1).
using Ending = std::array<std::string_view, 2>;
constexpr Ending kFamiliar{"و", "ؤ"};
constexpr std::string_view kPolite = "ئیے";
// Indexed by gender_slot: masculine singular, masculine plural, feminine.
constexpr std::array<Ending, 3> kPerfective{{{"ا", "یا"}, {"ے", "ئے"}, {"ی", "ئی"}}};
// 1sg 2sg 3sg 1pl 2pl 3pl
constexpr std::array<Ending, 6> kSubjunctive{
    {{"وں", "ؤں"}, {"ے", "ئے"}, {"ے", "ئے"}, {"یں", "ئیں"}, {"و", "ؤ"}, {"یں", "ئیں"}}};

constexpr std::string_view kNa = "نا";

// Feminine takes precedence over plural, so feminine singular and plural share slot 2.
std::size_t gender_slot(bool feminine, bool plural) { return feminine ? 2 : plural ? 1 : 0; }
// Person 1 to 3 maps to slots 0 to 2, and plural adds 3: second person plural is slot 4, the order
// of kSubjunctive.
std::size_t person_slot(int person, bool plural) {
  return static_cast<std::size_t>(person - 1) + (plural ? 3 : 0);
}

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // Trimmed after normalising: a mark or joiner that normalising drops may
  // have stood at either end, beyond a blank the frame's trim kept.
  std::string normal = normalize(text);
  std::string_view trimmed = unicode::trim(normal);
  if (trimmed.empty()) return std::unexpected(Error{});
  auto [prefix, word] = text::split_phrase(trimmed);
  // The size is in bytes, so this rejects any word shorter than kNa, and the next check rejects
  // kNa alone.
  if (word.size() < 4 || !word.ends_with(kNa)) return std::unexpected(Error{});
  std::string_view stem = word.substr(0, word.size() - kNa.size());
  if (stem.empty()) return std::unexpected(Error{});  // نا alone
  Verb verb;
  verb.prefix = prefix;
  verb.infinitive = word;
  verb.stem = stem;
  // As a bool, this picks column 1 of the Ending arrays after these letters and column 0 after a
  // consonant.
  verb.vowel_final = script::one_of(utf8::last_code_point(stem), U"آاو");
  const hin::Lexicon& lex = lexicon();
  // The lookup uses the whole word with its ending, and only a matched row overrides the regular
  // endings below.
  if (auto it = lex.find(word); it != lex.end()) verb.entry = &it->second;
  return verb;
}

std::string Verb::out(std::string_view form) const {
  std::string cell = concat(prefix, form);
  // The prefix, the stem and the lexicon's forms are normalised already:
  // the cell is normal unless a row was written otherwise.
  return perso_arabic::is_normalized(cell) ? cell : normalize(cell);
}

std::string Verb::imperative(Level level) const {
  std::size_t slot = static_cast<std::size_t>(level);
  // The row's imperative array is indexed by Level, so its order has to match the enum.
  if (entry && entry->imperative) return out((*entry->imperative)[slot]);
  switch (level) {
    case Level::intimate: return out(stem);
    case Level::familiar: return out(concat(stem, kFamiliar[vowel_final]));
    // Polite takes kPolite whether or not the stem ends in a vowel letter.
    case Level::polite: break;
  }
  return out(concat(stem, kPolite));
}

std::string Verb::subjunctive(int person, bool plural) const {
  std::size_t slot = person_slot(person, plural);
  if (entry && entry->subjunctive) return out((*entry->subjunctive)[slot]);
  return out(concat(stem, kSubjunctive[slot][vowel_final]));
}

std::string Verb::future(int person, bool plural, bool feminine) const {
  // The feminine marker is the same for singular and plural. The masculine marker depends on
  // number.
  std::string_view marker = feminine ? "گی" : plural ? "گے" : "گا";
  std::size_t slot = person_slot(person, plural);
  // The future is built on the row's subjunctive when there is one, so an irregular subjunctive
  // carries into the future. The space keeps the marker written apart.
  if (entry && entry->subjunctive) return out(concat((*entry->subjunctive)[slot], " ", marker));
  return out(concat(stem, kSubjunctive[slot][vowel_final], " ", marker));
}

std::string Verb::perfective(bool feminine, bool plural) const {
  std::size_t slot = gender_slot(feminine, plural);
  if (entry && entry->perfective) return out((*entry->perfective)[slot]);
  return out(concat(stem, kPerfective[slot][vowel_final]));
}

Table Table::build(const Verb& v) {
  Table t;
  t.infinitive = v.out(v.infinitive);
  t.oblique_infinitive = v.out(concat(v.stem, "نے"));
  t.imperative = {v.imperative(Level::intimate), v.imperative(Level::familiar),
                  v.imperative(Level::polite)};
  for (int i = 0; i < 6; ++i) {
    // Row i becomes person i % 3 + 1, plural from i = 3 on: i = 4 is second person plural, slot 4.
    int person = i % 3 + 1;
    bool plural = i >= 3;
    t.subjunctive[i] = v.subjunctive(person, plural);
    t.future_masculine[i] = v.future(person, plural, false);
    t.future_feminine[i] = v.future(person, plural, true);
  }
  // The imperfective and the oblique infinitive are always built from the stem, even when the verb
  // has a lexicon row.
  t.imperfective = {v.out(concat(v.stem, "تا")), v.out(concat(v.stem, "تے")),
                    v.out(concat(v.stem, "تی"))};
  t.perfective = {v.perfective(false, false), v.perfective(false, true),
                  v.perfective(true, false)};
  return t;
}

bool Language::writes(char32_t c) { return perso_arabic::writes_urdu(c); }

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive in -نا, as the verb is cited."),
    attribute<&Table::oblique_infinitive>("oblique_infinitive").means(
        "Oblique infinitive in -نے, used before postpositions (کرنے کے لیے)."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [intimate (تو), familiar (تم), polite (آپ)]."),
    attribute<&Table::subjunctive>("subjunctive").means(
        "Subjunctive: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::future_masculine>("future_masculine").means(
        "Future, masculine subject (subjunctive + گا/گے, written apart): "
        "[1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::future_feminine>("future_feminine").means(
        "Future, feminine subject (subjunctive + گی, written apart): "
        "[1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::imperfective>("imperfective").means(
        "Imperfective (habitual) participle in -تا: [masc sg, masc pl, fem]."),
    attribute<&Table::perfective>("perfective").means(
        "Perfective participle, also the simple past: [masc sg, masc pl, fem]."),
};

}  // namespace


bool Language::known(const Verb& verb) {
  // The verb's row, which serves every compound built on it (کام کرنا).
  if (verb.entry) return true;
  // This checks the infinitive alone, for a verb that the source lists but that has no row.
  if (lexicon::attested("urd", verb.infinitive)) return true;
  // or the whole compound as the source lists it (آرام کرنا)
  return !verb.prefix.empty() && lexicon::attested("urd", verb.prefix, verb.infinitive);
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "UrduConjugation",
      "The conjugation of one Urdu verb (reference page: docs/languages/urd.md). Urdu is\n"
      "Hindustani in the Perso-Arabic script, so the layout matches\n"
      "[`HindiConjugation`]: person rows are [1sg, 2sg, 3sg, 1pl, 2pl, 3pl];\n"
      "participle triples are [masc sg, masc pl, fem]; the imperative is\n"
      "[intimate (تو), familiar (تم), polite (آپ)]; the synthetic future is\n"
      "written apart (اتروں گا).",
      kAttributes);
  return spec;
}

}  // namespace zelvo::urd
