#include "run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "crlf.h"
#include "exit_status.h"
#include "must.h"
#include "peak_memory.h"
#include "program_command.h"
#include "start_program.h"

namespace tetradix::testing {

namespace {

#ifdef TETRADIX_WINDOWS_PROGRAM
constexpr bool windows_program = true;
#else
constexpr bool windows_program = false;
#endif

// The Windows program ends every line with CR LF, its output through its
// own write and its error reports through the runtime's text mode: each
// line must, and is then read as LF for comparing.
std::string read_text_mode(const std::string &bytes, const char *stream)
{
	if (!windows_program)
		return bytes;
	std::string lines = crlf_as_lf(bytes);
	const std::string made = with_crlf(lines);
	const auto at = std::mismatch(made.begin(), made.end(), bytes.begin(), bytes.end()).first;
	must(at == made.end(), std::string(stream) + ": a line end without CR at byte " +
				       std::to_string(at - made.begin()));
	return lines;
}

void close_end(int &fd)
{
	if (fd >= 0)
		close(fd);
	fd = -1;
}

// The program, and the test's ends of its pipes: -1 once closed.
struct program_pipes {
	pid_t pid = -1;
	int in = -1;
	int out = -1;
	int err = -1;
};

// Starts it with its standard streams as asked for.
program_pipes start_on_pipes(output_to where, input_from source)
{
	int in[2], out[2], err[2];
	must(pipe(in) == 0 && pipe(out) == 0 && pipe(err) == 0, "pipe");
	// The test must not die of a pipe the program closed early.
	signal(SIGPIPE, SIG_IGN);
	program_start how = built_program();
	how.in = in[0];
	how.out = out[1];
	how.err = err[1];
	int opened[2] = {-1, -1};
	if (source == input_from::directory)
		how.in = opened[0] = open("/", O_RDONLY | O_DIRECTORY);
	else if (source == input_from::write_only)
		how.in = opened[0] = open("/dev/null", O_WRONLY);
	if (where == output_to::dev_full)
		how.out = opened[1] = open("/dev/full", O_WRONLY);
	else if (where == output_to::closed)
		how.out = stream_closed;
	must(how.in >= 0 && how.out != -1, "open");
	if (where == output_to::broken_pipe)
		how.ignored_signals = {SIGPIPE};
	program_pipes pipes;
	pipes.pid = start_program(how);
	for (int fd : {opened[0], opened[1], in[0], out[1], err[1]})
		close_end(fd);
	pipes.in = in[1];
	pipes.out = out[0];
	pipes.err = err[0];
	if (where == output_to::broken_pipe || where == output_to::broken_pipe_sigpipe_default)
		close_end(pipes.out);
	fcntl(pipes.in, F_SETFL, O_NONBLOCK);
	return pipes;
}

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

// One wait for the pipes: the input written as far as the pipe takes it,
// the output read as far as it has come. False when the wait failed.
bool exchange(program_pipes &pipes, const std::string &input, program_run &run)
{
	const short want_to_write = run.input_written < input.size() ? POLLOUT : 0;
	pollfd fds[3] = {{pipes.in, want_to_write, 0},
			 {pipes.out, POLLIN, 0},
			 {pipes.err, POLLIN, 0}};
	if (poll(fds, 3, 100) < 0)
		return errno == EINTR;
	if (pipes.in >= 0 && want_to_write != 0 &&
	    (fds[0].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
		const ssize_t n = write(pipes.in, input.data() + run.input_written,
					input.size() - run.input_written);
		if (n > 0)
			run.input_written += static_cast<std::size_t>(n);
		if (n < 0 && errno != EAGAIN)
			close_end(pipes.in);
	}
	std::string *sinks[3] = {nullptr, &run.out, &run.err};
	int *ends[3] = {nullptr, &pipes.out, &pipes.err};
	for (int i = 1; i < 3; ++i) {
		if (*ends[i] < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
			continue;
		char buffer[65536];
		const ssize_t n = read(*ends[i], buffer, sizeof buffer);
		if (n > 0)
			sinks[i]->append(buffer, static_cast<std::size_t>(n));
		else
			close_end(*ends[i]);
	}
	return true;
}

// When standard input is closed.
enum class input_end { closed_when_written, held_open, held_until_waiting };

// Whether standard input is to be closed now, its input all written or not;
// held until waiting, the program's memory is read first.
bool input_to_close(input_end ending, const program_pipes &pipes, const std::string &input,
		    const std::string &output_end, program_run &run)
{
	const bool written = run.input_written == input.size();
	switch (ending) {
	case input_end::closed_when_written:
		return written;
	case input_end::held_open:
		return false;
	case input_end::held_until_waiting:
		break;
	}
	// A program whose output has ended has ended, or soon will: nothing
	// more is waited for.
	if (pipes.out < 0 && pipes.err < 0)
		return true;
	const bool output_ended = run.out.size() >= output_end.size() &&
				  run.out.compare(run.out.size() - output_end.size(),
						  std::string::npos, output_end) == 0;
	if (!written || !(output_ended || waits_for_input(pipes.pid, pipes.in)))
		return false;
	run.peak_memory_kib = peak_memory_kib(pipes.pid);
	run.anonymous_memory_kib = anonymous_memory_kib(pipes.pid);
	return true;
}

// A program that failed without a word may never have started, and the
// test shows no more than its status: the run says what was started, how
// it ended and which of Wine's processes ran then (its server, its
// services), to tell a Wine that did not start the program, its messages
// being off, from a program that failed.
void report_silent_failure(const program_run &run, output_to where)
{
	if (where != output_to::pipe || !run.out.empty() || !run.err.empty() ||
	    exit_code(run.status) == 0)
		return;
	std::cerr << "run_program:";
	for (const std::string &word : program_command())
		std::cerr << ' ' << word;
	std::cerr << " wrote nothing and ended with ";
	if (WIFSIGNALED(run.status))
		std::cerr << "signal " << WTERMSIG(run.status);
	else
		std::cerr << "status " << exit_code(run.status);
	std::cerr << " after " << static_cast<long>(run.seconds * 1000) << " ms, "
		  << run.input_written << " bytes of its input taken; Wine's processes then:\n"
		  << std::flush;
	if (std::system(
		    "ps -eo pid,ppid,sid,stat,etime,comm | grep -E '^ +PID|wine|[.]exe$' >&2") != 0)
		std::cerr << "run_program: ps failed\n";
}

program_run run(const std::string &input, output_to where, int timeout_seconds, input_end ending,
		const std::string &output_end = "", input_from source = input_from::pipe)
{
	program_pipes pipes = start_on_pipes(where, source);
	program_run run;
	const std::string end_bytes = windows_program ? with_crlf(output_end) : output_end;
	const auto start = std::chrono::steady_clock::now();
	// From the last byte that moved: a loaded machine slows a long session
	// down, but one that still moves is still going.
	const auto time_given = std::chrono::seconds(timeout_seconds);
	auto deadline = start + time_given;
	const auto input_open = [&] { return pipes.in >= 0 && ending != input_end::held_open; };
	while (input_open() || pipes.out >= 0 || pipes.err >= 0) {
		if (pipes.in >= 0 && input_to_close(ending, pipes, input, end_bytes, run))
			close_end(pipes.in);
		const auto now = std::chrono::steady_clock::now();
		if (now > deadline) {
			run.timed_out = true;
			kill(pipes.pid, SIGKILL);
			break;
		}
		const std::size_t moved = run.input_written + run.out.size() + run.err.size();
		if (!exchange(pipes, input, run))
			break;
		if (run.input_written + run.out.size() + run.err.size() != moved)
			deadline = std::chrono::steady_clock::now() + time_given;
	}
	for (int *fd : {&pipes.in, &pipes.out, &pipes.err})
		close_end(*fd);
	waitpid(pipes.pid, &run.status, 0);
	run.seconds =
		std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	report_silent_failure(run, where);
	run.out = read_text_mode(run.out, "standard output");
	run.err = read_text_mode(run.err, "standard error");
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
