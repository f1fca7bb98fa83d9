// A lexicon of principal parts in fixed columns, as Finnish and Estonian
// keep theirs: one verb a line, its citation form and then N cells, each a
// form or "-" (a short line leaves its last cells out) where the rules make
// the cell.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lexicon.hpp"

namespace zelvo::principal_parts {

template <std::size_t N>
using Cells = std::array<std::optional<std::string_view>, N>;

// Citation form -> cells, as views into `text`; of two lines for one verb
// the later stands.
template <std::size_t N>
std::unordered_map<std::string_view, Cells<N>> parse(std::string_view text) {
  std::unordered_map<std::string_view, Cells<N>> parsed;
  lexicon::for_each_line(text, [&](std::string_view line) {
    std::vector<std::string_view> f = lexicon::split_fields(line);
    f.resize(N + 1);
    Cells<N>& cells = parsed[f[0]];
    for (std::size_t i = 0; i < N; ++i) cells[i] = lexicon::value(f[i + 1]);
  });
  return parsed;
}

}  // namespace zelvo::principal_parts
