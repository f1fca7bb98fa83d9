#include "tat.hpp"

#include "python/record.hpp"

#include "embedded.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::tat {

using text::concat;

namespace {

bool is_vowel(char32_t c) {
  switch (c) {
    case U'а': case U'о': case U'у': case U'ы': case U'я': case U'ю': case U'ә': case U'ө':
    case U'ү': case U'е': case U'э': case U'и':
      return true;
    default:
      return false;
  }
}

bool is_back_vowel(char32_t c) {
  return c == U'а' || c == U'о' || c == U'у' || c == U'ы' || c == U'я' || c == U'ю';
}

bool is_voiceless(char32_t c) {
  switch (c) {
    case U'к': case U'п': case U'с': case U'т': case U'ф': case U'х': case U'ц': case U'ч':
    case U'ш': case U'щ':
      return true;
    default:
      return false;
  }
}

const lexicon::CellMap kNoCells;

}  // namespace

const lexicon::RowTable& overrides() {
  static const lexicon::RowTable table =
      lexicon::parse_row_table(embedded::text("tat/overrides.tsv"), kTags);
  return table;
}

std::string productive(std::string_view r, bool first_set, bool back) {
  std::string_view i = back ? "ы" : "е";
  std::string_view a = back ? "а" : "ә";
  if (r == "1;SG") return "м";
  if (r == "2;SG") return first_set ? concat("с", i, "ң") : "ң";
  if (r == "1;PL") return first_set ? concat("б", i, "з") : "к";
  if (r == "2;PL") return first_set ? concat("с", i, "з") : concat("г", i, "з");
  if (r == "3;PL") return concat("л", a, "р");
  return "";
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
  // The ending is tested as written ("КИЛҮ" is refused unless its lower-case
  // form is a key); a word that is only the ending (у, ү) is refused unless
  // the table lists it.
  const bool ending = (word.ends_with("у") || word.ends_with("ү")) && utf8::length(word) > 1;
  if (!key && !ending) return std::unexpected(Error{});
  std::string stem = ending ? std::string(utf8::drop_last_chars(word, 1)) : "";
  return Verb{std::move(word), key ? &row->second : &kNoCells, std::move(stem)};
}

std::optional<std::string> Verb::form(std::string_view tag) const {
  return lexicon::override_or_rule(*cells, tag, [this](std::string_view t) { return rule(t); });
}

std::optional<std::string> Verb::rule(std::string_view tag) const {
  if (stem.empty()) return std::nullopt;
  if (tag == "V;NFIN") return infinitive;
  // Harmony from the stem's last vowel (back when it has none); C is its
  // last letter.
  char32_t v = U'а';
  std::size_t vowels = 0;
  for (char32_t c : utf8::code_points(stem)) {
    if (is_vowel(c)) {
      v = c;
      ++vowels;
    }
  }
  const bool back = is_back_vowel(v);
  std::string_view a = back ? "а" : "ә";
  std::string_view i = back ? "ы" : "е";
  const char32_t c = utf8::last_code_point(stem);
  const bool low_final = c == U'а' || c == U'ә';
  if (tag == "V;IMP;2;SG") return stem;
  if (tag == "V;IMP;2;PL") {
    std::string_view g = back ? "гыз" : "гез";
    return low_final ? concat(stem, g) : concat(stem, i, g);
  }
  lexicon::Features f = lexicon::features_of(tag);
  std::string_view tense = f[1];
  std::string r = f.size > 3 ? concat(f[2], ";", f[3]) : std::string(f[2]);
  if (tense == "PRS") {
    // A final а/ә with the present's vowel gives ый/и (уйный, эшли).
    std::string base = low_final ? concat(utf8::drop_last_chars(stem, 1), back ? "ый" : "и")
                                 : concat(stem, a);
    return concat(base, productive(r, true, back));
  }
  if (tense == "PST") {
    return concat(stem, is_voiceless(c) ? "т" : "д", i, productive(r, false, back));
  }
  if (tense == "FUT") {
    // -р after а/ә; else -ар/-әр after one syllable, -ыр/-ер after more.
    std::string suffix = low_final ? "р" : concat(vowels <= 1 ? a : i, "р");
    std::string ending = r == "1;SG" ? concat("м", i, "н") : productive(r, true, back);
    return concat(stem, suffix, ending);
  }
  if (tense == "COND") return concat(stem, "с", a, productive(r, false, back));
  return std::nullopt;
}

Table Table::build(const Verb& verb) {
  auto form = [&verb](std::string_view tag) { return verb.form(tag); };
  return Table{
      verb.infinitive,
      lexicon::cells<kPresent>(kTags, form),
      lexicon::cells<kPast>(kTags, form),
      lexicon::cells<kFuture>(kTags, form),
      lexicon::cells<kConditional>(kTags, form),
      lexicon::cells<kImperative>(kTags, form),
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means(
        "The verbal noun in -у/-ү, by which a Tatar verb is cited."),
    attribute<&Table::present>("present").means(
        "Present (-а/-ә/-й): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; a cell is None where the verb lacks "
        "it."),
    attribute<&Table::past>("past").means(
        "Definite past (-ды/-де): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; a cell is None where the verb "
        "lacks it."),
    attribute<&Table::future>("future").means(
        "Indefinite future (-р/-ар/-ыр): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; a cell is None where the "
        "verb lacks it."),
    attribute<&Table::conditional>("conditional").means(
        "Conditional (-са/-сә): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; a cell is None where the verb "
        "lacks it."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [2sg, 2pl]; a cell is None where the verb lacks it."),
};

}  // namespace

// The Tatar Cyrillic alphabet, both cases.
bool Language::writes(char32_t c) {
  return script::one_of(c, U"абвгдеёжҗзийклмнңоөпрстуүфхһцчшщъыьэюяә"
                           U"АБВГДЕЁЖҖЗИЙКЛМНҢОӨПРСТУҮФХҺЦЧШЩЪЫЬЭЮЯӘ");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "TatarConjugation", "The conjugation table of one Tatar verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::tat
