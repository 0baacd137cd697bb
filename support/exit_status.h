// What a status from waitpid says.
#ifndef TETRADIX_SUPPORT_EXIT_STATUS_H
#define TETRADIX_SUPPORT_EXIT_STATUS_H

#include <sys/wait.h>

#include <optional>

namespace tetradix::testing {

// The exit status, or -1 when the process did not exit normally.
inline int exit_code(int status)
{
	return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline bool exited_with(int status, int code)
{
	return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

inline bool ended_by(int status, int signal_number)
{
	return WIFSIGNALED(status) && WTERMSIG(status) == signal_number;
}

// A status that may never have come, as from a wait that ran out of time.
inline bool exited_with(const std::optional<int> &status, int code)
{
	return status && exited_with(*status, code);
}

inline bool ended_by(const std::optional<int> &status, int signal_number)
{
	return status && ended_by(*status, signal_number);
}

}  // namespace tetradix::testing

#endif
