#include "run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <stdexcept>

#ifdef TETRADIX_WINDOWS_PROGRAM
#include <gtest/gtest.h>

#include <algorithm>
#endif

#include "crlf.h"
#include "exit_status.h"
#include "peak_memory.h"
#include "start_program.h"

namespace tetradix::testing {

namespace {

void must(bool ok, const char *what)
{
	if (!ok)
		throw std::runtime_error(what);
}

// Where the program's standard streams go, as start_program takes them;
// a descriptor opened for it here is closed once it has started.
struct stream_setup {
	int in;
	int out;
	int opened[2] = {-1, -1};
};

stream_setup streams_for(int in, int out, output_to where, input_from source)
{
	stream_setup setup{in, out};
	if (source == input_from::directory)
		setup.in = setup.opened[0] = open("/", O_RDONLY | O_DIRECTORY);
	else if (source == input_from::write_only)
		setup.in = setup.opened[0] = open("/dev/null", O_WRONLY);
	if (where == output_to::dev_full)
		setup.out = setup.opened[1] = open("/dev/full", O_WRONLY);
	else if (where == output_to::closed)
		setup.out = stream_closed;
	must(setup.in >= 0 && setup.out != -1, "open");
	return setup;
}

#ifdef TETRADIX_WINDOWS_PROGRAM
// The Windows program ends every line with CR LF, its output through its
// own write and its error reports through the runtime's text mode: check
// that each line does, then read it as LF for comparing.
void read_text_mode(std::string &bytes, const char *stream)
{
	std::string lines = crlf_as_lf(bytes);
	const std::string made = with_crlf(lines);
	if (made != bytes)
		ADD_FAILURE() << stream << ": line end without CR at byte "
			      << std::mismatch(made.begin(), made.end(), bytes.begin(), bytes.end())
						 .second -
					 bytes.begin();
	bytes = lines;
}
#endif

// Blocked in a read of its standard input, with the pipe empty: it has
// taken every byte written and waits for more.
bool waits_for_input(pid_t pid, int input)
{
	int pending = 0;
	if (ioctl(input, FIONREAD, &pending) != 0 || pending != 0)
		return false;
	std::ifstream syscall("/proc/" + std::to_string(pid) + "/syscall");
	std::string number, first_argument;
	syscall >> number >> first_argument;
	return number == std::to_string(SYS_read) && first_argument == "0x0";
}

enum class input_end { closed_when_written, held_open, held_until_waiting };

program_run run(const std::string &input, output_to where, int timeout_seconds, input_end ending,
		const std::string &output_end = "", input_from source = input_from::pipe)
{
	int in[2], out[2], err[2];
	must(pipe(in) == 0 && pipe(out) == 0 && pipe(err) == 0, "pipe");
	// The test must not die of a pipe the program closed early.
	signal(SIGPIPE, SIG_IGN);

	const stream_setup streams = streams_for(in[0], out[1], where, source);
	program_start how;
	how.program = TETRADIX_PROGRAM;
#ifdef TETRADIX_LAUNCHER
	how.launcher = TETRADIX_LAUNCHER;
#endif
	how.in = streams.in;
	how.out = streams.out;
	how.err = err[1];
	how.keep_sigpipe = where == output_to::broken_pipe;
	const pid_t pid = start_program(how);
	for (int fd : streams.opened)
		if (fd >= 0)
			close(fd);
	close(in[0]);
	close(out[1]);
	close(err[1]);
	if (where == output_to::broken_pipe || where == output_to::broken_pipe_sigpipe_default) {
		close(out[0]);
		out[0] = -1;
	}
	fcntl(in[1], F_SETFL, O_NONBLOCK);

	program_run run;
	std::size_t written = 0;
	const auto close_input = [&] {
		close(in[1]);
		in[1] = -1;
	};
#ifdef TETRADIX_WINDOWS_PROGRAM
	const std::string end_bytes = with_crlf(output_end);
#else
	const std::string &end_bytes = output_end;
#endif
	const auto output_ended = [&] {
		return run.out.size() >= end_bytes.size() &&
		       run.out.compare(run.out.size() - end_bytes.size(), std::string::npos,
				       end_bytes) == 0;
	};
	if (input.empty() && ending == input_end::closed_when_written)
		close_input();
	const auto start = std::chrono::steady_clock::now();
	const auto deadline = start + std::chrono::seconds(timeout_seconds);
	while ((in[1] >= 0 && ending != input_end::held_open) || out[0] >= 0 || err[0] >= 0) {
		if (std::chrono::steady_clock::now() > deadline) {
			run.timed_out = true;
			kill(pid, SIGKILL);
			break;
		}
		const short want_to_write = written < input.size() ? POLLOUT : 0;
		pollfd fds[3] = {{in[1], want_to_write, 0},
				 {out[0], POLLIN, 0},
				 {err[0], POLLIN, 0}};
		if (poll(fds, 3, 100) < 0 && errno != EINTR)
			break;
		if (in[1] >= 0 && written < input.size() &&
		    (fds[0].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
			const ssize_t n =
				write(in[1], input.data() + written, input.size() - written);
			if (n > 0)
				written += static_cast<std::size_t>(n);
			if (n < 0 && errno != EAGAIN)
				close_input();
		}
		// A program whose output has ended has ended, or soon will: nothing
		// more is waited for.
		if (in[1] >= 0 && ending == input_end::held_until_waiting && out[0] < 0 &&
		    err[0] < 0)
			close_input();
		if (in[1] >= 0 && written == input.size()) {
			if (ending == input_end::closed_when_written) {
				close_input();
			} else if (ending == input_end::held_until_waiting &&
				   (output_ended() || waits_for_input(pid, in[1]))) {
				run.peak_memory_kib = peak_memory_kib(pid);
				run.anonymous_memory_kib = anonymous_memory_kib(pid);
				close_input();
			}
		}
		std::string *sinks[3] = {nullptr, &run.out, &run.err};
		int *ends[3] = {nullptr, &out[0], &err[0]};
		for (int i = 1; i < 3; ++i) {
			if (*ends[i] < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
				continue;
			char buffer[65536];
			const ssize_t n = read(*ends[i], buffer, sizeof buffer);
			if (n > 0) {
				sinks[i]->append(buffer, static_cast<std::size_t>(n));
			} else {
				close(*ends[i]);
				*ends[i] = -1;
			}
		}
	}
	for (int fd : {in[1], out[0], err[0]})
		if (fd >= 0)
			close(fd);
	waitpid(pid, &run.status, 0);
	run.input_written = written;
#ifdef TETRADIX_WINDOWS_PROGRAM
	read_text_mode(run.out, "standard output");
	read_text_mode(run.err, "standard error");
#endif
	run.seconds =
		std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	return run;
}

}  // namespace

program_run run_program(const std::string &input, output_to where, int timeout_seconds)
{
	return run(input, where, timeout_seconds, input_end::closed_when_written);
}

program_run run_from(input_from source)
{
	return run("", output_to::pipe, 60, input_end::closed_when_written, "", source);
}

program_run run_with_input_held_open(const std::string &input, output_to where, int timeout_seconds)
{
	return run(input, where, timeout_seconds, input_end::held_open);
}

program_run run_and_measure(const std::string &input, const std::string &output_end)
{
	return run(input, output_to::pipe, 120, input_end::held_until_waiting, output_end);
}

int exit_status(const program_run &run)
{
	return exit_code(run.status);
}

}  // namespace tetradix::testing
