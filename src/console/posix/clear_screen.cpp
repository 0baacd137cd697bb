#include <unistd.h>

#include <iostream>
#include <string>

#include "commands.h"
#include "terminal_clear.h"

namespace tetradix {

// At a terminal, what clear(1) writes for it; into a pipe or a file, or at a
// terminal that cannot be cleared, a form feed marks where each screen
// begins instead.
void clear_screen()
{
	// Asked once: neither the terminal nor its description changes during
	// a run, and asking again would overwrite errno.
	static const std::string clear =
		isatty(STDOUT_FILENO) != 0 ? terminal_clear_sequence() : "";

	if (clear.empty())
		std::cout << '\f';
	else
		std::cout << clear;
	std::cout.flush();
}

}  // namespace tetradix
