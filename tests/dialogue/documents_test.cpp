// What the README and the man page show is what the program writes: their
// session screens against a real session at a terminal, and every "N lists
// ..." in the man page against the program's listing of N.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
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
	program_setup setup;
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

TEST(Documents, EveryListingInTheManualIsTheProgramsOwn)
{
	std::string text;
	for (const std::string &line : split_lines(source_file("src/dialogue/tetradix.1")))
		if (line.empty() || line[0] != '.')
			text += unescaped(line) + " ";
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

}  // namespace
}  // namespace tetradix::testing
