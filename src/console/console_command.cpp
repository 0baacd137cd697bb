#include <cstring>

#include "commands.h"
#include "console.h"

namespace tetradix {

int console_command(const char *command_line)
{
	if (std::strcmp(command_line, "CLS") == 0)
		clear_screen();
	else
		pause_for_key();
	return 0;
}

}  // namespace tetradix
