// Loaded into the program under test: the first tcsetattr call that takes
// the terminal out of the pause's mode (canonical input again, after a call
// that had turned it off) is held until input has come on standard input,
// having first written "waiting" to the file that
// TETRADIX_INPUT_AT_RESTORE names. So a key typed once the file says so is
// in the terminal's input at the very moment it is put back, whether that
// is after the pause's key or in a signal's handler. Every call goes through
// as it is.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "real_write.h"

namespace {

using tetradix::testing::next_definition;
using tetradix::testing::real_write;

char report[4096];

// Read at the program's first call, outside any handler.
bool configured()
{
	static const bool read = [] {
		const char *const setting = std::getenv("TETRADIX_INPUT_AT_RESTORE");
		if (setting == nullptr || std::strlen(setting) >= sizeof report)
			return false;
		std::strcpy(report, setting);
		return true;
	}();
	return read;
}

volatile sig_atomic_t in_pause_mode = 0;
volatile sig_atomic_t held = 0;

// Only calls that are safe inside a signal handler.
void report_and_wait_for_input()
{
	const int saved_errno = errno;
	const int file = open(report, O_WRONLY | O_CREAT | O_TRUNC, 0600);
	if (file < 0 || real_write(file, "waiting", 7) != 7)
		_exit(125);
	close(file);
	pollfd input = {STDIN_FILENO, POLLIN, 0};
	while (poll(&input, 1, -1) < 0 && errno == EINTR) {
	}
	errno = saved_errno;
}

}  // namespace

extern "C" int tcsetattr(int descriptor, int actions, const termios *settings)
{
	static const auto real = next_definition<int(int, int, const termios *)>("tcsetattr");
	if (configured()) {
		if ((settings->c_lflag & ICANON) == 0) {
			in_pause_mode = 1;
		} else if (in_pause_mode != 0 && held == 0) {
			held = 1;
			report_and_wait_for_input();
		}
	}
	return real(descriptor, actions, settings);
}
