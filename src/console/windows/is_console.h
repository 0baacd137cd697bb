// Whether a standard handle is a console.
#ifndef TETRADIX_IS_CONSOLE_H
#define TETRADIX_IS_CONSOLE_H

#include <windows.h>

namespace tetradix {

// Asked of the console itself: _isatty also says yes for the NUL device.
inline bool is_console(DWORD standard_handle)
{
	DWORD mode = 0;
	return GetConsoleMode(GetStdHandle(standard_handle), &mode) != 0;
}

}  // namespace tetradix

#endif
