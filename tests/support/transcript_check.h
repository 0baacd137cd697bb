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
#include <vector>

#include "arrangement_model.h"
#include "crlf.h"
#include "expected_text.h"
#include "listing_check.h"

namespace tetradix::testing {

struct read_entry_model {
	enum { number, not_a_number, end_of_input } kind;
	std::int32_t value = 0;
	std::size_t from = 0;  // where the entry begins, after the white space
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
	const std::size_t from = at;
	if (at == input.size())
		return {read_entry_model::end_of_input, 0, from};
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
		return {read_entry_model::number, static_cast<std::int32_t>(value), from};
	if (at == input.size())
		return {read_entry_model::end_of_input, 0, from};
	const std::size_t line_end = input.find('\n', at);
	at = line_end == std::string::npos ? input.size() : line_end + 1;
	return {read_entry_model::not_a_number, 0, from};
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

// One read and the model's answer to it: the input the read took, and
// where the answer begins in the transcript.
struct model_answer {
	std::size_t input_from;
	std::size_t input_to;
	bool end_of_input;
	bool at_first_prompt;
	std::size_t output_from;
};

struct model_session {
	std::string input;  // as read
	std::string out;
	std::vector<model_answer> answers;
};

// The title screen until an entry up to 9999; then its listing screen, and
// the prompt block after each, until 0 at the later prompt or the end of
// the input.
inline model_session modelled_session(const std::string &given)
{
	model_session session{as_read(given), title_screen, {}};
	const std::string &input = session.input;
	std::string &out = session.out;
	std::size_t at = 0;
	bool first_prompt = true;
	for (;;) {
		const read_entry_model entry = next_entry(input, at);
		const bool end = entry.kind == read_entry_model::end_of_input;
		session.answers.push_back({entry.from, at, end, first_prompt, out.size()});
		if (end ||
		    (!first_prompt && entry.kind == read_entry_model::number && entry.value == 0)) {
			out += exit_text;
			return session;
		}
		if (entry.kind == read_entry_model::not_a_number || entry.value > 9999) {
			out += first_prompt ? title_screen : prompt_block;
			continue;
		}
		first_prompt = false;
		out += heading(std::to_string(entry.value)) +
		       expected_listing(digits_of(entry.value)) + prompt_block;
	}
}

// Bytes as a C++ string literal writes them, so that a message can show a
// session's input and output and the input can be typed back.
inline std::string escaped(const std::string &bytes)
{
	std::string text;
	for (const char c : bytes) {
		const auto byte = static_cast<unsigned char>(c);
		switch (c) {
		case '\n':
			text += "\\n";
			break;
		case '\r':
			text += "\\r";
			break;
		case '\t':
			text += "\\t";
			break;
		case '\f':
			text += "\\f";
			break;
		case '\v':
			text += "\\v";
			break;
		case '\\':
			text += "\\\\";
			break;
		case '"':
			text += "\\\"";
			break;
		default:
			if (byte >= 0x20 && byte < 0x7f) {
				text += c;
			} else {
				// Three octal digits: a digit after them stays apart.
				text += '\\';
				text += static_cast<char>('0' + (byte >> 6));
				text += static_cast<char>('0' + (byte >> 3 & 7));
				text += static_cast<char>('0' + (byte & 7));
			}
		}
	}
	return text;
}

// Which read's answer holds byte at of the transcript, in words.
inline std::string answer_holding(const model_session &session, std::size_t at)
{
	const auto after = std::upper_bound(session.answers.begin(), session.answers.end(), at,
					    [](std::size_t byte, const model_answer &answer) {
						    return byte < answer.output_from;
					    });
	if (after == session.answers.begin())
		return "in the title screen before the first entry";
	const model_answer &answer = *(after - 1);
	const std::string prompt = answer.at_first_prompt ? "the first prompt" : "the later prompt";
	const std::string entry =
		"\"" +
		escaped(session.input.substr(answer.input_from,
					     answer.input_to - answer.input_from)) +
		"\"";
	if (answer.end_of_input)
		return "in the answer to the end of the input" +
		       (answer.input_from == answer.input_to ? "" : " after " + entry) + " at " +
		       prompt;
	return "in the answer to " + entry + " at " + prompt + " (input byte " +
	       std::to_string(answer.input_from) + ")";
}

// Empty when the transcript is what its input asks for; otherwise where it
// first differs, in the answer to which entry, and how.
inline std::string check_transcript(const std::string &input, const std::string &out)
{
	const model_session session = modelled_session(input);
	const std::string &expected = session.out;
	if (out == expected)
		return "";
	const auto differ = std::mismatch(expected.begin(), expected.end(), out.begin(), out.end());
	const auto at = static_cast<std::size_t>(differ.first - expected.begin());
	const std::size_t from = at < 40 ? 0 : at - 40;
	return "differs at byte " + std::to_string(at) + " of " + std::to_string(out.size()) +
	       " (expected " + std::to_string(expected.size()) + "), " +
	       answer_holding(session, at) + ": expected \"" + escaped(expected.substr(from, 80)) +
	       "\", got \"" + escaped(out.substr(from, 80)) + "\"";
}

}  // namespace tetradix::testing

#endif
