/*
 * Called for each record the console read loops take, returning true only for a key-down whose
 * virtual key is outside the list below.
 */
#include "key_press.h"

namespace tetradix {

bool ends_pause(const INPUT_RECORD &record)
{
	if (record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown)
		return false;
	switch (record.Event.KeyEvent.wVirtualKeyCode) {
	case VK_SHIFT:
	case VK_LSHIFT:
	case VK_RSHIFT:
	case VK_CONTROL:
	case VK_LCONTROL:
	case VK_RCONTROL:
	case VK_MENU:
	case VK_LMENU:
	case VK_RMENU:
	case VK_CAPITAL:
	case VK_NUMLOCK:
	case VK_SCROLL:
		return false;
	// Any other key ends the pause, arrows and function keys included.
	default:
		return true;
	}
}

}  // namespace tetradix
