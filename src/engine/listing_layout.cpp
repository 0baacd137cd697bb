#include "listing_layout.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#include "engine.h"
#include "output.h"

namespace tetradix {

namespace {

// Each slot's text is copied as one block of this many bytes and then
// advanced over by its size. Every value an entry's digits give fits: the
// thousands digit is the widest, "-2147483", and the others are at most a
// minus sign and one digit.
constexpr std::size_t block = 8;

// The slots' texts, indexed by the slot's letter.
struct slot_texts {
	char bytes[4][block];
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
std::size_t convert(std::int32_t value, char (&text)[block])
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
	return static_cast<std::size_t>(std::to_chars(text, text + block, value).ptr - text);
}

slot_texts texts_of(const std::int32_t (&values)[4])
{
	slot_texts texts{};
	for (int slot = 0; slot < 4; ++slot)
		texts.sizes[slot] = convert(values[slot], texts.bytes[slot]);
	return texts;
}

// A tab follows every arrangement; the last of a row has this after its tab.
constexpr char row_end[] = " \n \n";
constexpr char total_label[] = "Total number of combinations : ";

// The most a listing in this layout holds: 24 arrangements in 4 rows. Each
// arrangement is given room for four whole blocks and its tab, so the last
// block copied fits even after the longest slot texts.
constexpr std::size_t most_arrangements = 24;
constexpr std::size_t most_rows = 4;
constexpr std::size_t rows_capacity =
	most_arrangements * (4 * block + 1) + most_rows * (sizeof row_end - 1) + 1;

char *append(char *at, const char *text, std::size_t size)
{
	std::memcpy(at, text, size);
	return at + size;
}

// The rows and the line end after them, handed to the stream in one piece,
// and flushed.
void write_rows(const slot_order order[], int count, int row_length, const slot_texts &slots)
{
	char text[rows_capacity];
	char *at = text;
	for (const slot_order *entry = order; entry != order + count;) {
		for (const slot_order *const row_last = entry + row_length; entry != row_last;
		     ++entry) {
			for (int place = 0; place < 4; ++place) {
				const char slot = (*entry)[place];
				std::memcpy(at, slots.bytes_of(slot), block);
				at += slots.size_of(slot);
			}
			*at++ = '\t';
		}
		at = append(at, row_end, sizeof row_end - 1);
	}
	*at++ = '\n';
	write_text(text, static_cast<std::size_t>(at - text));
	flush_output();
}

}  // namespace

// Formatted here and handed to the stream in pieces: the stream's default
// format, each slot's value converted once, and the same flushes.
void write_rows_and_total(const slot_order order[], int count, int row_length)
{
	const std::int32_t values[] = {a, b, c, d};
	write_rows(order, count, row_length, texts_of(values));

	// The count has at most two digits.
	char text[sizeof total_label + 2 + 1];
	char *at = append(text, total_label, sizeof total_label - 1);
	at = std::to_chars(at, text + sizeof text, count).ptr;
	*at++ = '\n';
	write_text(text, static_cast<std::size_t>(at - text));
	flush_output();
	line_end_with_flush();
}

}  // namespace tetradix
