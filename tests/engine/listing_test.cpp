// Listings byte for byte, with '|' where a flush writes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine.h"
#include "expected_text.h"
#include "output_recorder.h"

namespace tetradix {
namespace {

using testing::allsame_listing;
using testing::cout_capture;
using testing::general_listing;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Runs the whole path for one entry: set the global number, split it with extract, then return all
// that combination_type writes to std::cout while captured.
std::string listing_for(std::int32_t entry)
{
	number = entry;
	extract();
	cout_capture capture;
	combination_type();
	return capture.bytes();
}

// Sets the four digit globals directly, so one arrangement or listing routine can be called
// without extract or combination_type running first.
void set_digits(std::int32_t dw, std::int32_t dx, std::int32_t dy, std::int32_t dz)
{
	w = dw;
	x = dx;
	y = dy;
	z = dz;
}

// The arrangements of rows, digits 1 to 4, with each digit written as
// digits[digit - 1].
testing::listing_rows spelled(testing::listing_rows rows, const std::array<std::string, 4> &digits)
{
	// Rewrites each arrangement of the by-value copy; with digits {"-1", "-2", "-3", "-4"}, "1234"
	// becomes "-1-2-3-4". A character outside '1' to '4' makes at() throw std::out_of_range.
	for (auto &row : rows)
		for (std::string &arrangement : row) {
			std::string written;
			for (char digit : arrangement)
				written += digits.at(static_cast<std::size_t>(digit - '1'));
			arrangement = written;
		}
	return rows;
}

// Reads the slot globals in the order a, b, c, d, so tests can compare what the last listing left
// in them.
std::array<std::int32_t, 4> slots()
{
	return {a, b, c, d};
}

struct flushed_listing {
	std::int32_t entry;
	std::string marked;  // '|' after each line end that flushes
};

void PrintTo(const flushed_listing &listing, std::ostream *os)
{
	*os << listing.entry;
}

class ListingFlushes : public ::testing::TestWithParam<flushed_listing> {};

// with_flushes() marks each flush that reached the recorder, so both a missing flush and an extra
// one make the strings differ.
TEST_P(ListingFlushes, AtItsFourLineEndsOnly)
{
	number = GetParam().entry;
	extract();
	cout_capture capture;
	combination_type();
	EXPECT_EQ(capture.recorder().with_flushes(), GetParam().marked);
}

// 1555 and 5155 expect one listing: three of a kind gives the same order wherever the odd digit
// stands.
INSTANTIATE_TEST_SUITE_P(
	EveryClass, ListingFlushes,
	::testing::Values(
		flushed_listing{1111, allsame_listing("1111", "|")},
		flushed_listing{7777, allsame_listing("7777", "|")},
		flushed_listing{1123, general_listing(testing::rows_1123, "|")},
		flushed_listing{1555, general_listing({{"1555", "5155", "5515", "5551"}}, "|")},
		flushed_listing{5155, general_listing({{"1555", "5155", "5515", "5551"}}, "|")},
		flushed_listing{1221, general_listing(testing::rows_1221, "|")},
		flushed_listing{1234, general_listing(testing::rows_1234, "|")}),
	[](const auto &info) { return std::to_string(info.param.entry); });

TEST(Listing, AllSameWritesEveryDigitAndSign)
{
	// 0 gives four zero digits; -7777 gives each digit as -7, so the sign is written in every
	// slot.
	EXPECT_EQ(listing_for(0), allsame_listing("0000"));
	EXPECT_EQ(listing_for(-7777), allsame_listing("-7-7-7-7"));
}

TEST(Listing, AllDifferentRunsThroughTheSlotsInLexicographicOrder)
{
	// Reversed digits reverse every row: 4321 starts from itself rather than from 1234.
	EXPECT_EQ(listing_for(1234), testing::listing_1234);
	EXPECT_EQ(listing_for(4321), general_listing({
					     {"4321", "4312", "4231", "4213", "4132", "4123"},
					     {"3421", "3412", "3241", "3214", "3142", "3124"},
					     {"2431", "2413", "2341", "2314", "2143", "2134"},
					     {"1432", "1423", "1342", "1324", "1243", "1234"},
				     }));
}

TEST(Listing, AllDifferentKeepsLeadingZerosSignsAndWideThousands)
{
	// 123 is split as 0, 1, 2, 3, so each arrangement writes the zero; only the opening of the
	// first row is checked.
	EXPECT_THAT(listing_for(123),
		    StartsWith(testing::general_listing_start({}, {"0123", "0132", "0213"})));

	EXPECT_EQ(listing_for(-1234),
		  general_listing(spelled(testing::rows_1234, {"-1", "-2", "-3", "-4"})));

	// w is -12 here: still an all-different listing, six to a row.
	EXPECT_THAT(listing_for(-12345),
		    StartsWith(testing::general_listing_start({{"-12-3-4-5", "-12-3-5-4",
								"-12-4-3-5", "-12-4-5-3",
								"-12-5-3-4", "-12-5-4-3"}},
							      {"-3-12-4-5"})));
}

TEST(Listing, OnePairOrderDependsOnWhichSingleComesFirst)
{
	const std::string &pair_then_singles = testing::listing_1123;
	EXPECT_EQ(listing_for(1123), pair_then_singles);
	// After the listing the slots hold the pair first, then the singles in the order met.
	EXPECT_EQ(slots(), (std::array<std::int32_t, 4>{1, 1, 2, 3}));
	// 2131 has the same digits with 2 again the first single, so it must give the same listing as
	// 1123.
	EXPECT_EQ(listing_for(2131), pair_then_singles);

	// The thousands digit 3 is the first single.
	EXPECT_EQ(listing_for(3211), general_listing({
					     {"1132", "2311", "1123", "3211"},
					     {"1312", "2131", "1213", "3121"},
					     {"1321", "1231", "3112", "2113"},
				     }));
	// Here 3 is met first, so the slots end 3, 2 instead of 2, 3.
	EXPECT_EQ(slots(), (std::array<std::int32_t, 4>{1, 1, 3, 2}));

	// 12 splits as 0, 0, 1, 2: the pair is the two zeros.
	EXPECT_EQ(listing_for(12), testing::listing_12);
	EXPECT_THAT(listing_for(-1123),
		    StartsWith(testing::general_listing_start({}, {"-1-1-2-3"})));
}

TEST(Listing, ThreeOfAKindPutsTheOddDigitFirst)
{
	const std::string odd_one = general_listing({{"1555", "5155", "5515", "5551"}});
	for (std::int32_t entry : {1555, 5155, 5515, 5551})
		EXPECT_EQ(listing_for(entry), odd_one) << entry;
	// 100 splits as 0, 1, 0, 0: three zeros with 1 as the odd digit, which comes first.
	EXPECT_EQ(listing_for(100), general_listing({{"1000", "0100", "0010", "0001"}}));
	EXPECT_EQ(listing_for(-5), testing::listing_minus_5);
}

TEST(Listing, TwoPairsStartWithThePairHoldingTheThousandsDigit)
{
	const std::string &ones_first = testing::listing_1221;
	EXPECT_EQ(listing_for(1212), ones_first);
	EXPECT_EQ(listing_for(1221), ones_first);
	EXPECT_EQ(listing_for(2121), general_listing({
					     {"2211", "1122", "2112"},
					     {"1221", "2121", "1212"},
				     }));
	// 1001 holds the pair of 1s in its thousands place, so the 1s lead as in 1221.
	EXPECT_EQ(listing_for(1001), general_listing({
					     {"1100", "0011", "1001"},
					     {"0110", "1010", "0101"},
				     }));
}

TEST(ArrangementStep, LeavesTheSlotsAloneWhenNoBlockHolds)
{
	const std::array<std::int32_t, 4> before{-6, 7, 8, 9};
	// Each routine below gets digits outside its class; the slots must keep these preset values.
	a = before[0], b = before[1], c = before[2], d = before[3];

	set_digits(1, 2, 3, 4);
	func_2_same();
	EXPECT_EQ(slots(), before);
	set_digits(1, 1, 2, 2);
	func_3_same();
	EXPECT_EQ(slots(), before);
	set_digits(1, 2, 3, 4);
	func_2pair();
	EXPECT_EQ(slots(), before);
}

TEST(ListingRoutine, OutsideItsClassStillWritesItsWholeOrder)
{
	set_digits(1, 1, 2, 3);
	cout_capture capture;
	// Given a pair, the all-different routine still writes all 24 arrangements, so 1123 appears
	// twice, once from 1234 and once from 2134.
	combination_diff();
	// The all-different order, the pair's digit standing for both 1 and 2.
	EXPECT_EQ(capture.bytes(),
		  general_listing(spelled(testing::rows_1234, {"1", "1", "2", "3"})));
}

}  // namespace
}  // namespace tetradix
