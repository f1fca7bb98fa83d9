#include "python/record.hpp"

#include <memory>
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
};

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

void dealloc(PyObject* self) {
  PyTypeObject* type = Py_TYPE(self);
  spec_of(self).destroy(table_of(self));
  auto free_slot = reinterpret_cast<freefunc>(PyType_GetSlot(type, Py_tp_free));
  free_slot(self);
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

}  // namespace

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
};

const ClassParts& parts_of(const ClassSpec& spec) {
  // Only ever touched under the interpreter lock.
  static std::unordered_map<const ClassSpec*, ClassParts> made;
  auto [it, fresh] = made.try_emplace(&spec);
  ClassParts& parts = it->second;
  if (fresh) {
    parts.getset = std::make_unique<PyGetSetDef[]>(spec.attributes.size() + 1);
    for (std::size_t i = 0; i < spec.attributes.size(); ++i) {
      const Attribute& attribute = spec.attributes[i];
      parts.getset[i] = PyGetSetDef{attribute.name, get_attribute, nullptr, attribute.doc,
                                    const_cast<Attribute*>(&attribute)};
    }
    parts.getset[spec.attributes.size()] = PyGetSetDef{};
    parts.qualified = std::string("zelvo.") + spec.name;
  }
  return parts;
}

}  // namespace

PyObject* create_class(PyObject* module, const ClassSpec& spec) {
  const ClassParts& parts = parts_of(spec);
  PyType_Slot slots[] = {
      {Py_tp_doc, const_cast<char*>(spec.doc)},
      {Py_tp_getset, parts.getset.get()},
      {Py_tp_new, reinterpret_cast<void*>(no_constructor)},
      {Py_tp_dealloc, reinterpret_cast<void*>(dealloc)},
      {Py_tp_repr, reinterpret_cast<void*>(repr)},
      {0, nullptr},
  };
  PyType_Spec type_spec = {
      parts.qualified.c_str(),
      static_cast<int>(table_offset(spec) + spec.table_size),
      0,
      Py_TPFLAGS_DEFAULT | Py_TPFLAGS_IMMUTABLETYPE,
      slots,
  };
  return PyType_FromModuleAndSpec(module, &type_spec, nullptr);
}

PyObject* allocate_instance(PyObject* type_object, const ClassSpec& spec, void** table) {
  auto* type = reinterpret_cast<PyTypeObject*>(type_object);
  auto alloc = reinterpret_cast<allocfunc>(PyType_GetSlot(type, Py_tp_alloc));
  PyObject* self = alloc(type, 0);
  if (!self) return nullptr;
  reinterpret_cast<Instance*>(self)->spec = &spec;
  *table = table_of(self);
  return self;
}

}  // namespace zelvo::python
