#include "tat.hpp"

#include <algorithm>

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

}  // namespace

const std::unordered_map<std::string_view, Columns>& override_columns() {
  static const auto table = lexicon::parse_columns(embedded::text("tat/overrides.tsv"), kTags);
  return table;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const auto& table = override_columns();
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
  return Verb{std::move(word), key ? &row->second : nullptr, std::move(stem)};
}

// What the rules read of a verb's stem, worked out once per verb: its
// harmony and the bases of its tenses.
struct Verb::Shape {
  bool back;
  std::string present;      // stem + -а/-ә, or -ый/-и for a final а/ә (уйный, эшли)
  std::string past;         // stem + -ды/-де, -ты/-те
  std::string future;       // stem + -р, -ар/-әр or -ыр/-ер
  std::string conditional;  // stem + -са/-сә
  std::string imperative;   // the 2pl (-гыз/-гез, -ыгыз/-егез)

  explicit Shape(std::string_view stem) {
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
    back = is_back_vowel(v);
    std::string_view a = back ? "а" : "ә";
    std::string_view i = back ? "ы" : "е";
    const char32_t c = utf8::last_code_point(stem);
    const bool low_final = c == U'а' || c == U'ә';
    std::string_view g = back ? "гыз" : "гез";
    imperative = low_final ? concat(stem, g) : concat(stem, i, g);
    // A final а/ә with the present's vowel gives ый/и (уйный, эшли).
    present = low_final ? concat(utf8::drop_last_chars(stem, 1), back ? "ый" : "и")
                        : concat(stem, a);
    past = concat(stem, is_voiceless(c) ? "т" : "д", i);
    // -р after а/ә; else -ар/-әр after one syllable, -ыр/-ер after more.
    future = low_final ? concat(stem, "р") : concat(stem, vowels <= 1 ? a : i, "р");
    conditional = concat(stem, "с", a);
  }
};

namespace {

// The personal endings [1sg, 2sg, 3sg, 1pl, 2pl, 3pl], front and back: the
// first set (present, future) and the second (past, conditional).
constexpr std::string_view kFirstSet[2][6] = {
    {"м", "сең", "", "без", "сез", "ләр"},
    {"м", "сың", "", "быз", "сыз", "лар"},
};
constexpr std::string_view kSecondSet[2][6] = {
    {"м", "ң", "", "к", "гез", "ләр"},
    {"м", "ң", "", "к", "гыз", "лар"},
};

}  // namespace

std::optional<std::string> Verb::cell(std::size_t column, const Shape& shape) const {
  const bool back = shape.back;
  if (column < kPast.first) return concat(shape.present, kFirstSet[back][column - kPresent.first]);
  if (column < kFuture.first) return concat(shape.past, kSecondSet[back][column - kPast.first]);
  if (column < kConditional.first) {
    std::size_t p = column - kFuture.first;
    // The future's 1sg is -мын/-мен.
    return concat(shape.future, p == 0 ? (back ? "мын" : "мен") : kFirstSet[back][p]);
  }
  if (column < kImperative.first) {
    return concat(shape.conditional, kSecondSet[back][column - kConditional.first]);
  }
  if (column == kImperative.first) return stem;
  if (column == kImperative.first + 1) return shape.imperative;
  return std::nullopt;
}

std::optional<std::string> Verb::form(std::string_view tag) const {
  const auto column = lexicon::column_of(kTags, tag);
  if (column == kTags.size()) return std::nullopt;
  if (row && (*row)[column]) return std::string(*(*row)[column]);
  if (stem.empty()) return std::nullopt;
  if (tag == "V;NFIN") return infinitive;
  if (column >= kImperative.first + kImperative.count) return std::nullopt;
  return cell(column, Shape(stem));
}

Table Table::build(const Verb& verb) {
  // Verb::form for each column, with the stem's shape worked out once.
  std::optional<Verb::Shape> shape;
  if (!verb.stem.empty()) shape.emplace(verb.stem);
  auto form = [&](std::size_t column) -> std::optional<std::string> {
    if (verb.row && (*verb.row)[column]) return std::string(*(*verb.row)[column]);
    if (!shape) return std::nullopt;
    return verb.cell(column, *shape);
  };
  Table t;
  t.infinitive = verb.infinitive;
  t.present = lexicon::cells_at<kPresent>(kTags, form);
  t.past = lexicon::cells_at<kPast>(kTags, form);
  t.future = lexicon::cells_at<kFuture>(kTags, form);
  for (std::size_t i = 0; i < kConditional.count; ++i) {
    t.conditional[i] = form(kConditional.first + i);
  }
  t.imperative = lexicon::cells_at<kImperative>(kTags, form);
  return t;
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

// The Tatar Cyrillic alphabet, both cases: the 64 letters А-я of Russian
// and the fourteen others.
bool Language::known(const Verb& verb) { return verb.row != nullptr; }

bool Language::writes(char32_t c) {
  if (c >= U'А' && c <= U'я') return true;
  return script::one_of(c, U"ёҗңөүһәЁҖҢӨҮҺӘ");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "TatarConjugation", "The conjugation table of one Tatar verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::tat
