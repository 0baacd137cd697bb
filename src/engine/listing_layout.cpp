#include "listing_layout.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>

#include "engine.h"

namespace tetradix {

namespace {

// Widest value: a minus sign and ten digits.
constexpr int value_capacity = 11;
// Widest row: six arrangements with their tabs, and the row end.
constexpr int row_capacity = 6 * (4 * value_capacity + 1) + 4;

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

constexpr char row_end[] = "\t \n \n";

}  // namespace

// Each row is formatted here and handed to the stream whole: to_chars gives
// the characters of the stream's default format without a locale lookup for
// every value, and the stream flushes no earlier than before.
void write_rows_and_total(const char *const order[], int count, int row_length)
{
	char row[row_capacity];
	char *at = row;
	for (int entry = 0; entry < count; ++entry) {
		for (const char *slot = order[entry]; *slot != '\0'; ++slot)
			at = std::to_chars(at, at + value_capacity, slot_value(*slot)).ptr;
		if ((entry + 1) % row_length == 0) {
			at = std::copy(row_end, row_end + sizeof row_end - 1, at);
			std::cout.write(row, at - row);
			at = row;
		} else {
			*at++ = '\t';
		}
	}
	std::cout << std::endl;
	std::cout << "Total number of combinations : " << count;
	std::cout << std::endl << std::endl;
}

}  // namespace tetradix
