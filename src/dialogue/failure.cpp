#include "failure.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "output.h"

namespace tetradix {

void fail(const char *what, const std::string &reason)
{
	std::cerr << "tetradix: " << what;
	if (!reason.empty())
		std::cerr << ": " << reason;
	std::cerr << std::endl;
	std::exit(1);
}

void fail(const char *what, int error_number)
{
	fail(what, error_number != 0 ? std::string(std::strerror(error_number)) : std::string());
}

// The reason is the one the output buffer recorded where the write failed,
// whatever has happened to errno since.
void exit_if_output_lost()
{
	flush_output();
	if (!std::cout)
		fail("write error", standard_output_failure());
}

void close_output_or_fail()
{
	exit_if_output_lost();
	close_standard_output();
	if (!std::cout)
		fail("write error", standard_output_failure());
}

}  // namespace tetradix
