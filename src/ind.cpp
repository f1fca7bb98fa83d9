#include "ind.hpp"

#include "embedded.hpp"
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

// The cell's usual spelling (the first of `productive`).
std::string first_candidate(std::string_view root, std::string_view tag) {
  using lexicon::features_of;
  if (tag == "V;ACT") return men_form(root);
  // The active transitive is meN-…-kan (menuliskan); the bare root + -kan
  // (tuliskan) is its imperative, one of the other spellings.
  if (tag == "V;ACT;TR" || tag == "V;ACT;CAUS" || tag == "V;ACT;APPL") {
    return concat(men_form(root), "kan");
  }
  if (tag == "V;ACT;ITER") {
    std::string men = men_form(root);
    return ends_in_i(root) ? men : concat(men, "i");
  }
  if (tag == "V;PASS") return concat("di", root);
  if (tag == "V;PASS;TR" || tag == "V;CAUS;PASS" || tag == "V;APPL;PASS") {
    return concat("di", root, "kan");
  }
  if (tag == "V;ITER;PASS") return ends_in_i(root) ? concat("di", root) : concat("di", root, "i");
  if (tag == "V;1;ACT" || tag == "V;ACT;PSS1S") return concat(men_form(root), "ku");
  if (tag == "V;2;ACT" || tag == "V;ACT;PSS2S") return concat(men_form(root), "mu");
  if (tag == "V;1;ACT;SG") return concat("ku", root);
  if (tag == "V;ACT;DEF") return concat(men_form(root), "nya");
  if (tag == "V;ACT;FOC") return concat(ber_form(root), "lah");
  if (tag == "V;DEF;PASS") return concat("di", root, "nya");
  if (tag == "V;FOC;PASS") return concat("di", root, "lah");
  return men_form(root);
}

const lexicon::CellMap kNoCells;

}  // namespace

const lexicon::GroupedTable& overrides() {
  static const lexicon::GroupedTable table =
      lexicon::parse_grouped_table(embedded::text("ind/overrides.tsv"));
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
    case 'p': return concat("mem", vowel_next ? rest : root);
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
  return concat("ber", root);
}

std::string ter_form(std::string_view root) {
  if (root.starts_with('r')) return concat("te", root);
  return concat("ter", root);
}

std::vector<std::string> productive(std::string_view root, std::string_view tag) {
  std::vector<std::string> out;
  out.push_back(first_candidate(root, tag));
  auto also = [&out](std::string form) {
    for (const std::string& f : out) {
      if (f == form) return;
    }
    out.push_back(std::move(form));
  };
  const lexicon::Features f = lexicon::features_of(tag);
  bool passive = false;
  for (std::size_t i = 0; i < f.size; ++i) passive = passive || f[i] == "PASS";
  if (tag == "V;ACT") {
    // Other verbs on the same root: causative memper-, intransitive ber-,
    // menge- of short roots, ter- of state.
    also(concat("memper", root));
    also(ber_form(root));
    also(concat("menge", root));
    also(ter_form(root));
    also(concat("berke", root, "an"));
  } else if (passive) {
    also(concat("diper", root));
    also(concat("diper", root, "kan"));
  } else {
    std::string men = men_form(root);
    for (std::string_view particle : {"ku", "mu", "nya", "lah", "kah"}) also(concat(men, particle));
    also(concat(men, "kan"));
    also(concat(root, "kan"));
    also(concat(root, "kanlah"));
  }
  return out;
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
  const lexicon::GroupedTable& table = overrides();
  auto it = table.find(root);
  const lexicon::CellMap* cells = it == table.end() ? &kNoCells : &it->second;
  return Verb{std::move(root), cells};
}

std::optional<std::string> Verb::form(std::string_view tag) const {
  return lexicon::override_or_rule(*cells, tag, [this](std::string_view t) {
    return std::optional<std::string>(first_candidate(root, t));
  });
}

Table Table::build(const Verb& verb) {
  // The cells of first_candidate, each built only where the row gives none,
  // and meN- + root made once for the three active cells.
  const std::string_view r = verb.root;
  const lexicon::CellMap& cells = *verb.cells;
  auto cell = [&cells](std::string_view tag, auto&& rule) -> std::optional<std::string> {
    if (const std::string_view* given = lexicon::find_cell(cells, tag)) return std::string(*given);
    return rule();
  };
  std::string men;
  auto men_once = [&men, r]() -> const std::string& {
    if (men.empty()) men = men_form(r);
    return men;
  };
  const bool i = ends_in_i(r);
  std::optional<std::string> act_tr = cell("V;ACT;TR", [&] { return concat(men_once(), "kan"); });
  std::optional<std::string> act_iter =
      cell("V;ACT;ITER", [&] { return i ? men_once() : concat(men_once(), "i"); });
  std::optional<std::string> act = cell("V;ACT", [&] {
    men_once();
    return std::move(men);
  });
  std::string ter = ter_form(r);
  std::string ter_kan = concat(ter, "kan");
  return Table{
      verb.root,
      {std::move(act), std::move(act_tr), std::move(act_iter)},
      {cell("V;PASS", [r] { return concat("di", r); }),
       cell("V;PASS;TR", [r] { return concat("di", r, "kan"); }),
       cell("V;ITER;PASS", [r, i] { return i ? concat("di", r) : concat("di", r, "i"); })},
      {std::move(ter), std::move(ter_kan), ber_form(r)},
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::root>("root").means("The root (kata dasar), as the verb is cited."),
    attribute<&Table::active>("active").means(
        "Active voice: [meN-, meN-…-kan, meN-…-i]; a cell is None where the override table says "
        "the root has no such form."),
    attribute<&Table::passive>("passive").means(
        "Passive voice: [di-, di-…-kan, di-…-i]; a cell is None where the override table says the "
        "root has no such form."),
    attribute<&Table::derived>("derived").means(
        "Derived forms: [ter- (stative/accidental), ter-…-kan, ber- (intransitive)]."),
};

}  // namespace

// A root with a row of the override table, or a root of the source; a fully
// reduplicated root (jalan-jalan, lihat-lihat) is known when the root it
// repeats is.  The key is the root lower-cased, as the source spells it.
bool Language::known(const Verb& verb) {
  if (verb.cells != &kNoCells) return true;
  const std::string_view root = verb.root;
  if (lexicon::attested("ind", root)) return true;
  const std::size_t half = root.size() / 2;
  if (root.size() % 2 == 1 && half > 0 && root[half] == '-' &&
      root.substr(0, half) == root.substr(half + 1)) {
    return lexicon::attested("ind", root.substr(0, half));
  }
  return false;
}

// The Latin alphabet (loanwords may carry accents: é) and the hyphen of
// reduplicated roots (jalan-jalan).
bool Language::writes(char32_t c) { return script::is_latin_letter(c) || c == U'-'; }

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "IndonesianConjugation", "The conjugation table of one Indonesian verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ind
