// The Windows program's WriteFile calls on standard output: one for each
// flush that holds something, none empty, the same flushes as on POSIX
// systems. Each call is a message of its own in a message-mode pipe, which
// the test reads one message at a time.
//   write_calls_tests PROGRAM   PROGRAM being tetradix.exe
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "crlf.h"
#include "expected_text.h"
#include "windows_program.h"

namespace tetradix::testing {
namespace {

std::string program;

// Long enough for Wine under load.
constexpr DWORD deadline_ms = 60000;

// A pipe that keeps each write apart: the reading end gets each WriteFile
// call made on the writing end as one message, however long.
void make_message_pipe(handle &reading, handle &writing)
{
	static int made = 0;
	const std::string name = "\\\\.\\pipe\\tetradix-write-calls-" +
				 std::to_string(GetCurrentProcessId()) + "-" +
				 std::to_string(++made);
	reading.value = CreateNamedPipeA(name.c_str(), PIPE_ACCESS_INBOUND,
					 PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT, 1,
					 0, 1 << 16, 0, nullptr);
	ASSERT_NE(reading.value, INVALID_HANDLE_VALUE) << GetLastError();
	SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
	writing.value = CreateFileA(name.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0,
				    &inherited, OPEN_EXISTING, 0, nullptr);
	ASSERT_NE(writing.value, INVALID_HANDLE_VALUE) << GetLastError();
}

// Every message, until each writing end is closed.
std::vector<std::string> messages(HANDLE reading)
{
	std::vector<std::string> read;
	std::string message;
	char chunk[4096];
	for (;;) {
		DWORD got = 0;
		const bool whole = ReadFile(reading, chunk, sizeof chunk, &got, nullptr) != 0;
		if (!whole && GetLastError() != ERROR_MORE_DATA)
			return read;
		message.append(chunk, got);
		if (whole) {
			read.push_back(message);
			message.clear();
		}
	}
}

// The pipe itself: the writes the test makes come out one by one, the
// long one whole and the empty one too, so that the program's are counted
// exactly.
TEST(MessagePipe, KeepsEachWriteApart)
{
	handle reading, writing;
	ASSERT_NO_FATAL_FAILURE(make_message_pipe(reading, writing));
	const std::vector<std::string> written = {"ab", "", std::string(10000, 'x'), "\r\n"};
	for (const std::string &bytes : written) {
		DWORD taken = 0;
		ASSERT_NE(WriteFile(writing.value, bytes.data(), static_cast<DWORD>(bytes.size()),
				    &taken, nullptr),
			  0)
			<< GetLastError();
		ASSERT_EQ(taken, bytes.size());
	}
	writing.close();
	EXPECT_EQ(messages(reading.value), written);
}

// Each line end flushes, and so do each prompt before its read and each
// screen clear's form feed, which goes out before the screen it begins.
TEST(WriteCalls, OneForEachFlushThatHoldsSomethingAndNoEmptyOnes)
{
	const write_pieces expected = in_order(
		{title_pieces, title_pieces, heading_pieces("1234"),
		 general_listing_pieces(rows_1234), prompt_pieces, heading_pieces("1111"),
		 allsame_listing_pieces("1111"), prompt_pieces, prompt_pieces, exit_pieces});

	handle input_reading, input_writing;
	ASSERT_NO_FATAL_FAILURE(make_pipe(input_reading, input_writing, true));
	const std::string input = "10000\n1234\n1111\n10000\n0\n";
	DWORD taken = 0;
	ASSERT_NE(WriteFile(input_writing.value, input.data(), static_cast<DWORD>(input.size()),
			    &taken, nullptr),
		  0);
	ASSERT_EQ(taken, input.size());
	input_writing.close();
	handle reading, writing;
	ASSERT_NO_FATAL_FAILURE(make_message_pipe(reading, writing));
	const handle nul(nul_device(GENERIC_WRITE));
	ASSERT_NE(nul.value, INVALID_HANDLE_VALUE);

	PROCESS_INFORMATION started;
	ASSERT_TRUE(start_windows_program(program, "", input_reading.value, writing.value,
					  nul.value, started))
		<< not_started(program);
	const handle process(started.hProcess), thread(started.hThread);
	// The program's is the only writing end left: the messages end with it.
	writing.close();
	const std::vector<std::string> writes = messages(reading.value);
	const std::optional<DWORD> status = exit_code_within(process.value, deadline_ms);
	ASSERT_TRUE(status) << "still running after its output ended";
	EXPECT_EQ(*status, 0U);
	// Each write followed by a '|': a difference shows where the flushes part.
	EXPECT_EQ(joined(writes, "|"), with_crlf(joined(expected, "|")));
}

}  // namespace
}  // namespace tetradix::testing

int main(int argc, char **argv)
{
	::testing::InitGoogleTest(&argc, argv);
	if (argc != 2) {
		std::fprintf(stderr, "usage: write_calls_tests PROGRAM\n");
		return 2;
	}
	tetradix::testing::program = tetradix::testing::on_wine(argv[1]);
	return RUN_ALL_TESTS();
}
