/*
 * Builds a Gujarati conjugation from an infinitive in -વું. Verb::from_infinitive splits off any
 * words before the verb, then derives the stem, the short stem, whether that stem ends in a vowel,
 * the ો-to-ુ stem, and a pointer to the verb's lexicon row. Each form method returns the lexicon's
 * cell when the row has that group, and otherwise adds an ending from the tables below to one of
 * those stems. Table::build calls every method in fixed slot order, and Language exposes the
 * character check, the known-verb test and the Python class description.
 */
#include "guj.hpp"

#include <algorithm>
#include <vector>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::guj {

using text::concat;

namespace {

constexpr std::string_view kEnding = "વું";

// The vowel signs and independent vowels a stem may end in.
constexpr std::u32string_view kVowels = U"ાિીુૂૃેૈોૌઅઆઇઈઉઊએઐઓઔ";

// Tests one code point, so a stem that ends in a consonant or a virama counts as consonant-final.
bool is_vowel(char32_t c) { return script::one_of(c, kVowels); }

// Person rows [1sg, 2sg, 3, 1pl, 2pl]: after a consonant, after a vowel.
constexpr std::array<std::string_view, 5> kPresent[2] = {{"ું", "ે", "ે", "ીએ", "ો"},
                                                         {"ઉં", "ય", "ય", "ઈએ", "ઓ"}};
// Indexed like kPresent, by vowel_final converted to 0 or 1 and then by person slot.
constexpr std::array<std::string_view, 5> kFuture[2] = {{"ીશ", "ીશ", "શે", "ીશું", "શો"},
                                                        {"ઈશ", "ઈશ", "શે", "ઈશું", "શો"}};
// Indexed by person_slot, so one auxiliary serves both third-person numbers.
constexpr std::array<std::string_view, 5> kAuxiliary = {"છું", "છે", "છે", "છીએ", "છો"};
// Participle endings [m sg, m pl, f, n sg, n pl].
constexpr std::array<std::string_view, 5> kAgreement = {"ો", "ા", "ી", "ું", "ાં"};
// Indexed by gender_slot, in the same order as kAgreement.
constexpr std::array<std::string_view, 5> kPast = {"હતો", "હતા", "હતી", "હતું", "હતાં"};

// The third person and any unlisted value both map to slot 2, so `plural` has no effect there.
std::size_t person_slot(Person p, bool plural) {
  switch (p) {
    case Person::first: return plural ? 3 : 0;
    case Person::second: return plural ? 4 : 1;
    default: return 2;
  }
}

// Feminine ignores number (slot 2), and neuter or any other value takes slot 3 or 4.
std::size_t gender_slot(Gender g, bool plural) {
  switch (g) {
    case Gender::masculine: return plural ? 1 : 0;
    case Gender::feminine: return 2;
    default: return plural ? 4 : 3;
  }
}

}  // namespace

// Parsed once, on the first call, by a function-local static; later calls return the same map.
const std::unordered_map<std::string_view, LexEntry>& lexicon() {
  static const auto table = [] {
    std::unordered_map<std::string_view, LexEntry> out;
    lexicon::for_each_line(embedded::text("guj/lexicon.tsv"), [&](std::string_view line) {
      std::vector<std::string_view> f = lexicon::split_fields(line);
      auto field = [&](std::size_t i) { return i < f.size() ? f[i] : std::string_view(); };
      // Missing trailing fields read as empty views, and a repeated key keeps the last row.
      out.insert_or_assign(f[0], LexEntry{lexicon::forms<5>(field(1)), lexicon::forms<5>(field(2)),
                                          lexicon::forms<5>(field(3)), lexicon::forms<4>(field(4)),
                                          lexicon::value(field(5))});
    });
    return out;
  }();
  return table;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // U+0ACD is the virama, the mark that writes() says the zero-width joiners may follow.
  if (text.empty() || !script::joiners_follow(text, 0x0ACD)) return std::unexpected(Error{});
  // Only the last word is checked for the ending and inflected; the rest is kept as the prefix.
  auto [prefix, word] = text::split_phrase(text);
  // Longer than the ending's nine bytes, so that the stem is not empty.
  if (word.size() <= kEnding.size() || !word.ends_with(kEnding)) return std::unexpected(Error{});
  Verb v;
  v.prefix = prefix;
  v.word = word;
  v.stem = word.substr(0, word.size() - kEnding.size());
  v.short_stem = v.stem;
  // Drops the three-byte ે: કહેવું gives stem કહે and short stem કહ, which ends in a consonant.
  if (v.stem.ends_with("હે")) v.short_stem.resize(v.stem.size() - std::string_view("ે").size());
  // Uses the short stem, so કહેવું takes the consonant endings (કહું), not the vowel ones.
  v.vowel_final = is_vowel(utf8::last_code_point(v.short_stem));
  // ો is three bytes: જોવું gives stem જો and raised_o_stem જુ.
  if (v.short_stem.ends_with("ો")) {
    v.raised_o_stem = concat(std::string_view(v.short_stem).substr(0, v.short_stem.size() - 3), "ુ");
  }
  const auto& table = lexicon();
  // The pointer refers into the static map, so it stays valid for as long as the Verb exists.
  if (auto it = table.find(word); it != table.end()) v.entry = &it->second;
  return v;
}

std::string Verb::present(Person person, bool plural) const {
  std::size_t i = person_slot(person, plural);
  if (entry && entry->present) return concat(prefix, (*entry->present)[i]);
  // Slots 1, 2 and 4 are 2sg, 3 and 2pl, the only ones whose vowel-final endings change after
  // certain vowels.
  if (vowel_final && (i == 1 || i == 2 || i == 4)) {
    // After ો the 2nd and 3rd persons raise it to ુ (જુએ, જુઓ); after ી, ૂ
    // and ુ the 2sg and 3rd person take એ (પીએ, સૂએ).
    const char32_t last = utf8::last_code_point(short_stem);
    // જોવું: slot 2 gives જુ + એ = જુએ, slot 4 gives જુઓ.
    if (last == U'ો') return concat(prefix, raised_o(), i == 4 ? "ઓ" : "એ");
    // પીવું in 2sg or 3 gives પીએ; its 2pl falls through to kPresent[1][4], giving પીઓ.
    if (i != 4 && (last == U'ી' || last == U'ૂ' || last == U'ુ')) {
      return concat(prefix, short_stem, "એ");
    }
  }
  // કરવું, 1sg: kPresent[0][0] is ું, so the result is કરું; ખાવું takes row 1, giving ખાઉં.
  return concat(prefix, short_stem, kPresent[vowel_final][i]);
}

// Empty unless the stem ended in ો; its callers use it only after checking for that vowel.
std::string_view Verb::raised_o() const {
  return std::string_view(raised_o_stem);
}

std::string Verb::future(Person person, bool plural) const {
  std::size_t i = person_slot(person, plural);
  if (entry && entry->future) return concat(prefix, (*entry->future)[i]);
  // The third person and 2pl keep the whole stem (કહેશે), the others take
  // the stem of the person endings (કહીશ).
  if (i == 2 || i == 4) return concat(prefix, stem, kFuture[vowel_final][i]);
  // કહેવું, 1sg: short stem કહ + ીશ gives કહીશ, while slot 2 keeps કહે and gives કહેશે.
  return concat(prefix, short_stem, kFuture[vowel_final][i]);
}

// Index 0 to 3 follows the header's order; any other value falls to the default case, the polite
// plural.
std::string Verb::imperative(int index) const {
  if (entry && entry->imperative) return concat(prefix, (*entry->imperative)[index]);
  switch (index) {
    // The 2sg is the bare stem: કર.
    case 0: return concat(prefix, stem);
    case 1:
      if (utf8::last_code_point(short_stem) == U'ો') return concat(prefix, raised_o(), "ઓ");
      // A consonant stem takes the vowel sign (કરો); a vowel stem takes the full letter (ખાઓ).
      return concat(prefix, short_stem, vowel_final ? "ઓ" : "ો");
    case 2: return concat(prefix, stem, "જે");
    default: return concat(prefix, stem, "જો");
  }
}

std::string Verb::perfective(Gender gender, bool plural) const {
  std::size_t i = gender_slot(gender, plural);
  if (entry && entry->perfective) return concat(prefix, (*entry->perfective)[i]);
  // Feminine: કરી, or ખાઈ after a vowel.
  if (i == 2) return concat(prefix, short_stem, vowel_final ? "ઈ" : "ી");
  // A consonant stem takes virama + ય before the agreement ending: કહ gives કહ્યો, and ખા gives
  // ખાયો.
  return concat(prefix, short_stem, vowel_final ? "ય" : "્ય", kAgreement[i]);
}

// Consults no lexicon row and always uses the full stem: કહેવું gives કહેતો.
std::string Verb::imperfective(Gender gender, bool plural) const {
  return concat(prefix, stem, "ત", kAgreement[gender_slot(gender, plural)]);
}

std::string Verb::conjunctive() const {
  if (entry && entry->conjunctive) return concat(prefix, *entry->conjunctive);
  return concat(prefix, short_stem, vowel_final ? "ઈ" : "ી");
}

// The present branch ignores gender, the conditional branch ignores person, and Aux::past takes
// the default case.
std::string Verb::analytic(Aux aux, Person person, Gender gender, bool plural) const {
  switch (aux) {
    case Aux::present:
      return concat(present(person, plural), " ", kAuxiliary[person_slot(person, plural)]);
    case Aux::conditional:
      return concat(imperfective(gender, plural), " ", "હોત");
    default:
      return concat(imperfective(gender, plural), " ", kPast[gender_slot(gender, plural)]);
  }
}

Table Table::build(const Verb& v) {
  Table t;
  t.infinitive = concat(v.prefix, v.word);
  // The full stem plus વાનું: કરવું gives કરવાનું.
  t.verbal_noun = concat(v.prefix, v.stem, "વાનું");
  t.conjunctive = v.conjunctive();
  // Built from the conjunctive already computed, so a lexicon conjunctive carries over into it.
  t.consecutive = concat(t.conjunctive, "ને");
  constexpr std::pair<Person, bool> kPersons[] = {{Person::first, false},
                                                  {Person::second, false},
                                                  {Person::third, false},
                                                  {Person::first, true},
                                                  {Person::second, true}};
  constexpr std::pair<Gender, bool> kGenders[] = {{Gender::masculine, false},
                                                  {Gender::masculine, true},
                                                  {Gender::feminine, false},
                                                  {Gender::neuter, false},
                                                  {Gender::neuter, true}};
  // Person rows and participle rows both have five cells, so one loop fills both.
  for (std::size_t i = 0; i < 5; ++i) {
    auto [p, pl] = kPersons[i];
    t.present[i] = v.present(p, pl);
    t.future[i] = v.future(p, pl);
    // Masculine is only a placeholder, since the present branch of analytic ignores gender.
    t.present_progressive[i] = v.analytic(Verb::Aux::present, p, Gender::masculine, pl);
    auto [g, gpl] = kGenders[i];
    t.perfective[i] = v.perfective(g, gpl);
    t.imperfective[i] = v.imperfective(g, gpl);
  }
  for (int i = 0; i < 4; ++i) t.imperative[i] = v.imperative(i);
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The infinitive in -વું, as the verb is cited."),
    attribute<&Table::verbal_noun>("verbal_noun").means(
        "Verbal noun (infinitive + -નું, \"the doing\")."),
    attribute<&Table::conjunctive>("conjunctive").means(
        "Conjunctive participle (absolutive in -ઈ, \"having done\")."),
    attribute<&Table::consecutive>("consecutive").means(
        "Consecutive participle (conjunctive + -ને, \"having done, then\")."),
    attribute<&Table::present>("present").means(
        "Simple present (also the subjunctive), with one third person for singular and plural: [1sg, 2sg, 3, 1pl, 2pl]."),
    attribute<&Table::future>("future").means("Future tense: [1sg, 2sg, 3, 1pl, 2pl]."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [2sg, 2pl, polite sg, polite pl]."),
    attribute<&Table::perfective>("perfective").means(
        "Perfective participle (the simple past, agreeing with its subject or object): [masc sg, masc pl, fem, neut sg, neut pl]."),
    attribute<&Table::imperfective>("imperfective").means(
        "Imperfective participle (in -ત-, the base of the habitual and conditional): [masc sg, masc pl, fem, neut sg, neut pl]."),
    attribute<&Table::present_progressive>("present_progressive").means(
        "Present continuous (simple present + present of છે): [1sg, 2sg, 3, 1pl, 2pl]."),
};

}  // namespace

// The letters, vowel signs and marks of the Gujarati block (no digits,
// the abbreviation sign or the rupee sign).
bool Language::writes(char32_t c) {
  // Joiners pass here wherever they stand; their position is checked in from_infinitive.
  if (c == 0x200C || c == 0x200D) return true;  // after a virama only
  if (c < 0x0A81 || c > 0x0AE3) return false;
  switch (c) {
    // Code points inside the range that are left unassigned.
    case 0x0A84: case 0x0A8E: case 0x0A92: case 0x0AA9: case 0x0AB1: case 0x0AB4:
    case 0x0ABA: case 0x0ABB: case 0x0AC6: case 0x0ACA:
      return false;
    default:
      break;
  }
  if (c >= 0x0ACE && c <= 0x0ADF) return false;  // OM and unassigned
  return true;
}


bool Language::known(const Verb& verb) {
  // The verb's row, which serves every compound built on it (કામ કરવું).
  if (verb.entry) return true;
  // The last word alone, which covers compounds whose final verb the source lists.
  if (lexicon::attested("guj", verb.word)) return true;
  // or the whole compound as the source lists it (આડું પડવું)
  return !verb.prefix.empty() && lexicon::attested("guj", verb.prefix, verb.word);
}

// Built once, on the first call, and returned by reference afterwards.
const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "GujaratiConjugation",
      "The conjugation of one Gujarati verb (reference page: docs/languages/guj.md). Person\n"
      "rows are [1sg, 2sg, 3, 1pl, 2pl] (the third person does not split\n"
      "singular from plural); participle rows are [masc sg, masc pl, fem,\n"
      "neut sg, neut pl]; the imperative is [2sg, 2pl, polite sg, polite pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::guj
