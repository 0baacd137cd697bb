#include <windows.h>

#include "is_console.h"
#include "key_press.h"
#include "pause_wait.h"

namespace tetradix {

bool pause_can_wait()
{
	return is_console(STD_INPUT_HANDLE);
}

// The console's modes stay as they are: Ctrl-C is still the console's, and
// ends the program by its default handler, with nothing to restore. The
// input buffer is not flushed, so a key typed ahead counts.
void wait_for_key()
{
	const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
	INPUT_RECORD record;
	DWORD got = 0;
	while (ReadConsoleInputA(in, &record, 1, &got) != 0)
		if (got == 1 && ends_pause(record))
			break;
}

}  // namespace tetradix
