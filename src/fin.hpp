// Finnish lives in src/fin/; this is the header the language list includes.
#pragma once

#include "fin/fin.hpp"
