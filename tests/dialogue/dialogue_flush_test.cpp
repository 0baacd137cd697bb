// Where the dialogue flushes: each '|' marks a flush that writes.
#include <gtest/gtest.h>

#include <string>

#include "dialogue_writes.h"
#include "expected_text.h"

namespace tetradix::testing {
namespace {

// Puts '|' after each flushed write, then appends what was never flushed, unmarked: writes
// {"a","b"} with "c" unflushed give "a|b|c".
std::string with_flushes(const dialogue_output &output)
{
	std::string marked;
	for (const std::string &written : output.writes)
		marked += written + "|";
	return marked + output.unflushed;
}

TEST(DialogueFlushes, EveryLineEndFlushesAndEachPromptIsFlushedBeforeTheRead)
{
	// The expected pieces are joined with '|' the same way, so a missing or extra flush moves a
	// mark and fails.
	EXPECT_EQ(with_flushes(dialogue_writes("10000\n1111\n10000\n0\n")),
		  joined(in_order({title_pieces, title_pieces, heading_pieces("1111"),
				   allsame_listing_pieces("1111"), prompt_pieces, prompt_pieces,
				   exit_pieces}),
			 "|"));
}

}  // namespace
}  // namespace tetradix::testing
