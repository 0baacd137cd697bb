// The program's texts exactly as it must write them, for building expected
// transcripts. Through a pipe each screen clear is a form feed.
#ifndef TETRADIX_TESTS_EXPECTED_TEXT_H
#define TETRADIX_TESTS_EXPECTED_TEXT_H

#include <string>
#include <vector>

namespace tetradix::testing {

inline const std::string clear = "\f";

inline const std::string title_screen = clear + "Tetradix\n\n\nEnter a 4 digit number : ";

inline const std::string prompt_block = "\n"
					"  Press 0 and Enter to exit\n\n"
					"            OR             \n\n"
					"Enter another 4 digit number : ";

// What the exit writes when the pause does not wait.
inline const std::string exit_text = "\n";

// What the pause shows while it waits; a screen read back through tmux
// drops its trailing blank.
inline const std::string pause_text = "Press any key to continue . . . ";
inline const std::string shown_pause_text = pause_text.substr(0, pause_text.size() - 1);

inline std::string heading(const std::string &number)
{
	return clear + "Combinations for number " + number + "\n\n";
}

// A listing in the shared layout: the arrangements of each row, each followed
// by a tab, one space ending the row line and a line holding one space. With
// a flush marker, the marker follows each of its four flushing line ends.
inline std::string general_listing(const std::vector<std::vector<std::string>> &rows,
				   const std::string &flush = "")
{
	std::string text = "\n" + flush;
	std::size_t count = 0;
	for (const auto &row : rows) {
		for (const auto &arrangement : row)
			text += arrangement + "\t";
		text += " \n \n";
		count += row.size();
	}
	return text + "\n" + flush + "Total number of combinations : " + std::to_string(count) +
	       "\n" + flush + "\n" + flush;
}

inline std::string allsame_listing(const std::string &arrangement, const std::string &flush = "")
{
	return "\n" + flush + "\t   " + arrangement + "\n \n\n" + flush +
	       "Total number of combination : 1\n" + flush + "\n" + flush;
}

// Rows worked out by hand from the arrangement orders: 1234 through the
// slots in lexicographic order, the pair of 1123 with 2 as the first
// single, the two pairs of 1221 with the pair holding the thousands digit
// first. The engine's tests hold each against the engine.
using listing_rows = std::vector<std::vector<std::string>>;

inline const listing_rows rows_1234 = {
	{"1234", "1243", "1324", "1342", "1423", "1432"},
	{"2134", "2143", "2314", "2341", "2413", "2431"},
	{"3124", "3142", "3214", "3241", "3412", "3421"},
	{"4123", "4132", "4213", "4231", "4312", "4321"},
};

inline const listing_rows rows_1123 = {
	{"1123", "3211", "1132", "2311"},
	{"1213", "3121", "1312", "2131"},
	{"1231", "1321", "2113", "3112"},
};

inline const listing_rows rows_1221 = {
	{"1122", "2211", "1221"},
	{"2112", "1212", "2121"},
};

inline const std::string listing_1234 = general_listing(rows_1234);
inline const std::string listing_1123 = general_listing(rows_1123);
inline const std::string listing_1221 = general_listing(rows_1221);

inline const std::string listing_12 = general_listing({
	{"0012", "2100", "0021", "1200"},
	{"0102", "2010", "0201", "1020"},
	{"0120", "0210", "1002", "2001"},
});

inline const std::string listing_minus_5 = general_listing({
	{"-5000", "0-500", "00-50", "000-5"},
});

inline const std::string listing_0 = allsame_listing("0000");

}  // namespace tetradix::testing

#endif
