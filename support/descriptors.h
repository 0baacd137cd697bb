// Whole reads and writes of a descriptor.
#ifndef TETRADIX_SUPPORT_DESCRIPTORS_H
#define TETRADIX_SUPPORT_DESCRIPTORS_H

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>

namespace tetradix::testing {

// Everything until the end of the descriptor's data, or its first error.
inline std::string read_to_end(int fd)
{
	std::string bytes;
	char buffer[1 << 16];
	for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
		bytes.append(buffer, static_cast<std::size_t>(n));
	return bytes;
}

// Exactly size bytes, however many reads they take; false if the data end
// first.
inline bool read_exactly(int fd, void *data, std::size_t size)
{
	auto *bytes = static_cast<char *>(data);
	while (size > 0) {
		const ssize_t n = read(fd, bytes, size);
		if (n < 0 && errno == EINTR)
			continue;
		if (n <= 0)
			return false;
		bytes += n;
		size -= static_cast<std::size_t>(n);
	}
	return true;
}

inline bool write_all(int fd, const std::string &bytes)
{
	for (std::size_t sent = 0; sent < bytes.size();) {
		const ssize_t n = write(fd, bytes.data() + sent, bytes.size() - sent);
		if (n <= 0)
			return false;
		sent += static_cast<std::size_t>(n);
	}
	return true;
}

}  // namespace tetradix::testing

#endif
