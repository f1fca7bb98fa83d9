// The lexicon tables under data/, compiled into the module at build time.
#pragma once

#include <string_view>

namespace zelvo::embedded {

// The text of the table at `path` relative to data/ (for example
// "deu/lexicon.tsv"); an empty view when no such table was embedded.
std::string_view text(std::string_view path);

}  // namespace zelvo::embedded
