// The program's write calls on standard output: one for each flush that has
// something to write, none for a flush that has not; and a descriptor that
// takes part of a write, or is interrupted before it takes anything, loses
// nothing: the rest is written on.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogue_writes.h"
#include "expected_text.h"
#include "file_text.h"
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

// Runs the program with a library put in front of the C library, told what
// to do by the variable given.
program_run run_with_library(const char *library, const char *variable, const std::string &value,
			     const std::string &input)
{
	const scoped_variable preload("LD_PRELOAD", library);
	const scoped_variable told(variable, value);
	// A sanitized program must let the library come first.
	const char *const asan = std::getenv("ASAN_OPTIONS");
	const scoped_variable sanitizer("ASAN_OPTIONS",
					(asan != nullptr ? std::string(asan) + ":" : "") +
						"verify_asan_link_order=0");
	return run_program(input);
}

// As run_with_library, with a library that reports into the file that the
// variable names; returns the run and the report.
std::pair<program_run, std::optional<std::string>>
run_preloaded(const char *library, const char *report_variable, const std::string &input)
{
	// Of this test process alone: tests may run side by side.
	const std::string report =
		::testing::TempDir() + "tetradix-preload-report-" + std::to_string(getpid());
	std::remove(report.c_str());
	const program_run run = run_with_library(library, report_variable, report, input);
	std::optional<std::string> text = file_text(report);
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
	const write_pieces expected = in_order({title_pieces, title_pieces, heading_pieces("1111"),
						allsame_listing_pieces("1111"), prompt_pieces,
						prompt_pieces, exit_pieces});
	EXPECT_EQ(split_pieces(*calls), expected);
}

TEST(InterruptedWrites, LoseNothingAndAreNoFailure)
{
	const std::string input = "1234\n1123\n7777\n-5\n99999\n1221\n0\n";
	const std::string expected = title_screen + heading("1234") + listing_1234 + prompt_block +
				     heading("1123") + listing_1123 + prompt_block +
				     heading("7777") + allsame_listing("7777") + prompt_block +
				     heading("-5") + listing_minus_5 + prompt_block + prompt_block +
				     heading("1221") + listing_1221 + prompt_block + exit_text;

	const auto [cut, count] =
		run_preloaded(TETRADIX_INTERRUPTED_WRITES, "TETRADIX_CUT_WRITES_FILE", input);

	ASSERT_FALSE(cut.timed_out);
	ASSERT_TRUE(count) << "the library put in front was not loaded";
	// Each flush's bytes three at a time, and every third call one more,
	// interrupted: never the last, which has nothing to follow it.
	std::size_t taking = 0;
	for (const std::string &written : dialogue_writes(input).writes)
		taking += (written.size() + 2) / 3;
	EXPECT_EQ(*count, std::to_string(taking + (taking - 1) / 2));
	// Whole and in order, though no call took more than three bytes and
	// every third was interrupted.
	EXPECT_EQ(cut.out, expected);
	EXPECT_EQ(exit_status(cut), 0);
	EXPECT_EQ(cut.err, "");
}

// A write that fails is reported with its own reason, wherever it comes:
// inside a listing, at a prompt, at the exit's line end. A write that takes
// nothing and says nothing counts as a full device. Nothing is written
// after it.
struct lost_write {
	const char *name;
	int reason;  // 0: the write takes nothing
	// Which of the session's write calls fails.
	std::size_t (*which)(const std::vector<std::string> &writes);
};

void PrintTo(const lost_write &lost, std::ostream *os)
{
	*os << lost.name;
}

std::size_t in_a_listing(const std::vector<std::string> &writes)
{
	return static_cast<std::size_t>(
		std::find_if(writes.begin(), writes.end(),
			     [](const std::string &w) {
				     return w.find("1234" + arrangement_end) != std::string::npos;
			     }) -
		writes.begin());
}

std::size_t at_the_first_prompt(const std::vector<std::string> &writes)
{
	return static_cast<std::size_t>(std::find(writes.begin(), writes.end(), first_prompt) -
					writes.begin());
}

std::size_t at_the_exit(const std::vector<std::string> &writes)
{
	return writes.size() - 1;
}

class LostWrite : public ::testing::TestWithParam<lost_write> {};

TEST_P(LostWrite, IsReportedWithItsOwnReasonAndNothingFollowsIt)
{
	const std::string input = "1234\n0\n";
	const auto [logged, calls] = run_preloaded(TETRADIX_WRITE_LOG, "TETRADIX_WRITE_LOG", input);
	ASSERT_TRUE(calls) << "nothing logged";
	const std::vector<std::string> writes = split_pieces(*calls);
	const std::size_t failing = GetParam().which(writes);
	ASSERT_LT(failing, writes.size());

	const program_run run = run_with_library(TETRADIX_FAILING_WRITE, "TETRADIX_FAILING_WRITE",
						 std::to_string(failing + 1) + " " +
							 std::to_string(GetParam().reason),
						 input);
	ASSERT_FALSE(run.timed_out);
	EXPECT_EQ(exit_status(run), 1);
	EXPECT_EQ(run.err,
		  std::string("tetradix: write error: ") +
			  std::strerror(GetParam().reason != 0 ? GetParam().reason : ENOSPC) +
			  "\n");
	std::string before;
	for (std::size_t i = 0; i < failing; ++i)
		before += writes[i];
	EXPECT_EQ(run.out, before);
}

INSTANTIATE_TEST_SUITE_P(StandardOutput, LostWrite,
			 ::testing::Values(lost_write{"InAListing", EIO, in_a_listing},
					   lost_write{"AtAPrompt", EIO, at_the_first_prompt},
					   lost_write{"AtTheExit", EIO, at_the_exit},
					   lost_write{"TakingNothingInAListing", 0, in_a_listing},
					   lost_write{"TakingNothingAtAPrompt", 0,
						      at_the_first_prompt},
					   lost_write{"TakingNothingAtTheExit", 0, at_the_exit}),
			 [](const auto &info) { return std::string(info.param.name); });

// An error that the file system reports only when standard output is closed
// (a quota, NFS) is a lost write too: the close comes after the last flush,
// so all of the output was handed on, and the close's reason is reported.
// tetradix(1), EXIT STATUS.
class LostAtClose : public ::testing::TestWithParam<int> {};

TEST_P(LostAtClose, IsReportedWithItsOwnReasonAfterTheWholeOutput)
{
	const std::string input = "1234\n0\n";
	const program_run run = run_with_library(TETRADIX_FAILING_WRITE, "TETRADIX_FAILING_CLOSE",
						 std::to_string(GetParam()), input);
	ASSERT_FALSE(run.timed_out);
	EXPECT_EQ(exit_status(run), 1);
	EXPECT_EQ(run.err,
		  std::string("tetradix: write error: ") + std::strerror(GetParam()) + "\n");
	EXPECT_EQ(run.out,
		  title_screen + heading("1234") + listing_1234 + prompt_block + exit_text);
}

INSTANTIATE_TEST_SUITE_P(StandardOutput, LostAtClose, ::testing::Values(EIO, EDQUOT),
			 [](const auto &info) {
				 return std::string(info.param == EIO ? "EIO" : "EDQUOT");
			 });

// The same library with nothing to fail: the close succeeds, and the
// session ends as it does without the library.
TEST(LostAtClose, ASessionWhoseCloseSucceedsEndsWithStatusZero)
{
	const std::string input = "1234\n0\n";
	const program_run run =
		run_with_library(TETRADIX_FAILING_WRITE, "TETRADIX_FAILING_WRITE", "0 0", input);
	ASSERT_FALSE(run.timed_out);
	EXPECT_EQ(exit_status(run), 0);
	EXPECT_EQ(run.err, "");
	EXPECT_EQ(run.out,
		  title_screen + heading("1234") + listing_1234 + prompt_block + exit_text);
}

}  // namespace
}  // namespace tetradix::testing
