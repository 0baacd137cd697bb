// The program at a real (pseudo-)terminal: what only a terminal shows.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "crlf.h"
#include "deadline.h"
#include "descriptors.h"
#include "dialogue_writes.h"
#include "exit_status.h"
#include "expected_text.h"
#include "file_text.h"
#include "output.h"
#include "program_command.h"
#include "pty_session.h"
#include "session_steps.h"
#include "temporary_files.h"
#include "tmux_pane.h"
#include "typed_apart.h"

namespace tetradix::testing {
namespace {

const std::string clear_sequence = "\x1b[H\x1b[2J\x1b[3J";

// A screen as the terminal shows it after its clear: each line end CR LF.
std::string after_the_clear(const std::string &screen)
{
	return with_crlf(screen.substr(clear.size()));
}

std::vector<std::string> split_at(const std::string &text, const std::string &separator)
{
	std::vector<std::string> pieces;
	std::size_t from = 0;
	for (std::size_t at; (at = text.find(separator, from)) != std::string::npos;
	     from = at + separator.size())
		pieces.push_back(text.substr(from, at - from));
	pieces.push_back(text.substr(from));
	return pieces;
}

// A new file for standard output, removed at the end of the test.
class output_file {
public:
	output_file() : fd_(file_.opened(O_RDWR)) {}
	~output_file() { close(fd_); }
	output_file(const output_file &) = delete;
	output_file &operator=(const output_file &) = delete;

	// The program's output to it, the rest of the setup as given.
	program_start setup(program_start given = built_program()) const
	{
		given.out = fd_;
		return given;
	}
	std::string text() const
	{
		lseek(fd_, 0, SEEK_SET);
		return read_to_end(fd_);
	}

private:
	const temporary_file file_{"output"};
	const int fd_;
};

// What a session of 1234 and 0 writes when standard output is a file.
const std::string file_transcript = title_screen + heading("1234") + listing_1234 + prompt_block +
				    exit_text + pause_text + "\n";

TEST(Terminal, ClearsTheScreenForEachNewScreenOnly)
{
	pty_session terminal;
	enter(terminal, first_prompt, "10000");
	enter(terminal, first_prompt, "1234");
	enter(terminal, later_prompt, "99999");
	enter(terminal, later_prompt, "0");
	ASSERT_TRUE(terminal.wait_for(pause_text));
	ASSERT_TRUE(terminal.wait_for_pause_mode(true));
	terminal.type("x");
	ASSERT_TRUE(exited_with(terminal.next_status(), 0));

	// Two title screens and one listing screen; the refusal at the later
	// prompt and the exit clear nothing.
	const std::vector<std::string> screens = split_at(terminal.screen(), clear_sequence);
	ASSERT_EQ(screens.size(), 4u) << terminal.screen();
	EXPECT_EQ(screens[0], "");
	EXPECT_EQ(screens[1], after_the_clear(title_screen) + "10000\r\n");
	EXPECT_EQ(screens[2], after_the_clear(title_screen) + "1234\r\n");
	EXPECT_EQ(screens[3].rfind(after_the_clear(heading("1234") + listing_1234 + prompt_block),
				   0),
		  0u)
		<< screens[3];
	EXPECT_EQ(terminal.screen().find('\f'), std::string::npos);
}

program_start with_term(std::optional<std::string> term)
{
	program_start setup = built_program();
	setup.term = std::move(term);
	return setup;
}

// Each terminal is cleared in its own language: byte for byte what the
// system's clear writes for it, under each TERM, the scrollback too where
// the entry can clear it (E3: xterm's, not screen's or vt100's).
// tetradix(1), DESCRIPTION and ENVIRONMENT (TERM).
class ClearAsClearDoes : public ::testing::TestWithParam<const char *> {};

TEST_P(ClearAsClearDoes, ForItsTerminalType)
{
	program_start clear_itself;
	clear_itself.term = GetParam();
	clear_itself.program = "clear";
	clear_itself.reference = true;
	pty_session reference(clear_itself);
	ASSERT_TRUE(exited_with(reference.next_status(), 0));
	ASSERT_NE(reference.screen(), "");
	EXPECT_EQ(clear_under(with_term(GetParam())), reference.screen());
}

INSTANTIATE_TEST_SUITE_P(Terminal, ClearAsClearDoes,
			 ::testing::Values("xterm-256color", "xterm", "linux", "screen",
					   "tmux-256color", "vt100", "rxvt-unicode", "ansi"),
			 [](const auto &info) {
				 std::string name = info.param;
				 for (char &ch : name)
					 if (ch == '-')
						 ch = '_';
				 return name;
			 });

// A terminal type of the test's own, compiled by tic into a folder of its
// own, which TERMINFO names to whatever the session runs.
class own_terminfo {
public:
	explicit own_terminfo(const std::string &clear)
	{
		const std::string source = folder_.path("padded.src");
		std::ofstream(source)
			<< "padded|a clear padded for each line,\n\tclear=" << clear << ",\n";
		if (std::system(
			    ("tic -o " + shell_quoted(folder_.path()) + " " + shell_quoted(source))
				    .c_str()) != 0)
			throw std::runtime_error("tic " + source);
	}
	own_terminfo(const own_terminfo &) = delete;
	own_terminfo &operator=(const own_terminfo &) = delete;

	// The start run under the terminal type, told where to find it.
	program_start running(program_start start) const
	{
		std::vector<std::string> arguments{"TERMINFO=" + folder_.path()};
		const std::vector<std::string> command = command_line(start);
		arguments.insert(arguments.end(), command.begin(), command.end());
		start.program = "env";
		start.arguments = std::move(arguments);
		start.launcher.clear();
		start.term = "padded";
		return start;
	}

private:
	const temporary_folder folder_{"terminfo"};
};

// Padding given per line affected (`$<N*>`): clear(1) pads for each of the
// screen's lines, in pad bytes as many as the terminal's speed sends in that
// time, and so must the program. The type is found only in the folder that
// TERMINFO names. tetradix(1), ENVIRONMENT (TERMINFO).
struct padded_clear {
	const char *name;
	const char *clear;
	bool longer_than_the_output_buffer;
	bool input_a_pipe = false;
	unsigned short rows = 50;
};

void PrintTo(const padded_clear &padded, std::ostream *os)
{
	*os << padded.name;
}

class PaddedClear : public ::testing::TestWithParam<padded_clear> {};

TEST_P(PaddedClear, IsWhatClearWrites)
{
	const own_terminfo terminfo(GetParam().clear);
	// The title after it, as the program writes it after its clear.
	program_start clear_itself;
	clear_itself.program = "sh";
	clear_itself.reference = true;
	clear_itself.arguments = {"-c", "clear && echo " + shell_quoted(title)};
	program_start program = built_program();
	for (program_start *start : {&clear_itself, &program}) {
		start->terminal_rows = GetParam().rows;
		if (GetParam().input_a_pipe)
			start->piped_input.emplace("");
	}
	const std::string reference = clear_under(terminfo.running(clear_itself));
	// Padded for each line: at least a pad byte for each.
	ASSERT_GT(reference.size(), GetParam().rows);
	if (GetParam().longer_than_the_output_buffer) {
		ASSERT_GT(reference.size(), output_capacity);
	}
	// Mostly pad bytes: their count says how they differ.
	const std::string shown = clear_under(terminfo.running(program));
	EXPECT_EQ(shown.size(), reference.size());
	EXPECT_TRUE(shown == reference);
}

INSTANTIATE_TEST_SUITE_P(
	Terminal, PaddedClear,
	::testing::Values(padded_clear{"FiveMsPerLine", "\\E[H\\E[2J$<5*>", false},
			  // Goes out as the buffer fills, and the rest at the flush.
			  padded_clear{"LongerThanTheOutputBuffer", "\\E[H\\E[2J$<1000*>", true},
			  // The lines and the speed are those of the terminal that is
			  // cleared, whatever standard input is.
			  padded_clear{"InputAPipe", "\\E[H\\E[2J$<5*>", false, true, 300}),
	[](const auto &info) { return std::string(info.param.name); });

// The clear goes out in one write call, as each flush does where the system
// takes it whole, as a terminal does: however long its padding, the
// terminal gets it at once.
TEST(WriteCalls, ALongPaddedClearIsOneWrite)
{
	const own_terminfo terminfo("\\E[H\\E[2J$<5*>");
	const unsigned short rows = 300;
	program_start clear_itself;
	clear_itself.program = "sh";
	clear_itself.reference = true;
	clear_itself.arguments = {"-c", "clear && echo " + shell_quoted(title)};
	clear_itself.terminal_rows = rows;
	const std::string reference = clear_under(terminfo.running(clear_itself));
	ASSERT_GT(reference.size(), rows) << "not padded for each line";

	// Of this test process alone: tests may run side by side.
	const std::string log =
		::testing::TempDir() + "tetradix-write-log-" + std::to_string(getpid());
	program_start logged = with_library(TETRADIX_WRITE_LOG, "TETRADIX_WRITE_LOG", log);
	logged.terminal_rows = rows;
	{
		pty_session terminal(terminfo.running(logged));
		// Each call is logged before it is made.
		ASSERT_TRUE(terminal.wait_for(title)) << terminal.screen();
	}
	const std::optional<std::string> calls = file_text(log);
	std::remove(log.c_str());
	ASSERT_TRUE(calls) << "nothing logged";
	const std::vector<std::string> pieces = split_pieces(*calls);
	std::size_t before_the_title = 0;
	while (before_the_title < pieces.size() &&
	       pieces[before_the_title].find(title) == std::string::npos)
		++before_the_title;
	EXPECT_EQ(before_the_title, 1u) << "write calls before the title";
	ASSERT_FALSE(pieces.empty());
	EXPECT_EQ(pieces[0].size(), reference.size());
	EXPECT_TRUE(pieces[0] == reference);
}

// A terminal that cannot be cleared (TERM unset, unknown or dumb) gets a
// form feed, with no complaint. tetradix(1), DESCRIPTION.
TEST(Terminal, ThatCannotBeClearedGetsAFormFeed)
{
	for (const std::optional<std::string> &term :
	     {std::optional<std::string>("dumb"), std::optional<std::string>("no-such-terminal"),
	      std::optional<std::string>()}) {
		SCOPED_TRACE(term.value_or("unset"));
		EXPECT_EQ(clear_under(with_term(term)), "\f");
	}
}

// Only the stream that is the terminal gets what a terminal gets: output to a
// file has form feeds for clears and the pause still waits on the terminal;
// input from a pipe has no pause, while the terminal is cleared.
TEST(MixedStreams, InputATerminalOutputAFile)
{
	const output_file file;
	pty_session terminal(file.setup());
	// The prompts go to the file, so type without waiting for them.
	terminal.type("1234\r0\r");
	ASSERT_TRUE(terminal.wait_for_pause_mode(true));
	EXPECT_FALSE(terminal.next_status(300)) << "the pause must wait for its key";
	terminal.type("x");
	ASSERT_TRUE(exited_with(terminal.next_status(), 0));
	EXPECT_TRUE(same_settings(terminal.settings(), terminal.settings_before()));

	EXPECT_EQ(file.text(), file_transcript);
}

// With standard input not a terminal, the pause writes nothing and does not
// wait, though standard output is the terminal; no example at a pipe can
// show that. tetradix(1), DESCRIPTION.
TEST(MixedStreams, InputAPipeOutputATerminal)
{
	program_start setup = built_program();
	setup.piped_input.emplace("1234\n0\n");
	pty_session terminal(setup);
	ASSERT_TRUE(exited_with(terminal.next_status(), 0)) << "no key was typed";
	const std::vector<std::string> screens = split_at(terminal.screen(), clear_sequence);
	ASSERT_EQ(screens.size(), 3u) << terminal.screen();
	EXPECT_EQ(screens[1], after_the_clear(title_screen));
	EXPECT_EQ(screens[2].rfind(after_the_clear(heading("1234") + listing_1234), 0), 0u)
		<< screens[2];
	EXPECT_EQ(terminal.screen().find('\f'), std::string::npos);
	EXPECT_EQ(terminal.screen().find(pause_text), std::string::npos);
}

// A key as its bytes reach the terminal: pieces typed a few milliseconds
// apart, as over a slow link.
struct key_bytes {
	const char *name;
	std::vector<std::string> pieces;
	int gap_ms = 5;  // after the program has taken the piece before
};

void PrintTo(const key_bytes &key, std::ostream *os)
{
	*os << key.name;
}

// The pause at a terminal waits for a key, without Enter and without echo;
// a key's bytes that come within the window (a tenth of a second of the
// one before) count as one, and none is left for the shell; the terminal
// is put back as found. tetradix(1), DESCRIPTION. The pause still waits
// with nothing typed, takes the key's bytes, echoes none, and leaves the
// settings as found.
class PauseKey : public ::testing::TestWithParam<key_bytes> {};

TEST_P(PauseKey, IsTakenWholeWithoutEnterAndTheSettingsComeBack)
{
	pty_session terminal;
	ASSERT_NO_FATAL_FAILURE(reach_pause(terminal));
	// Still waiting, although nothing more is typed for a while.
	EXPECT_FALSE(terminal.next_status(300));

	const typed_apart typed = type_apart(terminal, GetParam().pieces,
					     std::chrono::milliseconds(GetParam().gap_ms));
	ASSERT_TRUE(typed.each_read);
	ASSERT_TRUE(exited_with(terminal.next_status(), 0)) << terminal.screen();
	EXPECT_TRUE(same_settings(terminal.settings(), terminal.settings_before()));
	const int left = left_for_the_shell(terminal, typed);
	EXPECT_TRUE(may_be_left(typed, left))
		<< left << " bytes left over for the shell; gaps made: " << typed.gaps_made;
	// A byte left over is echoed once the settings are back; none taken is.
	const std::string &screen = terminal.screen();
	const std::size_t shown = screen.rfind(pause_text);
	ASSERT_NE(shown, std::string::npos) << screen;
	std::string typed_bytes;
	for (const std::string &piece : GetParam().pieces)
		typed_bytes += piece;
	const std::string after = screen.substr(shown + pause_text.size());
	EXPECT_TRUE(may_follow_the_pause(after, typed_bytes, left, terminal.settings_before()))
		<< ::testing::PrintToString(after) << " after the pause's message, with " << left
		<< " bytes left over; gaps made: " << typed.gaps_made;
}

INSTANTIATE_TEST_SUITE_P(
	Terminal, PauseKey,
	::testing::Values(key_bytes{"Letter", {"x"}}, key_bytes{"ArrowAtOnce", {"\x1b[A"}},
			  key_bytes{"ArrowInTwoPieces", {"\x1b", "[A"}},
			  key_bytes{"FunctionKeyByteByByte", {"\x1b", "[", "1", "5", "~"}},
			  // Well within the tenth of a second that joins a key's bytes.
			  key_bytes{"ArrowBytes40msApart", {"\x1b", "[", "A"}, 40}),
	[](const auto &info) { return std::string(info.param.name); });

// Ctrl-D at the start of a line is the end of input: the program ends as 0
// at the later prompt ends it, through the pause, which still waits for its
// key. tetradix(1), DESCRIPTION.
class EndOfInputAtTheTerminal : public ::testing::TestWithParam<bool> {};

TEST_P(EndOfInputAtTheTerminal, EndsAfterThePause)
{
	const bool at_later_prompt = GetParam();
	pty_session terminal;
	if (at_later_prompt)
		enter(terminal, first_prompt, "1234");
	ASSERT_TRUE(terminal.wait_for(at_later_prompt ? later_prompt : first_prompt));
	terminal.type("\x04");
	ASSERT_TRUE(terminal.wait_for(pause_text)) << terminal.screen();
	ASSERT_TRUE(terminal.wait_for_pause_mode(true));
	EXPECT_FALSE(terminal.next_status(200)) << "the pause must wait for its key";
	terminal.type("x");
	EXPECT_TRUE(exited_with(terminal.next_status(), 0));
	EXPECT_TRUE(same_settings(terminal.settings(), terminal.settings_before()));
}

INSTANTIATE_TEST_SUITE_P(Terminal, EndOfInputAtTheTerminal, ::testing::Bool(),
			 [](const auto &info) {
				 return std::string(info.param ? "AtTheLaterPrompt"
							       : "AtTheFirstPrompt");
			 });

// 1234 and Ctrl-D twice at the first prompt: the first Ctrl-D hands on the
// digits without a line end, the second is the end of input, which the
// reader meets while it looks for the number's end. The number is listed
// and the session goes straight to the pause; a reader that asked the
// terminal again would wait at the later prompt instead.
TEST(Terminal, EndOfInputRightAfterANumberListsItAndGoesStraightToThePause)
{
	pty_session terminal;
	ASSERT_TRUE(terminal.wait_for(first_prompt)) << terminal.screen();
	terminal.type("1234\x04");
	ASSERT_TRUE(terminal.wait_until_read());
	terminal.type("\x04");
	ASSERT_TRUE(terminal.wait_for(after_the_clear(heading("1234")))) << terminal.screen();
	ASSERT_TRUE(terminal.wait_for(later_prompt)) << terminal.screen();
	ASSERT_TRUE(terminal.wait_for(pause_text))
		<< "asked the terminal again after the end of input: " << terminal.screen();
	ASSERT_TRUE(terminal.wait_for_pause_mode(true));
	terminal.type("x");
	EXPECT_TRUE(exited_with(terminal.next_status(), 0)) << terminal.screen();
	EXPECT_TRUE(same_settings(terminal.settings(), terminal.settings_before()));
	EXPECT_EQ(terminal.unread_input(), 0);
}

// The upper end of the window that joins a key's bytes (tetradix(1),
// DESCRIPTION): a second key 0.3 s after the first is no part of it. The program has ended before
// it comes, and it is left for the shell. The gap itself is what is tested here. Under an emulator
// the program may stall for a few tenths of a second on a loaded machine before its
// tenth-of-a-second wait even begins, so the gap is longer there; still well under the second that
// would fail it.
const int gap_after_the_key_ms = launched() ? 600 : 300;
TEST(Terminal, AKeyThreeTenthsOfASecondAfterThePausesKeyIsLeftForTheShell)
{
	pty_session terminal;
	ASSERT_NO_FATAL_FAILURE(reach_pause(terminal));
	terminal.type("x");
	ASSERT_TRUE(terminal.wait_until_read());
	std::this_thread::sleep_for(std::chrono::milliseconds(gap_after_the_key_ms));
	terminal.type("y");
	ASSERT_TRUE(exited_with(terminal.next_status(), 0)) << terminal.screen();
	EXPECT_TRUE(same_settings(terminal.settings(), terminal.settings_before()));
	// A byte typed reaches the terminal's input a moment later; the pause,
	// had it taken it, would have ended only after it.
	EXPECT_TRUE(eventually([&] { return terminal.unread_input() == 1; }))
		<< "the second key was taken by the pause";
}

// Ctrl-Z between two bytes of one key, over a slow link: the rest of the
// key, typed while the program is stopped, is still taken with it after fg,
// and none of it is left for the shell.
TEST(Terminal, AStopBetweenTheBytesOfAKeyLeavesNoneOfItForTheShell)
{
	pty_session terminal;
	ASSERT_NO_FATAL_FAILURE(reach_pause(terminal));
	const auto typing = std::chrono::steady_clock::now();
	terminal.type("\x1b");
	ASSERT_TRUE(terminal.wait_until_read());
	// Into the program's wait for the rest, past the read's return.
	std::this_thread::sleep_for(std::chrono::milliseconds(30));
	terminal.type("\x1a");
	const auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(
		std::chrono::steady_clock::now() - typing);
	const std::optional<int> status = terminal.next_status();
	ASSERT_TRUE(status);
	if (!WIFSTOPPED(*status)) {
		// Only a Ctrl-Z that the machine delayed past the window may come
		// after the key.
		ASSERT_GE(gap, key_window) << "ended, not stopped";
		GTEST_SKIP() << "Ctrl-Z came " << gap.count() << " ms after the key's first byte";
	}
	terminal.type("[A");
	terminal.resume();
	ASSERT_TRUE(exited_with(terminal.next_status(), 0)) << terminal.screen();
	EXPECT_TRUE(same_settings(terminal.settings(), terminal.settings_before()));
	EXPECT_EQ(terminal.unread_input(), 0) << "left over for the shell";
}

TEST(Terminal, AKeyTypedAheadOfThePauseEndsIt)
{
	pty_session terminal;
	enter(terminal, first_prompt, "1234");
	ASSERT_TRUE(terminal.wait_for(later_prompt));
	terminal.type("0\rx");
	ASSERT_TRUE(exited_with(terminal.next_status(), 0)) << terminal.screen();
	EXPECT_TRUE(same_settings(terminal.settings(), terminal.settings_before()));
}

TEST(Terminal, CtrlCDuringThePauseEndsTheProgramWithTheSettingsRestored)
{
	pty_session terminal;
	ASSERT_NO_FATAL_FAILURE(reach_pause(terminal));
	terminal.type("\x03");
	EXPECT_TRUE(ended_by(terminal.next_status(), SIGINT));
	EXPECT_TRUE(same_settings(terminal.settings(), terminal.settings_before()));
}

// A signal that ends programs by default (SIGTERM, SIGINT from Ctrl-C ...)
// puts the terminal back, and then ends the program by that same signal.
// tetradix(1), DESCRIPTION.
class EndingSignal : public ::testing::TestWithParam<int> {};

TEST_P(EndingSignal, DuringThePauseRestoresTheSettingsThenEndsByThatSignal)
{
	pty_session terminal;
	ASSERT_NO_FATAL_FAILURE(reach_pause(terminal));
	kill(terminal.program(), GetParam());
	EXPECT_TRUE(ended_by(terminal.next_status(), GetParam()));
	EXPECT_TRUE(same_settings(terminal.settings(), terminal.settings_before()));
}

// Every signal from 1 to the last real-time one, but those whose default
// action does not end the process, those that cannot be caught, and those
// the C library keeps for itself below SIGRTMIN: each ends the program,
// started with it at its default.
std::vector<int> signals_that_end_by_default()
{
	const int not_ending[] = {SIGKILL, SIGSTOP, SIGTSTP, SIGTTIN, SIGTTOU,
				  SIGCONT, SIGCHLD, SIGURG,  SIGWINCH};
	std::vector<int> ending;
	for (int signal_number = 1; signal_number <= SIGRTMAX; ++signal_number)
		if (std::find(std::begin(not_ending), std::end(not_ending), signal_number) ==
			    std::end(not_ending) &&
		    (signal_number < 32 || signal_number >= SIGRTMIN))
			ending.push_back(signal_number);
	return ending;
}

std::string signal_name(int signal_number)
{
	const char *const name = sigabbrev_np(signal_number);
	return name != nullptr ? name : "RT" + std::to_string(signal_number);
}

INSTANTIATE_TEST_SUITE_P(Terminal, EndingSignal, ::testing::ValuesIn(signals_that_end_by_default()),
			 [](const auto &info) { return signal_name(info.param); });

// Started with the signal ignored (nohup, a background job), the program
// leaves it ignored: the pause goes on and a key still ends it.
// tetradix(1), DESCRIPTION.
class IgnoredAtStart : public ::testing::TestWithParam<int> {};

TEST_P(IgnoredAtStart, StaysIgnoredDuringThePause)
{
	program_start setup = built_program();
	setup.ignored_signals = {GetParam()};
	pty_session terminal(setup);
	ASSERT_NO_FATAL_FAILURE(reach_pause(terminal));
	kill(terminal.program(), GetParam());
	EXPECT_FALSE(terminal.next_status(300)) << "ended by an ignored signal";
	terminal.type("x");
	EXPECT_TRUE(exited_with(terminal.next_status(), 0));
	EXPECT_TRUE(same_settings(terminal.settings(), terminal.settings_before()));
}

INSTANTIATE_TEST_SUITE_P(Terminal, IgnoredAtStart,
			 ::testing::Values(SIGHUP, SIGINT, SIGTERM, SIGTSTP),
			 [](const auto &info) { return signal_name(info.param); });

// SIGKILL cannot be caught: with no shell to put the terminal back, it
// stays in the pause's mode. tetradix(1), DESCRIPTION.
TEST(Terminal, SigkillLeavesThePausesMode)
{
	pty_session terminal;
	ASSERT_NO_FATAL_FAILURE(reach_pause(terminal));
	ASSERT_EQ(kill(terminal.program(), SIGKILL), 0);
	EXPECT_TRUE(ended_by(terminal.next_status(), SIGKILL));
	EXPECT_EQ(terminal.settings().c_lflag & (ICANON | ECHO), 0u) << "not the pause's mode";
	EXPECT_FALSE(same_settings(terminal.settings(), terminal.settings_before()));
}

// Stops the pausing program with Ctrl-Z and continues it as fg does, with
// the terminal as found while stopped and the pause's mode back after.
void stop_and_continue(pty_session &terminal)
{
	terminal.type("\x1a");
	const std::optional<int> stopped = terminal.next_status();
	ASSERT_TRUE(stopped && WIFSTOPPED(*stopped) && WSTOPSIG(*stopped) == SIGTSTP);
	EXPECT_TRUE(same_settings(terminal.settings(), terminal.settings_before()));
	terminal.resume();
	ASSERT_TRUE(terminal.wait_for_pause_mode(true));
	EXPECT_FALSE(terminal.next_status(200)) << "the pause must still wait for its key";
}

// Ctrl-Z at the pause: the terminal is put back before the program stops;
// after fg the pause's mode is back, its message shown again where
// standard output is the terminal, and it waits for its key.
// tetradix(1), DESCRIPTION.
TEST(Terminal, CtrlZDuringThePauseStopsWithTheSettingsRestoredAndPausesAgainOnContinuing)
{
	pty_session terminal;
	ASSERT_NO_FATAL_FAILURE(reach_pause(terminal));
	for (int stop = 1; stop <= 2; ++stop) {
		SCOPED_TRACE("stop " + std::to_string(stop));
		ASSERT_NO_FATAL_FAILURE(stop_and_continue(terminal));
		// Shown again from the start of its line.
		ASSERT_TRUE(terminal.wait_for("\r" + pause_text)) << terminal.screen();
	}
	terminal.type("q");
	EXPECT_TRUE(exited_with(terminal.next_status(), 0));
	EXPECT_TRUE(same_settings(terminal.settings(), terminal.settings_before()));
}

// Only a screen gets the message again: the file holds it once.
TEST(MixedStreams, CtrlZAndFgWithOutputAFile)
{
	const output_file file;
	pty_session terminal(file.setup());
	terminal.type("1234\r0\r");
	ASSERT_TRUE(terminal.wait_for_pause_mode(true));
	ASSERT_NO_FATAL_FAILURE(stop_and_continue(terminal));
	terminal.type("x");
	ASSERT_TRUE(exited_with(terminal.next_status(), 0));
	EXPECT_TRUE(same_settings(terminal.settings(), terminal.settings_before()));

	EXPECT_EQ(file.text(), file_transcript);
}

// Output that a file cannot take at the exit: reported at once with the
// reason of the write that failed, status 1, the terminal as found, and no
// wait behind a message that was never shown: the pause's message counts
// as output. tetradix(1), DESCRIPTION and EXIT STATUS.
struct lost_at_exit {
	const char *name;
	bool input_a_terminal;
	std::size_t taken;  // bytes of file_transcript the file takes
	bool waits_for_key;
};

void PrintTo(const lost_at_exit &lost, std::ostream *os)
{
	*os << lost.name;
}

const std::size_t before_exit = file_transcript.size() - 1 - pause_text.size() - exit_text.size();

program_start limited(const lost_at_exit &lost)
{
	program_start setup = built_program();
	setup.file_size_limit = lost.taken;
	if (!lost.input_a_terminal)
		setup.piped_input.emplace("1234\n0\n");
	return setup;
}

class LostAtExit : public ::testing::TestWithParam<lost_at_exit> {};

TEST_P(LostAtExit, IsReportedWithItsOwnReason)
{
	const lost_at_exit &lost = GetParam();
	const output_file file;
	pty_session terminal(file.setup(limited(lost)));
	if (lost.input_a_terminal)
		terminal.type("1234\r0\r");
	if (lost.waits_for_key) {
		ASSERT_TRUE(terminal.wait_for_pause_mode(true));
		EXPECT_FALSE(terminal.next_status(200)) << "the pause must wait for its key";
		terminal.type("x");
	}
	EXPECT_TRUE(exited_with(terminal.next_status(), 1)) << terminal.screen();
	EXPECT_TRUE(same_settings(terminal.settings(), terminal.settings_before()));
	const std::string report = std::string("tetradix: write error: ") + std::strerror(EFBIG);
	EXPECT_TRUE(terminal.wait_for(report + "\r\n")) << terminal.screen();
	EXPECT_EQ(occurrences(terminal.screen(), "tetradix:"), 1u) << terminal.screen();

	EXPECT_EQ(file.text(), file_transcript.substr(0, lost.taken));
}

INSTANTIATE_TEST_SUITE_P(
	FileSizeLimit, LostAtExit,
	::testing::Values(lost_at_exit{"LineEndBeforeThePause", true, before_exit, false},
			  lost_at_exit{"LineEndAtTheEndOfPipedInput", false, before_exit, false},
			  lost_at_exit{"ThePausesMessage", true, before_exit + 1, false},
			  lost_at_exit{"PartOfThePausesMessage", true, before_exit + 1 + 10, false},
			  lost_at_exit{"LineEndAfterTheKey", true, file_transcript.size() - 1,
				       true}),
	[](const auto &info) { return std::string(info.param.name); });

std::string last_line(const std::string &screen)
{
	std::string text = screen;
	while (!text.empty() && text.back() == '\n')
		text.pop_back();
	return text.substr(text.rfind('\n') + 1);
}

// Under a real job-control shell: after Ctrl-Z and fg, the shell's job lines
// stand above the pause, which shows its message again, once, on the last
// line; a key then ends the program as it would have before the stop.
TEST(JobControlShell, ThePauseIsShownAgainAfterFg)
{
	tmux_pane shell("PS1='$ ' TERM=xterm-256color exec bash --norc --noprofile -i\n");
	ASSERT_TRUE(shell.shows("$"));
	std::string program;
	for (const std::string &word : program_command())
		program += shell_quoted(word) + " ";
	shell.type("stty -g > before; " + program);
	shell.press("Enter");
	ASSERT_TRUE(shell.shows(shown_in_a_pane(first_prompt))) << shell.screen();
	shell.press("1 2 3 4 Enter");
	ASSERT_TRUE(shell.shows(shown_in_a_pane(later_prompt))) << shell.screen();
	shell.press("0 Enter");
	const std::string &message = shown_pause_text;
	ASSERT_TRUE(shell.shows(message)) << shell.screen();

	shell.press("C-z");
	ASSERT_TRUE(shell.shows("Stopped")) << shell.screen();
	shell.type("fg");
	shell.press("Enter");
	ASSERT_TRUE(shell.until([&](const std::string &shown) {
		return last_line(shown) == message;
	})) << shell.screen();
	EXPECT_EQ(occurrences(shell.screen(), message), 2u) << "once before the stop, once after";

	shell.type("x");
	ASSERT_TRUE(shell.until([](const std::string &shown) { return last_line(shown) == "$"; }))
		<< shell.screen();
	// Renamed into place, so that it is never seen half written.
	shell.type("echo status=$?; stty -g > after.new && mv after.new after");
	shell.press("Enter");
	ASSERT_TRUE(shell.shows("status=0")) << shell.screen();
	ASSERT_TRUE(eventually([&] { return file_text(shell.path("after")).has_value(); },
			       loaded_machine_ms));
	EXPECT_EQ(file_text(shell.path("before")), file_text(shell.path("after")));
}

}  // namespace
}  // namespace tetradix::testing
