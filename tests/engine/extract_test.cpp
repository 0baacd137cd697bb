/*
 * Table-driven check that extract() splits the global number into w, x, y and z by place, each
 * carrying the number's sign; from -10000 down, w takes the whole quotient by 1000, as -123456
 * gives -123, -4, -5, -6.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include "engine.h"

namespace tetradix {
namespace {

struct split {
	std::int32_t number, w, x, y, z;
};

TEST(Extract, SplitsIntoTheFourPlacesKeepingTheSign)
{
	const split table[] = {
		{0, 0, 0, 0, 0},
		{7, 0, 0, 0, 7},
		{305, 0, 3, 0, 5},
		{1123, 1, 1, 2, 3},
		{9999, 9, 9, 9, 9},
		{-5, 0, 0, 0, -5},
		{-305, 0, -3, 0, -5},
		{-1234, -1, -2, -3, -4},
		{-9999, -9, -9, -9, -9},
		// From -10000 down w is the whole quotient, not one digit.
		{-10000, -10, 0, 0, 0},
		{-99999, -99, -9, -9, -9},
		{-123456, -123, -4, -5, -6},
		{std::numeric_limits<std::int32_t>::min(), -2147483, -6, -4, -8},
	};
	for (const split &s : table) {
		// extract reads the global number and writes the globals w, x, y, z, so each row sets
		// number first.
		number = s.number;
		extract();
		EXPECT_EQ((std::array{w, x, y, z}), (std::array{s.w, s.x, s.y, s.z}))
			<< "number " << s.number;
	}
}

}  // namespace
}  // namespace tetradix
