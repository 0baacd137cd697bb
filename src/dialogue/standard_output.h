// What carries the bytes of std::cout to standard output.
#ifndef TETRADIX_STANDARD_OUTPUT_H
#define TETRADIX_STANDARD_OUTPUT_H

#include <string>

namespace tetradix {

// Puts std::cout on the program's own buffer, the same on every platform:
// what was written since the last flush goes to standard output at the
// next flush in one call, unless the system takes less, and nothing is
// written for a flush that holds nothing. After a failed write it makes
// no more calls.
void carry_standard_output();

// Why output was lost, in the system's words, as the write that failed
// gave it where it failed; empty when std::cout is on another buffer.
std::string standard_output_failure();

}  // namespace tetradix

#endif
