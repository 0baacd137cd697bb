// Every entry the dialogue can pass on with at most four digits, checked
// against arrangements built independently with std::next_permutation, and
// byte for byte against a model of each class's order.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "arrangement_model.h"
#include "engine.h"
#include "listing_check.h"
#include "output_recorder.h"

namespace tetradix {
namespace {

// Checks the listing of one entry; returns how many arrangements it has.
std::size_t check_entry(std::int32_t entry)
{
	number = entry;
	extract();
	const std::array<std::int32_t, 4> digits{w, x, y, z};
	EXPECT_EQ(digits, testing::digits_of(entry));
	testing::cout_capture capture;
	combination_type();
	EXPECT_EQ((std::array{w, x, y, z}), digits) << "digit record changed";

	std::size_t count = 0;
	EXPECT_EQ(testing::check_listing(digits, capture.bytes(), count), "")
		<< "entry " << entry << ":\n"
		<< capture.bytes();
	// And in the order of its class, byte for byte.
	EXPECT_EQ(capture.bytes(), testing::expected_listing(digits)) << "entry " << entry;
	return count;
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
	const std::map<std::size_t, int> classes = {{1, 10},
						    {12, 4320},
						    {4, 360},
						    {6, 270},
						    {24, 5040}};
	EXPECT_EQ(listing_sizes(0, 9999), classes);
}

TEST(EveryEntry, NegativeEntriesListEachDistinctArrangementOnce)
{
	// As above but for -0000, which is no entry.
	const std::map<std::size_t, int> classes = {{1, 9},
						    {12, 4320},
						    {4, 360},
						    {6, 270},
						    {24, 5040}};
	EXPECT_EQ(listing_sizes(-9999, -1), classes);
}

}  // namespace
}  // namespace tetradix
