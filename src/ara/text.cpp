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

// A text as UTF-8.  Arabic letters and marks (U+0600..U+06FF) are two bytes
// each and are written here, in a string allocated once for them; anything
// else goes through the general encoder.
std::string encode(std::u32string_view text) {
  std::string out;
  out.resize_and_overwrite(2 * text.size(), [&](char* p, std::size_t) {
    for (char32_t c : text) {
      if (c < 0x80 || c >= 0x800) return std::size_t{0};
      *p++ = static_cast<char>(0xC0 | (c >> 6));
      *p++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return 2 * text.size();
  });
  if (out.empty() && !text.empty()) {
    for (char32_t c : text) utf8::append(out, c);
  }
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
