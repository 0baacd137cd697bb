#include "read_entry.h"

#include <cerrno>
#include <iostream>
#include <limits>

#include "engine.h"
#include "failure.h"

namespace tetradix {

// A failed read must neither stick nor be taken for a number: a stream left
// failed would answer every later read at once, and the 0 that a failed read
// stores would end the dialogue. Input that ends part-way through a number
// is the end of input, not a refused entry. Input that cannot be read at all
// (a directory, a descriptor open only for writing) is a failure, not the
// end of input: the stream marks it bad.
read_result read_entry()
{
	if (std::cin >> number)
		return read_result::number_read;
	if (std::cin.bad()) {
		const int reason = errno;
		exit_if_output_lost();
		fail("read error", reason);
	}
	if (std::cin.eof())
		return read_result::end_of_input;
	std::cin.clear();
	std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
	return read_result::not_a_number;
}

}  // namespace tetradix
