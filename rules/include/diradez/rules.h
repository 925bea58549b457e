// The identity number rules in one include: region table, number layout and check digit,
// random source and generation, integer conversion and checking.
#pragma once

#include "diradez/check.h"
#include "diradez/clock.h"
#include "diradez/generate.h"
#include "diradez/integer_conversion.h"
#include "diradez/number.h"
#include "diradez/random_source.h"
#include "diradez/region.h"
