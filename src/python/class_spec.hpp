// How a language describes its result class, without the Python headers:
// a name, a docstring and a list of attributes, each naming the `Table`
// member it reads.  The getters themselves are instantiated in the
// language's source file through `attribute<&Table::member>` (record.hpp).
#pragma once

#include <cstddef>
#include <new>
#include <span>
#include <string_view>

typedef struct _object PyObject;

namespace zelvo::python {

using Getter = PyObject* (*)(const void* table);
// Stores a value read back from a pickle into a freshly constructed table;
// false with a Python error set when the value has the wrong shape.
using Setter = bool (*)(void* table, PyObject* value);

// Called once per cell of an attribute, in order: the cell's text, or
// present == false for a None cell (or a None row).
using CellVisitor = void (*)(void* context, std::string_view cell, bool present);
using Visit = void (*)(const void* table, CellVisitor visitor, void* context);

struct Attribute {
  const char* name;
  const char* doc;  // nullptr: the attribute's __doc__ is None
  Getter get;
  Visit visit;  // the same cells as strings, without Python (checks, fuzzing)
  // What the attribute holds, for the reference pages and the type stubs:
  // the tense or form in words and, for a row, the order of its cells, e.g.
  // "Present indicative: [je, tu, il/elle, nous, vous, ils/elles]."  It is
  // not the attribute's __doc__ (that stays the short doc text above).
  const char* meaning = nullptr;
  // The attribute's Python type as a stub writes it: "str", "str | None",
  // "list[str]", "list[str | None]", "list[str] | None".
  const char* (*type)() = nullptr;
  Setter set = nullptr;

  // attribute<&Table::present>("present").means("Present indicative: [...]")
  constexpr Attribute means(const char* text) const {
    Attribute described = *this;
    described.meaning = text;
    return described;
  }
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
  void (*construct)(void* table);  // an empty table, filled by the setters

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
                     [](void* table) { ::new (table) Table(); }};
  }
};

}  // namespace zelvo::python
