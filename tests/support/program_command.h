// The built program as a command line: through the emulator, called by
// name, where the program is cross-built for another processor.
#ifndef TETRADIX_TESTS_PROGRAM_COMMAND_H
#define TETRADIX_TESTS_PROGRAM_COMMAND_H

#include <string>
#include <vector>

namespace tetradix::testing {

inline std::vector<std::string> program_command()
{
#ifdef TETRADIX_LAUNCHER
	return {TETRADIX_LAUNCHER, TETRADIX_PROGRAM};
#else
	return {TETRADIX_PROGRAM};
#endif
}

}  // namespace tetradix::testing

#endif
