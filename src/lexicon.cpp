#include "lexicon.hpp"

#include <functional>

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

bool is_blank_line(std::string_view line) { return unicode::trim(line).empty(); }

const CellMap kNoCells;
const VariantCellMap kNoVariantCells;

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

VariantRowTable parse_variant_row_table(std::string_view text,
                                        std::span<const std::string_view> tags,
                                        std::size_t min_fields) {
  VariantRowTable table;
  for_each_line(text, [&](std::string_view line) {
    VariantCellMap cells;
    std::string_view lemma;
    std::size_t count = for_each_field(line, lemma, [&](std::size_t i, std::string_view field) {
      if (i < tags.size() && has_value(field)) cells[tags[i]] = split(field, '|');
    });
    if (count < min_fields) return;
    table.insert_or_assign(lemma, std::move(cells));
  });
  return table;
}

const CellMap& cells_of(const RowTable& table, std::string_view lemma) {
  auto it = table.find(lemma);
  return it == table.end() ? kNoCells : it->second;
}

const VariantCellMap& cells_of(const VariantRowTable& table, std::string_view lemma) {
  auto it = table.find(lemma);
  return it == table.end() ? kNoVariantCells : it->second;
}

std::size_t PairHash::operator()(const std::pair<std::string, std::string>& key) const noexcept {
  return (*this)(std::pair<std::string_view, std::string_view>(key.first, key.second));
}

std::size_t PairHash::operator()(
    const std::pair<std::string_view, std::string_view>& key) const noexcept {
  std::size_t h = std::hash<std::string_view>{}(key.first);
  return h ^ (std::hash<std::string_view>{}(key.second) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

PairTable parse_pair_table(std::string_view text) {
  PairTable table;
  for_each_line(text, [&](std::string_view line) {
    std::vector<std::string_view> fields = split_fields(line);
    if (fields.size() < 3) return;
    table.insert_or_assign({std::string(fields[0]), std::string(fields[1])}, std::string(fields[2]));
  });
  return table;
}

const std::string* find_pair(const PairTable& table, std::string_view lemma, std::string_view tag) {
  auto it = table.find(std::pair<std::string_view, std::string_view>(lemma, tag));
  return it == table.end() ? nullptr : &it->second;
}

GroupedTable parse_grouped_table(std::string_view text) {
  GroupedTable table;
  for_each_line(text, [&](std::string_view line) {
    if (is_blank_line(line)) return;
    std::vector<std::string_view> fields = split_fields(line);
    if (fields.size() < 3) return;
    table[fields[0]].insert_or_assign(fields[1], fields[2]);
  });
  return table;
}

namespace {

// The fixed tag lists of the row override tables, in column order.
constexpr std::string_view kAzeTags[] = {
    "V;PRS;1;SG", "V;PRS;2;SG", "V;PRS;3;SG", "V;PRS;1;PL", "V;PRS;2;PL", "V;PRS;3;PL",
    "V;PST;1;SG", "V;PST;2;SG", "V;PST;3;SG", "V;PST;1;PL", "V;PST;2;PL", "V;PST;3;PL",
    "V;FUT;1;SG", "V;FUT;2;SG", "V;FUT;3;SG", "V;FUT;1;PL", "V;FUT;2;PL", "V;FUT;3;PL",
    "V;AOR;1;SG", "V;AOR;2;SG", "V;AOR;3;SG", "V;AOR;1;PL", "V;AOR;2;PL", "V;AOR;3;PL",
    "V;IMP;2;SG", "V;IMP;2;PL", "V;NFIN",
};
constexpr std::string_view kBelTags[] = {
    "V;PRS;1;SG", "V;PRS;2;SG", "V;PRS;3;SG", "V;PRS;1;PL", "V;PRS;2;PL", "V;PRS;3;PL",
    "V;FUT;1;SG", "V;FUT;2;SG", "V;FUT;3;SG", "V;FUT;1;PL", "V;FUT;2;PL", "V;FUT;3;PL",
    "V;PST;SG;MASC", "V;PST;SG;FEM", "V;PST;SG;NEUT", "V;PST;PL", "V;IMP;2;SG", "V;IMP;2;PL",
};
constexpr std::string_view kBulTags[] = {
    "V;IND;PRS;1;SG", "V;IND;PRS;2;SG", "V;IND;PRS;3;SG", "V;IND;PRS;1;PL", "V;IND;PRS;2;PL",
    "V;IND;PRS;3;PL", "V;IND;PST;1;SG", "V;IND;PST;2;SG", "V;IND;PST;3;SG", "V;IND;PST;1;PL",
    "V;IND;PST;2;PL", "V;IND;PST;3;PL", "V;IND;PROG;PST;1;SG", "V;IND;PROG;PST;2;SG",
    "V;IND;PROG;PST;3;SG", "V;IND;PROG;PST;1;PL", "V;IND;PROG;PST;2;PL", "V;IND;PROG;PST;3;PL",
    "V;IMP;2;SG", "V;IMP;2;PL", "V.CVB", "V.PTCP;ACT;PST;MASC;SG;INDF",
    "V.PTCP;ACT;PST;FEM;SG;INDF", "V.PTCP;ACT;PST;NEUT;SG;INDF", "V.PTCP;ACT;PST;PL;INDF",
    "V.PTCP;ACT;PST;NFH;MASC;SG;INDF", "V.PTCP;ACT;PST;NFH;FEM;SG;INDF",
    "V.PTCP;ACT;PST;NFH;NEUT;SG;INDF", "V.PTCP;ACT;PST;NFH;PL;INDF", "V.PTCP;ACT;PRS;MASC;SG;INDF",
    "V.PTCP;ACT;PRS;FEM;SG;INDF", "V.PTCP;ACT;PRS;NEUT;SG;INDF", "V.PTCP;ACT;PRS;PL;INDF",
    "V.PTCP;PASS;PST;MASC;SG;INDF", "V.PTCP;PASS;PST;FEM;SG;INDF", "V.PTCP;PASS;PST;NEUT;SG;INDF",
    "V.PTCP;PASS;PST;PL;INDF", "V.MSDR;NEUT;SG;INDF", "V.MSDR;PL;INDF",
};
constexpr std::string_view kCymTags[] = {
    "V;LIT;1;SG;IND;PRS", "V;LIT;2;SG;IND;PRS", "V;LIT;3;SG;IND;PRS", "V;LIT;1;PL;IND;PRS",
    "V;LIT;2;PL;IND;PRS", "V;LIT;3;PL;IND;PRS", "V;LIT;4;IND;PRS", "V;LIT;1;SG;IND;IPFV",
    "V;LIT;2;SG;IND;IPFV", "V;LIT;3;SG;IND;IPFV", "V;LIT;1;PL;IND;IPFV", "V;LIT;2;PL;IND;IPFV",
    "V;LIT;3;PL;IND;IPFV", "V;LIT;4;IND;IPFV", "V;LIT;1;SG;IND;PST", "V;LIT;2;SG;IND;PST",
    "V;LIT;3;SG;IND;PST", "V;LIT;1;PL;IND;PST", "V;LIT;2;PL;IND;PST", "V;LIT;3;PL;IND;PST",
    "V;LIT;4;IND;PST", "V;LIT;1;SG;IND;PST;PFV", "V;LIT;2;SG;IND;PST;PFV", "V;LIT;3;SG;IND;PST;PFV",
    "V;LIT;1;PL;IND;PST;PFV", "V;LIT;2;PL;IND;PST;PFV", "V;LIT;3;PL;IND;PST;PFV",
    "V;LIT;4;IND;PST;PFV", "V;LIT;1;SG;SBJV", "V;LIT;2;SG;SBJV", "V;LIT;3;SG;SBJV",
    "V;LIT;1;PL;SBJV", "V;LIT;2;PL;SBJV", "V;LIT;3;PL;SBJV", "V;LIT;4;SBJV", "V;LIT;2;SG;IMP",
    "V;LIT;3;SG;IMP", "V;LIT;1;PL;IMP", "V;LIT;2;PL;IMP", "V;LIT;3;PL;IMP", "V;LIT;4;IMP",
    "V;V.MSDR", "V;V.PTCP",
};
constexpr std::string_view kEllTags[] = {
    "V;1;SG;IPFV;PRS", "V;2;SG;IPFV;PRS", "V;3;SG;IPFV;PRS", "V;1;PL;IPFV;PRS", "V;2;PL;IPFV;PRS",
    "V;3;PL;IPFV;PRS", "V;1;SG;IPFV;PST", "V;2;SG;IPFV;PST", "V;3;SG;IPFV;PST", "V;1;PL;IPFV;PST",
    "V;2;PL;IPFV;PST", "V;3;PL;IPFV;PST", "V;1;SG;PFV;PST", "V;2;SG;PFV;PST", "V;3;SG;PFV;PST",
    "V;1;PL;PFV;PST", "V;2;PL;PFV;PST", "V;3;PL;PFV;PST", "V;2;SG;IMP", "V;2;PL;IMP", "V;PTCP",
};
constexpr std::string_view kFaoTags[] = {
    "V;NFIN", "V;IND;PRS;1;SG", "V;IND;PRS;2;SG", "V;IND;PRS;3;SG", "V;IND;PRS;3", "V;IND;PST;1;SG",
    "V;IND;PST;2;SG", "V;IND;PST;3;SG", "V;IND;PST;3", "V;IMP;2;SG", "V;IMP;2;PL", "V.CVB",
    "V.PTCP.PRS", "V.PTCP.PST",
};
constexpr std::string_view kGlgTags[] = {
    "V;NFIN", "V;GER", "V;PTCP;MASC;SG", "V;PTCP;FEM;SG", "V;PTCP;MASC;PL", "V;PTCP;FEM;PL",
    "V;IND;PRS;1;SG", "V;IND;PRS;1;PL", "V;IND;PRS;2;SG", "V;IND;PRS;2;PL", "V;IND;PRS;3;SG",
    "V;IND;PRS;3;PL", "V;IND;IPFV;1;SG", "V;IND;IPFV;1;PL", "V;IND;IPFV;2;SG", "V;IND;IPFV;2;PL",
    "V;IND;IPFV;3;SG", "V;IND;IPFV;3;PL", "V;IND;PRET;1;SG", "V;IND;PRET;1;PL", "V;IND;PRET;2;SG",
    "V;IND;PRET;2;PL", "V;IND;PRET;3;SG", "V;IND;PRET;3;PL", "V;IND;PLUP;1;SG", "V;IND;PLUP;1;PL",
    "V;IND;PLUP;2;SG", "V;IND;PLUP;2;PL", "V;IND;PLUP;3;SG", "V;IND;PLUP;3;PL", "V;IND;FUT;1;SG",
    "V;IND;FUT;1;PL", "V;IND;FUT;2;SG", "V;IND;FUT;2;PL", "V;IND;FUT;3;SG", "V;IND;FUT;3;PL",
    "V;COND;1;SG", "V;COND;1;PL", "V;COND;2;SG", "V;COND;2;PL", "V;COND;3;SG", "V;COND;3;PL",
    "V;SBJV;PRS;1;SG", "V;SBJV;PRS;1;PL", "V;SBJV;PRS;2;SG", "V;SBJV;PRS;2;PL", "V;SBJV;PRS;3;SG",
    "V;SBJV;PRS;3;PL", "V;SBJV;PST;1;SG", "V;SBJV;PST;1;PL", "V;SBJV;PST;2;SG", "V;SBJV;PST;2;PL",
    "V;SBJV;PST;3;SG", "V;SBJV;PST;3;PL", "V;SBJV;FUT;1;SG", "V;SBJV;FUT;1;PL", "V;SBJV;FUT;2;SG",
    "V;SBJV;FUT;2;PL", "V;SBJV;FUT;3;SG", "V;SBJV;FUT;3;PL", "V;INF;1;SG", "V;INF;1;PL",
    "V;INF;2;SG", "V;INF;2;PL", "V;INF;3;SG", "V;INF;3;PL", "V;IMP;2;SG", "V;IMP;2;PL",
};
constexpr std::string_view kKazTags[] = {
    "V;AOR;1;SG", "V;AOR;2;SG;INFM", "V;AOR;2;SG;FORM", "V;AOR;3;SG", "V;AOR;1;PL",
    "V;AOR;2;PL;INFM", "V;AOR;2;PL;FORM", "V;AOR;3;PL", "V;PST;1;SG", "V;PST;2;SG;INFM",
    "V;PST;2;SG;FORM", "V;PST;3;SG", "V;PST;1;PL", "V;PST;2;PL;INFM", "V;PST;2;PL;FORM",
    "V;PST;3;PL", "V;FUT;1;SG", "V;FUT;2;SG;INFM", "V;FUT;2;SG;FORM", "V;FUT;3;SG", "V;FUT;1;PL",
    "V;FUT;2;PL;INFM", "V;FUT;2;PL;FORM", "V;FUT;3;PL", "V;IMP;2;SG", "V;IMP;2;SG;FORM",
    "V;IMP;2;PL", "V;NFIN",
};
constexpr std::string_view kLatTags[] = {
    "V;IND;ACT;PRS;1;SG", "V;IND;ACT;PRS;2;SG", "V;IND;ACT;PRS;3;SG", "V;IND;ACT;PRS;1;PL",
    "V;IND;ACT;PRS;2;PL", "V;IND;ACT;PRS;3;PL", "V;IND;ACT;PST;IPFV;1;SG",
    "V;IND;ACT;PST;IPFV;2;SG", "V;IND;ACT;PST;IPFV;3;SG", "V;IND;ACT;PST;IPFV;1;PL",
    "V;IND;ACT;PST;IPFV;2;PL", "V;IND;ACT;PST;IPFV;3;PL", "V;IND;ACT;FUT;1;SG",
    "V;IND;ACT;FUT;2;SG", "V;IND;ACT;FUT;3;SG", "V;IND;ACT;FUT;1;PL", "V;IND;ACT;FUT;2;PL",
    "V;IND;ACT;FUT;3;PL", "V;IMP;ACT;PRS;2;SG", "V;IMP;ACT;PRS;2;PL", "V;NFIN;ACT;PRS",
};
constexpr std::string_view kLtzTags[] = {
    "V;NFIN", "V;IND;PRS;SG;1", "V;IND;PRS;SG;2", "V;IND;PRS;SG;3", "V;IND;PRS;PL;1",
    "V;IND;PRS;PL;2", "V;IND;PRS;PL;3", "V;IMP;2;SG", "V;IMP;2;PL", "V.PTCP;PST",
};
constexpr std::string_view kOciTags[] = {
    "V;IND;PRS;1;SG", "V;IND;PRS;2;SG", "V;IND;PRS;3;SG", "V;IND;PRS;1;PL", "V;IND;PRS;2;PL",
    "V;IND;PRS;3;PL", "V;IND;PST;1;SG;IPFV", "V;IND;PST;2;SG;IPFV", "V;IND;PST;3;SG;IPFV",
    "V;IND;PST;1;PL;IPFV", "V;IND;PST;2;PL;IPFV", "V;IND;PST;3;PL;IPFV", "V;IND;PST;1;SG;PFV",
    "V;IND;PST;2;SG;PFV", "V;IND;PST;3;SG;PFV", "V;IND;PST;1;PL;PFV", "V;IND;PST;2;PL;PFV",
    "V;IND;PST;3;PL;PFV", "V;1;SG;IND;FUT", "V;2;SG;IND;FUT", "V;3;SG;IND;FUT", "V;1;PL;IND;FUT",
    "V;2;PL;IND;FUT", "V;3;PL;IND;FUT", "V;1;SG;COND", "V;2;SG;COND", "V;3;SG;COND", "V;1;PL;COND",
    "V;2;PL;COND", "V;3;PL;COND", "V;1;SG;SBJV;PRS", "V;2;SG;SBJV;PRS", "V;3;SG;SBJV;PRS",
    "V;1;PL;SBJV;PRS", "V;2;PL;SBJV;PRS", "V;3;PL;SBJV;PRS", "V;1;SG;SBJV;PST;IPFV",
    "V;2;SG;SBJV;PST;IPFV", "V;3;SG;SBJV;PST;IPFV", "V;1;PL;SBJV;PST;IPFV", "V;2;PL;SBJV;PST;IPFV",
    "V;3;PL;SBJV;PST;IPFV", "V;2;SG;IMP", "V;1;PL;IMP", "V;2;PL;IMP", "V;NFIN", "V.PTCP;PST",
    "V.CVB;PRS",
};
constexpr std::string_view kPolTags[] = {
    "V;PRS;1;SG", "V;PRS;2;SG", "V;PRS;3;SG", "V;PRS;1;PL", "V;PRS;2;PL", "V;PRS;3;PL",
    "V;FUT;1;SG", "V;FUT;2;SG", "V;FUT;3;SG", "V;FUT;1;PL", "V;FUT;2;PL", "V;FUT;3;PL",
    "V;PST;3;SG;MASC", "V;PST;3;SG;FEM", "V;PST;3;SG;NEUT", "V;PST;3;PL;MASC;HUM", "V;PST;3;PL",
    "V;IMP;2;SG", "V;IMP;1;PL", "V;IMP;2;PL", "V;NFIN",
};
constexpr std::string_view kSqiTags[] = {
    "V;1;SG;IND;PRS", "V;2;SG;IND;PRS", "V;3;SG;IND;PRS", "V;1;PL;IND;PRS", "V;2;PL;IND;PRS",
    "V;3;PL;IND;PRS", "V;1;SG;IND;IPFV", "V;2;SG;IND;IPFV", "V;3;SG;IND;IPFV", "V;1;PL;IND;IPFV",
    "V;2;PL;IND;IPFV", "V;3;PL;IND;IPFV", "V;1;SG;IND;PST", "V;2;SG;IND;PST", "V;3;SG;IND;PST",
    "V;1;PL;IND;PST", "V;2;PL;IND;PST", "V;3;PL;IND;PST", "V;1;SG;ADM;PRS", "V;2;SG;ADM;PRS",
    "V;3;SG;ADM;PRS", "V;1;PL;ADM;PRS", "V;2;PL;ADM;PRS", "V;3;PL;ADM;PRS", "V;1;SG;ADM;IPFV",
    "V;2;SG;ADM;IPFV", "V;3;SG;ADM;IPFV", "V;1;PL;ADM;IPFV", "V;2;PL;ADM;IPFV", "V;3;PL;ADM;IPFV",
    "V;2;SG;IMP", "V;2;PL;IMP", "V;V.PTCP",
};
constexpr std::string_view kTatTags[] = {
    "V;PRS;1;SG", "V;PRS;2;SG", "V;PRS;3;SG", "V;PRS;1;PL", "V;PRS;2;PL", "V;PRS;3;PL",
    "V;PST;1;SG", "V;PST;2;SG", "V;PST;3;SG", "V;PST;1;PL", "V;PST;2;PL", "V;PST;3;PL",
    "V;FUT;1;SG", "V;FUT;2;SG", "V;FUT;3;SG", "V;FUT;1;PL", "V;FUT;2;PL", "V;FUT;3;PL",
    "V;COND;1;SG", "V;COND;2;SG", "V;COND;3;SG", "V;COND;1;PL", "V;COND;2;PL", "V;COND;3;PL",
    "V;IMP;2;SG", "V;IMP;2;PL", "V;NFIN",
};
constexpr std::string_view kTukTags[] = {
    "V;PRS;1;SG", "V;PRS;2;SG", "V;PRS;3;SG", "V;PRS;1;PL", "V;PRS;2;PL", "V;PRS;3;PL",
    "V;PST;1;SG", "V;PST;2;SG", "V;PST;3;SG", "V;PST;1;PL", "V;PST;2;PL", "V;PST;3;PL",
    "V;AOR;1;SG", "V;AOR;2;SG", "V;AOR;3;SG", "V;AOR;1;PL", "V;AOR;2;PL", "V;AOR;3;PL",
    "V;IMP;2;SG", "V;IMP;2;PL", "V;NFIN",
};
constexpr std::string_view kUzbTags[] = {
    "V;PRS;3;SG", "V;PRS;3;PL", "V;PST;3;SG", "V;PST;3;PL", "V;FUT;3;SG", "V;FUT;3;PL",
    "V;AOR;3;SG", "V;AOR;3;PL", "V;IMP;3;SG", "V;IMP;3;PL", "V;NFIN",
};
constexpr std::string_view kYddTags[] = {
    "V;PRS;1;SG", "V;PRS;2;SG", "V;PRS;3;SG", "V;PRS;1;PL", "V;PRS;2;PL", "V;PRS;3;PL",
    "V;IMP;2;SG", "V;IMP;2;PL", "V.PTCP;PRS", "V.PTCP;PST", "V;NFIN",
};
constexpr std::string_view kMkdTags[] = {
    "V;PRS;1;SG", "V;PRS;2;SG", "V;PRS;3;SG", "V;PRS;1;PL", "V;PRS;2;PL", "V;PRS;3;PL",
    "V;PROG;PST;1;SG", "V;PROG;PST;2;SG", "V;PROG;PST;3;SG", "V;PROG;PST;1;PL", "V;PROG;PST;2;PL",
    "V;PROG;PST;3;PL", "V.PTCP;PROG;PST;MASC;SG", "V.PTCP;PROG;PST;FEM;SG",
    "V.PTCP;PROG;PST;NEUT;SG", "V.PTCP;PROG;PST;PL", "V;IMP;2;SG", "V;IMP;2;PL", "V.PTCP;PST;PASS",
    "V.CVB", "V.MSDR",
};

}  // namespace

namespace tags {
const std::span<const std::string_view> aze = kAzeTags;
const std::span<const std::string_view> bel = kBelTags;
const std::span<const std::string_view> bul = kBulTags;
const std::span<const std::string_view> cym = kCymTags;
const std::span<const std::string_view> ell = kEllTags;
const std::span<const std::string_view> fao = kFaoTags;
const std::span<const std::string_view> glg = kGlgTags;
const std::span<const std::string_view> kaz = kKazTags;
const std::span<const std::string_view> lat = kLatTags;
const std::span<const std::string_view> ltz = kLtzTags;
const std::span<const std::string_view> oci = kOciTags;
const std::span<const std::string_view> pol = kPolTags;
const std::span<const std::string_view> sqi = kSqiTags;
const std::span<const std::string_view> tat = kTatTags;
const std::span<const std::string_view> tuk = kTukTags;
const std::span<const std::string_view> uzb = kUzbTags;
const std::span<const std::string_view> ydd = kYddTags;
const std::span<const std::string_view> mkd = kMkdTags;
}  // namespace tags

}  // namespace zelvo::lexicon
