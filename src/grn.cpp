#include "grn.hpp"

#include <vector>

#include "embedded.hpp"
#include "lexicon.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::grn {

using text::concat;

namespace {

constexpr char32_t kCombiningAcute = 0x0301;
constexpr char32_t kCombiningTilde = 0x0303;

// The lemma as the class table writes it: the puso as "'" (’ ‘ `, ʼ and
// the saltillo letters Ꞌ ꞌ, as keyboards give it, are read as it).  The citation comes composed (NFC),
// as the table writes its tilde and acute vowels; g̃ has no composed form
// and keeps its combining tilde.
bool is_typed_puso(char32_t c) {
  return c == U'\u2019' || c == U'\u2018' || c == U'`' || c == U'\u02BC' || c == U'\uA78B' ||
         c == U'\uA78C';
}

std::string normalise(std::string_view word) {
  std::string out;
  out.reserve(word.size());
  for (char32_t c : utf8::code_points(word)) {
    if (is_typed_puso(c)) c = U'\'';
    utf8::append(out, c);
  }
  return out;
}

// Nasal harmony of a verb without a line: a nasal vowel (ã ẽ ĩ õ ũ ỹ, g̃)
// or a nasal consonant (m, n, ñ, and the prenasalised mb, nd, ng, nt)
// anywhere in the stem makes its prefixes nasal (ñaporandu, ñamba'apo),
// since nasality spreads leftwards through the word.
bool sounds_nasal(std::string_view lemma) {
  for (char32_t c : utf8::code_points(lemma)) {
    if (script::one_of(c, U"ãẽĩõũỹñmn") || c == kCombiningTilde) return true;
  }
  return false;
}

// Slot index 0..6 of a person and plural flag.
int slot_of(Person person, bool plural) {
  switch (person) {
    case Person::first:
      return plural ? 3 : 0;
    case Person::first_exclusive:
      return 4;
    case Person::second:
      return plural ? 5 : 1;
    case Person::third:
      return plural ? 6 : 2;
  }
  return 0;
}

constexpr std::string_view kIndicative[7] = {"a", "re", "o", "ja", "ro", "pe", "o"};
constexpr std::string_view kHortative[7] = {"ta", "tere", "to", "taja", "toro", "tape", "to"};

std::string_view prefix(Mood mood, int slot, bool nasal) {
  switch (mood) {
    case Mood::indicative:
      return slot == 3 && nasal ? "ña" : kIndicative[slot];
    case Mood::hortative:
      return slot == 3 && nasal ? "taña" : kHortative[slot];
    case Mood::imperative:
      return slot == 1 ? "e" : slot == 5 ? "pe" : "";
  }
  return "";
}

}  // namespace

std::pair<Family, bool> parse_class(std::string_view text) {
  if (text == "h") return {Family::h, false};
  std::size_t dash = text.find('-');
  std::string_view first = text.substr(0, dash);
  std::string_view second =
      dash == std::string_view::npos ? std::string_view() : text.substr(dash + 1);
  std::size_t next = second.find('-');
  if (next != std::string_view::npos) second = second.substr(0, next);
  return {first == "aireal" ? Family::aireal : Family::areal, second == "nasal"};
}

const std::unordered_map<std::string_view, std::pair<Family, bool>>& classes() {
  static const auto table = [] {
    std::unordered_map<std::string_view, std::pair<Family, bool>> map;
    lexicon::for_each_line(embedded::text("grn/classes.tsv"), [&](std::string_view line) {
      if (line.starts_with("lemma\t")) return;
      const std::vector<std::string_view> f = lexicon::split_fields(line);
      map.insert_or_assign(f[0], parse_class(f.size() > 1 ? f[1] : std::string_view()));
    });
    return map;
  }();
  return table;
}

namespace {

const lexicon::ColumnTable<kTags.size()>& irregular() {
  static const auto table = lexicon::parse_columns(embedded::text("grn/lexicon.tsv"), kTags);
  return table;
}

}  // namespace

std::expected<Verb, Error> Verb::from_lemma(std::string_view text) {
  // Lower-cased (kCase) and composed by the frame.
  if (text.empty() || text.find(' ') != std::string_view::npos) return std::unexpected(Error{});
  Verb v;
  v.lemma = normalise(text);
  const auto& table = classes();
  if (auto it = table.find(v.lemma); it != table.end()) {
    v.in_table = true;
    v.family = it->second.first;
    v.nasal = it->second.second;
  } else {
    // A verb without a line: areal, or h when it begins with the puso
    // ('u, 'a); nasal or oral by its sounds.
    v.family = v.lemma.starts_with('\'') ? Family::h : Family::areal;
    v.nasal = sounds_nasal(v.lemma);
  }
  const auto& forms = irregular();
  if (auto it = forms.find(v.lemma); it != forms.end()) {
    v.row = &it->second;
    v.in_table = true;
  }
  return v;
}

namespace {

// What a voice puts around the stem: the body is lead + voice prefix + tail
// + stem (T, the aireal "i", is the lead or the tail by voice), the person
// prefix takes the harmony `nasal`, and the h rule may apply.
struct VoiceShape {
  std::string_view lead, voice_prefix, tail;
  bool nasal;
  bool h_rule;
};

VoiceShape shape(const Verb& v, Voice voice) {
  const std::string_view t = v.family == Family::aireal ? "i" : "";
  switch (voice) {
    case Voice::plain:
      return {t, "", "", v.nasal, true};
    case Voice::passive:
      return {"", v.nasal ? "ñe" : "je", "", v.nasal, false};
    case Voice::reciprocal:
      return {"", v.nasal ? "ño" : "jo", t, v.nasal, true};
    case Voice::coactive:
      return {t, v.nasal ? "mo" : "mbo", "", true, true};
    case Voice::objective:
      return {t, "ro", "", v.nasal, true};
  }
  return {"", "", "", v.nasal, true};
}

std::string body(const Verb& v, const VoiceShape& s) {
  // The stem of an h verb always begins with the puso.
  const std::string_view apostrophe = v.family == Family::h && !v.lemma.starts_with('\'') ? "'" : "";
  return concat(s.lead, s.voice_prefix, s.tail, apostrophe, v.lemma);
}

// The cell of one slot from its voice's body, written into `out`; left
// empty where the form does not exist.
void cell(const Verb& v, Voice voice, const VoiceShape& s, std::string_view body, Mood mood,
          int slot, std::optional<std::string>& out) {
  if (voice == Voice::reciprocal && slot < 3) return;
  if (mood == Mood::imperative && slot != 1 && slot != 5) return;
  const bool h = s.h_rule && v.family == Family::h &&
                 ((mood == Mood::indicative && (slot == 0 || slot == 2 || slot == 6)) ||
                  (mood == Mood::imperative && slot == 1));
  const std::string_view person = prefix(mood, slot, s.nasal);
  std::string& form = out.emplace();
  form.reserve((h ? 1 : 0) + person.size() + body.size());
  if (h) form += 'h';
  form.append(person).append(body);
}

}  // namespace

std::optional<std::string> Verb::form(Voice voice, Mood mood, Person person, bool plural) const {
  const int slot = slot_of(person, plural);
  if (row && voice == Voice::plain) {
    const std::optional<std::string_view>& own =
        mood == Mood::indicative   ? (*row)[slot]
        : mood == Mood::hortative  ? (*row)[7 + slot]
        : slot == 1                ? (*row)[14]
        : slot == 5                ? (*row)[15]
                                   : std::optional<std::string_view>();
    if (own) return std::string(*own);
  }
  const VoiceShape s = shape(*this, voice);
  std::optional<std::string> out;
  cell(*this, voice, s, body(*this, s), mood, slot, out);
  return out;
}

Table Table::build(const Verb& verb) {
  // Each voice's body is made once; a cell is then the person prefix + body.
  Table t;
  t.stem = verb.lemma;
  auto row = [&](std::array<std::optional<std::string>, 7>& out, Voice voice, Mood mood,
                 const VoiceShape& s, std::string_view b) {
    for (int i = 0; i < 7; ++i) cell(verb, voice, s, b, mood, i, out[i]);
  };
  const VoiceShape plain = shape(verb, Voice::plain);
  const std::string plain_body = body(verb, plain);
  row(t.indicative, Voice::plain, Mood::indicative, plain, plain_body);
  row(t.hortative, Voice::plain, Mood::hortative, plain, plain_body);
  row(t.imperative, Voice::plain, Mood::imperative, plain, plain_body);
  if (verb.row) {
    // An irregular verb's own person forms replace the rules' ones.
    const Columns& c = *verb.row;
    for (std::size_t i = 0; i < 7; ++i) {
      if (c[i]) t.indicative[i] = std::string(*c[i]);
      if (c[7 + i]) t.hortative[i] = std::string(*c[7 + i]);
    }
    if (c[14]) t.imperative[1] = std::string(*c[14]);
    if (c[15]) t.imperative[5] = std::string(*c[15]);
  }
  for (auto [voice, out] : {std::pair{Voice::passive, &t.passive},
                            std::pair{Voice::reciprocal, &t.reciprocal},
                            std::pair{Voice::coactive, &t.coactive},
                            std::pair{Voice::objective, &t.objective}}) {
    const VoiceShape s = shape(verb, voice);
    row(*out, voice, Mood::indicative, s, body(verb, s));
  }
  return t;
}

// A lemma of the class table, looked up as it writes lemmas (lower case,
// NFC, the puso as ').  Guaraní has no public paradigms, so the table is all
// there is; a verb whose family and harmony were guessed is not known.
bool Language::known(const Verb& verb) { return verb.in_table; }

// Guaraní is written in Latin letters with the tilde vowels (ã ẽ ĩ õ ũ ỹ),
// ñ, g̃ and the acute of stress, precomposed or with a combining tilde or
// acute, and the puso ' (also typed ’ ‘ ` ʼ, or as the saltillo Ꞌ ꞌ).
bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) || script::one_of(c, U"ãẽĩõũỹáéíóúýñÃẼĨÕŨỸÁÉÍÓÚÝÑ") ||
         c == U'\'' || is_typed_puso(c) || c == kCombiningTilde || c == kCombiningAcute;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::indicative>("indicative").means(
        "Indicative (areal person prefixes): "
        "[1sg, 2sg, 3sg, 1pl inclusive, 1pl exclusive, 2pl, 3pl]."),
    attribute<&Table::hortative>("hortative").means(
        "Hortative (t- + indicative: \"let me/us...\"): "
        "[1sg, 2sg, 3sg, 1pl inclusive, 1pl exclusive, 2pl, 3pl]."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [1sg, 2sg, 3sg, 1pl inclusive, 1pl exclusive, 2pl, 3pl]; None outside the "
        "second person."),
    attribute<&Table::passive>("passive").means(
        "Passive/reflexive voice (je-/ñe-), indicative: "
        "[1sg, 2sg, 3sg, 1pl inclusive, 1pl exclusive, 2pl, 3pl]."),
    attribute<&Table::reciprocal>("reciprocal").means(
        "Reciprocal voice (jo-/ño-), indicative: "
        "[1sg, 2sg, 3sg, 1pl inclusive, 1pl exclusive, 2pl, 3pl]; None in the singular."),
    attribute<&Table::coactive>("coactive").means(
        "Coactive voice (the causative with mbo-/mo-: \"make do\"), indicative: "
        "[1sg, 2sg, 3sg, 1pl inclusive, 1pl exclusive, 2pl, 3pl]."),
    attribute<&Table::objective>("objective").means(
        "Objective voice (the sociative causative with ro-: \"make do along with oneself\"), "
        "indicative: [1sg, 2sg, 3sg, 1pl inclusive, 1pl exclusive, 2pl, 3pl]."),
    attribute<&Table::stem>("stem").means(
        "The bare stem, as the verb is cited (guata, the 3sg indicative being oguata)."),
};

}  // namespace

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "GuaraniConjugation", "The conjugation table of one Guaraní verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::grn
