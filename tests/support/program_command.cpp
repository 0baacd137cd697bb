// The one place that reads which program the build made and its launcher.
#include "program_command.h"

namespace tetradix::testing {

program_start built_program()
{
	program_start start;
	start.program = TETRADIX_PROGRAM;
#ifdef TETRADIX_LAUNCHER
	start.launcher = TETRADIX_LAUNCHER;
#endif
	return start;
}

}  // namespace tetradix::testing
