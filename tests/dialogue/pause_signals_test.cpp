// The signals around the pause at a terminal: none is left blocked after the
// key, and none that comes while a handler puts the terminal back can undo
// that.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "deadline.h"
#include "exit_status.h"
#include "expected_text.h"
#include "file_text.h"
#include "program_command.h"
#include "pty_session.h"
#include "session_steps.h"
#include "start_program.h"
#include "temporary_files.h"

namespace tetradix::testing {
namespace {

std::string described(const std::optional<int> &status)
{
	if (!status)
		return "no status";
	if (WIFEXITED(*status))
		return "exited with " + std::to_string(WEXITSTATUS(*status));
	if (WIFSIGNALED(*status))
		return std::string("ended by SIG") + sigabbrev_np(WTERMSIG(*status));
	return "status " + std::to_string(*status);
}

// Closes the descriptor at the end of its scope.
struct descriptor {
	int fd;
	~descriptor()
	{
		if (fd >= 0)
			close(fd);
	}
};

// Standard input the terminal, standard output a pipe into cat, which is
// killed during the pause: the line end after the key goes into a pipe with
// no reader. SIGPIPE at its default, that ends the program by SIGPIPE with
// nothing said, as it ends any program; a SIGPIPE left blocked after the
// key would turn it into a write error instead.
TEST(MixedStreams, OutputAPipeWhoseReaderLeftDuringThePauseEndsBySigpipeAfterTheKey)
{
	int ends[2];
	ASSERT_EQ(pipe(ends), 0);
	descriptor writing{ends[1]};
	const temporary_file taken("signals"), errors("signals");
	pid_t reader = -1;
	{
		// The reader's end lives in the reader alone: the terminal's
		// session leader, forked from this process, holds copies of all it
		// has open.
		const descriptor reading{ends[0]};
		const descriptor into{taken.for_writing()};
		program_start cat;
		cat.program = "cat";
		cat.in = reading.fd;
		cat.out = into.fd;
		reader = start_program(cat);
	}
	const descriptor error_file{errors.for_writing()};
	program_start setup = built_program();
	setup.out = writing.fd;
	setup.err = error_file.fd;
	pty_session terminal(setup);
	close(writing.fd);
	writing.fd = -1;

	terminal.type("1234\r0\r");
	ASSERT_TRUE(terminal.wait_for_pause_mode(true));
	const std::string before_the_key = title_screen + heading("1234") + listing_1234 +
					   prompt_block + exit_text + pause_text;
	EXPECT_TRUE(eventually([&] { return taken.text() == before_the_key; }))
		<< "the pipe had: " << taken.text();
	ASSERT_EQ(kill(reader, SIGKILL), 0);
	int reader_status = 0;
	ASSERT_EQ(waitpid(reader, &reader_status, 0), reader);
	ASSERT_TRUE(ended_by(reader_status, SIGKILL));
	EXPECT_FALSE(terminal.next_status(200)) << "the pause must wait for its key";

	terminal.type("x");
	const std::optional<int> status = terminal.next_status();
	EXPECT_TRUE(ended_by(status, SIGPIPE)) << described(status);
	EXPECT_TRUE(same_settings(terminal.settings(), terminal.settings_before()));
	EXPECT_EQ(errors.text(), "");
}

// The built program, with the library loaded that raises signal_number
// right after the first call that puts the terminal back from the pause's
// mode, and reports into the file given.
program_start raising_on_restore(int signal_number, const std::string &report)
{
	const program_start program = built_program();
	program_start start;
	start.program = "env";
	start.arguments = {"LD_PRELOAD=" TETRADIX_SIGNAL_ON_RESTORE,
			   "TETRADIX_SIGNAL_ON_RESTORE=" + std::to_string(signal_number) + " " +
				   report};
	// A sanitized program must let the library come first.
	const char *const asan = std::getenv("ASAN_OPTIONS");
	start.arguments.push_back(
		"ASAN_OPTIONS=" + (asan != nullptr ? std::string(asan) + ":" : std::string()) +
		"verify_asan_link_order=0");
	for (const std::string &word : command_line(program))
		start.arguments.push_back(word);
	return start;
}

// Ctrl-Z landing while the handler of a signal that ends the pause runs,
// right after it put the terminal back: held off until the handler is done,
// so that the program ends by the first signal, without stopping, and the
// terminal stays as found. Let in, the stop's handler would set the pause's
// mode again on continuing, and the ending would leave it so.
class StopInsideTheEndingHandler : public ::testing::TestWithParam<int> {};

TEST_P(StopInsideTheEndingHandler, NeitherStopsNorLeavesThePausesMode)
{
	const temporary_file report("signals");
	pty_session terminal(raising_on_restore(SIGTSTP, report.path()));
	ASSERT_NO_FATAL_FAILURE(reach_pause(terminal));
	ASSERT_EQ(kill(terminal.program(), GetParam()), 0);
	std::optional<int> status = terminal.next_status();
	ASSERT_TRUE(status) << "did not end";
	EXPECT_EQ(report.text(), "raised") << "the second signal never came";
	if (WIFSTOPPED(*status)) {
		ADD_FAILURE() << "stopped by signal " << WSTOPSIG(*status) << " while ending";
		terminal.resume();
		status = terminal.next_status();
	}
	EXPECT_TRUE(ended_by(status, GetParam())) << described(status);
	EXPECT_TRUE(same_settings(terminal.settings(), terminal.settings_before()));
}

// Signals numbered on both sides of SIGTSTP: Linux hands over pending
// signals lowest first, so after SIGXCPU or SIGPROF a held-off stop would
// come before the ending unless the handler throws it away.
INSTANTIATE_TEST_SUITE_P(Terminal, StopInsideTheEndingHandler,
			 ::testing::Values(SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGXCPU, SIGPROF),
			 [](const auto &info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
}  // namespace tetradix::testing
