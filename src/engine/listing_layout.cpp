#include "listing_layout.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#include "engine.h"
#include "output.h"

namespace tetradix {

namespace {

// Widest value: the thousands digit of the smallest integer, "-2147483". The
// other slots hold one digit each, with a minus sign when negative.
constexpr int text_capacity = 8;
// Widest row: six arrangements with their tabs, and the row's end.
constexpr int row_capacity = 6 * (text_capacity + 3 * 2 + 1) + 4;

// The slots' texts, each copied as one block of text_capacity bytes and then
// advanced over by its size; indexed by the slot's letter.
struct slot_texts {
	char bytes[4][text_capacity];
	std::size_t sizes[4];

	const char *bytes_of(char slot) const { return bytes[index_of(slot)]; }
	std::size_t size_of(char slot) const { return sizes[index_of(slot)]; }

	// Unsigned, so that the letter's offset folds into the address.
	static std::size_t index_of(char slot)
	{
		return static_cast<std::size_t>(static_cast<unsigned char>(slot)) - 'a';
	}
};

// Nearly every slot value is one digit, with a minus sign for a negative
// entry; only a thousands value below -9 needs the general conversion.
std::size_t convert(std::int32_t value, char (&text)[text_capacity])
{
	if (value >= 0 && value <= 9) {
		text[0] = static_cast<char>('0' + value);
		return 1;
	}
	if (value < 0 && value >= -9) {
		text[0] = '-';
		text[1] = static_cast<char>('0' - value);
		return 2;
	}
	return static_cast<std::size_t>(
		std::to_chars(text, text + text_capacity, value).ptr - text);
}

slot_texts texts_of_slots()
{
	slot_texts texts{};
	const std::int32_t values[] = {a, b, c, d};
	for (int slot = 0; slot < 4; ++slot)
		texts.sizes[slot] = convert(values[slot], texts.bytes[slot]);
	return texts;
}

// A tab follows every arrangement; the last of a row has this after its tab.
constexpr char row_end[] = " \n \n";

}  // namespace

// Each row is formatted here and handed to the stream whole, in the stream's
// default format, each slot's value converted once; the stream flushes no
// earlier than before.
void write_rows_and_total(const slot_order order[], int count, int row_length)
{
	const slot_texts slots = texts_of_slots();
	// The room after the row's last byte takes the last block copied.
	char row[row_capacity + text_capacity];
	for (const slot_order *entry = order; entry != order + count;) {
		char *at = row;
		for (const slot_order *const row_last = entry + row_length; entry != row_last;
		     ++entry) {
			for (int place = 0; place < 4; ++place) {
				const char slot = (*entry)[place];
				std::memcpy(at, slots.bytes_of(slot), text_capacity);
				at += slots.size_of(slot);
			}
			*at++ = '\t';
		}
		std::memcpy(at, row_end, sizeof row_end - 1);
		at += sizeof row_end - 1;
		write_text(row, static_cast<std::size_t>(at - row));
	}
	line_end_with_flush();
	write_text("Total number of combinations : ");
	write_integer(count);
	line_end_with_flush();
	line_end_with_flush();
}

}  // namespace tetradix
