// What the README and the man page show is what the program writes: their
// session screens against a real session at a terminal, every "N lists ..."
// in them against the program's listing of N, and every shape they give a
// kind of listing ("12 in 3 rows of 4") against listings of that kind.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "exit_status.h"
#include "file_text.h"
#include "pty_session.h"
#include "run_program.h"
#include "text_search.h"

namespace tetradix::testing {
namespace {

using lines = std::vector<std::string>;

std::string source_file(const std::string &path)
{
	const std::optional<std::string> text =
		file_text(std::string(TETRADIX_SOURCE_DIR) + "/" + path);
	EXPECT_TRUE(text) << "cannot read " << path;
	return text.value_or("");
}

lines split_lines(const std::string &text)
{
	lines result;
	std::istringstream in(text);
	for (std::string line; std::getline(in, line);)
		result.push_back(line);
	return result;
}

// A screen as a reader sees it: tabs at every eighth column, no blanks at
// the ends of lines, no empty lines at the end.
lines as_shown(const std::string &text)
{
	lines shown;
	for (const std::string &line : split_lines(text)) {
		std::string expanded;
		for (char ch : line) {
			if (ch == '\r')
				continue;
			if (ch == '\t')
				expanded.append(8 - expanded.size() % 8, ' ');
			else
				expanded += ch;
		}
		expanded.erase(expanded.find_last_not_of(' ') + 1);
		shown.push_back(expanded);
	}
	while (!shown.empty() && shown.back().empty())
		shown.pop_back();
	return shown;
}

// The screens of a session at a terminal that cannot be cleared, where
// each screen begins with a form feed: 5155 at the first prompt, 0 at the
// later one, and a key at the pause, each typed with what it echoes.
std::vector<lines> session_screens()
{
	program_start setup = built_program();
	setup.term = "dumb";
	pty_session terminal(setup);
	EXPECT_TRUE(terminal.wait_for("Enter a 4 digit number : "));
	terminal.type("5155\r");
	EXPECT_TRUE(terminal.wait_for("Enter another 4 digit number : "));
	terminal.type("0\r");
	EXPECT_TRUE(terminal.wait_for("Press any key to continue . . . "));
	EXPECT_TRUE(terminal.wait_for_pause_mode(true));
	terminal.type("x");
	const std::optional<int> status = terminal.next_status();
	EXPECT_TRUE(status && exited_with(*status, 0));

	std::vector<lines> screens;
	std::istringstream in(terminal.screen());
	for (std::string screen; std::getline(in, screen, '\f');)
		if (!screen.empty())
			screens.push_back(as_shown(screen));
	return screens;
}

// The README's session: its first two fenced blocks.
std::vector<lines> readme_screens()
{
	std::vector<lines> blocks;
	bool inside = false;
	for (const std::string &line : split_lines(source_file("README.md"))) {
		if (line.rfind("```", 0) == 0) {
			inside = !inside;
			if (inside)
				blocks.emplace_back();
		} else if (inside) {
			blocks.back().push_back(line);
		}
	}
	if (blocks.size() > 2)
		blocks.resize(2);
	for (lines &block : blocks) {
		std::string text;
		for (const std::string &line : block)
			text += line + "\n";
		block = as_shown(text);
	}
	return blocks;
}

// The man page's text with its escapes as they print.
std::string unescaped(std::string roff)
{
	const std::pair<std::string, std::string> escapes[] = {{"\\-", "-"},
							       {"\\(en", "~"},
							       {"\\&", ""},
							       {"\\e", "\\"}};
	for (const auto &[escape, printed] : escapes)
		for (std::size_t at; (at = roff.find(escape)) != std::string::npos;)
			roff.replace(at, escape.size(), printed);
	return roff;
}

// The man page's screens: the blocks of unfilled lines that each begin with
// the bar that marks the screen's left edge.
std::vector<lines> manual_screens()
{
	std::vector<lines> screens;
	bool inside = false;
	for (const std::string &line : split_lines(source_file("src/dialogue/tetradix.1"))) {
		if (line == ".nf") {
			inside = true;
			screens.emplace_back();
		} else if (line == ".fi") {
			inside = false;
		} else if (inside && !line.empty() && line[0] == '|') {
			screens.back().push_back(unescaped(line.substr(line.size() > 1 ? 2 : 1)));
		}
	}
	screens.erase(std::remove_if(screens.begin(), screens.end(),
				     [](const lines &screen) { return screen.empty(); }),
		      screens.end());
	return screens;
}

TEST(Documents, TheReadmeSessionIsTheProgramsOwn)
{
	const std::vector<lines> program = session_screens();
	ASSERT_EQ(program.size(), 2u);
	EXPECT_EQ(readme_screens(), program);
}

TEST(Documents, TheManualScreensAreTheProgramsOwn)
{
	const std::vector<lines> program = session_screens();
	ASSERT_EQ(program.size(), 2u);
	EXPECT_EQ(manual_screens(), program);
}

// The rows of the listing of one entry, each row's arrangements in order.
std::vector<lines> listing_rows(const std::string &entry)
{
	const program_run run = run_program(entry + "\n0\n");
	const std::string heading = "Combinations for number " + entry + "\n";
	const std::size_t start = run.out.find(heading);
	const std::size_t end = run.out.find("Total number of combination", start);
	EXPECT_NE(start, std::string::npos) << entry << " is not listed";
	EXPECT_NE(end, std::string::npos) << entry << " has no total line";
	std::vector<lines> rows;
	if (start == std::string::npos || end == std::string::npos)
		return rows;
	for (const std::string &line :
	     split_lines(run.out.substr(start + heading.size(), end - start - heading.size()))) {
		lines row;
		std::istringstream cells(line);
		for (std::string cell; std::getline(cells, cell, '\t');) {
			cell.erase(0, cell.find_first_not_of(' '));
			cell.erase(cell.find_last_not_of(' ') + 1);
			if (!cell.empty())
				row.push_back(cell);
		}
		if (!row.empty())
			rows.push_back(row);
	}
	return rows;
}

// A row as the man page gives it: all its arrangements, or the first and the
// last with a dash between them for those in between.
bool row_matches(const lines &given, const lines &row)
{
	const auto dash = std::find(given.begin(), given.end(), "~");
	if (dash == given.end())
		return given == row;
	const auto before = static_cast<std::size_t>(dash - given.begin());
	const std::size_t after = given.size() - before - 1;
	return row.size() > before + after && std::equal(given.begin(), dash, row.begin()) &&
	       std::equal(dash + 1, given.end(), row.end() - static_cast<long>(after));
}

// A document's prose as one line: its wrapped lines joined, the man page's
// requests left out and its escapes as they print.
std::string prose(const std::string &path)
{
	const bool roff = path.size() > 2 && path.compare(path.size() - 2, 2, ".1") == 0;
	std::string text;
	for (std::string line : split_lines(source_file(path))) {
		if (roff && !line.empty() && line[0] == '.')
			continue;
		line.erase(0, line.find_first_not_of(' '));
		text += (roff ? unescaped(line) : line) + " ";
	}
	return text;
}

TEST(Documents, EveryListingInTheManualIsTheProgramsOwn)
{
	const std::string text = prose("src/dialogue/tetradix.1");
	const std::regex listed("(-?[0-9]+) lists ((?:(?:-?[0-9][-0-9]*|/|~) ?)+)");
	std::size_t checked = 0;
	for (std::sregex_iterator it(text.begin(), text.end(), listed), end; it != end; ++it) {
		const std::string entry = (*it)[1];
		SCOPED_TRACE(entry + " lists " + std::string((*it)[2]));
		const std::vector<lines> given = rows_of((*it)[2]);
		const std::vector<lines> rows = listing_rows(entry);
		ASSERT_EQ(given.size(), rows.size());
		for (std::size_t r = 0; r < rows.size(); ++r)
			EXPECT_TRUE(row_matches(given[r], rows[r]))
				<< "row " << r + 1 << " is " << ::testing::PrintToString(rows[r]);
		++checked;
	}
	// Every kind of listing, and both kinds of negative number.
	EXPECT_GE(checked, 8u);
}

// "A, B, C and D" as its items.
lines items_of(std::string text)
{
	for (std::size_t at; (at = text.find(" and ")) != std::string::npos;)
		text.replace(at, 5, ", ");
	lines items;
	for (std::size_t from = 0;;) {
		const std::size_t comma = text.find(", ", from);
		items.push_back(text.substr(from, comma - from));
		if (comma == std::string::npos)
			return items;
		from = comma + 2;
	}
}

lines all_of(const std::vector<lines> &rows)
{
	lines all;
	for (const lines &row : rows)
		all.insert(all.end(), row.begin(), row.end());
	return all;
}

// The README's prose gives a listing whole ("N lists A, B, C and D") or by
// its parts ("N lists the K arrangements of P, Q, R and S, from F to L").
TEST(Documents, EveryListingInTheReadmeIsTheProgramsOwn)
{
	const std::string text = prose("README.md");
	const std::string one = "-?[0-9][-0-9]*";
	const std::string several = "((?:" + one + ", )*" + one + " and " + one + ")";
	const std::regex whole("(-?[0-9]+) lists " + several);
	const std::regex by_parts("(-?[0-9]+) lists the ([0-9]+) arrangements of " + several +
				  ", from (" + one + ") to (" + one + ")");
	std::size_t checked = 0;
	for (std::sregex_iterator it(text.begin(), text.end(), whole), end; it != end; ++it) {
		SCOPED_TRACE(it->str());
		EXPECT_EQ(all_of(listing_rows((*it)[1])), items_of((*it)[2]));
		++checked;
	}
	for (std::sregex_iterator it(text.begin(), text.end(), by_parts), end; it != end; ++it) {
		SCOPED_TRACE(it->str());
		lines parts = items_of((*it)[3]);
		std::sort(parts.begin(), parts.end());
		std::set<std::string> orderings;
		do {
			std::string joined;
			for (const std::string &part : parts)
				joined += part;
			orderings.insert(joined);
		} while (std::next_permutation(parts.begin(), parts.end()));
		const lines listed = all_of(listing_rows((*it)[1]));
		ASSERT_FALSE(listed.empty());
		EXPECT_EQ(std::to_string(listed.size()), std::string((*it)[2]));
		EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(),
			  listed.size());
		for (const std::string &arrangement : listed)
			EXPECT_EQ(orderings.count(arrangement), 1u) << arrangement;
		EXPECT_EQ(listed.front(), std::string((*it)[4]));
		EXPECT_EQ(listed.back(), std::string((*it)[5]));
		++checked;
	}
	EXPECT_GE(checked, 2u);
}

// How many times each digit of a number from 0 to 9999 occurs, most first:
// what decides its kind of listing.
std::vector<int> kind_of(int number)
{
	int counts[10] = {};
	for (int place = 0; place < 4; ++place, number /= 10)
		++counts[number % 10];
	std::vector<int> kind;
	for (int count : counts)
		if (count > 0)
			kind.push_back(count);
	std::sort(kind.rbegin(), kind.rend());
	return kind;
}

// Every "KIND gives N arrangements in R rows of C" (or "N in one row") that
// the document states, held against the listings of numbers of that kind,
// and every kind stated.
void expect_every_shape_holds(const std::string &path)
{
	const std::pair<std::string, std::vector<int>> kinds[] = {{"four different digits",
								   {1, 1, 1, 1}},
								  {"all different", {1, 1, 1, 1}},
								  {"one pair", {2, 1, 1}},
								  {"two pairs", {2, 2}},
								  {"three of a kind", {3, 1}},
								  {"four equal digits", {4}},
								  {"all the same", {4}}};
	const int numbers[] = {1234, 4321, 908, 1123, 3211, 1001, 1212, 5155, 7, 7777, 3333};
	std::string names;
	for (const auto &[name, kind] : kinds)
		names += (names.empty() ? "" : "|") + name;
	const std::regex
		shape("(" + names +
			      ")(?::| gives?)? ([0-9]+)(?: arrangements?)? in (?:one row|([0-9]+) "
			      "rows of ([0-9]+))",
		      std::regex::icase);
	const std::string text = prose(path);
	std::set<std::vector<int>> stated;
	for (std::sregex_iterator it(text.begin(), text.end(), shape), end; it != end; ++it) {
		SCOPED_TRACE(path + ": " + it->str());
		std::string name = (*it)[1];
		std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) {
			return static_cast<char>(std::tolower(ch));
		});
		const std::vector<int> kind =
			std::find_if(std::begin(kinds), std::end(kinds), [&](const auto &named) {
				return named.first == name;
			})->second;
		const std::size_t count = std::stoul((*it)[2]);
		const std::size_t rows = (*it)[3].matched ? std::stoul((*it)[3]) : 1;
		const std::size_t per_row = (*it)[4].matched ? std::stoul((*it)[4]) : count;
		EXPECT_EQ(rows * per_row, count);
		std::size_t listed = 0;
		for (int number : numbers) {
			if (kind_of(number) != kind)
				continue;
			const std::vector<lines> listing = listing_rows(std::to_string(number));
			EXPECT_EQ(listing.size(), rows) << number;
			for (const lines &row : listing)
				EXPECT_EQ(row.size(), per_row) << number;
			++listed;
		}
		EXPECT_GE(listed, 2u);
		stated.insert(kind);
	}
	EXPECT_EQ(stated.size(), 5u) << path << " does not give the shape of every kind";
}

TEST(Documents, TheReadmesShapesAreTheProgramsOwn)
{
	expect_every_shape_holds("README.md");
}

TEST(Documents, TheManualsShapesAreTheProgramsOwn)
{
	expect_every_shape_holds("src/dialogue/tetradix.1");
}

}  // namespace
}  // namespace tetradix::testing
