/*
 * Builds the quoted form of refused input: Python's repr of a str, cut to a character budget and
 * returned as UTF-8. The UTF-8 overload decodes to a str first and hands it to the str overload.
 * Every Python failure clears the Python error and becomes std::bad_alloc.
 */
#include "python/shown.hpp"

#include <new>

namespace zelvo::python {

namespace {

// The Python error is cleared so the failure travels only as the C++ exception.
[[noreturn]] void fail() {
  PyErr_Clear();
  throw std::bad_alloc();
}

}  // namespace

std::string shown_repr(PyObject* text, std::size_t max_chars) {
  PyObject* repr = PyObject_Repr(text);
  if (!repr) fail();
  const Py_ssize_t length = PyUnicode_GetLength(repr);
  const auto limit = static_cast<Py_ssize_t>(max_chars);
  if (length > limit) {
    // limit - 1 characters are kept so the added "…" brings the total to max_chars: 60 allowed, a
    // repr of 75 keeps 59, then "…".
    PyObject* head = PyUnicode_Substring(repr, 0, limit - 1);
    Py_DECREF(repr);
    if (!head) fail();
    repr = head;
  }
  Py_ssize_t size = 0;
  const char* data = PyUnicode_AsUTF8AndSize(repr, &size);
  if (!data) {
    Py_DECREF(repr);
    fail();
  }
  std::string out(data, static_cast<std::size_t>(size));
  Py_DECREF(repr);
  if (length > limit) out += "…";
  return out;
}

std::string shown_repr(std::string_view utf8, std::size_t max_chars) {
  PyObject* text =
      PyUnicode_DecodeUTF8(utf8.data(), static_cast<Py_ssize_t>(utf8.size()), "surrogatepass");
  if (!text) fail();
  std::string out;
  try {
    out = shown_repr(text, max_chars);
  } catch (...) {
    Py_DECREF(text);
    throw;
  }
  Py_DECREF(text);
  return out;
}

}  // namespace zelvo::python
