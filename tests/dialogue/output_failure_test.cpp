// Output that cannot be written is reported, never taken for success.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "run_program.h"

namespace tetradix::testing {
namespace {

struct lost_output {
	const char *name;
	output_to where;
	int reason;  // 0: whatever reason the runtime gives
};

// Windows' runtime has no errno of its own for a pipe whose reader is gone:
// under Wine it says EINVAL. Only that the write was lost is certain.
#ifdef TETRADIX_WINDOWS_PROGRAM
constexpr int broken_pipe_reason = 0;
#else
constexpr int broken_pipe_reason = EPIPE;
#endif

void PrintTo(const lost_output &lost, std::ostream *os)
{
	*os << lost.name;
}

class OutputFailure : public ::testing::TestWithParam<lost_output> {};

TEST_P(OutputFailure, IsReportedWithItsReasonAndStatusOne)
{
	const program_run run = run_program("1234\n5678\n0\n", GetParam().where);
	ASSERT_FALSE(run.timed_out);
	EXPECT_EQ(exit_status(run), 1);
	const std::string message = "tetradix: write error: ";
	if (GetParam().reason == 0)
		EXPECT_EQ(run.err.rfind(message, 0), 0u) << run.err;
	else
		EXPECT_EQ(run.err, message + std::strerror(GetParam().reason) + "\n");
}

INSTANTIATE_TEST_SUITE_P(StandardOutput, OutputFailure,
			 ::testing::Values(lost_output{"FullDevice", output_to::dev_full, ENOSPC},
					   lost_output{"Closed", output_to::closed, EBADF},
					   lost_output{"BrokenPipeWithSigpipeIgnored",
						       output_to::broken_pipe, broken_pipe_reason}),
			 [](const auto &info) { return std::string(info.param.name); });

#ifndef TETRADIX_WINDOWS_PROGRAM
// As with the standard tools: the system ends the program by the signal,
// which the shell reports as 141, and nothing is said.
TEST(OutputFailure, ABrokenPipeWithSigpipeAtItsDefaultEndsTheProgramQuietly)
{
	const program_run run = run_program("1234\n0\n", output_to::broken_pipe_sigpipe_default);
	ASSERT_FALSE(run.timed_out);
	EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGPIPE) << run.status;
	EXPECT_EQ(run.err, "");
}
#endif

// Reported before the first read: the program ends while its input is still
// open, having taken none of it beyond what a pipe holds.
TEST(OutputFailure, StopsEarlyInsteadOfReadingOn)
{
	std::string entries;
	for (int i = 0; i < 200000; ++i)
		entries += "1234\n";
	const program_run run = run_with_input_held_open(entries, output_to::dev_full, 10);
	ASSERT_FALSE(run.timed_out) << "still reading with its output lost";
	EXPECT_EQ(exit_status(run), 1);
	EXPECT_EQ(run.err, std::string("tetradix: write error: ") + std::strerror(ENOSPC) + "\n");
	EXPECT_LT(run.input_written, entries.size() / 2);
}

}  // namespace
}  // namespace tetradix::testing
