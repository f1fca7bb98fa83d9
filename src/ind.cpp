#include "ind.hpp"

#include "embedded.hpp"
#include "guess.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::ind {

using text::concat;

namespace {

bool is_vowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

bool ends_in_i(std::string_view root) { return root.ends_with('i'); }

// A root of one syllable (one vowel letter: two are two syllables, as in
// ju-al) that starts with a single consonant (cat, bom, tes): meN- is then
// menge- (mengecat, mengetes).
bool is_monosyllable(std::string_view root) {
  if (root.size() < 2 || is_vowel(root[0]) || !is_vowel(root[1])) return false;
  std::size_t vowels = 0;
  for (char c : root) vowels += is_vowel(c) ? 1 : 0;
  return vowels == 1;
}

// The class guesser (data/ind/guess.tsv, tools/ind_guess.py): for a root
// in no table, whether its active verb is a ber- verb, as the source's
// roots with the same ending make it (variasi: bervariasi).
bool guessed_ber(std::string_view root) {
  static const guess::Table table(embedded::text("ind/guess.tsv"));
  const auto edits = table.edits_for(root);
  return !edits.empty() && edits[0] == "0:-ber";
}

}  // namespace

const lexicon::ColumnTable<kTags.size()>& overrides() {
  static const auto table = lexicon::parse_columns(embedded::text("ind/overrides.tsv"), kTags);
  return table;
}

std::string men_form(std::string_view root) {
  if (root.empty()) return "me";
  const char c = root[0];
  std::string_view rest = root.substr(1);
  const bool vowel_next = !rest.empty() && is_vowel(rest[0]);
  // One-syllable roots take menge- (mengecat, mengetes).
  if (is_monosyllable(root)) return concat("menge", root);
  switch (c) {
    case 'a': case 'e': case 'i': case 'o': case 'u': case 'g': case 'h':
      return concat("meng", root);
    case 'k': return concat("meng", vowel_next ? rest : root);
    case 'l': case 'm': case 'n': case 'r': case 'w': case 'y':
      return concat("me", root);
    // punya keeps its p: mempunyai.
    case 'p': return concat("mem", vowel_next && root != "punya" ? rest : root);
    case 'b': case 'f': case 'v': return concat("mem", root);
    case 's': return vowel_next ? concat("meny", rest) : concat("men", root);
    case 'c': case 'd': case 'j': case 'z': return concat("men", root);
    case 't': return concat("men", vowel_next ? rest : root);
    default: return concat("meng", root);
  }
}

std::string ber_form(std::string_view root) {
  if (root == "ajar") return "belajar";
  if (root.starts_with('r')) return concat("be", root);
  // ber- loses its r before the first syllable -er of four roots only:
  // bekerja, beternak, beserta, bepergian; elsewhere it stays (bercermin,
  // berderma, berperkara, bersertifikat).
  if (root == "kerja" || root == "ternak" || root == "serta" || root == "pergi") {
    return concat("be", root);
  }
  return concat("ber", root);
}

std::string ter_form(std::string_view root) {
  if (root.starts_with('r')) return concat("te", root);
  return concat("ter", root);
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // Lower-cased by the frame (kCase); a blank is no letter and is refused below.
  std::string root(text);
  if (root.empty()) return std::unexpected(Error{});
  bool letter = false;
  for (char32_t c : utf8::code_points(root)) {
    if (script::is_latin_letter(c)) letter = true;
    else if (c != U'-') return std::unexpected(Error{});
  }
  if (!letter) return std::unexpected(Error{});
  const auto& table = overrides();
  auto it = table.find(root);
  return Verb{std::move(root), it == table.end() ? nullptr : &it->second};
}

Table Table::build(const Verb& verb) {
  // Each cell from the row where it has one, else by rule, and meN- + root
  // made once for the three active cells.
  const std::string_view r = verb.root;
  auto cell = [&verb](Column column, auto&& rule) -> std::optional<std::string> {
    const auto i = static_cast<std::size_t>(column);
    if (verb.row && (*verb.row)[i]) return std::string(*(*verb.row)[i]);
    return rule();
  };
  std::string men;
  auto men_once = [&men, r]() -> const std::string& {
    if (men.empty()) men = men_form(r);
    return men;
  };
  const bool i = ends_in_i(r);
  std::optional<std::string> act_tr = cell(Column::act_tr, [&] { return concat(men_once(), "kan"); });
  std::optional<std::string> act_iter =
      cell(Column::act_iter, [&] { return i ? men_once() : concat(men_once(), "i"); });
  // The active verb: the meN- verb, or the ber- verb of a root that the
  // guesser says makes one (the table has the row of every root whose
  // verb the guess gets wrong).
  std::optional<std::string> act = cell(Column::act, [&] {
    if (guessed_ber(r)) return ber_form(r);
    men_once();
    return std::move(men);
  });
  std::string ter = ter_form(r);
  std::string ter_kan = concat(ter, "kan");
  return Table{
      verb.root,
      {std::move(act), std::move(act_tr), std::move(act_iter)},
      {cell(Column::pass, [r] { return concat("di", r); }),
       cell(Column::pass_tr, [r] { return concat("di", r, "kan"); }),
       cell(Column::pass_iter, [r, i] { return i ? concat("di", r) : concat("di", r, "i"); })},
      {std::move(ter), std::move(ter_kan), ber_form(r)},
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::root>("root").means("The root (kata dasar), as the verb is cited."),
    attribute<&Table::active>("active").means(
        "Active voice: [the active verb, meN-…-kan, meN-…-i]; the active verb is the meN- verb, "
        "or the ber- verb of a root that makes no meN- verb (berkeluarga); a cell is None where "
        "the override table says the root has no such form."),
    attribute<&Table::passive>("passive").means(
        "Passive voice: [di-, di-…-kan, di-…-i]; the first is ter- for a root whose passive is "
        "that (terbenam); a cell is None where the override table says the root has no such "
        "form."),
    attribute<&Table::derived>("derived").means(
        "Derived forms: [ter- (stative/accidental), ter-…-kan, ber- (intransitive)]."),
};

}  // namespace

// A root with a row of the override table, or a root of the source; a fully
// reduplicated root (jalan-jalan, lihat-lihat) is known when the root it
// repeats is.  The key is the root lower-cased, as the source spells it.
bool Language::known(const Verb& verb) {
  if (verb.row != nullptr) return true;
  const std::string_view root = verb.root;
  if (lexicon::attested("ind", root)) return true;
  const std::size_t half = root.size() / 2;
  if (root.size() % 2 == 1 && half > 0 && root[half] == '-' &&
      root.substr(0, half) == root.substr(half + 1)) {
    return lexicon::attested("ind", root.substr(0, half));
  }
  return false;
}

// The Latin alphabet a-z (é in a few loanwords' dictionary spelling) and
// the hyphen of reduplicated roots (jalan-jalan).
bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) || c == U'é' || c == U'É' || c == U'-';
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "IndonesianConjugation", "The conjugation table of one Indonesian verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ind
