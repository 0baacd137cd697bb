// Reads a listing back and checks it against the arrangements of its digits,
// worked out independently of the engine.
#ifndef TETRADIX_TESTS_LISTING_CHECK_H
#define TETRADIX_TESTS_LISTING_CHECK_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "text_search.h"

namespace tetradix::testing {

// The four digits of an entry: thousands (the whole quotient, so it can
// exceed one digit below -9999), hundreds, tens and units, signed.
inline std::array<std::int32_t, 4> digits_of(std::int32_t entry)
{
	return {entry / 1000, entry / 100 % 10, entry / 10 % 10, entry % 10};
}

// Every distinct ordering of the digits as text, sorted as text.
inline std::vector<std::string> distinct_orderings(std::array<std::int32_t, 4> digits)
{
	std::sort(digits.begin(), digits.end());
	std::vector<std::string> orderings;
	do {
		std::string text;
		for (std::int32_t digit : digits)
			text += std::to_string(digit);
		orderings.push_back(text);
	} while (std::next_permutation(digits.begin(), digits.end()));
	std::sort(orderings.begin(), orderings.end());
	return orderings;
}

struct parsed_listing {
	bool own_layout = false;  // the all-same layout
	std::vector<std::vector<std::string>> rows;
	std::string total_line;
};

// Parses a listing, insisting on every character of its layout; returns an
// empty string or what is wrong.
inline std::string parse_listing(const std::string &text, parsed_listing &out)
{
	if (text.empty() || text.back() != '\n')
		return "does not end with a line end";
	const std::vector<std::string> lines = split_lines(text);
	const std::size_t n = lines.size();
	if (n < 6 || !lines[0].empty() || !lines[n - 3].empty() || !lines[n - 1].empty())
		return "bad frame";
	out.total_line = lines[n - 2];

	const std::string own_prefix = "\t   ";
	if (lines[1].compare(0, own_prefix.size(), own_prefix) == 0) {
		if (n != 6 || lines[2] != " ")
			return "bad all-same layout";
		out.own_layout = true;
		out.rows = {{lines[1].substr(own_prefix.size())}};
		return "";
	}
	if ((n - 4) % 2 != 0)
		return "unpaired row lines";
	for (std::size_t i = 1; i < n - 3; i += 2) {
		const std::string &row = lines[i];
		if (lines[i + 1] != " " || row.size() < 3 ||
		    row.compare(row.size() - 2, 2, "\t ") != 0)
			return "bad row " + row;
		std::vector<std::string> arrangements;
		std::istringstream cells(row.substr(0, row.size() - 1));
		for (std::string cell; std::getline(cells, cell, '\t');)
			arrangements.push_back(cell);
		out.rows.push_back(arrangements);
	}
	return "";
}

// Checks that text is the listing of these digits: each distinct ordering
// once, in rows of the class's length, with the class's total line. Returns
// an empty string or what is wrong; sets count to the arrangements expected.
inline std::string check_listing(const std::array<std::int32_t, 4> &digits, const std::string &text,
				 std::size_t &count)
{
	static const std::map<std::size_t, std::size_t> row_length = {{12, 4},
								      {4, 4},
								      {6, 3},
								      {24, 6}};

	const std::vector<std::string> expected = distinct_orderings(digits);
	count = expected.size();
	parsed_listing listing;
	if (std::string wrong = parse_listing(text, listing); !wrong.empty())
		return wrong;

	std::vector<std::string> written;
	for (const auto &row : listing.rows) {
		if (count > 1 && row.size() != row_length.at(count))
			return "row of " + std::to_string(row.size());
		written.insert(written.end(), row.begin(), row.end());
	}
	std::sort(written.begin(), written.end());
	if (written != expected)
		return "not each distinct arrangement once";
	if (listing.own_layout != (count == 1))
		return "wrong layout";
	if (listing.total_line != total_line(count))
		return "wrong total line " + listing.total_line;
	return "";
}

}  // namespace tetradix::testing

#endif
