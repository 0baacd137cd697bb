// Whatever arrives on standard input, the session ends when the input ends,
// answered as the dialogue's rules say, in bounded time and memory.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "expected_text.h"
#include "run_program.h"
#include "text_search.h"
#include "transcript_check.h"

namespace tetradix::testing {
namespace {

void expect_clean_session(const std::string &input)
{
	const program_run run = run_program(input);
	ASSERT_FALSE(run.timed_out) << "the session did not end within its time";
	EXPECT_EQ(exit_status(run), 0);
	EXPECT_EQ(run.err, "");
	const std::string wrong = check_transcript(input, run.out);
	EXPECT_TRUE(wrong.empty()) << wrong;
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
		expect_clean_session(input);
	}

	// Noise weighted towards what the reader reacts to.
	std::mt19937 random(20261216);
	const std::string alphabet = "0123456789-+ \n\r\t\f\v\0\200\377ab"s;
	std::string noise;
	for (int i = 0; i < 200000; ++i)
		noise += alphabet[random() % alphabet.size()];
	expect_clean_session(noise);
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

// Entries from -9999 to 9999 in a scattered order, with 7 for 0, which at
// the later prompt would end the session.
std::string scattered_entries(int from, int to)
{
	std::string entries;
	for (int i = from; i < to; ++i) {
		const int entry = i * 199 % 19999 - 9999;
		entries += std::to_string(entry == 0 ? 7 : entry) + "\n";
	}
	return entries;
}

// Both runs must be measured while waiting at the later prompt, having
// answered every entry: a session that ends early, or a measurement that
// is missing, fails.
void expect_measured_session(const program_run &run, const std::string &input, std::size_t entries)
{
	ASSERT_FALSE(run.timed_out) << "the session did not end within its time";
	EXPECT_EQ(run.input_written, input.size()) << "the program stopped reading its input";
	EXPECT_EQ(exit_status(run), 0);
	EXPECT_EQ(occurrences(run.out, heading_words), entries);
	const std::string wrong = check_transcript(input, run.out);
	EXPECT_TRUE(wrong.empty()) << wrong;
	EXPECT_GT(run.peak_memory_kib, 0) << "no peak memory was read";
	EXPECT_GT(run.anonymous_memory_kib, 0) << "no anonymous memory was read";
}

TEST(ManyEntries, MemoryStaysFlat)
{
	// Every session ends with this listing, then waits at the later prompt.
	const std::string last = heading("1234") + listing_1234 + prompt_block;
	const std::string few_input = scattered_entries(0, 100) + "1234\n";
	const program_run few = run_and_measure(few_input, last);
	expect_measured_session(few, few_input, 101);
	const std::string many_input = scattered_entries(0, 100000) + "1234\n";
	const program_run many = run_and_measure(many_input, last);
	expect_measured_session(many, many_input, 100001);
	// What the program itself holds is counted exactly. The peak comes from
	// the kernel's per-processor counters, each of which may lag by 32 pages
	// on every processor, and counts code pages, which the kernel may drop
	// and read back: so it gets more room, still less than a copy of the
	// many entries' input would take.
	EXPECT_LT(many.anonymous_memory_kib - few.anonymous_memory_kib, 256);
	EXPECT_LT(many.peak_memory_kib - few.peak_memory_kib, 512);
}

}  // namespace
}  // namespace tetradix::testing
