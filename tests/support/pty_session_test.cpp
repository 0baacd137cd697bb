// The terminal sessions' own waits: each says no where what it waits for
// has not happened, and the screen after an end is whole.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "deadline.h"
#include "exit_status.h"
#include "file_text.h"
#include "pty_session.h"
#include "tmux_pane.h"

namespace tetradix::testing {
namespace {

program_start shell(const std::string &script)
{
	program_start start;
	start.program = "sh";
	start.arguments = {"-c", script};
	return start;
}

// Bytes written after the program's end, by a process that outlives it and
// holds the terminal, are on the screen when the end is reported. (The
// session's end hangs up its foreground job: the writer ignores that.)
TEST(PtySession, TheScreenAfterTheEndHoldsWhatCameLate)
{
	pty_session terminal(shell("trap '' HUP; printf early; (sleep 0.3; printf late) &"));
	ASSERT_TRUE(exited_with(terminal.next_status(), 0));
	EXPECT_EQ(terminal.screen(), "earlylate");
	// Nothing more can come: the wait decides at once.
	const auto start = std::chrono::steady_clock::now();
	EXPECT_FALSE(terminal.wait_for("never"));
	EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
	EXPECT_TRUE(same_settings(terminal.settings(), terminal.settings_before()));
}

// The wait covers the shell's exit too, which a loaded machine may hold up
// for seconds; the writer holds the terminal for far longer.
TEST(PtySession, ATerminalHeldPastTheTimeIsNoEnd)
{
	pty_session terminal(shell("trap '' HUP; sleep 120 &"));
	EXPECT_THROW(terminal.next_status(10000), std::runtime_error);
}

// Typed bytes reach the terminal's input a moment after the write: none
// of them may count as read by a program that never reads, and each is
// counted as unread. Each round starts with an empty input.
TEST(PtySession, WhatNobodyReadsIsNeverRead)
{
	for (int round = 0; round < 20; ++round) {
		pty_session terminal(shell("exec sleep 30"));
		terminal.type("x\r");
		ASSERT_FALSE(terminal.wait_until_read(0)) << "round " << round;
	}
}

TEST(PtySession, WhatNobodyReadsIsCountedAsUnread)
{
	for (int round = 0; round < 20; ++round) {
		pty_session terminal(shell("exec sleep 30"));
		terminal.type("x");
		terminal.type("yz\r");
		ASSERT_EQ(terminal.unread_input(), 4) << "round " << round;
	}
}

TEST(PtySession, WhatTheProgramReadsIsRead)
{
	pty_session terminal(shell("read line; printf \"<$line>\""));
	terminal.type("abc\r");
	EXPECT_TRUE(terminal.wait_until_read());
	ASSERT_TRUE(exited_with(terminal.next_status(), 0));
	EXPECT_NE(terminal.screen().find("<abc>"), std::string::npos) << terminal.screen();
	EXPECT_EQ(terminal.unread_input(), 0);
}

TEST(PtySession, WaitsForTextThatComesAndNotForTextThatDoesNot)
{
	pty_session terminal(shell("printf one; read line; printf two"));
	EXPECT_TRUE(terminal.wait_for("one"));
	EXPECT_FALSE(terminal.wait_for("two", 200));
	terminal.type("\r");
	EXPECT_TRUE(terminal.wait_for("two"));
	// Past what the waits before took.
	EXPECT_FALSE(terminal.wait_for("one", 100));
	ASSERT_TRUE(exited_with(terminal.next_status(), 0));
}

// As the Windows console's session reads a screen after the program's end:
// what a process that outlives it writes later is drawn too.
TEST(TmuxPane, TheScreenAfterTheEndHoldsWhatCameLate)
{
	tmux_pane pane("(sleep 0.3; printf late) &\n"
		       "printf early\n"
		       "echo 0 > status.new && mv status.new status\n"
		       "exec sleep 600\n");
	ASSERT_TRUE(eventually([&] { return file_text(pane.path("status")).has_value(); }));
	ASSERT_TRUE(pane.drawn_to_the_end());
	EXPECT_EQ(pane.first_line(), "earlylate");
}

// A wait for the screen ends with the pane's shell, with nothing more to
// come, long before a loaded machine's time; while it lives, what comes
// late is still seen.
TEST(TmuxPane, AWaitEndsWithThePanesShellAndNotBefore)
{
	tmux_pane waiting("sleep 1; printf late; exec sleep 600\n");
	EXPECT_TRUE(waiting.shows("late"));
	tmux_pane ending("printf gone\n");
	const auto start = std::chrono::steady_clock::now();
	EXPECT_FALSE(ending.shows("never"));
	EXPECT_LT(std::chrono::steady_clock::now() - start,
		  std::chrono::milliseconds(loaded_machine_ms / 2));
}

}  // namespace
}  // namespace tetradix::testing
