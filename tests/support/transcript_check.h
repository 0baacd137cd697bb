// Holds a whole transcript of a session whose standard output is no
// terminal against what its input asks for: which entries are refused,
// which are listed and in what order, and where the session ends. The
// entries are taken from the input by the reading rules alone; the
// listings come from the model of each class's order.
#ifndef TETRADIX_TESTS_TRANSCRIPT_CHECK_H
#define TETRADIX_TESTS_TRANSCRIPT_CHECK_H

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "arrangement_model.h"
#include "crlf.h"
#include "expected_text.h"
#include "listing_check.h"

namespace tetradix::testing {

struct read_entry_model {
	enum { number, not_a_number, end_of_input } kind;
	std::int32_t value = 0;
};

// One formatted read of a signed 32-bit integer: white space skipped, an
// optional sign, decimal digits. Anything else, or a number beyond the
// range, is no number and the rest of its line is dropped; input that ends
// before a number is complete is the end of input.
inline read_entry_model next_entry(const std::string &input, std::size_t &at)
{
	const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
	const auto digit = [](char c) { return c >= '0' && c <= '9'; };
	while (at < input.size() && space(input[at]))
		++at;
	if (at == input.size())
		return {read_entry_model::end_of_input};
	const bool negative = input[at] == '-';
	if (negative || input[at] == '+')
		++at;
	long long magnitude = 0;
	bool any_digit = false, too_large = false;
	for (; at < input.size() && digit(input[at]); ++at) {
		any_digit = true;
		magnitude = std::min(magnitude * 10 + (input[at] - '0'), 1LL << 40);
	}
	const long long value = negative ? -magnitude : magnitude;
	too_large = value > std::numeric_limits<std::int32_t>::max() ||
		    value < std::numeric_limits<std::int32_t>::min();
	if (any_digit && !too_large)
		return {read_entry_model::number, static_cast<std::int32_t>(value)};
	if (at == input.size())
		return {read_entry_model::end_of_input};
	const std::size_t line_end = input.find('\n', at);
	at = line_end == std::string::npos ? input.size() : line_end + 1;
	return {read_entry_model::not_a_number};
}

// The input as the program reads it.
inline std::string as_read(const std::string &input)
{
#ifdef TETRADIX_WINDOWS_PROGRAM
	// The runtime's text mode: Ctrl-Z ends the input, CR LF is a line end.
	return crlf_as_lf(input.substr(0, input.find('\x1a')));
#else
	return input;
#endif
}

// The title screen until an entry up to 9999; then its listing screen, and
// the prompt block after each, until 0 at the later prompt or the end of
// the input.
inline std::string expected_transcript(const std::string &given)
{
	const std::string input = as_read(given);
	std::string out = title_screen;
	std::size_t at = 0;
	bool first_prompt = true;
	for (;;) {
		const read_entry_model entry = next_entry(input, at);
		if (entry.kind == read_entry_model::end_of_input ||
		    (!first_prompt && entry.kind == read_entry_model::number && entry.value == 0))
			return out + exit_text;
		if (entry.kind == read_entry_model::not_a_number || entry.value > 9999) {
			out += first_prompt ? title_screen : prompt_block;
			continue;
		}
		first_prompt = false;
		out += heading(std::to_string(entry.value)) +
		       expected_listing(digits_of(entry.value)) + prompt_block;
	}
}

// Empty when the transcript is what its input asks for; otherwise where it
// first differs, and how.
inline std::string check_transcript(const std::string &input, const std::string &out)
{
	const std::string expected = expected_transcript(input);
	if (out == expected)
		return "";
	const auto differ = std::mismatch(expected.begin(), expected.end(), out.begin(), out.end());
	const auto at = static_cast<std::size_t>(differ.first - expected.begin());
	const std::size_t from = at < 40 ? 0 : at - 40;
	return "differs at byte " + std::to_string(at) + " of " + std::to_string(out.size()) +
	       " (expected " + std::to_string(expected.size()) + "): expected \"" +
	       expected.substr(from, 80) + "\", got \"" + out.substr(from, 80) + "\"";
}

}  // namespace tetradix::testing

#endif
