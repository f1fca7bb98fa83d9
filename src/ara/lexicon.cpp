// The Arabic lexicon (data/ara/lexicon.tsv, keyed by the unvocalised
// perfect, with the further verbs of one spelling), the residue of whole
// cells (data/ara/overrides.tsv), and the lookup of a typed verb: as
// listed, by its bare letters, by the spellings it may stand for without
// its hamza, and by its typed vowels.
#include "ara/detail.hpp"

#include <unordered_map>
#include <vector>

#include "embedded.hpp"

namespace zelvo::ara {

using namespace detail;

namespace {

// Key -> the further verbs of that spelling, after the one the key serves.
std::unordered_map<std::string_view, std::vector<Row>>& alternates_table() {
  static std::unordered_map<std::string_view, std::vector<Row>> map;
  return map;
}

std::vector<Row>& alternates_of(std::string_view key) { return alternates_table()[key]; }

}  // namespace

const Lexicon& table() {
  static const Lexicon lexicon = [] {
    Lexicon map;
    lexicon::for_each_line(embedded::text("ara/lexicon.tsv"), [&](std::string_view line) {
      std::vector<std::string_view> f = lexicon::split_fields(line);
      if (f.size() < 3) return;
      Row row{f[1], f[2], std::nullopt, std::nullopt};
      if (f.size() > 3 && lexicon::has_value(f[3])) row.pp = f[3];
      if (f.size() > 4 && lexicon::has_value(f[4])) row.ip = f[4];
      // A second row of a key is a second verb of that spelling.
      if (!map.emplace(f[0], row).second) alternates_of(f[0]).push_back(row);
    });
    return map;
  }();
  return lexicon;
}

const lexicon::ResidueIndex& overrides() {
  static const lexicon::ResidueIndex index = lexicon::index_residue(embedded::text("ara/overrides.tsv"));
  return index;
}

namespace detail {

// The key a typed verb is looked up by: the letters without vowel marks,
// tatweel or blanks, alef wasla as alef.
std::u32string bare_key(std::string_view text) {
  std::u32string out;
  for (char32_t c : utf8::code_points(text)) {
    if (is_mark(c) || c == U'\u0640' || c == U' ') continue;
    out.push_back(c == U'\u0671' ? kAlef : c);
  }
  return out;
}

}  // namespace detail

namespace {

const Row* find_row(const Lexicon& lex, std::u32string_view key, std::string& found) {
  std::string bytes = encode(key);
  auto it = lex.find(bytes);
  if (it == lex.end()) return nullptr;
  found = std::move(bytes);
  return &it->second;
}

// The spellings a verb typed without its hamza or with the other final ya
// may stand for, in groups tried in turn: the other final letter (رمي, أحيا),
// then a bare alef at the start as أ, then as إ, then as آ (اخذ is أخذ
// before آخذ), each with the other final letters (قرا as قرأ).  A final
// alef typed after a fatha (حَكَا) is the verb's own: the defective of a waw
// root (يَحْكُو), not the one in ى (حَكَى يَحْكِي).
std::vector<std::vector<std::u32string>> variants(const std::u32string& key, bool written_alef) {
  std::vector<std::u32string> heads{key};
  if (key.size() > 1 && key.front() == kAlef)
    for (char32_t h : {kHamzaAlef, U'\u0625', kAlefMadda}) {
      std::u32string v = key;
      v.front() = h;
      heads.push_back(v);
    }
  std::vector<std::vector<std::u32string>> out;
  for (const std::u32string& h : heads) {
    std::vector<std::u32string>& group = out.emplace_back();
    if (&h != &heads.front()) group.push_back(h);
    if (h.size() < 2) continue;
    char32_t last = h.back();
    std::u32string v = h;
    if (last == kYaa || (last == kAlef && !written_alef)) {
      v.back() = kAlefMaqsura;
      group.push_back(v);
    }
    if (last == kAlefMaqsura) {
      v.back() = kYaa;
      group.push_back(v);
    }
    if (last == kAlef) {
      v.back() = kHamzaAlef;
      group.push_back(v);
    }
  }
  return out;
}

}  // namespace

namespace detail {

// Whether the marks typed on a vocalised verb are those of the listed
// perfect: وَثَّقَ is not the وَثِقَ of the table.  A letter typed without
// marks agrees with any.
bool agrees(std::string_view typed, std::string_view perfect) {
  Units a;
  for (const Unit& u : units(decode(typed)))
    if (u.base != U'\u0640' && u.base != U' ') a.push_back(u);
  Units b = units(decode(perfect));
  if (a.size() != b.size()) return true;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (a[k].marks.empty()) continue;
    // A final vowel may be typed or left out (كَتَب).
    for (char32_t m : a[k].marks)
      if (b[k].marks.find(m) == std::u32string::npos) return false;
    if (has_shadda(b[k].marks) != has_shadda(a[k].marks)) return false;
  }
  return true;
}

}  // namespace detail

namespace {

// Whether a typed verb carries vowel marks but writes some long ā as an
// alif after a letter without fatha (راقَص, تَضايَق).
bool writes_bare_alif(std::string_view lemma) {
  bool vowels = false, bare = false;
  char32_t before = 0;
  for (char32_t c : utf8::code_points(lemma)) {
    if (is_short_vowel(c)) vowels = true;
    if (c == kAlef && before != 0 && before != kFatha && !is_mark(before) && before != U' ') bare = true;
    before = c;
  }
  return vowels && bare;
}

std::expected<Verb, Error> lookup(std::string_view lemma);

// Whether the verb ends in an alef typed after a fatha (دَعَا), not after
// a ya, where the alef is how ى is written (أَحْيَا for أحيى).
bool typed_final_alef(std::string_view lemma) {
  std::u32string text = decode(lemma);
  while (!text.empty() && text.back() == U' ') text.pop_back();
  return text.size() >= 3 && text.back() == kAlef && text[text.size() - 2] == kFatha &&
         text[text.size() - 3] != kYaa;
}

}  // namespace

namespace {

// An Arabic verb is one word: a blank between two of its letters is no
// spelling of it (ك تب is not كتب).  A direction mark typed apart is no
// word.
bool one_word(std::string_view lemma) {
  bool letter = false, gap = false;
  for (char32_t c : utf8::code_points(lemma)) {
    if (c == U' ') {
      gap = letter;
    } else if (c < 0x200B || c > 0x206F) {
      if (gap) return false;
      letter = true;
    }
  }
  return true;
}

}  // namespace

std::expected<Verb, Error> Verb::from_lemma(std::string_view lemma) {
  if (!one_word(lemma)) return std::unexpected(Error{});
  std::expected<Verb, Error> verb = lookup(lemma);
  if (verb && writes_bare_alif(lemma)) verb->bare_alif = true;
  return verb;
}

namespace {

std::expected<Verb, Error> lookup(std::string_view lemma) {
  const Lexicon& lex = table();
  std::string key;
  const Row* row = nullptr;
  if (auto it = lex.find(lemma); it != lex.end()) {
    key = std::string(lemma);
    row = &it->second;
  } else {
    std::u32string bare = bare_key(lemma);
    if (bare.empty()) return std::unexpected(Error{});
    row = find_row(lex, bare, key);
    // Otherwise a spelling without hamza or with the other final letter,
    // when the first group of such spellings that finds a verb finds one
    // only.
    if (!row) {
      for (const std::vector<std::u32string>& group : variants(bare, typed_final_alef(lemma))) {
        const Row* only = nullptr;
        std::string only_key;
        int matches = 0;
        for (const std::u32string& v : group) {
          std::string k;
          if (const Row* r = find_row(lex, v, k); r && k != only_key) {
            ++matches;
            only = r;
            only_key = std::move(k);
          }
        }
        if (matches == 0) continue;
        if (matches == 1) {
          row = only;
          key = std::move(only_key);
        }
        break;
      }
    }
  }
  if (!row) {
    // Not listed: a derived stem whose spelling shows its pattern, or a
    // Form I verb.
    std::u32string bare = bare_key(lemma);
    auto parts = guess_stem(bare);
    if (parts && agrees(lemma, (*parts)[0])) return guessed_verb(std::move(*parts), encode(bare));
    return spelled_verb(lemma);
  }
  // A key typed as listed has no vowels to choose with.
  if (key.size() != lemma.size() && !agrees(lemma, row->pa)) {
    // Typed vowels that are not those of the key's verb may name another
    // verb of the same spelling (وَثِقَ, not وَثَّقَ); it has no residue cells.
    // Otherwise they are those of a Form I verb that is not listed
    // (كَتُبَ beside كَتَبَ).
    const auto& others = alternates_table();
    if (auto found = others.find(key); found != others.end())
      for (const Row& other : found->second)
        if (agrees(lemma, other.pa))
          return Verb{Parts{other.pa, other.ia, other.pp, other.ip}, std::move(key), true, nullptr};
    return spelled_verb(lemma);
  }
  return Verb{Parts{row->pa, row->ia, row->pp, row->ip}, std::move(key), false, nullptr};
}

}  // namespace

}  // namespace zelvo::ara
