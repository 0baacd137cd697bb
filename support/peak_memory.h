// A running process's peak memory, as Linux keeps it.
#ifndef TETRADIX_SUPPORT_PEAK_MEMORY_H
#define TETRADIX_SUPPORT_PEAK_MEMORY_H

#include <sys/types.h>

#include <fstream>
#include <string>

namespace tetradix::testing {

// The value in KiB of the line that begins with the field's name, in a file
// of /proc of the process; -1 when there is none.
inline long proc_field_kib(pid_t pid, const char *file, const std::string &field)
{
	std::ifstream lines("/proc/" + std::to_string(pid) + "/" + file);
	for (std::string line; std::getline(lines, line);)
		if (line.compare(0, field.size(), field) == 0)
			return std::stol(line.substr(field.size()));
	return -1;
}

// The high-water mark of the process's resident memory since its exec, in
// KiB; -1 when it cannot be read. (A child's own rusage would count the
// memory of the process that started it.)
inline long peak_memory_kib(pid_t pid)
{
	return proc_field_kib(pid, "status", "VmHWM:");
}

// The process's anonymous memory now (what it allocated, its stack and its
// written data), in KiB, counted page by page; -1 when it cannot be read.
// The peak above comes from the kernel's per-processor counters, which may
// each lag by some tens of pages, and counts the program's code too, whose
// pages the kernel may drop and read back while it runs: this one is exact,
// and only the process itself makes it grow.
inline long anonymous_memory_kib(pid_t pid)
{
	return proc_field_kib(pid, "smaps_rollup", "Anonymous:");
}

}  // namespace tetradix::testing

#endif
