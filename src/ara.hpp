// The Arabic conjugator lives in src/ara/.
#pragma once

#include "ara/ara.hpp"
