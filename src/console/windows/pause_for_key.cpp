#include <windows.h>

#include <iostream>

#include "commands.h"
#include "is_console.h"
#include "key_press.h"
#include "output.h"

namespace tetradix {

// The console's modes stay as they are: Ctrl-C is still the console's, and
// ends the program by its default handler, with nothing to restore. The
// input buffer is not flushed, so a key typed ahead counts.
void pause_for_key()
{
	if (!is_console(STD_INPUT_HANDLE))
		return;

	write_text(pause_message);
	flush_output();
	// Nobody waits for a message that was never shown.
	if (!std::cout)
		return;
	const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
	INPUT_RECORD record;
	DWORD got = 0;
	while (ReadConsoleInputA(in, &record, 1, &got) != 0)
		if (got == 1 && ends_pause(record))
			break;
	line_end_with_flush();
}

}  // namespace tetradix
