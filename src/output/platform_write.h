// Each platform's own write of standard output, under the shared buffer;
// used inside src/output/ alone.
#ifndef TETRADIX_PLATFORM_WRITE_H
#define TETRADIX_PLATFORM_WRITE_H

#include <cstddef>
#include <string>

#include "output.h"

namespace tetradix {

struct write_outcome {
	std::size_t taken;  // how many of the bytes given went out
	int error;          // the system's reason when none did; never 0 then
};

// Writes up to size bytes (at most output_capacity) to standard output and
// says how many went out. On POSIX that is one write call, made again only
// when interrupted before it took anything; it may take less, and the
// buffer hands on the rest. On Windows each line end goes out as CR LF, and
// WriteFile is called until the system has taken all of it. A call that
// takes nothing for no reason counts as a full device, as the standard
// tools' full-write helpers count it.
write_outcome write_standard_output(const char *bytes, std::size_t size);

// Closes standard output once the last flush is done, as the standard
// tools do: a file system may report an error only at the close (NFS, a
// quota). The system's reason when that fails, 0 when it does not; on
// Windows nothing is closed and the result is 0.
int close_platform_output();

// A write's reason in the system's words.
std::string describe_write_error(int error);

}  // namespace tetradix

#endif
