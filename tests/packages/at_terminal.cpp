// Runs a packaged program at a pseudo-terminal as a user would: types 1234
// and Enter, 0 and Enter, then a key. It must clear the screen byte for byte
// as clear(1) does for the same terminal type, list 1234, end with status 0
// and leave the terminal's settings as it found them.
//   tetradix_at_terminal TERM COMMAND [ARGUMENT...]
#include <exception>
#include <iostream>
#include <string>

#include "crlf.h"
#include "exit_status.h"
#include "expected_text.h"
#include "pty_session.h"

namespace tetradix::testing {
namespace {

int fail(const std::string &what, const std::string &screen)
{
	std::cerr << "tetradix_at_terminal: " << what << "; the terminal shows:\n"
		  << screen << '\n';
	return 1;
}

int check_at_terminal(const std::string &term, const std::vector<std::string> &command)
{
	program_start clear_itself;
	clear_itself.term = term;
	clear_itself.program = "clear";
	pty_session reference(clear_itself);
	if (!exited_with(reference.next_status().value_or(-1), 0) || reference.screen().empty())
		return fail("clear(1) cleared nothing for " + term, reference.screen());

	program_start setup;
	setup.term = term;
	setup.program = command[0];
	setup.arguments.assign(command.begin() + 1, command.end());
	pty_session terminal(setup);
	if (!terminal.wait_for(first_prompt))
		return fail("no first prompt", terminal.screen());
	terminal.type("1234\r");
	if (!terminal.wait_for(total_line(24)) || !terminal.wait_for(later_prompt))
		return fail("no listing of 1234", terminal.screen());
	terminal.type("0\r");
	if (!terminal.wait_for(pause_text) || !terminal.wait_for_pause_mode(true))
		return fail("no pause", terminal.screen());
	terminal.type("x");
	if (!exited_with(terminal.next_status().value_or(-1), 0))
		return fail("the program did not end with status 0 after its key",
			    terminal.screen());
	// The terminal makes each line end CR LF.
	const std::string after_clear = with_crlf(title_screen.substr(clear.size()));
	if (terminal.screen().rfind(reference.screen() + after_clear, 0) != 0)
		return fail("the screen was not cleared as clear(1) clears it", terminal.screen());
	if (!same_settings(terminal.settings(), terminal.settings_before()))
		return fail("the terminal's settings were not put back", terminal.screen());
	return 0;
}

}  // namespace
}  // namespace tetradix::testing

int main(int argc, char **argv)
{
	if (argc < 3) {
		std::cerr << "usage: tetradix_at_terminal TERM COMMAND [ARGUMENT...]\n";
		return 2;
	}
	try {
		return tetradix::testing::check_at_terminal(argv[1], {argv + 2, argv + argc});
	} catch (const std::exception &error) {
		std::cerr << "tetradix_at_terminal: " << error.what() << '\n';
		return 1;
	}
}
