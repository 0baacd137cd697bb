// Which console input events end the pause.
#ifndef TETRADIX_KEY_PRESS_H
#define TETRADIX_KEY_PRESS_H

#include <windows.h>

namespace tetradix {

// A key going down, other than a modifier or a lock key pressed alone, as the
// platform's own pause counts it. Key-ups (the one the Enter that ended the
// last entry left behind), mouse, focus, menu and size events do not count.
bool ends_pause(const INPUT_RECORD &record);

}  // namespace tetradix

#endif
