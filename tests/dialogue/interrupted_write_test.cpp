// A descriptor that takes part of a write, or is interrupted before it takes
// anything, loses nothing: the rest is written on.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "run_program.h"
#include "transcript_check.h"

namespace tetradix::testing {
namespace {

TEST(InterruptedWrites, LoseNothingAndAreNoFailure)
{
	const std::string input = "1234\n1123\n7777\n-5\n99999\n1221\n0\n";
	const program_run plain = run_program(input);

	const std::string count_file = ::testing::TempDir() + "tetradix-cut-writes";
	std::remove(count_file.c_str());
	setenv("LD_PRELOAD", TETRADIX_INTERRUPTED_WRITES, 1);
	setenv("TETRADIX_CUT_WRITES_FILE", count_file.c_str(), 1);
	// A sanitized program must let the library come first.
	setenv("ASAN_OPTIONS", "verify_asan_link_order=0", 1);
	const program_run cut = run_program(input);
	unsetenv("LD_PRELOAD");
	unsetenv("TETRADIX_CUT_WRITES_FILE");
	unsetenv("ASAN_OPTIONS");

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
