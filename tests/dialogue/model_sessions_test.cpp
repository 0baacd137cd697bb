// Sessions made at random, each entry of a kind the reading rules tell
// apart, hostile ones most, at both prompts: the program's whole transcript
// must be what the model of the dialogue makes of the same input. And the
// model itself against the dialogue, over every entry of up to five digits.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "dialogue_in_process.h"
#include "run_program.h"
#include "transcript_check.h"

namespace tetradix::testing {
namespace {

using namespace std::string_literals;

class session_maker {
public:
	explicit session_maker(std::uint64_t seed) : random_(seed) {}

	// Up to 40 entries, then one of the ways an input can end.
	std::string session()
	{
		std::string input;
		for (std::size_t entries = below(41); entries > 0; --entries)
			input += entry() + separator();
		switch (below(4)) {
		case 0:  // no line end after the last entry
			return input + entry();
		case 1:  // the end part-way through a number
			return input + one_of({"-", "+", "12", "99999999999", digit_run()});
		default:
			return input;
		}
	}

private:
	std::size_t below(std::size_t bound) { return random_() % bound; }

	std::string one_of(const std::vector<std::string> &choices)
	{
		return choices[below(choices.size())];
	}

	std::string between(long long low, long long high)
	{
		return std::to_string(low + static_cast<long long>(below(
						    static_cast<std::size_t>(high - low + 1))));
	}

	std::string digit_run()
	{
		std::string digits = std::string(below(3), '0');
		for (std::size_t length = 10 + below(300); length > 0; --length)
			digits += static_cast<char>('0' + below(10));
		return digits;
	}

	std::string letter()
	{
		return std::string(1, one_of({"abcdefghijklmnopqrstuvwxyz",
					      "ABCDEFGHIJKLMNOPQRSTUVWXYZ"})[below(26)]);
	}

	std::string entry()
	{
		switch (below(16)) {
		case 0:
			return between(1, 9999);
		case 1:
			// No lower bound: listed, however many digits.
			return between(-99999, -1);
		case 2:
			return between(10000, 99999);
		case 3:
			// The 32-bit ends and one past each, and far past.
			return one_of({"2147483647", "2147483648", "-2147483648", "-2147483649",
				       "4294967296", "-4294967296", "9223372036854775808"});
		case 4:
		case 5:
			return letter();
		case 6:
			return one_of({"q", "Q", "quit", "exit", "x1", "e5", "1e5", "0x10", "12abc",
				       "3.5", "1,000", "4321" + letter(), letter() + "1234"});
		case 7:
			return one_of({"+", "-", "+-", "-+", "--5", "+-1", "++1", "- 5", "+ 5"});
		case 8:
			return one_of({"+5", "+9999", "+10000", "-9999", "-10000", "+1234"});
		case 9:
			// In range or out, with leading zeros or without.
			return one_of({digit_run(), "-" + digit_run(), "00000000000000001234",
				       "-0000000000000000005", "0012", "-0005"});
		case 10:
			return one_of({"", " ", "\t", "  \t ", "\v\f\r", " \r"});
		case 11:
			return one_of({"\0"s, "\200", "\377", "\303\251", "\0001234"s, "12\0"s,
				       "\33[A", "\177", "\4"});
		case 12:
			return entry() + " " + entry();
		case 13:
			// 0 ends the session at the later prompt, so it comes seldom.
			return below(3) == 0 ? one_of({"0", "-0", "+0", "0000"}) : between(1, 999);
		default:
			return one_of({"1234", "1123", "1221", "1112", "7777", "12", "-5", "10"});
		}
	}

	std::string separator()
	{
		return one_of({"\n", "\n", "\n", "\n", "\r\n", " ", "\t", "\n\n"});
	}

	std::mt19937_64 random_;
};

// TETRADIX_SEED when it is set, so that a failure can be run again; a new
// seed each run otherwise.
std::uint64_t session_seed()
{
	if (const char *given = std::getenv("TETRADIX_SEED"))
		return std::stoull(given);
	std::random_device device;
	return std::uint64_t{device()} << 32 | device();
}

// What is wrong with the program's run of input, or nothing.
std::string check_run(const std::string &input, const program_run &run)
{
	if (run.timed_out)
		return "It did not end within its time.";
	if (exit_status(run) != 0)
		return "Its status is " + std::to_string(exit_status(run)) + ", not 0.";
	if (!run.err.empty())
		return "Its standard error says \"" + escaped(run.err) + "\".";
	const std::string wrong = check_transcript(input, run.out);
	return wrong.empty() ? "" : "Its transcript " + wrong;
}

TEST(RandomSessions, AnswerAsTheModelSays)
{
	const std::uint64_t seed = session_seed();
	session_maker maker(seed);
	for (int session = 1; session <= 300; ++session) {
		const std::string input = maker.session();
		const std::string wrong = check_run(input, run_program(input));
		if (!wrong.empty())
			FAIL() << "Session " << session << " of seed " << seed
			       << " is not what the model says.\nIts input: \"" << escaped(input)
			       << "\"\n"
			       << wrong << "\nRun it again with TETRADIX_SEED=" << seed
			       << " ctest --preset test -R RandomSessions";
	}
}

// Each entry alone at the first prompt, and after 1234 at the later one.
TEST(DialogueModel, AgreesWithTheDialogueOnEveryEntryUpToFiveDigits)
{
	const std::string wrong = in_child_without_terminal([] {
		for (int entry = -99999; entry <= 99999; ++entry)
			for (const std::string before : {"", "1234\n"}) {
				const std::string input = before + std::to_string(entry) + "\n";
				const dialogue_session run = run_dialogue_on(input);
				const std::string said = check_transcript(input, run.out);
				if (!said.empty() || run.status != 0)
					return "Session \"" + escaped(input) + "\", status " +
					       std::to_string(run.status) + ": its transcript " +
					       said;
			}
		return std::string();
	});
	EXPECT_TRUE(wrong.empty()) << wrong;
}

}  // namespace
}  // namespace tetradix::testing
