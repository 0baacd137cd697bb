// A whole file read into memory.
#ifndef TETRADIX_TESTS_FILE_TEXT_H
#define TETRADIX_TESTS_FILE_TEXT_H

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace tetradix::testing {

// The file's bytes as they are; nothing when it cannot be opened.
inline std::optional<std::string> file_text(const std::string &path)
{
	std::ifstream in(path, std::ios::binary);
	if (!in)
		return std::nullopt;
	std::ostringstream text;
	text << in.rdbuf();
	return text.str();
}

}  // namespace tetradix::testing

#endif
