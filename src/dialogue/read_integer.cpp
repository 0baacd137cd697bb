#include "read_integer.h"

#include <limits>
#include <streambuf>

namespace tetradix {

namespace {

using traits = std::char_traits<char>;

bool is_end(traits::int_type c)
{
	return traits::eq_int_type(c, traits::eof());
}

// The classic locale's white space.
bool is_space(traits::int_type c)
{
	return c == ' ' || (c >= '\t' && c <= '\r');
}

bool is_digit(traits::int_type c)
{
	return c >= '0' && c <= '9';
}

// The prologue of formatted input: white space skipped. A tied stream is not
// flushed: main ties the input to nothing, since the dialogue flushes before
// each read itself. False, with the state to set, if there is nothing to
// extract.
bool ready_to_extract(std::istream &in, std::ios::iostate &state)
{
	if (!in.good()) {
		state = std::ios::failbit;
		return false;
	}
	try {
		if (in.flags() & std::ios::skipws) {
			std::streambuf &buffer = *in.rdbuf();
			traits::int_type c = buffer.sgetc();
			while (!is_end(c) && is_space(c))
				c = buffer.snextc();
			if (is_end(c)) {
				state = std::ios::eofbit | std::ios::failbit;
				return false;
			}
		}
	} catch (...) {
		state = std::ios::badbit | std::ios::failbit;
		return false;
	}
	return true;
}

// An optional sign and decimal digits, as far as they go; value is stored
// only once they have all been read.
std::ios::iostate take_number(std::streambuf &buffer, std::int32_t &value)
{
	std::ios::iostate state = std::ios::goodbit;
	traits::int_type c = buffer.sgetc();
	const bool negative = c == '-';
	if (negative || c == '+')
		c = buffer.snextc();
	// The magnitude of the range's bound on this side.
	const std::int64_t bound = negative
					   ? -std::int64_t{std::numeric_limits<std::int32_t>::min()}
					   : std::numeric_limits<std::int32_t>::max();
	std::int64_t magnitude = 0;
	bool any_digit = false;
	bool out_of_range = false;
	for (; is_digit(c); c = buffer.snextc()) {
		any_digit = true;
		// Past the bound, the remaining digits are taken but not added.
		magnitude = magnitude * 10 + (c - '0');
		if (magnitude > bound) {
			out_of_range = true;
			magnitude = bound;
		}
	}
	if (is_end(c))
		state |= std::ios::eofbit;

	if (!any_digit) {
		value = 0;
		state |= std::ios::failbit;
	} else if (out_of_range) {
		value = negative ? std::numeric_limits<std::int32_t>::min()
				 : std::numeric_limits<std::int32_t>::max();
		state |= std::ios::failbit;
	} else {
		value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
	}
	return state;
}

}  // namespace

std::istream &read_integer(std::istream &in, std::int32_t &value)
{
	std::ios::iostate state = std::ios::goodbit;
	if (ready_to_extract(in, state)) {
		try {
			state = take_number(*in.rdbuf(), value);
		} catch (...) {
			// The buffer could not be read: as the library's own
			// extractors do, the stream is marked bad, and nothing is
			// passed on.
			state = std::ios::badbit;
		}
	}
	in.setstate(state);
	return in;
}

}  // namespace tetradix
