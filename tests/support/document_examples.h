// The examples a document shows, run as a reader types them and compared
// whole, and what its prose may claim beside them. Standard C++ only: the
// POSIX and the Windows documents tests both read their documents here.
//
// Where examples stand, by the document's markup:
//   markdown  fenced blocks opened by "```console"; a plain "```" block is
//             a screen of a session;
//   roff      blocks between .EX and .EE; a block between .nf and .fi is a
//             screen, a bar at its lines' left edge left out;
//   indented  any line whose text, after its indent, begins with the
//             prompt; the example's lines are those that follow, less that
//             indent, up to the next prompt line or a line with text
//             indented less.
// In a block, a line that begins with the prompt is a command; the lines
// up to the next command are what it prints. Commands on consecutive lines
// are one example, run one after the other, and what follows them is what
// they print together.
//
// The check (document_failures): every example's output, after as_shown,
// is the lines it shows, all of them; so a status shown with `echo $?` is
// held, and an example that shows no message holds that none is written.
// Every text the prose quotes stands whole in an example (or is one of the
// program's texts that no example can show, which the caller names and a
// test of its own holds), and every number the prose gives stands in an
// example. A number is a run of digits, with its minus sign and the digits
// that a minus joins to it ("-12-3-4-5"); a run inside a word ("E3",
// "32-bit", "x86-64") or a manual's section ("clear(1)") is none, and number
// words are free.
#ifndef TETRADIX_TESTS_DOCUMENT_EXAMPLES_H
#define TETRADIX_TESTS_DOCUMENT_EXAMPLES_H

#include <cctype>
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tetradix::testing {

enum class example_markup { markdown, roff, indented };

struct document_example {
	std::size_t line = 0;               // the first command's line, from 1
	std::vector<std::string> commands;  // as typed, the prompt left out
	std::vector<std::string> output;    // as_shown
};

struct document_text {
	std::vector<document_example> examples;
	std::vector<std::vector<std::string>> screens;  // each as_shown
	std::string prose;                              // as a reader reads it
	std::vector<std::string> quotes;                // what the prose quotes
	std::vector<std::string> problems;              // "line N: what"
};

// Lines as a reader sees them: a CR before a line end dropped; a form feed
// (a screen clear, through a pipe) ends the line before it where that line
// holds anything; a tab shown as the blanks up to the next eighth column;
// blanks at line ends and empty lines at the end removed.
inline std::vector<std::string> as_shown(const std::string &text)
{
	std::vector<std::string> lines;
	std::string line;
	std::size_t column = 0;
	const auto end_line = [&] {
		line.erase(line.find_last_not_of(' ') + 1);
		lines.push_back(line);
		line.clear();
		column = 0;
	};
	for (std::size_t at = 0; at < text.size(); ++at) {
		const char ch = text[at];
		if (ch == '\n') {
			end_line();
		} else if (ch == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
			continue;
		} else if (ch == '\f') {
			if (!line.empty())
				end_line();
		} else if (ch == '\t') {
			const std::size_t blanks = 8 - column % 8;
			line.append(blanks, ' ');
			column += blanks;
		} else {
			line += ch;
			// A character of UTF-8 takes one column, whatever its bytes.
			if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80)
				++column;
		}
	}
	if (!line.empty())
		end_line();
	while (!lines.empty() && lines.back().empty())
		lines.pop_back();
	return lines;
}

// A line of roff text as man prints it; false, with the escape, where it
// holds one that is not read here: what man shows would not be what is
// checked.
inline bool roff_printed(const std::string &source, std::string &printed, std::string &unknown)
{
	static const std::pair<const char *, const char *> escapes[] =
		{{"\\-", "-"},    {"\\e", "\\"},  {"\\\\", "\\"},  {"\\&", ""},    {"\\%", ""},
		 {"\\(aq", "'"},  {"\\(ga", "`"}, {"\\(dq", "\""}, {"\\(ti", "~"}, {"\\(ha", "^"},
		 {"\\(rs", "\\"}, {"\\(lq", "“"}, {"\\(rq", "”"},  {"\\(oq", "‘"}, {"\\(cq", "’"},
		 {"\\(em", "—"},  {"\\(en", "–"}, {"\\(bu", "•"},  {"\\(co", "©"}, {"\\fB", ""},
		 {"\\fI", ""},    {"\\fR", ""},   {"\\fP", ""},    {"\\fC", ""},   {"\\fCW", ""},
		 {"\\~", " "},    {"\\ ", " "},   {"\\:", ""},     {"\\|", ""},    {"\\^", ""},
		 {"\\c", ""},     {"\\0", " "}};
	printed.clear();
	for (std::size_t at = 0; at < source.size();) {
		if (source[at] != '\\') {
			printed += source[at++];
			continue;
		}
		const char *shown = nullptr;
		std::size_t length = 0;
		for (const auto &[escape, as] : escapes) {
			const std::string written = escape;
			if (written.size() > length &&
			    source.compare(at, written.size(), written) == 0) {
				shown = as;
				length = written.size();
			}
		}
		if (shown == nullptr) {
			unknown = source.substr(at, 4);
			return false;
		}
		printed += shown;
		at += length;
	}
	return true;
}

namespace detail {

inline bool starts_with(const std::string &text, const std::string &part)
{
	return text.compare(0, part.size(), part) == 0;
}

inline std::vector<std::string> split_at_line_ends(const std::string &text)
{
	std::vector<std::string> lines;
	std::size_t from = 0;
	while (from < text.size()) {
		std::size_t end = text.find('\n', from);
		if (end == std::string::npos)
			end = text.size();
		std::string line = text.substr(from, end - from);
		if (!line.empty() && line.back() == '\r')
			line.pop_back();
		lines.push_back(line);
		from = end + 1;
	}
	return lines;
}

// One block's lines, numbered, into examples: every one of them.
inline void read_block(const std::vector<std::pair<std::size_t, std::string>> &block,
		       const std::string &prompt, document_text &found)
{
	std::string shown;
	bool after_command = false;
	const std::size_t first = found.examples.size();
	const auto finish = [&] {
		if (found.examples.size() > first)
			found.examples.back().output = as_shown(shown);
		shown.clear();
	};
	for (const auto &[number, line] : block) {
		if (starts_with(line, prompt)) {
			if (!after_command) {
				finish();
				found.examples.emplace_back();
				found.examples.back().line = number;
			}
			found.examples.back().commands.push_back(line.substr(prompt.size()));
			after_command = true;
			continue;
		}
		after_command = false;
		if (found.examples.size() == first) {
			if (!line.empty())
				found.problems.push_back("line " + std::to_string(number) +
							 ": output before any command");
			continue;
		}
		shown += line + "\n";
	}
	finish();
}

// A font request's arguments as man prints them: each a word or a text in
// double quotes, with blanks between them for one font (.B, .I) and none
// for alternating fonts (.BR, .RB ...).
inline std::string font_words(const std::string &request, const std::string &arguments)
{
	std::vector<std::string> words;
	bool quoted = false;
	bool in_word = false;
	for (char ch : arguments) {
		if (ch == '"' || ch != ' ' || quoted) {
			if (!in_word)
				words.emplace_back();
			in_word = true;
			if (ch == '"')
				quoted = !quoted;
			else
				words.back() += ch;
		} else {
			in_word = false;
		}
	}
	const bool alternating = request.size() == 2 && request != "SM" && request != "SB";
	std::string printed;
	for (const std::string &word : words)
		printed += (printed.empty() || alternating ? "" : " ") + word;
	return printed;
}

// A roff line outside the blocks as the prose it prints: a font request's
// words, a heading's, or the text itself; nothing for any other request.
inline std::string roff_prose(const std::string &line)
{
	if (line.empty() || (line[0] != '.' && line[0] != '\''))
		return line;
	static const std::set<std::string> fonts = {"B",  "BR", "RB", "I",  "IR", "RI",
						    "BI", "IB", "SM", "SB", "SH", "SS"};
	const std::size_t blank = line.find(' ');
	if (blank == std::string::npos || fonts.count(line.substr(1, blank - 1)) == 0)
		return "";
	return font_words(line.substr(1, blank - 1), line.substr(blank + 1));
}

// The texts quoted in prose: between “ and ” in roff; between double
// quotes outside code spans otherwise. Each with its blanks made single.
inline std::vector<std::string> quotes_in(std::string prose, example_markup markup)
{
	std::string open = "“", close = "”";
	if (markup != example_markup::roff) {
		open = close = "\"";
		for (std::size_t at = prose.find('`'); at != std::string::npos;
		     at = prose.find('`', at)) {
			const std::size_t end = prose.find('`', at + 1);
			prose.erase(at, end == std::string::npos ? end : end + 1 - at);
		}
	}
	std::vector<std::string> quotes;
	for (std::size_t at = prose.find(open); at != std::string::npos;) {
		const std::size_t end = prose.find(close, at + open.size());
		if (end == std::string::npos)
			break;
		std::string quote;
		for (char ch : prose.substr(at + open.size(), end - at - open.size())) {
			const bool blank = ch == ' ' || ch == '\n' || ch == '\t';
			if (!blank)
				quote += ch;
			else if (!quote.empty() && quote.back() != ' ')
				quote += ' ';
		}
		if (!quote.empty() && quote.back() == ' ')
			quote.pop_back();
		quotes.push_back(quote);
		at = prose.find(open, end + close.size());
	}
	return quotes;
}

}  // namespace detail

// Every example, screen and line of prose in a document's text, in order.
// The prompt begins a command's line: "$ " in the POSIX documents, "C:\>"
// in the Windows ones. In markdown, the prose read is the opening and the
// sections that hold an example or a screen: the other sections give the
// build's and the install's commands, which tools/check-commands runs.
inline document_text read_document(const std::string &text, example_markup markup,
				   const std::string &prompt)
{
	document_text found;
	const std::vector<std::string> lines = detail::split_at_line_ends(text);
	std::vector<std::pair<std::size_t, std::string>> block;
	std::string screen;
	enum { outside, example, shown } at_block = outside;
	const auto problem = [&](std::size_t number, const std::string &what) {
		found.problems.push_back("line " + std::to_string(number) + ": " + what);
	};
	const auto end_block = [&] {
		if (at_block == example)
			detail::read_block(block, prompt, found);
		else if (at_block == shown)
			found.screens.push_back(as_shown(screen));
		block.clear();
		screen.clear();
		at_block = outside;
	};
	std::string section;  // markdown: the section's prose, until it shows a block
	bool section_shows = true;
	const auto end_section = [&] {
		if (section_shows)
			found.prose += section;
		section.clear();
		section_shows = false;
	};
	std::size_t indent = 0;
	for (std::size_t at = 0; at < lines.size(); ++at) {
		const std::size_t number = at + 1;
		std::string line = lines[at];
		if (markup == example_markup::indented) {
			const std::size_t text_at = line.find_first_not_of(' ');
			const bool blank = text_at == std::string::npos;
			if (!blank && detail::starts_with(line.substr(text_at), prompt)) {
				if (at_block == outside || text_at != indent)
					end_block();
				at_block = example;
				indent = text_at;
			} else if (at_block == example && !blank && text_at < indent) {
				end_block();
			}
			if (at_block == example)
				block.emplace_back(number, blank ? "" : line.substr(indent));
			else if (!blank)
				found.prose += line.substr(text_at) + "\n";
			continue;
		}
		if (markup == example_markup::markdown) {
			if (at_block == outside && detail::starts_with(line, "```")) {
				at_block = line == "```console" ? example : shown;
				section_shows = true;
			} else if (at_block != outside && line == "```") {
				end_block();
			} else if (at_block == example) {
				block.emplace_back(number, line);
			} else if (at_block == shown) {
				screen += line + "\n";
			} else {
				if (detail::starts_with(line, "## "))
					end_section();
				section += line + "\n";
			}
			continue;
		}
		// roff: what is read is what man prints.
		if (at_block == outside && (line == ".EX" || line == ".nf")) {
			at_block = line == ".EX" ? example : shown;
			continue;
		}
		if (at_block != outside && line == (at_block == example ? ".EE" : ".fi")) {
			end_block();
			continue;
		}
		if (detail::starts_with(line, ".\\\"") || detail::starts_with(line, ".TH "))
			continue;
		if (at_block == outside && !line.empty() && (line[0] == '.' || line[0] == '\'')) {
			line = detail::roff_prose(line);
			if (line.empty())
				continue;
		} else if (at_block != outside && !line.empty() &&
			   (line[0] == '.' || line[0] == '\'')) {
			problem(number, "a request inside a block: " + line);
		}
		std::string printed, unknown;
		if (!roff_printed(line, printed, unknown))
			problem(number, "an escape the check does not read: " + unknown);
		if (at_block == example)
			block.emplace_back(number, printed);
		else if (at_block == shown)
			screen += (detail::starts_with(printed, "|")
					   ? printed.substr(printed.size() > 1 ? 2 : 1)
					   : printed) +
				  "\n";
		else
			found.prose += printed + "\n";
	}
	if (markup == example_markup::indented)
		end_block();
	if (at_block != outside)
		problem(lines.size(), "a block is never closed");
	end_section();
	found.quotes = detail::quotes_in(found.prose, markup);
	if (found.examples.empty())
		found.problems.push_back("no example found");
	return found;
}

// Whether the quote stands in the text with no letter or digit right
// before or after it: "combination" is not held by "combinations", nor
// "... : 1" by "... : 12".
inline bool stands_whole(const std::string &text, const std::string &quote)
{
	const auto word = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; };
	for (std::size_t at = text.find(quote); at != std::string::npos;
	     at = text.find(quote, at + 1)) {
		const std::size_t after = at + quote.size();
		if ((at == 0 || !word(text[at - 1])) &&
		    (after == text.size() || !word(text[after])))
			return true;
	}
	return false;
}

// The numbers a text gives, as stated at the top.
inline std::set<std::string> numbers_in(const std::string &text)
{
	const auto alnum = [&](std::size_t at) {
		return at < text.size() &&
		       (std::isalnum(static_cast<unsigned char>(text[at])) != 0 || text[at] == '_');
	};
	const auto digit = [&](std::size_t at) {
		return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0;
	};
	std::set<std::string> numbers;
	for (std::size_t at = 0; at < text.size();) {
		if (!alnum(at)) {
			++at;
			continue;
		}
		// A word: letters and digits, and the minus signs that join them.
		std::size_t end = at;
		bool letters = false;
		while (alnum(end) || (text[end] == '-' && alnum(end + 1) && alnum(end - 1))) {
			letters = letters || (alnum(end) && !digit(end));
			++end;
		}
		const bool signed_ = at > 0 && text[at - 1] == '-' && (at < 2 || !alnum(at - 2));
		const bool section = at > 1 && text[at - 1] == '(' && alnum(at - 2) &&
				     end < text.size() && text[end] == ')';
		if (!letters && !section)
			numbers.insert((signed_ ? "-" : "") + text.substr(at, end - at));
		at = end;
	}
	return numbers;
}

// What an example shows, commands and output, as one text; a command's
// "\n" (printf's line end) as the line end it writes.
inline std::string shown_by(const std::vector<document_example> &examples)
{
	std::string shown;
	for (const document_example &example : examples)
		for (const auto *part : {&example.commands, &example.output})
			for (const std::string &line : *part)
				shown += line + "\n";
	for (std::size_t at = shown.find("\\n"); at != std::string::npos;
	     at = shown.find("\\n", at))
		shown.replace(at, 2, "\n");
	return shown;
}

// How a test runs a document's examples: what each printed, in order.
using example_runner =
	std::function<std::vector<std::string>(const std::vector<document_example> &)>;

// Everything wrong with a document, each as a line to report: what its
// reader found wrong, each example whose output is not the one it shows,
// each quote no example shows whole, each number no example gives.
// unshowable: the program's texts that no example can show (a message
// only a console gets); a quote may be one of them, or begin with one and
// name what follows in capitals ("... error: REASON").
inline std::vector<std::string> document_failures(const std::string &text, example_markup markup,
						  const std::string &prompt,
						  const example_runner &run,
						  const std::vector<std::string> &unshowable = {})
{
	const document_text found = read_document(text, markup, prompt);
	std::vector<std::string> failures = found.problems;
	const std::vector<std::string> printed = run(found.examples);
	if (printed.size() != found.examples.size())
		failures.push_back(std::to_string(found.examples.size()) + " examples, " +
				   std::to_string(printed.size()) + " outputs");
	for (std::size_t at = 0; at < found.examples.size() && at < printed.size(); ++at) {
		const document_example &example = found.examples[at];
		const std::vector<std::string> got = as_shown(printed[at]);
		if (got == example.output)
			continue;
		std::string said = "line " + std::to_string(example.line) + ":";
		for (const std::string &command : example.commands)
			said += "\n" + prompt + command;
		said += "\nshows:\n";
		for (const std::string &line : example.output)
			said += "  " + line + "\n";
		said += "prints:\n";
		for (const std::string &line : got)
			said += "  " + line + "\n";
		failures.push_back(said);
	}
	// A screen counts as shown: the documents test compares each screen
	// with a session's own.
	std::string shown = shown_by(found.examples);
	for (const std::vector<std::string> &screen : found.screens)
		for (const std::string &line : screen)
			shown += line + "\n";
	for (const std::string &quote : found.quotes) {
		bool held = stands_whole(shown, quote);
		for (const std::string &given : unshowable) {
			const bool placeholder =
				detail::starts_with(quote, given) &&
				quote.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ ",
							given.size()) == std::string::npos;
			held = held || quote == given || placeholder;
		}
		if (!held)
			failures.push_back("quoted, and in no example: \"" + quote + "\"");
	}
	const std::set<std::string> given = numbers_in(shown);
	for (const std::string &number : numbers_in(found.prose))
		if (given.count(number) == 0)
			failures.push_back("a number in no example: " + number);
	return failures;
}

}  // namespace tetradix::testing

#endif
