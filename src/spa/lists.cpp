// The Spanish lists: the irregular lexicon (spa/lexicon.tsv), matched as
// the tail of an infinitive, and the stem-changing verbs (spa/classes.tsv).
#include "spa/lists.hpp"

#include <algorithm>
#include <unordered_map>

#include "embedded.hpp"
#include "lexicon.hpp"

namespace zelvo::spa {

namespace {

namespace lex = ::zelvo::lexicon;

using Row = std::array<std::string_view, 6>;

// Bases whose spelling ends ordinary verbs (toser, mandar, mover, atrever):
// they match only the whole infinitive, never as the tail of a longer one.
constexpr std::string_view kExactOnly[] = {"ir",    "ser",   "dar",   "ver",  "asir",
                                           "estar", "rever", "haber", "andar"};

// Six comma-separated forms; another count is refused by the table check.
std::optional<Row> six_forms(const std::vector<std::string_view>& f, std::size_t i) {
  return i < f.size() ? lex::forms<6>(f[i]) : std::nullopt;
}

// A lexicon row; nullopt for a line too short to be one (at least the
// columns up to the past participle are needed).
std::optional<LexEntry> parse_entry(std::string_view line) {
  const std::vector<std::string_view> f = lex::split_fields(line);
  if (f.size() < 11) return std::nullopt;
  LexEntry e;
  std::copy(f.begin() + 1, f.begin() + 7, e.pres.begin());
  e.subj = f[7];
  e.pret1 = lex::value_at(f, 8);
  e.fut_stem = lex::value_at(f, 9);
  e.pp = f[10];
  e.impf6 = six_forms(f, 11);
  e.ger = lex::value_at(f, 12);
  e.imp2sg = lex::value_at(f, 13);
  e.pret6 = six_forms(f, 14);
  return e;
}

// Each lemma of the lexicon with its first row that parses, made on first
// use; the entries view the embedded text.
const std::unordered_map<std::string_view, LexEntry>& lexicon_index() {
  static const std::unordered_map<std::string_view, LexEntry> index = [] {
    std::unordered_map<std::string_view, LexEntry> map;
    lex::for_each_line(lexicon(), [&](std::string_view line) {
      const std::size_t tab = line.find('\t');
      if (tab == std::string_view::npos || tab == 0) return;
      const std::string_view lemma = line.substr(0, tab);
      if (map.contains(lemma)) return;
      if (std::optional<LexEntry> entry = parse_entry(line)) map.emplace(lemma, *entry);
    });
    return map;
  }();
  return index;
}

}  // namespace

// The longest row whose lemma ends the word (or is the word, for the
// exact-only bases); the first of equally long ones.
std::optional<Match> find_entry(std::string_view word) {
  const auto& index = lexicon_index();
  for (std::size_t start = 0; start < word.size(); ++start) {
    const std::string_view lemma = word.substr(start);
    const auto it = index.find(lemma);
    if (it == index.end()) continue;
    const bool exact = std::find(std::begin(kExactOnly), std::end(kExactOnly), lemma) !=
                       std::end(kExactOnly);
    if (exact && start != 0) continue;
    return Match{&it->second, lemma.size()};
  }
  return std::nullopt;
}

namespace {

std::optional<StemClass> class_label(std::string_view label) {
  if (label == "ie") return StemClass::Ie;
  if (label == "ue") return StemClass::Ue;
  if (label == "ei") return StemClass::Ei;
  if (label == "acc-i") return StemClass::AccI;
  if (label == "acc-u") return StemClass::AccU;
  if (label == "ien") return StemClass::Ien;
  return std::nullopt;
}

}  // namespace

// The class of the first row for exactly this infinitive.  A line without
// a TAB is no row; a row is keyed by its text before the first TAB, and its
// label runs to the next TAB or the end of the line.  Made on first use.
std::optional<StemClass> find_class(std::string_view word) {
  static const std::unordered_map<std::string_view, std::optional<StemClass>> index = [] {
    std::unordered_map<std::string_view, std::optional<StemClass>> map;
    const std::string_view text = classes();
    std::size_t pos = 0;
    while (pos < text.size()) {
      std::size_t end = text.find('\n', pos);
      if (end == std::string_view::npos) end = text.size();
      const std::string_view line = text.substr(pos, end - pos);
      pos = end + 1;
      const std::size_t tab = line.find('\t');
      if (tab == std::string_view::npos) continue;
      std::string_view label = line.substr(tab + 1);
      label = label.substr(0, label.find_first_of("\t\r"));
      map.try_emplace(line.substr(0, tab), class_label(label));
    }
    return map;
  }();
  if (word.empty() || word[0] == '#') return std::nullopt;
  const auto it = index.find(word);
  return it == index.end() ? std::nullopt : it->second;
}

std::string_view lexicon() { return embedded::text("spa/lexicon.tsv"); }
std::string_view classes() { return embedded::text("spa/classes.tsv"); }

}  // namespace zelvo::spa
