// Runs the built program at a pseudo-terminal, as the foreground job of a
// minimal job-control shell, so that Ctrl-Z really stops it.
#ifndef TETRADIX_TESTS_PTY_SESSION_H
#define TETRADIX_TESTS_PTY_SESSION_H

#include <sys/types.h>
#include <termios.h>

#include <optional>
#include <string>

#include "deadline.h"
#include "program_command.h"
#include "start_program.h"

namespace tetradix::testing {

class pty_session {
public:
	// All three standard streams on the terminal, but those the start gives.
	explicit pty_session(const program_start &start = built_program());
	~pty_session();
	pty_session(const pty_session &) = delete;
	pty_session &operator=(const pty_session &) = delete;

	// Types bytes at the terminal.
	void type(const std::string &bytes);

	// Reads the screen until text appears past what earlier waits took.
	bool wait_for(const std::string &text, int timeout_ms = loaded_machine_ms);

	// Everything the program has written so far.
	const std::string &screen() const;

	// The terminal's settings now, and as they were before the program ran.
	termios settings() const;
	const termios &settings_before() const { return before_; }

	// Waits until the terminal is in the pause's mode (or back out of it).
	bool wait_for_pause_mode(bool in_pause, int timeout_ms = loaded_machine_ms);

	// The next change of the program's state (exit, end by a signal, stop).
	// After an end, the screen holds everything written to the terminal.
	std::optional<int> next_status(int timeout_ms = loaded_machine_ms);

	// Continues the stopped program in the foreground, as fg does.
	void resume();

	pid_t program() const { return program_; }

	// Waits until the program has read all that was typed. In canonical
	// mode a partial line never counts as typed: for the pause's mode.
	bool wait_until_read(int timeout_ms = loaded_machine_ms);

	// Input typed but not yet read by anybody, whole lines or not. Call it
	// once the settings have been compared: it changes them for a moment.
	int unread_input() const;

private:
	// Sets ended_ once the terminal has ended: nothing more will come.
	void read_some(int timeout_ms);
	void read_to_end(int timeout_ms);
	void end_all();

	int master_ = -1;
	int slave_ = -1;
	int reports_ = -1;
	int control_ = -1;
	pid_t leader_ = -1;
	pid_t program_ = -1;
	termios before_{};
	std::string screen_;
	std::size_t taken_ = 0;
	bool ended_ = false;
};

bool same_settings(const termios &one, const termios &other);

// Called when a test reads the screen once the terminal has ended after the
// program's end; a test program may set it to hold such tests to a rule.
inline void (*on_screen_read_after_the_end)() = nullptr;

}  // namespace tetradix::testing

#endif
