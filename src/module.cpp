// The module zelvo: the result classes and the one function, conjugate.

#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "afr.hpp"
#include "amh.hpp"
#include "ara.hpp"
#include "aze.hpp"
#include "bel.hpp"
#include "ben.hpp"
#include "bul.hpp"
#include "cat.hpp"
#include "ces.hpp"
#include "cym.hpp"
#include "dan.hpp"
#include "deu/deu.hpp"
#include "ell.hpp"
#include "eng.hpp"
#include "epo.hpp"
#include "est.hpp"
#include "fao.hpp"
#include "fin.hpp"
#include "fra.hpp"
#include "gla.hpp"
#include "gle.hpp"
#include "glg.hpp"
#include "grn.hpp"
#include "guj.hpp"
#include "haw.hpp"
#include "heb.hpp"
#include "hin.hpp"
#include "hye.hpp"
#include "ind.hpp"
#include "isl.hpp"
#include "ita.hpp"
#include "jpn.hpp"
#include "kan.hpp"
#include "kaz.hpp"
#include "kor.hpp"
#include "lat.hpp"
#include "ltz.hpp"
#include "mar.hpp"
#include "mkd.hpp"
#include "nld.hpp"
#include "nob.hpp"
#include "oci.hpp"
#include "pes.hpp"
#include "pol.hpp"
#include "por.hpp"
#include "ron.hpp"
#include "rus.hpp"
#include "slv.hpp"
#include "spa.hpp"
#include "sqi.hpp"
#include "swa.hpp"
#include "swe.hpp"
#include "tam.hpp"
#include "tat.hpp"
#include "tel.hpp"
#include "tgl.hpp"
#include "tuk.hpp"
#include "tur.hpp"
#include "ukr.hpp"
#include "urd.hpp"
#include "uzb.hpp"
#include "ydd.hpp"
#include "zul.hpp"
#include "lang.hpp"
#include "python/capi.hpp"
#include "python/record.hpp"

namespace zelvo {

namespace {

// The result classes, in the order in which they are added to the module.
constexpr const python::ClassSpec& (*kClasses[])() = {
    &deu::class_spec,
    &fra::class_spec,
    &spa::class_spec,
    &cat::class_spec,
    &rus::class_spec,
    &nld::class_spec,
    &hye::class_spec,
    &hin::class_spec,
    &mar::class_spec,
    &mkd::class_spec,
    &afr::class_spec,
    &bul::class_spec,
    &ell::class_spec,
    &sqi::class_spec,
    &pol::class_spec,
    &aze::class_spec,
    &uzb::class_spec,
    &tuk::class_spec,
    &bel::class_spec,
    &cym::class_spec,
    &fao::class_spec,
    &glg::class_spec,
    &kaz::class_spec,
    &lat::class_spec,
    &ltz::class_spec,
    &oci::class_spec,
    &tat::class_spec,
    &ydd::class_spec,
    &ara::class_spec,
    &heb::class_spec,
    &amh::class_spec,
    &ind::class_spec,
    &zul::class_spec,
    &haw::class_spec,
    &epo::class_spec,
    &gla::class_spec,
    &grn::class_spec,
    &kor::class_spec,
    &tur::class_spec,
    &por::class_spec,
    &ron::class_spec,
    &eng::class_spec,
    &dan::class_spec,
    &nob::class_spec,
    &ces::class_spec,
    &slv::class_spec,
    &est::class_spec,
    &fin::class_spec,
    &gle::class_spec,
    &ita::class_spec,
    &swe::class_spec,
    &ukr::class_spec,
    &isl::class_spec,
    &jpn::class_spec,
    &swa::class_spec,
    &tam::class_spec,
    &tel::class_spec,
    &tgl::class_spec,
    &pes::class_spec,
    &kan::class_spec,
    &guj::class_spec,
    &urd::class_spec,
    &ben::class_spec,
};
static_assert(std::size(kClasses) == Lang::kCount);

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

// Analyse, build, wrap: a constructor failure becomes the language's
// ValueError; once the verb exists nothing can fail but memory.
template <typename Table, typename Result>
PyObject* run(Result&& verb, const python::ClassSpec& spec) {
  if (!verb) return raise_value_error(verb.error().message());
  return python::make_instance(spec, Table::build(*verb));
}

// The same for a constructor whose only failure is "no verb": the
// language's one message is passed in.
template <typename Table, typename Verb>
PyObject* run(std::optional<Verb>&& verb, const python::ClassSpec& spec, const char* message) {
  if (!verb) return raise_value_error(message);
  return python::make_instance(spec, Table::build(*verb));
}

PyObject* dispatch(Lang lang, std::string_view text) {
  switch (lang) {
    case Lang::deu: return run<deu::Table>(deu::Verb::from_infinitive(text), deu::class_spec());
    case Lang::cat: return not_built(lang);
    case Lang::ces: return not_built(lang);
    case Lang::dan: return not_built(lang);
    case Lang::eng: return run<eng::Table>(eng::Verb::from_infinitive(text), eng::class_spec());
    case Lang::est: return not_built(lang);
    case Lang::fin: return run<fin::Table>(fin::Verb::from_infinitive(text), fin::class_spec(), "not a Finnish infinitive");
    case Lang::fra: return run<fra::Table>(fra::Verb::from_infinitive(text), fra::class_spec());
    case Lang::slv: return not_built(lang);
    case Lang::spa: return run<spa::Table>(spa::Verb::from_infinitive(text), spa::class_spec());
    case Lang::por: return not_built(lang);
    case Lang::gle: return not_built(lang);
    case Lang::hye: return not_built(lang);
    case Lang::isl: return not_built(lang);
    case Lang::ita: return not_built(lang);
    case Lang::kor: return run<kor::Table>(kor::Verb::from_infinitive(text), kor::class_spec());
    case Lang::rus: return run<rus::Table>(rus::Verb::from_infinitive(text), rus::class_spec());
    case Lang::nld: return not_built(lang);
    case Lang::nob: return not_built(lang);
    case Lang::ron: return not_built(lang);
    case Lang::swe: return not_built(lang);
    case Lang::ukr: return not_built(lang);
    case Lang::jpn: return run<jpn::Table>(jpn::Verb::from_infinitive(text), jpn::class_spec());
    case Lang::tur: return run<tur::Table>(tur::Verb::from_infinitive(text), tur::class_spec());
    case Lang::hin: return not_built(lang);
    case Lang::swa: return not_built(lang);
    case Lang::tam: return not_built(lang);
    case Lang::tel: return not_built(lang);
    case Lang::tgl: return not_built(lang);
    case Lang::pes: return not_built(lang);
    case Lang::kan: return not_built(lang);
    case Lang::guj: return not_built(lang);
    case Lang::urd: return not_built(lang);
    case Lang::ben: return not_built(lang);
    case Lang::mar: return not_built(lang);
    case Lang::mkd: return not_built(lang);
    case Lang::afr: return not_built(lang);
    case Lang::bul: return not_built(lang);
    case Lang::ell: return not_built(lang);
    case Lang::sqi: return not_built(lang);
    case Lang::pol: return not_built(lang);
    case Lang::aze: return run<aze::Table>(aze::Verb::from_infinitive(text), aze::class_spec());
    case Lang::uzb: return not_built(lang);
    case Lang::tuk: return not_built(lang);
    case Lang::bel: return not_built(lang);
    case Lang::cym: return not_built(lang);
    case Lang::fao: return not_built(lang);
    case Lang::glg: return run<glg::Table>(glg::Verb::from_infinitive(text), glg::class_spec());
    case Lang::kaz: return not_built(lang);
    case Lang::lat: return not_built(lang);
    case Lang::ltz: return not_built(lang);
    case Lang::oci: return run<oci::Table>(oci::Verb::from_infinitive(text), oci::class_spec());
    case Lang::tat: return not_built(lang);
    case Lang::ydd: return not_built(lang);
    case Lang::ara: return run<ara::Table>(ara::Verb::from_lemma(text), ara::class_spec());
    case Lang::heb: return not_built(lang);
    case Lang::amh: return not_built(lang);
    case Lang::ind: return not_built(lang);
    case Lang::zul: return not_built(lang);
    case Lang::epo: return run<epo::Table>(epo::Verb::from_infinitive(text), epo::class_spec());
    case Lang::gla: return not_built(lang);
    case Lang::grn: return not_built(lang);
    case Lang::haw: return not_built(lang);
  }
  return nullptr;
}

std::string_view utf8_of(PyObject* text, bool& ok) {
  Py_ssize_t size = 0;
  const char* data = PyUnicode_AsUTF8AndSize(text, &size);
  ok = data != nullptr;
  return ok ? std::string_view(data, static_cast<std::size_t>(size)) : std::string_view();
}

PyObject* conjugate(PyObject*, PyObject* args, PyObject* kwargs) {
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
    return dispatch(*lang, text);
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

PyMethodDef kConjugate = {"conjugate", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(conjugate)),
                          METH_VARARGS | METH_KEYWORDS, kConjugateDoc};

PyModuleDef kModule = {
    PyModuleDef_HEAD_INIT, "zelvo", "Verb conjugation tables for 63 languages.", -1, nullptr,
    nullptr, nullptr, nullptr, nullptr,
};

// Adds the classes, then conjugate; the first failure aborts the import.
bool populate(PyObject* module) {
  for (auto class_spec : kClasses) {
    const python::ClassSpec& spec = class_spec();
    PyObject* type = python::create_class(spec);
    if (!type) return false;
    int status = PyModule_AddObjectRef(module, spec.name, type);
    Py_DECREF(type);
    if (status < 0) return false;
  }
  PyObject* name = PyUnicode_FromString("zelvo");
  if (!name) return false;
  PyObject* function = PyCFunction_NewEx(&kConjugate, nullptr, name);
  Py_DECREF(name);
  if (!function) return false;
  int status = PyModule_AddObjectRef(module, "conjugate", function);
  Py_DECREF(function);
  return status == 0;
}

}  // namespace

}  // namespace zelvo

PyMODINIT_FUNC PyInit_zelvo() {
  PyObject* module = PyModule_Create(&zelvo::kModule);
  if (!module) return nullptr;
  try {
    if (zelvo::populate(module)) return module;
  } catch (const std::bad_alloc&) {
    PyErr_NoMemory();
  }
  Py_DECREF(module);
  return nullptr;
}
