// The Python C API, restricted to the stable ABI (Py_LIMITED_API is set by
// the build to 3.10, so one module serves every interpreter from 3.10 on).
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>
