#include <unistd.h>

#include <string>

#include "commands.h"
#include "output.h"
#include "terminal_clear.h"

namespace tetradix {

// At a terminal, what clear(1) writes for it; into a pipe or a file, or at a
// terminal that cannot be cleared, a form feed marks where each screen
// begins instead.
void clear_screen()
{
	// Asked once: neither the terminal nor its description changes during
	// a run.
	static const std::string clear =
		isatty(STDOUT_FILENO) != 0 ? terminal_clear_sequence() : "";

	if (clear.empty())
		write_text("\f");
	else
		write_text(clear.data(), clear.size());
	flush_output();
}

}  // namespace tetradix
