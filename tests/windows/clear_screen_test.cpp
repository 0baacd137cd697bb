// The screen clear at a real console: run in one that Wine draws in a
// terminal, with standard output to a file for the report, the console
// reached as CONOUT$.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "commands.h"

namespace tetradix {
namespace {

class ScreenClear : public ::testing::Test {
protected:
	void SetUp() override
	{
		console_ = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE,
				       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
				       0, nullptr);
		ASSERT_NE(console_, INVALID_HANDLE_VALUE) << "no console";
		// Taller than the window, as a console's buffer usually is, so
		// that a clear of the window alone leaves cells behind.
		CONSOLE_SCREEN_BUFFER_INFO info;
		ASSERT_TRUE(GetConsoleScreenBufferInfo(console_, &info));
		const COORD size = {info.dwSize.X, static_cast<SHORT>(info.dwSize.Y + 40)};
		ASSERT_TRUE(SetConsoleScreenBufferSize(console_, size)) << GetLastError();
		ASSERT_TRUE(GetConsoleScreenBufferInfo(console_, &info));
		ASSERT_GT(info.dwSize.Y, info.srWindow.Bottom - info.srWindow.Top + 1);
		size_ = info.dwSize;
		ASSERT_TRUE(SetStdHandle(STD_OUTPUT_HANDLE, console_));
	}
	void TearDown() override { CloseHandle(console_); }

	DWORD cells() const { return static_cast<DWORD>(size_.X) * static_cast<DWORD>(size_.Y); }

	HANDLE console_ = INVALID_HANDLE_VALUE;
	COORD size_{};
};

// A clear makes the whole screen buffer blank in its current colours, the
// lines scrolled out of the window too, and puts the cursor at the top
// left. tetradix.txt, DESCRIPTION.
TEST_F(ScreenClear, LeavesEveryCellBlankInTheCurrentColoursWithTheCursorHome)
{
	// Every cell written, in colours that change from cell to cell.
	const WORD colours[] = {FOREGROUND_RED | BACKGROUND_BLUE, FOREGROUND_GREEN,
				BACKGROUND_RED | BACKGROUND_INTENSITY,
				FOREGROUND_BLUE | FOREGROUND_INTENSITY | BACKGROUND_GREEN};
	std::vector<WORD> painted(cells());
	for (std::size_t cell = 0; cell < painted.size(); ++cell)
		painted[cell] = colours[cell % 4];
	const COORD home = {0, 0};
	DWORD done = 0;
	ASSERT_TRUE(FillConsoleOutputCharacterA(console_, '#', cells(), home, &done));
	ASSERT_TRUE(WriteConsoleOutputAttribute(console_, painted.data(), cells(), home, &done));
	ASSERT_EQ(done, cells());
	const WORD current = FOREGROUND_RED | FOREGROUND_GREEN | BACKGROUND_BLUE;
	ASSERT_TRUE(SetConsoleTextAttribute(console_, current));
	ASSERT_TRUE(SetConsoleCursorPosition(console_, COORD{5, 3}));

	clear_screen();

	std::string characters(cells(), '?');
	std::vector<WORD> attributes(cells());
	ASSERT_TRUE(ReadConsoleOutputCharacterA(console_, characters.data(), cells(), home, &done));
	ASSERT_EQ(done, cells());
	ASSERT_TRUE(ReadConsoleOutputAttribute(console_, attributes.data(), cells(), home, &done));
	ASSERT_EQ(done, cells());
	EXPECT_EQ(characters.find_first_not_of(' '), std::string::npos)
		<< "a cell left at " << characters.find_first_not_of(' ');
	std::size_t wrong = 0;
	for (WORD attribute : attributes)
		wrong += attribute != current ? 1 : 0;
	EXPECT_EQ(wrong, 0u) << "cells not in the current colours, of " << cells();
	CONSOLE_SCREEN_BUFFER_INFO info;
	ASSERT_TRUE(GetConsoleScreenBufferInfo(console_, &info));
	EXPECT_EQ(info.dwCursorPosition.X, 0);
	EXPECT_EQ(info.dwCursorPosition.Y, 0);
	EXPECT_EQ(info.wAttributes, current);
}

}  // namespace
}  // namespace tetradix
