// The shared layout for more arrangements than one piece of it holds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine.h"
#include "listing_layout.h"
#include "output_recorder.h"

namespace tetradix {
namespace {

TEST(ListingLayout, ManyWideRowsComeWholeAndUnflushedBeforeTheTotal)
{
	// Every slot at its widest, ten rows of six.
	a = -2147483;
	b = -9;
	c = -8;
	d = -7;
	slot_order order[60];
	for (slot_order &entry : order)
		std::memcpy(entry, "dcba", sizeof entry);
	std::string rows;
	for (int row = 0; row < 10; ++row) {
		for (int entry = 0; entry < 6; ++entry)
			rows += "-7-8-9-2147483\t";
		rows += " \n \n";
	}

	testing::cout_capture capture;
	write_rows_and_total(order, 60, 6);
	EXPECT_EQ(capture.recorder().with_flushes(),
		  rows + "\n|Total number of combinations : 60\n|\n|");
}

}  // namespace
}  // namespace tetradix
