#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <iterator>

#include "commands.h"
#include "pause_wait.h"

namespace tetradix {

namespace {

// Every signal that can be caught and whose default action ends the
// process: during the pause each first puts the terminal back the way it
// was found, then ends the program as its default would (SIGKILL cannot be
// caught). The real-time signals are added when the pause starts, since
// their numbers are known only at run time.
const int fixed_ending_signals[] = {
	SIGHUP,    SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
	SIGFPE,    SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
	SIGXCPU,   SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGPOLL
	SIGPOLL,
#endif
#ifdef SIGSTKFLT
	SIGSTKFLT,
#endif
#ifdef SIGPWR
	SIGPWR,
#endif
#ifdef SIGEMT
	SIGEMT,
#endif
};
constexpr std::size_t fixed_count = std::size(fixed_ending_signals);
constexpr std::size_t most_signals = fixed_count + 64;

int ending_signals[most_signals];
std::size_t ending_count;

void list_ending_signals()
{
	ending_count = 0;
	for (int signal_number : fixed_ending_signals)
		ending_signals[ending_count++] = signal_number;
#if defined(SIGRTMIN) && defined(SIGRTMAX)
	for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX && ending_count < most_signals;
	     ++signal_number)
		ending_signals[ending_count++] = signal_number;
#endif
}

// Set before any handler is installed and only read by the handlers.
bool show_again_on_continuing;
termios found_settings;
termios pause_settings;
struct sigaction on_ending_signal;
struct sigaction on_stop;
struct sigaction previous_ending[most_signals];
struct sigaction previous_stop;

extern "C" void restore_and_end(int signal_number)
{
	const int saved_errno = errno;
	tcsetattr(STDIN_FILENO, TCSANOW, &found_settings);
	struct sigaction default_action {};
	default_action.sa_handler = SIG_DFL;
	sigaction(signal_number, &default_action, nullptr);
	// A Ctrl-Z held off while this handler ran would otherwise come first
	// for a signal numbered above it, and its handler would set the pause's
	// mode again on continuing: ignoring it throws the pending stop away.
	struct sigaction ignore_action {};
	ignore_action.sa_handler = SIG_IGN;
	sigaction(SIGTSTP, &ignore_action, nullptr);
	// Still blocked while this handler runs: delivered, with its default
	// action, as soon as the handler returns, so that the parent sees the
	// program ended by it, with a core where the default dumps one. A fault
	// (SIGSEGV, SIGBUS ...) would also come again on returning.
	raise(signal_number);
	errno = saved_errno;
}

// From the start of its line, so that it stands there once, whether or not
// the shell wrote its job lines meanwhile. A failed write changes nothing:
// the wait goes on either way. Called from a signal handler, it writes to
// the descriptor itself: write is safe there, the output buffer is not.
void show_message_again()
{
	const char line_start = '\r';
	if (write(STDOUT_FILENO, &line_start, 1) == 1) {
		const ssize_t written =
			write(STDOUT_FILENO, pause_message, sizeof pause_message - 1);
		static_cast<void>(written);
	}
}

// Ctrl-Z: hand the terminal back as found while stopped, as pagers do, and
// take up the pause's mode again on continuing.
extern "C" void restore_and_stop(int)
{
	const int saved_errno = errno;
	tcsetattr(STDIN_FILENO, TCSANOW, &found_settings);
	struct sigaction default_action {};
	default_action.sa_handler = SIG_DFL;
	sigaction(SIGTSTP, &default_action, nullptr);
	sigset_t stop;
	sigemptyset(&stop);
	sigaddset(&stop, SIGTSTP);
	sigprocmask(SIG_UNBLOCK, &stop, nullptr);
	raise(SIGTSTP);
	// Continued.
	sigaction(SIGTSTP, &on_stop, nullptr);
	tcsetattr(STDIN_FILENO, TCSANOW, &pause_settings);
	if (show_again_on_continuing)
		show_message_again();
	errno = saved_errno;
}

sigset_t handled_signals()
{
	sigset_t set;
	sigemptyset(&set);
	for (std::size_t i = 0; i < ending_count; ++i)
		sigaddset(&set, ending_signals[i]);
	sigaddset(&set, SIGTSTP);
	return set;
}

// A signal the program was started with ignored stays ignored.
void take_over(int signal_number, const struct sigaction &handler, struct sigaction &previous)
{
	sigaction(signal_number, nullptr, &previous);
	if (previous.sa_handler != SIG_IGN)
		sigaction(signal_number, &handler, nullptr);
}

void enter_pause_mode()
{
	list_ending_signals();
	const sigset_t set = handled_signals();
	sigset_t unblocked;
	sigprocmask(SIG_BLOCK, &set, &unblocked);

	on_ending_signal.sa_handler = restore_and_end;
	on_ending_signal.sa_mask = set;
	// The key's read and poll retry after a handler themselves; the flag
	// spares any other slow call a handler interrupts the same failure.
	on_ending_signal.sa_flags = SA_RESTART;
	on_stop = on_ending_signal;
	on_stop.sa_handler = restore_and_stop;
	for (std::size_t i = 0; i < ending_count; ++i)
		take_over(ending_signals[i], on_ending_signal, previous_ending[i]);
	take_over(SIGTSTP, on_stop, previous_stop);

	// A key typed ahead of the pause still counts, as at any prompt.
	tcsetattr(STDIN_FILENO, TCSANOW, &pause_settings);
	sigprocmask(SIG_SETMASK, &unblocked, nullptr);
}

// Signals stay blocked until the settings and the handlers are back, so
// none can set the pause's mode again after it has been left.
void leave_pause_mode()
{
	const sigset_t set = handled_signals();
	sigset_t unblocked;
	sigprocmask(SIG_BLOCK, &set, &unblocked);
	tcsetattr(STDIN_FILENO, TCSANOW, &found_settings);
	for (std::size_t i = 0; i < ending_count; ++i)
		sigaction(ending_signals[i], &previous_ending[i], nullptr);
	sigaction(SIGTSTP, &previous_stop, nullptr);
	sigprocmask(SIG_SETMASK, &unblocked, nullptr);
}

// One key, however many bytes it sends: what follows within a tenth of a
// second belongs to the same key, since over a slow link the bytes of an
// arrow key's escape sequence come apart.
void take_one_key()
{
	char bytes[64];
	ssize_t got;
	do
		got = read(STDIN_FILENO, bytes, sizeof bytes);
	while (got < 0 && errno == EINTR);
	if (got <= 0)
		return;

	// No flag restarts poll after a signal's handler: after a stop the
	// wait begins again, and what came meanwhile is the rest of the key.
	pollfd input = {STDIN_FILENO, POLLIN, 0};
	for (;;) {
		const int ready = poll(&input, 1, 100);
		if (ready < 0 && errno == EINTR)
			continue;
		if (ready <= 0 || (input.revents & POLLIN) == 0 ||
		    read(STDIN_FILENO, bytes, sizeof bytes) <= 0)
			return;
	}
}

}  // namespace

bool pause_can_wait()
{
	return isatty(STDIN_FILENO) != 0;
}

void wait_for_key()
{
	// Only a screen needs showing again; a file keeps what it was given.
	show_again_on_continuing = isatty(STDOUT_FILENO) != 0;
	if (tcgetattr(STDIN_FILENO, &found_settings) != 0)
		return;
	pause_settings = found_settings;
	pause_settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
	pause_settings.c_cc[VMIN] = 1;
	pause_settings.c_cc[VTIME] = 0;
	enter_pause_mode();
	take_one_key();
	leave_pause_mode();
}

}  // namespace tetradix
