// Runs the dialogue in a child process, on standard streams that are no
// terminal, and returns what it wrote as the program's write calls: one
// string for each flush that wrote something, and what was never flushed.
#ifndef TETRADIX_SUPPORT_DIALOGUE_WRITES_H
#define TETRADIX_SUPPORT_DIALOGUE_WRITES_H

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "descriptors.h"
#include "dialogue.h"
#include "exit_status.h"
#include "output_recorder.h"
#include "recorded_length.h"

namespace tetradix::testing {

struct dialogue_output {
	std::vector<std::string> writes;
	std::string unflushed;
};

// Each piece as its recorded length, then its bytes, as the write log
// records them too.
inline void append_piece(std::string &pieces, const std::string &bytes, std::size_t from,
			 std::size_t size)
{
	append_length(pieces, size);
	pieces.append(bytes, from, size);
}

inline std::vector<std::string> split_pieces(const std::string &pieces)
{
	std::vector<std::string> split;
	for (std::size_t at = 0; at + sizeof(recorded_length) <= pieces.size();) {
		const recorded_length length = length_at(pieces.data() + at);
		split.push_back(pieces.substr(at + sizeof length, length));
		at += sizeof length + length;
	}
	return split;
}

// In a child process, so that each session starts from the program's start.
inline dialogue_output dialogue_writes(const std::string &input)
{
	int result[2];
	if (pipe(result) != 0)
		throw std::runtime_error("pipe");
	const pid_t pid = fork();
	if (pid == 0) {
		const int null = open("/dev/null", O_RDWR);
		dup2(null, STDIN_FILENO);
		dup2(null, STDOUT_FILENO);
		std::istringstream entries(input);
		std::cin.rdbuf(entries.rdbuf());
		cout_capture capture;
		run_dialogue();
		// The writes, then what is left unflushed as the last piece.
		const output_recorder &recorder = capture.recorder();
		std::string pieces;
		std::size_t from = 0;
		for (std::size_t to : recorder.flush_offsets()) {
			append_piece(pieces, recorder.bytes(), from, to - from);
			from = to;
		}
		append_piece(pieces, recorder.bytes(), from, recorder.bytes().size() - from);
		_exit(write_all(result[1], pieces) ? 0 : 1);
	}
	close(result[1]);
	std::vector<std::string> pieces = split_pieces(read_to_end(result[0]));
	close(result[0]);
	int status = 0;
	waitpid(pid, &status, 0);
	if (!exited_with(status, 0) || pieces.empty())
		throw std::runtime_error("the dialogue's child process failed");
	dialogue_output output;
	output.unflushed = pieces.back();
	pieces.pop_back();
	output.writes = std::move(pieces);
	return output;
}

}  // namespace tetradix::testing

#endif
