// Starts a Windows program with the standard handles given, the rest of
// the inheritable handles inherited, and no command interpreter to parse
// its name: for with_nul and the Windows tests.
#ifndef TETRADIX_SUPPORT_START_WINDOWS_PROGRAM_H
#define TETRADIX_SUPPORT_START_WINDOWS_PROGRAM_H

#include <windows.h>

#include <string>

namespace tetradix::testing {

// False when it did not start; GetLastError says why.
inline bool start_windows_program(const std::string &program, const std::string &arguments,
				  HANDLE in, HANDLE out, HANDLE err, PROCESS_INFORMATION &started)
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
			      nullptr, nullptr, &startup, &started) != 0;
}

}  // namespace tetradix::testing

#endif
