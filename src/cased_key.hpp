// A word looked up in a table keyed by lower-case lemmas, for a language
// that keeps the case of its citation forms (the frame folds nothing): the
// word as typed when it is a key, else lower-cased when that is one, else
// as typed and no key.  Galician, Occitan and Latin read their override
// tables so; Polish and Bulgarian their tables of verbs (ROBIĆ: robić), and
// read the case of any other word themselves.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "unicode.hpp"

namespace zelvo {

template <typename Map>
std::pair<std::string, typename Map::const_iterator> cased_key(const Map& table,
                                                               std::string_view text) {
  std::string word(text);
  auto row = table.find(word);
  if (row == table.end()) {
    std::string lower = unicode::to_lower(text);
    if (auto it = table.find(lower); it != table.end()) return {std::move(lower), it};
  }
  return {std::move(word), row};
}

}  // namespace zelvo
