#include "python/record.hpp"

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>
#include <string>
#include <unordered_map>
#include <string_view>

#include "python/quote.hpp"

namespace zelvo::python {

namespace {

// Layout of every instance: the object header, the class description, then
// the language's table (constructed in place).
struct Instance {
  PyObject_HEAD
  const ClassSpec* spec;
  // Whether the verb (or the base of a prefixed, reflexive or compound verb)
  // is in the module's tables; false when its table was inferred from its
  // spelling alone.  Not a cell: not in _fields.
  bool known;
};

bool known_of(PyObject* self) { return reinterpret_cast<Instance*>(self)->known; }

constexpr const char* kKnownDoc =
    "True when the verb (or, for a prefixed, reflexive or compound verb, its base) is in "
    "the module's tables; False when its forms were inferred from its spelling alone.";

PyObject* get_known(PyObject* self, void*) { return PyBool_FromLong(known_of(self)); }

constexpr std::size_t round_up(std::size_t n, std::size_t align) {
  return (n + align - 1) / align * align;
}

std::size_t table_offset(const ClassSpec& spec) {
  return round_up(sizeof(Instance), spec.table_align);
}

const ClassSpec& spec_of(PyObject* self) { return *reinterpret_cast<Instance*>(self)->spec; }

void* table_of(PyObject* self) {
  return reinterpret_cast<char*>(self) + table_offset(spec_of(self));
}

PyObject* get_attribute(PyObject* self, void* closure) {
  return static_cast<const Attribute*>(closure)->get(table_of(self));
}

PyObject* no_constructor(PyTypeObject* type, PyObject*, PyObject*) {
  PyObject* name = PyObject_GetAttrString(reinterpret_cast<PyObject*>(type), "__name__");
  if (!name) return nullptr;
  PyErr_Format(PyExc_TypeError, "No constructor defined for %U", name);
  Py_DECREF(name);
  return nullptr;
}

std::size_t instance_size(const ClassSpec& spec) { return table_offset(spec) + spec.table_size; }

// The memory of one freed instance, kept for the next result of the same
// size: a caller conjugating in one language takes no block of a few
// kilobytes from malloc per call (after which glibc would also sort its
// small free chunks anew each time).  Only touched under the interpreter
// lock.
struct Spare {
  void* memory = nullptr;
  std::size_t size = 0;
};
Spare spare;

void release(PyObject* self, std::size_t size) {
  if (!spare.memory) {
    spare = Spare{self, size};
  } else {
    PyObject_Free(self);
  }
}

void* acquire(std::size_t size) {
  if (spare.memory && spare.size == size) {
    return std::exchange(spare, Spare{}).memory;
  }
  return PyObject_Malloc(size);
}

void dealloc(PyObject* self) {
  PyTypeObject* type = Py_TYPE(self);
  const ClassSpec& spec = spec_of(self);
  spec.destroy(table_of(self));
  release(self, instance_size(spec));
  Py_DECREF(type);
}

// Appends the repr of an attribute value: a quoted str, a list of quoted
// items, or None.  Returns false with a Python error set on failure.
bool append_value(std::string& out, PyObject* value) {
  if (value == Py_None) {
    out += "None";
    return true;
  }
  if (PyUnicode_Check(value)) {
    Py_ssize_t size = 0;
    const char* data = PyUnicode_AsUTF8AndSize(value, &size);
    if (!data) return false;
    append_quoted(out, std::string_view(data, static_cast<std::size_t>(size)));
    return true;
  }
  if (PyList_Check(value)) {
    out += '[';
    Py_ssize_t n = PyList_Size(value);
    for (Py_ssize_t i = 0; i < n; ++i) {
      if (i) out += ", ";
      if (!append_value(out, PyList_GetItem(value, i))) return false;
    }
    out += ']';
    return true;
  }
  PyErr_SetString(PyExc_TypeError, "unexpected attribute type in repr");
  return false;
}

bool append_attribute(std::string& out, PyObject* self, const Attribute& attribute) {
  PyObject* value = attribute.get(table_of(self));
  if (!value) return false;
  bool ok = append_value(out, value);
  Py_DECREF(value);
  return ok;
}

PyObject* repr(PyObject* self) {
  const ClassSpec& spec = spec_of(self);
  try {
    std::string out = spec.name;
    out += '(';
    if (!spec.attributes.empty() && !append_attribute(out, self, spec.attributes.front())) {
      return nullptr;
    }
    if (spec.repr_keyword) {
      for (const Attribute& attribute : spec.attributes) {
        if (std::string_view(attribute.name) != spec.repr_keyword) continue;
        out += ", ";
        out += attribute.name;
        out += '=';
        if (!append_attribute(out, self, attribute)) return nullptr;
      }
    }
    out += ')';
    return PyUnicode_FromStringAndSize(out.data(), static_cast<Py_ssize_t>(out.size()));
  } catch (const std::bad_alloc&) {
    return PyErr_NoMemory();
  }
}

// The cells of an instance in attribute order, as views into its table: a
// None cell (or a None row) is kNone, and every attribute ends with kEnd so
// that rows of different lengths never compare equal by running on into the
// next attribute.
struct Cell {
  enum Kind : unsigned char { kNone, kText, kEnd };
  std::string_view text;
  Kind kind;
  bool operator==(const Cell&) const = default;
};

std::vector<Cell> cells_of(PyObject* self) {
  std::vector<Cell> cells;
  const ClassSpec& spec = spec_of(self);
  const void* table = table_of(self);
  for (const Attribute& attribute : spec.attributes) {
    attribute.visit(
        table,
        [](void* context, std::string_view cell, bool present) {
          static_cast<std::vector<Cell>*>(context)->push_back(
              Cell{cell, present ? Cell::kText : Cell::kNone});
        },
        &cells);
    cells.push_back(Cell{{}, Cell::kEnd});
  }
  return cells;
}

PyObject* richcompare(PyObject* self, PyObject* other, int op) {
  if ((op != Py_EQ && op != Py_NE) || Py_TYPE(self) != Py_TYPE(other)) {
    Py_RETURN_NOTIMPLEMENTED;
  }
  try {
    bool equal = self == other ||
                 (known_of(self) == known_of(other) && cells_of(self) == cells_of(other));
    return Py_NewRef((equal == (op == Py_EQ)) ? Py_True : Py_False);
  } catch (const std::bad_alloc&) {
    return PyErr_NoMemory();
  }
}

// FNV-1a over the class name and every cell, each with its length and
// whether it is present, so that no two different tables meet by joining.
Py_hash_t hash(PyObject* self) {
  try {
    std::uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&h](std::string_view bytes) {
      for (unsigned char byte : bytes) {
        h ^= byte;
        h *= 0x100000001b3ull;
      }
    };
    auto mix_size = [&mix](std::size_t n) {
      char bytes[sizeof n];
      std::memcpy(bytes, &n, sizeof n);
      mix(std::string_view(bytes, sizeof n));
    };
    mix(spec_of(self).name);
    mix(known_of(self) ? "k" : "u");
    for (const Cell& cell : cells_of(self)) {
      mix(cell.kind == Cell::kText ? "+" : cell.kind == Cell::kNone ? "-" : "|");
      mix_size(cell.text.size());
      mix(cell.text);
    }
    auto result = static_cast<Py_hash_t>(h);
    return result == -1 ? -2 : result;
  } catch (const std::bad_alloc&) {
    PyErr_NoMemory();
    return -1;
  }
}

PyObject* to_dict(PyObject* self, PyObject*) {
  PyObject* dict = PyDict_New();
  if (!dict) return nullptr;
  for (const Attribute& attribute : spec_of(self).attributes) {
    PyObject* value = attribute.get(table_of(self));
    if (!value || PyDict_SetItemString(dict, attribute.name, value) < 0) {
      Py_XDECREF(value);
      Py_DECREF(dict);
      return nullptr;
    }
    Py_DECREF(value);
  }
  if (PyDict_SetItemString(dict, "known", known_of(self) ? Py_True : Py_False) < 0) {
    Py_DECREF(dict);
    return nullptr;
  }
  return dict;
}

// A result pickles as the module's _restore applied to its class and its
// attribute values; the classes themselves keep no constructor.
PyObject* reduce(PyObject* self, PyObject*) {
  const ClassSpec& spec = spec_of(self);
  PyObject* module = PyType_GetModule(Py_TYPE(self));
  if (!module) return nullptr;
  PyObject* restore = PyObject_GetAttrString(module, "_restore");
  if (!restore) return nullptr;
  PyObject* values = PyTuple_New(static_cast<Py_ssize_t>(spec.attributes.size()));
  if (!values) {
    Py_DECREF(restore);
    return nullptr;
  }
  for (std::size_t i = 0; i < spec.attributes.size(); ++i) {
    PyObject* value = spec.attributes[i].get(table_of(self));
    if (!value) {
      Py_DECREF(values);
      Py_DECREF(restore);
      return nullptr;
    }
    PyTuple_SetItem(values, static_cast<Py_ssize_t>(i), value);  // steals
  }
  PyObject* result = Py_BuildValue("(N(ONO))", restore, reinterpret_cast<PyObject*>(Py_TYPE(self)),
                                   values, known_of(self) ? Py_True : Py_False);
  return result;
}

// The features of every cell of the class of `self` (made when the class
// was created).
const std::vector<std::vector<std::string_view>>& features_of(PyObject* self);
const std::vector<bool>& rows_of(PyObject* self);
const std::vector<std::string_view>& shared_of(PyObject* self);

// Walks the cells of `self` that are forms of the verb and have features:
// on_cell(attribute, index or -1, features, text) for each, in attribute
// order; false (with a Python error set) as soon as on_cell fails.  A cell
// that is None, empty or the dash a table writes for a missing form is not
// a form.
template <typename OnCell>
bool each_cell(PyObject* self, OnCell&& on_cell) {
  const ClassSpec& spec = spec_of(self);
  const auto& features = features_of(self);
  const auto& rows = rows_of(self);
  struct Walk {
    OnCell* on_cell;
    const std::vector<std::string_view>* features;
    std::size_t attribute;
    std::size_t index;
    bool row;
    bool ok;
  };
  for (std::size_t a = 0; a < spec.attributes.size(); ++a) {
    if (features[a].empty()) continue;
    Walk walk{&on_cell, &features[a], a, 0, rows[a], true};
    spec.attributes[a].visit(
        table_of(self),
        [](void* context, std::string_view cell, bool present) {
          Walk& w = *static_cast<Walk*>(context);
          std::size_t index = w.index++;
          if (!w.ok || !present || cell.empty() || cell == "\u2014") return;
          if (index >= w.features->size() || (*w.features)[index].empty()) return;
          w.ok = (*w.on_cell)(w.attribute, w.row ? static_cast<Py_ssize_t>(index) : -1,
                              (*w.features)[index], cell);
        },
        &walk);
    if (!walk.ok) return false;
  }
  return true;
}

PyObject* str_of(std::string_view text) {
  return PyUnicode_FromStringAndSize(text.data(), static_cast<Py_ssize_t>(text.size()));
}

// cells(): an iterator over (attribute, index, features, form) for every
// form of the result, index None for a single-cell attribute.
PyObject* cells(PyObject* self, PyObject*) {
  PyObject* list = PyList_New(0);
  if (!list) return nullptr;
  const ClassSpec& spec = spec_of(self);
  PyObject* name = nullptr;
  std::size_t named = static_cast<std::size_t>(-1);
  bool ok = each_cell(self, [&](std::size_t attribute, Py_ssize_t index,
                                std::string_view features, std::string_view text) {
    if (attribute != named) {
      Py_XDECREF(name);
      name = PyUnicode_InternFromString(spec.attributes[attribute].name);
      named = attribute;
      if (!name) return false;
    }
    PyObject* item = PyTuple_New(4);
    PyObject* position = index < 0 ? Py_NewRef(Py_None) : PyLong_FromSsize_t(index);
    PyObject* feats = str_of(features);
    PyObject* form = str_of(text);
    if (!item || !position || !feats || !form) {
      Py_XDECREF(item);
      Py_XDECREF(position);
      Py_XDECREF(feats);
      Py_XDECREF(form);
      return false;
    }
    PyTuple_SetItem(item, 0, Py_NewRef(name));
    PyTuple_SetItem(item, 1, position);
    PyTuple_SetItem(item, 2, feats);
    PyTuple_SetItem(item, 3, form);
    bool appended = PyList_Append(list, item) == 0;
    Py_DECREF(item);
    return appended;
  });
  Py_XDECREF(name);
  if (!ok) {
    Py_DECREF(list);
    return nullptr;
  }
  PyObject* iterator = PyObject_GetIter(list);
  Py_DECREF(list);
  return iterator;
}

// to_rows(): [(lemma, form, features)], the long format of the UniMorph
// paradigms, lemma the result's citation form (its first single-cell
// attribute: the first attribute of every class but one whose rows come
// first); a form given twice with the same features (the citation form
// that is also a cell of a row) is one row.
PyObject* to_rows(PyObject* self, PyObject*) {
  const ClassSpec& spec = spec_of(self);
  PyObject* list = PyList_New(0);
  if (!list) return nullptr;
  PyObject* lemma = nullptr;
  const auto& rows = rows_of(self);
  std::size_t citation = 0;
  while (citation < rows.size() && rows[citation]) ++citation;
  if (citation == rows.size()) citation = 0;
  if (!spec.attributes.empty()) {
    spec.attributes[citation].visit(
        table_of(self),
        [](void* context, std::string_view cell, bool present) {
          auto* out = static_cast<PyObject**>(context);
          if (!*out && present) *out = str_of(cell);
        },
        &lemma);
  }
  if (!lemma) lemma = PyUnicode_FromStringAndSize("", 0);
  if (!lemma) {
    Py_DECREF(list);
    return nullptr;
  }
  // The cells whose features another cell also carries, as far as seen.
  const auto& shared = shared_of(self);
  std::vector<std::pair<std::string_view, std::string_view>> seen;
  bool ok = each_cell(self, [&](std::size_t, Py_ssize_t, std::string_view features,
                                std::string_view text) {
    bool repeated = false;
    for (std::string_view s : shared) repeated = repeated || s == features;
    if (repeated) {
      std::pair<std::string_view, std::string_view> key{features, text};
      for (const auto& other : seen) {
        if (other == key) return true;
      }
      seen.push_back(key);
    }
    PyObject* item = PyTuple_New(3);
    PyObject* form = str_of(text);
    PyObject* feats = str_of(features);
    if (!item || !form || !feats) {
      Py_XDECREF(item);
      Py_XDECREF(form);
      Py_XDECREF(feats);
      return false;
    }
    PyTuple_SetItem(item, 0, Py_NewRef(lemma));
    PyTuple_SetItem(item, 1, form);
    PyTuple_SetItem(item, 2, feats);
    bool appended = PyList_Append(list, item) == 0;
    Py_DECREF(item);
    return appended;
  });
  Py_DECREF(lemma);
  if (!ok) {
    Py_DECREF(list);
    return nullptr;
  }
  return list;
}

// Results are immutable: a copy, shallow or deep, is the result itself.
PyObject* copy_self(PyObject* self, PyObject*) { return Py_NewRef(self); }

PyMethodDef kMethods[] = {
    {"to_dict", to_dict, METH_NOARGS,
     "to_dict()\n--\n\nThe attributes as a new dict, in the class's order (rows as lists), "
     "then \"known\"."},
    {"cells", cells, METH_NOARGS,
     "cells()\n--\n\nAn iterator over (attribute, index, features, form) for every form of the "
     "result: index None for a single-cell attribute, features the cell's UniMorph features "
     "(\"V;IND;PRS;1;SG\")."},
    {"to_rows", to_rows, METH_NOARGS,
     "to_rows()\n--\n\nThe forms as a list of (lemma, form, features) in the UniMorph long "
     "format, lemma the citation form."},
    {"__reduce__", reduce, METH_NOARGS, nullptr},
    {"__copy__", copy_self, METH_NOARGS, nullptr},
    {"__deepcopy__", copy_self, METH_O, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

bool bad_state() {
  PyErr_SetString(PyExc_TypeError, "not the saved state of a zelvo result");
  return false;
}

bool from_python(PyObject* value, std::string& out) {
  if (!PyUnicode_Check(value)) return bad_state();
  Py_ssize_t size = 0;
  const char* data = PyUnicode_AsUTF8AndSize(value, &size);
  if (!data) return false;
  out.assign(data, static_cast<std::size_t>(size));
  return true;
}

PyObject* to_python(const std::string& value) {
  return PyUnicode_FromStringAndSize(value.data(), static_cast<Py_ssize_t>(value.size()));
}

PyObject* to_python(const std::optional<std::string>& value) {
  if (!value) return Py_NewRef(Py_None);
  return to_python(*value);
}

namespace {

// The descriptors and the qualified name of a class must outlive its type;
// they are made once per class and kept for the life of the process, so a
// module loaded again (another interpreter) reuses them.
struct ClassParts {
  std::unique_ptr<PyGetSetDef[]> getset;
  std::string qualified;
  // The UniMorph features of every cell, by attribute and then by index
  // (index 0 for a single-cell attribute); an empty view for a cell that
  // has none (an auxiliary named beside the forms is not a form of the verb).
  // Views into the embedded table, which lives as long as the process.
  std::vector<std::vector<std::string_view>> features;
  std::vector<bool> row;  // whether the attribute is a list of cells
  // The features that more than one cell carries (a citation form that is
  // also a cell of a row): only their cells are compared in to_rows.
  std::vector<std::string_view> shared;
};

std::unordered_map<const ClassSpec*, ClassParts>& all_parts() {
  // Only ever touched under the interpreter lock.
  static std::unordered_map<const ClassSpec*, ClassParts> made;
  return made;
}

// Reads the lines "attribute TAB index TAB features" of a features table
// into `parts` (lines starting with # and blank lines skipped; an unknown
// attribute or a malformed line is skipped too: the tests check the tables).
void read_features(const ClassSpec& spec, std::string_view text, ClassParts& parts) {
  parts.features.assign(spec.attributes.size(), {});
  parts.row.assign(spec.attributes.size(), false);
  for (std::size_t i = 0; i < spec.attributes.size(); ++i) {
    parts.row[i] = std::string_view(spec.attributes[i].type()).starts_with("list");
  }
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    std::size_t tab1 = line.find('\t');
    std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos) continue;
    std::string_view name = line.substr(0, tab1);
    std::string_view index = line.substr(tab1 + 1, tab2 - tab1 - 1);
    std::string_view features = line.substr(tab2 + 1);
    std::size_t n = 0;
    for (char c : index) {
      if (c < '0' || c > '9') {
        n = std::string_view::npos;
        break;
      }
      n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    if (n == std::string_view::npos || features.empty()) continue;
    for (std::size_t i = 0; i < spec.attributes.size(); ++i) {
      if (name != spec.attributes[i].name) continue;
      std::vector<std::string_view>& cells = parts.features[i];
      if (cells.size() <= n) cells.resize(n + 1);
      cells[n] = features;
    }
  }
  std::vector<std::string_view> all;
  for (const auto& cells : parts.features) {
    for (std::string_view features : cells) {
      if (features.empty()) continue;
      for (std::string_view other : all) {
        if (other == features) {
          parts.shared.push_back(features);
          break;
        }
      }
      all.push_back(features);
    }
  }
}

const ClassParts& parts_of(const ClassSpec& spec, std::string_view features = {}) {
  auto [it, fresh] = all_parts().try_emplace(&spec);
  ClassParts& parts = it->second;
  if (fresh) {
    read_features(spec, features, parts);
    parts.getset = std::make_unique<PyGetSetDef[]>(spec.attributes.size() + 2);
    for (std::size_t i = 0; i < spec.attributes.size(); ++i) {
      const Attribute& attribute = spec.attributes[i];
      parts.getset[i] = PyGetSetDef{attribute.name, get_attribute, nullptr, attribute.doc,
                                    const_cast<Attribute*>(&attribute)};
    }
    parts.getset[spec.attributes.size()] =
        PyGetSetDef{"known", get_known, nullptr, kKnownDoc, nullptr};
    parts.getset[spec.attributes.size() + 1] = PyGetSetDef{};
    parts.qualified = std::string("zelvo.") + spec.name;
  }
  return parts;
}

const std::vector<std::vector<std::string_view>>& features_of(PyObject* self) {
  return parts_of(spec_of(self)).features;
}

const std::vector<bool>& rows_of(PyObject* self) { return parts_of(spec_of(self)).row; }

const std::vector<std::string_view>& shared_of(PyObject* self) {
  return parts_of(spec_of(self)).shared;
}

}  // namespace

PyObject* create_base(PyObject* module) {
  PyType_Slot slots[] = {
      {Py_tp_doc, const_cast<char*>(
                      "The base of every result class: what zelvo.conjugate returns in any\n"
                      "language is a zelvo.Result. Each language's class adds its cells as\n"
                      "attributes (named by _fields) and has known, to_dict(), cells() and\n"
                      "to_rows().")},
      {Py_tp_new, reinterpret_cast<void*>(no_constructor)},
      {0, nullptr},
  };
  PyType_Spec type_spec = {
      "zelvo.Result",
      static_cast<int>(sizeof(PyObject)),
      0,
      Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE | Py_TPFLAGS_IMMUTABLETYPE,
      slots,
  };
  return PyType_FromModuleAndSpec(module, &type_spec, nullptr);
}

PyObject* create_class(PyObject* module, const ClassSpec& spec, std::string_view features,
                       PyObject* base) {
  const ClassParts& parts = parts_of(spec, features);
  PyType_Slot slots[] = {
      {Py_tp_doc, const_cast<char*>(spec.doc)},
      {Py_tp_getset, parts.getset.get()},
      {Py_tp_new, reinterpret_cast<void*>(no_constructor)},
      {Py_tp_dealloc, reinterpret_cast<void*>(dealloc)},
      {Py_tp_free, reinterpret_cast<void*>(PyObject_Free)},  // allocate_instance's pair
      {Py_tp_repr, reinterpret_cast<void*>(repr)},
      {Py_tp_richcompare, reinterpret_cast<void*>(richcompare)},
      {Py_tp_hash, reinterpret_cast<void*>(hash)},
      {Py_tp_methods, kMethods},
      {0, nullptr},
  };
  PyType_Spec type_spec = {
      parts.qualified.c_str(),
      static_cast<int>(table_offset(spec) + spec.table_size),
      0,
      Py_TPFLAGS_DEFAULT | Py_TPFLAGS_IMMUTABLETYPE,
      slots,
  };
  PyObject* type = PyType_FromModuleAndSpec(module, &type_spec, base);
  if (!type) return nullptr;
  // The attribute names in order, as `_fields` and as `__match_args__` (so
  // that `case FrenchConjugation(infinitive, ...)` works).  The class is
  // immutable to Python code; these are written into its dictionary once,
  // before anyone can see it.
  PyObject* names = PyTuple_New(static_cast<Py_ssize_t>(spec.attributes.size()));
  if (!names) {
    Py_DECREF(type);
    return nullptr;
  }
  for (std::size_t i = 0; i < spec.attributes.size(); ++i) {
    PyObject* name = PyUnicode_FromString(spec.attributes[i].name);
    if (!name) {
      Py_DECREF(names);
      Py_DECREF(type);
      return nullptr;
    }
    PyTuple_SetItem(names, static_cast<Py_ssize_t>(i), name);
  }
  PyObject* fields_key = PyUnicode_FromString("_fields");
  PyObject* match_key = PyUnicode_FromString("__match_args__");
  bool ok = fields_key && match_key && PyObject_GenericSetAttr(type, fields_key, names) == 0 &&
            PyObject_GenericSetAttr(type, match_key, names) == 0;
  Py_XDECREF(fields_key);
  Py_XDECREF(match_key);
  Py_DECREF(names);
  if (!ok) {
    Py_DECREF(type);
    return nullptr;
  }
  PyType_Modified(reinterpret_cast<PyTypeObject*>(type));
  return type;
}

PyObject* restore_instance(PyObject* type, const ClassSpec& spec, PyObject* values, bool known) {
  if (!PyTuple_Check(values) ||
      PyTuple_Size(values) != static_cast<Py_ssize_t>(spec.attributes.size())) {
    bad_state();
    return nullptr;
  }
  void* storage = nullptr;
  PyObject* self = allocate_instance(type, spec, known, &storage);
  if (!self) return nullptr;
  try {
    spec.construct(storage);
  } catch (const std::bad_alloc&) {
    discard_instance(self);
    return PyErr_NoMemory();
  }
  try {
    for (std::size_t i = 0; i < spec.attributes.size(); ++i) {
      if (!spec.attributes[i].set(storage, PyTuple_GetItem(values, static_cast<Py_ssize_t>(i)))) {
        Py_DECREF(self);
        return nullptr;
      }
    }
  } catch (const std::bad_alloc&) {
    Py_DECREF(self);
    return PyErr_NoMemory();
  }
  return self;
}

void discard_instance(PyObject* self) {
  // No table to destroy: free the bare object and drop its type reference
  // (a heap type's instance holds one).
  PyTypeObject* type = Py_TYPE(self);
  release(self, instance_size(spec_of(self)));
  Py_DECREF(type);
}

PyObject* allocate_instance(PyObject* type_object, const ClassSpec& spec, bool known,
                            void** table) {
  // The instance holds no Python references (it is not tracked by the
  // collector) and its table is constructed in place right after, so the
  // memory is taken as it is: the generic allocator would first clear every
  // byte of a table of a hundred strings.  PyObject_Init sets the header and
  // takes the reference to the heap type that dealloc gives back; the memory
  // goes back through release (PyObject_Free, the type's tp_free).
  auto* type = reinterpret_cast<PyTypeObject*>(type_object);
  PyObject* self = static_cast<PyObject*>(acquire(instance_size(spec)));
  if (!self) return PyErr_NoMemory();
  PyObject_Init(self, type);
  reinterpret_cast<Instance*>(self)->spec = &spec;
  reinterpret_cast<Instance*>(self)->known = known;
  *table = table_of(self);
  return self;
}

}  // namespace zelvo::python
