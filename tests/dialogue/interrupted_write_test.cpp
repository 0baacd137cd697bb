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

// A sanitized program must let a preloaded library come first.
std::string asan_options_for_preloading()
{
	const char *const asan = std::getenv("ASAN_OPTIONS");
	return (asan != nullptr ? std::string(asan) + ":" : "") + "verify_asan_link_order=0";
}

TEST(WriteCalls, OneForEachFlushThatHoldsSomethingAndNoEmptyOnes)
{
	const std::string log = ::testing::TempDir() + "tetradix-write-log";
	std::remove(log.c_str());
	program_run run;
	{
		const scoped_variable preload("LD_PRELOAD", TETRADIX_WRITE_LOG);
		const scoped_variable logged("TETRADIX_WRITE_LOG", log);
		const scoped_variable sanitizer("ASAN_OPTIONS", asan_options_for_preloading());
		run = run_program("10000\n1111\n10000\n0\n");
	}
	ASSERT_EQ(exit_status(run), 0) << run.err;
	const std::optional<std::string> calls = [&]() -> std::optional<std::string> {
		std::ifstream in(log, std::ios::binary);
		if (!in)
			return std::nullopt;
		return std::string(std::istreambuf_iterator<char>(in), {});
	}();
	std::remove(log.c_str());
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

	const std::string count_file = ::testing::TempDir() + "tetradix-cut-writes";
	std::remove(count_file.c_str());
	program_run cut;
	{
		const scoped_variable preload("LD_PRELOAD", TETRADIX_INTERRUPTED_WRITES);
		const scoped_variable counted("TETRADIX_CUT_WRITES_FILE", count_file);
		const scoped_variable sanitizer("ASAN_OPTIONS", asan_options_for_preloading());
		cut = run_program(input);
	}

	ASSERT_FALSE(cut.timed_out);
	EXPECT_EQ(exit_status(cut), 0);
	EXPECT_EQ(cut.err, "");
	EXPECT_EQ(cut.out, plain.out);
	EXPECT_EQ(check_transcript(cut.out), "");
	// Two of every three calls took at most three bytes.
	unsigned long calls = 0;
	std::ifstream(count_file) >> calls;
	std::remove(count_file.c_str());
	EXPECT_GE(calls, cut.out.size() / 2);
}

}  // namespace
}  // namespace tetradix::testing
