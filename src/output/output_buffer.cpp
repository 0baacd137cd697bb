#include <cstring>
#include <iostream>
#include <new>
#include <streambuf>

#include "output.h"
#include "platform_write.h"

namespace tetradix {

namespace {

// Writes what it holds at each flush, with one call unless the system takes
// less, when the rest goes on in further calls. The dialogue's flushes fit
// many times over; only a terminal's clear, whose padding grows with the
// screen's lines, can be longer, and then goes out each time the buffer
// fills. The first failed write is recorded with its reason, and no call is
// made after it.
class output_buffer final : public std::streambuf {
public:
	output_buffer() { setp(bytes_, bytes_ + sizeof bytes_); }

	int error() const { return error_; }

	// Flushed already: what fails now is the close, and nothing is held.
	int close()
	{
		if (error_ == 0)
			error_ = close_platform_output();
		closed_ = true;
		return error_;
	}

protected:
	// Full (only a piece longer than the buffer fills it): what it holds
	// goes out, and the character starts it again.
	int_type overflow(int_type ch) override
	{
		if (write_held() != 0)
			return traits_type::eof();
		if (!traits_type::eq_int_type(ch, traits_type::eof())) {
			*pptr() = traits_type::to_char_type(ch);
			pbump(1);
		}
		return traits_type::not_eof(ch);
	}

	// What fits is copied without a call; the library's loop takes a
	// longer piece, filling the buffer and calling overflow when it is full.
	std::streamsize xsputn(const char *s, std::streamsize n) override
	{
		if (n <= epptr() - pptr()) {
			std::memcpy(pptr(), s, static_cast<std::size_t>(n));
			pbump(static_cast<int>(n));
			return n;
		}
		return std::streambuf::xsputn(s, n);
	}

	int sync() override { return write_held(); }

private:
	int write_held()
	{
		if (error_ != 0)
			return -1;
		// The descriptor's number may name something else by now.
		if (closed_)
			return pptr() == pbase() ? 0 : -1;
		for (const char *at = pbase(); at != pptr();) {
			const write_outcome written =
				write_standard_output(at, static_cast<std::size_t>(pptr() - at));
			if (written.taken == 0) {
				error_ = written.error;
				return -1;
			}
			at += written.taken;
		}
		setp(bytes_, bytes_ + sizeof bytes_);
		return 0;
	}

	char bytes_[output_capacity];
	int error_ = 0;
	bool closed_ = false;
};

// Never destroyed: the library flushes std::cout once more after every
// other static object is gone.
alignas(output_buffer) unsigned char storage[sizeof(output_buffer)];
output_buffer *carried;

}  // namespace

void carry_standard_output()
{
	carried = new (storage) output_buffer;
	std::cout.rdbuf(carried);
}

void close_standard_output()
{
	flush_output();
	if (!std::cout || carried == nullptr || std::cout.rdbuf() != carried)
		return;
	if (carried->close() != 0)
		std::cout.setstate(std::ios::badbit);
}

std::string standard_output_failure()
{
	if (carried == nullptr || std::cout.rdbuf() != carried || carried->error() == 0)
		return "";
	return describe_write_error(carried->error());
}

}  // namespace tetradix
