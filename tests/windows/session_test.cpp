// Sessions of tetradix.exe through pipes: what the platform's text mode adds.
#include <gtest/gtest.h>

#include <string>

#include "expected_text.h"
#include "run_program.h"

namespace tetradix::testing {
namespace {

const std::string listing_screen_1234 = heading("1234") + listing_1234 + prompt_block;

// Ctrl-Z is the end of input in text mode, wherever it stands and though the
// pipe stays open; what follows it is never read. No example can type it.
// tetradix.txt, DESCRIPTION.
TEST(TextMode, CtrlZEndsTheInput)
{
	struct {
		const char *input;
		std::string output;
	} const cases[] = {
		{"\x1a", title_screen + exit_text},
		{"1234\r\n\x1a", title_screen + listing_screen_1234 + exit_text},
		{"1234\n\x1a"
		 "99999\n0\n",
		 title_screen + listing_screen_1234 + exit_text},
		{"12\x1a"
		 "34\n",
		 title_screen + heading("12") + listing_12 + prompt_block + exit_text},
		// On a line of its own, with more lines after it; and right after
		// a number, with more on its line.
		{"1234\r\n\x1a\r\n5678\r\n", title_screen + listing_screen_1234 + exit_text},
		{"1234\x1a"
		 "5678\r\n",
		 title_screen + listing_screen_1234 + exit_text},
	};
	for (const auto &session : cases) {
		SCOPED_TRACE(::testing::PrintToString(std::string(session.input)));
		const program_run run =
			run_with_input_held_open(session.input, output_to::pipe, 30);
		ASSERT_FALSE(run.timed_out);
		EXPECT_EQ(run.out, session.output);
		EXPECT_EQ(exit_status(run), 0);
		EXPECT_EQ(run.err, "");
	}
}

}  // namespace
}  // namespace tetradix::testing
