// A descriptor that takes part of a write, or is interrupted before it takes
// anything, loses nothing: the rest is written on.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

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
		// A sanitized program must let the library come first.
		const char *const asan = std::getenv("ASAN_OPTIONS");
		const scoped_variable sanitizer("ASAN_OPTIONS",
						(asan != nullptr ? std::string(asan) + ":" : "") +
							"verify_asan_link_order=0");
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
