// The length that goes before the bytes of a recorded write: a 4-byte
// integer in native byte order, read back on the machine that wrote it.
#ifndef TETRADIX_SUPPORT_RECORDED_LENGTH_H
#define TETRADIX_SUPPORT_RECORDED_LENGTH_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace tetradix::testing {

using recorded_length = std::uint32_t;

// Into a buffer of its size: what a write in front of the C library's
// write can do without allocating.
inline void put_length(char (&to)[sizeof(recorded_length)], std::size_t length)
{
	const auto value = static_cast<recorded_length>(length);
	std::memcpy(to, &value, sizeof value);
}

inline void append_length(std::string &to, std::size_t length)
{
	char bytes[sizeof(recorded_length)];
	put_length(bytes, length);
	to.append(bytes, sizeof bytes);
}

inline recorded_length length_at(const char *at)
{
	recorded_length length;
	std::memcpy(&length, at, sizeof length);
	return length;
}

}  // namespace tetradix::testing

#endif
