#include "cym.hpp"

#include "embedded.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::cym {

using text::concat;

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::verbal_noun>("verbal_noun").means(
        "The verbal noun, by which a Welsh verb is cited."),
    attribute<&Table::present>("present").means(
        "Literary present (also future): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, impersonal]; a cell is "
        "None where neither the override table nor the stem rule gives it."),
    attribute<&Table::imperfect>("imperfect").means(
        "Literary imperfect (also conditional): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, impersonal]; a "
        "cell is None where neither the override table nor the stem rule gives it."),
    attribute<&Table::preterite>("preterite").means(
        "Literary preterite (simple past): [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, impersonal]; a cell is "
        "None where neither the override table nor the stem rule gives it."),
    attribute<&Table::pluperfect>("pluperfect").means(
        "Literary pluperfect: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, impersonal]; a cell is None where "
        "neither the override table nor the stem rule gives it."),
    attribute<&Table::subjunctive>("subjunctive").means(
        "Literary present subjunctive: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl, impersonal]; a cell is None "
        "where neither the override table nor the stem rule gives it."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [2sg, 3sg, 1pl, 2pl, 3pl, impersonal]; a cell is None where neither the "
        "override table nor the stem rule gives it."),
    attribute<&Table::participle>("participle").means(
        "Past participle (verbal adjective) in -edig; None where neither the override table nor "
        "the stem rule gives it."),
};

constexpr std::u32string_view kVowels = U"aeiouwyâêîôûŵŷàèìòùáéíóúäëïöü";

bool is_vowel(char32_t c) { return script::one_of(c, kVowels); }

const lexicon::CellMap kNoCells;

// The endings of each table by person: 1sg, 2sg, 3sg, 1pl, 2pl, 3pl,
// impersonal.  The imperative has no 1sg (nullopt).
using Endings = std::array<std::optional<std::string_view>, 7>;
constexpr Endings kPrs = {"af", "i", "", "wn", "wch", "ant", "ir"};
constexpr Endings kIpf = {"wn", "it", "ai", "em", "ech", "ent", "id"};
constexpr Endings kPst = {"ais", "aist", "odd", "asom", "asoch", "asant", "wyd"};
constexpr Endings kPpf = {"aswn", "asit", "asai", "asem", "asech", "asent", "asid"};
constexpr Endings kSbjv = {"wyf", "ych", "o", "om", "och", "ont", "er"};
constexpr Endings kImp = {std::nullopt, "", "ed", "wn", "wch", "ent", "er"};

// The stem of a one-syllable verb in a plain a (can-, tal-, car-, gall-,
// lladd-) takes e before -i, -ir, -id, -ais, -aist, -wch and -ych: ceni,
// cenir, cenid, cenais, cenaist, cenwch, cenych (but canit).  Empty when the stem is of another shape.
std::string affect(std::string_view stem) {
  std::size_t vowel = std::string_view::npos;
  std::size_t groups = 0;
  bool in = false;
  for (std::size_t i = 0; i < stem.size();) {
    utf8::Decoded d = utf8::decode(stem, i);
    bool v = is_vowel(d.code_point);
    if (v && !in) ++groups;
    if (v) vowel = (in || d.code_point != U'a') ? std::string_view::npos : i;
    in = v;
    i += d.length;
  }
  if (groups != 1 || vowel == std::string_view::npos || in) return {};
  if (vowel + 1 < stem.size() && is_vowel(static_cast<unsigned char>(stem[vowel + 1]))) return {};
  return concat(stem.substr(0, vowel), "e", stem.substr(vowel + 1));
}

std::size_t syllables(std::string_view word) {
  std::size_t n = 0;
  bool in = false;
  for (char32_t c : utf8::code_points(word)) {
    bool v = is_vowel(c);
    if (v && !in) ++n;
    in = v;
  }
  return n;
}

// A doubled n or r at the end of a stem is written single when the stress
// moves past it (plannu: planasom, cynnau: cyneuaf).
std::string_view single(std::string_view stem) {
  if (stem.ends_with("nn") || stem.ends_with("rr")) return stem.substr(0, stem.size() - 1);
  return stem;
}

}  // namespace

// The stem of the rules, from the shape of the verbal noun: a final vowel
// dropped (dysgu -> dysg, cofio -> cofi), but not the diphthong -ae
// (chwarae); -ndo and -ddo take -aw (gwrandaw, addaw); -hau and -áu keep a
// stressed a (mwynha, casa); another -au becomes eu (dechreu, cyneu); the endings -ed,
// -eg and -yd of longer verbal nouns fall (cerdded -> cerdd, clywed ->
// clyw, rhedeg -> rhed, dychwelyd -> dychwel) and -ian leaves an i-stem
// (loncian -> lonci).
void guess_stem(Verb& verb) {
  const std::string_view vn = verb.verbal_noun;
  verb.stem = std::string(cym::stem(vn));
  // A verbal noun that is one vowel keeps it as its stem: no cell is empty.
  if (verb.stem.empty()) verb.stem = verb.verbal_noun;
  const std::size_t n = syllables(vn);
  // chwarae keeps its diphthong: chwaraeaf, chwaraeodd
  if (vn.ends_with("ae")) verb.stem = verb.verbal_noun;
  if (n < 2) return;
  if (vn.ends_with("hau")) {
    verb.stem = std::string(vn.substr(0, vn.size() - 1));
    verb.shape = Verb::Shape::kStressedA;
  } else if (vn.ends_with("áu")) {
    verb.stem = concat(vn.substr(0, vn.size() - std::string_view("áu").size()), "a");
    verb.shape = Verb::Shape::kStressedA;
    verb.circumflex = true;
  } else if (vn.ends_with("au")) {
    verb.stem = concat(single(vn.substr(0, vn.size() - 2)), "eu");
    verb.shape = Verb::Shape::kEu;
  } else if (vn.ends_with("ndo") || vn.ends_with("ddo")) {
    // gwrando -> gwrandaw, addo -> addaw
    verb.stem = concat(vn.substr(0, vn.size() - 1), "aw");
  } else if (vn.ends_with("ian")) {
    verb.stem = std::string(vn.substr(0, vn.size() - 2));
  } else if ((vn.ends_with("ed") || vn.ends_with("eg") || vn.ends_with("yd"))) {
    std::string_view rest = vn.substr(0, vn.size() - 2);
    // amgyffred keeps its ending: only after d, w, f, i, l, n does it fall
    const char last = rest.empty() ? 0 : rest.back();
    if (std::string_view("dwfiln").find(last) != std::string_view::npos) {
      verb.stem = std::string(rest);
    }
  }
}

const lexicon::RowTable& overrides() {
  static const lexicon::RowTable table =
      lexicon::parse_row_table(embedded::text("cym/overrides.tsv"), kTags);
  return table;
}

std::string_view stem(std::string_view word) {
  if (word.empty()) return word;
  utf8::Decoded last = utf8::decode_before(word, word.size());
  if (is_vowel(last.code_point)) return word.substr(0, word.size() - last.length);
  return word;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const lexicon::RowTable& table = overrides();
  std::string_view trimmed = unicode::trim(text);
  // The word as written when the table lists it, else lower-cased (Dysgu
  // is dysgu).
  std::string word(trimmed);
  auto row = table.find(word);
  if (row == table.end()) {
    word = unicode::to_lower(trimmed);
    row = table.find(word);
  }
  if (word.empty() || unicode::has_white_space(word)) return std::unexpected(Error{});
  Verb verb{std::move(word), row != table.end() ? &row->second : &kNoCells, {}, {}};
  guess_stem(verb);
  verb.affected = affect(verb.stem);
  return verb;
}

std::optional<std::string> Verb::form(std::string_view tag) const {
  return lexicon::override_or_rule(*cells, tag, [this](std::string_view t) { return rule(t); });
}

std::optional<std::string> Verb::rule(std::string_view tag) const {
  if (tag == "V;V.MSDR") return verbal_noun;
  if (tag == "V;V.PTCP") {
    if (shape == Shape::kStressedA) return concat(stem.substr(0, stem.size() - 1), "edig");
    return concat(single(stem), "edig");
  }
  if (!tag.starts_with("V;LIT;")) return std::nullopt;
  const Endings* endings = tag.ends_with("IMP")                ? &kImp
                           : tag.ends_with("SBJV")             ? &kSbjv
                           : tag.find("IND;PST;PFV") != tag.npos ? &kPpf
                           : tag.ends_with("IND;PST")          ? &kPst
                           : tag.ends_with("IND;IPFV")         ? &kIpf
                           : tag.ends_with("IND;PRS")          ? &kPrs
                                                               : nullptr;
  if (!endings) return std::nullopt;
  const lexicon::Features parts = lexicon::features_of(tag);
  int index;
  if (parts[2] == "4") {
    index = 6;
  } else {
    if (parts.size < 4) return std::nullopt;
    const int person = parts[2] == "1" ? 0 : parts[2] == "2" ? 1 : parts[2] == "3" ? 2 : -1;
    if (person < 0) return std::nullopt;
    index = person + (parts[3] == "SG" ? 0 : 3);
  }
  const std::optional<std::string_view> found = (*endings)[index];
  if (!found) return std::nullopt;
  std::string_view ending = *found;
  // A stem in i (cofio -> cofi) takes no second i (cofir, cofit), and the
  // empty endings become a (cofia).
  if (stem.ends_with("i")) {
    if (ending.starts_with("i")) ending.remove_prefix(1);
    else if (ending.empty()) ending = "a";
  }
  if (shape == Shape::kStressedA) return stressed_a(ending);
  if (shape == Shape::kEu && ending.empty()) return verbal_noun;
  const bool affecting = !affected.empty() &&
                         (ending == "i" || ending == "ir" || ending == "id" || ending == "ych" ||
                          ending == "wch" || ending == "ais" || ending == "aist");
  std::string_view base = affecting ? std::string_view(affected) : std::string_view(stem);
  if (ending.starts_with("as")) base = single(base);
  return concat(base, ending);
}

// A stem in stressed a (mwynha-, casa-) meets the ending: a + a is one a
// (mwynhaf, mwynhasom), long in -ânt and -âi (and -âf after á: casâf);
// before i, y and -wch the a turns e (mwynhei, mwynheir, mwynheais,
// mwynheych, mwynhewch), though -it keeps it (mwynhait).
std::string Verb::stressed_a(std::string_view ending) const {
  const std::string_view s = stem;
  const std::string_view before = s.substr(0, s.size() - 1);
  if (ending == "af") return concat(before, circumflex ? "âf" : "af");
  if (ending == "ant") return concat(before, "ânt");
  if (ending == "ai") return concat(before, "âi");
  if (ending == "ais" || ending == "aist") return concat(before, "e", ending);
  if (ending.starts_with("a")) return concat(s, ending.substr(1));
  if (ending == "i" || ending == "ir" || ending == "id" || ending == "wch" || ending == "ych") {
    return concat(before, "e", ending);
  }
  if (ending.empty() && circumflex) return concat(before, "â");
  return concat(s, ending);
}

Table Table::build(const Verb& verb) {
  auto form = [&verb](std::string_view tag) { return verb.form(tag); };
  return Table{
      verb.verbal_noun,
      lexicon::cells<kPresent>(kTags, form),
      lexicon::cells<kImperfect>(kTags, form),
      lexicon::cells<kPreterite>(kTags, form),
      lexicon::cells<kPluperfect>(kTags, form),
      lexicon::cells<kSubjunctive>(kTags, form),
      lexicon::cells<kImperative>(kTags, form),
      verb.form("V;V.PTCP"),
  };
}

bool Language::writes(char32_t c) {
  // The Welsh alphabet is written with the Latin letters (j, k, q, v, x, z
  // in loans) and the vowels a e i o u w y with circumflex, grave, acute and
  // diaeresis; apostrophe and hyphen occur in compounds.
  static constexpr std::u32string_view kMarked =
      U"âêîôûŵŷàèìòùẁỳáéíóúẃýäëïöüẅÿÂÊÎÔÛŴŶÀÈÌÒÙẀỲÁÉÍÓÚẂÝÄËÏÖÜẄŸ'-\u2019";
  return script::is_basic_latin_letter(c) || script::one_of(c, kMarked);
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "WelshConjugation", "The conjugation table of one Welsh verb.", kAttributes);
  return spec;
}

}  // namespace zelvo::cym
