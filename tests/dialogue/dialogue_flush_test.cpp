// Where the dialogue flushes: each '|' marks a flush that writes.
#include <gtest/gtest.h>

#include <string>

#include "dialogue_writes.h"

namespace tetradix::testing {
namespace {

std::string with_flushes(const dialogue_output &output)
{
	std::string marked;
	for (const std::string &written : output.writes)
		marked += written + "|";
	return marked + output.unflushed;
}

TEST(DialogueFlushes, EveryLineEndFlushesAndEachPromptIsFlushedBeforeTheRead)
{
	const std::string prompt_block =
		"\n|  Press 0 and Enter to exit\n|\n|            OR             \n|\n|"
		"Enter another 4 digit number : |";
	const std::string title_screen = "\f|Tetradix\n|\n|\n|Enter a 4 digit number : |";

	EXPECT_EQ(with_flushes(dialogue_writes("10000\n1111\n10000\n0\n")),
		  title_screen + title_screen + "\f|Combinations for number 1111\n|\n|" +
			  "\n|\t   1111\n \n\n|Total number of combination : 1\n|\n|" +
			  prompt_block + prompt_block + "\n|");
}

}  // namespace
}  // namespace tetradix::testing
