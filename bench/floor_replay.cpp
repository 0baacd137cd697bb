// The floor of a session: replays its output with one write call per flush
// that wrote, and does nothing else. The file on standard input holds the
// number of writes and then each write's length, as 4-byte integers in
// native byte order, and then all their bytes. (With each length next to its
// bytes, reading the lengths would bring the whole file through the cache;
// written to /dev/null, the bytes themselves are never read.)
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

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

std::uint32_t number_at(const char *at)
{
	std::uint32_t number;
	std::memcpy(&number, at, sizeof number);
	return number;
}

int replay(const char *at, const char *end)
{
	constexpr std::size_t number_size = sizeof(std::uint32_t);
	if (end - at < static_cast<std::ptrdiff_t>(number_size))
		return 1;
	const std::uint32_t count = number_at(at);
	const char *length = at + number_size;
	const char *bytes = length + std::size_t{count} * number_size;
	if (bytes > end)
		return 1;
	for (std::uint32_t write_number = 0; write_number < count; ++write_number) {
		const std::uint32_t size = number_at(length);
		length += number_size;
		if (static_cast<std::size_t>(end - bytes) < size ||
		    write(STDOUT_FILENO, bytes, size) != static_cast<ssize_t>(size))
			return 1;
		bytes += size;
	}
	return 0;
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
