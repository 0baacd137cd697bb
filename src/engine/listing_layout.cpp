#include "listing_layout.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#include "engine.h"
#include "output.h"

namespace tetradix {

namespace {

// Widest value: a minus sign and ten digits.
constexpr std::size_t value_capacity = 11;

// The slots' texts, each copied as one block of Block bytes and then
// advanced over by its size; indexed by the slot's letter. A block of 8
// bytes holds every value an entry's digits give ("-2147483" is the widest
// thousands digit); any other value the shared slots may hold takes 16.
template <std::size_t Block>
struct slot_texts {
	char bytes[4][Block];
	std::size_t sizes[4];

	static constexpr std::size_t widest_value = Block < value_capacity ? Block : value_capacity;

	const char *bytes_of(char slot) const { return bytes[index_of(slot)]; }
	std::size_t size_of(char slot) const { return sizes[index_of(slot)]; }

	// Unsigned, so that the letter's offset folds into the address.
	static std::size_t index_of(char slot)
	{
		return static_cast<std::size_t>(static_cast<unsigned char>(slot)) - 'a';
	}
};

bool fits_in_eight(std::int32_t value)
{
	return value >= -9999999 && value <= 99999999;
}

// Nearly every slot value is one digit, with a minus sign for a negative
// entry; only a thousands value below -9 needs the general conversion.
template <std::size_t Block>
std::size_t convert(std::int32_t value, char (&text)[Block])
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
	return static_cast<std::size_t>(std::to_chars(text, text + Block, value).ptr - text);
}

template <std::size_t Block>
slot_texts<Block> texts_of(const std::int32_t (&values)[4])
{
	slot_texts<Block> texts{};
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

// The rows and the line end after them, handed to the stream in one piece
// unless they are many, and flushed.
template <std::size_t Block>
void write_rows(const slot_order order[], int count, int row_length, const slot_texts<Block> &slots)
{
	constexpr std::size_t arrangement_capacity = 4 * slot_texts<Block>::widest_value + 1;
	char text[listing_capacity];
	// A row begins only where it, the line end after the rows and the last
	// block copied fit.
	const char *const last_row_start =
		text + sizeof text -
		(longest_row * arrangement_capacity + (sizeof row_end - 1) + 1 + Block);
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
				std::memcpy(at, slots.bytes_of(slot), Block);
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
	if (fits_in_eight(a) && fits_in_eight(b) && fits_in_eight(c) && fits_in_eight(d))
		write_rows(order, count, row_length, texts_of<8>(values));
	else
		write_rows(order, count, row_length, texts_of<16>(values));

	char text[sizeof total_label + value_capacity + 1];
	char *at = append(text, total_label, sizeof total_label - 1);
	at = std::to_chars(at, text + sizeof text, count).ptr;
	*at++ = '\n';
	write_text(text, static_cast<std::size_t>(at - text));
	flush_output();
	line_end_with_flush();
}

}  // namespace tetradix
