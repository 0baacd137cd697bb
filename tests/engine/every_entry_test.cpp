// Every entry the dialogue can pass on with at most four digits, checked
// against arrangements built independently with std::next_permutation.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine.h"
#include "output_recorder.h"

namespace tetradix {
namespace {

struct parsed_listing {
	bool own_layout = false;  // the all-same layout
	std::vector<std::vector<std::string>> rows;
	std::string total_line;
};

std::vector<std::string> split_lines(const std::string &text)
{
	std::vector<std::string> lines;
	std::istringstream in(text);
	for (std::string line; std::getline(in, line);)
		lines.push_back(line);
	return lines;
}

// Reads a listing back, insisting on every character of its layout.
::testing::AssertionResult parse(const std::string &text, parsed_listing &out)
{
	if (text.empty() || text.back() != '\n')
		return ::testing::AssertionFailure() << "does not end with a line end";
	const std::vector<std::string> lines = split_lines(text);
	const std::size_t n = lines.size();
	if (n < 6 || !lines[0].empty() || !lines[n - 3].empty() || !lines[n - 1].empty())
		return ::testing::AssertionFailure() << "bad frame: " << text;
	out.total_line = lines[n - 2];

	const std::string own_prefix = "\t   ";
	if (lines[1].compare(0, own_prefix.size(), own_prefix) == 0) {
		if (n != 6 || lines[2] != " ")
			return ::testing::AssertionFailure() << "bad all-same layout: " << text;
		out.own_layout = true;
		out.rows = {{lines[1].substr(own_prefix.size())}};
		return ::testing::AssertionSuccess();
	}
	if ((n - 4) % 2 != 0)
		return ::testing::AssertionFailure() << "unpaired row lines: " << text;
	for (std::size_t i = 1; i < n - 3; i += 2) {
		const std::string &row = lines[i];
		if (lines[i + 1] != " " || row.size() < 3 || row.compare(row.size() - 2, 2, "\t ") != 0)
			return ::testing::AssertionFailure() << "bad row: " << text;
		std::vector<std::string> arrangements;
		std::istringstream cells(row.substr(0, row.size() - 1));
		for (std::string cell; std::getline(cells, cell, '\t');)
			arrangements.push_back(cell);
		out.rows.push_back(arrangements);
	}
	return ::testing::AssertionSuccess();
}

std::vector<std::string> distinct_orderings(std::array<std::int32_t, 4> digits)
{
	std::sort(digits.begin(), digits.end());
	std::vector<std::string> orderings;
	do {
		std::string text;
		for (std::int32_t digit : digits)
			text += std::to_string(digit);
		orderings.push_back(text);
	} while (std::next_permutation(digits.begin(), digits.end()));
	// Compared as text: a minus sign orders strings unlike numbers.
	std::sort(orderings.begin(), orderings.end());
	return orderings;
}

// Row length for each listing size.
const std::map<std::size_t, std::size_t> row_length = {{12, 4}, {4, 4}, {6, 3}, {24, 6}};

// Checks the listing of one entry; returns how many arrangements it has.
std::size_t check_entry(std::int32_t entry)
{
	number = entry;
	extract();
	const std::array<std::int32_t, 4> digits{w, x, y, z};
	testing::cout_capture capture;
	combination_type();
	EXPECT_EQ((std::array{w, x, y, z}), digits) << "digit record changed";

	parsed_listing listing;
	EXPECT_TRUE(parse(capture.bytes(), listing)) << "entry " << entry;

	const std::vector<std::string> expected = distinct_orderings(digits);
	std::vector<std::string> written;
	for (const auto &row : listing.rows) {
		if (expected.size() > 1) {
			EXPECT_EQ(row.size(), row_length.at(expected.size())) << "entry " << entry;
		}
		written.insert(written.end(), row.begin(), row.end());
	}
	std::sort(written.begin(), written.end());
	EXPECT_EQ(written, expected) << "entry " << entry;

	EXPECT_EQ(listing.own_layout, expected.size() == 1) << "entry " << entry;
	EXPECT_EQ(listing.total_line,
	          expected.size() == 1 ? "Total number of combination : 1"
	                               : "Total number of combinations : " +
	                                         std::to_string(expected.size()))
		<< "entry " << entry;
	return expected.size();
}

// How many entries of a range get a listing of each size.
std::map<std::size_t, int> listing_sizes(std::int32_t from, std::int32_t to)
{
	std::map<std::size_t, int> sizes;
	for (std::int32_t entry = from; entry <= to && !::testing::Test::HasFailure(); ++entry)
		++sizes[check_entry(entry)];
	return sizes;
}

TEST(EveryEntry, NonNegativeEntriesListEachDistinctArrangementOnce)
{
	const std::map<std::size_t, int> classes = {
		{1, 10}, {12, 4320}, {4, 360}, {6, 270}, {24, 5040}};
	EXPECT_EQ(listing_sizes(0, 9999), classes);
}

TEST(EveryEntry, NegativeEntriesListEachDistinctArrangementOnce)
{
	// As above but for -0000, which is no entry.
	const std::map<std::size_t, int> classes = {
		{1, 9}, {12, 4320}, {4, 360}, {6, 270}, {24, 5040}};
	EXPECT_EQ(listing_sizes(-9999, -1), classes);
}

}  // namespace
}  // namespace tetradix
