#include "failure.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "output.h"

namespace tetradix {

void fail(const char *what, int error_number)
{
	std::cerr << "tetradix: " << what;
	if (error_number != 0)
		std::cerr << ": " << std::strerror(error_number);
	std::cerr << std::endl;
	std::exit(1);
}

// Once a write has failed, the stream makes no more system calls, so errno
// still holds that write's reason here.
void exit_if_output_lost()
{
	flush_output();
	if (!std::cout)
		fail("write error", errno);
}

}  // namespace tetradix
