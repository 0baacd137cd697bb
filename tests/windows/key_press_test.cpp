// Which console input events end the pause.
#include <gtest/gtest.h>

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

INPUT_RECORD other(WORD event_type)
{
	INPUT_RECORD record{};
	record.EventType = event_type;
	return record;
}

TEST(PauseKeys, AnyKeyGoingDownEndsThePause)
{
	for (WORD virtual_key : {WORD{'X'}, WORD{'0'}, WORD{VK_RETURN}, WORD{VK_SPACE},
				 WORD{VK_ESCAPE}, WORD{VK_UP}, WORD{VK_F1}})
		EXPECT_TRUE(ends_pause(key(virtual_key, true))) << virtual_key;
}

TEST(PauseKeys, KeyUpsModifiersAndOtherEventsDoNot)
{
	// The Enter that ended the last entry leaves its key-up behind.
	EXPECT_FALSE(ends_pause(key(VK_RETURN, false)));
	EXPECT_FALSE(ends_pause(key('X', false)));
	for (WORD modifier : {VK_SHIFT, VK_LSHIFT, VK_RSHIFT, VK_CONTROL, VK_LCONTROL, VK_RCONTROL,
			      VK_MENU, VK_LMENU, VK_RMENU, VK_CAPITAL, VK_NUMLOCK, VK_SCROLL})
		EXPECT_FALSE(ends_pause(key(modifier, true))) << modifier;
	for (WORD event_type : {MOUSE_EVENT, FOCUS_EVENT, MENU_EVENT, WINDOW_BUFFER_SIZE_EVENT})
		EXPECT_FALSE(ends_pause(other(event_type))) << event_type;
}

}  // namespace
}  // namespace tetradix
