#include "pty_session.h"

#include <fcntl.h>
#include <poll.h>
#if __has_include(<pty.h>)
#include <pty.h>  // Linux
#elif __has_include(<util.h>)
#include <util.h>  // macOS, OpenBSD, NetBSD
#else
#include <libutil.h>  // FreeBSD
#endif
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "deadline.h"
#include "descriptors.h"
#include "end_session.h"

namespace tetradix::testing {

namespace {

// In the program's process, just before the exec.
void apply(const program_start &start, int input_pipe)
{
	const int streams[] = {input_pipe >= 0 ? input_pipe : start.in, start.out, start.err};
	for (int stream = 0; stream < 3; ++stream) {
		if (streams[stream] == stream_closed)
			close(stream);
		else if (streams[stream] != stream_as_it_is)
			dup2(streams[stream], stream);
	}
	// Whatever the test runner has set.
	for (int signal_number = 1; signal_number < NSIG; ++signal_number)
		signal(signal_number, SIG_DFL);
	sigset_t none;
	sigemptyset(&none);
	sigprocmask(SIG_SETMASK, &none, nullptr);
	for (int signal_number : start.ignored_signals)
		signal(signal_number, SIG_IGN);
	if (start.file_size_limit) {
		signal(SIGXFSZ, SIG_IGN);
		const rlimit limit{*start.file_size_limit, *start.file_size_limit};
		setrlimit(RLIMIT_FSIZE, &limit);
	}
	if (start.term)
		setenv("TERM", start.term->c_str(), 1);
	else
		unsetenv("TERM");
	// A library put in front of the C library in whatever runs at the
	// terminal, for a whole run of the tests (as late_writes.cpp is).
	// A reference is the system's own; a sanitized library in front of it
	// would not even load.
	const char *const library = std::getenv("TETRADIX_TERMINAL_PRELOAD");
	if (library != nullptr && !start.reference)
		setenv("LD_PRELOAD", library, 1);
	for (int fd = STDERR_FILENO + 1; fd < 256; ++fd)
		close(fd);
}

// The shell's part: start the program as its own foreground job, report each
// change of its state, and continue it in the foreground when told to.
[[noreturn]] void lead_job(int reports, int control, const program_start &start, int input_pipe)
{
	signal(SIGTTOU, SIG_IGN);
	const pid_t program = fork();
	if (program == 0) {
		setpgid(0, 0);
		tcsetpgrp(STDIN_FILENO, getpid());
		// Ended by SIGQUIT on purpose: no core file.
		const rlimit no_core{0, 0};
		setrlimit(RLIMIT_CORE, &no_core);
		signal(SIGTTOU, SIG_DFL);
		apply(start, input_pipe);
		std::vector<std::string> words = command_line(start);
		execvp(words[0].c_str(), pointers_to(words).data());
		_exit(127);
	}
	setpgid(program, program);
	tcsetpgrp(STDIN_FILENO, program);
	if (write(reports, &program, sizeof program) != sizeof program)
		_exit(1);
	for (;;) {
		int status = 0;
		if (waitpid(program, &status, WUNTRACED) < 0)
			_exit(1);
		if (write(reports, &status, sizeof status) != sizeof status)
			_exit(1);
		if (!WIFSTOPPED(status))
			_exit(0);
		char go;
		if (read(control, &go, 1) != 1)
			_exit(1);
		tcsetpgrp(STDIN_FILENO, program);
		kill(-program, SIGCONT);
	}
}

}  // namespace

pty_session::pty_session(const program_start &start)
{
	const int input_pipe = start.piped_input ? pipe_holding(*start.piped_input) : -1;
	int report_pipe[2], control_pipe[2];
	if (pipe(report_pipe) != 0 || pipe(control_pipe) != 0)
		throw std::runtime_error("pipe");
	winsize size{};
	size.ws_row = start.terminal_rows;
	size.ws_col = 100;
	leader_ = forkpty(&master_, nullptr, nullptr, &size);
	if (leader_ < 0)
		throw std::runtime_error("forkpty");
	if (leader_ == 0) {
		close(report_pipe[0]);
		close(control_pipe[1]);
		lead_job(report_pipe[1], control_pipe[0], start, input_pipe);
	}
	if (input_pipe >= 0)
		close(input_pipe);
	close(report_pipe[1]);
	close(control_pipe[0]);
	reports_ = report_pipe[0];
	control_ = control_pipe[1];
	try {
		// Held open so the terminal and its settings outlive the program.
		slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
		if (slave_ < 0 || tcgetattr(slave_, &before_) != 0)
			throw std::runtime_error("slave side of the terminal");
		if (!read_exactly(reports_, &program_, sizeof program_))
			throw std::runtime_error("the program did not start");
	} catch (...) {
		// No destructor runs for a constructor that throws.
		end_all();
		throw;
	}
}

pty_session::~pty_session()
{
	end_all();
}

// The program and the leader, and anything else of the terminal's session
// (the program's own children, or a program whose pid was never reported):
// a failed test leaves nothing running.
void pty_session::end_all()
{
	if (program_ > 0) {
		kill(-program_, SIGKILL);
		kill(program_, SIGKILL);
	}
	if (leader_ > 0) {
		end_session(leader_);
		kill(leader_, SIGKILL);
		waitpid(leader_, nullptr, 0);
	}
	for (int fd : {master_, slave_, reports_, control_})
		if (fd >= 0)
			close(fd);
	program_ = leader_ = master_ = slave_ = reports_ = control_ = -1;
}

void pty_session::type(const std::string &bytes)
{
	if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
		throw std::runtime_error("typing at the terminal");
}

void pty_session::read_some(int timeout_ms)
{
	if (ended_) {
		// Nothing to read: only the time between two asks passes.
		poll(nullptr, 0, timeout_ms);
		return;
	}
	pollfd fd = {master_, POLLIN, 0};
	if (poll(&fd, 1, timeout_ms) <= 0)
		return;
	char buffer[4096];
	const ssize_t n = read(master_, buffer, sizeof buffer);
	if (n > 0)
		screen_.append(buffer, static_cast<std::size_t>(n));
	// Once nothing holds the slave side and everything written to it has
	// been read: EIO on Linux, where others may find the end of the data.
	else if (n == 0 || errno == EIO)
		ended_ = true;
}

// The program's bytes go to the master side through the kernel's buffers
// some time after its write returned, later still under load, and may be
// written by processes that outlive it: what the master side has when the
// program's end is reported may be only part of it. What follows the last
// of them is the terminal's end, which comes once no process holds the
// slave side: our own hold is given up for it and taken again after, the
// terminal and its settings living on while the master side is open.
void pty_session::read_to_end(int timeout_ms)
{
	close(slave_);
	slave_ = -1;
	const bool ended = eventually([&] { return ended_; }, timeout_ms, [&] { read_some(100); });
	slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
	if (slave_ < 0)
		throw std::runtime_error("slave side of the terminal, after the program's end");
	if (!ended)
		throw std::runtime_error("the terminal is still held after the program's end");
}

const std::string &pty_session::screen() const
{
	if (ended_ && on_screen_read_after_the_end != nullptr)
		on_screen_read_after_the_end();
	return screen_;
}

bool pty_session::wait_for(const std::string &text, int timeout_ms)
{
	if (ended_ && on_screen_read_after_the_end != nullptr)
		on_screen_read_after_the_end();
	bool found = false;
	// Once the terminal has ended, nothing more comes.
	eventually(
		[&] {
			const std::size_t at = screen_.find(text, taken_);
			found = at != std::string::npos;
			if (found)
				taken_ = at + text.size();
			return found || ended_;
		},
		timeout_ms, [&] { read_some(20); });
	return found;
}

termios pty_session::settings() const
{
	termios now{};
	if (tcgetattr(slave_, &now) != 0)
		throw std::runtime_error("tcgetattr");
	return now;
}

bool pty_session::wait_for_pause_mode(bool in_pause, int timeout_ms)
{
	return eventually([&] { return ((settings().c_lflag & ICANON) == 0) == in_pause; },
			  timeout_ms, [&] { read_some(10); });
}

std::optional<int> pty_session::next_status(int timeout_ms)
{
	const auto reported = [&] {
		pollfd fd = {reports_, POLLIN, 0};
		return poll(&fd, 1, 10) > 0;
	};
	if (!eventually(reported, timeout_ms, [&] { read_some(10); }))
		return std::nullopt;
	int status = 0;
	if (!read_exactly(reports_, &status, sizeof status))
		return std::nullopt;
	// Stopped, it may still write: what a test waits for, it reads with
	// wait_for.
	if (!WIFSTOPPED(status)) {
		program_ = -1;
		read_to_end(timeout_ms);
	}
	return status;
}

void pty_session::resume()
{
	const char go = 'g';
	if (write(control_, &go, 1) != 1)
		throw std::runtime_error("resume");
}

bool pty_session::wait_until_read(int timeout_ms)
{
	const auto all_read = [&] {
		// Typed bytes reach the input queue through the kernel's buffers
		// a moment after the write, later still under load: a poll of the
		// slave side hands on those still on their way, so that the count
		// is not asked before they are in it.
		pollfd fd = {slave_, POLLIN, 0};
		poll(&fd, 1, 0);
		int pending = 0;
		if (ioctl(slave_, FIONREAD, &pending) != 0)
			throw std::runtime_error("FIONREAD");
		return pending == 0;
	};
	return eventually(all_read, timeout_ms, [&] { read_some(1); });
}

// In canonical mode FIONREAD counts only whole lines, so a leftover "[A"
// would count as nothing: asked with the line discipline out of that mode.
int pty_session::unread_input() const
{
	const termios now = settings();
	termios uncooked = now;
	uncooked.c_lflag &= ~static_cast<tcflag_t>(ICANON);
	// A poll that finds less than a read asks for hands on the bytes still
	// on their way (see wait_until_read): far more than any test types.
	uncooked.c_cc[VMIN] = 255;
	uncooked.c_cc[VTIME] = 0;
	if (tcsetattr(slave_, TCSANOW, &uncooked) != 0)
		throw std::runtime_error("tcsetattr");
	pollfd fd = {slave_, POLLIN, 0};
	poll(&fd, 1, 0);
	int pending = 0;
	const int asked = ioctl(slave_, FIONREAD, &pending);
	tcsetattr(slave_, TCSANOW, &now);
	if (asked != 0)
		throw std::runtime_error("FIONREAD");
	return pending;
}

bool same_settings(const termios &one, const termios &other)
{
	return one.c_iflag == other.c_iflag && one.c_oflag == other.c_oflag &&
	       one.c_cflag == other.c_cflag && one.c_lflag == other.c_lflag &&
	       std::memcmp(one.c_cc, other.c_cc, sizeof one.c_cc) == 0 &&
	       cfgetispeed(&one) == cfgetispeed(&other) && cfgetospeed(&one) == cfgetospeed(&other);
}

}  // namespace tetradix::testing
