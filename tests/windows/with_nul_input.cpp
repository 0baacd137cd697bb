// Runs a program with the NUL device as its standard input and the other
// two standard handles as given, and exits with its status:
//   with_nul_input PROGRAM
// No command interpreter parses the program's name.
#include <windows.h>

#include <string>

int main(int argc, char **argv)
{
	if (argc != 2)
		return 2;
	SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
	const HANDLE nul = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
				       &inherited, OPEN_EXISTING, 0, nullptr);
	if (nul == INVALID_HANDLE_VALUE)
		return 3;
	STARTUPINFOA startup{};
	startup.cb = sizeof startup;
	startup.dwFlags = STARTF_USESTDHANDLES;
	startup.hStdInput = nul;
	startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
	startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
	std::string command_line = std::string("\"") + argv[1] + "\"";
	PROCESS_INFORMATION started{};
	if (CreateProcessA(argv[1], command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
			   nullptr, &startup, &started) == 0)
		return 4;
	WaitForSingleObject(started.hProcess, INFINITE);
	DWORD status = 1;
	GetExitCodeProcess(started.hProcess, &status);
	return static_cast<int>(status);
}
