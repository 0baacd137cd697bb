// The built program as the tests start it: through the launcher that the
// build names where the program cannot run here by itself (the emulator of
// a cross build, or Wine).
#ifndef TETRADIX_TESTS_PROGRAM_COMMAND_H
#define TETRADIX_TESTS_PROGRAM_COMMAND_H

#include <cstdlib>
#include <string>
#include <vector>

#include "start_program.h"

namespace tetradix::testing {

program_start built_program();

inline std::vector<std::string> program_command()
{
	return command_line(built_program());
}

// The built program with a library put in front of the C library, told what
// to do by the environment variable given.
inline program_start with_library(const char *library, const std::string &variable,
				  const std::string &value)
{
	program_start start;
	start.program = "env";
	start.arguments = {std::string("LD_PRELOAD=") + library, variable + "=" + value};
	// A sanitized program must let the library come first.
	const char *const asan = std::getenv("ASAN_OPTIONS");
	start.arguments.push_back(
		"ASAN_OPTIONS=" + (asan != nullptr ? std::string(asan) + ":" : std::string()) +
		"verify_asan_link_order=0");
	for (const std::string &word : program_command())
		start.arguments.push_back(word);
	return start;
}

// Whether it runs through a launcher, which may stall its start.
inline bool launched()
{
	return !built_program().launcher.empty();
}

}  // namespace tetradix::testing

#endif
