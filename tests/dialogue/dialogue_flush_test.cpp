// Where the dialogue flushes: each '|' marks a flush that writes.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "dialogue.h"
#include "output_recorder.h"

namespace tetradix {
namespace {

// Runs the dialogue in a child process, on standard streams that are no
// terminal, and returns its output with the flushes marked.
std::string dialogue_with_flushes(const std::string &input)
{
	int result[2];
	if (pipe(result) != 0)
		return "pipe failed";
	const pid_t pid = fork();
	if (pid == 0) {
		const int null = open("/dev/null", O_RDWR);
		dup2(null, STDIN_FILENO);
		dup2(null, STDOUT_FILENO);
		std::istringstream entries(input);
		std::cin.rdbuf(entries.rdbuf());
		testing::cout_capture capture;
		run_dialogue();
		const std::string marked = capture.recorder().with_flushes();
		const bool sent = write(result[1], marked.data(), marked.size()) ==
				  static_cast<ssize_t>(marked.size());
		_exit(sent ? 0 : 1);
	}
	close(result[1]);
	std::string marked;
	char buffer[4096];
	for (ssize_t n; (n = read(result[0], buffer, sizeof buffer)) > 0;)
		marked.append(buffer, static_cast<std::size_t>(n));
	close(result[0]);
	int status = 0;
	waitpid(pid, &status, 0);
	EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
	return marked;
}

TEST(DialogueFlushes, EveryLineEndFlushesAndEachPromptIsFlushedBeforeTheRead)
{
	const std::string prompt_block =
		"\n|  Press 0 and Enter to exit\n|\n|            OR             \n|\n|"
		"Enter another 4 digit number : |";
	const std::string title_screen = "\f|Tetradix\n|\n|\n|Enter a 4 digit number : |";

	EXPECT_EQ(dialogue_with_flushes("10000\n1111\n10000\n0\n"),
		  title_screen + title_screen +
			  "\f|Combinations for number 1111\n|\n|"
			  "\n|\t   1111\n \n\n|Total number of combination : 1\n|\n|" +
			  prompt_block + prompt_block + "\n|");
}

}  // namespace
}  // namespace tetradix
