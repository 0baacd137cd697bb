// Whatever arrives on standard input, the session ends when the input ends,
// answered as the dialogue's rules say, in bounded time and memory.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "expected_text.h"
#include "run_program.h"
#include "transcript_check.h"

namespace tetradix::testing {
namespace {

void expect_clean_session(const program_run &run)
{
	ASSERT_FALSE(run.timed_out);
	EXPECT_EQ(exit_status(run), 0);
	EXPECT_EQ(run.err, "");
	EXPECT_EQ(check_transcript(run.out), "");
}

TEST(HostileInput, ArbitraryBytesEndCleanly)
{
	using namespace std::string_literals;
	const std::string inputs[] = {
		"\0\0\0"s,
		"12\00034\n0\n"s,
		"\200\377\3761234\n\303\251\n-5\n"s,
		"\r\r\r1234\r0\r"s,
		"\x1b[A\x04\x03\x1a\x7f\b\t\v\f 77\n"s,
		"-\n+\n--1\n+-1\n1-1\n0x10\n"s,
	};
	for (const std::string &input : inputs) {
		SCOPED_TRACE(::testing::PrintToString(input));
		expect_clean_session(run_program(input));
	}

	// Noise weighted towards what the reader reacts to.
	std::mt19937 random(20261216);
	const std::string alphabet = "0123456789-+ \n\r\t\f\v\0\200\377ab"s;
	std::string noise;
	for (int i = 0; i < 200000; ++i)
		noise += alphabet[random() % alphabet.size()];
	expect_clean_session(run_program(noise));
}

class LongLine : public ::testing::TestWithParam<char> {};

TEST_P(LongLine, IsRefusedOnceInLinearTimeAndFlatMemory)
{
	const program_run small =
		run_and_measure(std::string(10, GetParam()) + "\n", title_screen + title_screen);
	const std::string line(std::size_t{10} << 20, GetParam());
	const program_run run = run_and_measure(line + "\n", title_screen + title_screen);
	ASSERT_FALSE(run.timed_out);
	EXPECT_EQ(run.out, title_screen + title_screen + exit_text);
	EXPECT_EQ(exit_status(run), 0);
	// A copy of the line would take 10 MiB.
	ASSERT_GT(small.peak_memory_kib, 0);
	EXPECT_LT(run.peak_memory_kib - small.peak_memory_kib, 1024);
	// Linear work on 10 MB takes well under a second; quadratic, hours.
	EXPECT_LT(run.seconds, 20.0);
}

INSTANTIATE_TEST_SUITE_P(OfDigitsAndOfLetters, LongLine, ::testing::Values('7', 'x'),
			 [](const auto &info) { return std::string(1, info.param); });

TEST(ManyEntries, MemoryStaysFlat)
{
	// Every session ends with this listing, then waits at the later prompt.
	const std::string last = heading("1234") + listing_1234 + prompt_block;
	std::string entries;
	for (int i = 0; i < 100; ++i)
		entries += std::to_string(i * 199 % 19999 - 9999) + "\n";
	const program_run few = run_and_measure(entries + "1234\n", last);
	for (int i = 100; i < 100000; ++i)
		entries += std::to_string(i * 199 % 19999 - 9999) + "\n";
	const program_run many = run_and_measure(entries + "1234\n", last);
	ASSERT_FALSE(many.timed_out);
	EXPECT_EQ(exit_status(many), 0);
	EXPECT_EQ(check_transcript(many.out), "");
	ASSERT_GT(few.peak_memory_kib, 0);
	EXPECT_LT(many.peak_memory_kib - few.peak_memory_kib, 256);
}

}  // namespace
}  // namespace tetradix::testing
