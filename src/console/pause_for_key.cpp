#include <iostream>

#include "commands.h"
#include "output.h"
#include "pause_wait.h"

namespace tetradix {

void pause_for_key()
{
	if (!pause_can_wait())
		return;

	write_text(pause_message);
	flush_output();
	// Nobody waits for a message that was never shown; the dialogue
	// reports it.
	if (!std::cout)
		return;
	wait_for_key();
	line_end_with_flush();
}

}  // namespace tetradix
