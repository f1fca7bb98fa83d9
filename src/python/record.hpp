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
  return Attribute{name, doc, &get_member<Member>, &visit_member<Member>};
}

// Creates the Python type for `spec` in `module` (its __module__ and the
// module state it can reach); called once per class when the module runs.
PyObject* create_class(PyObject* module, const ClassSpec& spec);

// Allocates an instance of `type` (made by create_class for `spec`) and
// returns it with its table storage uninitialised; the caller constructs the
// table there.
PyObject* allocate_instance(PyObject* type, const ClassSpec& spec, void** table);

// Moves `table` into a new instance of `type`, the class made for `spec`.
template <typename Table>
PyObject* make_instance(PyObject* type, const ClassSpec& spec, Table&& table) {
  void* storage = nullptr;
  PyObject* self = allocate_instance(type, spec, &storage);
  if (!self) return nullptr;
  ::new (storage) std::remove_cvref_t<Table>(std::move(table));
  return self;
}

}  // namespace zelvo::python
