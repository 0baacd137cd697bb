// Loaded into the program under test: the write call on standard output
// that TETRADIX_FAILING_WRITE names ("N ERRNO", counting from 1) fails
// with that errno, or takes nothing and says nothing when ERRNO is 0; and
// when TETRADIX_FAILING_CLOSE names an errno, the close of standard output
// closes it and then fails with that errno, as NFS does when the data it
// was left cannot be stored. Every other call goes through as it is.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "real_write.h"

namespace {

using tetradix::testing::real_close;
using tetradix::testing::real_write;

unsigned long calls = 0;

}  // namespace

extern "C" ssize_t write(int descriptor, const void *bytes, size_t size)
{
	static unsigned long failing = 0;
	static int reason = 0;
	static const bool configured = [] {
		const char *const setting = std::getenv("TETRADIX_FAILING_WRITE");
		return setting != nullptr && std::sscanf(setting, "%lu %d", &failing, &reason) == 2;
	}();
	if (descriptor == STDOUT_FILENO && configured && ++calls == failing) {
		if (reason == 0)
			return 0;
		errno = reason;
		return -1;
	}
	return real_write(descriptor, bytes, size);
}

extern "C" int close(int descriptor)
{
	static int reason = 0;
	static const bool configured = [] {
		const char *const setting = std::getenv("TETRADIX_FAILING_CLOSE");
		return setting != nullptr && std::sscanf(setting, "%d", &reason) == 1;
	}();
	const int closed = real_close(descriptor);
	if (descriptor == STDOUT_FILENO && configured && closed == 0) {
		errno = reason;
		return -1;
	}
	return closed;
}
