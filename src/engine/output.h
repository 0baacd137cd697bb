// The kinds of write that all output is made of: a text, a character, an
// integer in the stream's default format, a flush, and a line end with
// flush. Each goes straight to std::cout's buffer: the same bytes and the
// same flushes as through the stream's operators, without their per-call
// bookkeeping.
// A failure marks the stream bad, as the operators do, and once it is bad
// nothing more is handed on.
#ifndef TETRADIX_OUTPUT_H
#define TETRADIX_OUTPUT_H

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iostream>

namespace tetradix {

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
	if constexpr (N == 2)
		write_character(text[0]);
	else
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
