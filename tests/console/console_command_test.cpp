// The console interprets the dialogue's two command lines and no other: any
// other line is a fault of the caller's, answered with a failure status and
// with nothing done, neither a clear nor a pause.
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "console.h"
#include "failure.h"

namespace tetradix {
namespace {

struct outcome {
	int status;
	std::string written;  // what reached std::cout meanwhile
};

outcome run(const char *command_line)
{
	std::ostringstream written;
	std::streambuf *const kept = std::cout.rdbuf(written.rdbuf());
	const int status = console_command(command_line);
	std::cout.rdbuf(kept);
	return {status, written.str()};
}

// What the clear writes depends on where standard output goes.
TEST(ConsoleCommand, ClsSucceeds)
{
	EXPECT_EQ(run("CLS").status, 0);
}

// Input that is not a terminal, as the test may be run from one: the pause
// then returns at once, and writes nothing.
TEST(ConsoleCommand, PauseSucceeds)
{
#ifdef _WIN32
	ASSERT_NE(std::freopen("NUL", "r", stdin), nullptr);
#else
	ASSERT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
#endif
	const outcome paused = run("PAUSE");
	EXPECT_EQ(paused.status, 0);
	EXPECT_EQ(paused.written, "");
}

// The dialogue stops on a failure status with this report. Its own caller
// of the console is out of a test's reach, so the report is made here.
TEST(ConsoleCommandDeathTest, AnUnknownLineIsReportedWithStatusOne)
{
	EXPECT_EXIT(fail("unknown console command", "CLEAR"), ::testing::ExitedWithCode(1),
		    "^tetradix: unknown console command: CLEAR\r?\n$");
}

class UnknownLine : public ::testing::TestWithParam<const char *> {};

TEST_P(UnknownLine, FailsAndDoesNothing)
{
	const outcome refused = run(GetParam());
	EXPECT_EQ(refused.status, 1);
	EXPECT_EQ(refused.written, "");
}

// Near misses of the two names: the match is exact.
INSTANTIATE_TEST_SUITE_P(ConsoleCommand, UnknownLine,
			 ::testing::Values("", "cls", "pause", "CLS ", " PAUSE", "PAUSE\n", "CLEAR",
					   "PAUS", "PAUSE PAUSE"));

}  // namespace
}  // namespace tetradix
