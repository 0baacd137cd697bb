// A running process's peak memory, as Linux keeps it.
#ifndef TETRADIX_SUPPORT_PEAK_MEMORY_H
#define TETRADIX_SUPPORT_PEAK_MEMORY_H

#include <sys/types.h>

#include <fstream>
#include <string>

namespace tetradix::testing {

// The high-water mark of the process's resident memory since its exec, in
// KiB; -1 when it cannot be read. (A child's own rusage would count the
// memory of the process that started it.)
inline long peak_memory_kib(pid_t pid)
{
	std::ifstream status("/proc/" + std::to_string(pid) + "/status");
	for (std::string line; std::getline(status, line);)
		if (line.compare(0, 6, "VmHWM:") == 0)
			return std::stol(line.substr(6));
	return -1;
}

// The process's anonymous memory now (what it allocated, its stack and its
// written data), in KiB, counted page by page; -1 when it cannot be read.
// The peak above comes from the kernel's per-processor counters, which may
// each lag by some tens of pages, and counts the program's code too, whose
// pages the kernel may drop and read back while it runs: this one is exact,
// and only the process itself makes it grow.
inline long anonymous_memory_kib(pid_t pid)
{
	std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
	for (std::string line; std::getline(rollup, line);)
		if (line.compare(0, 10, "Anonymous:") == 0)
			return std::stol(line.substr(10));
	return -1;
}

}  // namespace tetradix::testing

#endif
