// Starts a Windows program with the standard handles given, the rest of
// the inheritable handles inherited, and no command interpreter to parse
// its name: for with_nul and the Windows tests. A command line that wants
// the command interpreter (a pipe, a redirection, %ERRORLEVEL%) is given
// to command_interpreter() with "/c".
#ifndef TETRADIX_SUPPORT_START_WINDOWS_PROGRAM_H
#define TETRADIX_SUPPORT_START_WINDOWS_PROGRAM_H

#include <windows.h>

#include <optional>
#include <string>

namespace tetradix::testing {

// The path of cmd.exe, as Windows gives it to every program in ComSpec.
inline std::string command_interpreter()
{
	char path[MAX_PATH];
	const DWORD length = GetEnvironmentVariableA("ComSpec", path, sizeof path);
	if (length > 0 && length < sizeof path)
		return path;
	const UINT folder = GetSystemDirectoryA(path, sizeof path);
	return std::string(path, folder < sizeof path ? folder : 0) + "\\cmd.exe";
}

// False when it did not start; GetLastError says why. The program runs in
// folder, or in the caller's own folder when that is empty.
inline bool start_windows_program(const std::string &program, const std::string &arguments,
				  HANDLE in, HANDLE out, HANDLE err, PROCESS_INFORMATION &started,
				  const std::string &folder = "")
{
	STARTUPINFOA startup{};
	startup.cb = sizeof startup;
	startup.dwFlags = STARTF_USESTDHANDLES;
	startup.hStdInput = in;
	startup.hStdOutput = out;
	startup.hStdError = err;
	std::string command_line = "\"" + program + "\"";
	if (!arguments.empty())
		command_line += " " + arguments;
	started = PROCESS_INFORMATION{};
	return CreateProcessA(program.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0,
			      nullptr, folder.empty() ? nullptr : folder.c_str(), &startup,
			      &started) != 0;
}

// The program's exit code once it has ended within the time (INFINITE:
// however long it takes). Nothing when it has not: it is then ended with
// 99, so that it never outlives its caller.
inline std::optional<DWORD> exit_code_within(HANDLE process, DWORD time_ms)
{
	if (WaitForSingleObject(process, time_ms) != WAIT_OBJECT_0) {
		TerminateProcess(process, 99);
		return std::nullopt;
	}
	DWORD status = 0;
	if (GetExitCodeProcess(process, &status) == 0)
		return std::nullopt;
	return status;
}

}  // namespace tetradix::testing

#endif
