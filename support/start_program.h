// How a program is started, and its start through pipes and files: the one
// way the tests and the benchmarks start the program and its floors. (The
// pseudo-terminal sessions take the same description but fork their own
// child: it must become the terminal's foreground job before its exec.)
#ifndef TETRADIX_SUPPORT_START_PROGRAM_H
#define TETRADIX_SUPPORT_START_PROGRAM_H

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "descriptors.h"

extern char **environ;

namespace tetradix::testing {

// A descriptor to put in a standard stream's place, or one of these.
inline constexpr int stream_as_it_is = -1;
inline constexpr int stream_closed = -2;

// Every signal starts at its default and none blocked, as a shell starts a
// program, but those asked to be ignored.
struct program_start {
	// Looked up in PATH when its name has no slash.
	std::string program;
	std::vector<std::string> arguments;  // after the program's name
	// Run through this program (an emulator, Wine), given the program first.
	std::string launcher;
	int in = stream_as_it_is;
	int out = stream_as_it_is;
	int err = stream_as_it_is;
	// Standard input from a pipe that holds these bytes and is then closed,
	// in place of in.
	std::optional<std::string> piped_input;
	// Signals it is started with ignored, as nohup does.
	std::vector<int> ignored_signals;
	// The terminal type it is told; unset when empty.
	std::optional<std::string> term = "xterm-256color";
	// The size that files it writes may reach, with SIGXFSZ ignored: a write
	// beyond it fails with EFBIG, as at a full disk. At a terminal only:
	// posix_spawn sets no resource limit.
	std::optional<rlim_t> file_size_limit;
	// The terminal's height in lines. At a terminal only.
	unsigned short terminal_rows = 50;
	// A system program run as a reference: a library that a run of the
	// tests puts in front of what it tests stays out of it. At a terminal
	// only.
	bool reference = false;
};

// The launcher, the program and its arguments.
inline std::vector<std::string> command_line(const program_start &start)
{
	std::vector<std::string> words;
	if (!start.launcher.empty())
		words.push_back(start.launcher);
	words.push_back(start.program);
	words.insert(words.end(), start.arguments.begin(), start.arguments.end());
	return words;
}

// A pipe already holding the bytes, its writing end closed.
inline int pipe_holding(const std::string &bytes)
{
	int ends[2];
	if (pipe(ends) != 0)
		throw std::runtime_error("pipe");
	// Nobody reads it yet: more than it holds fails instead of waiting.
	fcntl(ends[1], F_SETFL, O_NONBLOCK);
	const bool held = write_all(ends[1], bytes);
	close(ends[1]);
	if (!held) {
		close(ends[0]);
		throw std::runtime_error("input larger than a pipe holds");
	}
	return ends[0];
}

// The environment with TERM as asked for.
inline std::vector<std::string> environment_for(const std::optional<std::string> &term)
{
	std::vector<std::string> variables;
	for (char **variable = environ; *variable != nullptr; ++variable)
		if (std::strncmp(*variable, "TERM=", 5) != 0)
			variables.emplace_back(*variable);
	if (term)
		variables.push_back("TERM=" + *term);
	return variables;
}

inline std::vector<char *> pointers_to(std::vector<std::string> &words)
{
	std::vector<char *> pointers;
	pointers.reserve(words.size() + 1);
	for (std::string &word : words)
		pointers.push_back(word.data());
	pointers.push_back(nullptr);
	return pointers;
}

// Starts it with no other descriptor open; its process ID.
inline pid_t start_program(const program_start &start)
{
	if (start.file_size_limit)
		throw std::logic_error("a file size limit is set at a terminal only");
	// posix_spawn cannot ignore a signal; it passes on one that the
	// starting process ignores.
	for (int signal_number : start.ignored_signals) {
		struct sigaction now {};
		if (sigaction(signal_number, nullptr, &now) != 0 || now.sa_handler != SIG_IGN)
			throw std::logic_error("a signal to be ignored is not ignored here: " +
					       std::to_string(signal_number));
	}
	const int input = start.piped_input ? pipe_holding(*start.piped_input) : start.in;
	posix_spawn_file_actions_t files;
	posix_spawn_file_actions_init(&files);
	const int streams[] = {input, start.out, start.err};
	for (int stream = 0; stream < 3; ++stream) {
		if (streams[stream] == stream_closed)
			posix_spawn_file_actions_addclose(&files, stream);
		else if (streams[stream] != stream_as_it_is)
			posix_spawn_file_actions_adddup2(&files, streams[stream], stream);
	}
	posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
	posix_spawnattr_t attributes;
	posix_spawnattr_init(&attributes);
	sigset_t to_default, none;
	sigfillset(&to_default);
	for (int signal_number : start.ignored_signals)
		sigdelset(&to_default, signal_number);
	sigemptyset(&none);
	posix_spawnattr_setsigdefault(&attributes, &to_default);
	posix_spawnattr_setsigmask(&attributes, &none);
	posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
	std::vector<std::string> words = command_line(start);
	std::vector<std::string> variables = environment_for(start.term);
	pid_t pid = -1;
	const int failed = posix_spawnp(&pid, words[0].c_str(), &files, &attributes,
					pointers_to(words).data(), pointers_to(variables).data());
	posix_spawnattr_destroy(&attributes);
	posix_spawn_file_actions_destroy(&files);
	if (start.piped_input)
		close(input);
	if (failed != 0)
		throw std::runtime_error("cannot start " + words[0] + ": " + std::strerror(failed));
	return pid;
}

}  // namespace tetradix::testing

#endif
