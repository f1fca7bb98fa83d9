#include "haw.hpp"

#include "embedded.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::haw {

using text::concat;

namespace {

constexpr char32_t kOkina = 0x02BB;

}  // namespace

const lexicon::ColumnTable<kTags.size()>& overrides() {
  static const auto table = lexicon::parse_columns(embedded::text("haw/overrides.tsv"), kTags);
  return table;
}

namespace {

// The ʻokina as keyboards give it: the apostrophe, the typographic quotes,
// the grave accent and the modifier apostrophe all stand for it.
bool is_typed_okina(char32_t c) {
  return c == U'\'' || c == U'\u2019' || c == U'\u2018' || c == U'`' || c == U'\u02BC';
}

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // Composed by the frame: the kahakō vowels are one character each.
  if (text.empty()) return std::unexpected(Error{});
  // Letters (the kahakō vowels ā ē ī ō ū among them), the ʻokina and the
  // hyphen; a stem needs a letter besides them.
  std::string stem;
  stem.reserve(text.size() + 2);
  bool letter = false;
  for (char32_t c : utf8::code_points(text)) {
    if (script::is_latin_letter(c)) letter = true;
    else if (is_typed_okina(c)) c = kOkina;
    else if (c != U'-' && c != kOkina) return std::unexpected(Error{});
    utf8::append(stem, c);
  }
  if (!letter) return std::unexpected(Error{});
  const auto& table = overrides();
  auto it = table.find(stem);
  const Columns* row = it == table.end() ? nullptr : &it->second;
  return Verb{std::move(stem), row};
}

namespace {

bool is_vowel(char32_t c) { return script::one_of(c, U"aeiouāēīōū"); }

// hoʻo- before a stem that begins with the ʻokina fuses into hō-: ʻike ->
// hōʻike, ʻole -> hōʻole, ʻā -> hōʻā.
std::string causative_of(std::string_view stem) {
  return stem.starts_with("ʻ") ? concat("hō", stem) : concat("hoʻo", stem);
}

// A stem that is already reduplicated (heluhelu, wikiwiki: two equal
// halves of two syllables or more) is its own reduplicated form; any other
// is repeated whole.
std::string reduplicated_of(std::string_view stem) {
  if (stem.size() % 2 == 0) {
    const std::string_view half = stem.substr(0, stem.size() / 2);
    if (half == stem.substr(stem.size() / 2)) {
      int vowels = 0;
      for (char32_t c : utf8::code_points(half)) vowels += is_vowel(c);
      if (vowels >= 2) return std::string(stem);
    }
  }
  return concat(stem, stem);
}

}  // namespace

// The override of the row where it has one, else the rule: hoʻo + stem,
// the stem twice, stem + ʻia.
Table Table::build(const Verb& verb) {
  const std::string& s = verb.stem;
  auto cell = [&verb](std::size_t column, auto&& rule) -> std::optional<std::string> {
    if (verb.row && (*verb.row)[column]) return std::string(*(*verb.row)[column]);
    return rule();
  };
  return Table{s, cell(0, [&s] { return causative_of(s); }),
               cell(1, [&s] { return reduplicated_of(s); }),
               cell(2, [&s] { return concat(s, "ʻia"); })};
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::stem>("stem").means("The verb stem, as written and cited."),
    attribute<&Table::causative>("causative").means(
        "Causative stem with hoʻo-, or a lexicalised causative from the override table; None "
        "where the table says the verb has none."),
    attribute<&Table::reduplicated>("reduplicated").means(
        "Reduplicated stem (repeated or intensive action); None where the override table says the "
        "verb has none."),
    attribute<&Table::passive>("passive").means(
        "Passive with -ʻia; None where the override table says the verb has none."),
};

}  // namespace

// A stem with a row of the override table.  Hawaiian has no source of
// paradigms here, so any other stem takes its forms from the rules alone.
bool Language::known(const Verb& verb) { return verb.row != nullptr; }

// The Latin alphabet a-z (Hawaiian writes a e i o u h k l m n p w; loans
// keep the other letters) with the kahakō vowels ā ē ī ō ū, the ʻokina and
// what is typed for it, the hyphen and the combining macron.
bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) || script::one_of(c, U"āēīōūĀĒĪŌŪ") || c == U'-' ||
         c == kOkina || c == 0x304 || is_typed_okina(c);
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "HawaiianConjugation",
      "The conjugation table of one Hawaiian verb (derivational: causative,\n"
      "reduplicated and passive stems).",
      kAttributes);
  return spec;
}

}  // namespace zelvo::haw
