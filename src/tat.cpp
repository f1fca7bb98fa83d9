#include "tat.hpp"

#include "python/record.hpp"

#include "embedded.hpp"
#include "text.hpp"
#include "turkic.hpp"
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

const lexicon::ColumnTable<kTags.size()>& override_columns() {
  static const auto table = lexicon::parse_columns(embedded::text("tat/overrides.tsv"), kTags);
  return table;
}

namespace {

// Harmony from a stem's last vowel (back when it has none).
bool back_stem(std::string_view stem) {
  char32_t v = U'а';
  for (char32_t c : utf8::code_points(stem)) {
    if (is_vowel(c)) v = c;
  }
  return is_back_vowel(v);
}

// The stem of a verbal noun, or nothing for a word without one.  A stem in
// й takes -ю (куй- кую, елмай- елмаю, сөй- сөю; и- as ий-: ки- кию); every
// other stem -у/-ү, and a final ы or е falls before it (укы- уку, төзе-
// төзү).  Spelling shows it after a vowel and к: between vowels the stem
// would write г (ягу, сугу), so уку is укы-у (укыйм, укыдым).
std::optional<std::string> stem_of(std::string_view word) {
  if (utf8::length(word) < 2) return std::nullopt;
  const std::string_view before = utf8::drop_last_chars(word, 1);
  if (word.ends_with("ю")) return concat(before, "й");
  if (!word.ends_with("у") && !word.ends_with("ү")) return std::nullopt;
  std::string stem(before);
  if (stem.ends_with("к")) {
    const std::string_view rest = utf8::drop_last_chars(stem, 1);
    if (!rest.empty() && is_vowel(utf8::last_code_point(rest))) {
      stem += back_stem(stem) ? "ы" : "е";
    }
  }
  return stem;
}

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  Verb verb{turkic::entry(override_columns(), turkic::read(text)), {}};
  // A word that is only the ending (у, ү, ю) is refused unless the table
  // lists it; so is a compound whose verb is.
  std::optional<std::string> stem = stem_of(verb.verb());
  if (!verb.row && !stem) return std::unexpected(Error{});
  if (stem) verb.stem = std::move(*stem);
  return verb;
}

// What the rules read of a verb's stem, worked out once per verb: its
// harmony and the bases of its tenses.
struct Verb::Shape {
  bool back;
  std::string present;      // stem + -а/-ә, or -ый/-и for a final а/ә/ы/е (уйный, эшли, укый)
  std::string past;         // stem + -ды/-де, -ты/-те
  std::string future;       // stem + -р, -ар/-әр or -ыр/-ер
  std::string conditional;  // stem + -са/-сә
  std::string bare;         // the 2sg imperative: the stem, ий written и, г/б as к/п (куй, ки, чык)
  std::string imperative;   // the 2pl (-гыз/-гез, -ыгыз/-егез)

  explicit Shape(const Verb& verb) {
    const std::string_view stem = verb.stem;
    std::size_t vowels = 0;
    for (char32_t c : utf8::code_points(stem)) vowels += is_vowel(c);
    back = back_stem(stem);
    std::string_view a = back ? "а" : "ә";
    std::string_view i = back ? "ы" : "е";
    const char32_t c = utf8::last_code_point(stem);
    const std::string_view before = utf8::drop_last_chars(stem, 1);
    std::string_view g = back ? "гыз" : "гез";
    // A stem in й (кую): й with the vowel after it is written я or е
    // (куя, куяр, куегыз, елмаер); и carries the й before a consonant and
    // alone (кидем, ки, кигез).
    if (c == U'й') {
      const bool i_glide = before.ends_with("и");
      bare = i_glide ? std::string(before) : std::string(stem);
      present = concat(before, "я");
      past = concat(bare, "д", i);
      // -ар/-әр after one syllable, -ыр/-ер after more (елмаер).
      future = concat(before, vowels <= 1 ? "я" : "е", "р");
      conditional = concat(bare, "с", a);
      imperative = i_glide ? concat(bare, g) : concat(before, "е", g);
      return;
    }
    // а, ә, ы and е end an open stem: the present's vowel makes ый/и of
    // it (уйный, эшли, укый), the future takes -р and the plural
    // imperative -гыз/-гез straight after it.
    const bool open = c == U'а' || c == U'ә' || c == U'ы' || c == U'е';
    // A final г or б is written so only before a vowel (чыгам, табам); it
    // is к or п before a consonant and at the end (чыктым, чыксам, чык;
    // таптым, тап).
    const bool voiced = c == U'г' || c == U'б';
    bare = voiced ? concat(before, c == U'г' ? "к" : "п") : std::string(stem);
    imperative = open ? concat(stem, g) : concat(stem, i, g);
    present = open ? concat(before, back ? "ый" : "и") : concat(stem, a);
    past = concat(bare, is_voiceless(c) || voiced ? "т" : "д", i);
    // -р after an open stem; else -ар/-әр after one syllable, -ыр/-ер after
    // more.
    future = open ? concat(stem, "р") : concat(stem, vowels <= 1 ? a : i, "р");
    conditional = concat(bare, "с", a);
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
  if (column == kImperative.first) return shape.bare;
  if (column == kImperative.first + 1) return shape.imperative;
  return std::nullopt;
}

Table Table::build(const Verb& verb) {
  const turkic::ShapedRule rule(verb);
  return turkic::table<Table, kPresent, kPast, kFuture, kConditional, kImperative>(kTags, verb,
                                                                                   rule);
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

bool Language::known(const Verb& verb) { return verb.row != nullptr; }

// The Tatar Cyrillic alphabet, both cases: the 64 letters А-я of Russian
// and the fourteen others.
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
