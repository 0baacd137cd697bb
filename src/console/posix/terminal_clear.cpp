// The one file that talks to terminfo: curses' macros (lines, clear_screen,
// OK, ERR ...) stay in here.
#include "terminal_clear.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace tetradix {

namespace {

std::string *sequence;

int append(int ch)
{
	sequence->push_back(static_cast<char>(ch));
	return ch;
}

// tigetstr gives (char *)-1 for a name that is no string capability.
bool valid(const char *capability)
{
	return capability != nullptr &&
	       capability != reinterpret_cast<char *>(-1);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

std::string terminal_clear_sequence()
{
	std::string bytes;
	int status = 0;
	// With a status to fill, setupterm reports an unknown terminal instead
	// of writing a warning and exiting.
	if (setupterm(nullptr, STDOUT_FILENO, &status) != OK)
		return bytes;
	const char *clear = tigetstr(const_cast<char *>("clear"));
	if (valid(clear)) {
		const char *scrollback = tigetstr(const_cast<char *>("E3"));
		const int affected = lines > 0 ? lines : 1;
		sequence = &bytes;
		tputs(clear, affected, append);
		if (valid(scrollback))
			tputs(scrollback, affected, append);
		sequence = nullptr;
	}
	del_curterm(cur_term);
	cur_term = nullptr;
	return bytes;
}

}  // namespace tetradix
