#include <windows.h>

#include "commands.h"
#include "is_console.h"
#include "output.h"

namespace tetradix {

// As the platform's CLS: every cell of the screen buffer blank in the current
// colours and the cursor at the top left. Into a pipe or a file, a form feed.
void clear_screen()
{
	static const bool console = is_console(STD_OUTPUT_HANDLE);

	if (!console) {
		write_text("\f");
		flush_output();
		return;
	}
	// What the stream still holds belongs before the clear.
	flush_output();
	const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
	CONSOLE_SCREEN_BUFFER_INFO screen;
	if (GetConsoleScreenBufferInfo(out, &screen) == 0)
		return;
	const COORD home = {0, 0};
	const DWORD cells =
		static_cast<DWORD>(screen.dwSize.X) * static_cast<DWORD>(screen.dwSize.Y);
	DWORD done = 0;
	FillConsoleOutputCharacterA(out, ' ', cells, home, &done);
	FillConsoleOutputAttribute(out, screen.wAttributes, cells, home, &done);
	SetConsoleCursorPosition(out, home);
}

}  // namespace tetradix
