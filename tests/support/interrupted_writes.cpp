// Loaded into the program under test: every third write to standard output
// is interrupted (EINTR) and the others take at most three bytes, as at a
// descriptor that signals keep interrupting, so a flush meets either first.
// At exit the number of its calls on standard output (those that went
// through, were cut short or were interrupted) goes to the file that
// TETRADIX_CUT_WRITES_FILE names.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "real_write.h"

namespace {

using tetradix::testing::real_write;

unsigned long calls = 0;

__attribute__((destructor)) void report()
{
	const char *const path = std::getenv("TETRADIX_CUT_WRITES_FILE");
	if (path == nullptr)
		return;
	const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
	const std::string count = std::to_string(calls);
	real_write(file, count.data(), count.size());
	close(file);
}

}  // namespace

extern "C" ssize_t write(int descriptor, const void *bytes, size_t size)
{
	if (descriptor != STDOUT_FILENO || size == 0)
		return real_write(descriptor, bytes, size);
	if (++calls % 3 == 0) {
		errno = EINTR;
		return -1;
	}
	return real_write(descriptor, bytes, size < 3 ? size : 3);
}
