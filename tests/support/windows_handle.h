// A Windows handle that closes itself: for the tests that start the program
// with pipes and devices of their own.
#ifndef TETRADIX_TESTS_WINDOWS_HANDLE_H
#define TETRADIX_TESTS_WINDOWS_HANDLE_H

#include <windows.h>

namespace tetradix::testing {

struct handle {
	HANDLE value = nullptr;
	handle() = default;
	explicit handle(HANDLE h) : value(h) {}
	handle(const handle &) = delete;
	handle &operator=(const handle &) = delete;
	~handle() { close(); }
	// Closed early: a pipe's reader sees its end only once every writing end is.
	void close()
	{
		if (value != nullptr && value != INVALID_HANDLE_VALUE)
			CloseHandle(value);
		value = nullptr;
	}
};

}  // namespace tetradix::testing

#endif
