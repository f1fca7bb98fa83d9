#include "bel.hpp"

#include "python/record.hpp"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "embedded.hpp"
#include "text.hpp"
#include "unicode.hpp"

namespace zelvo::bel {

using text::concat;

namespace {

// The endings a verb the rules know may take, and the endings the table
// alone fills.
constexpr std::array<std::string_view, 4> kVerbEndings = {"ць", "ці", "чы", "цца"};

// The first singular of an -іць verb mutates the stem's last consonant:
// сц -> шч (чышчу), дз -> дж (хаджу), з -> ж, с -> ш, ц -> ч (плачу), a
// labial takes л (люблю) and в becomes ўл (лаўлю); -у follows a hushing
// consonant, -ю anything else.
std::string first_singular(std::string_view stem) {
  std::string m;
  char32_t last = utf8::last_code_point(stem);
  std::string_view head = utf8::drop_last_chars(stem, 1);
  if (stem.ends_with("сц")) m = concat(utf8::drop_last_chars(stem, 2), "шч");
  else if (stem.ends_with("дз")) m = concat(head, "ж");
  else if (last == U'з') m = concat(head, "ж");
  else if (last == U'с') m = concat(head, "ш");
  else if (last == U'ц') m = concat(head, "ч");
  else if (last == U'в') m = concat(head, "ўл");
  else if (script::one_of(last, U"бпмф")) m = concat(stem, "л");
  else m = std::string(stem);
  char32_t end = utf8::last_code_point(m);
  m += script::one_of(end, U"жшч") ? "у" : "ю";
  return m;
}

// The prefixes of compound verbs (забіць = за + біць).
constexpr std::array<std::string_view, 24> kPrefixes = {
    "вы", "да", "за", "на", "па", "пера", "пры", "пра", "ад", "аб", "пад", "над",
    "раз", "рас", "з", "с", "у", "ў", "уз", "ўз", "з'", "ад'", "раз'", "аб'",
};

// One prefix, or two of two letters or more (павы-, перада-; с + у is no
// chain: сумець is no compound of мець).  The chains are listed once, on first
// use, so that the test is one lookup.
bool is_prefix_chain(std::string_view p) {
  static const std::unordered_set<std::string_view> chains = [] {
    static std::vector<std::string> joined;
    joined.reserve(kPrefixes.size() * kPrefixes.size());
    std::unordered_set<std::string_view> out(kPrefixes.begin(), kPrefixes.end());
    for (std::string_view a : kPrefixes) {
      for (std::string_view b : kPrefixes) {
        if (utf8::length(a) < 2 || utf8::length(b) < 2) continue;
        joined.push_back(concat(a, b));
      }
    }
    for (const std::string& c : joined) out.insert(c);
    return out;
  }();
  return chains.contains(p);
}

// A prefix and a root that spell a compound: the prefix is a chain, and a
// prefix that ends in a consonant does not meet a root in е, ё, і, ю, я,
// which Belarusian writes with an apostrophe between (з'есці, not сесці).
bool is_compound(std::string_view prefix, std::string_view root) {
  if (!is_prefix_chain(prefix) || root.empty()) return false;
  char32_t last = utf8::last_code_point(prefix);
  char32_t first = utf8::decode(root, 0).code_point;
  return !(script::one_of(first, U"еёіюя") && !script::one_of(last, U"аеёіоуыэюя'"));
}

bool next_is_consonant(std::string_view rest) {
  if (rest.empty()) return false;
  char32_t c = utf8::decode(rest, 0).code_point;
  return script::one_of(c, U"бвгджзйклмнпрстфхцчшў");
}

}  // namespace

const std::unordered_map<std::string_view, Columns>& override_columns() {
  static const auto table = lexicon::parse_columns(embedded::text("bel/overrides.tsv"), kTags);
  return table;
}

namespace {

// The bare verbs of the table's compounds: for a key that is a prefix chain
// before a verb without a row, that verb -> the key's row and its prefix;
// among several compounds the first key in byte order.
struct Compound {
  std::string_view key;
  const Columns* row;
  std::string_view prefix;
};

const std::unordered_map<std::string_view, Compound>& simple_verbs() {
  static const std::unordered_map<std::string_view, Compound> index = [] {
    std::unordered_map<std::string_view, Compound> out;
    const auto& table = override_columns();
    for (const auto& [key, row] : table) {
      for (std::size_t pos = 1; pos + 1 < key.size(); ++pos) {
        if ((static_cast<unsigned char>(key[pos]) & 0xC0) == 0x80) continue;
        std::string_view verb = key.substr(pos);
        if (table.contains(verb) || !is_compound(key.substr(0, pos), verb)) continue;
        Compound c{key, &row, key.substr(0, pos)};
        auto [it, fresh] = out.try_emplace(verb, c);
        if (!fresh && key < it->second.key) it->second = c;
      }
    }
    return out;
  }();
  return index;
}

}  // namespace

std::string trim(std::string_view word, std::size_t n, std::string_view suffix) {
  // Dropping more characters than the word has leaves nothing of it.
  return concat(utf8::drop_last_chars(word, n), suffix);
}

namespace {

constexpr std::array<std::array<std::string_view, 6>, 6> kEndings = {{
    {"ю", "еш", "е", "ем", "еце", "юць"},
    {"у", "ыш", "ыць", "ым", "ыце", "аць"},
    {"ю", "іш", "іць", "ім", "іце", "яць"},
    {"у", "еш", "е", "ем", "еце", "уць"},
    {"у", "аш", "а", "ам", "аце", "уць"},
    {"ю", "еш", "е", "ём", "яце", "юць"},
}};

// The ending of `table` for the person [1sg, 2sg, 3sg, 1pl, 2pl, 3pl].
std::string_view ending_of(std::size_t person, Endings table) {
  return kEndings[static_cast<std::size_t>(table)][person];
}

}  // namespace

std::optional<std::string_view> ending(std::string_view key, Endings table) {
  static constexpr std::array<std::string_view, 6> kKeys = {"1;SG", "2;SG", "3;SG",
                                                            "1;PL", "2;PL", "3;PL"};
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    if (key == kKeys[i]) return ending_of(i, table);
  }
  return std::nullopt;
}

std::expected<Verb, Error> Verb::from_infinitive(std::string_view text) {
  // ’ and ʼ are the apostrophe, written ' as in the table's keys.
  const std::string_view trimmed = unicode::trim(text);
  std::string typed;
  if (trimmed.find("\u2019") == std::string_view::npos &&
      trimmed.find("\u02BC") == std::string_view::npos) {
    typed = trimmed;
  } else {
    for (char32_t c : utf8::code_points(trimmed)) {
      utf8::append(typed, c == U'\u2019' || c == U'\u02BC' ? U'\'' : c);
    }
  }
  const auto& table = override_columns();
  std::string word = std::move(typed);
  auto row = table.find(word);
  if (row == table.end()) {
    std::string lower = unicode::to_lower(word);
    if (auto it = table.find(lower); it != table.end()) {
      word = std::move(lower);
      row = it;
    }
  }
  if (word.empty()) return std::unexpected(Error{});
  for (char32_t c : utf8::code_points(word)) {
    if (unicode::is_white_space(c)) return std::unexpected(Error{});
    if (!unicode::is_alphabetic(c) && c != U'\'' && c != U'-') return std::unexpected(Error{});
  }
  const bool key = row != table.end();
  // A verb ending with a letter before it; the ending alone is no verb.
  bool verb_ending = false;
  for (std::string_view e : kVerbEndings) {
    if (!word.ends_with(e)) continue;
    const std::string_view before = std::string_view(word).substr(0, word.size() - e.size());
    for (char32_t c : utf8::code_points(before)) {
      if (unicode::is_alphabetic(c)) {
        verb_ending = true;
        break;
      }
    }
  }
  if (!key && !verb_ending) return std::unexpected(Error{});

  Verb verb;
  verb.infinitive = std::move(word);
  verb.row = key ? &row->second : nullptr;
  const std::string& w = verb.infinitive;
  if (!key) {
    // у and ў alternate at the start of a word (устаць, ўстаць): a verb
    // without a row takes the row of its other spelling, or else of the
    // verb it is a compound of.
    std::string_view from, to;
    if (w.starts_with("ў")) from = "ў", to = "у";
    else if (w.starts_with("у") && next_is_consonant(std::string_view(w).substr(2))) from = "у", to = "ў";
    std::string other = from.empty() ? std::string() : concat(to, std::string_view(w).substr(from.size()));
    auto respell = [&] {
      verb.respell_from = to;
      verb.respell_to = from;
    };
    if (!other.empty() && table.contains(other)) {
      verb.root = &table.find(other)->second;
      respell();
    } else if (!verb.attach(w) && !other.empty() && verb.attach(other)) {
      respell();
    }
  }
  verb.past_rule = w.ends_with("ць");
  if (verb.past_rule) verb.past_stem = trim(w, 2, "");
  // The present stem (with the vowel the class puts before the ending), the
  // ending table and the imperative singular, once per verb.
  auto set = [&verb, &w](Class k, std::size_t n, std::string_view before, Endings t, std::size_t in,
                         std::string_view imp) {
    verb.kind = k;
    verb.stem = trim(w, n, before);
    verb.endings = t;
    verb.imperative_stem = trim(w, in, imp);
  };
  // Beyond the Part's classes, the shape of some infinitives tells more:
  // -даваць, -ставаць, -знаваць lose -ва- in the present (даю, устаю); -заць
  // has ж and the endings -у, -аш (кажу, кажаш); a one-syllable -іць or
  // -ыць keeps its vowel out of the present (б'ю, мыю); -дзець, -цець,
  // -сець are of the second conjugation (сяджу, сядзіш).
  // A one-syllable root, maybe behind a prefix (біць, выпіць, адбіць): the
  // prefix and the root's consonants; ад, аб, раз take а before б, п, в
  // (адаб'ю).
  bool one_syllable = false;
  std::string_view root_prefix, root;
  if (w.ends_with("іць") || w.ends_with("ыць")) {
    std::string_view stem = utf8::drop_last_chars(w, 3);
    std::size_t start = 0;  // just after the stem's last vowel
    for (std::size_t pos = 0; pos < stem.size();) {
      utf8::Decoded d = utf8::decode(stem, pos);
      pos += d.length;
      if (script::one_of(d.code_point, U"аеёіоуыэюя")) start = pos;
    }
    for (std::size_t pos = start; pos < stem.size(); pos += utf8::decode(stem, pos).length) {
      std::string_view p = stem.substr(0, pos);
      if (pos > 0 && std::find(kPrefixes.begin(), kPrefixes.end(), p) == kPrefixes.end()) continue;
      one_syllable = true;
      root_prefix = stem.substr(0, pos);
      root = stem.substr(pos);
      break;
    }
  }
  if (w.ends_with("даваць") || w.ends_with("ставаць") || w.ends_with("знаваць"))
    set(Class::A, 4, "", Endings::T1, 2, "й");
  else if (w.ends_with("аваць")) set(Class::Ava, 5, "у", Endings::T1, 5, "уй");
  else if (w.ends_with("яваць")) set(Class::Yava, 5, "ю", Endings::T1, 5, "юй");
  else if (w.ends_with("нуць")) set(Class::Nu, 3, "", Endings::T4, 3, "і");
  else if (w.ends_with("заць") && utf8::length(w) > 4) set(Class::A, 4, "ж", Endings::Consonant, 4, "жы");
  else if (w.ends_with("аць") || w.ends_with("яць")) set(Class::A, 2, "", Endings::T1, 2, "й");
  else if (w.ends_with("іць") && one_syllable) {
    // біць -> б'ю, ліць -> лью: the apostrophe after a labial or р, else ь.
    set(Class::A, 3, "", Endings::Stressed, 3, "і");
    char32_t first = utf8::decode(root, 0).code_point;
    bool a = (root_prefix.ends_with("ад") || root_prefix.ends_with("аб") || root_prefix.ends_with("раз")) &&
             utf8::length(root) == 1 && script::one_of(first, U"бпв");
    verb.stem = concat(root_prefix, a ? "а" : "", root,
                       script::one_of(utf8::last_code_point(root), U"бпвмфр") ? "'" : "ь");
  } else if (w.ends_with("іць")) set(Class::I, 3, "", Endings::T3, 3, "і");
  else if (w.ends_with("ыць") && one_syllable) set(Class::A, 2, "", Endings::T1, 2, "й");
  else if (w.ends_with("ыць")) set(Class::Y, 3, "", Endings::T2, 3, "ы");
  else if ((w.ends_with("дзець") || w.ends_with("цець") || w.ends_with("сець")) && utf8::length(w) > 5)
    set(Class::I, 3, "", Endings::T3, 3, "і");
  else if (w.ends_with("ець")) set(Class::E, 3, "е", Endings::T1, 3, "ей");
  if (verb.kind == Class::I) verb.first = first_singular(utf8::drop_last_chars(w, 3));
  return verb;
}

bool Verb::attach(std::string_view word) {
  const auto& table = override_columns();
  // A compound of a verb of the table: the longest key that ends the word
  // after a prefix (забіць: за + біць).
  for (std::size_t pos = 1; pos + 1 < word.size(); ++pos) {
    if ((static_cast<unsigned char>(word[pos]) & 0xC0) == 0x80) continue;
    if (!is_compound(word.substr(0, pos), word.substr(pos))) continue;
    auto it = table.find(word.substr(pos));
    if (it == table.end()) continue;
    root = &it->second;
    prefix = std::string(word.substr(0, pos));
    return true;
  }
  // A verb whose compound is in the table (пячы from запячы): the
  // compound's cells without its prefix.
  const auto& simple = simple_verbs();
  if (auto it = simple.find(word); it != simple.end()) {
    root = it->second.row;
    strip = it->second.prefix;
    return true;
  }
  return false;
}

std::optional<std::string> Verb::form(std::string_view tag) const {
  const auto column = lexicon::column_of(kTags, tag);
  if (column == kTags.size()) return std::nullopt;
  return form(column);
}

std::optional<std::string> Verb::form(std::size_t column) const {
  if (row && (*row)[column]) return std::string(*(*row)[column]);
  if (root) {
    // A compound is mostly perfective: where the verb's row has only the
    // present, that is the compound's future, and the other way round.
    const Columns& r = *root;
    const std::string_view* cell = r[column] ? &*r[column] : nullptr;
    if (!cell && !(prefix.empty() && strip.empty()) && column < kPast.first) {
      const std::size_t other = column < kFuture.first ? column + 6 : column - 6;
      if (r[other]) cell = &*r[other];
    }
    if (cell && !strip.empty()) {
      if (cell->starts_with(strip)) return std::string(cell->substr(strip.size()));
    } else if (cell) {
      // ад, аб, пад, над, раз take а before б', п', в' (адаб'ю).
      bool a = (prefix.ends_with("ад") || prefix.ends_with("аб") || prefix.ends_with("раз")) &&
               (cell->starts_with("б'") || cell->starts_with("п'") || cell->starts_with("в'"));
      std::string out = concat(prefix, a ? "а" : "", *cell);
      if (!respell_from.empty() && std::string_view(out).starts_with(respell_from)) {
        out = concat(respell_to, std::string_view(out).substr(respell_from.size()));
      }
      return out;
    }
  }
  return rule(column);
}

std::optional<std::string> Verb::rule(std::size_t column) const {
  if (column >= kPast.first && column < kPast.first + kPast.count) {
    if (!past_rule) return std::nullopt;
    // [masc sg, fem sg, neut sg, plural]
    static constexpr std::string_view kPastEndings[] = {"ў", "ла", "ла", "лі"};
    return concat(past_stem, kPastEndings[column - kPast.first]);
  }
  if (kind == Class::None) return std::nullopt;
  if (column >= kImperative.first) {
    return concat(imperative_stem, column > kImperative.first ? "це" : "");
  }
  // The present and the future: the person is the column within its row.
  const std::size_t person = column < kFuture.first ? column - kPresent.first : column - kFuture.first;
  if (kind == Class::I && person == 0) return first;
  return concat(stem, ending_of(person, endings));
}

Table Table::build(const Verb& verb) {
  Table t;
  t.infinitive = verb.infinitive;
  for (std::size_t i = 0; i < kPresent.count; ++i) t.present[i] = verb.form(kPresent.first + i);
  for (std::size_t i = 0; i < kFuture.count; ++i) t.future[i] = verb.form(kFuture.first + i);
  for (std::size_t i = 0; i < kPast.count; ++i) t.past[i] = verb.form(kPast.first + i);
  for (std::size_t i = 0; i < kImperative.count; ++i) {
    t.imperative[i] = verb.form(kImperative.first + i);
  }
  return t;
}

namespace {

using python::attribute;

constexpr python::Attribute kAttributes[] = {
    attribute<&Table::infinitive>("infinitive").means("The infinitive, as the verb is cited."),
    attribute<&Table::present>("present").means(
        "Present: [1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; a cell is None where neither the override table "
        "nor the suffix rules give it."),
    attribute<&Table::future>("future").means(
        "Simple future (the suffix rules build it like the present): "
        "[1sg, 2sg, 3sg, 1pl, 2pl, 3pl]; a cell is None where neither the override table nor the "
        "rules give it."),
    attribute<&Table::past>("past").means(
        "Past: [masc sg, fem sg, neut sg, pl]; a cell is None where neither the override table "
        "nor the suffix rules give it."),
    attribute<&Table::imperative>("imperative").means(
        "Imperative: [2sg, 2pl]; a cell is None where neither the override table nor the suffix "
        "rules give it."),
};

}  // namespace

namespace {

// Whether a word is a verb of the source, in its own spelling or with the
// other spelling of its first letter (устаць, ўстаць), as the rows are
// matched.
bool attested_either_spelling(std::string_view word) {
  if (lexicon::attested("bel", word)) return true;
  std::string_view to;
  if (word.starts_with("ў")) to = "у";
  else if (word.starts_with("у") && next_is_consonant(word.substr(2))) to = "ў";
  else return false;
  return lexicon::attested("bel", concat(to, word.substr(2)));
}

}  // namespace

// A verb with a row, a compound of a row's verb (забіць on біць) or the
// bare verb of a compound's row (пячы from запячы), or a verb of the
// source.  The analysis lower-cases a verb only to find its row, so a verb
// without one is looked up in the source lower-cased too.
bool Language::known(const Verb& verb) {
  if (verb.row != nullptr || verb.root != nullptr) return true;
  if (attested_either_spelling(verb.infinitive)) return true;
  for (char32_t c : utf8::code_points(verb.infinitive)) {
    if (unicode::is_uppercase(c)) return attested_either_spelling(unicode::to_lower(verb.infinitive));
  }
  return false;
}

bool Language::writes(char32_t c) {
  // The Belarusian alphabet in both cases, the apostrophe in its three
  // spellings and the hyphen.
  // The Cyrillic А-я hold all the letters but ё, і, ў, and also и, щ, ъ.
  if (c >= U'А' && c <= U'я') return !script::one_of(c, U"ИЩЪищъ");
  return script::one_of(c, U"ёіўЁІЎ'\u2019\u02BC-");
}

const python::ClassSpec& Language::class_spec() {
  static constexpr auto spec = python::ClassSpec::of<Table>(
      "BelarusianConjugation", "The conjugation table of one Belarusian verb.",
      kAttributes);
  return spec;
}

}  // namespace zelvo::bel
