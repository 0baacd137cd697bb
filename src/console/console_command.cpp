/*
 * Matches the whole line exactly, case included, against its two commands; any other line does
 * nothing and returns 1.
 */
#include <cstring>

#include "commands.h"
#include "console.h"

namespace tetradix {

int console_command(const char *command_line)
{
	if (std::strcmp(command_line, "CLS") == 0) {
		clear_screen();
		return 0;
	}
	if (std::strcmp(command_line, "PAUSE") == 0) {
		pause_for_key();
		return 0;
	}
	return 1;
}

}  // namespace tetradix
