// Runs the built program with its standard streams as pipes.
#ifndef TETRADIX_TESTS_RUN_PROGRAM_H
#define TETRADIX_TESTS_RUN_PROGRAM_H

#include <string>

namespace tetradix::testing {

struct program_run {
	std::string out;
	std::string err;
	int status = -1;  // as waitpid gives it (a Windows test: the exit code)
	bool timed_out = false;
	long peak_memory_kib = -1;       // see run_and_measure
	long anonymous_memory_kib = -1;  // read with it: see peak_memory.h
	double seconds = 0;
	std::size_t input_written = 0;  // bytes of the input that went into the pipe
};

// Where the program's standard output goes.
enum class output_to {
	pipe,
	dev_full,
	closed,
	broken_pipe,                  // a pipe whose reader is gone, with SIGPIPE ignored
	broken_pipe_sigpipe_default,  // the same, with SIGPIPE at its default
};

// Where the program's standard input comes from.
enum class input_from {
	pipe,
	directory,   // opened for reading: every read fails
	write_only,  // a descriptor open only for writing
};

// Runs the program with standard input from there and nothing to read.
program_run run_from(input_from source);

// Feeds input to the program's standard input and collects its output. A
// run that moves no byte either way for timeout_seconds is ended there,
// timed out.
program_run run_program(const std::string &input, output_to where = output_to::pipe,
			int timeout_seconds = 60);

// As run_program, but standard input is never closed: the program must end
// by itself while its input is still open.
program_run run_with_input_held_open(const std::string &input, output_to where,
				     int timeout_seconds);

// As run_program, but keeps standard input open once the input is written,
// until the output ends with output_end or the program waits for more input
// with all of it taken (so a wrong output fails at once instead of at the
// timeout); its peak resident memory since it started is then read before
// its input is closed.
program_run run_and_measure(const std::string &input, const std::string &output_end);

// The program's exit status, or -1 when it did not exit normally.
int exit_status(const program_run &run);

}  // namespace tetradix::testing

#endif
