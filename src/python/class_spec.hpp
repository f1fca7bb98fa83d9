// How a language describes its result class, without the Python headers:
// a name, a docstring and a list of attributes, each naming the `Table`
// member it reads.  The getters themselves are instantiated in the
// language's source file through `attribute<&Table::member>` (record.hpp).
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

typedef struct _object PyObject;

namespace zelvo::python {

using Getter = PyObject* (*)(const void* table);

// Called once per cell of an attribute, in order: the cell's text, or
// present == false for a None cell (or a None row).
using CellVisitor = void (*)(void* context, std::string_view cell, bool present);
using Visit = void (*)(const void* table, CellVisitor visitor, void* context);

struct Attribute {
  const char* name;
  const char* doc;  // nullptr: the attribute's __doc__ is None
  Getter get;
  Visit visit;  // the same cells as strings, without Python (checks, fuzzing)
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
                     [](void* table) { static_cast<Table*>(table)->~Table(); }};
  }
};

}  // namespace zelvo::python
