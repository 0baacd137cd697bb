#include "listing_layout.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#include "engine.h"
#include "output.h"

namespace tetradix {

namespace {

// Widest value: a minus sign and ten digits. (Only the thousands slot can
// hold more than a sign and a digit, and at most "-2147483", but the slots
// are shared integers that anything may have set.)
constexpr std::size_t value_capacity = 11;
// A value's text, copied as one block of this size.
constexpr std::size_t text_capacity = 16;
// Widest arrangement: four such values and a tab.
constexpr std::size_t arrangement_capacity = 4 * value_capacity + 1;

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
	return static_cast<std::size_t>(std::to_chars(text, text + value_capacity, value).ptr -
					text);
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
constexpr char total_label[] = "Total number of combinations : ";

// Room for the listings' longest rows, six arrangements, many times over.
constexpr std::size_t longest_row = 6;
constexpr std::size_t listing_capacity = 512;

char *append(char *at, const char *text, std::size_t size)
{
	std::memcpy(at, text, size);
	return at + size;
}

}  // namespace

// The rows up to the flush after them are formatted here and handed to the
// stream in one piece, as is the total line: the stream's default format,
// each slot's value converted once, and the same flushes.
void write_rows_and_total(const slot_order order[], int count, int row_length)
{
	const slot_texts slots = texts_of_slots();
	char text[listing_capacity];
	// A row begins only where it, the line end after the rows and the last
	// block copied fit.
	const char *const last_row_start =
		text + sizeof text -
		(longest_row * arrangement_capacity + (sizeof row_end - 1) + 1 + text_capacity);
	char *at = text;
	for (const slot_order *entry = order; entry != order + count;) {
		if (at > last_row_start) {
			write_text(text, static_cast<std::size_t>(at - text));
			at = text;
		}
		for (const slot_order *const row_last = entry + row_length; entry != row_last;
		     ++entry) {
			for (int place = 0; place < 4; ++place) {
				const char slot = (*entry)[place];
				std::memcpy(at, slots.bytes_of(slot), text_capacity);
				at += slots.size_of(slot);
			}
			*at++ = '\t';
		}
		at = append(at, row_end, sizeof row_end - 1);
	}
	*at++ = '\n';
	write_text(text, static_cast<std::size_t>(at - text));
	flush_output();

	at = append(text, total_label, sizeof total_label - 1);
	at = std::to_chars(at, text + sizeof text, count).ptr;
	*at++ = '\n';
	write_text(text, static_cast<std::size_t>(at - text));
	flush_output();
	line_end_with_flush();
}

}  // namespace tetradix
