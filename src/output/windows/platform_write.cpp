#include "platform_write.h"

#include <windows.h>

namespace tetradix {

namespace {

// Room for the most the buffer hands on, each byte a line end.
char with_crlf[2 * output_capacity];

// Asked once: the program never changes its standard handles, and under
// Wine asking at every flush showed in a session's time.
const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);

}  // namespace

// Line ends are made CR LF here, as the runtime's text mode would make them,
// so that all of a flush goes to WriteFile in one call: into a file, a pipe,
// the NUL device or a console alike.
write_outcome write_standard_output(const char *bytes, std::size_t size)
{
	std::size_t length = 0;
	for (std::size_t i = 0; i < size; ++i) {
		if (bytes[i] == '\n')
			with_crlf[length++] = '\r';
		with_crlf[length++] = bytes[i];
	}
	for (const char *at = with_crlf; at != with_crlf + length;) {
		DWORD written = 0;
		if (WriteFile(out, at, static_cast<DWORD>(with_crlf + length - at), &written,
			      nullptr) == 0)
			return {0, static_cast<int>(GetLastError())};
		if (written == 0)
			return {0, ERROR_DISK_FULL};
		at += written;
	}
	return {size, 0};
}

// A console, a pipe or a file handle reports nothing at its close that a
// write would not have, so the close is left to the system at the exit.
int close_platform_output()
{
	return 0;
}

std::string describe_write_error(int error)
{
	char text[512];
	DWORD length =
		FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
			       static_cast<DWORD>(error), 0, text, sizeof text, nullptr);
	while (length > 0 &&
	       (text[length - 1] == '\n' || text[length - 1] == '\r' || text[length - 1] == ' '))
		--length;
	if (length == 0)
		return "system error " + std::to_string(error);
	return std::string(text, length);
}

}  // namespace tetradix
