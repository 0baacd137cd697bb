// Ends every process of a session: what a test started at a terminal,
// whether or not it is still the session's leader's child, and whatever the
// test's outcome. Linux: the processes are found in /proc.
#ifndef TETRADIX_TESTS_END_SESSION_H
#define TETRADIX_TESTS_END_SESSION_H

#include <dirent.h>
#include <signal.h>
#include <sys/types.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace tetradix::testing {

// The session of a process, from /proc/PID/stat; -1 when it is gone.
inline pid_t session_of(pid_t process)
{
	std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
	std::string line;
	if (!std::getline(stat, line))
		return -1;
	// The command's name, in parentheses, may hold blanks itself.
	const std::size_t after_name = line.rfind(')');
	if (after_name == std::string::npos)
		return -1;
	std::istringstream fields(line.substr(after_name + 1));
	char state = 0;
	pid_t parent = 0, group = 0, session = -1;
	fields >> state >> parent >> group >> session;
	return fields ? session : -1;
}

// SIGKILL to each process whose session is this one (its leader included):
// one that ignores SIGHUP or is stopped ends too.
inline void end_session(pid_t session)
{
	if (session <= 0)
		return;
	DIR *const processes = opendir("/proc");
	if (processes == nullptr)
		return;
	while (const dirent *entry = readdir(processes)) {
		char *end = nullptr;
		const long process = std::strtol(entry->d_name, &end, 10);
		if (end != entry->d_name && *end == '\0' && process > 0 &&
		    session_of(static_cast<pid_t>(process)) == session)
			kill(static_cast<pid_t>(process), SIGKILL);
	}
	closedir(processes);
}

}  // namespace tetradix::testing

#endif
