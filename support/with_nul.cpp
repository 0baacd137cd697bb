// Runs a program with the NUL device as its standard input or its standard
// output, the other standard handles as given, and exits with its status:
//   with_nul input|output PROGRAM [ARGUMENT]
// No command interpreter parses the program's name.
#include <windows.h>

#include <cstring>

#include "start_windows_program.h"

int main(int argc, char **argv)
{
	if (argc < 3 || argc > 4)
		return 2;
	const bool input = std::strcmp(argv[1], "input") == 0;
	SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
	const HANDLE nul = CreateFileA("NUL", input ? GENERIC_READ : GENERIC_WRITE,
				       FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
				       OPEN_EXISTING, 0, nullptr);
	if (nul == INVALID_HANDLE_VALUE)
		return 3;
	PROCESS_INFORMATION started;
	if (!tetradix::testing::start_windows_program(argv[2], argc == 4 ? argv[3] : "",
						      input ? nul : GetStdHandle(STD_INPUT_HANDLE),
						      input ? GetStdHandle(STD_OUTPUT_HANDLE) : nul,
						      GetStdHandle(STD_ERROR_HANDLE), started))
		return 4;
	return static_cast<int>(
		tetradix::testing::exit_code_within(started.hProcess, INFINITE).value_or(1));
}
