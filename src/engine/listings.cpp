// The five listing routines. Each arrangement order below yields every
// distinct arrangement exactly once, but only for a slot record in the normal
// form its arrangement step sets up.

#include "engine.h"
#include "listing_layout.h"
#include "output.h"

namespace tetradix {

namespace {

template <int N>
void write_listing(const slot_order (&order)[N], int row_length)
{
	write_rows_and_total(order, N, row_length);
}

// Laid out as the listing's rows.
// clang-format off

// Lexicographic in the slots; row r holds the orders that begin with slot r.
constexpr slot_order all_different_order[] = {
	"abcd", "abdc", "acbd", "acdb", "adbc", "adcb",
	"bacd", "badc", "bcad", "bcda", "bdac", "bdca",
	"cabd", "cadb", "cbad", "cbda", "cdab", "cdba",
	"dabc", "dacb", "dbac", "dbca", "dcab", "dcba",
};

// a, b hold the pair; each place pair for the two singles c, d comes once.
constexpr slot_order one_pair_order[] = {
	"abcd", "dcba", "abdc", "cdba",
	"acbd", "dbca", "adbc", "cbda",
	"acdb", "bdca", "cabd", "dbac",
};

// The odd digit in a moves one place to the right each time.
constexpr slot_order three_of_a_kind_order[] = {
	"abcd", "bacd", "bcad", "bcda",
};

// Each even entry is the one before it with the two pair values exchanged.
constexpr slot_order two_pairs_order[] = {
	"abcd", "cdab", "acdb",
	"cabd", "acbd", "cadb",
};

// clang-format on

}  // namespace

// The one arrangement stands alone: no tab after it, and the total line says
// "combination".
void combination_allsame()
{
	line_end_with_flush();
	func_allsame();
	write_text("\t   ");
	write_integer(a);
	write_integer(b);
	write_integer(c);
	write_integer(d);
	write_text("\n \n");
	line_end_with_flush();
	write_text("Total number of combination : 1");
	line_end_with_flush();
	line_end_with_flush();
}

void combination_2_same()
{
	line_end_with_flush();
	func_2_same();
	write_listing(one_pair_order, 4);
}

void combination_3_same()
{
	line_end_with_flush();
	func_3_same();
	write_listing(three_of_a_kind_order, 4);
}

void combination_2pair()
{
	line_end_with_flush();
	func_2pair();
	write_listing(two_pairs_order, 3);
}

void combination_diff()
{
	line_end_with_flush();
	a = w;
	b = x;
	c = y;
	d = z;
	write_listing(all_different_order, 6);
}

}  // namespace tetradix
