// The floor's file: the number of writes, then each write's length, as
// 4-byte integers in native byte order, then all their bytes. (With each
// length next to its bytes, reading the lengths would bring the whole file
// through the cache; written to a null device, the bytes themselves are
// never read.)
#ifndef TETRADIX_BENCH_FLOOR_FILE_H
#define TETRADIX_BENCH_FLOOR_FILE_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tetradix::bench {

inline std::uint32_t number_at(const char *at)
{
	std::uint32_t number;
	std::memcpy(&number, at, sizeof number);
	return number;
}

struct floor_writes {
	std::uint32_t count;
	const char *lengths;  // count lengths, one after the other
	const char *bytes;    // all the writes' bytes
};

// False when the file is too short for its own count.
inline bool open_floor(const char *at, const char *end, floor_writes &writes)
{
	constexpr std::size_t number_size = sizeof(std::uint32_t);
	if (end - at < static_cast<std::ptrdiff_t>(number_size))
		return false;
	writes.count = number_at(at);
	writes.lengths = at + number_size;
	writes.bytes = writes.lengths + std::size_t{writes.count} * number_size;
	return writes.bytes <= end;
}

// The file for these writes.
inline std::string floor_file(const std::vector<std::string> &writes)
{
	std::string lengths, bytes;
	const auto append_number = [](std::string &to, std::size_t number) {
		const auto value = static_cast<std::uint32_t>(number);
		to.append(reinterpret_cast<const char *>(&value), sizeof value);
	};
	for (const std::string &written : writes) {
		append_number(lengths, written.size());
		bytes += written;
	}
	std::string file;
	append_number(file, writes.size());
	return file + lengths + bytes;
}

}  // namespace tetradix::bench

#endif
