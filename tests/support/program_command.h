// The built program as the tests start it: through the launcher that the
// build names where the program cannot run here by itself (the emulator of
// a cross build, or Wine).
#ifndef TETRADIX_TESTS_PROGRAM_COMMAND_H
#define TETRADIX_TESTS_PROGRAM_COMMAND_H

#include <string>
#include <vector>

#include "start_program.h"

namespace tetradix::testing {

program_start built_program();

inline std::vector<std::string> program_command()
{
	return command_line(built_program());
}

// Whether it runs through a launcher, which may stall its start.
inline bool launched()
{
	return !built_program().launcher.empty();
}

}  // namespace tetradix::testing

#endif
