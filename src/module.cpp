// The module zelvo: the result classes and the one function, conjugate.
//
// Multi-phase initialisation: the module definition is returned by
// PyInit_zelvo, and its exec slot creates the 63 classes into the module's
// state and adds them, then conjugate.  Every language is reached through
// its descriptor (language.hpp), in one generic `run`.

#include <array>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "lang.hpp"
#include "language.hpp"
#include "languages.hpp"
#include "python/capi.hpp"
#include "python/record.hpp"

namespace zelvo {

namespace {

// The module's state: the result class of every language, by `Lang`.
struct State {
  std::array<PyObject*, Lang::kCount> types;
};

State& state_of(PyObject* module) { return *static_cast<State*>(PyModule_GetState(module)); }

PyObject* raise_value_error(const std::string& message) {
  PyObject* text = PyUnicode_FromStringAndSize(message.data(), static_cast<Py_ssize_t>(message.size()));
  if (!text) return nullptr;
  PyErr_SetObject(PyExc_ValueError, text);
  Py_DECREF(text);
  return nullptr;
}

PyObject* not_built(Lang lang) {
  PyErr_Format(PyExc_NotImplementedError, "%s (%s) verbs cannot be conjugated yet",
               std::string(lang.name()).c_str(), std::string(lang.code()).c_str());
  return nullptr;
}

// Admit, analyse, build, wrap: refused input and a constructor failure become
// the language's ValueError; once the verb exists nothing can fail but memory.
template <typename L>
PyObject* run(PyObject* module, Lang lang, std::string_view text) {
  if constexpr (!L::kBuilt) {
    (void)module;
    (void)text;
    return not_built(lang);
  } else {
    static_assert(BuiltLanguage<L>);
    if (!admissible(text, &L::writes)) return raise_value_error(L::refuse(text).message());
    auto verb = L::analyse(text);
    if (!verb) return raise_value_error(verb.error().message());
    return python::make_instance(state_of(module).types[lang], L::class_spec(),
                                 L::Table::build(*verb));
  }
}

using Runner = PyObject* (*)(PyObject* module, Lang lang, std::string_view text);

#define ZELVO_RUNNER(code) &run<code::Language>,
constexpr Runner kRunners[] = {ZELVO_LANGUAGES(ZELVO_RUNNER)};
#undef ZELVO_RUNNER
static_assert(std::size(kRunners) == Lang::kCount);

// The classes in the order in which they are added to the module.
struct ClassEntry {
  Lang::Value lang;
  const python::ClassSpec& (*spec)();
};
#define ZELVO_CLASS(code) \
  ClassEntry{Lang::code, []() -> const python::ClassSpec& { return code::Language::class_spec(); }},
constexpr ClassEntry kClasses[] = {ZELVO_CLASS_ORDER(ZELVO_CLASS)};
#undef ZELVO_CLASS
static_assert(std::size(kClasses) == Lang::kCount);

std::string_view utf8_of(PyObject* text, bool& ok) {
  Py_ssize_t size = 0;
  const char* data = PyUnicode_AsUTF8AndSize(text, &size);
  ok = data != nullptr;
  return ok ? std::string_view(data, static_cast<std::size_t>(size)) : std::string_view();
}

PyObject* conjugate(PyObject* module, PyObject* args, PyObject* kwargs) {
  static const char* keywords[] = {"infinitive", "lang", nullptr};
  PyObject* infinitive = nullptr;
  PyObject* lang_text = nullptr;
  if (!PyArg_ParseTupleAndKeywords(args, kwargs, "U|U:conjugate", const_cast<char**>(keywords),
                                   &infinitive, &lang_text)) {
    return nullptr;
  }
  std::optional<Lang> lang = Lang{Lang::deu};
  if (lang_text) {
    bool ok = false;
    std::string_view code = utf8_of(lang_text, ok);
    // A str that has no UTF-8 form (a lone surrogate) names no language.
    if (!ok) PyErr_Clear();
    lang = ok ? Lang::from_code(code) : std::nullopt;
    if (!lang) {
      PyObject* message = PyUnicode_FromFormat("unknown language: %U", lang_text);
      if (message) {
        PyErr_SetObject(PyExc_ValueError, message);
        Py_DECREF(message);
      }
      return nullptr;
    }
  }
  bool ok = false;
  std::string_view text = utf8_of(infinitive, ok);
  if (!ok) return nullptr;
  try {
    return kRunners[*lang](module, *lang, text);
  } catch (const std::bad_alloc&) {
    return PyErr_NoMemory();
  } catch (const std::exception& e) {
    PyErr_SetString(PyExc_RuntimeError, e.what());
    return nullptr;
  } catch (...) {
    PyErr_SetString(PyExc_RuntimeError, "unexpected native error");
    return nullptr;
  }
}

constexpr char kConjugateDoc[] =
    "conjugate(infinitive, lang=\"deu\")\n--\n\n"
    "Conjugate an infinitive: `zelvo.conjugate(\"aufstehen\").present[0]`\n"
    "→ \"stehe auf\", `zelvo.conjugate(\"parler\", lang=\"fra\").present[0]`\n"
    "→ \"parle\". Raises ValueError for unknown languages and for strings\n"
    "that are not infinitives of the requested language.";

PyMethodDef kMethods[] = {
    {"conjugate", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(conjugate)),
     METH_VARARGS | METH_KEYWORDS, kConjugateDoc},
    {nullptr, nullptr, 0, nullptr},
};

// Creates the classes into the module's state and adds them in their fixed
// order, then conjugate.
int exec_module(PyObject* module) {
  try {
    State& state = state_of(module);
    for (const ClassEntry& entry : kClasses) {
      PyObject* type = python::create_class(module, entry.spec());
      if (!type) return -1;
      state.types[entry.lang] = type;
      if (PyModule_AddType(module, reinterpret_cast<PyTypeObject*>(type)) < 0) return -1;
    }
    return PyModule_AddFunctions(module, kMethods);
  } catch (const std::bad_alloc&) {
    PyErr_NoMemory();
    return -1;
  }
}

int traverse_module(PyObject* module, visitproc visit, void* arg) {
  for (PyObject* type : state_of(module).types) Py_VISIT(type);
  return 0;
}

int clear_module(PyObject* module) {
  for (PyObject*& type : state_of(module).types) Py_CLEAR(type);
  return 0;
}

void free_module(void* module) { clear_module(static_cast<PyObject*>(module)); }

PyModuleDef_Slot kSlots[] = {
    {Py_mod_exec, reinterpret_cast<void*>(exec_module)},
    {0, nullptr},
};

PyModuleDef kModule = {
    PyModuleDef_HEAD_INIT,
    "zelvo",
    "Verb conjugation tables for 63 languages.",
    sizeof(State),
    nullptr,
    kSlots,
    traverse_module,
    clear_module,
    free_module,
};

}  // namespace

}  // namespace zelvo

PyMODINIT_FUNC PyInit_zelvo() { return PyModuleDef_Init(&zelvo::kModule); }
