// What the Windows tests give tetradix.exe: handles that close themselves,
// pipes and the NUL device for its standard streams, and the build
// machine's paths on Wine's drive. The start itself is
// start_windows_program.h, shared with the benchmarks.
#ifndef TETRADIX_TESTS_WINDOWS_PROGRAM_H
#define TETRADIX_TESTS_WINDOWS_PROGRAM_H

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "start_windows_program.h"

namespace tetradix::testing {

struct handle {
	HANDLE value = nullptr;
	handle() = default;
	explicit handle(HANDLE h) : value(h) {}
	handle(const handle &) = delete;
	handle &operator=(const handle &) = delete;
	~handle() { close(); }
	// Closed early: a pipe's reader sees its end only once every writing end is.
	void close()
	{
		if (value != nullptr && value != INVALID_HANDLE_VALUE)
			CloseHandle(value);
		value = nullptr;
	}
};

// A pipe whose one end the program inherits and the other the test keeps.
inline void make_pipe(handle &reading, handle &writing, bool program_reads)
{
	SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
	ASSERT_NE(CreatePipe(&reading.value, &writing.value, &inherited, 1 << 16), 0)
		<< GetLastError();
	SetHandleInformation(program_reads ? writing.value : reading.value, HANDLE_FLAG_INHERIT, 0);
}

// All that comes out of a pipe until every writing end is closed.
inline std::string read_all(HANDLE from)
{
	std::string text;
	char chunk[4096];
	DWORD got = 0;
	while (ReadFile(from, chunk, sizeof chunk, &got, nullptr) != 0 && got > 0)
		text.append(chunk, got);
	return text;
}

// The NUL device, for the program to inherit.
inline HANDLE nul_device(DWORD access)
{
	SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
	const HANDLE nul = CreateFileA("NUL", access, FILE_SHARE_READ | FILE_SHARE_WRITE,
				       &inherited, OPEN_EXISTING, 0, nullptr);
	EXPECT_NE(nul, INVALID_HANDLE_VALUE) << GetLastError();
	return nul;
}

// Why a program did not start, for a failure's message, from GetLastError.
// Wine's CreateProcess gives ERROR_INTERNAL_ERROR when the new process
// ended before Wine had set it up, before the program's own code ran: a
// failure of Wine or of the machine, not of the program.
inline std::string not_started(const std::string &program)
{
	const DWORD error = GetLastError();
	std::string said = program + " did not start: error " + std::to_string(error);
	if (error == ERROR_INTERNAL_ERROR)
		said += ", Wine's: its new process ended before it was set up, so none of the "
			"program ran";
	return said;
}

// A path of the build machine, as CTest gives it, on Wine's drive Z:,
// whose root is the build machine's.
inline std::string on_wine(const std::string &path)
{
	return !path.empty() && path[0] == '/' ? "Z:" + path : path;
}

}  // namespace tetradix::testing

#endif
