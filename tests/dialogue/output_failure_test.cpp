// Output that cannot be written is reported, never taken for success.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "exit_status.h"
#include "run_program.h"

namespace tetradix::testing {
namespace {

struct lost_output {
	const char *name;
	output_to where;
	std::string reason;  // in the system's words
};

// Windows gives its reasons in words of its own, here Wine's: Windows'
// own words differ ("There is not enough space on the disk.").
#ifdef TETRADIX_WINDOWS_PROGRAM
const std::string full_device_reason = "Disk full.";
const std::string closed_reason = "Invalid handle.";
const std::string broken_pipe_reason = "Pipe not connected.";
#else
const std::string full_device_reason = std::strerror(ENOSPC);
const std::string closed_reason = std::strerror(EBADF);
const std::string broken_pipe_reason = std::strerror(EPIPE);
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
	EXPECT_EQ(run.err, "tetradix: write error: " + GetParam().reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(StandardOutput, OutputFailure,
			 ::testing::Values(lost_output{"FullDevice", output_to::dev_full,
						       full_device_reason},
					   lost_output{"Closed", output_to::closed, closed_reason},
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
	EXPECT_TRUE(ended_by(run.status, SIGPIPE)) << run.status;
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
	EXPECT_EQ(run.err, "tetradix: write error: " + full_device_reason + "\n");
	EXPECT_LT(run.input_written, entries.size() / 2);
}

}  // namespace
}  // namespace tetradix::testing
