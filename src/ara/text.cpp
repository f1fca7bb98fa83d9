// Arabic text as code points and back, and a text split into letters with
// their marks.
#include "ara/detail.hpp"

namespace zelvo::ara {

namespace detail {

std::u32string decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size() / 2);
  for (char32_t c : utf8::code_points(text)) out.push_back(c);
  return out;
}

// A text as UTF-8 (Arabic letters and marks are two bytes each, so the
// string is allocated once for most forms).
std::string encode(std::u32string_view text) {
  std::string out;
  out.reserve(2 * text.size());
  for (char32_t c : text) utf8::append(out, c);
  return out;
}

}  // namespace detail

Units units(std::u32string_view text) {
  Units out;
  for (char32_t c : text) {
    if (detail::is_mark(c)) {
      if (!out.empty()) out.back().marks.push_back(c);
    } else {
      out.push_back(Unit{c, {}});
    }
  }
  return out;
}

}  // namespace zelvo::ara
