// The dialogue run inside the test's own process, on a string for its input:
// many sessions in the time one start of the program takes.
#ifndef TETRADIX_TESTS_DIALOGUE_IN_PROCESS_H
#define TETRADIX_TESTS_DIALOGUE_IN_PROCESS_H

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <iostream>
#include <sstream>
#include <string>

#include "descriptors.h"
#include "dialogue.h"
#include "exit_status.h"

namespace tetradix::testing {

struct dialogue_session {
	int status;
	std::string out;
};

// Standard input and output must be no terminal, or the screen clear and
// the pause would use it: see in_child_without_terminal.
inline dialogue_session run_dialogue_on(const std::string &input)
{
	std::istringstream in(input);
	std::ostringstream out;
	// Giving a stream a buffer also clears its state, so no session starts
	// with the end of the last one's input.
	std::streambuf *const previous_in = std::cin.rdbuf(in.rdbuf());
	std::streambuf *const previous_out = std::cout.rdbuf(out.rdbuf());
	const int status = run_dialogue();
	std::cin.rdbuf(previous_in);
	std::cout.rdbuf(previous_out);
	return {status, out.str()};
}

// Runs check in a child process whose standard input and output are
// /dev/null, so that neither the screen clear nor the pause finds a
// terminal even when the tests run at one, and returns what check returned.
inline std::string in_child_without_terminal(const std::function<std::string()> &check)
{
	int result[2];
	if (pipe(result) != 0)
		return "no pipe to the child";
	const pid_t pid = fork();
	if (pid == 0) {
		close(result[0]);
		const int null = open("/dev/null", O_RDWR);
		if (null < 0 || dup2(null, STDIN_FILENO) < 0 || dup2(null, STDOUT_FILENO) < 0)
			_exit(1);
		_exit(write_all(result[1], check()) ? 0 : 1);
	}
	close(result[1]);
	std::string said = read_to_end(result[0]);
	close(result[0]);
	int status = 0;
	if (pid < 0 || waitpid(pid, &status, 0) != pid || !exited_with(status, 0))
		return "the child process failed: " + said;
	return said;
}

}  // namespace tetradix::testing

#endif
