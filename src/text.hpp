// Joining strings: one allocation for the whole result.  Every conjugator
// glues stems, endings, prefixes and auxiliaries this way.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zelvo::text {

inline std::string concat(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (std::string_view p : parts) size += p.size();
  std::string out;
  out.reserve(size);
  for (std::string_view p : parts) out += p;
  return out;
}

template <typename... Parts>
std::string concat(const Parts&... parts) {
  return concat({std::string_view(parts)...});
}

}  // namespace zelvo::text
