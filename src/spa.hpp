// Spanish lives in src/spa/; this is the header the language list includes.
#pragma once

#include "spa/spa.hpp"
