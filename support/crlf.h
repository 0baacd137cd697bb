// Line ends as the Windows program writes them.
#ifndef TETRADIX_SUPPORT_CRLF_H
#define TETRADIX_SUPPORT_CRLF_H

#include <cstddef>
#include <string>

namespace tetradix::testing {

// Each line end made CR LF.
inline std::string with_crlf(const std::string &text)
{
	std::string bytes;
	bytes.reserve(text.size());
	for (char ch : text) {
		if (ch == '\n')
			bytes += '\r';
		bytes += ch;
	}
	return bytes;
}

// Each CR LF read as a line end; any other CR stays.
inline std::string crlf_as_lf(const std::string &bytes)
{
	std::string text;
	text.reserve(bytes.size());
	for (std::size_t i = 0; i < bytes.size(); ++i)
		if (bytes[i] != '\r' || i + 1 == bytes.size() || bytes[i + 1] != '\n')
			text += bytes[i];
	return text;
}

}  // namespace tetradix::testing

#endif
