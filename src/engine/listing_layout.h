// The layout that four of the five listings share.
#ifndef TETRADIX_LISTING_LAYOUT_H
#define TETRADIX_LISTING_LAYOUT_H

namespace tetradix {

// One arrangement: four of the slots a, b, c, d, named by letter in print
// order.
using slot_order = char[5];

// Writes the arrangements named by order in rows of row_length, at most six
// (count is a whole number of rows, at most 24, and each slot holds a value
// of an entry's digits), then the closing line end and the total line for
// count arrangements.
void write_rows_and_total(const slot_order order[], int count, int row_length);

}  // namespace tetradix

#endif
