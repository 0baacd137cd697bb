#include "platform_write.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tetradix {

write_outcome write_standard_output(const char *bytes, std::size_t size)
{
	for (;;) {
		const ssize_t written = write(STDOUT_FILENO, bytes, size);
		if (written > 0)
			return {static_cast<std::size_t>(written), 0};
		if (written == 0)
			return {0, ENOSPC};
		// Taken from errno at once: no other call comes in between.
		if (errno != EINTR)
			return {0, errno};
	}
}

int close_platform_output()
{
	return close(STDOUT_FILENO) == 0 ? 0 : errno;
}

std::string describe_write_error(int error)
{
	return std::strerror(error);
}

}  // namespace tetradix
