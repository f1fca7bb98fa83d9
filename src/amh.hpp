// The Amharic conjugator lives in src/amh/.
#pragma once

#include "amh/amh.hpp"
