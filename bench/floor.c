/* The floor of a full table read, for bench/bench.py only: the time to
 * create a given list of Python str objects from their UTF-8 bytes in a C
 * loop, with no Python-level work in between.  Built by bench.py on the fly
 * into build/bench/; not part of the module. */
#define PY_SSIZE_T_CLEAN
#include <Python.h>
#include <time.h>

static double now_ns(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (double)ts.tv_sec * 1e9 + (double)ts.tv_nsec;
}

/* strs(items, rounds) -> ns per round: every round creates one str per item
 * (a bytes object holding UTF-8) and then releases them all, as a read of a
 * table creates its strings and later drops them. */
static PyObject* strs(PyObject* self, PyObject* args) {
  PyObject* items;
  Py_ssize_t rounds;
  if (!PyArg_ParseTuple(args, "O!n", &PyList_Type, &items, &rounds)) return NULL;
  Py_ssize_t n = PyList_GET_SIZE(items);
  const char** data = PyMem_Malloc(sizeof(char*) * (size_t)(n + 1));
  Py_ssize_t* size = PyMem_Malloc(sizeof(Py_ssize_t) * (size_t)(n + 1));
  PyObject** made = PyMem_Malloc(sizeof(PyObject*) * (size_t)(n + 1));
  if (!data || !size || !made) {
    PyMem_Free(data);
    PyMem_Free(size);
    PyMem_Free(made);
    return PyErr_NoMemory();
  }
  for (Py_ssize_t i = 0; i < n; ++i) {
    PyObject* item = PyList_GET_ITEM(items, i);
    if (!PyBytes_Check(item)) {
      PyMem_Free(data);
      PyMem_Free(size);
      PyMem_Free(made);
      PyErr_SetString(PyExc_TypeError, "items must be bytes");
      return NULL;
    }
    data[i] = PyBytes_AS_STRING(item);
    size[i] = PyBytes_GET_SIZE(item);
  }
  double t0 = now_ns();
  for (Py_ssize_t r = 0; r < rounds; ++r) {
    for (Py_ssize_t i = 0; i < n; ++i) {
      made[i] = PyUnicode_FromStringAndSize(data[i], size[i]);
      if (!made[i]) {
        for (Py_ssize_t j = 0; j < i; ++j) Py_DECREF(made[j]);
        PyMem_Free(data);
        PyMem_Free(size);
        PyMem_Free(made);
        return NULL;
      }
    }
    for (Py_ssize_t i = 0; i < n; ++i) Py_DECREF(made[i]);
  }
  double t1 = now_ns();
  PyMem_Free(data);
  PyMem_Free(size);
  PyMem_Free(made);
  return PyFloat_FromDouble(rounds > 0 ? (t1 - t0) / (double)rounds : 0.0);
}

static PyMethodDef methods[] = {
    {"strs", strs, METH_VARARGS, "strs(items, rounds) -> ns per round"},
    {NULL, NULL, 0, NULL},
};

static struct PyModuleDef module = {PyModuleDef_HEAD_INIT, "zelvo_bench_floor", NULL, -1, methods};

PyMODINIT_FUNC PyInit_zelvo_bench_floor(void) { return PyModule_Create(&module); }
