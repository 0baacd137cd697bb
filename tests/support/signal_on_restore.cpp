// Loaded into the program under test: right after the first tcsetattr call
// that takes the terminal out of the pause's mode (canonical input again,
// after a call that had turned it off), raises the signal that
// TETRADIX_SIGNAL_ON_RESTORE names ("SIGNAL REPORT"), once, having first
// written "raised" to the file REPORT. Called from the handler of a signal
// that ends the pause, that is a second signal arriving while the first is
// handled, right after the terminal was put back. Every call goes through
// as it is.
#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "real_write.h"

namespace {

using tetradix::testing::next_definition;
using tetradix::testing::real_write;

int signal_number = 0;
char report[4096];

// Read at the program's first call, outside any handler.
bool configured()
{
	static const bool read = [] {
		const char *const setting = std::getenv("TETRADIX_SIGNAL_ON_RESTORE");
		return setting != nullptr &&
		       std::sscanf(setting, "%d %4095s", &signal_number, report) == 2;
	}();
	return read;
}

volatile sig_atomic_t in_pause_mode = 0;
volatile sig_atomic_t raised = 0;

// Only calls that are safe inside a signal handler.
void report_and_raise()
{
	const int saved_errno = errno;
	const int file = open(report, O_WRONLY | O_CREAT | O_TRUNC, 0600);
	if (file < 0 || real_write(file, "raised", 6) != 6)
		_exit(125);
	close(file);
	raise(signal_number);
	errno = saved_errno;
}

}  // namespace

extern "C" int tcsetattr(int descriptor, int actions, const termios *settings)
{
	static const auto real = next_definition<int(int, int, const termios *)>("tcsetattr");
	const bool watching = configured();
	const int result = real(descriptor, actions, settings);
	if (result != 0 || !watching)
		return result;
	if ((settings->c_lflag & ICANON) == 0) {
		in_pause_mode = 1;
	} else if (in_pause_mode != 0 && raised == 0) {
		raised = 1;
		report_and_raise();
	}
	return result;
}
