/*
 * Defines the shared integers that the listing routines read and set, each starting at zero.
 */
#include "engine.h"

namespace tetradix {

std::int32_t number = 0;
std::int32_t w = 0, x = 0, y = 0, z = 0;
std::int32_t a = 0, b = 0, c = 0, d = 0;

}  // namespace tetradix
