#include "read_entry.h"

#include <iostream>
#include <limits>

#include "engine.h"

namespace tetradix {

// A failed read must neither stick nor be taken for a number: a stream left
// failed would answer every later read at once, and the 0 that a failed read
// stores would end the dialogue. Input that ends part-way through a number
// is the end of input, not a refused entry.
read_result read_entry()
{
	if (std::cin >> number)
		return read_result::number_read;
	if (std::cin.eof() || std::cin.bad())
		return read_result::end_of_input;
	std::cin.clear();
	std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
	return read_result::not_a_number;
}

}  // namespace tetradix
