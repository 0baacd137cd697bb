// The floor's file: the number of writes, then each write's length, as
// recorded lengths, then all their bytes. (Not each length next to its
// bytes, as the dialogue's writes are recorded: reading the lengths would
// then bring the whole file through the cache; written to a null device,
// the bytes themselves are never read.)
#ifndef TETRADIX_BENCH_FLOOR_FILE_H
#define TETRADIX_BENCH_FLOOR_FILE_H

#include <cstddef>
#include <string>
#include <vector>

#include "recorded_length.h"

namespace tetradix::bench {

using testing::recorded_length;

// The writes not yet replayed.
struct floor_writes {
	recorded_length left;
	const char *lengths;  // theirs, one after the other
	const char *bytes;    // all their bytes
	const char *end;      // of the file
};

// False when the file is too short for its own count.
inline bool open_floor(const char *at, const char *end, floor_writes &writes)
{
	constexpr std::size_t length_size = sizeof(recorded_length);
	if (end - at < static_cast<std::ptrdiff_t>(length_size))
		return false;
	writes.left = testing::length_at(at);
	writes.lengths = at + length_size;
	writes.bytes = writes.lengths + std::size_t{writes.left} * length_size;
	writes.end = end;
	return writes.bytes <= end;
}

// The next write's bytes and size; false after the last, and where the
// file ends before its bytes (left is not 0 then).
inline bool next_write(floor_writes &writes, const char *&bytes, recorded_length &size)
{
	if (writes.left == 0)
		return false;
	size = testing::length_at(writes.lengths);
	if (static_cast<std::size_t>(writes.end - writes.bytes) < size)
		return false;
	bytes = writes.bytes;
	writes.lengths += sizeof size;
	writes.bytes += size;
	--writes.left;
	return true;
}

// The file for these writes.
inline std::string floor_file(const std::vector<std::string> &writes)
{
	std::string lengths, bytes;
	for (const std::string &written : writes) {
		testing::append_length(lengths, written.size());
		bytes += written;
	}
	std::string file;
	testing::append_length(file, writes.size());
	return file + lengths + bytes;
}

}  // namespace tetradix::bench

#endif
