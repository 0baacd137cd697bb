// Runs the built program with its standard streams as pipes.
#ifndef TETRADIX_TESTS_RUN_PROGRAM_H
#define TETRADIX_TESTS_RUN_PROGRAM_H

#include <string>

namespace tetradix::testing {

struct program_run {
	std::string out;
	std::string err;
	int status = -1;  // as waitpid gives it
	bool timed_out = false;
};

// Where the program's standard output goes.
enum class output_to {
	pipe,
	dev_full,
	closed,
	broken_pipe,  // a pipe whose reader is gone, with SIGPIPE ignored
};

// Feeds input to the program's standard input and collects its output.
program_run run_program(const std::string &input, output_to where = output_to::pipe,
                        int timeout_seconds = 60);

// The program's exit status, or -1 when it did not exit normally.
int exit_status(const program_run &run);

}  // namespace tetradix::testing

#endif
