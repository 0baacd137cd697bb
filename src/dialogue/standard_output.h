// What carries the bytes of std::cout to standard output.
#ifndef TETRADIX_STANDARD_OUTPUT_H
#define TETRADIX_STANDARD_OUTPUT_H

namespace tetradix {

// Where the runtime's own file buffer costs more than the writing itself,
// puts std::cout on a buffer that hands everything written since the last
// flush to standard output in one write at the next flush, and does nothing
// else. The bytes, the write calls and the failures stay those of the
// library's buffer.
void carry_standard_output();

}  // namespace tetradix

#endif
