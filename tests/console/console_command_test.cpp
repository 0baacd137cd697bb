// The console interprets the dialogue's two command lines and no other: any
// other line is a fault of the caller's, answered with a failure status and
// with nothing done, neither a clear nor a pause.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "console.h"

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
