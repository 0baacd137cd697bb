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

// Puts std::cout on the program's own buffer: each flush that holds
// something is one write call (more only where the system takes less), and
// after a failed write no more calls are made.
void carry_standard_output();

// Why output was lost, in the system's words; empty when nothing was.
std::string standard_output_failure();

// After the last flush: a failed close counts as a failed write.
void close_standard_output();

// The kinds of write all output is made of. They go straight to std::cout's
// buffer, skipping the operators' per-call bookkeeping, and mark the stream
// bad on a failure as the operators would.

inline void write_text(const char *text, std::size_t size)
{
	if (std::cout && std::cout.rdbuf()->sputn(text, static_cast<std::streamsize>(size)) !=
				 static_cast<std::streamsize>(size))
		std::cout.setstate(std::ios::badbit);
}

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
