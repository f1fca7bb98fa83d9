#include "glg.hpp"

#include "cased_key.hpp"
#include "embedded.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

#include <algorithm>
#include <utility>

namespace zelvo::glg {

using text::assign_concat;
using text::concat;

namespace {

// The cells of the table in the order of its fields, the person rows in the
// order 1sg 2sg 3sg 1pl 2pl 3pl.
#define ZELVO_GLG_ROW(t) t ";1;SG", t ";2;SG", t ";3;SG", t ";1;PL", t ";2;PL", t ";3;PL"
constexpr std::array<std::string_view, 67> kTableTags = {
    "V;GER", "V;PTCP;MASC;SG", "V;PTCP;FEM;SG", "V;PTCP;MASC;PL", "V;PTCP;FEM;PL",
    ZELVO_GLG_ROW("V;IND;PRS"), ZELVO_GLG_ROW("V;IND;IPFV"), ZELVO_GLG_ROW("V;IND;PRET"),
    ZELVO_GLG_ROW("V;IND;PLUP"), ZELVO_GLG_ROW("V;IND;FUT"), ZELVO_GLG_ROW("V;COND"),
    ZELVO_GLG_ROW("V;SBJV;PRS"), ZELVO_GLG_ROW("V;SBJV;PST"), ZELVO_GLG_ROW("V;SBJV;FUT"),
    ZELVO_GLG_ROW("V;INF"),
    "V;IMP;2;SG", "V;IMP;2;PL",
};
#undef ZELVO_GLG_ROW

// The cells of each field of the table.
constexpr std::size_t kGerund = 0;
constexpr lexicon::TagRange kParticiple{1, 4}, kPresent{5, 6}, kImperfect{11, 6},
    kPreterite{17, 6}, kPluperfect{23, 6}, kFuture{29, 6}, kConditional{35, 6},
    kPresentSubjunctive{41, 6}, kImperfectSubjunctive{47, 6}, kFutureSubjunctive{53, 6},
    kPersonalInfinitive{59, 6}, kImperative{65, 2};

}  // namespace

namespace detail {

enum Conj { kAr, kEr, kIr };

// Six endings per tense key (1sg 2sg 3sg 1pl 2pl 3pl) for -ar, -er, -ir.
struct Tense {
  std::string_view key;
  std::array<std::array<std::string_view, 6>, 3> endings;
};

constexpr Tense kTenses[] = {
    {"V;IND;PRS", {{{"o", "as", "a", "amos", "ades", "an"},
                    {"o", "es", "e", "emos", "edes", "en"},
                    {"o", "es", "e", "imos", "ides", "en"}}}},
    {"V;IND;IPFV", {{{"aba", "abas", "aba", "abamos", "abades", "aban"},
                     {"ía", "ías", "ía", "iamos", "iades", "ían"},
                     {"ía", "ías", "ía", "iamos", "iades", "ían"}}}},
    {"V;IND;PRET", {{{"ei", "aches", "ou", "amos", "astes", "aron"},
                     {"ín", "iches", "eu", "emos", "estes", "eron"},
                     {"ín", "iches", "iu", "imos", "istes", "iron"}}}},
    {"V;IND;PLUP", {{{"ara", "aras", "ara", "aramos", "arades", "aran"},
                     {"era", "eras", "era", "eramos", "erades", "eran"},
                     {"ira", "iras", "ira", "iramos", "irades", "iran"}}}},
    {"V;IND;FUT", {{{"arei", "arás", "ará", "aremos", "aredes", "arán"},
                    {"erei", "erás", "erá", "eremos", "eredes", "erán"},
                    {"irei", "irás", "irá", "iremos", "iredes", "irán"}}}},
    {"V;COND", {{{"aría", "arías", "aría", "ariamos", "ariades", "arían"},
                 {"ería", "erías", "ería", "eriamos", "eriades", "erían"},
                 {"iría", "irías", "iría", "iriamos", "iriades", "irían"}}}},
    {"V;SBJV;PRS", {{{"e", "es", "e", "emos", "edes", "en"},
                     {"a", "as", "a", "amos", "ades", "an"},
                     {"a", "as", "a", "amos", "ades", "an"}}}},
    {"V;SBJV;PST", {{{"ase", "ases", "ase", "ásemos", "ásedes", "asen"},
                     {"ese", "eses", "ese", "ésemos", "ésedes", "esen"},
                     {"ise", "ises", "ise", "ísemos", "ísedes", "isen"}}}},
    {"V;SBJV;FUT", {{{"ar", "ares", "ar", "armos", "ardes", "aren"},
                     {"er", "eres", "er", "ermos", "erdes", "eren"},
                     {"ir", "ires", "ir", "irmos", "irdes", "iren"}}}},
    {"V;INF", {{{"ar", "ares", "ar", "armos", "ardes", "aren"},
                {"er", "eres", "er", "ermos", "erdes", "eren"},
                {"ir", "ires", "ir", "irmos", "irdes", "iren"}}}},
};

// Endings of a whole tag.
struct Whole {
  std::string_view tag;
  std::array<std::string_view, 3> endings;
};

constexpr Whole kWhole[] = {
    {"V;GER", {"ando", "endo", "indo"}},
    {"V;NFIN", {"ar", "er", "ir"}},
    {"V;IMP;2;SG", {"a", "e", "e"}},
    {"V;IMP;2;PL", {"ade", "ede", "ide"}},
    {"V;PTCP;MASC;SG", {"ado", "ido", "ido"}},
    {"V;PTCP;FEM;SG", {"ada", "ida", "ida"}},
    {"V;PTCP;MASC;PL", {"ados", "idos", "idos"}},
    {"V;PTCP;FEM;PL", {"adas", "idas", "idas"}},
};

constexpr std::string_view kSlots[] = {"1;SG", "2;SG", "3;SG", "1;PL", "2;PL", "3;PL"};

// The ending of `tag`: its tense (nullptr for a whole tag) and slot, or
// nothing for a tag without a rule.
struct Ending {
  const Tense* tense;
  const Whole* whole;
  std::size_t slot;

  constexpr std::string_view of(Conj c) const {
    return tense ? tense->endings[c][slot] : whole->endings[c];
  }
};

constexpr std::optional<Ending> ending_of(std::string_view tag) {
  for (const Whole& w : kWhole) {
    if (w.tag == tag) return Ending{nullptr, &w, 0};
  }
  // The tense key, then person and number: "V;IND;PRS" + ";1;SG".
  if (tag.size() < 5) return std::nullopt;
  std::string_view slot = tag.substr(tag.size() - 4);
  std::string_view key = tag.substr(0, tag.size() - 4);
  if (!key.ends_with(';')) return std::nullopt;
  key.remove_suffix(1);
  for (const Tense& t : kTenses) {
    if (t.key != key) continue;
    for (std::size_t i = 0; i < 6; ++i) {
      if (kSlots[i] == slot) return Ending{&t, nullptr, i};
    }
  }
  return std::nullopt;
}

// The ending of each column of kTags (every column has one).
constexpr auto kColumnEndings = [] {
  std::array<Ending, kTags.size()> out{};
  for (std::size_t i = 0; i < kTags.size(); ++i) out[i] = *ending_of(kTags[i]);
  return out;
}();

}  // namespace detail

namespace {

using detail::Conj;
using detail::Ending;
using detail::Kind;
using detail::kAr;
using detail::kEr;
using detail::kIr;

bool starts_with_any(std::string_view s, std::initializer_list<std::string_view> heads) {
  for (std::string_view h : heads) {
    if (s.starts_with(h)) return true;
  }
  return false;
}

bool is_plain_vowel(char32_t c) {
  return c == U'a' || c == U'e' || c == U'i' || c == U'o' || c == U'u';
}

bool is_vowel(char32_t c) {
  switch (c) {
    case U'a': case U'e': case U'i': case U'o': case U'u': case U'á': case U'é': case U'í':
    case U'ó': case U'ú': case U'ï':
      return true;
    default:
      return false;
  }
}

// Stem + ending, written into `out`, the stem's last consonant kept in
// sound before the ending's vowel: busquei, pague, comece; coñezo; distingo.
void join(std::string& out, std::string_view stem, Conj c, std::string_view end) {
  // Most endings start with neither letter: the tests are spelled out
  // here, on the path of every regular cell.
  if (c == kAr && (end.starts_with('e') || end.starts_with("é"))) {
    if (stem.ends_with('c')) return assign_concat(out, stem.substr(0, stem.size() - 1), "qu", end);
    if (stem.ends_with('g')) return assign_concat(out, stem, "u", end);
    if (stem.ends_with('z')) return assign_concat(out, stem.substr(0, stem.size() - 1), "c", end);
  } else if (c != kAr && (end.starts_with('a') || end.starts_with('o'))) {
    if (stem.ends_with('c')) return assign_concat(out, stem.substr(0, stem.size() - 1), "z", end);
    if (stem.ends_with("gu")) return assign_concat(out, stem.substr(0, stem.size() - 1), end);
  }
  return assign_concat(out, stem, end);
}

// -ír after a vowel (saír, construír): the ending's i is written í where it
// is stressed in hiatus (saímos, construíu), ï in the imperfect plural
// (saïamos); where the stem bears the stress a u is written ú (constrúo,
// constrúe) and a, o take i before the endings o and a (saio, saia).
void join_vowel_stem(std::string& out, std::string_view stem, const Ending& e) {
  std::string_view end = e.of(kIr);
  const std::string_view key = e.tense ? e.tense->key : "";
  if (end.starts_with('i')) {
    std::string_view rest = end.substr(1);
    if (key == "V;IND;IPFV") return assign_concat(out, stem, "ï", rest);
    if (key == "V;IND;FUT" || key == "V;COND") return assign_concat(out, stem, end);
    if (key == "V;IND;PLUP" && (e.slot == 3 || e.slot == 4)) return assign_concat(out, stem, end);
    return assign_concat(out, stem, "í", rest);
  }
  if (starts_with_any(end, {"o", "a", "e", "á"})) {
    if (stem.ends_with('u')) {
      std::string_view head = stem.substr(0, stem.size() - 1);
      const bool unstressed = key == "V;SBJV;PRS" && (e.slot == 3 || e.slot == 4);
      return assign_concat(out, head, unstressed ? "u" : "ú", end);
    }
    if (starts_with_any(end, {"o", "a"})) return assign_concat(out, stem, "i", end);
  }
  return assign_concat(out, stem, end);
}

// -er after a, o (caer, roer, moer): the i of an ending is written í in
// hiatus (roído, roíches), ï in the imperfect plural (roïamos), as saír's;
// after a, the endings o and a take i (caio, caia; but roo, roa).
void join_er(std::string& out, std::string_view stem, std::string_view end) {
  if (stem.ends_with('a') || stem.ends_with('o')) {
    if (end.starts_with('i')) {
      const std::string_view rest = end.substr(1);
      return assign_concat(out, stem, rest.starts_with('a') ? "ï" : "í", rest);
    }
    if (stem.ends_with('a') && (end.starts_with('o') || end.starts_with('a'))) {
      return assign_concat(out, stem, "i", end);
    }
  }
  return join(out, stem, kEr, end);
}

// The UTF-8 of a plain vowel with an acute accent.
std::string_view acute(char c) {
  switch (c) {
    case 'a': return "á";
    case 'e': return "é";
    case 'i': return "í";
    case 'o': return "ó";
    default: return "ú";
  }
}

bool is_plain_vowel_byte(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// The form of a prefixed verb from its base's form: pór loses its accent
// (compor); a one-syllable form takes an accent once the prefix stands
// before it (ten -> mantén, pon -> compón, ve -> prevé), unless it ends in
// a diphthong or already has an accent (fai -> refai).
std::string with_prefix(std::string_view prefix, std::string_view form) {
  if (form.starts_with("pór")) return text::concat(prefix, "por", form.substr(4));
  int groups = 0;
  bool prev = false;
  for (char32_t c : utf8::code_points(form)) {
    if (c == U'á' || c == U'é' || c == U'í' || c == U'ó' || c == U'ú') {
      return text::concat(prefix, form);
    }
    const bool v = is_vowel(c);
    if (v && !prev && ++groups > 1) return text::concat(prefix, form);
    prev = v;
  }
  if (groups != 1) return text::concat(prefix, form);
  std::size_t core = form.size();
  if (core > 0 && (form[core - 1] == 's' || form[core - 1] == 'n')) --core;
  if (core == 0 || !is_plain_vowel_byte(form[core - 1])) return text::concat(prefix, form);
  if (core >= 2 && is_plain_vowel_byte(form[core - 2])) return text::concat(prefix, form);
  return text::concat(prefix, form.substr(0, core - 1), acute(form[core - 1]), form.substr(core));
}

// Prefixes under which a verb conjugates like the verb it is built on.
constexpr std::string_view kPrefixes[] = {
    "a", "abs", "ad", "ante", "com", "con", "contra", "de", "des", "dis", "en", "entre",
    "equi", "ex", "im", "in", "inter", "man", "o", "per", "pre", "pro", "re", "satis", "so",
    "sobre", "sos", "sub", "super", "su", "tras", "trans", "xusta", "ben", "mal", "circun",
    "retro",
};

// The prefix as a view of kPrefixes (which outlives every Verb), or empty.
std::string_view known_prefix(std::string_view s) {
  for (std::string_view p : kPrefixes) {
    // The first byte rules most prefixes out before the comparison.
    if (p.size() == s.size() && p[0] == s[0] && p == s) return p;
  }
  return {};
}

detail::Stem stem_of(std::string_view word);

bool has_cells(const Columns& row) {
  return std::ranges::any_of(row, [](const auto& c) { return c.has_value(); });
}

// The verb `word` is built on: a prefix, then a key of the table with a
// non-empty row of at least three characters (the longest such key).
std::optional<Verb::Base> base_of(std::string_view word,
                                  const std::unordered_map<std::string_view, Columns>& table) {
  for (std::size_t i = 1; i < word.size(); ++i) {
    std::string_view prefix = known_prefix(word.substr(0, i));
    if (prefix.empty()) continue;
    std::string_view rest = word.substr(i);
    if (utf8::length(rest) < 3) break;
    if (rest == "por") rest = "pór";  // compor, supor: pór without its accent
    auto it = table.find(rest);
    if (it != table.end() && has_cells(it->second)) {
      return Verb::Base{prefix, it->first, &it->second, stem_of(it->first)};
    }
  }
  return std::nullopt;
}

}  // namespace

const std::unordered_map<std::string_view, Columns>& override_columns() {
  static const auto table = lexicon::parse_columns(embedded::text("glg/overrides.tsv"), kTags);
  return table;
}

namespace {

// Verbs whose -au-, -iu- is two syllables, though the letters alone would
// read a diphthong (causar: causo): their stem, up to the i or u.
constexpr std::string_view kHiatusStems[] = {"sau", "afiu", "amiu", "esmiu", "au"};

// The byte of the stem's last vowel when it is an i or u stressed in
// hiatus in the forms that stress the stem, else 0: the u of -uar (actúo),
// after h and a vowel
// (prohibir: prohíbo, cohibir), in re- before u (reunir: reúno, reusar),
// in -aizar, -eizar, -oizar (enraizar: enraízo, europeizar), and in the
// stems of kHiatusStems (saudar: saúdo, afiuzar: afiúzo).
std::size_t hiatus_of(std::string_view word, std::size_t size) {
  const std::string_view stem = word.substr(0, size);
  std::size_t k = size;
  while (k > 0 && !is_plain_vowel_byte(stem[k - 1])) {
    // An accented vowel already marks the stress; ñ and the like are rare
    // enough after a hiatus to end the search too.
    if (static_cast<unsigned char>(stem[k - 1]) >= 0x80) return 0;
    --k;
  }
  // -uar after a consonant: actuar, continuar (actúo, continúa); gu and qu
  // are one sound (averiguo).
  if (k == size && size >= 2 && stem[size - 1] == 'u' && word.ends_with("uar")) {
    const char before = stem[size - 2];
    if (!is_plain_vowel_byte(before) && before != 'g' && before != 'q' &&
        static_cast<unsigned char>(before) < 0x80) {
      return size - 1;
    }
  }
  if (k < 2 || k == size) return 0;
  const std::size_t at = k - 1;
  const char v = stem[at];
  if (v != 'i' && v != 'u') return 0;
  const char before = stem[at - 1];
  if (before == 'h' && at >= 2 && is_plain_vowel_byte(stem[at - 2])) return at;
  for (std::string_view h : kHiatusStems) {
    if (stem.substr(0, at + 1) == h) return at;
  }
  if (!is_plain_vowel_byte(before) || before == 'i' || before == 'u') return 0;
  if (at == 2 && stem.starts_with("reu")) return at;
  if (v == 'i' && stem.size() == at + 2 && stem[at + 1] == 'z' && word.ends_with("ar")) return at;
  return 0;
}

// How the rules read `word`: -ar, -er, -ir after a stem of at least one
// character, or -ír after a vowel (saír, construír).
detail::Stem stem_of(std::string_view word) {
  if (utf8::length(word) < 3) return {};
  if (word.ends_with("ír")) {
    std::string_view stem = word.substr(0, word.size() - 3);
    if (!is_plain_vowel(utf8::last_code_point(stem))) return {};
    return {Kind::vowel_ir, stem.size()};
  }
  std::string_view last = word.substr(word.size() - 2);
  Kind kind = Kind::none;
  if (last == "ar") kind = Kind::ar;
  if (last == "er") kind = Kind::er;
  if (last == "ir") kind = Kind::ir;
  if (kind == Kind::none) return {};
  return {kind, word.size() - 2, hiatus_of(word, word.size() - 2)};
}

// The cells whose stress falls on the stem: the present and its
// subjunctive in the singular and the 3pl, and the imperative singular.
bool stem_stressed(const Ending& e) {
  if (!e.tense) return e.whole->tag == "V;IMP;2;SG";
  if (e.slot == 3 || e.slot == 4) return false;
  return e.tense->key == "V;IND;PRS" || e.tense->key == "V;SBJV;PRS";
}

// The regular cell, written in its optional (no string is moved into it).
std::optional<std::string> regular_cell(std::string_view word, detail::Stem s, const Ending& e) {
  std::optional<std::string> out;
  if (s.kind == Kind::none) return out;
  std::string_view stem = word.substr(0, s.size);
  std::string& cell = out.emplace();
  switch (s.kind) {
    case Kind::none: break;
    case Kind::vowel_ir: join_vowel_stem(cell, stem, e); break;
    case Kind::ar: join(cell, stem, kAr, e.of(kAr)); break;
    case Kind::er: join_er(cell, stem, e.of(kEr)); break;
    case Kind::ir: join(cell, stem, kIr, e.of(kIr)); break;
  }
  if (s.hiatus != 0 && stem_stressed(e)) cell.replace(s.hiatus, 1, acute(cell[s.hiatus]));
  return out;
}

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const auto& table = override_columns();
  // A blank between words makes no verb.
  auto [word, row] = cased_key(table, text);
  if (word.empty() || word.find(' ') != std::string::npos) return std::unexpected(Error{});
  const bool key = row != table.end();
  if (!key && !word.ends_with('r') && !word.ends_with("se")) return std::unexpected(Error{});
  const detail::Stem stem = stem_of(word);
  Verb verb{std::move(word), key ? &row->second : nullptr, stem};
  std::string_view at = verb.infinitive;
  while (verb.base_count < kMaxBases) {
    auto base = base_of(at, table);
    if (!base) break;
    verb.bases[verb.base_count++] = *base;
    at = base->word;
  }
  // A verb needs a stem before its ending: r, ar, ír alone are none.
  if (!key && verb.base_count == 0 && stem.kind == detail::Kind::none &&
      !verb.infinitive.ends_with("se")) {
    return std::unexpected(Error{});
  }
  return verb;
}

namespace {

bool attested(std::string_view word) { return lexicon::attested("glg", word); }

// A verb of the source, or a prefix on one (as base_of reads a prefix on a
// verb with a row).
bool attested_or_prefixed(std::string_view word) {
  if (attested(word)) return true;
  for (std::size_t i = 1; i < word.size(); ++i) {
    if (known_prefix(word.substr(0, i)).empty()) continue;
    const std::string_view rest = word.substr(i);
    if (utf8::length(rest) < 3) break;
    if (attested(rest)) return true;
  }
  return false;
}

}  // namespace

// A row for the verb or for a verb it is built on (manter: ter), or a verb
// of the source, alone or after a prefix.  A word without a row keeps the
// capitals it was typed with; the source writes its verbs in lower case.
bool Language::known(const Verb& verb) {
  if (verb.row || verb.base_count > 0) return true;
  if (attested_or_prefixed(verb.infinitive)) return true;
  return unicode::has_uppercase(verb.infinitive) && attested_or_prefixed(unicode::to_lower(verb.infinitive));
}

std::optional<std::string> Verb::form_at(std::size_t depth, std::size_t column) const {
  const Columns* cells = depth == 0 ? row : bases[depth - 1].row;
  if (cells && (*cells)[column]) {
    return std::optional<std::string>(std::in_place, *(*cells)[column]);
  }
  if (depth < base_count) {
    if (auto cell = form_at(depth + 1, column)) return with_prefix(bases[depth].prefix, *cell);
  }
  const Ending& e = detail::kColumnEndings[column];
  if (depth == 0) return regular_cell(infinitive, stem, e);
  return regular_cell(bases[depth - 1].word, bases[depth - 1].stem, e);
}

namespace {

// The column of kTags of each cell of the table (kTableTags).
constexpr auto kTableColumns = [] {
  std::array<std::size_t, kTableTags.size()> out{};
  for (std::size_t i = 0; i < kTableTags.size(); ++i) {
    out[i] = lexicon::column_of(kTags, kTableTags[i]);
  }
  return out;
}();
static_assert(std::ranges::none_of(kTableColumns, [](std::size_t c) { return c == kTags.size(); }));

}  // namespace

Table Table::build(const Verb& verb) {
  // the cells of the table, in the order of kTableTags
  auto at = [&verb](std::size_t i) { return verb.form_at(0, kTableColumns[i]); };
  return Table{
      verb.infinitive,
      verb.form_at(0, kTableColumns[kGerund]),
      lexicon::cells_at<kParticiple>(kTableTags, at),
      lexicon::cells_at<kPresent>(kTableTags, at),
      lexicon::cells_at<kImperfect>(kTableTags, at),
      lexicon::cells_at<kPreterite>(kTableTags, at),
      lexicon::cells_at<kPluperfect>(kTableTags, at),
      lexicon::cells_at<kFuture>(kTableTags, at),
      lexicon::cells_at<kConditional>(kTableTags, at),
      lexicon::cells_at<kPresentSubjunctive>(kTableTags, at),
      lexicon::cells_at<kImperfectSubjunctive>(kTableTags, at),
      lexicon::cells_at<kFutureSubjunctive>(kTableTags, at),
      lexicon::cells_at<kPersonalInfinitive>(kTableTags, at),
      lexicon::cells_at<kImperative>(kTableTags, at),
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means("The infinitive, as the verb is cited."),
    attribute<&Table::gerund>("gerund").means("Gerund in -ndo; None where the verb lacks it."),
    attribute<&Table::participle>("participle").means(
        "Past participle: [masc sg, fem sg, masc pl, fem pl]; a cell is None where the verb lacks "
        "it."),
    attribute<&Table::present>("present").means(
        "Present indicative: [eu, ti, el/ela, nós, vós, eles/elas]; a cell is None where the verb "
        "lacks it."),
    attribute<&Table::imperfect>("imperfect").means(
        "Imperfect indicative (copretérito): [eu, ti, el/ela, nós, vós, eles/elas]; a cell is "
        "None where the verb lacks it."),
    attribute<&Table::preterite>("preterite").means(
        "Preterite (pretérito perfecto, simple past): [eu, ti, el/ela, nós, vós, eles/elas]; a "
        "cell is None where the verb lacks it."),
    attribute<&Table::pluperfect>("pluperfect").means(
        "Synthetic pluperfect indicative (antepretérito, -ra): "
        "[eu, ti, el/ela, nós, vós, eles/elas]; a cell is None where the verb lacks it."),
    attribute<&Table::future>("future").means(
        "Future indicative: [eu, ti, el/ela, nós, vós, eles/elas]; a cell is None where the verb "
        "lacks it."),
    attribute<&Table::conditional>("conditional").means(
        "Conditional (pospretérito): [eu, ti, el/ela, nós, vós, eles/elas]; a cell is None where "
        "the verb lacks it."),
    attribute<&Table::present_subjunctive>("present_subjunctive").means(
        "Present subjunctive: [eu, ti, el/ela, nós, vós, eles/elas]; a cell is None where the "
        "verb lacks it."),
    attribute<&Table::imperfect_subjunctive>("imperfect_subjunctive").means(
        "Imperfect subjunctive (-se): [eu, ti, el/ela, nós, vós, eles/elas]; a cell is None where "
        "the verb lacks it."),
    attribute<&Table::future_subjunctive>("future_subjunctive").means(
        "Future subjunctive: [eu, ti, el/ela, nós, vós, eles/elas]; a cell is None where the verb "
        "lacks it."),
    attribute<&Table::personal_infinitive>("personal_infinitive").means(
        "Personal (inflected) infinitive: [eu, ti, el/ela, nós, vós, eles/elas]; a cell is None "
        "where the verb lacks it."),
    attribute<&Table::imperative>("imperative").means(
        "Affirmative imperative: [ti, vós]; a cell is None where the verb lacks it."),
};

}  // namespace

// Galician letters: the Latin alphabet with acute accents, ñ, and the
// diaeresis of ü and ï.
bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) || script::one_of(c, U"áéíóúñüïÁÉÍÓÚÑÜÏ");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "GalicianConjugation", "The conjugation table of one Galician verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::glg
