// What the README and the man page show is what the program writes: their
// session screens against a real session at a terminal, every "N lists ..."
// in them against the program's listing of N, every shape they give a kind
// of listing ("12 in 3 rows of 4") against listings of that kind, and every
// input example, message, bound, time and total line they quote against
// what the program does with that input or at that failure.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "command_output.h"
#include "deadline.h"
#include "exit_status.h"
#include "file_text.h"
#include "program_command.h"
#include "pty_session.h"
#include "run_program.h"
#include "session_steps.h"
#include "text_search.h"
#include "typed_apart.h"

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
	EXPECT_TRUE(exited_with(terminal.next_status(), 0));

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
	const std::optional<std::vector<lines>> rows =
		listing_rows_in(run_program(entry + "\n0\n").out, entry);
	EXPECT_TRUE(rows) << entry << " is not listed";
	return rows.value_or(std::vector<lines>{});
}

// A document's prose as one line: its wrapped lines joined, the man page's
// requests left out and its escapes as they print, its quotations
// (.RB \(lq "TEXT" \(rq) in backticks, as the README gives them.
std::string prose(const std::string &path)
{
	const bool roff = path.size() > 2 && path.compare(path.size() - 2, 2, ".1") == 0;
	const std::string quote_open = ".RB \\(lq \"";
	const std::string quote_close = "\" \\(rq";
	std::string text;
	for (std::string line : split_lines(source_file(path))) {
		const std::size_t close = line.find(quote_close);
		if (roff && line.rfind(quote_open, 0) == 0 && close != std::string::npos) {
			const std::size_t from = quote_open.size();
			text += "`" + unescaped(line.substr(from, close - from)) + "`" +
				unescaped(line.substr(close + quote_close.size())) + " ";
			continue;
		}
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
			EXPECT_TRUE(row_matches(given[r], rows[r], "~"))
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

std::string lowercase(std::string text)
{
	std::transform(text.begin(), text.end(), text.begin(),
		       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
	return text;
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
		const std::string name = lowercase((*it)[1]);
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

const char *const documents[] = {"README.md", "src/dialogue/tetradix.1"};

// The entries the program listed, in order.
lines listed_entries(const std::string &out)
{
	const std::regex heading("Combinations for number (-?[0-9]+)\n");
	lines listed;
	for (std::sregex_iterator it(out.begin(), out.end(), heading), end; it != end; ++it)
		listed.push_back((*it)[1]);
	return listed;
}

// "`INPUT` lists N", the input given as one line, and "... and then ends":
// the program ends by itself there, its input still open.
TEST(Documents, EveryInputExampleIsTheProgramsOwn)
{
	const std::regex example("`([^`]*)` lists (-?[0-9]+)(?: and then ([a-z]+(?: again)?))?");
	for (const char *path : documents) {
		const std::string text = prose(path);
		std::size_t checked = 0;
		for (std::sregex_iterator it(text.begin(), text.end(), example), end; it != end;
		     ++it) {
			SCOPED_TRACE(std::string(path) + ": " + it->str());
			const std::string input = std::string((*it)[1]) + "\n";
			const bool ends = (*it)[3].matched;
			if (ends && (*it)[3] != "ends") {
				ADD_FAILURE() << "no way to hold 'and then " << (*it)[3] << "'";
				continue;
			}
			const program_run run =
				ends ? run_with_input_held_open(input, output_to::pipe, 10)
				     : run_program(input);
			EXPECT_EQ(listed_entries(run.out), lines{(*it)[2]});
			if (ends) {
				EXPECT_FALSE(run.timed_out) << "it waits for more input";
				EXPECT_EQ(exit_status(run), 0);
			}
			++checked;
		}
		EXPECT_GE(checked, 2u) << path;
	}
}

// "`printf ... | tetradix` ends without asking again": the program, given
// what the printf writes, shows its prompt once and ends with status 0.
TEST(Documents, EveryInputEndingWithoutAPromptIsTheProgramsOwn)
{
	const std::string command = "`(printf [^`]*) \\| tetradix`";
	const std::regex sentence("((?:" + command + "(?:,| and| or) )*" + command +
				  ") ends? without asking again");
	const std::regex one(command);
	for (const char *path : documents) {
		const std::string text = prose(path);
		std::size_t checked = 0;
		for (std::sregex_iterator it(text.begin(), text.end(), sentence), end; it != end;
		     ++it) {
			const std::string commands = (*it)[1];
			for (std::sregex_iterator c(commands.begin(), commands.end(), one);
			     c != end; ++c) {
				SCOPED_TRACE(std::string(path) + ": " + c->str());
				const command_result printed = run_command((*c)[1]);
				EXPECT_TRUE(exited_with(printed.status, 0));
				const std::string &input = printed.out;
				ASSERT_FALSE(input.empty());
				const program_run run = run_program(input);
				EXPECT_EQ(prompts(run.out), 1u) << run.out;
				EXPECT_EQ(exit_status(run), 0);
				++checked;
			}
		}
		// A sign alone and a number beyond the 32-bit range.
		EXPECT_GE(checked, 2u) << path;
	}
}

// "above N" or "up to N": N is listed and N + 1 is not, and is asked again
// with no message; "down to N": N is listed and N - 1 is not.
TEST(Documents, EveryBoundIsTheProgramsOwn)
{
	const std::regex bound("\\b(above|up to|down to) (-?[0-9]+)\\b", std::regex::icase);
	for (const char *path : documents) {
		const std::string text = prose(path);
		std::set<bool> upper_and_lower;
		for (std::sregex_iterator it(text.begin(), text.end(), bound), end; it != end;
		     ++it) {
			SCOPED_TRACE(std::string(path) + ": " + it->str());
			const bool upper = lowercase((*it)[1]) != "down to";
			const long long given = std::stoll((*it)[2]);
			const std::string past = std::to_string(upper ? given + 1 : given - 1);
			EXPECT_EQ(listed_entries(run_program((*it)[2].str() + "\n").out),
				  lines{(*it)[2]});
			const program_run refused = run_program(past + "\n");
			EXPECT_EQ(listed_entries(refused.out), lines{}) << past;
			EXPECT_EQ(prompts(refused.out), 2u) << past << " is not asked again";
			EXPECT_EQ(refused.err, "") << past;
			upper_and_lower.insert(upper);
		}
		EXPECT_EQ(upper_and_lower.size(), 2u) << path << " does not give both bounds";
	}
}

// The pause's window in milliseconds, as the prose gives it: "within a tenth
// of a second of the one before".
std::vector<int> key_windows_ms(const std::string &text)
{
	const std::pair<std::string, int> spans[] = {{"a second", 1000},
						     {"half a second", 500},
						     {"a tenth of a second", 100},
						     {"a hundredth of a second", 10}};
	const std::regex window("within (a second|half a second|a tenth of a second|a "
				"hundredth of a second) of the one before");
	std::vector<int> windows;
	for (std::sregex_iterator it(text.begin(), text.end(), window), end; it != end; ++it)
		for (const auto &[span, ms] : spans)
			if (span == (*it)[1])
				windows.push_back(ms);
	return windows;
}

// Under an emulator the program may stall for a few tenths of a second on a
// loaded machine before its wait even begins.
int times_the_window_after()
{
	return launched() ? 6 : 3;
}

// Bytes typed at 0.4 times the window apart all go to the pause; a key three
// times the window after the pause's key is left for the shell.
TEST(Documents, ThePausesWindowIsTheProgramsOwn)
{
	for (const char *path : documents) {
		const std::vector<int> windows = key_windows_ms(prose(path));
		EXPECT_EQ(windows.size(), 1u) << path << " gives no window the test reads";
		for (int window : windows) {
			SCOPED_TRACE(std::string(path) + ": " + std::to_string(window) + " ms");
			{
				pty_session terminal;
				ASSERT_NO_FATAL_FAILURE(reach_pause(terminal));
				const typed_apart typed =
					type_apart(terminal, {"x", "y", "z"},
						   std::chrono::milliseconds(window * 4 / 10),
						   std::chrono::milliseconds(window));
				ASSERT_TRUE(typed.each_read);
				ASSERT_TRUE(exited_with(terminal.next_status(), 0))
					<< terminal.screen();
				// Where the machine stretched a gap past the window, the
				// bytes from there on are rightly left.
				const int left = left_for_the_shell(terminal, typed);
				EXPECT_TRUE(may_be_left(typed, left))
					<< left << " bytes within the window left for the shell; "
					<< "gaps made: " << typed.gaps_made;
			}
			pty_session terminal;
			ASSERT_NO_FATAL_FAILURE(reach_pause(terminal));
			terminal.type("x");
			ASSERT_TRUE(terminal.wait_until_read());
			std::this_thread::sleep_for(
				std::chrono::milliseconds(window * times_the_window_after()));
			terminal.type("y");
			ASSERT_TRUE(exited_with(terminal.next_status(), 0)) << terminal.screen();
			EXPECT_TRUE(eventually([&] { return terminal.unread_input() == 1; }, 2000))
				<< "a key after the window was taken by the pause";
		}
	}
}

// Every message a document quotes ("`tetradix: write error: REASON`", or the
// man page's "`tetradix: write error:` and the reason") is the one the
// program writes on standard error at that failure, followed by the
// reason of the call that failed, and every failure's message is quoted.
TEST(Documents, EveryMessageIsTheProgramsOwn)
{
	struct failure {
		const char *what;
		program_run run;
		int reason;
	};
	const failure failures[] = {{"output to a full device",
				     run_program("1234\n0\n", output_to::dev_full), ENOSPC},
				    {"input from a directory", run_from(input_from::directory),
				     EISDIR}};
	const std::regex message("`(tetradix: [^`]*?)(?: REASON)?`");
	for (const char *path : documents) {
		const std::string text = prose(path);
		std::set<std::string> quoted;
		for (std::sregex_iterator it(text.begin(), text.end(), message), end; it != end;
		     ++it)
			quoted.insert((*it)[1]);
		for (const failure &failed : failures) {
			SCOPED_TRACE(std::string(path) + ": " + failed.what);
			EXPECT_EQ(exit_status(failed.run), 1);
			const std::string ending =
				std::string(" ") + std::strerror(failed.reason) + "\n";
			const bool is_quoted =
				std::any_of(quoted.begin(), quoted.end(),
					    [&](const std::string &q) {
						    return failed.run.err == q + ending;
					    });
			EXPECT_TRUE(is_quoted) << "the program writes '" << failed.run.err
					       << "', which is not quoted";
		}
		for (const std::string &q : quoted) {
			const bool written =
				std::any_of(std::begin(failures), std::end(failures),
					    [&](const failure &failed) {
						    return failed.run.err.rfind(q + " ", 0) == 0;
					    });
			EXPECT_TRUE(written)
				<< path << " quotes '" << q << "', which no failure writes";
		}
	}
}

// "A number below 1000 counts its leading zeros as digits": the number just
// below the bound is listed with its zeros, four digits to an arrangement,
// and the bound itself is the first with four digits of its own.
TEST(Documents, TheLeadingZerosBoundIsTheProgramsOwn)
{
	const std::regex below("below ([0-9]+) counts its leading zeros", std::regex::icase);
	for (const char *path : documents) {
		const std::string text = prose(path);
		std::size_t checked = 0;
		for (std::sregex_iterator it(text.begin(), text.end(), below), end; it != end;
		     ++it, ++checked) {
			SCOPED_TRACE(std::string(path) + ": " + it->str());
			const int bound = std::stoi((*it)[1]);
			const std::string under = std::to_string(bound - 1);
			ASSERT_LT(under.size(), 4u) << under << " has no leading zero to count";
			const lines arrangements = all_of(listing_rows(under));
			EXPECT_NE(std::find(arrangements.begin(), arrangements.end(),
					    std::string(4 - under.size(), '0') + under),
				  arrangements.end())
				<< under << " is not listed with its leading zeros";
			const lines own = all_of(listing_rows(std::to_string(bound)));
			EXPECT_NE(std::find(own.begin(), own.end(), std::to_string(bound)),
				  own.end());
			EXPECT_EQ(std::to_string(bound).size(), 4u)
				<< bound << " is not the first number of four digits";
		}
		EXPECT_EQ(checked, 1u) << path << " gives no bound of the leading zeros";
	}
}

// The status the program ends with, as each sentence gives it: after a
// quoted message, "exits with status N"; of a session through a pipe,
// "ends at once, with status N" or "ends by itself with status N"; and in
// the man page's EXIT STATUS section, each status beside the messages of
// its failures.
TEST(Documents, EveryExitStatusIsTheProgramsOwn)
{
	const std::map<std::string, program_run> failures =
		{{"write", run_program("1234\n0\n", output_to::dev_full)},
		 {"read", run_from(input_from::directory)}};
	const int piped = exit_status(run_program("1234\n0\n"));
	const std::regex after_message(
		"`tetradix: (write|read) error:[^`]*`[^`]*? exits with status ([0-9]+)");
	const std::regex of_a_pipe("ends (?:at once, with|by itself with) status ([0-9]+)");
	for (const char *path : documents) {
		const std::string text = prose(path);
		std::size_t checked = 0;
		for (std::sregex_iterator it(text.begin(), text.end(), after_message), end;
		     it != end; ++it, ++checked)
			EXPECT_EQ(std::stoi((*it)[2]), exit_status(failures.at((*it)[1])))
				<< path << ": " << it->str();
		for (std::sregex_iterator it(text.begin(), text.end(), of_a_pipe), end; it != end;
		     ++it, ++checked)
			EXPECT_EQ(std::stoi((*it)[1]), piped) << path << ": " << it->str();
		EXPECT_GE(checked, 1u) << path << " gives no status the test reads";
	}

	// The man page's section: ".TP", the status, then what ends with it.
	const lines page = split_lines(source_file("src/dialogue/tetradix.1"));
	const auto section = std::find(page.begin(), page.end(), ".SH EXIT STATUS");
	ASSERT_NE(section, page.end());
	std::map<std::string, int> status_of_message;
	std::set<int> statuses;
	int status = -1;
	for (auto line = section + 1; line != page.end() && line->rfind(".SH", 0) != 0; ++line) {
		if (*line == ".TP" && line + 1 != page.end()) {
			status = std::stoi(*++line);
			statuses.insert(status);
			continue;
		}
		std::smatch quoted;
		if (std::regex_search(*line, quoted,
				      std::regex("\"tetradix: (write|read) error:\"")))
			status_of_message[quoted[1]] = status;
	}
	EXPECT_EQ(statuses, (std::set<int>{0, 1}));
	EXPECT_TRUE(statuses.count(piped)) << "the normal end's status is not given";
	for (const auto &[kind, run] : failures) {
		SCOPED_TRACE(kind);
		ASSERT_TRUE(status_of_message.count(kind)) << "its message is under no status";
		EXPECT_EQ(status_of_message[kind], exit_status(run));
	}
}

// "The end of input (at a terminal, Ctrl-D at the start of a line)": that
// key at the first prompt ends the dialogue as 0 does, through the pause.
TEST(Documents, TheKeyThatEndsTheInputEndsIt)
{
	const std::regex key("at a terminal, Ctrl-([A-Z]) at the start of a line");
	for (const char *path : documents) {
		const std::string text = prose(path);
		std::smatch given;
		ASSERT_TRUE(std::regex_search(text, given, key)) << path << " gives no such key";
		SCOPED_TRACE(std::string(path) + ": " + given.str());
		pty_session terminal;
		ASSERT_TRUE(terminal.wait_for("Enter a 4 digit number : ")) << terminal.screen();
		terminal.type(std::string(1, static_cast<char>(given[1].str()[0] - 'A' + 1)));
		ASSERT_TRUE(terminal.wait_for("Press any key to continue . . . "))
			<< terminal.screen();
		ASSERT_TRUE(terminal.wait_for_pause_mode(true));
		terminal.type("x");
		EXPECT_TRUE(exited_with(terminal.next_status(), 0)) << terminal.screen();
	}
}

// The total line of the one listing of a single arrangement, which the man
// page quotes whole, and of every other listing, which it quotes up to the
// count.
TEST(Documents, TheManualsTotalLinesAreTheProgramsOwn)
{
	const std::string text = prose("src/dialogue/tetradix.1");
	const auto total_line = [](const std::string &entry) {
		const std::string out = run_program(entry + "\n").out;
		const std::size_t at = out.find("Total number");
		return at == std::string::npos ? std::string()
					       : out.substr(at, out.find('\n', at) - at);
	};
	std::smatch alone;
	ASSERT_TRUE(std::regex_search(text, alone,
				      std::regex("(-?[0-9]+) lists \\1 alone, and its total line "
						 "reads `([^`]*)`")));
	EXPECT_EQ(total_line(alone[1]), std::string(alone[2]));
	std::smatch others;
	ASSERT_TRUE(std::regex_search(
		text, others, std::regex("Every other listing ends with `([^`]*)` and the count")));
	for (const char *entry : {"1234", "4321", "1123", "1212", "5155", "-5", "-12345"}) {
		SCOPED_TRACE(entry);
		EXPECT_EQ(total_line(entry),
			  std::string(others[1]) + " " +
				  std::to_string(all_of(listing_rows(entry)).size()));
	}
}

// The steps of tools/check: each line after its cd that is no comment.
lines check_steps()
{
	lines steps;
	bool after_cd = false;
	for (const std::string &line : split_lines(source_file("tools/check"))) {
		if (after_cd && !line.empty() && line[0] != '#')
			steps.push_back(line);
		after_cd = after_cd || line.rfind("cd ", 0) == 0;
	}
	return steps;
}

// What docs/tests.md says tools/check does, one part for each step: the
// paragraph after the command, up to "Then, in order:", and then each item
// of the list that follows, its lines joined as a reader reads them.
lines tests_parts()
{
	lines parts;
	enum { before, intro, list } at = before;
	for (const std::string &line : split_lines(source_file("docs/tests.md"))) {
		if (at == before) {
			if (line == "    tools/check") {
				at = intro;
				parts.emplace_back();
			}
			continue;
		}
		const bool item = line.rfind("- ", 0) == 0;
		if (at == list && !item && !line.empty() && line[0] != ' ')
			break;
		if (item) {
			at = list;
			parts.emplace_back();
		}
		parts.back() +=
			line.substr(std::min(line.find_first_not_of(' '), line.size())) + " ";
	}
	return parts;
}

// Whether the text has a span in backticks that gives the step: the step
// itself, or for a tool, the tool with arguments of its own ("tools/fuzz
// SECONDS" gives "tools/fuzz 60").
bool gives_step(const std::string &text, const std::string &step)
{
	const std::string command =
		step.rfind("tools/", 0) == 0 ? step.substr(0, step.find(' ')) : step;
	for (std::size_t open = text.find('`'); open != std::string::npos;) {
		const std::size_t close = text.find('`', open + 1);
		if (close == std::string::npos)
			break;
		const std::string span = text.substr(open + 1, close - open - 1);
		if (span == step || span == command || span.rfind(command + " ", 0) == 0)
			return true;
		open = text.find('`', close + 1);
	}
	return false;
}

// docs/tests.md says what tools/check does step by step, in order: a step
// dropped from tools/check, or one the document gives that it does not
// run, fails here, whichever tools the steps themselves would have run.
TEST(Documents, TheTestsDocumentGivesEveryStepOfToolsCheckInOrder)
{
	const lines steps = check_steps();
	const lines parts = tests_parts();
	ASSERT_GT(steps.size(), 1u);
	EXPECT_EQ(parts.size(), steps.size()) << "docs/tests.md gives " << parts.size()
					      << " steps of tools/check; it runs " << steps.size();
	for (std::size_t step = 0; step < std::min(steps.size(), parts.size()); ++step)
		EXPECT_TRUE(gives_step(parts[step], steps[step]))
			<< "step " << step + 1 << " of tools/check is `" << steps[step]
			<< "`; docs/tests.md's part " << step + 1
			<< " gives no such command: " << parts[step].substr(0, 200);
}

}  // namespace
}  // namespace tetradix::testing
