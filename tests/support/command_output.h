// A shell command's standard output and status, as the shell runs it.
#ifndef TETRADIX_TESTS_COMMAND_OUTPUT_H
#define TETRADIX_TESTS_COMMAND_OUTPUT_H

#include <stdio.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace tetradix::testing {

struct command_result {
	std::string out;
	// As waitpid gives it.
	int status = -1;
};

inline command_result run_command(const std::string &command)
{
	FILE *pipe = popen(command.c_str(), "r");
	if (pipe == nullptr)
		throw std::runtime_error("popen " + command);
	command_result result;
	char buffer[4096];
	for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
		result.out.append(buffer, n);
	result.status = pclose(pipe);
	return result;
}

inline std::string output_of(const std::string &command)
{
	return run_command(command).out;
}

}  // namespace tetradix::testing

#endif
