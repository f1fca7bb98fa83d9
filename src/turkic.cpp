#include "turkic.hpp"

#include "unicode.hpp"

namespace zelvo::turkic {

std::optional<Phrase> read(std::string_view typed, Capitals capitals) {
  const std::string_view trimmed = unicode::trim(typed);
  if (trimmed.empty()) return std::nullopt;
  // Most citation forms come typed as one word in lower case: they are
  // taken as they stand, with one look at each letter.  A capital (or
  // anything else lower-casing may change) or a blank sends the text the
  // long way.
  bool plain = true;
  for (std::size_t i = 0; i < trimmed.size() && plain;) {
    const auto b = static_cast<unsigned char>(trimmed[i]);
    if (b < 0x80) {
      plain = (b >= 'a' && b <= 'z') || (!(b >= 'A' && b <= 'Z') && !unicode::is_white_space(b));
      ++i;
      continue;
    }
    const utf8::Decoded d = utf8::decode(trimmed, i);
    // Lower-case and uncased letters and marks: to_lower leaves them.
    switch (unicode::category(d.code_point)) {
      case unicode::Category::Ll: case unicode::Category::Lm: case unicode::Category::Lo:
      case unicode::Category::Mn:
        break;
      default:
        plain = false;
    }
    i += d.length;
  }
  if (plain) return Phrase{std::string(trimmed), 0};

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
  phrase.find_head();
  return phrase;
}

}  // namespace zelvo::turkic
