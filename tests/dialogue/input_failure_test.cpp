// Input that cannot be read is reported, never taken for its end.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "expected_text.h"
#include "run_program.h"

namespace tetradix::testing {
namespace {

struct unreadable_input {
	const char *name;
	input_from source;
	int reason;  // 0: no failure, the plain end of input
};

void PrintTo(const unreadable_input &input, std::ostream *os)
{
	*os << input.name;
}

// Windows' runtime says EINVAL for a directory, under Wine at least.
#ifdef TETRADIX_WINDOWS_PROGRAM
constexpr int directory_reason = EINVAL;
#else
constexpr int directory_reason = EISDIR;
#endif

class InputFailure : public ::testing::TestWithParam<unreadable_input> {};

// What was written before the read arrives first; then the report.
TEST_P(InputFailure, IsReportedWithItsReasonAndStatusOne)
{
	const program_run run = run_from(GetParam().source);
	ASSERT_FALSE(run.timed_out);
	if (GetParam().reason == 0) {
		EXPECT_EQ(run.out, title_screen + exit_text);
		EXPECT_EQ(exit_status(run), 0);
		EXPECT_EQ(run.err, "");
	} else {
		EXPECT_EQ(run.out, title_screen);
		EXPECT_EQ(exit_status(run), 1);
		EXPECT_EQ(run.err, std::string("tetradix: read error: ") +
					   std::strerror(GetParam().reason) + "\n");
	}
}

INSTANTIATE_TEST_SUITE_P(
	StandardInput, InputFailure,
	::testing::Values(unreadable_input{"Directory", input_from::directory, directory_reason},
			  unreadable_input{"WriteOnly", input_from::write_only, EBADF},
			  unreadable_input{"EndOfInputIsNoFailure", input_from::pipe, 0}),
	[](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tetradix::testing
