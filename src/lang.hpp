// The 63 supported languages and the codes and names that select them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zelvo {

struct Lang {
  // One value per language, named by its ISO 639-3 code.
  enum Value : std::uint8_t {
    deu, cat, ces, dan, eng, est, fin, fra, slv, spa,
    por, gle, hye, isl, ita, kor, rus, nld, nob, ron,
    swe, ukr, jpn, tur, hin, swa, tam, tel, tgl, pes,
    kan, guj, urd, ben, mar, mkd, afr, bul, ell, sqi,
    pol, aze, uzb, tuk, bel, cym, fao, glg, kaz, lat,
    ltz, oci, tat, ydd, ara, heb, amh, ind, zul, epo,
    gla, grn, haw,
  };
  static constexpr std::size_t kCount = 63;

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
