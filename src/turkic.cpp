#include "turkic.hpp"

#include "unicode.hpp"

namespace zelvo::turkic {

std::optional<Phrase> read(std::string_view typed, Capitals capitals) {
  const std::string_view trimmed = unicode::trim(typed);
  Phrase phrase{capitals == Capitals::DottedI ? unicode::to_lower_turkic(trimmed)
                                              : unicode::to_lower(trimmed)};
  // Runs of blanks become one, in place (the ends are trimmed already).
  std::string& s = phrase.text;
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == ' ' && n > 0 && s[n - 1] == ' ') continue;
    s[n++] = s[i];
  }
  s.resize(n);
  if (s.empty()) return std::nullopt;
  // Any other white space (a tab, a no-break space) is no word boundary.
  for (std::size_t start = 0; start < s.size();) {
    std::size_t blank = s.find(' ', start);
    if (blank == std::string::npos) blank = s.size();
    if (unicode::has_white_space(std::string_view(s).substr(start, blank - start))) {
      return std::nullopt;
    }
    start = blank + 1;
  }
  const std::size_t last = s.rfind(' ');
  phrase.head = last == std::string::npos ? 0 : last + 1;
  return phrase;
}

}  // namespace zelvo::turkic
