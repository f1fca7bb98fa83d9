// The input as a refusal message shows it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "python/capi.hpp"

namespace zelvo::python {

// Python's repr of `text` (a str), cut to `max_chars` characters, the last
// of them "…" when it had more.  Throws std::bad_alloc when Python cannot
// make it.
std::string shown_repr(PyObject* text, std::size_t max_chars);

// The same for text given as UTF-8.
std::string shown_repr(std::string_view utf8, std::size_t max_chars);

}  // namespace zelvo::python
