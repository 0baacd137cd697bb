// The floor of a session: replays its output with one write call per flush
// that wrote, and does nothing else. Its file (floor_file.h) is on standard
// input.
// How the file is brought in is the argument, so that the benchmark can
// measure each way side by side and keep the fastest:
//   copy      read in 64 KiB pieces into a growing buffer
//   exact     read whole into a buffer of the file's size, not cleared first
//   map       map the file, its pages brought in as they are first read
//   populate  map the file with all its pages brought in at once
// The same source is also linked statically, which spares the dynamic
// loader's work at start.
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <vector>

#include "floor_file.h"

namespace {

int replay(const char *at, const char *end)
{
	tetradix::bench::floor_writes writes;
	if (!tetradix::bench::open_floor(at, end, writes))
		return 1;
	const char *bytes;
	tetradix::bench::recorded_length size;
	while (tetradix::bench::next_write(writes, bytes, size))
		if (write(STDOUT_FILENO, bytes, size) != static_cast<ssize_t>(size))
			return 1;
	return writes.left == 0 ? 0 : 1;
}

int replay_copied()
{
	std::vector<char> writes;
	char buffer[1 << 16];
	for (ssize_t n; (n = read(STDIN_FILENO, buffer, sizeof buffer)) > 0;)
		writes.insert(writes.end(), buffer, buffer + n);
	return replay(writes.data(), writes.data() + writes.size());
}

int replay_exact()
{
	struct stat file;
	if (fstat(STDIN_FILENO, &file) != 0)
		return 1;
	const auto size = static_cast<std::size_t>(file.st_size);
	const std::unique_ptr<char[]> writes(new char[size]);
	std::size_t got = 0;
	for (ssize_t n; got < size && (n = read(STDIN_FILENO, writes.get() + got, size - got)) > 0;)
		got += static_cast<std::size_t>(n);
	return replay(writes.get(), writes.get() + got);
}

int replay_mapped(int flags)
{
	struct stat file;
	if (fstat(STDIN_FILENO, &file) != 0)
		return 1;
	const auto size = static_cast<std::size_t>(file.st_size);
	void *const mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | flags, STDIN_FILENO, 0);
	if (mapped == MAP_FAILED)
		return 1;
	const char *const at = static_cast<const char *>(mapped);
	return replay(at, at + size);
}

}  // namespace

int main(int argc, char **argv)
{
	const char *const way = argc > 1 ? argv[1] : "map";
	if (std::strcmp(way, "copy") == 0)
		return replay_copied();
	if (std::strcmp(way, "exact") == 0)
		return replay_exact();
	if (std::strcmp(way, "populate") == 0)
		return replay_mapped(MAP_POPULATE);
	return replay_mapped(0);
}
