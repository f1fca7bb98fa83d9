#include "mkd.hpp"

#include <algorithm>

#include "python/record.hpp"

#include "embedded.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::mkd {

namespace {

// The endings after the stem, by class, in the order of kTags.  The
// imperfect, its l-participle and the converb carry the theme vowel (а for
// class A, е for I and E): чита -> читав, читал; оди -> одев, одел.
using Endings = std::array<std::string_view, kTags.size()>;
constexpr Endings kEndingsA = {
    "ам", "аш", "а", "аме", "ате", "аат", "ав", "аше", "аше", "авме", "авте", "аа",
    "ал", "ала", "ало", "але", "ај", "ајте", "ан", "ајќи", "ање"};
constexpr Endings kEndingsI = {
    "ам", "иш", "и", "име", "ите", "ат", "ев", "еше", "еше", "евме", "евте", "еа",
    "ел", "ела", "ело", "еле", "и", "ете", "ен", "ејќи", "ење"};
constexpr Endings kEndingsE = {
    "ам", "еш", "е", "еме", "ете", "ат", "ев", "еше", "еше", "евме", "евте", "еа",
    "ел", "ела", "ело", "еле", "и", "ете", "ен", "ејќи", "ење"};

const Endings& endings_of(VerbClass c) {
  switch (c) {
    case VerbClass::A: return kEndingsA;
    case VerbClass::I: return kEndingsI;
    case VerbClass::E: break;
  }
  return kEndingsE;
}

bool is_word_char(char32_t c) { return c == U'-' || unicode::is_alphabetic(c); }

}  // namespace

const lexicon::VariantRowTable& overrides() {
  static const lexicon::VariantRowTable table = lexicon::parse_variant_row_table(
      embedded::text("mkd/overrides.tsv"), kTags, kTags.size() + 1);
  return table;
}

const std::unordered_map<std::string_view, Columns>& first_variants() {
  static const auto table = [] {
    std::unordered_map<std::string_view, Columns> out;
    for (const auto& [lemma, cells] : overrides()) {
      Columns& columns = out[lemma];
      for (std::size_t i = 0; i < kTags.size(); ++i) {
        // The first variant of a cell ("пиеја|пиеа" -> "пиеја").
        auto it = cells.find(kTags[i]);
        if (it != cells.end() && !it->second.empty()) columns[i] = it->second.front();
      }
    }
    return out;
  }();
  return table;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  std::string word = unicode::to_lower(unicode::trim(text));
  // The particle да before the verb (да чита) is dropped.
  constexpr std::string_view kDa = "да ";
  if (word.starts_with(kDa)) {
    std::string_view rest = unicode::trim(std::string_view(word).substr(kDa.size()));
    if (!rest.empty()) word = std::string(rest);
  }
  if (word.empty() || unicode::has_white_space(word)) return std::unexpected(Error{});
  for (char32_t c : utf8::code_points(word))
    if (!is_word_char(c)) return std::unexpected(Error{});
  VerbClass verb_class;
  switch (utf8::last_code_point(word)) {
    case U'а': verb_class = VerbClass::A; break;
    case U'и': verb_class = VerbClass::I; break;
    case U'е': verb_class = VerbClass::E; break;
    default: return std::unexpected(Error{});
  }
  const auto& table = first_variants();
  auto row = table.find(word);
  const bool key = row != table.end();
  // A lemma that is only its ending (а, и, е, also after a hyphen) leaves
  // the rules no stem: refused unless the table lists it.
  std::string stem(utf8::drop_last_chars(word, 1));
  if (!key && stem.find_first_not_of('-') == std::string::npos) return std::unexpected(Error{});
  return Verb{std::move(word), std::move(stem), verb_class, key ? &row->second : nullptr};
}

std::string Verb::rule(std::size_t index) const {
  return text::concat(stem, endings_of(verb_class)[index]);
}

std::string Verb::one_at(std::size_t index) const {
  if (row && (*row)[index]) return std::string(*(*row)[index]);
  return rule(index);
}

std::optional<std::string> Verb::one(std::string_view tag) const {
  for (std::size_t i = 0; i < kTags.size(); ++i)
    if (kTags[i] == tag) return one_at(i);
  return std::nullopt;
}

namespace {

// The cells of the tags of range R, by their index in kTags.
template <lexicon::TagRange R>
std::array<std::optional<std::string>, R.count> row(const Verb& verb) {
  static_assert(R.first + R.count <= kTags.size(), "tag range past the end of the tag list");
  std::array<std::optional<std::string>, R.count> out;
  for (std::size_t i = 0; i < R.count; ++i) out[i] = verb.one_at(R.first + i);
  return out;
}

}  // namespace

Table Table::build(const Verb& verb) {
  return Table{
      verb.lemma,
      row<kPresent>(verb),
      row<kImperfect>(verb),
      row<kParticiple>(verb),
      row<kImperative>(verb),
      verb.one_at(kPassive),
      verb.one_at(kConverb),
      verb.one_at(kNoun),
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::lemma>("lemma").means(
        "The lemma, the 3sg present (Macedonian has no infinitive), without a leading да."),
    attribute<&Table::present>("present").means("Present: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::imperfect>("imperfect").means(
        "Imperfect (past imperfective): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]."),
    attribute<&Table::imperfect_participle>("imperfect_participle").means(
        "Imperfect l-participle, used in the compound past and the renarrated mood: "
        "[masc sg, fem sg, neut sg, pl]."),
    attribute<&Table::imperative>("imperative", "[2sg, 2pl]").means("Imperative: [2sg, 2pl]."),
    attribute<&Table::passive_participle>("passive_participle").means(
        "Passive (verbal adjective) participle in -н/-т, masculine singular."),
    attribute<&Table::converb>("converb").means(
        "Converb (adverbial participle) in -јќи: \"while doing\"."),
    attribute<&Table::verbal_noun>("verbal_noun").means("Verbal noun in -ње."),
};

}  // namespace

// The Macedonian alphabet, both cases, and the hyphen of compounds.
namespace {

// Whether a lemma is one of the source, which cites a verb that is only
// reflexive with its pronoun before it (се бања, си оди): bare, after се
// or after си.
bool attested_bare_or_reflexive(std::string_view lemma) {
  if (lexicon::attested("mkd", lemma)) return true;
  constexpr std::string_view kSe = "се ", kSi = "си ";
  std::array<char, 4 * kMaxInputChars + kSe.size()> key;  // no citation form is longer
  if (lemma.size() + kSe.size() > key.size()) return false;
  std::copy(lemma.begin(), lemma.end(), key.begin() + kSe.size());
  const std::string_view with_pronoun(key.data(), lemma.size() + kSe.size());
  for (std::string_view pronoun : {kSe, kSi}) {
    std::copy(pronoun.begin(), pronoun.end(), key.begin());
    if (lexicon::attested("mkd", with_pronoun)) return true;
  }
  return false;
}

}  // namespace

// A verb with a row of the override table, or a verb of the source.
bool Language::known(const Verb& verb) {
  return verb.row != nullptr || attested_bare_or_reflexive(verb.lemma);
}

bool Language::writes(char32_t c) {
  return c == U'-' || script::one_of(c, U"абвгдѓежзѕијклљмнњопрстќуфхцчџш"
                                        U"АБВГДЃЕЖЗЅИЈКЛЉМНЊОПРСТЌУФХЦЧЏШ");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "MacedonianConjugation",
      "The full conjugation table of one Macedonian verb. No infinitive\n"
      "(Macedonian has none); the lemma is the 3sg present. Present and\n"
      "imperfect rows are [1sg…3pl]; the imperfect l-participle is\n"
      "[masc sg, fem sg, neut sg, pl].",
      kAttributes);
  return spec;
}

}  // namespace zelvo::mkd
