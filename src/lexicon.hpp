// The shared reader of the embedded lexicon tables, and the feature-keyed
// override tables that many languages share.
//
// Line syntax of every table: lines end in LF (a CR just before it is
// dropped, and so is a CR that ends the last line); empty lines and lines
// whose first byte is '#' are skipped; fields are separated by TAB and not
// trimmed; the field "-" means "no value".
//
// The embedded texts live as long as the process, so parsed tables hold
// string_views into them and parsing allocates only the maps.  Each
// language's accessor is a function-local static: built once, on first use,
// thread-safe, read-only afterwards.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zelvo::lexicon {

// Calls f(line) for every data line of `text` (comments and empty lines
// skipped, the CR of a CRLF ending dropped).
template <typename F>
void for_each_line(std::string_view text, F&& f) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos = next;
    if (line.empty() || line.front() == '#') continue;
    f(line);
  }
}

// The TAB-separated fields of one line, as views into it.
std::vector<std::string_view> split_fields(std::string_view line);

// Whether `word` is one of the lines of `text`, a list of words one per line
// in byte order after its "#" header: a binary search over the text itself,
// so nothing is parsed or allocated (for a lookup that is rarely made).
bool in_sorted_lines(std::string_view text, std::string_view word);

// Whether `lemma` is one of the attested verbs of a language (its
// data/<code>/verbs.tsv: the verbs of the language's sources, whose forms
// the generators checked against the module).  The list is read into a hash
// set on the language's first lookup.
bool attested(std::string_view code, std::string_view lemma);

// The same for a lemma written in two parts, `first` then `second` (a
// compound's words and its verb, a verb and its reflexive pronoun: "bać"
// " się"), joined on the stack: nothing is allocated.
bool attested(std::string_view code, std::string_view first, std::string_view second);

// Splits `text` at every `separator` byte (used for variant lists such as
// "a|b" or "a,b").
std::vector<std::string_view> split(std::string_view text, char separator);

// A field that carries a value: neither empty nor "-".
inline bool has_value(std::string_view field) { return !field.empty() && field != "-"; }

// A field as an optional value: "-" is no value.
inline bool is_dash(std::string_view field) { return field == "-"; }

// A cell's form, or none for a cell without a value ("" or "-").
inline std::optional<std::string_view> value(std::string_view cell) {
  if (!has_value(cell)) return std::nullopt;
  return cell;
}

// Field i of a line split into fields, as a value: none when the line is
// shorter or the field is empty or "-".
inline std::optional<std::string_view> value_at(const std::vector<std::string_view>& fields,
                                                std::size_t i) {
  return i < fields.size() ? value(fields[i]) : std::nullopt;
}

// A cell of exactly N forms separated by `separator` ("a,b,c"), as views
// into it; none for a cell without a value or with another number of forms.
template <std::size_t N>
std::optional<std::array<std::string_view, N>> forms(std::string_view cell, char separator = ',') {
  if (!has_value(cell)) return std::nullopt;
  std::array<std::string_view, N> out;
  std::size_t n = 0;
  std::size_t start = 0;
  while (true) {
    if (n == N) return std::nullopt;
    std::size_t end = cell.find(separator, start);
    out[n++] = cell.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (n != N) return std::nullopt;
  return out;
}

// ---- Row override tables -------------------------------------------------
// One line per lemma: the lemma, then one field per feature tag of the
// language's fixed tag list.  A field that is neither empty nor "-"
// overrides the rule-built cell for its tag.

using CellMap = std::unordered_map<std::string_view, std::string_view>;
using RowTable = std::unordered_map<std::string_view, CellMap>;

RowTable parse_row_table(std::string_view text, std::span<const std::string_view> tags);

// The cell map of `lemma`, or an empty map when the table has no row for it.
const CellMap& cells_of(const RowTable& table, std::string_view lemma);

// The override for `tag` in a cell map, or nullptr.
inline const std::string_view* find_cell(const CellMap& cells, std::string_view tag) {
  auto it = cells.find(tag);
  return it == cells.end() ? nullptr : &it->second;
}

// An override table laid out by column: lemma -> its overriding cells in
// the order of the tag list (none where the row has no value), so that a
// conjugator reads a cell by its index instead of looking its tag up.
template <std::size_t N>
using ColumnTable =
    std::unordered_map<std::string_view, std::array<std::optional<std::string_view>, N>>;

// Parses a row override table (the layout of parse_row_table: the lemma,
// then one field per tag; "-" or empty is no value; fields past the tag
// list are ignored; a later row for a lemma replaces the earlier one whole)
// straight into columns.
template <std::size_t N>
ColumnTable<N> parse_columns(std::string_view text, const std::array<std::string_view, N>&) {
  ColumnTable<N> table;
  for_each_line(text, [&table](std::string_view line) {
    std::array<std::optional<std::string_view>, N> columns{};
    std::size_t tab = line.find('\t');
    const std::string_view lemma = line.substr(0, tab);
    for (std::size_t i = 0; tab != std::string_view::npos; ++i) {
      const std::size_t start = tab + 1;
      tab = line.find('\t', start);
      const std::string_view field =
          line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
      if (i < N && has_value(field)) columns[i] = field;
    }
    table.insert_or_assign(lemma, columns);
  });
  return table;
}

// ---- Conjugators driven by feature tag -----------------------------------
// A feature-keyed conjugator keeps its lemma's cell map in its Verb and
// answers Verb::form(tag) with the override when the map has one, else with
// its rule; Table::build then asks for each field's tags in list order.

// The cell for `tag`: a copy of the override in `cells`, else rule(tag).
template <typename Rule>
std::optional<std::string> override_or_rule(const CellMap& cells, std::string_view tag,
                                            Rule&& rule) {
  if (const std::string_view* cell = find_cell(cells, tag)) return std::string(*cell);
  return rule(tag);
}

// A run of consecutive columns of a tag list: the cells of one table row.
struct TagRange {
  std::size_t first;
  std::size_t count;
};

namespace detail {
// The cells of columns R.first + I, each built in its place in the array
// (no cell is moved), in column order.
template <TagRange R, typename Form, std::size_t... I>
std::array<std::optional<std::string>, R.count> cells_in_place(Form& form,
                                                               std::index_sequence<I...>) {
  return {form(R.first + I)...};
}
}  // namespace detail

// The cells for the tags of range R, each form(tag); R is checked against
// the length of the tag list when the language is compiled.
template <TagRange R, std::size_t M, typename Form>
std::array<std::optional<std::string>, R.count> cells(const std::array<std::string_view, M>& tags,
                                                      Form&& form) {
  static_assert(R.first + R.count <= M, "tag range past the end of the tag list");
  auto by_column = [&](std::size_t column) { return form(tags[column]); };
  return detail::cells_in_place<R>(by_column, std::make_index_sequence<R.count>{});
}

// The cells of range R by column: form(column) for each column of R, for a
// conjugator that reads its cells by index (see by_column below).
template <TagRange R, std::size_t M, typename Form>
std::array<std::optional<std::string>, R.count> cells_at(const std::array<std::string_view, M>&,
                                                         Form&& form) {
  static_assert(R.first + R.count <= M, "tag range past the end of the tag list");
  return detail::cells_in_place<R>(form, std::make_index_sequence<R.count>{});
}

// The column of `tag` in a tag list; tags.size() when it is not there.
template <std::size_t M>
constexpr std::size_t column_of(const std::array<std::string_view, M>& tags, std::string_view tag) {
  std::size_t column = 0;
  while (column < M && tags[column] != tag) ++column;
  return column;
}

// The ';'-separated features of a tag, as views into it (the first
// kMaxFeatures; a tag rarely has more than six).
struct Features {
  static constexpr std::size_t kMaxFeatures = 10;
  std::array<std::string_view, kMaxFeatures> items{};
  std::size_t size = 0;

  std::string_view operator[](std::size_t i) const { return i < size ? items[i] : std::string_view(); }
};

constexpr Features features_of(std::string_view tag) {
  Features out;
  std::size_t start = 0;
  while (out.size < Features::kMaxFeatures) {
    std::size_t end = tag.find(';', start);
    out.items[out.size++] = tag.substr(start, end == std::string_view::npos ? tag.npos : end - start);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

// ---- Triple override tables ----------------------------------------------
// One line per cell: lemma, feature tag, form (fields after the third are
// ignored, shorter lines are ignored, "-" is an ordinary form), grouped by
// lemma as views into the text (a later line for a lemma and tag wins), so
// that a table looks its lemma up once and then scans only that lemma's few
// cells.
using ResidueCells = std::vector<std::pair<std::string_view, std::string_view>>;
using ResidueIndex = std::unordered_map<std::string_view, ResidueCells>;
ResidueIndex index_residue(std::string_view text);
const ResidueCells* residue_of(const ResidueIndex& index, std::string_view lemma);
const std::string_view* residue_cell(const ResidueCells* cells, std::string_view tag);

}  // namespace zelvo::lexicon
