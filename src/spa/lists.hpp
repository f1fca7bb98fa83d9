// The Spanish lists (spa/lists.cpp), indexed on first use with views
// into the embedded text.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "spa/spa.hpp"

namespace zelvo::spa {

// A lexicon row whose lemma ends an infinitive, and that lemma's length.
struct Match {
  const LexEntry* entry;
  std::size_t lemma_size;
};

// The longest row whose lemma ends the word (or is the word, for the
// exact-only bases); the first of equally long ones.
std::optional<Match> find_entry(std::string_view word);

// The stem class listed for exactly this infinitive.
std::optional<StemClass> find_class(std::string_view word);

}  // namespace zelvo::spa
