// Reads a listing back and checks it against the arrangements of its digits,
// worked out independently of the engine.
#ifndef TETRADIX_TESTS_LISTING_CHECK_H
#define TETRADIX_TESTS_LISTING_CHECK_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "expected_text.h"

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

namespace detail {

inline bool starts_with(const std::string &text, const std::string &part)
{
	return text.compare(0, part.size(), part) == 0;
}

inline bool ends_with(const std::string &text, const std::string &part)
{
	return text.size() >= part.size() &&
	       text.compare(text.size() - part.size(), part.size(), part) == 0;
}

// An arrangement's text: the slots' digits and their signs, nothing else.
inline bool is_arrangement(const std::string &text)
{
	return !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
}

}  // namespace detail

// Parses a listing, insisting on every character of its frame (as
// expected_text.h gives it); returns an empty string or what is wrong.
inline std::string parse_listing(const std::string &text, parsed_listing &out)
{
	using detail::ends_with;
	using detail::starts_with;
	if (!starts_with(text, listing_start))
		return "does not start with its line end";
	if (!ends_with(text, total_end + listing_end))
		return "does not end with a line end after the total line and its closing one";
	std::string body =
		text.substr(listing_start.size(), text.size() - listing_start.size() -
							  total_end.size() - listing_end.size());
	const std::size_t total_at = body.rfind(total_words);
	if (total_at == std::string::npos)
		return "no total line";
	out.total_line = body.substr(total_at);
	body.erase(total_at);

	if (starts_with(body, allsame_start)) {
		if (!ends_with(body, allsame_end) ||
		    body.size() < allsame_start.size() + allsame_end.size())
			return "bad all-same layout";
		const std::string arrangement =
			body.substr(allsame_start.size(),
				    body.size() - allsame_start.size() - allsame_end.size());
		if (!detail::is_arrangement(arrangement))
			return "bad all-same layout";
		out.own_layout = true;
		out.rows = {{arrangement}};
		return "";
	}
	if (!ends_with(body, rows_end))
		return "no line end after the rows";
	body.erase(body.size() - rows_end.size());
	for (std::size_t from = 0; from < body.size();) {
		const std::size_t at = body.find(row_end, from);
		const std::string row = body.substr(from, at == std::string::npos ? at : at - from);
		if (at == std::string::npos || row.empty() || !ends_with(row, arrangement_end))
			return "bad row " + row;
		std::vector<std::string> arrangements;
		for (std::size_t cell = 0; cell < row.size();) {
			const std::size_t cell_end = row.find(arrangement_end, cell);
			arrangements.push_back(row.substr(cell, cell_end - cell));
			if (!detail::is_arrangement(arrangements.back()))
				return "bad row " + row;
			cell = cell_end + arrangement_end.size();
		}
		out.rows.push_back(arrangements);
		from = at + row_end.size();
	}
	if (out.rows.empty())
		return "no rows";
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
