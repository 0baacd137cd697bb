// Finding and splitting in the texts the tests read back.
#ifndef TETRADIX_TESTS_TEXT_SEARCH_H
#define TETRADIX_TESTS_TEXT_SEARCH_H

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace tetradix::testing {

// How many times part stands in text, none of them overlapping.
inline std::size_t occurrences(const std::string &text, const std::string &part)
{
	std::size_t count = 0;
	for (std::size_t at = text.find(part); at != std::string::npos;
	     at = text.find(part, at + part.size()))
		++count;
	return count;
}

// Arrangements written out by hand: separated by blanks, rows by " / ".
inline std::vector<std::vector<std::string>> rows_of(const std::string &text)
{
	std::vector<std::vector<std::string>> rows(1);
	std::istringstream words(text);
	for (std::string word; words >> word;) {
		if (word == "/")
			rows.emplace_back();
		else
			rows.back().push_back(word);
	}
	return rows;
}

}  // namespace tetradix::testing

#endif
