// Loaded into the program under test: its first write to standard output
// goes through as it is; each later one is handed to a process of its own,
// which writes it to standard output TETRADIX_LATE_WRITE_MS milliseconds
// (100 by default) after it came, while the program goes on, and may end,
// as if the write had been done. So the program's bytes reach the terminal
// late, some after the program's end: a session that reads the terminal
// only until it hears of the end loses them. Standard output a terminal
// only.
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "real_write.h"

namespace {

using tetradix::testing::real_close;
using tetradix::testing::real_write;

bool write_whole(int descriptor, const char *bytes, size_t size)
{
	while (size > 0) {
		const ssize_t n = real_write(descriptor, bytes, size);
		if (n <= 0)
			return false;
		bytes += n;
		size -= static_cast<size_t>(n);
	}
	return true;
}

// The terminal's signals are for the program, not for the courier, which
// starts with them blocked: one that comes before they are ignored waits,
// and is dropped then.
const int terminal_signals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU};

// The courier: what the program wrote, each piece after the delay. It
// holds the terminal until the program's end and its own last write.
[[noreturn]] void carry(int from, long delay_ms)
{
	sigset_t none;
	sigemptyset(&none);
	for (int signal_number : terminal_signals)
		signal(signal_number, SIG_IGN);
	sigprocmask(SIG_SETMASK, &none, nullptr);
	const timespec delay{delay_ms / 1000, delay_ms % 1000 * 1000000};
	char buffer[4096];
	for (ssize_t n; (n = read(from, buffer, sizeof buffer)) > 0;) {
		nanosleep(&delay, nullptr);
		if (!write_whole(STDOUT_FILENO, buffer, static_cast<size_t>(n)))
			_exit(1);
	}
	_exit(0);
}

// The pipe to the courier, started at the second write; -1 before.
int courier = -1;

}  // namespace

extern "C" ssize_t write(int descriptor, const void *bytes, size_t size)
{
	static unsigned long calls = 0;
	static const bool terminal = isatty(STDOUT_FILENO) == 1;
	if (descriptor != STDOUT_FILENO || !terminal || ++calls == 1)
		return real_write(descriptor, bytes, size);
	if (courier < 0) {
		const char *const setting = std::getenv("TETRADIX_LATE_WRITE_MS");
		const long delay_ms = setting != nullptr ? std::atol(setting) : 100;
		int ends[2];
		if (pipe(ends) != 0)
			return -1;
		sigset_t blocked, before;
		sigemptyset(&blocked);
		for (int signal_number : terminal_signals)
			sigaddset(&blocked, signal_number);
		sigprocmask(SIG_BLOCK, &blocked, &before);
		const pid_t child = fork();
		if (child == 0) {
			real_close(ends[1]);
			carry(ends[0], delay_ms);
		}
		sigprocmask(SIG_SETMASK, &before, nullptr);
		if (child < 0)
			return -1;
		real_close(ends[0]);
		courier = ends[1];
	}
	return write_whole(courier, static_cast<const char *>(bytes), size)
		       ? static_cast<ssize_t>(size)
		       : -1;
}
