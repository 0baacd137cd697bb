#include "engine.h"

namespace tetradix {

// Each step subtracts what the steps before it found, so every dividend is an
// exact multiple of its divisor and every value keeps the sign of number:
// nothing overflows, even for the most negative entry.
void extract()
{
	z = number % 10;
	y = (number % 100 - z) / 10;
	x = (number % 1000 - 10 * y - z) / 100;
	w = (number - 100 * x - 10 * y - z) / 1000;
}

}  // namespace tetradix
