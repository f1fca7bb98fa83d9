#include "lexicon.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <unordered_set>

#include "embedded.hpp"
#include "unicode.hpp"

namespace zelvo::lexicon {

std::vector<std::string_view> split_fields(std::string_view line) { return split(line, '\t'); }

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

namespace {

// Calls f(index, field) for the fields of `line` after the first, returning
// the first field (the key) and the number of fields.
template <typename F>
std::size_t for_each_field(std::string_view line, std::string_view& key, F&& f) {
  std::size_t start = 0;
  std::size_t count = 0;
  while (true) {
    std::size_t end = line.find('\t', start);
    std::string_view field =
        line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (count == 0) {
      key = field;
    } else {
      f(count - 1, field);
    }
    ++count;
    if (end == std::string_view::npos) return count;
    start = end + 1;
  }
}

const CellMap kNoCells;

}  // namespace

RowTable parse_row_table(std::string_view text, std::span<const std::string_view> tags) {
  RowTable table;
  for_each_line(text, [&](std::string_view line) {
    CellMap cells;
    std::string_view lemma;
    for_each_field(line, lemma, [&](std::size_t i, std::string_view field) {
      if (i < tags.size() && has_value(field)) cells[tags[i]] = field;
    });
    // A later row for the same lemma replaces the earlier one whole.
    table.insert_or_assign(lemma, std::move(cells));
  });
  return table;
}

const CellMap& cells_of(const RowTable& table, std::string_view lemma) {
  auto it = table.find(lemma);
  return it == table.end() ? kNoCells : it->second;
}

ResidueIndex index_residue(std::string_view text) {
  ResidueIndex map;
  for_each_line(text, [&](std::string_view line) {
    std::vector<std::string_view> f = split_fields(line);
    if (f.size() < 3) return;
    ResidueCells& cells = map[f[0]];
    for (auto& cell : cells) {
      if (cell.first == f[1]) {
        cell.second = f[2];
        return;
      }
    }
    cells.emplace_back(f[1], f[2]);
  });
  return map;
}

const ResidueCells* residue_of(const ResidueIndex& index, std::string_view lemma) {
  auto it = index.find(lemma);
  return it == index.end() ? nullptr : &it->second;
}

const std::string_view* residue_cell(const ResidueCells* cells, std::string_view tag) {
  if (!cells) return nullptr;
  for (const auto& cell : *cells) {
    if (cell.first == tag) return &cell.second;
  }
  return nullptr;
}

bool in_sorted_lines(std::string_view text, std::string_view word) {
  // The header: comment lines at the top.
  std::size_t begin = 0;
  while (begin < text.size() && text[begin] == '#') {
    std::size_t end = text.find('\n', begin);
    begin = end == std::string_view::npos ? text.size() : end + 1;
  }
  std::size_t lo = begin;
  std::size_t hi = text.size();
  // Invariant: every line starting in [begin, lo) sorts before `word`, every
  // line starting at or after hi sorts after it; lo is a line start.
  while (lo < hi) {
    std::size_t mid = lo + (hi - lo) / 2;
    std::size_t start = text.rfind('\n', mid == 0 ? 0 : mid - 1);
    start = (start == std::string_view::npos || start < lo) ? lo : start + 1;
    if (start > mid) start = lo;
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    int order = line.compare(word);
    if (order == 0) return true;
    if (order < 0) {
      lo = end + 1;
    } else {
      hi = start;
    }
  }
  return false;
}

namespace {

using WordSet = std::unordered_set<std::string_view>;

WordSet parse_words(std::string_view text) {
  WordSet words;
  words.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
  for_each_line(text, [&words](std::string_view line) { words.insert(line); });
  return words;
}

// A language's attested verbs, parsed into a hash set on its first lookup (a
// binary search over the text costs a few hundred nanoseconds in a list of
// twenty thousand verbs, on every call), one slot per three-letter code.
constexpr std::size_t kSlots = 26 * 26 * 26;
std::atomic<const WordSet*> word_sets[kSlots];
std::mutex word_sets_building;

const WordSet* words_of(std::string_view code) {
  if (code.size() != 3) return nullptr;
  std::size_t slot = 0;
  for (char c : code) {
    if (c < 'a' || c > 'z') return nullptr;
    slot = slot * 26 + static_cast<std::size_t>(c - 'a');
  }
  if (const WordSet* set = word_sets[slot].load(std::memory_order_acquire)) return set;
  std::lock_guard lock(word_sets_building);
  if (const WordSet* set = word_sets[slot].load(std::memory_order_relaxed)) return set;
  char path[] = "xxx/verbs.tsv";
  for (std::size_t i = 0; i < 3; ++i) path[i] = code[i];
  // Lives as long as the process, as the embedded text it points into.
  const WordSet* set = new WordSet(parse_words(embedded::text(path)));
  word_sets[slot].store(set, std::memory_order_release);
  return set;
}

}  // namespace

bool attested(std::string_view code, std::string_view lemma) {
  const WordSet* words = words_of(code);
  return words && words->contains(lemma);
}

bool attested(std::string_view code, std::string_view first, std::string_view second) {
  // No citation form is longer than the frame admits (256 characters of at
  // most four bytes); a longer text is no verb of any list.
  std::array<char, 1024 + 64> joined;
  if (first.size() + second.size() > joined.size()) return false;
  std::copy(first.begin(), first.end(), joined.begin());
  std::copy(second.begin(), second.end(), joined.begin() + first.size());
  return attested(code, std::string_view(joined.data(), first.size() + second.size()));
}

}  // namespace zelvo::lexicon
