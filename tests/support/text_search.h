// Finding and splitting in the texts the tests read back.
#ifndef TETRADIX_TESTS_TEXT_SEARCH_H
#define TETRADIX_TESTS_TEXT_SEARCH_H

#include <algorithm>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "expected_text.h"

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

// The text with the first occurrence of part put in place of; nothing when
// part is not in it, so that a fixture made from it can say so.
inline std::optional<std::string> with_first_replaced(std::string text, const std::string &part,
						      const std::string &instead)
{
	const std::size_t at = text.find(part);
	if (at == std::string::npos)
		return std::nullopt;
	return text.replace(at, part.size(), instead);
}

// How many prompts a session's output shows, first and later alike.
inline std::size_t prompts(const std::string &out)
{
	return occurrences(out, first_prompt) + occurrences(out, later_prompt);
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

// The text's lines, without their line ends (LF: see crlf_as_lf).
inline std::vector<std::string> split_lines(const std::string &text)
{
	std::vector<std::string> lines;
	std::istringstream in(text);
	for (std::string line; std::getline(in, line);)
		lines.push_back(line);
	return lines;
}

// A listing's arrangements, row after row.
inline std::vector<std::string> all_of(const std::vector<std::vector<std::string>> &rows)
{
	std::vector<std::string> all;
	for (const std::vector<std::string> &row : rows)
		all.insert(all.end(), row.begin(), row.end());
	return all;
}

// The rows of the listing of entry in a transcript (LF line ends), each
// row's arrangements in order; nothing when it has no such listing.
inline std::optional<std::vector<std::vector<std::string>>>
listing_rows_in(const std::string &out, const std::string &entry)
{
	// The heading's line and the blank one under it, after the clear.
	const std::string above = heading(entry).substr(clear.size());
	const std::size_t start = out.find(above);
	const std::size_t end = out.find(total_words, start);
	if (start == std::string::npos || end == std::string::npos)
		return std::nullopt;
	std::vector<std::vector<std::string>> rows;
	for (const std::string &line :
	     split_lines(out.substr(start + above.size(), end - start - above.size()))) {
		std::vector<std::string> row;
		std::istringstream cells(line);
		for (std::string cell; std::getline(cells, cell, '\t');) {
			cell.erase(0, cell.find_first_not_of(' '));
			cell.erase(cell.find_last_not_of(' ') + 1);
			if (!cell.empty())
				row.push_back(cell);
		}
		if (!row.empty())
			rows.push_back(row);
	}
	return rows;
}

// A row as a document gives it: all its arrangements, or the first and the
// last with the gap mark for those in between.
inline bool row_matches(const std::vector<std::string> &given, const std::vector<std::string> &row,
			const std::string &gap)
{
	const auto mark = std::find(given.begin(), given.end(), gap);
	if (mark == given.end())
		return given == row;
	const auto before = static_cast<std::size_t>(mark - given.begin());
	const std::size_t after = given.size() - before - 1;
	return row.size() > before + after && std::equal(given.begin(), mark, row.begin()) &&
	       std::equal(mark + 1, given.end(), row.end() - static_cast<long>(after));
}

}  // namespace tetradix::testing

#endif
