// Loaded into the program under test: every write call on standard output
// goes through as it is and is logged, as its recorded length followed by
// the bytes it was given (split_pieces reads them), to the file that
// TETRADIX_WRITE_LOG names.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "real_write.h"
#include "recorded_length.h"

namespace {

using tetradix::testing::real_write;

int log_file()
{
	static const int file = [] {
		const char *const path = std::getenv("TETRADIX_WRITE_LOG");
		return path == nullptr ? -1 : open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
	}();
	return file;
}

}  // namespace

extern "C" ssize_t write(int descriptor, const void *bytes, size_t size)
{
	if (descriptor == STDOUT_FILENO && log_file() >= 0) {
		char length[sizeof(tetradix::testing::recorded_length)];
		tetradix::testing::put_length(length, size);
		if (real_write(log_file(), length, sizeof length) != sizeof length ||
		    real_write(log_file(), bytes, size) != static_cast<ssize_t>(size))
			std::abort();
	}
	return real_write(descriptor, bytes, size);
}
