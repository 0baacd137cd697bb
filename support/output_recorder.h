// Captures what is written to std::cout, and where a flush would have
// written something: a flush with nothing new since the last is no write.
#ifndef TETRADIX_SUPPORT_OUTPUT_RECORDER_H
#define TETRADIX_SUPPORT_OUTPUT_RECORDER_H

#include <cstddef>
#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

namespace tetradix::testing {

class output_recorder : public std::streambuf {
public:
	const std::string &bytes() const { return bytes_; }

	// The bytes with marker at each flush that wrote something.
	std::string with_flushes(char marker = '|') const
	{
		std::string marked;
		std::size_t from = 0;
		for (std::size_t at : flushes_) {
			marked.append(bytes_, from, at - from);
			marked += marker;
			from = at;
		}
		return marked.append(bytes_, from, std::string::npos);
	}

	// The end of each flush that wrote something, as offsets into bytes().
	const std::vector<std::size_t> &flush_offsets() const { return flushes_; }

protected:
	int_type overflow(int_type ch) override
	{
		if (!traits_type::eq_int_type(ch, traits_type::eof()))
			bytes_ += traits_type::to_char_type(ch);
		return traits_type::not_eof(ch);
	}

	std::streamsize xsputn(const char *s, std::streamsize n) override
	{
		bytes_.append(s, static_cast<std::size_t>(n));
		return n;
	}

	int sync() override
	{
		const std::size_t last = flushes_.empty() ? 0 : flushes_.back();
		if (bytes_.size() > last)
			flushes_.push_back(bytes_.size());
		return 0;
	}

private:
	std::string bytes_;
	std::vector<std::size_t> flushes_;
};

// Sends std::cout into a recorder for the lifetime of this object.
class cout_capture {
public:
	cout_capture() : previous_(std::cout.rdbuf(&recorder_)) {}
	~cout_capture() { std::cout.rdbuf(previous_); }
	cout_capture(const cout_capture &) = delete;
	cout_capture &operator=(const cout_capture &) = delete;

	output_recorder &recorder() { return recorder_; }
	const std::string &bytes() const { return recorder_.bytes(); }

private:
	output_recorder recorder_;
	std::streambuf *previous_;
};

}  // namespace tetradix::testing

#endif
