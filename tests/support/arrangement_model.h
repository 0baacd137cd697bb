// The listing of any four digits in the order the listings print them,
// built from the values alone: which value is the pair, the single nearer
// the thousands place, the odd digit, the pair holding the thousands digit.
// It knows nothing of slots or of the engine's comparisons.
#ifndef TETRADIX_TESTS_ARRANGEMENT_MODEL_H
#define TETRADIX_TESTS_ARRANGEMENT_MODEL_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "expected_text.h"

namespace tetradix::testing {

// Each arrangement as the roles of its four values, in print order:
// P the pair, S the first single, T the second.
inline const std::vector<std::string> one_pair_roles = {
	"PPST", "TSPP", "PPTS", "STPP",  //
	"PSPT", "TPSP", "PTPS", "SPTP",  //
	"PSTP", "PTSP", "SPPT", "TPPS",
};
// O the odd digit, T the triple.
inline const std::vector<std::string> three_of_a_kind_roles = {"OTTT", "TOTT", "TTOT", "TTTO"};
// P the pair holding the thousands digit, Q the other.
inline const std::vector<std::string> two_pairs_roles = {
	"PPQQ", "QQPP", "PQQP",  //
	"QPPQ", "PQPQ", "QPQP",
};

inline std::vector<std::vector<std::string>> in_rows(const std::vector<std::string> &arrangements,
						     std::size_t row_length)
{
	std::vector<std::vector<std::string>> rows;
	for (std::size_t at = 0; at < arrangements.size(); at += row_length)
		rows.emplace_back(arrangements.begin() + static_cast<std::ptrdiff_t>(at),
				  arrangements.begin() +
					  static_cast<std::ptrdiff_t>(at + row_length));
	return rows;
}

inline std::vector<std::vector<std::string>> played(const std::vector<std::string> &roles,
						    const std::map<char, std::int32_t> &value_of,
						    std::size_t row_length)
{
	std::vector<std::string> arrangements;
	for (const std::string &pattern : roles) {
		std::string text;
		for (char role : pattern)
			text += std::to_string(value_of.at(role));
		arrangements.push_back(text);
	}
	return in_rows(arrangements, row_length);
}

// The whole listing, byte for byte, of the digits thousands first.
inline std::string expected_listing(const std::array<std::int32_t, 4> &digits)
{
	std::map<std::int32_t, int> count;
	for (std::int32_t digit : digits)
		++count[digit];
	const auto with_count = [&](int times) {
		std::vector<std::int32_t> values;  // in digit order
		for (std::int32_t digit : digits)
			if (count[digit] == times &&
			    std::find(values.begin(), values.end(), digit) == values.end())
				values.push_back(digit);
		return values;
	};

	switch (count.size()) {
	case 1:
		return allsame_listing(std::to_string(digits[0]) + std::to_string(digits[1]) +
				       std::to_string(digits[2]) + std::to_string(digits[3]));
	case 2:
		if (with_count(3).empty()) {
			// In digit order, so the first holds the thousands digit.
			const std::vector<std::int32_t> pairs = with_count(2);
			return general_listing(
				played(two_pairs_roles, {{'P', pairs[0]}, {'Q', pairs[1]}}, 3));
		}
		return general_listing(played(three_of_a_kind_roles,
					      {{'O', with_count(1)[0]}, {'T', with_count(3)[0]}},
					      4));
	case 3: {
		const std::vector<std::int32_t> singles = with_count(1);
		return general_listing(
			played(one_pair_roles,
			       {{'P', with_count(2)[0]}, {'S', singles[0]}, {'T', singles[1]}}, 4));
	}
	default: {
		// Every ordering of the four places, lexicographic in the places.
		std::array<int, 4> places{0, 1, 2, 3};
		std::vector<std::string> arrangements;
		do {
			std::string text;
			for (int place : places)
				text += std::to_string(digits[static_cast<std::size_t>(place)]);
			arrangements.push_back(text);
		} while (std::next_permutation(places.begin(), places.end()));
		return general_listing(in_rows(arrangements, 6));
	}
	}
}

}  // namespace tetradix::testing

#endif
