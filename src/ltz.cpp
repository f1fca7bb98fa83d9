#include "ltz.hpp"

#include <algorithm>

#include "python/record.hpp"

#include "embedded.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::ltz {

using text::concat;

namespace {

// An infinitive the weak rules can read: -en or -ën after at least one
// letter (a bare "en" or "ën" would leave an empty stem).
bool has_ending(std::string_view word) {
  return (word.ends_with("en") || word.ends_with("ën")) && utf8::length(word) > 2;
}

// Infinitives whose participle takes no ge-: an unstressed prefix (bezuelen
// -> bezuelt, verkafen, erzielen, zerbriechen, entdecken, empfänken,
// mëssverstoen, gewannen) or the loan ending -éieren (studéiert).
bool without_ge(std::string_view word) {
  if (word.size() >= 7 && word.ends_with("éieren")) return true;
  for (std::string_view prefix : {"be", "ver", "er", "zer", "ent", "emp", "miss", "ge"}) {
    if (word.starts_with(prefix)) return true;
  }
  return false;
}

// Separable prefixes that a verb without a row is split at, so that ge-
// stands between prefix and verb (opraumen -> opgeraumt): the longest that
// leaves an infinitive of four letters or more beginning with a consonant,
// with a vowel before its -en and no loan in -éieren (operéieren, notéieren stay whole). an- and un-
// are left out: before most consonants they are written a- and u- (amaachen,
// ukucken), and a word in ant- or unt- is seldom one of them (antwerten).
std::string_view separable_prefix(std::string_view word) {
  static constexpr std::string_view kSeparable[] = {
      "op", "of", "aus", "mat", "no", "bei", "zou", "zréck", "zeréck", "ewech",
      "fort", "eran", "eraus", "erop", "erof", "eriwwer", "duerno"};
  // Every prefix begins with one of these letters: most verbs need no scan.
  if (word.empty() || std::string_view("abdefmnoz").find(word[0]) == std::string_view::npos) {
    return {};
  }
  std::string_view best;
  for (std::string_view p : kSeparable) {
    if (!word.starts_with(p) || p.size() <= best.size()) continue;
    std::string_view rest = word.substr(p.size());
    if (utf8::length(rest) < 4 || !has_ending(rest) || rest.ends_with("éieren") ||
        std::string_view("aeiouäëéö").find(rest[0]) != std::string_view::npos ||
        static_cast<unsigned char>(rest[0]) >= 0x80) {
      continue;
    }
    // notzen is no no- + tzen: the rest needs a vowel before its -en.
    std::string_view root = utf8::drop_last_chars(rest, 2);
    bool vowel = false;
    for (char32_t c : utf8::code_points(root)) {
      vowel = vowel || std::u32string_view(U"aeiouäëéöüy").find(c) != std::u32string_view::npos;
    }
    if (!vowel) continue;
    best = p;
  }
  return best;
}

}  // namespace

const std::unordered_map<std::string_view, Columns>& override_columns() {
  static const auto table = lexicon::parse_columns(embedded::text("ltz/overrides.tsv"), kTags);
  return table;
}

std::string plus_t(std::string_view text) {
  if (text.ends_with("t")) return std::string(text);
  return concat(text, "t");
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const auto& table = override_columns();
  // The frame hands the citation lower-cased (Spillen is spillen): no
  // Luxembourgish infinitive is written with a capital.
  if (text.empty() || text.find(' ') != std::string_view::npos) return std::unexpected(Error{});
  std::string word(text);
  auto row = table.find(word);
  const bool key = row != table.end();
  if (!key && !has_ending(word)) return std::unexpected(Error{});
  const std::size_t stem_size =
      has_ending(word) ? utf8::drop_last_chars(word, 2).size() : std::string::npos;
  const std::size_t prefix_size =
      stem_size == std::string::npos ? 0 : separable_prefix(word).size();
  return Verb{std::move(word), key ? &row->second : nullptr, stem_size, prefix_size};
}

std::optional<std::string> Verb::form_at(std::size_t column) const {
  if (row && (*row)[column]) return std::string(*(*row)[column]);
  return rule(column);
}

namespace {

// The columns of kTags.
enum Column : std::size_t {
  kNfin, kSg1, kSg2, kSg3, kPl1, kPl2, kPl3, kImp2Sg, kImp2Pl, kPtcpPst,
};
static_assert(kTags[kNfin] == "V;NFIN" && kTags[kSg2] == "V;IND;PRS;SG;2" &&
              kTags[kImp2Sg] == "V;IMP;2;SG" && kTags[kPtcpPst] == "V.PTCP;PST" &&
              kPtcpPst + 1 == kTags.size());

}  // namespace

std::optional<std::string> Verb::rule(std::size_t column) const {
  if (stem_size == std::string::npos) return std::nullopt;
  // A separable verb without a row: the verb after the prefix, with a row
  // or by rule, and the prefix written before each of its forms.
  if (prefix_size != 0) {
    const std::string_view prefix = std::string_view(infinitive).substr(0, prefix_size);
    std::expected<Verb, Error> rest = from_infinitive(infinitive.substr(prefix_size));
    if (rest) {
      std::optional<std::string> form = rest->form_at(column);
      if (form) return concat(prefix, *form);
      return form;
    }
  }
  const std::string_view stem = std::string_view(infinitive).substr(0, stem_size);
  // A stem in a consonant + n takes an e before it where no vowel follows:
  // rechnen -> du rechens, hie rechent, gerechent, rechen!
  const std::size_t n = stem.size();
  if (n >= 3 && stem.back() == 'n' && std::string_view("aeiounrl").find(stem[n - 2]) ==
                                          std::string_view::npos &&
      static_cast<unsigned char>(stem[n - 2]) < 0x80) {
    const std::string_view head = stem.substr(0, n - 1);
    switch (column) {
      case kSg2: return concat(head, "ens");
      case kSg3: case kPl2: case kImp2Pl: return concat(head, "ent");
      case kImp2Sg: return concat(head, "en");
      case kPtcpPst:
        if (without_ge(infinitive)) return concat(head, "ent");
        return concat("ge", head, "ent");
      default: break;
    }
  }
  switch (column) {
    case kNfin: case kSg1: case kPl1: case kPl3:
      return infinitive;
    case kSg2:
      // du danz, du liss: the s of the ending merges with a stem's s or z.
      if (stem.ends_with("s") || stem.ends_with("z")) return std::string(stem);
      return concat(stem, "s");
    case kSg3: case kPl2: case kImp2Pl:
      return plus_t(stem);
    case kImp2Sg:
      return std::string(stem);
    case kPtcpPst:
      if (without_ge(infinitive)) return plus_t(stem);
      return plus_t(concat("ge", stem));
  }
  return std::nullopt;
}

Table Table::build(const Verb& verb) {
  auto at = [&verb](std::size_t column) { return verb.form_at(column); };
  return Table{
      verb.infinitive,
      lexicon::cells_at<kPresent>(kTags, at),
      lexicon::cells_at<kImperative>(kTags, at),
      verb.form_at(kPtcpPst),
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means("The infinitive, as the verb is cited."),
    attribute<&Table::present>("present").means(
        "Present: [ech, du, hien/hatt/et, mir, dir, si]; a cell is None where the verb lacks it."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [2sg, 2pl]; a cell is None where the verb lacks it."),
    attribute<&Table::past_participle>("past_participle").means(
        "Past participle (used with hunn or sinn to form the perfect); None where the verb lacks "
        "it."),
};

}  // namespace

// The Latin alphabet a-z with the accents of Luxembourgish spelling (é ë ä)
// and those of its French and German loans (è ê ï ô û ç ö ü), capitals
// folded by the analyser, and the hyphen.
bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) || script::one_of(c, U"äëéèêïôûçöüÄËÉÈÊÏÔÛÇÖÜ") ||
         c == U'-';
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "LuxembourgishConjugation",
      "The conjugation table of one Luxembourgish verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::ltz
