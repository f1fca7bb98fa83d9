// The module zelvo: the result classes and the one function, conjugate.
//
// Multi-phase initialisation: the module definition is returned by
// PyInit_zelvo, and its exec slot creates the 63 classes into the module's
// state and adds them, then conjugate.  Every language is reached through
// its descriptor (language.hpp), in one generic `run`.

#include <algorithm>
#include <array>
#include <exception>
#include <expected>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "analysis.hpp"
#include "embedded.hpp"
#include "lang.hpp"
#include "lexicon.hpp"
#include "language.hpp"
#include "languages.hpp"
#include "python/capi.hpp"
#include "python/record.hpp"
#include "python/shown.hpp"
#include "refusal.hpp"
#include "unicode.hpp"

namespace zelvo {

namespace {

// The module's state: the result class of every language, by `Lang`, and
// the type of the records `languages()` returns.
struct State {
  std::array<PyObject*, Lang::kCount> types;
  PyObject* language_type;
  // Every accepted code and name exactly as listed (lower case) -> the
  // language's index, so that the usual lang="fra" is one dict lookup on
  // the str's cached hash; other spellings go through Lang::from_code.
  PyObject* lang_index;
  PyObject* analysis_type;  // zelvo.Analysis
  PyObject* result_type;    // zelvo.Result, the base of the result classes
};

State& state_of(PyObject* module) { return *static_cast<State*>(PyModule_GetState(module)); }

PyObject* conjugate_in(PyObject* module, PyObject* infinitive, std::optional<Lang> lang);

PyObject* raise_value_error(const std::string& message) {
  PyObject* text = PyUnicode_FromStringAndSize(message.data(), static_cast<Py_ssize_t>(message.size()));
  if (!text) return nullptr;
  PyErr_SetObject(PyExc_ValueError, text);
  Py_DECREF(text);
  return nullptr;
}

// Admit, analyse, build, wrap: refused input and a constructor failure become
// the language's ValueError, which says why (refusal.hpp); once the verb
// exists nothing can fail but memory.  `text` is the caller's input composed
// (NFC); when that is refused and the caller typed something else, the input
// as typed is tried too, and the error quotes what the caller passed.
template <typename L>
PyObject* run(PyObject* module, Lang lang, std::string_view text, std::string_view typed) {
  static_assert(BuiltLanguage<L>);
  struct Failure {
    std::string head, reason;
  };
  auto attempt = [lang](std::string_view input) -> std::expected<typename L::Verb, Failure> {
    std::string storage;
    const auto citation = admit_citation(input, &L::writes, case_of<L>(), storage);
    if (!citation) {
      return std::unexpected(
          Failure{L::refuse(input).message(), refusal_reason(citation.error(), lang.name())});
    }
    auto verb = L::analyse(*citation);
    if (!verb) {
      return std::unexpected(Failure{verb.error().message(),
                                     std::string(analysis_reason(*citation, L::kShape))});
    }
    return std::move(*verb);
  };
  auto verb = attempt(text);
  if (!verb && text.data() != typed.data()) verb = attempt(typed);
  if (!verb) {
    return raise_value_error(refusal_message(
        verb.error().head, python::shown_repr(typed, kShownReprChars), verb.error().reason));
  }
  return python::build_instance(state_of(module).types[lang], L::class_spec(), L::known(*verb),
                                [&verb] { return L::Table::build(*verb); });
}

// Many verbs of one language at once: every verb is admitted, analysed and
// its table built by worker threads while the interpreter lock is released
// (nothing there touches Python), then the results are made in order with
// the lock held.  The first verb that conjugate would refuse raises its
// error, as conjugate would.
template <typename L>
PyObject* run_many(PyObject* module, Lang lang, const std::vector<std::string>& texts,
                   const std::vector<PyObject*>& items) {
  using Table = typename L::Table;
  struct Slot {
    std::optional<Table> table;
    bool known = false;
  };
  std::vector<Slot> slots(texts.size());
  std::vector<bool> failed(texts.size(), false);
  auto work = [&](std::size_t first, std::size_t step) {
    for (std::size_t i = first; i < texts.size(); i += step) {
      try {
        std::string storage;
        const auto citation = admit_citation(texts[i], &L::writes, case_of<L>(), storage);
        if (!citation || citation->empty()) {
          failed[i] = true;
          continue;
        }
        auto verb = L::analyse(*citation);
        if (!verb) {
          failed[i] = true;
          continue;
        }
        slots[i].known = L::known(*verb);
        slots[i].table.emplace(Table::build(*verb));
      } catch (...) {
        failed[i] = true;  // conjugate says what went wrong, below
      }
    }
  };
  const std::size_t workers =
      std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), (texts.size() + 63) / 64);
  Py_BEGIN_ALLOW_THREADS
  if (workers <= 1) {
    work(0, 1);
  } else {
    std::vector<std::thread> threads;
    for (std::size_t t = 1; t < workers; ++t) threads.emplace_back(work, t, workers);
    work(0, workers);
    for (std::thread& thread : threads) thread.join();
  }
  Py_END_ALLOW_THREADS
  PyObject* out = PyList_New(static_cast<Py_ssize_t>(texts.size()));
  if (!out) return nullptr;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    PyObject* result = nullptr;
    if (failed[i] || !slots[i].table) {
      // the verb as conjugate takes it: its own error (or, for input typed
      // otherwise than its composed form, the table conjugate finds)
      result = conjugate_in(module, items[i], lang);
    } else {
      result = python::build_instance(state_of(module).types[lang], L::class_spec(), slots[i].known,
                                      [&] { return std::move(*slots[i].table); });
    }
    if (!result) {
      Py_DECREF(out);
      return nullptr;
    }
    PyList_SetItem(out, static_cast<Py_ssize_t>(i), result);
  }
  return out;
}

using ManyRunner = PyObject* (*)(PyObject* module, Lang lang, const std::vector<std::string>& texts,
                                 const std::vector<PyObject*>& items);

using Runner = PyObject* (*)(PyObject* module, Lang lang, std::string_view text,
                             std::string_view typed);

// The language's refusal of text that cannot even be read: a str holding a
// lone surrogate, which has no UTF-8 form (`shown` has '?' in its place).
template <typename L>
PyObject* refuse_unreadable(Lang lang, PyObject* text, std::string_view shown) {
  char32_t surrogate = 0;
  const Py_ssize_t length = PyUnicode_GetLength(text);
  for (Py_ssize_t i = 0; i < length && !surrogate; ++i) {
    const Py_UCS4 c = PyUnicode_ReadChar(text, i);
    if (c >= 0xD800 && c <= 0xDFFF) surrogate = c;
  }
  return raise_value_error(refusal_message(
      L::refuse(shown).message(), python::shown_repr(text, kShownReprChars),
      refusal_reason(Refusal{Refusal::Reason::Character, surrogate}, lang.name())));
}

#define ZELVO_REFUSER(code) &refuse_unreadable<code::Language>,
constexpr PyObject* (*kRefusers[])(Lang, PyObject*, std::string_view) = {
    ZELVO_LANGUAGES(ZELVO_REFUSER)};
#undef ZELVO_REFUSER

#define ZELVO_RUNNER(code) &run<code::Language>,
constexpr Runner kRunners[] = {ZELVO_LANGUAGES(ZELVO_RUNNER)};
#undef ZELVO_RUNNER
#define ZELVO_MANY(code) &run_many<code::Language>,
constexpr ManyRunner kManyRunners[] = {ZELVO_LANGUAGES(ZELVO_MANY)};
#undef ZELVO_MANY
static_assert(std::size(kRunners) == Lang::kCount);

// The readings of a form as Analysis records; nullptr with no error set for
// text that is not the language's writing.
template <typename L>
PyObject* analyse_in(PyObject* module, Lang lang, std::string_view text) {
  const std::optional<std::vector<analysis::Reading>> readings = analysis::analyse<L>(lang.code(), text);
  if (!readings) return nullptr;  // refused: the caller raises conjugate's error
  PyObject* out = PyList_New(static_cast<Py_ssize_t>(readings->size()));
  if (!out) return nullptr;
  PyTypeObject* type = reinterpret_cast<PyTypeObject*>(state_of(module).analysis_type);
  for (std::size_t i = 0; i < readings->size(); ++i) {
    const analysis::Reading& r = (*readings)[i];
    PyObject* record = PyStructSequence_New(type);
    PyObject* lemma = PyUnicode_FromStringAndSize(r.lemma.data(), static_cast<Py_ssize_t>(r.lemma.size()));
    PyObject* attribute = PyUnicode_FromString(r.attribute);
    PyObject* index = r.index ? PyLong_FromSize_t(*r.index) : Py_NewRef(Py_None);
    if (!record || !lemma || !attribute || !index) {
      Py_XDECREF(record);
      Py_XDECREF(lemma);
      Py_XDECREF(attribute);
      Py_XDECREF(index);
      Py_DECREF(out);
      return nullptr;
    }
    PyStructSequence_SetItem(record, 0, lemma);
    PyStructSequence_SetItem(record, 1, attribute);
    PyStructSequence_SetItem(record, 2, index);
    PyStructSequence_SetItem(record, 3, Py_NewRef(r.known ? Py_True : Py_False));
    PyList_SetItem(out, static_cast<Py_ssize_t>(i), record);
  }
  return out;
}

// The verbs the language's tables hold: every verb its tables name (the
// verbs of its sources and the rows of its lexicons) that its analyser reads
// as a known verb, each as the citation it cleans it to, sorted by bytes and
// each once.  Read on the first call and kept.
template <typename L>
const std::vector<std::string>& table_verbs(Lang lang) {
  static const std::vector<std::string> verbs = [lang] {
    std::vector<std::string> out;
    for (const char* table : {"verbs.tsv", "lexicon.tsv", "lexicon_strong.tsv", "classes.tsv", "overrides.tsv"}) {
      const std::string path = std::string(lang.code()) + "/" + table;
      lexicon::for_each_line(embedded::text(path), [&out](std::string_view line) {
        const std::string_view first = line.substr(0, line.find('\t'));
        std::string storage;
        const std::optional<std::string_view> citation =
            clean_citation(first, &L::writes, case_of<L>(), storage);
        if (!citation || citation->empty()) return;
        auto verb = L::analyse(*citation);
        if (verb && L::known(*verb)) out.emplace_back(*citation);
      });
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }();
  return verbs;
}

template <typename L>
PyObject* verbs_in(Lang lang, std::string_view prefix) {
  const std::vector<std::string>& verbs = table_verbs<L>(lang);
  auto first = std::lower_bound(verbs.begin(), verbs.end(), prefix,
                                [](const std::string& v, std::string_view p) { return std::string_view(v) < p; });
  auto last = first;
  while (last != verbs.end() && std::string_view(*last).starts_with(prefix)) ++last;
  PyObject* out = PyList_New(last - first);
  if (!out) return nullptr;
  for (Py_ssize_t i = 0; first != last; ++first, ++i) {
    PyObject* text = PyUnicode_FromStringAndSize(first->data(), static_cast<Py_ssize_t>(first->size()));
    if (!text) {
      Py_DECREF(out);
      return nullptr;
    }
    PyList_SetItem(out, i, text);
  }
  return out;
}

using Lister = PyObject* (*)(Lang lang, std::string_view prefix);
#define ZELVO_LISTER(code) &verbs_in<code::Language>,
constexpr Lister kListers[] = {ZELVO_LANGUAGES(ZELVO_LISTER)};
#undef ZELVO_LISTER

using Analyser = PyObject* (*)(PyObject* module, Lang lang, std::string_view text);
#define ZELVO_ANALYSER(code) &analyse_in<code::Language>,
constexpr Analyser kAnalysers[] = {ZELVO_LANGUAGES(ZELVO_ANALYSER)};
#undef ZELVO_ANALYSER
static_assert(std::size(kAnalysers) == Lang::kCount);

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

// A language named in capitals of any script (Русский, ČEŠTINA), or by a
// locale tag (fr-FR, de_AT, pt-PT): the language part selects the one
// variety the module builds, where it serves that locale.  `why` says why
// a tag is refused (Brazilian Portuguese, while only European Portuguese is
// built).
std::optional<Lang> lang_of_name_or_tag(std::string_view code, const char*& why) {
  if (unicode::has_uppercase(code)) {
    if (std::optional<Lang> lang = Lang::from_code(unicode::to_lower(code))) return lang;
  }
  const std::size_t cut = code.find_first_of("-_");
  if (cut == std::string_view::npos || cut == 0 || cut + 1 >= code.size()) return std::nullopt;
  const std::string_view base = code.substr(0, cut);
  std::string region(code.substr(cut + 1));
  for (char& c : region) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const bool tag_char = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!tag_char) return std::nullopt;
  }
  const std::optional<Lang> lang = Lang::from_code(base);
  if (!lang) return std::nullopt;
  if (*lang == Lang::por && region.starts_with("BR")) {
    why = "only European Portuguese is built";
    return std::nullopt;
  }
  return lang;
}

// The language lang names, or nullopt with ValueError set.
// (The dict serves exact str only: a subclass may hash and compare as it
// likes, so it is read by its text.)
std::optional<Lang> lang_of_text(PyObject* module, PyObject* lang_text) {
  if (PyUnicode_CheckExact(lang_text)) {
    if (PyObject* index = PyDict_GetItemWithError(state_of(module).lang_index, lang_text)) {
      return Lang{static_cast<Lang::Value>(PyLong_AsLong(index))};
    }
    if (PyErr_Occurred()) return std::nullopt;
  }
  bool ok = false;
  std::string_view code = utf8_of(lang_text, ok);
  // A str that has no UTF-8 form (a lone surrogate) names no language.
  if (!ok) PyErr_Clear();
  std::optional<Lang> lang = ok ? Lang::from_code(code) : std::nullopt;
  const char* why = nullptr;
  if (!lang && ok) {
    try {
      lang = lang_of_name_or_tag(code, why);
    } catch (const std::bad_alloc&) {
      PyErr_NoMemory();
      return std::nullopt;
    }
  }
  if (!lang) {
    PyObject* message = why ? PyUnicode_FromFormat("unknown language: %U (%s)", lang_text, why)
                            : PyUnicode_FromFormat("unknown language: %U", lang_text);
    if (message) {
      PyErr_SetObject(PyExc_ValueError, message);
      Py_DECREF(message);
    }
  }
  return lang;
}

PyObject* conjugate_in(PyObject* module, PyObject* infinitive, std::optional<Lang> lang) {
  bool ok = false;
  std::string_view typed = utf8_of(infinitive, ok);
  if (!ok) {
    // A lone surrogate: no verb of any language, refused as the language
    // refuses any text it does not write.
    if (!PyErr_ExceptionMatches(PyExc_UnicodeEncodeError)) return nullptr;
    PyErr_Clear();
    PyObject* bytes = PyUnicode_AsEncodedString(infinitive, "utf-8", "replace");
    if (!bytes) return nullptr;
    char* data = nullptr;
    Py_ssize_t size = 0;
    PyObject* raised = nullptr;
    if (PyBytes_AsStringAndSize(bytes, &data, &size) == 0) {
      try {
        raised = kRefusers[*lang](*lang, infinitive,
                                  std::string_view(data, static_cast<std::size_t>(size)));
      } catch (const std::bad_alloc&) {
        raised = PyErr_NoMemory();
      }
    }
    Py_DECREF(bytes);
    return raised;
  }
  try {
    // Every language sees its input composed: a letter typed as a base and a
    // combining mark is the precomposed letter.
    std::string composed;
    std::string_view text = typed;
    if (!unicode::is_stable_under_nfc(typed)) {
      composed = unicode::to_nfc(typed);
      if (composed != typed) text = composed;
    }
    return kRunners[*lang](module, *lang, text, typed);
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

// conjugate(infinitive, lang="deu") with the arguments parsed the classic
// way: every call that passes keywords or anything but str, so that the
// errors are Python's own.
PyObject* conjugate_parsed(PyObject* module, PyObject* args, PyObject* kwargs) {
  static const char* keywords[] = {"infinitive", "lang", nullptr};
  PyObject* infinitive = nullptr;
  PyObject* lang_text = nullptr;
  if (!PyArg_ParseTupleAndKeywords(args, kwargs, "U|U:conjugate", const_cast<char**>(keywords),
                                   &infinitive, &lang_text)) {
    return nullptr;
  }
  std::optional<Lang> lang = Lang{Lang::deu};
  if (lang_text) lang = lang_of_text(module, lang_text);
  if (!lang) return nullptr;
  return conjugate_in(module, infinitive, lang);
}

// The vectorcall entry: one or two positional str (the usual call) go
// straight on; anything else is handed to the classic parser.
PyObject* conjugate(PyObject* module, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  if (!kwnames && (nargs == 1 || nargs == 2) && PyUnicode_Check(args[0]) &&
      (nargs == 1 || PyUnicode_Check(args[1]))) {
    std::optional<Lang> lang = Lang{Lang::deu};
    if (nargs == 2) lang = lang_of_text(module, args[1]);
    if (!lang) return nullptr;
    return conjugate_in(module, args[0], lang);
  }
  Py_ssize_t nkw = kwnames ? PyTuple_Size(kwnames) : 0;
  PyObject* tuple = PyTuple_New(nargs);
  if (!tuple) return nullptr;
  for (Py_ssize_t i = 0; i < nargs; ++i) PyTuple_SetItem(tuple, i, Py_NewRef(args[i]));
  PyObject* kwargs = nullptr;
  if (nkw) {
    kwargs = PyDict_New();
    for (Py_ssize_t i = 0; kwargs && i < nkw; ++i) {
      if (PyDict_SetItem(kwargs, PyTuple_GetItem(kwnames, i), args[nargs + i]) < 0) {
        Py_CLEAR(kwargs);
      }
    }
    if (!kwargs) {
      Py_DECREF(tuple);
      return nullptr;
    }
  }
  PyObject* result = conjugate_parsed(module, tuple, kwargs);
  Py_DECREF(tuple);
  Py_XDECREF(kwargs);
  return result;
}

// analyze(form, lang="deu"): every reading of a form, most likely first.
PyObject* analyze(PyObject* module, PyObject* args, PyObject* kwargs) {
  static const char* keywords[] = {"form", "lang", nullptr};
  PyObject* form = nullptr;
  PyObject* lang_text = nullptr;
  if (!PyArg_ParseTupleAndKeywords(args, kwargs, "U|U:analyze", const_cast<char**>(keywords), &form,
                                   &lang_text)) {
    return nullptr;
  }
  std::optional<Lang> lang = Lang{Lang::deu};
  if (lang_text) lang = lang_of_text(module, lang_text);
  if (!lang) return nullptr;
  bool ok = false;
  std::string_view typed = utf8_of(form, ok);
  // Text that is not the language's writing (a lone surrogate among it) is
  // refused with the very error conjugate gives it.
  auto refused = [&]() -> PyObject* {
    PyObject* result = conjugate_in(module, form, lang);
    if (!result) return nullptr;
    Py_DECREF(result);
    return PyList_New(0);
  };
  if (!ok) {
    PyErr_Clear();
    return refused();
  }
  try {
    std::string composed;
    std::string_view text = typed;
    if (!unicode::is_stable_under_nfc(typed)) {
      composed = unicode::to_nfc(typed);
      text = composed;
    }
    PyObject* out = kAnalysers[*lang](module, *lang, text);
    if (!out && !PyErr_Occurred()) return refused();
    return out;
  } catch (const std::bad_alloc&) {
    return PyErr_NoMemory();
  } catch (const std::exception& e) {
    PyErr_SetString(PyExc_RuntimeError, e.what());
    return nullptr;
  }
}

// conjugate_many(infinitives, lang="deu"): conjugate for every item, in order.
PyObject* conjugate_many(PyObject* module, PyObject* args, PyObject* kwargs) {
  static const char* keywords[] = {"infinitives", "lang", nullptr};
  PyObject* iterable = nullptr;
  PyObject* lang_text = nullptr;
  if (!PyArg_ParseTupleAndKeywords(args, kwargs, "O|U:conjugate_many", const_cast<char**>(keywords),
                                   &iterable, &lang_text)) {
    return nullptr;
  }
  if (PyUnicode_Check(iterable)) {
    PyErr_SetString(PyExc_TypeError, "conjugate_many takes an iterable of str, not a str");
    return nullptr;
  }
  std::optional<Lang> lang = Lang{Lang::deu};
  if (lang_text) lang = lang_of_text(module, lang_text);
  if (!lang) return nullptr;
  PyObject* list = PySequence_List(iterable);
  if (!list) return nullptr;
  PyObject* out = nullptr;
  try {
    const Py_ssize_t n = PyList_Size(list);
    std::vector<std::string> texts;
    std::vector<PyObject*> items;
    texts.reserve(static_cast<std::size_t>(n));
    items.reserve(static_cast<std::size_t>(n));
    bool ok = true;
    for (Py_ssize_t i = 0; i < n && ok; ++i) {
      PyObject* item = PyList_GetItem(list, i);
      if (!PyUnicode_Check(item)) {
        PyErr_Format(PyExc_TypeError, "conjugate_many: item %zd is not a str", i);
        ok = false;
        break;
      }
      bool readable = false;
      std::string_view typed = utf8_of(item, readable);
      if (!readable) {
        PyErr_Clear();
        typed = {};  // a lone surrogate: conjugate gives its error below
      }
      texts.emplace_back(unicode::is_stable_under_nfc(typed) ? std::string(typed) : unicode::to_nfc(typed));
      if (!readable) texts.back().assign("\xff");  // no language admits it
      items.push_back(item);
    }
    if (ok) out = kManyRunners[*lang](module, *lang, texts, items);
  } catch (const std::bad_alloc&) {
    PyErr_NoMemory();
  } catch (const std::exception& e) {
    PyErr_SetString(PyExc_RuntimeError, e.what());
  }
  Py_DECREF(list);
  return out;
}

// verbs(lang, prefix=""): the verbs the language's tables hold.
PyObject* verbs(PyObject* module, PyObject* args, PyObject* kwargs) {
  static const char* keywords[] = {"lang", "prefix", nullptr};
  PyObject* lang_text = nullptr;
  PyObject* prefix_text = nullptr;
  if (!PyArg_ParseTupleAndKeywords(args, kwargs, "U|U:verbs", const_cast<char**>(keywords), &lang_text,
                                   &prefix_text)) {
    return nullptr;
  }
  std::optional<Lang> lang = lang_of_text(module, lang_text);
  if (!lang) return nullptr;
  std::string_view prefix;
  std::string composed;
  if (prefix_text) {
    bool ok = false;
    prefix = utf8_of(prefix_text, ok);
    if (!ok) {
      PyErr_Clear();
      return PyList_New(0);  // a lone surrogate begins no verb
    }
    if (!unicode::is_stable_under_nfc(prefix)) {
      composed = unicode::to_nfc(prefix);
      prefix = composed;
    }
  }
  try {
    return kListers[*lang](*lang, prefix);
  } catch (const std::bad_alloc&) {
    return PyErr_NoMemory();
  }
}

// The language whose result class is `type`, if it is one of ours.
std::optional<Lang> lang_of_class(PyObject* module, PyObject* type) {
  const State& state = state_of(module);
  for (std::size_t i = 0; i < Lang::kCount; ++i) {
    if (state.types[i] == type) return Lang{static_cast<Lang::Value>(i)};
  }
  return std::nullopt;
}

const python::ClassSpec& spec_of_lang(Lang lang) {
  for (const ClassEntry& entry : kClasses) {
    if (entry.lang == lang) return entry.spec();
  }
  std::terminate();  // every language has a class (checked by kClasses' size)
}

PyObject* str_of(std::string_view text) {
  return PyUnicode_FromStringAndSize(text.data(), static_cast<Py_ssize_t>(text.size()));
}

// _restore(cls, values, known=False): the inverse of a result's __reduce__.
PyObject* restore(PyObject* module, PyObject* args) {
  PyObject* type = nullptr;
  PyObject* values = nullptr;
  int known = 0;
  if (!PyArg_ParseTuple(args, "OO|p:_restore", &type, &values, &known)) return nullptr;
  std::optional<Lang> lang = lang_of_class(module, type);
  if (!lang) {
    PyErr_SetString(PyExc_TypeError, "_restore: not a zelvo result class");
    return nullptr;
  }
  return python::restore_instance(type, spec_of_lang(*lang), values, known != 0);
}

// _describe(cls): ((name, type, meaning or None), ...) for every attribute of
// a result class, for the tools that write the stubs and reference pages.
PyObject* describe(PyObject* module, PyObject* type) {
  std::optional<Lang> lang = lang_of_class(module, type);
  if (!lang) {
    PyErr_SetString(PyExc_TypeError, "_describe: not a zelvo result class");
    return nullptr;
  }
  const python::ClassSpec& spec = spec_of_lang(*lang);
  PyObject* out = PyTuple_New(static_cast<Py_ssize_t>(spec.attributes.size()));
  if (!out) return nullptr;
  for (std::size_t i = 0; i < spec.attributes.size(); ++i) {
    const python::Attribute& a = spec.attributes[i];
    PyObject* item = Py_BuildValue("(sss)", a.name, a.type(), a.meaning);  // NULL meaning -> None
    if (!item) {
      Py_DECREF(out);
      return nullptr;
    }
    PyTuple_SetItem(out, static_cast<Py_ssize_t>(i), item);
  }
  return out;
}

// _unmarked(text): text without the optional vowel points (the analysis
// rules are learned on what analyze reads).
PyObject* unmarked(PyObject*, PyObject* text) {
  bool ok = false;
  std::string_view view = utf8_of(text, ok);
  if (!ok) return nullptr;
  try {
    const std::string out = analysis::unmarked(view);
    return str_of(out);
  } catch (const std::bad_alloc&) {
    return PyErr_NoMemory();
  }
}

// languages(): a Language record (code, name, names, result_class) for every
// language, in the module's order.
PyObject* languages(PyObject* module, PyObject*) {
  State& state = state_of(module);
  PyObject* out = PyTuple_New(Lang::kCount);
  if (!out) return nullptr;
  try {
    for (std::size_t i = 0; i < Lang::kCount; ++i) {
      Lang lang{static_cast<Lang::Value>(i)};
      std::vector<std::string_view> accepted = lang.accepted();
      PyObject* names = PyTuple_New(static_cast<Py_ssize_t>(accepted.size()));
      PyObject* record = PyStructSequence_New(reinterpret_cast<PyTypeObject*>(state.language_type));
      PyObject* code = str_of(lang.code());
      PyObject* name = str_of(lang.name());
      bool ok = names && record && code && name;
      for (std::size_t k = 0; ok && k < accepted.size(); ++k) {
        PyObject* form = str_of(accepted[k]);
        ok = form != nullptr;
        if (ok) PyTuple_SetItem(names, static_cast<Py_ssize_t>(k), form);
      }
      if (!ok) {
        Py_XDECREF(names);
        Py_XDECREF(record);
        Py_XDECREF(code);
        Py_XDECREF(name);
        Py_DECREF(out);
        return nullptr;
      }
      PyStructSequence_SetItem(record, 0, code);
      PyStructSequence_SetItem(record, 1, name);
      PyStructSequence_SetItem(record, 2, names);
      PyStructSequence_SetItem(record, 3, Py_NewRef(state.types[i]));
      PyTuple_SetItem(out, static_cast<Py_ssize_t>(i), record);
    }
  } catch (const std::bad_alloc&) {
    Py_DECREF(out);
    return PyErr_NoMemory();
  }
  return out;
}

PyStructSequence_Field kLanguageFields[] = {
    {"code", "The ISO 639-3 code, e.g. \"deu\"."},
    {"name", "The English name, e.g. \"German\"."},
    {"names", "Every code and name that `conjugate`'s lang accepts (any ASCII capitalisation)."},
    {"result_class", "The class of the results `conjugate` returns for the language."},
    {nullptr, nullptr},
};

PyStructSequence_Desc kLanguageDesc = {
    "zelvo.Language",
    "A language zelvo conjugates: its code, English name, the names that\n"
    "select it and its result class.",
    kLanguageFields,
    4,
};

PyStructSequence_Field kAnalysisFields[] = {
    {"lemma", "The verb, as conjugate accepts it."},
    {"attribute", "The attribute of conjugate(lemma, lang) that holds the form."},
    {"index", "The form's place in that attribute's list, or None for a single form."},
    {"known", "Whether the verb is in the language's tables (as the result's known)."},
    {nullptr, nullptr},
};

PyStructSequence_Desc kAnalysisDesc = {
    "zelvo.Analysis",
    "One reading of a form: the verb (lemma), the attribute and the index of\n"
    "its table that hold the form, and whether the verb is in the tables.\n"
    "getattr(zelvo.conjugate(a.lemma, lang), a.attribute) holds the form\n"
    "(at [a.index] when index is not None).",
    kAnalysisFields,
    4,
};

constexpr char kAnalyzeDoc[] =
    "analyze(form, lang=\"deu\")\n--\n\n"
    "Every reading of a form, most likely first: a list of Analysis records\n"
    "(lemma, attribute, index, known), each confirmed by conjugate.\n"
    "`zelvo.analyze(\"ging\")` → [Analysis(lemma='gehen', attribute='preterite',\n"
    "index=0, known=True), ...]. An empty list when no verb has the form;\n"
    "ValueError for an unknown language and for text that is not the\n"
    "language's writing.";

constexpr char kConjugateDoc[] =
    "conjugate(infinitive, lang=\"deu\")\n--\n\n"
    "Conjugate an infinitive: `zelvo.conjugate(\"aufstehen\").present[0]`\n"
    "→ \"stehe auf\", `zelvo.conjugate(\"parler\", lang=\"fra\").present[0]`\n"
    "→ \"parle\". Raises ValueError for unknown languages and for strings\n"
    "that are not infinitives of the requested language.";

PyMethodDef kMethods[] = {
    {"conjugate", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(conjugate)),
     METH_FASTCALL | METH_KEYWORDS, kConjugateDoc},
    {"analyze", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(analyze)),
     METH_VARARGS | METH_KEYWORDS, kAnalyzeDoc},
    {"conjugate_many", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(conjugate_many)),
     METH_VARARGS | METH_KEYWORDS,
     "conjugate_many(infinitives, lang=\"deu\")\n--\n\n"
     "conjugate for every infinitive of an iterable, in one call: a list of\n"
     "results in the same order. The tables are built on every core with the\n"
     "interpreter lock released. The first infinitive that conjugate would\n"
     "refuse raises its ValueError."},
    {"verbs", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(verbs)), METH_VARARGS | METH_KEYWORDS,
     "verbs(lang, prefix=\"\")\n--\n\n"
     "The verbs the module's tables hold for a language (the verbs of its\n"
     "sources and lexicons, each as conjugate accepts it and with known=True),\n"
     "sorted, those that start with prefix: `zelvo.verbs(\"fra\", \"parl\")`.\n"
     "A verb outside them is conjugated too, from its spelling."},
    {"languages", languages, METH_NOARGS,
     "languages()\n--\n\nEvery language zelvo conjugates, as Language records (code, name,\n"
     "names, result_class), in the module's order."},
    {"_restore", restore, METH_VARARGS, nullptr},
    {"_describe", describe, METH_O, nullptr},
    {"_unmarked", unmarked, METH_O, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// Creates the classes into the module's state and adds them in their fixed
// order, then conjugate.
int exec_module(PyObject* module) {
  try {
    State& state = state_of(module);
    state.result_type = python::create_base(module);
    if (!state.result_type) return -1;
    if (PyModule_AddType(module, reinterpret_cast<PyTypeObject*>(state.result_type)) < 0) return -1;
    for (const ClassEntry& entry : kClasses) {
      const std::string features = std::string(Lang{entry.lang}.code()) + "/features.tsv";
      PyObject* type =
          python::create_class(module, entry.spec(), embedded::text(features), state.result_type);
      if (!type) return -1;
      state.types[entry.lang] = type;
      if (PyModule_AddType(module, reinterpret_cast<PyTypeObject*>(type)) < 0) return -1;
    }
    state.language_type = reinterpret_cast<PyObject*>(PyStructSequence_NewType(&kLanguageDesc));
    if (!state.language_type) return -1;
    if (PyModule_AddObjectRef(module, "Language", state.language_type) < 0) return -1;
    state.analysis_type = reinterpret_cast<PyObject*>(PyStructSequence_NewType(&kAnalysisDesc));
    if (!state.analysis_type) return -1;
    if (PyModule_AddObjectRef(module, "Analysis", state.analysis_type) < 0) return -1;
    if (PyModule_AddStringConstant(module, "__version__", ZELVO_VERSION) < 0) return -1;
    state.lang_index = PyDict_New();
    if (!state.lang_index) return -1;
    for (std::size_t i = 0; i < Lang::kCount; ++i) {
      PyObject* index = PyLong_FromSize_t(i);
      if (!index) return -1;
      for (std::string_view form : Lang{static_cast<Lang::Value>(i)}.accepted()) {
        PyObject* key = str_of(form);
        int added = key ? PyDict_SetItem(state.lang_index, key, index) : -1;
        Py_XDECREF(key);
        if (added < 0) {
          Py_DECREF(index);
          return -1;
        }
      }
      Py_DECREF(index);
    }
    return PyModule_AddFunctions(module, kMethods);
  } catch (const std::bad_alloc&) {
    PyErr_NoMemory();
    return -1;
  }
}

int traverse_module(PyObject* module, visitproc visit, void* arg) {
  for (PyObject* type : state_of(module).types) Py_VISIT(type);
  Py_VISIT(state_of(module).language_type);
  Py_VISIT(state_of(module).lang_index);
  Py_VISIT(state_of(module).analysis_type);
  Py_VISIT(state_of(module).result_type);
  return 0;
}

int clear_module(PyObject* module) {
  for (PyObject*& type : state_of(module).types) Py_CLEAR(type);
  Py_CLEAR(state_of(module).language_type);
  Py_CLEAR(state_of(module).lang_index);
  Py_CLEAR(state_of(module).analysis_type);
  Py_CLEAR(state_of(module).result_type);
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
