// Formatted input of one integer, as the stream's own extractor gives it in
// the classic locale, without its per-character facet calls.
#ifndef TETRADIX_READ_INTEGER_H
#define TETRADIX_READ_INTEGER_H

#include <cstdint>
#include <istream>

namespace tetradix {

// The same value, the same state and the same characters taken from the
// stream as `in >> value` for a stream in the classic locale with the
// default flags: leading white space skipped, an optional sign, decimal
// digits. No digits stores 0; a value out of range stores the nearest
// bound; both set failbit. A failed read of the stream's buffer sets badbit.
// Unlike the extractor it does not flush a stream tied to in.
std::istream &read_integer(std::istream &in, std::int32_t &value);

}  // namespace tetradix

#endif
