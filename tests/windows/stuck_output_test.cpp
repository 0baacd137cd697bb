// Output into a pipe that never takes anything, and a pause whose console
// read fails: each must end the program's wait, within a deadline, instead
// of spinning.
//   stuck_output_tests PROGRAM   PROGRAM being tetradix.exe
//   stuck_output_tests --pause   the pause alone, as the tests start it
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "pause_wait.h"
#include "windows_program.h"

namespace tetradix {
namespace {

std::string program;

// Long enough for Wine under load; a spinning program never ends.
constexpr DWORD deadline_ms = 60000;

using testing::exit_code_within;
using testing::handle;

// A byte-mode pipe in non-blocking mode with a buffer of one byte, whose
// reading end is held and never read: each write of more than a byte takes
// nothing and says so by success, not by an error.
void make_stuck_pipe(handle &reading, handle &writing)
{
	const std::string name =
		"\\\\.\\pipe\\tetradix-stuck-" + std::to_string(GetCurrentProcessId());
	reading.value = CreateNamedPipeA(name.c_str(), PIPE_ACCESS_INBOUND,
					 PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_NOWAIT, 1, 1, 1,
					 0, nullptr);
	ASSERT_NE(reading.value, INVALID_HANDLE_VALUE) << GetLastError();
	SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
	writing.value = CreateFileA(name.c_str(),
				    GENERIC_WRITE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES, 0,
				    &inherited, OPEN_EXISTING, 0, nullptr);
	ASSERT_NE(writing.value, INVALID_HANDLE_VALUE) << GetLastError();
	DWORD mode = PIPE_READMODE_BYTE | PIPE_NOWAIT;
	ASSERT_NE(SetNamedPipeHandleState(writing.value, &mode, nullptr, nullptr), 0)
		<< GetLastError();
}

// Check that the pipe does what the test needs: a write takes nothing.
TEST(StuckPipe, TakesNothing)
{
	handle reading, writing;
	make_stuck_pipe(reading, writing);
	DWORD written = 1;
	ASSERT_NE(WriteFile(writing.value, "ab", 2, &written, nullptr), 0) << GetLastError();
	EXPECT_EQ(written, 0U);
}

TEST(StuckPipe, OutputIsReportedAsADiskFull)
{
	handle reading, writing;
	make_stuck_pipe(reading, writing);
	const handle nul(testing::nul_device(GENERIC_READ));
	ASSERT_NE(nul.value, INVALID_HANDLE_VALUE);
	handle err_reading, err_writing;
	ASSERT_NO_FATAL_FAILURE(testing::make_pipe(err_reading, err_writing, false));

	PROCESS_INFORMATION started;
	ASSERT_TRUE(testing::start_windows_program(program, "", nul.value, writing.value,
						   err_writing.value, started))
		<< testing::not_started(program);
	const handle process(started.hProcess), thread(started.hThread);
	// Only the program holds the writing ends now, so its end is the
	// standard error's end.
	err_writing.close();

	const std::optional<DWORD> status = exit_code_within(process.value, deadline_ms);
	ASSERT_TRUE(status) << "still running with its output taking nothing";
	const std::string err = testing::read_all(err_reading.value);
	EXPECT_EQ(*status, 1U);
	EXPECT_EQ(err, "tetradix: write error: Disk full.\r\n");
}

// The pause reads the console through standard input; a handle that fails
// that read must end the wait, however many times it would fail again. The
// pause runs in a process of its own, ended at the deadline if it spins.
void expect_pause_ends(HANDLE input)
{
	char self[MAX_PATH];
	ASSERT_NE(GetModuleFileNameA(nullptr, self, sizeof self), 0U);
	PROCESS_INFORMATION started;
	ASSERT_TRUE(testing::start_windows_program(self, "--pause", input,
						   GetStdHandle(STD_OUTPUT_HANDLE),
						   GetStdHandle(STD_ERROR_HANDLE), started))
		<< testing::not_started(self);
	const handle process(started.hProcess), thread(started.hThread);
	const std::optional<DWORD> status = exit_code_within(process.value, deadline_ms);
	ASSERT_TRUE(status) << "the pause spins on a failing read";
	EXPECT_EQ(*status, 0U);
}

TEST(PauseRead, FailingOnAPipeEndsTheWait)
{
	handle reading, writing;
	ASSERT_NO_FATAL_FAILURE(testing::make_pipe(reading, writing, true));
	expect_pause_ends(reading.value);
}

TEST(PauseRead, FailingOnAnInvalidHandleEndsTheWait)
{
	expect_pause_ends(INVALID_HANDLE_VALUE);
}

}  // namespace
}  // namespace tetradix

int main(int argc, char **argv)
{
	if (argc == 2 && std::strcmp(argv[1], "--pause") == 0) {
		tetradix::wait_for_key();
		return 0;
	}
	::testing::InitGoogleTest(&argc, argv);
	if (argc != 2) {
		std::fprintf(stderr, "usage: stuck_output_tests PROGRAM\n");
		return 2;
	}
	tetradix::program = tetradix::testing::on_wine(argv[1]);
	return RUN_ALL_TESTS();
}
