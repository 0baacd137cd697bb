// The program's write calls on standard output: one for each flush that has
// something to write, none for a flush that has not; and a descriptor that
// takes part of a write, or is interrupted before it takes anything, loses
// nothing: the rest is written on.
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
#include "run_program.h"
#include "transcript_check.h"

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
	const std::string report = ::testing::TempDir() + "tetradix-preload-report";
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
	const program_run plain = run_program(input);

	const auto [cut, count] =
		run_preloaded(TETRADIX_INTERRUPTED_WRITES, "TETRADIX_CUT_WRITES_FILE", input);

	ASSERT_FALSE(cut.timed_out);
	EXPECT_EQ(exit_status(cut), 0);
	EXPECT_EQ(cut.err, "");
	EXPECT_EQ(cut.out, plain.out);
	EXPECT_EQ(check_transcript(cut.out), "");
	// Two of every three calls took at most three bytes.
	ASSERT_TRUE(count) << "nothing reported";
	EXPECT_GE(std::stoul(*count), cut.out.size() / 2);
}

}  // namespace
}  // namespace tetradix::testing
