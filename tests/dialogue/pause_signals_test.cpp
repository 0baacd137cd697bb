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
	return with_library(TETRADIX_SIGNAL_ON_RESTORE, "TETRADIX_SIGNAL_ON_RESTORE",
			    std::to_string(signal_number) + " " + report);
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

// Ctrl-Z landing right after the key's restore, while the pause's handlers
// are still in place: held off until they are given back, it then stops the
// program as it stops any, with the terminal as found, and after fg the
// program ends leaving it so. Let in at once, the stop's handler would set
// the pause's mode again on continuing, after the one restore.
TEST(StopRightAfterTheKey, StopsAndLeavesTheTerminalAsFound)
{
	const temporary_file report;
	pty_session terminal(raising_on_restore(SIGTSTP, report.path()));
	ASSERT_NO_FATAL_FAILURE(reach_pause(terminal));
	terminal.type("x");
	std::optional<int> status = terminal.next_status();
	ASSERT_TRUE(status) << "neither stopped nor ended";
	EXPECT_EQ(report.text(), "raised") << "the stop never came";
	EXPECT_TRUE(WIFSTOPPED(*status)) << described(status);
	if (WIFSTOPPED(*status)) {
		EXPECT_TRUE(same_settings(terminal.settings(), terminal.settings_before()))
			<< "while stopped";
		terminal.resume();
		status = terminal.next_status();
	}
	EXPECT_TRUE(exited_with(status, 0)) << described(status);
	EXPECT_TRUE(same_settings(terminal.settings(), terminal.settings_before()));
}

// Where the program puts the terminal back: after the pause's key, in the
// handler of a signal that ends the pause, and in the stop's handler.
enum class restore { after_the_key, at_an_ending_signal, at_a_stop };

struct restore_case {
	const char *name;
	restore at;
};

void PrintTo(const restore_case &given, std::ostream *os)
{
	*os << given.name;
}

// A key typed at the very moment the terminal is put back is kept, as at any
// change of the settings that leaves the input alone: after the key or an
// ending signal it is left for the shell, and after a stop the pause takes
// it as its key once continued. The library holds the restore until the key
// has come, so no time decides what the test sees.
class KeyAtTheRestore : public ::testing::TestWithParam<restore_case> {};

TEST_P(KeyAtTheRestore, IsKept)
{
	const temporary_file report;
	pty_session terminal(with_library(TETRADIX_INPUT_AT_RESTORE, "TETRADIX_INPUT_AT_RESTORE",
					  report.path()));
	ASSERT_NO_FATAL_FAILURE(reach_pause(terminal));
	switch (GetParam().at) {
	case restore::after_the_key:
		terminal.type("x");
		break;
	case restore::at_an_ending_signal:
		ASSERT_EQ(kill(terminal.program(), SIGTERM), 0);
		break;
	case restore::at_a_stop:
		terminal.type("\x1a");
		break;
	}
	ASSERT_TRUE(eventually([&] { return report.text() == "waiting"; }))
		<< "the restore never came";
	terminal.type("y");
	std::optional<int> status = terminal.next_status();
	ASSERT_TRUE(status) << "neither stopped nor ended";
	if (GetParam().at == restore::at_a_stop) {
		ASSERT_TRUE(WIFSTOPPED(*status)) << described(status);
		EXPECT_TRUE(same_settings(terminal.settings(), terminal.settings_before()))
			<< "while stopped";
		terminal.resume();
		status = terminal.next_status();
		EXPECT_TRUE(exited_with(status, 0))
			<< "the key typed at the stop was not taken: " << described(status);
	} else {
		EXPECT_TRUE(GetParam().at == restore::after_the_key ? exited_with(status, 0)
								    : ended_by(status, SIGTERM))
			<< described(status);
	}
	EXPECT_TRUE(same_settings(terminal.settings(), terminal.settings_before()));
	if (GetParam().at != restore::at_a_stop) {
		EXPECT_EQ(terminal.unread_input(), 1) << "the key was thrown away";
	}
}

INSTANTIATE_TEST_SUITE_P(Terminal, KeyAtTheRestore,
			 ::testing::Values(restore_case{"AfterTheKey", restore::after_the_key},
					   restore_case{"AtAnEndingSignal",
							restore::at_an_ending_signal},
					   restore_case{"AtAStop", restore::at_a_stop}),
			 [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tetradix::testing
