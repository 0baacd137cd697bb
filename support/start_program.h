// Starts a program with its standard streams where they are asked for:
// the one way the tests and the benchmarks start the program and its
// floors through pipes and files. (The pseudo-terminal sessions fork their
// own child: it must become the terminal's foreground job before its exec.)
#ifndef TETRADIX_SUPPORT_START_PROGRAM_H
#define TETRADIX_SUPPORT_START_PROGRAM_H

#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

extern char **environ;

namespace tetradix::testing {

// A descriptor to put in a standard stream's place, or one of these.
inline constexpr int stream_as_it_is = -1;
inline constexpr int stream_closed = -2;

struct program_start {
	const char *program = nullptr;
	std::vector<std::string> arguments;  // after the program's path
	// Run through this program, given the program's path first.
	const char *launcher = nullptr;
	int in = stream_as_it_is;
	int out = stream_as_it_is;
	int err = stream_as_it_is;
	// SIGPIPE as the starting process has it, instead of at its default.
	bool keep_sigpipe = false;
};

// Starts it with no other descriptor open; its process ID.
inline pid_t start_program(const program_start &start)
{
	posix_spawn_file_actions_t files;
	posix_spawn_file_actions_init(&files);
	const int streams[] = {start.in, start.out, start.err};
	for (int stream = 0; stream < 3; ++stream) {
		if (streams[stream] == stream_closed)
			posix_spawn_file_actions_addclose(&files, stream);
		else if (streams[stream] != stream_as_it_is)
			posix_spawn_file_actions_adddup2(&files, streams[stream], stream);
	}
	posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
	posix_spawnattr_t attributes;
	posix_spawnattr_init(&attributes);
	if (!start.keep_sigpipe) {
		sigset_t sigpipe;
		sigemptyset(&sigpipe);
		sigaddset(&sigpipe, SIGPIPE);
		posix_spawnattr_setsigdefault(&attributes, &sigpipe);
		posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
	}
	const char *const first = start.launcher != nullptr ? start.launcher : start.program;
	std::vector<const char *> argv{first};
	argv.reserve(start.arguments.size() + 3);
	if (start.launcher != nullptr)
		argv.push_back(start.program);
	for (const std::string &argument : start.arguments)
		argv.push_back(argument.c_str());
	argv.push_back(nullptr);
	pid_t pid = -1;
	const int failed = posix_spawn(&pid, first, &files, &attributes,
				       const_cast<char *const *>(argv.data()), environ);
	posix_spawnattr_destroy(&attributes);
	posix_spawn_file_actions_destroy(&files);
	if (failed != 0)
		throw std::runtime_error(std::string("cannot start ") + first);
	return pid;
}

}  // namespace tetradix::testing

#endif
