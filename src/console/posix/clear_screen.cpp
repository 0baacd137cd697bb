#include <unistd.h>

#include <iostream>

#include "commands.h"

namespace tetradix {

// Cursor home, erase the screen, then drop the scrollback, as clear does for
// xterm-compatible terminals. Into a pipe or a file a form feed marks where
// each screen begins instead.
void clear_screen()
{
	// Asked once: whether standard output is a terminal does not change
	// during a run, and asking again would overwrite errno.
	static const bool terminal = isatty(STDOUT_FILENO) != 0;

	if (terminal)
		std::cout << "\x1b[H\x1b[2J\x1b[3J";
	else
		std::cout << '\f';
	std::cout.flush();
}

}  // namespace tetradix
