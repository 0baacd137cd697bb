// Which console input events end the pause.
#include <gtest/gtest.h>

#include <array>

#include "key_press.h"

namespace tetradix {
namespace {

INPUT_RECORD key(WORD virtual_key, bool down)
{
	INPUT_RECORD record{};
	record.EventType = KEY_EVENT;
	record.Event.KeyEvent.bKeyDown = down ? TRUE : FALSE;
	record.Event.KeyEvent.wVirtualKeyCode = virtual_key;
	record.Event.KeyEvent.wRepeatCount = 1;
	return record;
}

// Other events as the console sends them. Their fields share the record's
// storage with a key event's, and none of them is zero here, so read as a key
// event each would look like a key going down.
std::array<INPUT_RECORD, 4> other_events()
{
	std::array<INPUT_RECORD, 4> events{};
	auto &[focus, mouse, resize, menu] = events;
	focus.EventType = FOCUS_EVENT;
	focus.Event.FocusEvent.bSetFocus = TRUE;
	mouse.EventType = MOUSE_EVENT;
	mouse.Event.MouseEvent.dwMousePosition = {12, 7};
	mouse.Event.MouseEvent.dwButtonState = FROM_LEFT_1ST_BUTTON_PRESSED;
	resize.EventType = WINDOW_BUFFER_SIZE_EVENT;
	resize.Event.WindowBufferSizeEvent.dwSize = {120, 9001};
	menu.EventType = MENU_EVENT;
	menu.Event.MenuEvent.dwCommandId = 0x1f0;
	return events;
}

TEST(PauseKeys, AnyKeyGoingDownEndsThePause)
{
	for (WORD virtual_key : {WORD{'X'}, WORD{'0'}, WORD{VK_RETURN}, WORD{VK_SPACE},
				 WORD{VK_ESCAPE}, WORD{VK_UP}, WORD{VK_F1}})
		EXPECT_TRUE(ends_pause(key(virtual_key, true))) << virtual_key;
}

// Shift, Ctrl, Alt, Caps Lock, Num Lock and Scroll Lock do not end the
// pause alone, nor does a mouse click or a change of focus (tetradix.txt,
// DESCRIPTION). Key-ups and the other events do not either.
TEST(PauseKeys, KeyUpsModifiersAndOtherEventsDoNot)
{
	// The Enter that ended the last entry leaves its key-up behind.
	EXPECT_FALSE(ends_pause(key(VK_RETURN, false)));
	EXPECT_FALSE(ends_pause(key('X', false)));
	for (WORD modifier : {VK_SHIFT, VK_LSHIFT, VK_RSHIFT, VK_CONTROL, VK_LCONTROL, VK_RCONTROL,
			      VK_MENU, VK_LMENU, VK_RMENU, VK_CAPITAL, VK_NUMLOCK, VK_SCROLL})
		EXPECT_FALSE(ends_pause(key(modifier, true))) << modifier;
	for (const INPUT_RECORD &event : other_events())
		EXPECT_FALSE(ends_pause(event)) << event.EventType;
}

}  // namespace
}  // namespace tetradix
