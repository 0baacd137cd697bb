// The program's texts exactly as it must write them, for building expected
// transcripts. Through a pipe each screen clear is a form feed.
//
// Each text is written here once, as the pieces the program writes it in:
// a piece ends where the program flushes, so that each piece is one write
// call. Joined, the pieces are the text; joined with a flush mark, they show
// where the flushes are.
#ifndef TETRADIX_TESTS_EXPECTED_TEXT_H
#define TETRADIX_TESTS_EXPECTED_TEXT_H

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace tetradix::testing {

using write_pieces = std::vector<std::string>;

// The pieces one after the other; with a flush mark, the mark follows each.
inline std::string joined(const write_pieces &text, const std::string &flush = "")
{
	std::string whole;
	for (const std::string &piece : text)
		whole += piece + flush;
	return whole;
}

// Texts in the order the program writes them, as one list of pieces.
inline write_pieces in_order(std::initializer_list<write_pieces> texts)
{
	write_pieces all;
	for (const write_pieces &text : texts)
		all.insert(all.end(), text.begin(), text.end());
	return all;
}

inline const std::string clear = "\f";

inline const std::string title = "Tetradix";
inline const std::string first_prompt = "Enter a 4 digit number : ";
inline const std::string later_prompt = "Enter another 4 digit number : ";
inline const std::string heading_words = "Combinations for number ";

// The total line's words, the same for a listing of one as of many: its
// word "combination" takes an s for more than one.
inline const std::string total_words = "Total number of combination";

inline std::string total_line(std::size_t count)
{
	return count == 1 ? total_words + " : 1" : total_words + "s : " + std::to_string(count);
}

inline const write_pieces title_pieces = {clear, title + "\n", "\n", "\n", first_prompt};

inline const write_pieces prompt_pieces = {"\n", "  Press 0 and Enter to exit\n",
					   "\n", "            OR             \n",
					   "\n", later_prompt};

// What the exit writes when the pause does not wait.
inline const write_pieces exit_pieces = {"\n"};

inline write_pieces heading_pieces(const std::string &number)
{
	return {clear, heading_words + number + "\n", "\n"};
}

// The listing's frame, what stands around its arrangements: a line end
// before the rows, a tab after each arrangement, one space ending the row
// line and a line holding one space after each row, a line end after the
// rows, and one after the total line and another closing the listing. The
// all-same listing has its own layout around its one arrangement.
inline const std::string listing_start = "\n";
inline const std::string arrangement_end = "\t";
inline const std::string row_end = " \n \n";
inline const std::string rows_end = "\n";
inline const std::string allsame_start = "\t   ";
inline const std::string allsame_end = "\n \n\n";
inline const std::string total_end = "\n";
inline const std::string listing_end = "\n";

// One row of a general listing, its row end too.
inline std::string row_text(const std::vector<std::string> &row)
{
	std::string text;
	for (const auto &arrangement : row)
		text += arrangement + arrangement_end;
	return text + row_end;
}

// How a general listing starts: its first rows whole, then the first
// arrangements of the next.
inline std::string general_listing_start(const std::vector<std::vector<std::string>> &rows,
					 const std::vector<std::string> &next = {})
{
	std::string text = listing_start;
	for (const auto &row : rows)
		text += row_text(row);
	for (const auto &arrangement : next)
		text += arrangement + arrangement_end;
	return text;
}

// A listing in the shared layout. The rows go out in one piece, between the
// line end before them and the total.
inline write_pieces general_listing_pieces(const std::vector<std::vector<std::string>> &rows)
{
	std::string row_lines;
	std::size_t count = 0;
	for (const auto &row : rows) {
		row_lines += row_text(row);
		count += row.size();
	}
	return {listing_start, row_lines + rows_end, total_line(count) + total_end, listing_end};
}

inline write_pieces allsame_listing_pieces(const std::string &arrangement)
{
	return {listing_start, allsame_start + arrangement + allsame_end, total_line(1) + total_end,
		listing_end};
}

inline const std::string title_screen = joined(title_pieces);
inline const std::string prompt_block = joined(prompt_pieces);
inline const std::string exit_text = joined(exit_pieces);

// A text as a screen read back (tmux, the console) shows it: without its
// trailing blanks.
inline std::string shown_in_a_pane(const std::string &text)
{
	return text.substr(0, text.find_last_not_of(' ') + 1);
}

// What the pause shows while it waits.
inline const std::string pause_text = "Press any key to continue . . . ";
inline const std::string shown_pause_text = shown_in_a_pane(pause_text);

inline std::string heading(const std::string &number)
{
	return joined(heading_pieces(number));
}

// With a flush mark, the mark follows each of the listing's four flushes.
inline std::string general_listing(const std::vector<std::vector<std::string>> &rows,
				   const std::string &flush = "")
{
	return joined(general_listing_pieces(rows), flush);
}

inline std::string allsame_listing(const std::string &arrangement, const std::string &flush = "")
{
	return joined(allsame_listing_pieces(arrangement), flush);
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
