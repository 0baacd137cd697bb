// Whole sessions through pipes, compared byte for byte with screens written
// out here, and held against what the model of the reading rules makes of
// the same input.
#include <gtest/gtest.h>

#include <string>

#include "arrangement_model.h"
#include "expected_text.h"
#include "listing_check.h"
#include "run_program.h"
#include "transcript_check.h"

namespace tetradix::testing {
namespace {

struct session {
	const char *name;
	std::string input;
	std::string output;
};

void PrintTo(const session &s, std::ostream *os)
{
	*os << s.name;
}

class PipeTranscript : public ::testing::TestWithParam<session> {};

TEST_P(PipeTranscript, MatchesByteForByte)
{
	const program_run run = run_program(GetParam().input);
	ASSERT_FALSE(run.timed_out);
	EXPECT_EQ(run.out, GetParam().output);
	const std::string wrong = check_transcript(GetParam().input, run.out);
	EXPECT_TRUE(wrong.empty()) << wrong;
	EXPECT_EQ(exit_status(run), 0);
	EXPECT_EQ(run.err, "");
}

const std::string listing_screen_1234 = heading("1234") + listing_1234 + prompt_block;

// The listing screen of any entry, its listing from the model of each
// class's order.
std::string listing_screen(std::int32_t entry)
{
	return heading(std::to_string(entry)) + expected_listing(digits_of(entry)) + prompt_block;
}
const std::string listing_screen_12 = heading("12") + listing_12 + prompt_block;

// Refused: at the first prompt the title screen again, at the later prompt
// the prompt block again.
const std::string refused_at_both_prompts =
	title_screen + title_screen + listing_screen_1234 + prompt_block + exit_text;

// Each of them alone on a line.
std::string lines_of(const std::string &characters)
{
	std::string lines;
	for (const char c : characters)
		lines += std::string(1, c) + "\n";
	return lines;
}

std::string times(std::size_t count, const std::string &text)
{
	std::string all;
	while (count-- > 0)
		all += text;
	return all;
}

const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

INSTANTIATE_TEST_SUITE_P(
	Dialogue, PipeTranscript,
	::testing::Values(
		session{"ListsThenRefusesThenExits", "1234\n99999\n0\n",
			title_screen + listing_screen_1234 + prompt_block + exit_text},
		session{"ZeroAtTheFirstPromptIsListed", "0\n0\n",
			title_screen + heading("0") + listing_0 + prompt_block + exit_text},
		session{"TenThousandIsRefusedAtEachPrompt", "10000\n1234\n10000\n0\n",
			refused_at_both_prompts},
		session{"LargestIntegerRefusedAndBoundInclusive", "2147483647\n9999\n0\n",
			title_screen + title_screen + heading("9999") + allsame_listing("9999") +
				prompt_block + exit_text},
		session{"NegativeEntryIsListed", "-5\n0\n",
			title_screen + heading("-5") + listing_minus_5 + prompt_block + exit_text},
		// No lower bound: the thousands digit is all that is left above
		// the last three, and the heading holds the whole number.
		session{"NegativeBeyondFourDigitsAtBothPrompts", "-12345\n-99999\n0\n",
			title_screen + listing_screen(-12345) + listing_screen(-99999) + exit_text},
		session{"LowestThirtyTwoBitEntriesAreListed", "-1000000000\n-2147483648\n0\n",
			title_screen + listing_screen(-1000000000) + listing_screen(-2147483648) +
				exit_text},
		session{"BelowThirtyTwoBitsIsRefusedAtEachPrompt",
			"-2147483649\n-5\n-2147483649\n0\n",
			title_screen + title_screen + heading("-5") + listing_minus_5 +
				prompt_block + prompt_block + exit_text},
		session{"LeadingZerosAreNotPartOfTheNumber", "0012\n0\n",
			title_screen + listing_screen_12 + exit_text},
		session{"TwoNumbersOnOneLine", "1234 0\n",
			title_screen + listing_screen_1234 + exit_text},
		session{"EmptyLinesAndBlanksAreSkipped", "\n\n  \t\n1234\n\n\n   0\n",
			title_screen + listing_screen_1234 + exit_text},
		session{"CarriageReturnLineEnds", "1234\r\n99999\r\n0\r\n",
			title_screen + listing_screen_1234 + prompt_block + exit_text},
		session{"EndOfInputAtTheFirstPrompt", "", title_screen + exit_text},
		session{"EndOfInputAtTheLaterPrompt", "1234\n",
			title_screen + listing_screen_1234 + exit_text},
		session{"LastNumberWithoutLineEndIsAnEntry", "1234\n0012",
			title_screen + listing_screen_1234 + listing_screen_12 + exit_text},
		session{"LettersAreRefused", "abc\n1234\nabc\n0\n", refused_at_both_prompts},
		// None of them ends the session, at either prompt.
		session{"EveryLetterAloneIsRefusedAtEachPrompt",
			lines_of(letters) + "1234\n" + lines_of(letters) + "0\n",
			times(53, title_screen) + listing_screen_1234 + times(52, prompt_block) +
				exit_text},
		session{"SignAloneIsRefused", "-\n1234\n+\n0\n", refused_at_both_prompts},
		session{"OutOfRangeIsRefused", "99999999999\n1234\n-99999999999\n0\n",
			refused_at_both_prompts},
		session{"RestOfARefusedLineIsDiscarded", "abc 1234 0\n1234\nx 0 0\n0\n",
			refused_at_both_prompts},
		session{"NumberThenLetters", "12abc\n0\n",
			title_screen + listing_screen_12 + prompt_block + exit_text},
		session{"SignAloneAtTheEndIsTheEndOfInput", "-", title_screen + exit_text},
		session{"OverlongNumberAtTheEndIsTheEndOfInput", "1234\n99999999999",
			title_screen + listing_screen_1234 + exit_text}),
	[](const auto &info) { return std::string(info.param.name); });

// The widest slot value an entry gives, -2147483 in the thousands place:
// every arrangement is there once, in rows of six, with nothing cut.
TEST(WidestListing, OfTheLowestEntryIsWhole)
{
	const program_run run = run_program("-2147483648\n0\n");
	ASSERT_FALSE(run.timed_out);
	ASSERT_EQ(exit_status(run), 0) << run.err;
	const std::string before = title_screen + heading("-2147483648");
	const std::string after = prompt_block + exit_text;
	ASSERT_GT(run.out.size(), before.size() + after.size());
	ASSERT_EQ(run.out.substr(0, before.size()), before);
	ASSERT_EQ(run.out.substr(run.out.size() - after.size()), after);
	const std::string listing =
		run.out.substr(before.size(), run.out.size() - before.size() - after.size());
	std::size_t count = 0;
	EXPECT_EQ(check_listing(digits_of(-2147483648), listing, count), "") << listing;
	EXPECT_EQ(count, 24u);
	// Worked out by hand: the slots in order, then the last two exchanged.
	const std::string first = general_listing_start({}, {"-2147483-6-4-8", "-2147483-6-8-4"});
	EXPECT_EQ(listing.substr(0, first.size()), first);
}

}  // namespace
}  // namespace tetradix::testing
