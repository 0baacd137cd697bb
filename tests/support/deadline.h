// Waiting for a condition, up to a time limit.
#ifndef TETRADIX_TESTS_DEADLINE_H
#define TETRADIX_TESTS_DEADLINE_H

#include <chrono>
#include <functional>
#include <thread>

namespace tetradix::testing {

// How long a wait for what will come may take on a loaded machine: a limit
// for a condition that gives no sign when it cannot come any more.
inline constexpr int loaded_machine_ms = 60000;

// Asks holds until it says yes, true then, or until timeout_ms have passed,
// false then; between two asks, between runs (by default a 20 ms sleep).
inline bool eventually(const std::function<bool()> &holds, int timeout_ms = loaded_machine_ms,
		       const std::function<void()> &between = {})
{
	const auto deadline =
		std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
	while (!holds()) {
		if (std::chrono::steady_clock::now() > deadline)
			return false;
		if (between)
			between();
		else
			std::this_thread::sleep_for(std::chrono::milliseconds(20));
	}
	return true;
}

}  // namespace tetradix::testing

#endif
