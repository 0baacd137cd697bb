// Standard output, as the rest of the program sees it: what carries
// std::cout's bytes to the system, and the kinds of write that all output is
// made of.
#ifndef TETRADIX_OUTPUT_H
#define TETRADIX_OUTPUT_H

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>

namespace tetradix {

// The most the buffer holds, and so the most one write is given: a longer
// text goes out as the buffer fills.
inline constexpr std::size_t output_capacity = std::size_t{1} << 16;

// Puts std::cout on the program's own buffer, the same on every platform:
// what was written since the last flush goes to standard output at the
// next flush, in one call or, where the system takes less, in more, and
// nothing is written for a flush that holds nothing. After a failed write
// it makes no more calls.
void carry_standard_output();

// Why output was lost, in the system's words, as the write that failed
// gave it where it failed; empty when std::cout is on another buffer.
std::string standard_output_failure();

// After the last flush: closes standard output. A failure there counts as a
// failed write, with its reason, and marks std::cout bad; nothing is
// written after it. Does nothing once output has failed.
void close_standard_output();

// The kinds of write: a text, a character, an integer in the stream's
// default format, a flush, and a line end with flush. Each goes straight to
// std::cout's buffer: the same bytes and the same flushes as through the
// stream's operators, without their per-call bookkeeping. A failure marks
// the stream bad, as the operators do, and once it is bad nothing more is
// handed on.

inline void write_text(const char *text, std::size_t size)
{
	if (std::cout && std::cout.rdbuf()->sputn(text, static_cast<std::streamsize>(size)) !=
				 static_cast<std::streamsize>(size))
		std::cout.setstate(std::ios::badbit);
}

// Nearly always a store into the buffer, without a call.
inline void write_character(char character)
{
	if (std::cout && std::char_traits<char>::eq_int_type(std::cout.rdbuf()->sputc(character),
							     std::char_traits<char>::eof()))
		std::cout.setstate(std::ios::badbit);
}

template <std::size_t N>
void write_text(const char (&text)[N])
{
	write_text(text, N - 1);
}

// No minimum width, no plus sign, no grouping, a minus sign when negative.
inline void write_integer(std::int32_t value)
{
	char digits[11];
	const char *const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
	write_text(digits, static_cast<std::size_t>(end - digits));
}

inline void flush_output()
{
	if (std::cout && std::cout.rdbuf()->pubsync() == -1)
		std::cout.setstate(std::ios::badbit);
}

inline void line_end_with_flush()
{
	write_character('\n');
	flush_output();
}

}  // namespace tetradix

#endif
