// The program's write calls on standard output: one for each flush that has
// something to write, none for a flush that has not; and a descriptor that
// takes part of a write, or is interrupted before it takes anything, loses
// nothing: the rest is written on.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogue_writes.h"
#include "expected_text.h"
#include "run_program.h"

namespace tetradix::testing {
namespace {

// Set for the programs started in its scope; what was there before comes back.
class scoped_variable {
public:
	scoped_variable(const char *name, const std::string &value) : name_(name)
	{
		if (const char *const before = std::getenv(name))
			before_ = before;
		setenv(name, value.c_str(), 1);
	}
	~scoped_variable()
	{
		if (before_)
			setenv(name_, before_->c_str(), 1);
		else
			unsetenv(name_);
	}
	scoped_variable(const scoped_variable &) = delete;
	scoped_variable &operator=(const scoped_variable &) = delete;

private:
	const char *name_;
	std::optional<std::string> before_;
};

// Runs the program with a library put in front of the C library, which
// reports into the file that report_variable names; returns the run and
// the report.
std::pair<program_run, std::optional<std::string>>
run_preloaded(const char *library, const char *report_variable, const std::string &input)
{
	// Of this test process alone: tests may run side by side.
	const std::string report =
		::testing::TempDir() + "tetradix-preload-report-" + std::to_string(getpid());
	std::remove(report.c_str());
	program_run run;
	{
		const scoped_variable preload("LD_PRELOAD", library);
		const scoped_variable reported(report_variable, report);
		// A sanitized program must let the library come first.
		const char *const asan = std::getenv("ASAN_OPTIONS");
		const scoped_variable sanitizer("ASAN_OPTIONS",
						(asan != nullptr ? std::string(asan) + ":" : "") +
							"verify_asan_link_order=0");
		run = run_program(input);
	}
	std::optional<std::string> text;
	if (std::ifstream in{report, std::ios::binary})
		text.emplace(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	std::remove(report.c_str());
	return {run, text};
}

TEST(WriteCalls, OneForEachFlushThatHoldsSomethingAndNoEmptyOnes)
{
	const auto [run, calls] =
		run_preloaded(TETRADIX_WRITE_LOG, "TETRADIX_WRITE_LOG", "10000\n1111\n10000\n0\n");
	ASSERT_EQ(exit_status(run), 0) << run.err;
	ASSERT_TRUE(calls) << "nothing logged";

	// Each line end flushes, and so does each prompt before its read and
	// the clear: the title screen twice, the listing screen, the prompt
	// block twice, the exit.
	const std::vector<std::string> title = {"\f", "Tetradix\n", "\n", "\n",
						"Enter a 4 digit number : "};
	const std::vector<std::string> prompt_block = {"\n", "  Press 0 and Enter to exit\n",
						       "\n", "            OR             \n",
						       "\n", "Enter another 4 digit number : "};
	std::vector<std::string> expected;
	for (const auto *part : {&title, &title})
		expected.insert(expected.end(), part->begin(), part->end());
	for (const char *piece : {"\f", "Combinations for number 1111\n", "\n", "\n",
				  "\t   1111\n \n\n", "Total number of combination : 1\n", "\n"})
		expected.emplace_back(piece);
	for (const auto *part : {&prompt_block, &prompt_block})
		expected.insert(expected.end(), part->begin(), part->end());
	expected.emplace_back("\n");
	EXPECT_EQ(split_pieces(*calls), expected);
}

TEST(InterruptedWrites, LoseNothingAndAreNoFailure)
{
	const std::string input = "1234\n1123\n7777\n-5\n99999\n1221\n0\n";
	// Worked out by hand from the arrangement orders.
	const std::string listing_1123 = general_listing({
		{"1123", "3211", "1132", "2311"},
		{"1213", "3121", "1312", "2131"},
		{"1231", "1321", "2113", "3112"},
	});
	const std::string listing_1221 = general_listing({
		{"1122", "2211", "1221"},
		{"2112", "1212", "2121"},
	});
	const std::string expected = title_screen + heading("1234") + listing_1234 + prompt_block +
				     heading("1123") + listing_1123 + prompt_block +
				     heading("7777") + allsame_listing("7777") + prompt_block +
				     heading("-5") + listing_minus_5 + prompt_block + prompt_block +
				     heading("1221") + listing_1221 + prompt_block + exit_text;

	const auto [cut, count] =
		run_preloaded(TETRADIX_INTERRUPTED_WRITES, "TETRADIX_CUT_WRITES_FILE", input);

	ASSERT_FALSE(cut.timed_out);
	ASSERT_TRUE(count) << "the library put in front was not loaded";
	// Whole and in order, though no call took more than three bytes and
	// every third was interrupted.
	EXPECT_EQ(cut.out, expected);
	EXPECT_EQ(exit_status(cut), 0);
	EXPECT_EQ(cut.err, "");
}

}  // namespace
}  // namespace tetradix::testing
