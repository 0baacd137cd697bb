// Every digit pattern's listing in its order, byte for byte: the rows as the
// arrangement orders give them, worked out by hand from the values.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine.h"
#include "expected_text.h"
#include "output_recorder.h"
#include "text_search.h"

namespace tetradix {
namespace {

using testing::rows_of;

struct ordered_listing {
	std::int32_t entry;
	testing::listing_rows rows;
};

void PrintTo(const ordered_listing &listing, std::ostream *os)
{
	*os << listing.entry;
}

class ListingOrder : public ::testing::TestWithParam<ordered_listing> {};

TEST_P(ListingOrder, FollowsTheClassOrderFromItsNormalForm)
{
	number = GetParam().entry;
	extract();
	testing::cout_capture capture;
	combination_type();
	const testing::listing_rows &rows = GetParam().rows;
	EXPECT_EQ(capture.bytes(), rows.size() == 1 && rows[0].size() == 1
					   ? testing::allsame_listing(rows[0][0])
					   : testing::general_listing(rows));
}

// Two orders for the digits 1, 1, 2, 3 in a one-pair listing: 2 as the first
// single, or 3. Each place pair of the pair comes with both.
const testing::listing_rows &two_first = testing::rows_1123;
const testing::listing_rows three_first = rows_of("1132 2311 1123 3211 / 1312 2131 1213 3121 / "
						  "1321 1231 3112 2113");
// Two orders for two pairs of 1s and 2s: the pair holding the thousands
// digit first.
const testing::listing_rows &ones_first = testing::rows_1221;
const testing::listing_rows twos_first = rows_of("2211 1122 2112 / 1221 2121 1212");
const testing::listing_rows odd_one = rows_of("1555 5155 5515 5551");

INSTANTIATE_TEST_SUITE_P(
	EveryDigitPattern, ListingOrder,
	::testing::Values(ordered_listing{7777, rows_of("7777")},
			  // Two pairs, by the thousands digit's partner.
			  ordered_listing{1122, ones_first}, ordered_listing{2211, twos_first},
			  ordered_listing{1212, ones_first}, ordered_listing{2121, twos_first},
			  ordered_listing{1221, ones_first}, ordered_listing{2112, twos_first},
			  // Three of a kind, by the odd digit's place.
			  ordered_listing{1555, odd_one}, ordered_listing{5155, odd_one},
			  ordered_listing{5515, odd_one}, ordered_listing{5551, odd_one},
			  ordered_listing{6466, rows_of("4666 6466 6646 6664")},
			  ordered_listing{1234, testing::rows_1234},
			  ordered_listing{7291, rows_of("7291 7219 7921 7912 7129 7192 / "
							"2791 2719 2971 2917 2179 2197 / "
							"9721 9712 9271 9217 9172 9127 / "
							"1729 1792 1279 1297 1972 1927")},
			  // One pair, by the pair's places and the singles' order.
			  ordered_listing{1123, two_first}, ordered_listing{1132, three_first},
			  ordered_listing{1213, two_first}, ordered_listing{1312, three_first},
			  ordered_listing{1231, two_first}, ordered_listing{1321, three_first},
			  ordered_listing{2113, two_first}, ordered_listing{3112, three_first},
			  ordered_listing{2131, two_first}, ordered_listing{3121, three_first},
			  ordered_listing{3211, three_first}, ordered_listing{2311, two_first},
			  ordered_listing{8595,
					  rows_of("5589 9855 5598 8955 / 5859 9585 5958 8595 / "
						  "5895 5985 8559 9558")}),
	[](const auto &info) { return std::to_string(info.param.entry); });

}  // namespace
}  // namespace tetradix
