// The layout that four of the five listings share.
#ifndef TETRADIX_LISTING_LAYOUT_H
#define TETRADIX_LISTING_LAYOUT_H

namespace tetradix {

// Writes the arrangements named by order (each entry names four of the
// slots a, b, c, d in print order) in rows of row_length, then the closing
// line end and the total line for count arrangements.
void write_rows_and_total(const char *const order[], int count, int row_length);

}  // namespace tetradix

#endif
