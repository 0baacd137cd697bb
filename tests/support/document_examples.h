// The examples a document shows, each a command as a reader types it and
// the lines it prints, for a test to run and compare whole. Standard C++
// only: the POSIX and the Windows documents tests both read their
// documents through it.
//
// Where examples stand, by the document's markup:
//   markdown  fenced blocks opened by "```console" and closed by "```";
//   roff      blocks between the requests .EX and .EE, read as man prints
//             them (\- \e \\ \& \(aq \(ga \(dq \(ti \(ha \(rs; any other
//             escape, or a request inside, is a problem: what man shows
//             would not be what the test runs);
//   indented  any line whose text, after its indent, begins with the
//             prompt; the example's lines are those that follow, less that
//             indent, up to the next prompt line or a line with text
//             indented less.
// In a block, a line that begins with the prompt is a command; the lines
// up to the next command are what it prints. Commands on consecutive lines
// are one example, run one after the other in one shell, and what follows
// them is what they print together.
//
// What is compared: the lines the example shows and the lines of what its
// commands write, standard error merged into standard output (2>&1 for
// the whole run, as a terminal shows both), each after the same one
// normalisation, as_shown: a CR before a line end dropped; each form feed
// (a screen clear, through a pipe) dropped, and ending the line before it
// where that line holds anything, so that each screen begins a line; each
// tab shown as the blanks up to the next eighth column; blanks at the ends
// of lines and empty lines at the end removed. Nothing
// else is forgiven, so an example that shows no message holds that none
// is written. A status is compared only where the example shows it
// (`; echo $?` after the command, or `echo %ERRORLEVEL%`).
#ifndef TETRADIX_TESTS_DOCUMENT_EXAMPLES_H
#define TETRADIX_TESTS_DOCUMENT_EXAMPLES_H

#include <cctype>
#include <cstddef>
#include <regex>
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

// A block of a document (an example, or a screen a test holds) and the
// paragraph right before it, which introduces it: its caption.
struct captioned_block {
	std::size_t line = 0;  // the block's first line, from 1
	std::string caption;   // its lines joined, as a reader reads them
	std::string shown;     // the block's lines, as a reader reads them
	std::string typed;     // its commands' lines; none in a screen
};

struct document_examples {
	std::vector<document_example> examples;
	std::vector<std::string> problems;  // "line N: what", for a test to report
	std::vector<captioned_block> blocks;
};

// Lines as a reader sees them, as stated above.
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

namespace detail {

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

// A line of an example block as man prints it; false, with what is
// wrong, where the line holds what the test cannot read as man does.
inline bool roff_printed(const std::string &source, std::string &printed, std::string &problem)
{
	static const std::pair<const char *, const char *> escapes[] =
		{{"\\-", "-"},   {"\\e", "\\"},   {"\\\\", "\\"}, {"\\&", ""},    {"\\(aq", "'"},
		 {"\\(ga", "`"}, {"\\(dq", "\""}, {"\\(ti", "~"}, {"\\(ha", "^"}, {"\\(rs", "\\"}};
	printed.clear();
	if (!source.empty() && (source[0] == '.' || source[0] == '\'')) {
		problem = "a request inside an example: " + source;
		return false;
	}
	for (std::size_t at = 0; at < source.size();) {
		if (source[at] != '\\') {
			printed += source[at++];
			continue;
		}
		bool known = false;
		for (const auto &[escape, shown] : escapes) {
			const std::string written = escape;
			if (source.compare(at, written.size(), written) == 0) {
				printed += shown;
				at += written.size();
				known = true;
				break;
			}
		}
		if (!known) {
			problem = "an escape the test does not read: " + source.substr(at, 4);
			return false;
		}
	}
	return true;
}

inline bool starts_with(const std::string &text, const std::string &part)
{
	return text.compare(0, part.size(), part) == 0;
}

// The prose read so far: the paragraph being read, and the one before it
// where nothing but a break came after it (".PP" between a caption and
// its ".EX").
struct paragraphs {
	std::string current;
	std::string previous;
	void add(const std::string &line) { current += line + " "; }
	void end()
	{
		if (!current.empty())
			previous = current;
		current.clear();
	}
	std::string caption()
	{
		std::string taken = current.empty() ? previous : current;
		current.clear();
		previous.clear();
		return taken;
	}
};

// A roff line outside the blocks, into the prose: a request that sets a
// font gives its text; any other request breaks the paragraph.
inline void read_roff_prose(const std::string &line, paragraphs &prose)
{
	std::string text = line;
	if (!line.empty() && (line[0] == '.' || line[0] == '\'')) {
		const std::string request = line.substr(1, line.find(' ') - 1);
		static const std::set<std::string> fonts = {"B",  "BR", "RB", "I", "IR",
							    "RI", "BI", "IB", "SM"};
		if (fonts.count(request) == 0 || line.find(' ') == std::string::npos) {
			prose.end();
			return;
		}
		text = line.substr(line.find(' ') + 1);
	}
	for (std::size_t at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at))
		text.replace(at, 2, "-");
	prose.add(text);
}

// One block's lines, numbered, into examples.
inline void read_block(const std::vector<std::pair<std::size_t, std::string>> &block,
		       const std::string &prompt, document_examples &found)
{
	std::vector<document_example> examples;
	std::string shown;
	bool after_command = false;
	const auto finish = [&] {
		if (!examples.empty())
			examples.back().output = as_shown(shown);
		shown.clear();
	};
	for (const auto &[number, line] : block) {
		if (starts_with(line, prompt)) {
			if (!after_command) {
				finish();
				examples.emplace_back();
				examples.back().line = number;
			}
			examples.back().commands.push_back(line.substr(prompt.size()));
			after_command = true;
			continue;
		}
		after_command = false;
		if (examples.empty()) {
			if (!line.empty())
				found.problems.push_back("line " + std::to_string(number) +
							 ": output before any command");
			continue;
		}
		shown += line + "\n";
	}
	finish();
	found.examples.insert(found.examples.end(), examples.begin(), examples.end());
}

}  // namespace detail

// Every example in a document's text, in order. The prompt is what begins
// a command's line: "$ " in the POSIX documents, "C:\>" in the Windows
// manual.
inline document_examples examples_in(const std::string &text, example_markup markup,
				     const std::string &prompt)
{
	document_examples found;
	const std::vector<std::string> lines = detail::split_at_line_ends(text);
	std::vector<std::pair<std::size_t, std::string>> block;
	detail::paragraphs prose;
	// The block begun: its caption, the prose right before it.
	const auto open = [&](std::size_t number) {
		found.blocks.push_back({number, prose.caption(), "", ""});
	};
	const auto read = [&] {
		if (!block.empty())
			detail::read_block(block, prompt, found);
		block.clear();
	};
	if (markup == example_markup::indented) {
		std::size_t indent = 0;
		bool inside = false;
		for (std::size_t at = 0; at < lines.size(); ++at) {
			const std::string &line = lines[at];
			const std::size_t text_at = line.find_first_not_of(' ');
			const bool blank = text_at == std::string::npos;
			if (!blank && detail::starts_with(line.substr(text_at), prompt)) {
				if (!inside || text_at != indent) {
					read();
					open(at + 1);
				}
				inside = true;
				indent = text_at;
			} else if (inside && !blank && text_at < indent) {
				read();
				inside = false;
			}
			if (inside) {
				block.emplace_back(at + 1, blank ? "" : line.substr(indent));
				found.blocks.back().shown += block.back().second + "\n";
				if (detail::starts_with(block.back().second, prompt))
					found.blocks.back().typed += block.back().second + "\n";
			} else if (blank) {
				prose.end();
			} else {
				prose.add(line.substr(text_at));
			}
		}
		read();
		return found;
	}
	const bool roff = markup == example_markup::roff;
	const std::string opening = roff ? ".EX" : "```console";
	const std::string closing = roff ? ".EE" : "```";
	// A block of no examples: a screen (".nf" in roff, a plain fence in
	// markdown), whose lines a test of its own holds.
	const std::string screen_opening = roff ? ".nf" : "```";
	const std::string screen_closing = roff ? ".fi" : "```";
	enum { outside, example, screen } at_block = outside;
	for (std::size_t at = 0; at < lines.size(); ++at) {
		std::string line = lines[at];
		const std::size_t number = at + 1;
		if (at_block == outside) {
			if (line == opening || detail::starts_with(line, screen_opening)) {
				at_block = line == opening ? example : screen;
				open(number);
				block.clear();
			} else if (roff) {
				detail::read_roff_prose(line, prose);
			} else if (line.empty() || line[0] == '#') {
				prose.end();
			} else {
				prose.add(line);
			}
			continue;
		}
		if (line == (at_block == example ? closing : screen_closing)) {
			read();
			at_block = outside;
			continue;
		}
		if (roff) {
			std::string printed;
			std::string problem;
			if (!detail::roff_printed(line, printed, problem)) {
				if (at_block == example) {
					found.problems.push_back("line " + std::to_string(number) +
								 ": " + problem);
					continue;
				}
				printed = line;
			}
			line = printed;
		}
		found.blocks.back().shown += line + "\n";
		if (at_block == example)
			block.emplace_back(number, line);
		if (at_block == example && detail::starts_with(line, prompt))
			found.blocks.back().typed += line + "\n";
	}
	if (at_block != outside)
		found.problems.push_back("an example block is never closed");
	return found;
}

// What a document's examples show, commands and output, as one text.
inline std::string shown_by(const std::vector<document_example> &examples)
{
	std::string shown;
	for (const document_example &example : examples)
		for (const auto *part : {&example.commands, &example.output})
			for (const std::string &line : *part)
				shown += line + "\n";
	return shown;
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

// The quoted texts (a message, a word of the output) that no example
// shows whole: a message changed in the prose shows up here, however the
// sentence around it is worded.
inline std::vector<std::string>
quotes_no_example_shows(const std::vector<std::string> &quotes,
			const std::vector<document_example> &examples)
{
	const std::string shown = shown_by(examples);
	std::vector<std::string> missing;
	for (const std::string &quote : quotes)
		if (!stands_whole(shown, quote))
			missing.push_back(quote);
	return missing;
}

// A sentence whose fact no example can show (a key at the pause, a
// signal, a terminal's clear), and the test that shows the fact: its
// source file, from the source folder, and its name ("Suite.Name"; for a
// parameterised test, its TEST_P's names).
struct held_sentence {
	std::string sentence;
	std::string test_file;
	std::string test;
};

// The text with each run of blanks and line ends as one blank.
inline std::string single_spaced(const std::string &text)
{
	std::string spaced;
	for (char ch : text) {
		const bool blank = ch == ' ' || ch == '\n' || ch == '\t' || ch == '\r';
		if (!blank)
			spaced += ch;
		else if (!spaced.empty() && spaced.back() != ' ')
			spaced += ' ';
	}
	return spaced;
}

// Whether a test's source defines the test named "Suite.Name".
inline bool defines_test(const std::string &source, const std::string &name)
{
	const std::size_t dot = name.find('.');
	if (dot == std::string::npos)
		return false;
	const std::regex defined("\\bTEST(_F|_P)?\\(\\s*" + name.substr(0, dot) + ",\\s*" +
				 name.substr(dot + 1) + "\\s*\\)");
	return std::regex_search(source, defined);
}

// What is wrong with the sentences a document states and only a test
// holds: a sentence the prose no longer says (its blanks aside), or a test
// its file does not define. Such a sentence is held word for word: changed,
// its test must be read again, and the table's sentence made the new one.
// sources gives each test file's text, in the table's order.
inline std::vector<std::string> unheld_sentences(const std::string &prose,
						 const std::vector<held_sentence> &held,
						 const std::vector<std::string> &sources)
{
	const std::string said = single_spaced(prose);
	std::vector<std::string> problems;
	for (std::size_t at = 0; at < held.size(); ++at) {
		if (said.find(single_spaced(held[at].sentence)) == std::string::npos)
			problems.push_back("no longer said: \"" + held[at].sentence + "\"; " +
					   held[at].test + " holds it");
		if (at >= sources.size() || !defines_test(sources[at], held[at].test))
			problems.push_back(held[at].test_file + " defines no " + held[at].test);
	}
	return problems;
}

// The numbers a text gives: runs of digits, with the minus sign before
// them; not those inside a word (MinGW-w64). A width ("32-bit") is a
// number of its own, "32-bit", which no example shows: the prose gives
// the bounds an example shows instead. A number word before "digit"
// gives a digit count, as the prompt shows it: "four digits" is "4
// digit"; before "place", the number itself: "three places" is "3".
// Other number words ("two pairs", "one line") name no fact an example
// could show, and are not counted.
inline std::set<std::string> numbers_in(const std::string &text)
{
	static const std::regex number("(^|[^0-9A-Za-z])(-?[0-9]+(-bit)?)(?![0-9])");
	static const std::regex counted("\\b(one|two|three|four|five|six|seven|eight|nine|ten)"
					"\\s+(digit|place)s?\\b",
					std::regex::icase);
	static const char *const words[] = {"one", "two",   "three", "four", "five",
					    "six", "seven", "eight", "nine", "ten"};
	std::set<std::string> numbers;
	for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it)
		numbers.insert((*it)[2]);
	for (std::sregex_iterator it(text.begin(), text.end(), counted), end; it != end; ++it) {
		std::string word = (*it)[1];
		std::string unit = (*it)[2];
		for (std::string *part : {&word, &unit})
			for (char &ch : *part)
				ch = static_cast<char>(ch | 0x20);
		for (std::size_t at = 0; at < 10; ++at)
			if (word == words[at])
				numbers.insert(std::to_string(at + 1) +
					       (unit == "digit" ? " digit" : ""));
	}
	return numbers;
}

namespace detail {

// What an example shows, as its numbers are read: a command's "\n"
// (printf's line end) ends a line, not a word, and a bracket expression
// of a pattern ("[0-9]") names no number.
inline std::string numbers_shown(std::string shown)
{
	for (std::size_t at = shown.find("\\n"); at != std::string::npos;
	     at = shown.find("\\n", at))
		shown.replace(at, 2, "\n");
	static const std::regex bracket("\\[[^\\]\n]*\\]");
	return std::regex_replace(shown, bracket, " ");
}

// The numbers of the prose that the shown text does not give, both read
// as an example's numbers are.
inline std::vector<std::string> numbers_not_in(std::string prose, std::string shown)
{
	prose = numbers_shown(prose);
	shown = numbers_shown(shown);
	const std::set<std::string> in_shown = numbers_in(shown);
	std::vector<std::string> missing;
	for (const std::string &number : numbers_in(prose)) {
		const bool count = number.find(' ') != std::string::npos;
		if (count ? shown.find(number) == std::string::npos : in_shown.count(number) == 0)
			missing.push_back(number);
	}
	return missing;
}

}  // namespace detail

// The numbers that the prose gives and no example shows: a bound, a
// status or a digit split changed in a sentence shows up here, however the
// sentence is worded. Each document's test gives its prose: the text a
// reader reads as facts about the program.
inline std::vector<std::string>
numbers_no_example_shows(const std::string &prose, const std::vector<document_example> &examples)
{
	return detail::numbers_not_in(prose, shown_by(examples));
}

// The numbers that a caption gives and its own block does not type, each
// as "line N: number", N the block's line. The paragraph right before an
// example introduces it by what it types ("0 alone:"), so a number there is
// held by that example's commands alone: changed, it fails even where the
// new number stands in the output or in another example. A screen types
// no command; its caption's numbers stand in the screen.
inline std::vector<std::string>
caption_numbers_not_shown(const std::vector<captioned_block> &blocks)
{
	std::vector<std::string> missing;
	for (const captioned_block &block : blocks)
		for (const std::string &number :
		     detail::numbers_not_in(block.caption,
					    block.typed.empty() ? block.shown : block.typed))
			missing.push_back("line " + std::to_string(block.line) + ": " + number);
	return missing;
}

}  // namespace tetradix::testing

#endif
