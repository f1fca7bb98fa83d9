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

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // Composed by the frame: the kahakō vowels are one character each.
  const std::string_view stem = text;
  if (stem.empty()) return std::unexpected(Error{});
  // Letters (the kahakō vowels ā ē ī ō ū among them), the ʻokina and the
  // hyphen; a stem needs a letter besides them.  The apostrophe that is
  // often typed for the ʻokina is refused: it would give wrong keys.
  bool letter = false;
  for (char32_t c : utf8::code_points(stem)) {
    if (script::is_latin_letter(c)) letter = true;
    else if (c != U'-' && c != kOkina) return std::unexpected(Error{});
  }
  if (!letter) return std::unexpected(Error{});
  const auto& table = overrides();
  auto it = table.find(stem);
  return Verb{std::string(stem), it == table.end() ? nullptr : &it->second};
}

// The override of the row where it has one, else the rule: hoʻo + stem,
// the stem twice, stem + ʻia.
Table Table::build(const Verb& verb) {
  const std::string& s = verb.stem;
  auto cell = [&verb](std::size_t column, auto&& rule) -> std::optional<std::string> {
    if (verb.row && (*verb.row)[column]) return std::string(*(*verb.row)[column]);
    return rule();
  };
  return Table{s, cell(0, [&s] { return concat("hoʻo", s); }),
               cell(1, [&s] { return concat(s, s); }), cell(2, [&s] { return concat(s, "ʻia"); })};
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

// Latin letters (Hawaiian writes a e i o u h k l m n p w and the kahakō
// vowels ā ē ī ō ū; loanwords keep other letters), the ʻokina, the hyphen
// and the combining macron of decomposed input.
bool Language::writes(char32_t c) {
  return script::is_latin_letter(c) || c == U'-' || c == kOkina || c == 0x304;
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
