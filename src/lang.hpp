// The supported languages and the codes and names that select them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "registry.inc"

namespace zelvo {

struct Lang {
  // One value per language, named by its ISO 639-3 code.
  // (The languages and their order are src/languages.tsv's.)
#define ZELVO_ENUM_VALUE(code) code,
  enum Value : std::uint8_t { ZELVO_LANGUAGES(ZELVO_ENUM_VALUE) };
#undef ZELVO_ENUM_VALUE
#define ZELVO_ONE(code) +1
  static constexpr std::size_t kCount = 0 ZELVO_LANGUAGES(ZELVO_ONE);
#undef ZELVO_ONE

  Value value;

  constexpr operator Value() const { return value; }

  // The language that `code` names: an ISO 639 code or an English (or native)
  // name, ASCII letters in any case, the whole string and nothing else.
  static std::optional<Lang> from_code(std::string_view code);

  std::string_view code() const;  // "deu"
  std::string_view name() const;  // "German"
  // Every code and name that selects the language, in lower case as
  // from_code compares them: {"deu", "de", "ger", "german"}.
  std::vector<std::string_view> accepted() const;
};

}  // namespace zelvo
