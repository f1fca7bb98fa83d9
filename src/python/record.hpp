// The generic immutable record class behind every result class.
//
// A language describes its class as data: a name, a docstring and a list of
// attributes, each naming the `Table` member it reads.  One getter template
// converts a member by its C++ type, so no language writes binding code:
//
//   std::string                          -> str
//   std::optional<std::string>           -> str | None
//   std::array/std::vector of the above  -> list (items str, or str | None)
//   std::optional<std::array/vector>     -> list | None
//
// The table is stored inside the Python object itself (one allocation per
// result), and every read builds a new Python object from it.
#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "python/capi.hpp"
#include "python/class_spec.hpp"

namespace zelvo::python {

// Conversions from stored strings to new Python objects (nullptr with a
// Python error set when the interpreter runs out of memory).
PyObject* to_python(const std::string& value);
PyObject* to_python(const std::optional<std::string>& value);

// Both templates are declared before either is defined, so that each finds
// the other (an optional row, a list of optional cells).
template <typename T>
PyObject* to_python(const std::optional<T>& value);
template <typename Range>
  requires requires(const Range& r) { r.begin(); r.end(); r.size(); }
PyObject* to_python(const Range& items);

template <typename T>
PyObject* to_python(const std::optional<T>& value) {
  if (!value) return Py_NewRef(Py_None);
  return to_python(*value);
}

template <typename Range>
  requires requires(const Range& r) { r.begin(); r.end(); r.size(); }
PyObject* to_python(const Range& items) {
  PyObject* list = PyList_New(static_cast<Py_ssize_t>(items.size()));
  if (!list) return nullptr;
  Py_ssize_t i = 0;
  for (const auto& item : items) {
    PyObject* converted = to_python(item);
    if (!converted) {
      Py_DECREF(list);
      return nullptr;
    }
    PyList_SetItem(list, i++, converted);  // steals the reference
  }
  return list;
}

template <typename T>
struct MemberTraits;
template <typename C, typename M>
struct MemberTraits<M C::*> {
  using Class = C;
};

template <auto Member>
PyObject* get_member(const void* table) {
  using Class = typename MemberTraits<decltype(Member)>::Class;
  return to_python(static_cast<const Class*>(table)->*Member);
}

// Conversions back from the values a result was pickled as (its attributes,
// as the getters made them).  False with TypeError set when the value does
// not have the member's shape.
bool bad_state();
bool from_python(PyObject* value, std::string& out);
template <typename T>
bool from_python(PyObject* value, std::optional<T>& out);
template <typename T, std::size_t N>
bool from_python(PyObject* value, std::array<T, N>& out);
template <typename T>
bool from_python(PyObject* value, std::vector<T>& out);

template <typename T>
bool from_python(PyObject* value, std::optional<T>& out) {
  if (value == Py_None) {
    out.reset();
    return true;
  }
  T item{};
  if (!from_python(value, item)) return false;
  out = std::move(item);
  return true;
}

template <typename T, std::size_t N>
bool from_python(PyObject* value, std::array<T, N>& out) {
  if (!PyList_Check(value) || PyList_Size(value) != static_cast<Py_ssize_t>(N)) return bad_state();
  for (std::size_t i = 0; i < N; ++i) {
    if (!from_python(PyList_GetItem(value, static_cast<Py_ssize_t>(i)), out[i])) return false;
  }
  return true;
}

template <typename T>
bool from_python(PyObject* value, std::vector<T>& out) {
  if (!PyList_Check(value)) return bad_state();
  Py_ssize_t n = PyList_Size(value);
  out.clear();
  out.reserve(static_cast<std::size_t>(n));
  for (Py_ssize_t i = 0; i < n; ++i) {
    T item{};
    if (!from_python(PyList_GetItem(value, i), item)) return false;
    out.push_back(std::move(item));
  }
  return true;
}

template <auto Member>
bool set_member(void* table, PyObject* value) {
  using Class = typename MemberTraits<decltype(Member)>::Class;
  return from_python(value, static_cast<Class*>(table)->*Member);
}

// The Python type of a stored member, as a stub spells it.
template <typename T>
struct TypeName;
template <>
struct TypeName<std::string> {
  static std::string make() { return "str"; }
};
template <typename T>
struct TypeName<std::optional<T>> {
  static std::string make() { return TypeName<T>::make() + " | None"; }
};
template <typename T, std::size_t N>
struct TypeName<std::array<T, N>> {
  static std::string make() { return "list[" + TypeName<T>::make() + "]"; }
};
template <typename T>
struct TypeName<std::vector<T>> {
  static std::string make() { return "list[" + TypeName<T>::make() + "]"; }
};

template <auto Member>
const char* type_of_member() {
  using Class = typename MemberTraits<decltype(Member)>::Class;
  using Stored = std::remove_cvref_t<decltype(std::declval<const Class&>().*Member)>;
  static const std::string name = TypeName<Stored>::make();
  return name.c_str();
}

// One attribute of a result class: attribute<&Table::present>("present")
// or, with a doc text, attribute<&Table::imperative>("imperative", "[2sg, 2pl]").
inline void visit_cells(const std::string& value, CellVisitor visitor, void* context) {
  visitor(context, value, true);
}

template <typename T>
void visit_cells(const std::optional<T>& value, CellVisitor visitor, void* context);
template <typename Range>
  requires requires(const Range& r) { r.begin(); r.end(); r.size(); }
void visit_cells(const Range& items, CellVisitor visitor, void* context);

template <typename T>
void visit_cells(const std::optional<T>& value, CellVisitor visitor, void* context) {
  if (value) {
    visit_cells(*value, visitor, context);
  } else {
    visitor(context, {}, false);
  }
}

template <typename Range>
  requires requires(const Range& r) { r.begin(); r.end(); r.size(); }
void visit_cells(const Range& items, CellVisitor visitor, void* context) {
  for (const auto& item : items) visit_cells(item, visitor, context);
}

template <auto Member>
void visit_member(const void* table, CellVisitor visitor, void* context) {
  using Class = typename MemberTraits<decltype(Member)>::Class;
  visit_cells(static_cast<const Class*>(table)->*Member, visitor, context);
}

template <auto Member>
constexpr Attribute attribute(const char* name, const char* doc = nullptr) {
  return Attribute{name, doc, &get_member<Member>, &visit_member<Member>, nullptr,
                   &type_of_member<Member>, &set_member<Member>};
}

// Creates the Python type for `spec` in `module` (its __module__ and the
// module state it can reach); called once per class when the module runs.
// `features` is the language's table of UniMorph features by cell
// (attribute TAB index TAB features, the index empty for a single cell),
// read once per class and kept with its description for cells() and
// to_rows().
PyObject* create_class(PyObject* module, const ClassSpec& spec, std::string_view features = {},
                       PyObject* base = nullptr);

// Creates zelvo.Result, the base of every result class: it has no instances
// of its own, so that isinstance(r, zelvo.Result) holds for any result.
PyObject* create_base(PyObject* module);

// Allocates an instance of `type` (made by create_class for `spec`) and
// returns it with its table storage uninitialised; the caller constructs the
// table there.
PyObject* allocate_instance(PyObject* type, const ClassSpec& spec, bool known, void** table);

// A new instance of `type` (made for `spec`) holding `values`, one per
// attribute in order, as a pickle saved them; nullptr with TypeError set if
// they do not fit the class.
PyObject* restore_instance(PyObject* type, const ClassSpec& spec, PyObject* values, bool known);

// Frees an instance whose table was never constructed.
void discard_instance(PyObject* self);

// A new instance of `type` whose table `build()` constructs directly in the
// instance (the returned table is never moved); if build throws, the bare
// instance is freed and the exception goes on.
template <typename Build>
PyObject* build_instance(PyObject* type, const ClassSpec& spec, bool known, Build&& build) {
  using Table = std::remove_cvref_t<decltype(build())>;
  void* storage = nullptr;
  PyObject* self = allocate_instance(type, spec, known, &storage);
  if (!self) return nullptr;
  try {
    ::new (storage) Table(build());
  } catch (...) {
    discard_instance(self);
    throw;
  }
  return self;
}

}  // namespace zelvo::python
