// The tests' own verdicts, each fed what it must refuse as well as what it
// must accept: a check that passes a wrong result hides every fault it was
// written for.
#if __has_include(<pty.h>)
#include <pty.h>  // Linux
#elif __has_include(<util.h>)
#include <util.h>  // macOS, OpenBSD, NetBSD
#else
#include <libutil.h>  // FreeBSD
#endif
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "arrangement_model.h"
#include "deadline.h"
#include "exit_status.h"
#include "expected_text.h"
#include "listing_check.h"
#include "pty_session.h"
#include "text_search.h"
#include "transcript_check.h"
#include "typed_apart.h"

namespace tetradix::testing {
namespace {

// Sessions whose transcripts the texts give by hand.
struct known_transcript {
	const char *input;
	std::string out;
};

const std::vector<known_transcript> &known_transcripts()
{
	static const std::vector<known_transcript> known = {
		{"1234\n0\n",
		 title_screen + heading("1234") + listing_1234 + prompt_block + exit_text},
		{"10000\nabc\n1123\n99999\n1221\n0\n",
		 title_screen + title_screen + title_screen + heading("1123") + listing_1123 +
			 prompt_block + prompt_block + heading("1221") + listing_1221 +
			 prompt_block + exit_text},
		{"12\n-5\n0000\n", title_screen + heading("12") + listing_12 + prompt_block +
					   heading("-5") + listing_minus_5 + prompt_block +
					   exit_text},
		{"0\n", title_screen + heading("0") + listing_0 + prompt_block + exit_text},
		{"", title_screen + exit_text},
	};
	return known;
}

TEST(TranscriptCheck, AcceptsEachTranscriptItsInputAsksFor)
{
	for (const known_transcript &session : known_transcripts())
		EXPECT_EQ(check_transcript(session.input, session.out), "") << session.input;
}

// Every byte of each transcript, changed alone: the length stays, and the
// check must name that byte.
TEST(TranscriptCheck, RefusesATranscriptWithAnyOneByteChanged)
{
	for (const known_transcript &session : known_transcripts()) {
		SCOPED_TRACE(session.input);
		for (std::size_t at = 0; at < session.out.size(); ++at) {
			std::string wrong = session.out;
			wrong[at] = wrong[at] == 'x' ? 'y' : 'x';
			const std::string said = check_transcript(session.input, wrong);
			ASSERT_NE(said.find("differs at byte " + std::to_string(at) + " "),
				  std::string::npos)
				<< "byte " << at << ": " << said;
		}
	}
}

TEST(TranscriptCheck, RefusesATranscriptCutShortOrRunningOn)
{
	for (const known_transcript &session : known_transcripts()) {
		SCOPED_TRACE(session.input);
		EXPECT_NE(check_transcript(session.input, session.out.substr(1)), "");
		EXPECT_NE(check_transcript(session.input,
					   session.out.substr(0, session.out.size() - 1)),
			  "");
		EXPECT_NE(check_transcript(session.input, session.out + "\n"), "");
	}
}

// A difference is told by the read whose answer holds it, the input shown
// as a string literal would write it.
TEST(TranscriptCheck, NamesTheReadWhoseAnswerDiffers)
{
	using namespace std::string_literals;
	const std::string listed = title_screen + heading("1234") + listing_1234 + prompt_block;
	const struct {
		std::string input, out, named;
	} cases[] = {
		// q answered as 0 would be.
		{"1234\nq\n0\n", listed + exit_text,
		 "byte " + std::to_string(listed.size() + 1) + " of " +
			 std::to_string(listed.size() + 1) + " (expected " +
			 std::to_string(listed.size() + prompt_block.size() + 1) +
			 "), in the answer to \"q\\n\" at the later prompt (input byte 5)"},
		{"1234\n-", listed + prompt_block,
		 "in the answer to the end of the input after \"-\" at the later prompt"},
		{"\t\0\377\n"s, title_screen + exit_text,
		 "in the answer to \"\\000\\377\\n\" at the first prompt (input byte 1)"},
		{"\"\\\n", title_screen + exit_text, "in the answer to \"\\\"\\\\\\n\""},
		{"", "\fTetradiX", "in the title screen before the first entry"},
	};
	for (const auto &session : cases) {
		const std::string said = check_transcript(session.input, session.out);
		EXPECT_NE(said.find(session.named), std::string::npos) << said;
	}
}

// Both layouts put together from the frame, with '|' where each flush
// writes: the pieces in order, each row with its ends, the count and its
// plural in the total line. The frame itself is written once, above these.
TEST(ExpectedText, ListingsAreTheFrameAroundTheRowsInFourFlushes)
{
	EXPECT_EQ(total_line(6), total_words + "s : 6");
	EXPECT_EQ(total_line(1), total_words + " : 1");
	const std::string &end = arrangement_end;
	EXPECT_EQ(general_listing(rows_1221, "|"),
		  listing_start + "|" + "1122" + end + "2211" + end + "1221" + end + row_end +
			  "2112" + end + "1212" + end + "2121" + end + row_end + rows_end + "|" +
			  total_line(6) + total_end + "|" + listing_end + "|");
	EXPECT_EQ(allsame_listing("1111", "|"), listing_start + "|" + allsame_start + "1111" +
							allsame_end + "|" + total_line(1) +
							total_end + "|" + listing_end + "|");
}

// The model of each class's order against the listings worked out by hand.
TEST(ArrangementModel, GivesTheListingsWorkedOutByHand)
{
	EXPECT_EQ(expected_listing(digits_of(1234)), listing_1234);
	EXPECT_EQ(expected_listing(digits_of(1123)), listing_1123);
	EXPECT_EQ(expected_listing(digits_of(1221)), listing_1221);
	EXPECT_EQ(expected_listing(digits_of(12)), listing_12);
	EXPECT_EQ(expected_listing(digits_of(-5)), listing_minus_5);
	EXPECT_EQ(expected_listing(digits_of(0)), listing_0);
}

// The two oracles of a listing, worked out apart, agree on every entry.
TEST(ListingCheck, AcceptsTheModelsListingOfEveryEntry)
{
	for (std::int32_t entry = -9999; entry <= 9999; ++entry) {
		std::size_t count = 0;
		ASSERT_EQ(check_listing(digits_of(entry), expected_listing(digits_of(entry)),
					count),
			  "")
			<< entry;
	}
}

struct wrong_listing {
	const char *name;
	std::int32_t entry;
	// Nothing when the case could not be made from the listing it changes.
	std::optional<std::string> text;
	const char *said;  // the start of what the check says
};

void PrintTo(const wrong_listing &wrong, std::ostream *os)
{
	*os << wrong.name;
}

// The pieces of a listing with its total line put in place of the true one.
std::string with_total_line(write_pieces listing, const std::string &line)
{
	listing.at(2) = line + total_end;
	return joined(listing);
}

// The pieces of a listing without the last few.
std::string without_last(write_pieces listing, std::size_t dropped)
{
	listing.resize(listing.size() - std::min(dropped, listing.size()));
	return joined(listing);
}

listing_rows with_one_changed(listing_rows rows, const std::string &arrangement)
{
	rows.back().back() = arrangement;
	return rows;
}

listing_rows with_first_row_twice(listing_rows rows)
{
	rows.push_back(rows.front());
	return rows;
}

class ListingCheck : public ::testing::TestWithParam<wrong_listing> {};

TEST_P(ListingCheck, RefusesAWrongListing)
{
	const wrong_listing &wrong = GetParam();
	ASSERT_TRUE(wrong.text) << "the case could not be made from its listing";
	std::size_t count = 0;
	const std::string said = check_listing(digits_of(wrong.entry), *wrong.text, count);
	EXPECT_EQ(said.rfind(wrong.said, 0), 0u) << said;
}

INSTANTIATE_TEST_SUITE_P(
	Verdicts, ListingCheck,
	::testing::Values(
		wrong_listing{"RowsOfFourForTwentyFour", 1234,
			      general_listing(in_rows(all_of(rows_1234), 4)), "row of 4"},
		wrong_listing{"RowsOfSixForTwelve", 1123,
			      general_listing(in_rows(all_of(rows_1123), 6)), "row of 6"},
		wrong_listing{"RowsOfTwoForSix", 1221,
			      general_listing(in_rows(all_of(rows_1221), 2)), "row of 2"},
		wrong_listing{"ACountOneShort", 1234,
			      with_total_line(general_listing_pieces(rows_1234),
					      total_words + "s : 23"),
			      "wrong total line"},
		wrong_listing{"ThePluralForOne", 0,
			      with_total_line(allsame_listing_pieces("0000"),
					      total_words + "s : 1"),
			      "wrong total line"},
		wrong_listing{"TheSingularForMany", 1221,
			      with_total_line(general_listing_pieces(rows_1221),
					      total_words + " : 6"),
			      "wrong total line"},
		wrong_listing{"OneArrangementTwice", 1234,
			      general_listing(with_one_changed(rows_1234, "1234")),
			      "not each distinct arrangement once"},
		wrong_listing{"ARowTwice", 1234, general_listing(with_first_row_twice(rows_1234)),
			      "not each distinct arrangement once"},
		wrong_listing{"ADigitNotGiven", 1123,
			      general_listing(with_one_changed(rows_1123, "2319")),
			      "not each distinct arrangement once"},
		wrong_listing{"TheGeneralLayoutForOne", 0, general_listing({{"0000"}}),
			      "wrong layout"},
		wrong_listing{"TheAllSameLayoutForMany", 1234, allsame_listing("1234"), "row of 1"},
		wrong_listing{"NoClosingLineEnd", 1234,
			      without_last(general_listing_pieces(rows_1234), 1),
			      "does not end with a line end"},
		wrong_listing{"ALineAfterTheTotal", 1234,
			      with_total_line(general_listing_pieces(rows_1234),
					      total_line(24) + total_end + "x"),
			      "wrong total line"},
		wrong_listing{"NoLineEndBeforeTheRows", 1234,
			      listing_1234.substr(listing_start.size()),
			      "does not start with its line end"},
		wrong_listing{"NoLineEndAfterTheRows", 1234,
			      general_listing_start(rows_1234) + total_line(24) + total_end +
				      listing_end,
			      // Taken for the last row's end cut short.
			      "bad row"},
		wrong_listing{"NoTotalLine", 1234,
			      general_listing_start(rows_1234) + rows_end + total_end + listing_end,
			      "no total line"},
		wrong_listing{"ARowEndCutShort", 1123,
			      with_first_replaced(listing_1123, row_end, row_end.substr(1)),
			      "bad row"},
		wrong_listing{"NoTabAfterAnArrangement", 1123,
			      with_first_replaced(listing_1123, "2311" + arrangement_end, "2311"),
			      "bad row"},
		wrong_listing{"AllSameWithoutItsLayout", 0,
			      with_first_replaced(listing_0, allsame_end, rows_end),
			      "bad all-same layout"}),
	[](const auto &info) { return std::string(info.param.name); });

// Statuses as waitpid gives them, of children that end each way.
int status_of(const std::function<void()> &child)
{
	const pid_t pid = fork();
	if (pid < 0)
		throw std::runtime_error("fork");
	if (pid == 0) {
		child();
		_exit(99);
	}
	int status = 0;
	if (waitpid(pid, &status, WUNTRACED) != pid)
		throw std::runtime_error("waitpid");
	if (WIFSTOPPED(status)) {
		kill(pid, SIGKILL);
		waitpid(pid, nullptr, 0);
	}
	return status;
}

// An end by a signal at its default action, without a core file.
void end_by(int signal_number)
{
	signal(signal_number, SIG_DFL);
	sigset_t only;
	sigemptyset(&only);
	sigaddset(&only, signal_number);
	sigprocmask(SIG_UNBLOCK, &only, nullptr);
	raise(signal_number);
}

TEST(ExitStatus, EachSaysYesToItsOwnStatusAndNoToAnyOther)
{
	const int exited_0 = status_of([] { _exit(0); });
	const int exited_3 = status_of([] { _exit(3); });
	const int by_term = status_of([] { end_by(SIGTERM); });
	const int by_int = status_of([] { end_by(SIGINT); });
	const int stopped = status_of([] { raise(SIGSTOP); });
	ASSERT_TRUE(WIFSTOPPED(stopped));

	struct {
		const char *name;
		int status;
		int code;           // -1: it did not exit
		int signal_number;  // 0: no signal ended it
	} const statuses[] = {
		{"exited 0", exited_0, 0, 0},      {"exited 3", exited_3, 3, 0},
		{"SIGTERM", by_term, -1, SIGTERM}, {"SIGINT", by_int, -1, SIGINT},
		{"stopped", stopped, -1, 0},
	};
	for (const auto &given : statuses) {
		SCOPED_TRACE(given.name);
		EXPECT_EQ(exit_code(given.status), given.code);
		for (int code : {0, 1, 3})
			EXPECT_EQ(exited_with(given.status, code), code == given.code) << code;
		// A signal's number is no exit code, nor the other way round.
		for (int signal_number : {SIGINT, SIGTERM, SIGSTOP, 3})
			EXPECT_EQ(ended_by(given.status, signal_number),
				  signal_number == given.signal_number)
				<< signal_number;
		EXPECT_EQ(exited_with(std::optional<int>(given.status), 3), given.code == 3);
		EXPECT_EQ(ended_by(std::optional<int>(given.status), SIGTERM),
			  given.signal_number == SIGTERM);
	}
	// A status that never came is neither.
	EXPECT_FALSE(exited_with(std::optional<int>(), 0));
	EXPECT_FALSE(ended_by(std::optional<int>(), SIGTERM));
}

// A terminal's settings as a new pseudo-terminal has them.
termios fresh_settings()
{
	int master = -1, slave = -1;
	if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
		throw std::runtime_error("openpty");
	termios settings{};
	const bool got = tcgetattr(slave, &settings) == 0;
	close(slave);
	close(master);
	if (!got)
		throw std::runtime_error("tcgetattr");
	return settings;
}

speed_t another_speed(speed_t speed)
{
	return speed == B9600 ? B19200 : B9600;
}

struct settings_change {
	const char *name;
	std::function<void(termios &)> make;
};

void PrintTo(const settings_change &change, std::ostream *os)
{
	*os << change.name;
}

class SameSettings : public ::testing::TestWithParam<settings_change> {};

TEST_P(SameSettings, SeesTheChange)
{
	const termios before = fresh_settings();
	termios after = before;
	GetParam().make(after);
	EXPECT_FALSE(same_settings(before, after));
	EXPECT_FALSE(same_settings(after, before));
}

INSTANTIATE_TEST_SUITE_P(
	Verdicts, SameSettings,
	::testing::Values(settings_change{"InputFlag", [](termios &t) { t.c_iflag ^= ICRNL; }},
			  settings_change{"OutputFlag", [](termios &t) { t.c_oflag ^= OPOST; }},
			  settings_change{"ControlFlag", [](termios &t) { t.c_cflag ^= CSTOPB; }},
			  // The pause's own changes, each alone.
			  settings_change{"Canonical", [](termios &t) { t.c_lflag ^= ICANON; }},
			  settings_change{"Echo", [](termios &t) { t.c_lflag ^= ECHO; }},
			  settings_change{"Signals", [](termios &t) { t.c_lflag ^= ISIG; }},
			  settings_change{"Minimum", [](termios &t) { t.c_cc[VMIN] ^= 1; }},
			  settings_change{"Time", [](termios &t) { t.c_cc[VTIME] ^= 1; }},
			  // On Linux the speeds are bits of the control flags too.
			  settings_change{"InputSpeed",
					  [](termios &t) {
						  cfsetispeed(&t, another_speed(cfgetispeed(&t)));
					  }},
			  settings_change{"OutputSpeed",
					  [](termios &t) {
						  cfsetospeed(&t, another_speed(cfgetospeed(&t)));
					  }}),
	[](const auto &info) { return std::string(info.param.name); });

TEST(SameSettings, SeesAChangeOfAnyControlCharacter)
{
	const termios before = fresh_settings();
	for (std::size_t at = 0; at < NCCS; ++at) {
		termios after = before;
		after.c_cc[at] ^= 0x40;
		EXPECT_FALSE(same_settings(before, after)) << "c_cc[" << at << "]";
	}
}

TEST(SameSettings, TakesEqualSettingsAsTheSame)
{
	const termios before = fresh_settings();
	const termios copy = before;
	EXPECT_TRUE(same_settings(before, copy));
	EXPECT_TRUE(same_settings(before, fresh_settings()));
}

TEST(TextSearch, CountsEachOccurrenceOnceWithoutOverlap)
{
	EXPECT_EQ(occurrences("", "ab"), 0u);
	EXPECT_EQ(occurrences("xyz", "ab"), 0u);
	EXPECT_EQ(occurrences("ab", "ab"), 1u);
	EXPECT_EQ(occurrences("abxab", "ab"), 2u);
	EXPECT_EQ(occurrences("aaaa", "aa"), 2u);
	EXPECT_EQ(occurrences("aaa", "aa"), 1u);
	EXPECT_EQ(prompts(title_screen + prompt_block + prompt_block), 3u);
	EXPECT_EQ(prompts(title_screen), 1u);
	EXPECT_EQ(prompts("Enter a 4 digit number :"), 0u);
}

TEST(TextSearch, MatchesARowWholeOrByItsEnds)
{
	const std::vector<std::string> row = {"1234", "1243", "1324", "1342"};
	struct {
		std::vector<std::string> given;
		bool matches;
	} const cases[] = {
		{{"1234", "1243", "1324", "1342"}, true},
		{{"1234", "...", "1342"}, true},
		{{"1234", "1243", "...", "1342"}, true},
		{{"...", "1342"}, true},
		{{"1234", "..."}, true},
		{{"1234", "1243", "1324"}, false},
		{{"1234", "1243", "1342", "1324"}, false},
		{{"1243", "...", "1342"}, false},
		{{"1234", "...", "1324"}, false},
		// The mark stands for at least one arrangement.
		{{"1234", "1243", "...", "1324", "1342"}, false},
		{{"1234", "1243", "1324", "1342", "..."}, false},
	};
	for (const auto &given : cases) {
		SCOPED_TRACE(::testing::PrintToString(given.given));
		EXPECT_EQ(row_matches(given.given, row, "..."), given.matches);
	}
}

TEST(TextSearch, ReadsTheRowsOfAListingInATranscript)
{
	const std::string out = title_screen + heading("1123") + listing_1123 + prompt_block;
	EXPECT_EQ(listing_rows_in(out, "1123"), std::optional<listing_rows>(rows_1123));
	EXPECT_EQ(listing_rows_in(out, "1234"), std::nullopt);
	EXPECT_EQ(listing_rows_in(title_screen, "1123"), std::nullopt);
	EXPECT_EQ(rows_of("1 2 / 3 4"), (listing_rows{{"1", "2"}, {"3", "4"}}));
}

TEST(TypedApart, MayLeaveOnlyWhatAStretchedGapAllows)
{
	typed_apart typed;
	EXPECT_TRUE(may_be_left(typed, 0));
	EXPECT_FALSE(may_be_left(typed, 1));
	typed.may_be_left.push_back(3);
	EXPECT_TRUE(may_be_left(typed, 0));
	EXPECT_TRUE(may_be_left(typed, 3));
	EXPECT_FALSE(may_be_left(typed, 1));
	EXPECT_FALSE(may_be_left(typed, 2));
}

// The screen after the pause's message: the line end, and the echo of no
// byte but those left over, in the order they were typed.
TEST(TypedApart, AfterThePauseOnlyTheLeftBytesAreEchoedAroundTheLineEnd)
{
	termios settings{};
	settings.c_lflag = ECHO | ECHOCTL;
	const std::string arrow = "\x1b[A";
	struct {
		const char *shown;
		int left;
		bool may;
	} cases[] = {
		{"\r\n", 0, true},      {"", 0, false},           {"\r\n\r\n", 0, false},
		{"^[[A\r\n", 0, false}, {"[A\r\n", 0, false},     {"\r\n", 2, true},
		{"[A\r\n", 2, true},    {"[\r\nA", 2, true},      {"\r\n[A", 2, true},
		{"A\r\n", 2, true},     {"\r\n[", 2, true},       {"[A", 2, false},
		{"A[\r\n", 2, false},   {"^[[A\r\n", 2, false},   {"[AA\r\n", 2, false},
		{"^[[A\r\n", 3, true},  {"\x1b[A\r\n", 3, false}, {"\r\n", 4, false},
	};
	for (const auto &given : cases) {
		SCOPED_TRACE(::testing::PrintToString(given.shown) + " with " +
			     std::to_string(given.left) + " left");
		EXPECT_EQ(may_follow_the_pause(given.shown, arrow, given.left, settings),
			  given.may);
	}
	settings.c_lflag = ECHO;
	EXPECT_TRUE(may_follow_the_pause("\x1b[A\r\n", arrow, 3, settings));
	EXPECT_FALSE(may_follow_the_pause("^[[A\r\n", arrow, 3, settings));
}

TEST(Deadline, SaysYesOnlyToAConditionThatComesToHold)
{
	int asked = 0;
	EXPECT_TRUE(eventually([&] { return ++asked == 3; }, 5000, [] {}));
	EXPECT_EQ(asked, 3);
	const auto start = std::chrono::steady_clock::now();
	EXPECT_FALSE(eventually([] { return false; }, 100));
	EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
}

}  // namespace
}  // namespace tetradix::testing
