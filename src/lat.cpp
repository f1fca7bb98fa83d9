#include "lat.hpp"

#include "cased_key.hpp"
#include "embedded.hpp"
#include "python/record.hpp"
#include "text.hpp"
#include "unicode.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>
#include <optional>
#include <tuple>
#include <utility>

namespace zelvo::lat {

namespace {

// The columns of each field of the table (kTags is in field order).
constexpr lexicon::TagRange kPresent{0, 6}, kImperfect{6, 6}, kFuture{12, 6}, kImperative{18, 2};
constexpr std::size_t kInfinitive = 20;

using Endings = std::array<std::string_view, 21>;

// The endings of each class, one per tag of kTags: present, imperfect,
// future (1sg ... 3pl), imperative 2sg and 2pl, infinitive.
constexpr Endings kFirst = {
    "ō", "ās", "at", "āmus", "ātis", "ant", "ābam", "ābās", "ābat", "ābāmus", "ābātis", "ābant",
    "ābō", "ābis", "ābit", "ābimus", "ābitis", "ābunt", "ā", "āte", "āre"};
constexpr Endings kSecond = {
    "eō", "ēs", "et", "ēmus", "ētis", "ent", "ēbam", "ēbās", "ēbat", "ēbāmus", "ēbātis", "ēbant",
    "ēbō", "ēbis", "ēbit", "ēbimus", "ēbitis", "ēbunt", "ē", "ēte", "ēre"};
constexpr Endings kThird = {
    "ō", "is", "it", "imus", "itis", "unt", "ēbam", "ēbās", "ēbat", "ēbāmus", "ēbātis", "ēbant",
    "am", "ēs", "et", "ēmus", "ētis", "ent", "e", "ite", "ere"};
constexpr Endings kThirdIo = {
    "iō", "is", "it", "imus", "itis", "iunt", "iēbam", "iēbās", "iēbat", "iēbāmus", "iēbātis",
    "iēbant", "iam", "iēs", "iet", "iēmus", "iētis", "ient", "e", "ite", "ere"};
constexpr Endings kFourth = {
    "iō", "īs", "it", "īmus", "ītis", "iunt", "iēbam", "iēbās", "iēbat", "iēbāmus", "iēbātis",
    "iēbant", "iam", "iēs", "iet", "iēmus", "iētis", "ient", "ī", "īte", "īre"};
constexpr Endings kFirstDeponent = {
    "or", "āris", "ātur", "āmur", "āminī", "antur", "ābar", "ābāris", "ābātur", "ābāmur",
    "ābāminī", "ābantur", "ābor", "āberis", "ābitur", "ābimur", "ābiminī", "ābuntur", "āre",
    "āminī", "ārī"};
constexpr Endings kSecondDeponent = {
    "eor", "ēris", "ētur", "ēmur", "ēminī", "entur", "ēbar", "ēbāris", "ēbātur", "ēbāmur",
    "ēbāminī", "ēbantur", "ēbor", "ēberis", "ēbitur", "ēbimur", "ēbiminī", "ēbuntur", "ēre",
    "ēminī", "ērī"};
constexpr Endings kThirdDeponent = {
    "or", "eris", "itur", "imur", "iminī", "untur", "ēbar", "ēbāris", "ēbātur", "ēbāmur",
    "ēbāminī", "ēbantur", "ar", "ēris", "ētur", "ēmur", "ēminī", "entur", "ere", "iminī", "ī"};
constexpr Endings kFourthDeponent = {
    "ior", "īris", "ītur", "īmur", "īminī", "iuntur", "iēbar", "iēbāris", "iēbātur", "iēbāmur",
    "iēbāminī", "iēbantur", "iar", "iēris", "iētur", "iēmur", "iēminī", "ientur", "īre", "īminī",
    "īrī"};

const Endings* endings_of(Class c, Voice v) {
  if (v == Voice::deponent) {
    switch (c) {
      case Class::first: return &kFirstDeponent;
      case Class::second: return &kSecondDeponent;
      case Class::third: return &kThirdDeponent;
      case Class::fourth: return &kFourthDeponent;
      default: return nullptr;
    }
  }
  switch (c) {
    case Class::first: return &kFirst;
    case Class::second: return &kSecond;
    case Class::third: return &kThird;
    case Class::third_io: return &kThirdIo;
    case Class::fourth: return &kFourth;
  }
  return nullptr;
}

// What the citation form of a class ends in (the part the stem lacks).
std::string_view citation_ending(Class c, Voice v) {
  if (v == Voice::deponent) return c == Class::second ? "eor" : c == Class::fourth ? "ior" : "or";
  switch (c) {
    case Class::second: return "eō";
    case Class::third_io:
    case Class::fourth: return "iō";
    default: return "ō";
  }
}

std::optional<std::pair<Class, Voice>> parse_class(std::string_view c, std::string_view v) {
  Voice voice;
  if (v == "act") {
    voice = Voice::active;
  } else if (v == "dep") {
    voice = Voice::deponent;
  } else {
    return std::nullopt;
  }
  if (c == "first") return std::pair{Class::first, voice};
  if (c == "second") return std::pair{Class::second, voice};
  if (c == "third") return std::pair{Class::third, voice};
  if (c == "thirdio") return std::pair{Class::third_io, voice};
  if (c == "fourth") return std::pair{Class::fourth, voice};
  return std::nullopt;
}

std::optional<Analysis> with_stem(std::string_view citation, std::string_view ending, Class c,
                                  Voice v) {
  if (citation.size() <= ending.size()) return std::nullopt;  // only the ending
  return Analysis{citation.substr(0, citation.size() - ending.size()), c, v};
}

// Prefixes, with their assimilated forms, under which a verb conjugates like
// the verb it is built on (accēdō, cōnferō, absum, subeō).
constexpr std::string_view kPrefixes[] = {
    "ā", "ab", "abs", "ad", "ac", "af", "ag", "al", "an", "ap", "ar", "as", "at", "ante",
    "circum", "co", "com", "con", "cōn", "col", "cor", "contrā", "dē", "dī", "dis", "dif", "ē",
    "ex", "ef", "in", "īn", "im", "il", "ir", "inter", "intrō", "ob", "oc", "of", "op", "per",
    "post", "prae", "praeter", "prō", "prōd", "re", "red", "retrō", "sē", "sub", "suc", "suf",
    "sug", "sup", "sur", "sus", "super", "trā", "trāns", "circu", "vēn",
};

// Verbs whose compounds belong elsewhere: those of dō are of the third
// conjugation (addō, trādō), those of volō "fly" of the first (ēvolō).
constexpr std::string_view kNoCompounds[] = {"dō", "volō"};

// Verbs without an imperative: "want", "prefer", "be able".
constexpr std::string_view kNoImperative[] = {"volō", "mālō", "possum"};

// The verb `word` is built on: a known prefix, then a key of the table with
// a non-empty row (the shortest prefix that leaves one).
bool has_cells(const Columns& row) {
  return std::ranges::any_of(row, [](const auto& c) { return c.has_value(); });
}

std::optional<std::pair<std::string_view, const Columns*>> base_of(
    std::string_view word, const std::unordered_map<std::string_view, Columns>& table) {
  std::optional<std::pair<std::string_view, const Columns*>> best;
  for (const std::string_view& p : kPrefixes) {
    // The first byte rules most prefixes out before the comparison.
    if (word.size() <= p.size() || word[0] != p[0] || !word.starts_with(p)) continue;
    if (best && best->first.size() <= p.size()) continue;
    std::string_view rest = word.substr(p.size());
    if (std::find(std::begin(kNoCompounds), std::end(kNoCompounds), rest) !=
        std::end(kNoCompounds)) {
      continue;
    }
    auto it = table.find(rest);
    if (it != table.end() && has_cells(it->second)) best = std::pair{p, &it->second};
  }
  return best;
}

}  // namespace

namespace {

// The source spells its lemmas without macrons and in lower case (laudo,
// abeo): the citation form so written, into `out` (no citation is longer
// than the frame admits; a longer one has no key).  Each letter stays one
// letter, so a prefix of the citation is a prefix of its key.
using KeyBuffer = std::array<char, 4 * kMaxInputChars>;

std::optional<std::string_view> source_key(std::string_view citation, KeyBuffer& out) {
  if (citation.size() > out.size()) return std::nullopt;
  std::size_t n = 0;
  for (char32_t c : utf8::code_points(citation)) {
    char plain = 0;
    switch (c) {
      case U'ā': case U'Ā': plain = 'a'; break;
      case U'ē': case U'Ē': plain = 'e'; break;
      case U'ī': case U'Ī': plain = 'i'; break;
      case U'ō': case U'Ō': plain = 'o'; break;
      case U'ū': case U'Ū': plain = 'u'; break;
      case U'ȳ': case U'Ȳ': plain = 'y'; break;
      default:
        if (c < 0x80) plain = static_cast<char>(c >= U'A' && c <= U'Z' ? c + 0x20 : c);
        break;
    }
    if (plain) {
      out[n++] = plain;
    } else {
      std::string bytes;
      utf8::append(bytes, c);
      if (n + bytes.size() > out.size()) return std::nullopt;
      for (char b : bytes) out[n++] = b;
    }
  }
  return std::string_view(out.data(), n);
}

}  // namespace

const std::unordered_map<std::string_view, Columns>& override_columns() {
  static const auto table = lexicon::parse_columns(embedded::text("lat/overrides.tsv"), kTags);
  return table;
}

const std::unordered_map<std::string_view, std::pair<Class, Voice>>& classes() {
  static const auto table = [] {
    std::unordered_map<std::string_view, std::pair<Class, Voice>> out;
    lexicon::for_each_line(embedded::text("lat/classes.tsv"), [&out](std::string_view line) {
      auto f = lexicon::split_fields(line);
      if (f.size() < 3) return;
      if (auto key = parse_class(f[1], f[2])) out[f[0]] = *key;
    });
    return out;
  }();
  return table;
}

namespace {

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The class of the longest ending of two letters or more in `learnt`
// (keyed as `word` is written) that leaves a stem of `citation`.
template <typename Map>
std::optional<Analysis> learnt_class(std::string_view citation, std::string_view word,
                                     const Map& learnt) {
  const std::size_t length = utf8::length(word);
  for (std::size_t n = std::min<std::size_t>(length > 0 ? length - 1 : 0, 12); n >= 2; --n) {
    auto it = learnt.find(std::string_view(utf8::last_chars(word, n)));
    if (it == learnt.end()) continue;
    auto [c, v] = it->second;
    std::string_view end = citation_ending(c, v);
    if (citation.ends_with(end) && citation.size() > end.size()) {
      return Analysis{citation.substr(0, citation.size() - end.size()), c, v};
    }
  }
  return std::nullopt;
}

// The citation forms of the override table by their spelling without
// macrons (amo: amō); where two meet in one spelling (edō, ēdō), the one
// first in byte order.
const std::unordered_map<std::string, std::string_view, StringHash, std::equal_to<>>&
plain_citations() {
  static const auto table = [] {
    std::vector<std::string_view> keys;
    for (const auto& [key, _] : override_columns()) keys.push_back(key);
    std::ranges::sort(keys);
    std::unordered_map<std::string, std::string_view, StringHash, std::equal_to<>> out;
    KeyBuffer buffer;
    for (std::string_view key : keys) {
      if (auto plain = source_key(key, buffer)) out.try_emplace(std::string(*plain), key);
    }
    return out;
  }();
  return table;
}

}  // namespace

std::optional<Analysis> classify(std::string_view citation) {
  // The longest listed ending of two letters or more that leaves a stem (a
  // listed ending may be a whole verb: cēdō in retrōcēdō).
  if (auto a = learnt_class(citation, citation, classes())) return a;
  // -scor, -quor: deponents of the third (nāscor, proficīscor, loquor)
  if ((citation.ends_with("scor") && citation.size() > 4) || citation.ends_with("quor")) {
    return with_stem(citation, "or", Class::third, Voice::deponent);
  }
  if (citation.ends_with("eor")) return with_stem(citation, "eor", Class::second, Voice::deponent);
  if (citation.ends_with("ior")) return with_stem(citation, "ior", Class::fourth, Voice::deponent);
  if (citation.ends_with("or")) return with_stem(citation, "or", Class::first, Voice::deponent);
  if (citation.ends_with("scō") && citation.size() > 3) {
    return with_stem(citation, "ō", Class::third, Voice::active);
  }
  // -uō: third (acuō, statuō, tribuō, minuō), but for the verbs made on
  // adjectives in -uus and nouns in -us of the fourth (continuus:
  // continuō, assiduus: assiduō, fluctus: fluctuō), first; -ādō: third
  // (rādō, ērādō, invādō).
  if (citation.ends_with("uō") && !citation.ends_with("euō") && !citation.ends_with("auō")) {
    constexpr std::string_view kFirst[] = {"ctuō", "stuō", "tinuō", "tenuō", "sinuō",
                                           "vacuō", "petuō", "rcuō", "iduō", "fatuō"};
    for (std::string_view end : kFirst) {
      if (citation.ends_with(end)) return with_stem(citation, "ō", Class::first, Voice::active);
    }
    return with_stem(citation, "ō", Class::third, Voice::active);
  }
  if (citation.ends_with("ādō")) return with_stem(citation, "ō", Class::third, Voice::active);
  if (citation.ends_with("eō")) return with_stem(citation, "eō", Class::second, Voice::active);
  if (citation.ends_with("iō")) return with_stem(citation, "iō", Class::fourth, Voice::active);
  if (citation.ends_with("ō")) return with_stem(citation, "ō", Class::first, Voice::active);
  return std::nullopt;
}

namespace {

// The spelling of a citation typed without macrons: the row's citation
// whose plain spelling it shares (amo: amō), or a prefix as typed on one
// (accedo: accēdō), else the word with its final o long (pisto: pistō).
// A word typed with a macron keeps its spelling but for that final o
// (adnūntio: adnūntiō).  Nothing where nothing changes.
std::optional<std::string> with_macrons(std::string_view word) {
  const auto long_o = [word]() -> std::optional<std::string> {
    if (!word.ends_with('o')) return std::nullopt;
    return std::string(word.substr(0, word.size() - 1)).append("ō");
  };
  for (char32_t c : utf8::code_points(word)) {
    if (script::one_of(c, U"āēīōūȳĀĒĪŌŪȲ")) return long_o();
  }
  KeyBuffer buffer;
  const auto key = source_key(word, buffer);
  if (!key) return std::nullopt;
  const auto& plain = plain_citations();
  if (auto it = plain.find(*key); it != plain.end()) return std::string(it->second);
  std::optional<std::string> best;
  std::size_t best_size = 0;
  KeyBuffer prefix_buffer;
  for (std::string_view p : kPrefixes) {
    const auto pkey = source_key(p, prefix_buffer);
    if (!pkey || key->size() <= pkey->size() || !key->starts_with(*pkey)) continue;
    const std::string_view rest = key->substr(pkey->size());
    auto it = plain.find(rest);
    if (it == plain.end() || !has_cells(override_columns().at(it->second))) continue;
    if (std::find(std::begin(kNoCompounds), std::end(kNoCompounds), it->second) !=
        std::end(kNoCompounds)) {
      continue;
    }
    // the shortest prefix, as typed (ad in aspargō is no ā)
    if (best && pkey->size() >= best_size) continue;
    const std::string_view tail = utf8::last_chars(word, utf8::length(rest));
    best = std::string(word.substr(0, word.size() - tail.size())).append(it->second);
    best_size = pkey->size();
  }
  if (best) return best;
  return long_o();
}

// The class an infinitive points to for a citation (amō, amāre: first;
// regō, regere: third; capiō, capere: third in -iō), the infinitive typed
// with or without macrons; nothing when it is not the citation's stem and
// a known ending.
std::optional<std::pair<Class, Voice>> class_of_infinitive(std::string_view citation,
                                                           std::string_view infinitive) {
  KeyBuffer cb, ib;
  const auto ckey = source_key(citation, cb);
  const auto ikey = source_key(infinitive, ib);
  if (!ckey || !ikey) return std::nullopt;
  struct Pair {
    std::string_view citation_end, infinitive_end;
    Class c;
    Voice v;
  };
  static constexpr Pair kPairs[] = {
      {"eo", "ere", Class::second, Voice::active},
      {"io", "ire", Class::fourth, Voice::active},
      {"io", "ere", Class::third_io, Voice::active},
      {"o", "are", Class::first, Voice::active},
      {"o", "ere", Class::third, Voice::active},
      {"eor", "eri", Class::second, Voice::deponent},
      {"ior", "iri", Class::fourth, Voice::deponent},
      {"or", "ari", Class::first, Voice::deponent},
  };
  for (const Pair& p : kPairs) {
    if (!ckey->ends_with(p.citation_end) || !ikey->ends_with(p.infinitive_end)) continue;
    const std::string_view stem = ckey->substr(0, ckey->size() - p.citation_end.size());
    const std::string_view istem = ikey->substr(0, ikey->size() - p.infinitive_end.size());
    if (stem.empty() || stem != istem) continue;
    return std::pair{p.c, p.v};
  }
  return std::nullopt;
}

}  // namespace

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  const auto& table = override_columns();
  // The citation alone, or the first two principal parts: "amō, amāre",
  // "amo amare".
  std::string_view first = text, second;
  if (auto at = text.find_first_of(", "); at != std::string_view::npos) {
    first = text.substr(0, at);
    second = text.substr(at + 1);
    while (!second.empty() && (second.front() == ' ' || second.front() == ',')) {
      second.remove_prefix(1);
    }
    if (second.empty() || second.find_first_of(", ") != std::string_view::npos) {
      return std::unexpected(Error{});
    }
  }
  if (first.empty() || first.find(',') != std::string_view::npos) return std::unexpected(Error{});
  auto [word, row] = cased_key(table, first);
  if (row == table.end()) {
    if (auto spelt = with_macrons(word)) std::tie(word, row) = cased_key(table, *spelt);
  }
  const bool cells = row != table.end() && has_cells(row->second);
  std::string_view prefix;
  const Columns* base = nullptr;
  if (auto b = base_of(word, table)) std::tie(prefix, base) = *b;
  std::optional<Analysis> analysis = classify(word);
  if (!second.empty()) {
    // The infinitive must be the verb's: its row's when it has one, else one
    // its citation's stem and a class's ending make, and that class wins.
    const Columns* given = cells ? &row->second : base;
    if (given && (*given)[kInfinitive]) {
      KeyBuffer a, b;
      std::string expected = given == base && !cells
                                 ? std::string(prefix).append(*(*given)[kInfinitive])
                                 : std::string(*(*given)[kInfinitive]);
      const auto ka = source_key(expected, a);
      const auto kb = source_key(second, b);
      if (!ka || !kb || *ka != *kb) return std::unexpected(Error{});
    } else {
      auto kind = class_of_infinitive(word, second);
      if (!kind) return std::unexpected(Error{});
      const std::string_view end = citation_ending(kind->first, kind->second);
      if (!word.ends_with(end)) return std::unexpected(Error{});
      analysis = Analysis{std::string_view(word).substr(0, word.size() - end.size()), kind->first,
                          kind->second};
    }
  }
  if (!cells && !base && !analysis) return std::unexpected(Error{});
  const std::size_t stem_size = analysis ? analysis->stem.size() : 0;
  Verb verb{std::move(word), row != table.end() ? &row->second : nullptr, prefix, base};
  if (analysis) {
    verb.kind = std::pair{analysis->conjugation, analysis->voice};
    verb.stem_size = stem_size;
  }
  return verb;
}

bool Language::known(const Verb& verb) {
  if (verb.row || verb.base) return true;
  const std::string_view word = verb.citation;
  KeyBuffer buffer;
  const auto key = source_key(word, buffer);
  if (!key) return false;
  if (lexicon::attested("lat", *key)) return true;
  for (std::string_view p : kPrefixes) {
    if (p.front() != word.front() || word.size() <= p.size() || !word.starts_with(p)) continue;
    const std::string_view rest = word.substr(p.size());
    if (std::find(std::begin(kNoCompounds), std::end(kNoCompounds), rest) !=
        std::end(kNoCompounds)) {
      continue;
    }
    // the rest's key ends the word's key: as many letters as the rest has
    const std::size_t letters = utf8::length(rest);
    std::size_t start = key->size();
    for (std::size_t i = 0; i < letters && start > 0; ++i) {
      do {
        --start;
      } while (start > 0 && (static_cast<unsigned char>((*key)[start]) & 0xC0) == 0x80);
    }
    if (lexicon::attested("lat", key->substr(start))) return true;
  }
  return false;
}

std::optional<std::string> Verb::cell(std::size_t column) const {
  // volō, mālō and possum have no imperative.
  if (column == kImperative.first || column == kImperative.first + 1) {
    for (std::string_view v : kNoImperative) {
      if (citation == v) return std::nullopt;
    }
  }
  if (row && (*row)[column]) return std::optional<std::string>(std::in_place, *(*row)[column]);
  if (base && (*base)[column]) return text::optional_concat(prefix, *(*base)[column]);
  return rule(column);
}

std::optional<std::string> Verb::rule(std::size_t column) const {
  if (!kind) return std::nullopt;
  const Endings* endings = endings_of(kind->first, kind->second);
  if (!endings) return std::nullopt;
  const std::string_view stem = std::string_view(citation).substr(0, stem_size);
  return text::optional_concat(stem, (*endings)[column]);
}


Table Table::build(const Verb& verb) {
  auto at = [&verb](std::size_t column) { return verb.cell(column); };
  return Table{
      verb.citation,
      verb.cell(kInfinitive),
      lexicon::cells_at<kPresent>(kTags, at),
      lexicon::cells_at<kImperfect>(kTags, at),
      lexicon::cells_at<kFuture>(kTags, at),
      lexicon::cells_at<kImperative>(kTags, at),
  };
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::citation>("citation").means(
        "The citation form, the 1sg present indicative (laudō; -or for a deponent)."),
    attribute<&Table::infinitive>("infinitive").means(
        "Present infinitive (passive-form for a deponent: hortārī); None where neither the "
        "override table nor the conjugation rules give it."),
    attribute<&Table::present>("present").means(
        "Present indicative: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; a cell is None where neither the "
        "override table nor the conjugation rules give it."),
    attribute<&Table::imperfect>("imperfect").means(
        "Imperfect indicative: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; a cell is None where neither the "
        "override table nor the conjugation rules give it."),
    attribute<&Table::future>("future").means(
        "Future indicative: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; a cell is None where neither the "
        "override table nor the conjugation rules give it."),
    attribute<&Table::imperative>("imperative").means(
        "Present imperative: [2sg, 2pl]; a cell is None where neither the override table nor the "
        "conjugation rules give it."),
};

}  // namespace

// Latin letters with the macrons of long vowels (and the diaeresis of aër,
// poëta), and the comma between two principal parts (amō, amāre).
bool Language::writes(char32_t c) {
  return script::is_basic_latin_letter(c) || script::one_of(c, U"āēīōūȳĀĒĪŌŪȲëïäüËÏÄÜ,");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "LatinConjugation", "The conjugation table of one Latin verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::lat
