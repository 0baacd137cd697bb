// The shared layout for more arrangements than one piece of it holds, and
// for slot values of any width.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "engine.h"
#include "listing_layout.h"
#include "output_recorder.h"

namespace tetradix {
namespace {

class ListingLayout : public ::testing::TestWithParam<std::array<std::int32_t, 4>> {};

TEST_P(ListingLayout, ManyRowsComeWholeAndUnflushedBeforeTheTotal)
{
	a = GetParam()[0];
	b = GetParam()[1];
	c = GetParam()[2];
	d = GetParam()[3];
	// Ten rows of six, each arrangement d c b a.
	slot_order order[60];
	for (slot_order &entry : order)
		std::memcpy(entry, "dcba", sizeof entry);
	const std::string arrangement =
		std::to_string(d) + std::to_string(c) + std::to_string(b) + std::to_string(a);
	std::string rows;
	for (int row = 0; row < 10; ++row) {
		for (int entry = 0; entry < 6; ++entry)
			rows += arrangement + "\t";
		rows += " \n \n";
	}

	testing::cout_capture capture;
	write_rows_and_total(order, 60, 6);
	EXPECT_EQ(capture.recorder().with_flushes(),
		  rows + "\n|Total number of combinations : 60\n|\n|");
}

constexpr std::int32_t smallest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(Slots, ListingLayout,
			 ::testing::Values(std::array<std::int32_t, 4>{1, 2, 3, 4},
					   std::array<std::int32_t, 4>{-2147483, -9, -8, -7},
					   std::array<std::int32_t, 4>{smallest, smallest, smallest,
								       smallest},
					   std::array<std::int32_t, 4>{largest, -10, 10, smallest},
					   // Eight characters and nine, on each side.
					   std::array<std::int32_t, 4>{-9999999, 99999999, 1, 2},
					   std::array<std::int32_t, 4>{-10000000, 3, 4, 5},
					   std::array<std::int32_t, 4>{6, 7, 8, 100000000}));

}  // namespace
}  // namespace tetradix
