// The rule of the LateWrites run (tests/CMakeLists.txt), which runs some
// terminal tests again with the program's bytes reaching the terminal late
// (late_writes.cpp): every test that reads the screen after the program's
// end is in it, since only such a test can lose the bytes that come last.
// Linked into the test program whose tests the run takes, it fails a test
// that reads the screen so and that the run's filter leaves out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "pty_session.h"

namespace tetradix::testing {
namespace {

// A name against one of gtest's patterns: '*' any text, '?' any character.
bool matches(const char *name, const char *pattern)
{
	if (*pattern == '\0')
		return *name == '\0';
	if (*pattern == '*')
		return matches(name, pattern + 1) || (*name != '\0' && matches(name + 1, pattern));
	return *name != '\0' && (*pattern == '?' || *pattern == *name) &&
	       matches(name + 1, pattern + 1);
}

// The filter's patterns are separated by colons; it has no negative ones.
bool in_filter(const std::string &name, const std::string &filter)
{
	for (std::size_t from = 0; from <= filter.size();) {
		const std::size_t colon = std::min(filter.find(':', from), filter.size());
		if (matches(name.c_str(), filter.substr(from, colon - from).c_str()))
			return true;
		from = colon + 1;
	}
	return false;
}

void hold_to_the_rule()
{
	const ::testing::TestInfo *const test =
		::testing::UnitTest::GetInstance()->current_test_info();
	if (test == nullptr)
		return;
	const std::string name = std::string(test->test_suite_name()) + "." + test->name();
	static std::string told;
	if (told == name || in_filter(name, TETRADIX_LATE_WRITES_FILTER))
		return;
	told = name;
	ADD_FAILURE() << name
		      << " reads the screen after the program's end, but the LateWrites run's "
			 "filter in tests/CMakeLists.txt leaves it out: "
		      << TETRADIX_LATE_WRITES_FILTER;
}

[[maybe_unused]] const bool held = [] {
	on_screen_read_after_the_end = hold_to_the_rule;
	return true;
}();

}  // namespace
}  // namespace tetradix::testing
