#include "standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>
#include <streambuf>

namespace tetradix {

namespace {

// Writes what it holds at each flush, with one write call unless the
// descriptor takes less; a piece longer than the buffer goes out as the
// buffer fills. After a failed write it makes no more calls, so errno keeps
// that write's reason for the report, as with the library's buffer.
class descriptor_buffer final : public std::streambuf {
public:
	descriptor_buffer() { setp(bytes_, bytes_ + sizeof bytes_); }

protected:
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

	// What fits is copied without a call: nearly every piece does.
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
	// Nearly always one call that takes it all.
	int write_held()
	{
		if (failed_)
			return -1;
		const auto held = static_cast<size_t>(pptr() - pbase());
		if (held == 0)
			return 0;
		const ssize_t written = write(STDOUT_FILENO, pbase(), held);
		if (written != static_cast<ssize_t>(held))
			return write_rest(written);
		pbump(-static_cast<int>(held));
		return 0;
	}

	// After a call that took part or was interrupted.
	int write_rest(ssize_t written)
	{
		const char *at = pbase();
		for (;;) {
			if (written > 0)
				at += written;
			else if (written == 0 || errno != EINTR)
				return fail();
			if (at == pptr())
				break;
			written = write(STDOUT_FILENO, at, static_cast<size_t>(pptr() - at));
		}
		setp(bytes_, bytes_ + sizeof bytes_);
		return 0;
	}

	int fail()
	{
		failed_ = true;
		return -1;
	}

	char bytes_[1 << 16];
	bool failed_ = false;
};

// Never destroyed: the library flushes std::cout once more after every
// other static object is gone.
alignas(descriptor_buffer) unsigned char storage[sizeof(descriptor_buffer)];

}  // namespace

void carry_standard_output()
{
	std::cout.rdbuf(new (storage) descriptor_buffer);
}

}  // namespace tetradix
