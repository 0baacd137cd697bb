#include "listing_layout.h"

#include <cstdint>
#include <iostream>

#include "engine.h"

namespace tetradix {

namespace {

std::int32_t slot_value(char slot)
{
	switch (slot) {
	case 'a':
		return a;
	case 'b':
		return b;
	case 'c':
		return c;
	default:
		return d;
	}
}

}  // namespace

void write_rows_and_total(const char *const order[], int count, int row_length)
{
	for (int entry = 0; entry < count; ++entry) {
		for (const char *slot = order[entry]; *slot != '\0'; ++slot)
			std::cout << slot_value(*slot);
		std::cout << ((entry + 1) % row_length == 0 ? "\t \n \n" : "\t");
	}
	std::cout << std::endl;
	std::cout << "Total number of combinations : " << count;
	std::cout << std::endl << std::endl;
}

}  // namespace tetradix
