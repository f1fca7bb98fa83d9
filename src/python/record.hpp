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

namespace zelvo::python {

using Getter = PyObject* (*)(const void* table);

struct Attribute {
  const char* name;
  const char* doc;  // nullptr: the attribute's __doc__ is None
  Getter get;
};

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
template <auto Member>
constexpr Attribute attribute(const char* name, const char* doc = nullptr) {
  return Attribute{name, doc, &get_member<Member>};
}

// Where the Python type made for a table type is kept once it exists.
template <typename Table>
struct TypeSlot {
  static inline PyObject* type = nullptr;
};

struct ClassSpec {
  const char* name;  // the Python class name, e.g. "FrenchConjugation"
  const char* doc;   // the class docstring
  std::span<const Attribute> attributes;
  // The repr shows the first attribute; a class may also name one more
  // attribute that follows it as ", name=value" (German: the auxiliary).
  const char* repr_keyword;
  std::size_t table_size;
  std::size_t table_align;
  void (*destroy)(void* table);
  PyObject** type;  // the class, once create_class has made it

  template <typename Table>
  static constexpr ClassSpec of(const char* name, const char* doc,
                                std::span<const Attribute> attributes,
                                const char* repr_keyword = nullptr) {
    return ClassSpec{name,
                     doc,
                     attributes,
                     repr_keyword,
                     sizeof(Table),
                     alignof(Table),
                     [](void* table) { static_cast<Table*>(table)->~Table(); },
                     &TypeSlot<Table>::type};
  }
};

// Creates the Python type for `spec`; called once per class at import.
PyObject* create_class(const ClassSpec& spec);

// Allocates an instance of the class created for `spec` and returns it with
// its table storage uninitialised; the caller constructs the table there.
PyObject* allocate_instance(const ClassSpec& spec, void** table);

// Moves `table` into a new instance of the class created for `spec`.
template <typename Table>
PyObject* make_instance(const ClassSpec& spec, Table&& table) {
  void* storage = nullptr;
  PyObject* self = allocate_instance(spec, &storage);
  if (!self) return nullptr;
  ::new (storage) std::remove_cvref_t<Table>(std::move(table));
  return self;
}

}  // namespace zelvo::python
