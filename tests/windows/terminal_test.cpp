// tetradix.exe at a console: Wine draws a console program's console on the
// terminal it was started from, here a tmux pane, whose screen tmux reads
// back as a user would see it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "crlf.h"
#include "expected_text.h"
#include "file_text.h"
#include "program_command.h"
#include "tmux_pane.h"

namespace tetradix::testing {
namespace {

// The program in a tmux pane, run by a small script that keeps the
// terminal's settings from before and after, and the exit status; the
// files the test waits for are renamed into place, never seen half written.
class console_session : public tmux_pane {
public:
	// program_line: the shell command that runs the program; PROGRAM
	// and LAUNCHER are set for it.
	explicit console_session(const std::string &program_line)
	    : tmux_pane("LAUNCHER=" + shell_quoted(built_program().launcher) + "\n" +
			"PROGRAM=" + shell_quoted(built_program().program) + "\n" +
			// Wine takes a Ctrl-C to the whole process group.
			"trap : INT\n"
			"stty -g > before\n" +
			program_line + "\n" +
			"echo $? > status.new && mv status.new status\n"
			"stty -g > after.new && mv after.new after\n"
			"exec sleep 600\n")
	{
	}

	// Wine's console has taken over the terminal (and flushed what was
	// typed before): what is typed now reaches the program.
	bool console_ready()
	{
		const std::string ask = "stty -a -F " + terminal();
		return eventually(
			[&] { return output_of(ask).find("-icanon") != std::string::npos; });
	}

	// The exit status once the program has ended within the time, and
	// all it wrote is on the screen.
	std::optional<int> status(int timeout_ms = loaded_machine_ms)
	{
		std::optional<std::string> text;
		eventually([&] { return (text = file_text(path("status"))).has_value(); },
			   timeout_ms);
		if (!text || !drawn_to_the_end())
			return std::nullopt;
		return std::stoi(*text);
	}
	bool settings_as_before()
	{
		eventually([&] { return file_text(path("after")).has_value(); });
		return file_text(path("before")) == file_text(path("after"));
	}
};

const char *const run_at_console = "\"$LAUNCHER\" \"$PROGRAM\"";

// Each prompt is on the screen before anything is typed. A program that
// never draws its first prompt is reported with the processes then running,
// to tell a Wine that has not started it from one that is stuck.
void wait_for_first_prompt(console_session &console)
{
	ASSERT_TRUE(console.shows(shown_in_a_pane(first_prompt)))
		<< console.screen() << output_of("ps -eo pid,ppid,stat,etime,args");
	ASSERT_TRUE(console.console_ready());
}

void reach_pause(console_session &console)
{
	ASSERT_NO_FATAL_FAILURE(wait_for_first_prompt(console));
	console.type("1234");
	console.press("Enter");
	ASSERT_TRUE(console.shows(shown_in_a_pane(later_prompt))) << console.screen();
	console.type("0");
	console.press("Enter");
	ASSERT_TRUE(console.shows(shown_pause_text)) << console.screen();
}

// At the console each new screen is cleared as CLS clears it
// (tetradix.txt, DESCRIPTION): the title screen after a refused entry, and each listing, begin on a
// screen of their own; a refused entry at the later prompt is no new screen.
TEST(Console, ClearsTheScreenForEachNewScreenAndPausesForOneKey)
{
	console_session console(run_at_console);
	ASSERT_NO_FATAL_FAILURE(wait_for_first_prompt(console));
	console.type("10000");
	console.press("Enter");
	// The title screen again, on a cleared screen.
	ASSERT_TRUE(eventually([&] {
		const std::string shown = console.screen();
		return shown.find("10000") == std::string::npos &&
		       shown.find(shown_in_a_pane(first_prompt)) != std::string::npos;
	})) << console.screen();
	EXPECT_EQ(console.first_line(), title);
	console.type("1234");
	console.press("Enter");
	ASSERT_TRUE(console.shows(shown_in_a_pane(later_prompt))) << console.screen();
	EXPECT_EQ(console.first_line(), heading_words + "1234");
	EXPECT_EQ(console.screen().find(title), std::string::npos);
	// Refused at the later prompt: the prompt block again, no clear.
	console.type("99999");
	console.press("Enter");
	ASSERT_TRUE(console.shows(shown_in_a_pane(later_prompt), 2)) << console.screen();
	EXPECT_EQ(console.first_line(), heading_words + "1234");

	console.type("0");
	console.press("Enter");
	ASSERT_TRUE(console.shows(shown_pause_text)) << console.screen();
	EXPECT_FALSE(console.status(500)) << "the pause must wait for a key";
	console.type("x");
	EXPECT_EQ(console.status(), 0);
	// The pause's line end follows its message.
	EXPECT_EQ(console.cursor().first, 0);
	EXPECT_TRUE(console.settings_as_before());
}

// The clear's own test needs a console of its own: every cell, in colours of
// its own beforehand, is blank in the current colours afterwards.
TEST(Console, ClearLeavesEveryCellBlankInTheCurrentColours)
{
	console_session console("\"$LAUNCHER\" " + shell_quoted(TETRADIX_SCREEN_TESTS) +
				" > report 2>&1");
	EXPECT_EQ(console.status(), 0) << file_text(console.path("report")).value_or("no report");
}

// Ctrl-C during the pause ends the program at once, and nothing more is
// written (tetradix.txt, DESCRIPTION): it ends, and the cursor stays just
// after the pause's message, so no line end followed it.
TEST(Console, CtrlCDuringThePauseEndsTheProgramByTheConsolesHandler)
{
	console_session console(run_at_console);
	ASSERT_NO_FATAL_FAILURE(reach_pause(console));
	console.press("C-c");
	// Under Wine the console's handler ends it with status 0; Windows
	// itself gives 0xC000013A.
	EXPECT_EQ(console.status(), 0);
	// Ended where it waited: no line end after the message, as a key gives.
	EXPECT_EQ(console.cursor().first, static_cast<int>(shown_pause_text.size()) + 1);
	EXPECT_TRUE(console.settings_as_before());
}

// A key typed before the pause's message appeared ends the pause at once
// (tetradix.txt, DESCRIPTION): the key is typed with the 0 that ends the dialogue, and no key
// comes after it.
TEST(Console, AKeyTypedAheadOfThePauseEndsIt)
{
	console_session console(run_at_console);
	ASSERT_NO_FATAL_FAILURE(wait_for_first_prompt(console));
	console.type("1234");
	console.press("Enter");
	ASSERT_TRUE(console.shows(shown_in_a_pane(later_prompt))) << console.screen();
	console.press("0 Enter x");
	EXPECT_EQ(console.status(), 0) << console.screen();
	EXPECT_TRUE(console.settings_as_before());
}

// Only the stream that is the console gets what a console gets. With
// standard input a console, the program shows the pause's message and
// waits for a key, Enter not needed (tetradix.txt, DESCRIPTION): so with
// output into a file; the key is x.
TEST(MixedStreams, InputAConsoleOutputAFile)
{
	console_session console(std::string(run_at_console) + " > out");
	const auto written = [&](const std::string &text) {
		return eventually([&] {
			const std::optional<std::string> out = file_text(console.path("out"));
			return out && out->find(text) != std::string::npos;
		});
	};
	ASSERT_TRUE(written(first_prompt));
	ASSERT_TRUE(console.console_ready());
	console.press("1 2 3 4 Enter 0 Enter");
	ASSERT_TRUE(written(shown_pause_text));
	EXPECT_FALSE(console.status(500)) << "the pause must wait for a key";
	console.type("x");
	EXPECT_EQ(console.status(), 0);

	EXPECT_EQ(file_text(console.path("out")),
		  with_crlf(title_screen + heading("1234") + listing_1234 + prompt_block +
			    exit_text + pause_text + "\n"));
}

// Output into a file at its size limit, which the pause's message reaches:
// the loss is reported at once, with its own reason, and the pause never
// waits for a key, although the console could give one. tetradix.txt,
// EXIT STATUS.
class LostAtThePause : public ::testing::TestWithParam<std::size_t> {};

TEST_P(LostAtThePause, IsReportedAtOnceWithoutWaiting)
{
	const std::string before_pause =
		with_crlf(title_screen + heading("1234") + listing_1234 + prompt_block + exit_text);
	const std::size_t limit = before_pause.size() + GetParam();
	console_session console("trap '' XFSZ; prlimit --fsize=" + std::to_string(limit) + ":" +
				std::to_string(limit) + " " + run_at_console + " > out 2> err");
	ASSERT_TRUE(eventually([&] {
		const std::optional<std::string> out = file_text(console.path("out"));
		return out && out->find(first_prompt) != std::string::npos;
	}));
	ASSERT_TRUE(console.console_ready());
	console.press("1 2 3 4 Enter 0 Enter");
	// No key is pressed: a pause that waited would never end.
	EXPECT_EQ(console.status(), 1);
	// Wine's words for the file size limit.
	EXPECT_EQ(file_text(console.path("err")), "tetradix: write error: General failure.\r\n");
	EXPECT_EQ(file_text(console.path("out")),
		  (before_pause + with_crlf(pause_text)).substr(0, limit));
	EXPECT_TRUE(console.settings_as_before());
}

INSTANTIATE_TEST_SUITE_P(MixedStreams, LostAtThePause, ::testing::Values(0, 10),
			 [](const auto &info) {
				 return std::string(info.param == 0 ? "Whole" : "InPart");
			 });

// With standard input not a console there is no pause, even with standard
// output at the console. tetradix.txt, DESCRIPTION.
TEST(MixedStreams, InputAPipeOutputAConsole)
{
	console_session console("printf '1234\\n0\\n' | " + std::string(run_at_console));
	EXPECT_EQ(console.status(), 0) << "no key was pressed";
	EXPECT_EQ(console.first_line(), heading_words + "1234");
	EXPECT_EQ(console.screen().find(shown_pause_text), std::string::npos);
}

// The NUL device passes _isatty, but it is no console: no pause. Started by
// a program of our own with NUL as its input: through "cmd /c ... < NUL",
// Wine's command interpreter once failed to recognize the program's name,
// the blank before the "<" taken with it.
TEST(MixedStreams, InputTheNulDevice)
{
	console_session console("\"$LAUNCHER\" " + shell_quoted(TETRADIX_WITH_NUL) + " input" +
				" \"Z:$(printf %s \"$PROGRAM\" | tr / '\\\\')\"");
	EXPECT_EQ(console.status(), 0) << console.screen();
	EXPECT_EQ(console.first_line(), title);
	EXPECT_EQ(console.screen().find(shown_pause_text), std::string::npos);
}

}  // namespace
}  // namespace tetradix::testing
