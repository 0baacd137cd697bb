// Steps of a session at a pseudo-terminal that many tests take.
#ifndef TETRADIX_TESTS_SESSION_STEPS_H
#define TETRADIX_TESTS_SESSION_STEPS_H

#include <termios.h>

#include <gtest/gtest.h>

#include <string>

#include "expected_text.h"
#include "pty_session.h"

namespace tetradix::testing {

// Types an entry only once its prompt is on the screen: a prompt left in a
// buffer while the program waits fails the wait.
inline void enter(pty_session &terminal, const std::string &prompt, const std::string &entry)
{
	ASSERT_TRUE(terminal.wait_for(prompt)) << "no prompt: " << terminal.screen();
	terminal.type(entry + "\r");
}

// Brings the program to the pause and checks the pause's terminal mode.
inline void reach_pause(pty_session &terminal)
{
	enter(terminal, first_prompt, "1234");
	enter(terminal, later_prompt, "0");
	ASSERT_TRUE(terminal.wait_for(pause_text)) << terminal.screen();
	ASSERT_TRUE(terminal.wait_for_pause_mode(true));
	const termios now = terminal.settings();
	EXPECT_EQ(now.c_lflag & (ICANON | ECHO), 0u);
	EXPECT_NE(now.c_lflag & ISIG, 0u);
	EXPECT_EQ(now.c_cc[VMIN], 1);
	EXPECT_EQ(now.c_cc[VTIME], 0);
}

// What the program writes before its title: the screen clear, as the
// terminal's type gives it.
inline std::string clear_under(const program_start &setup)
{
	pty_session terminal(setup);
	EXPECT_TRUE(terminal.wait_for(title)) << terminal.screen();
	return terminal.screen().substr(0, terminal.screen().find(title));
}

}  // namespace tetradix::testing

#endif
