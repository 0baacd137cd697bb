#include "listing_layout.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "engine.h"
#include "output.h"

namespace tetradix {

namespace {

// Widest value: a minus sign and ten digits.
constexpr int value_capacity = 11;
// A value's text, with room to be copied as one fixed-size block.
constexpr int text_capacity = 16;
// Widest row: six arrangements with their tabs and the row end, and room for
// the last block copied.
constexpr int row_capacity = 6 * (4 * value_capacity + 1) + 4 + text_capacity;

struct value_text {
	char bytes[text_capacity];
	std::size_t size;
};

// Nearly every slot value is one digit, with a minus sign for a negative
// entry; only a thousands value below -9 needs the general conversion.
value_text text_of(std::int32_t value)
{
	value_text text{};
	if (value >= 0 && value <= 9) {
		text.bytes[0] = static_cast<char>('0' + value);
		text.size = 1;
	} else if (value < 0 && value >= -9) {
		text.bytes[0] = '-';
		text.bytes[1] = static_cast<char>('0' - value);
		text.size = 2;
	} else {
		text.size = static_cast<std::size_t>(
			std::to_chars(text.bytes, text.bytes + value_capacity, value).ptr -
			text.bytes);
	}
	return text;
}

constexpr char row_end[] = "\t \n \n";

}  // namespace

// Each row is formatted here and handed to the stream whole: the characters
// of the stream's default format, each slot's converted once, and the
// stream flushes no earlier than before.
void write_rows_and_total(const char *const order[], int count, int row_length)
{
	const value_text slots[] = {text_of(a), text_of(b), text_of(c), text_of(d)};
	// The digits of an entry from 0 to 9999: one character each.
	const bool single_characters = slots[0].size == 1 && slots[1].size == 1 &&
				       slots[2].size == 1 && slots[3].size == 1;
	char row[row_capacity];
	char *at = row;
	int in_row = 0;
	for (int entry = 0; entry < count; ++entry) {
		// Every entry names four slots.
		const char *const slot = order[entry];
		if (single_characters) {
			for (int place = 0; place < 4; ++place)
				at[place] = slots[slot[place] - 'a'].bytes[0];
			at += 4;
		} else {
			for (int place = 0; place < 4; ++place) {
				const value_text &text = slots[slot[place] - 'a'];
				std::memcpy(at, text.bytes, text_capacity);
				at += text.size;
			}
		}
		if (++in_row == row_length) {
			at = std::copy(row_end, row_end + sizeof row_end - 1, at);
			write_text(row, static_cast<std::size_t>(at - row));
			at = row;
			in_row = 0;
		} else {
			*at++ = '\t';
		}
	}
	line_end_with_flush();
	write_text("Total number of combinations : ");
	write_integer(count);
	line_end_with_flush();
	line_end_with_flush();
}

}  // namespace tetradix
