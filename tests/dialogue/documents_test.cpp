// What the README and the man page show is what the program does. Every
// example they give (a command typed at a shell and what it prints, see
// document_examples.h) is run, and its whole output compared; so are their
// session screens, against a session at a terminal. Every number and
// every quoted text of the prose must stand in an example. The facts that
// no example can show (a terminal's mode, a signal, the screen clear at a
// terminal) are held by tests, each named with its sentence in one table
// below; and a few tests read a sentence's own words.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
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
#include "document_examples.h"
#include "exit_status.h"
#include "file_text.h"
#include "program_command.h"
#include "pty_session.h"
#include "run_program.h"
#include "session_steps.h"
#include "temporary_files.h"
#include "text_search.h"
#include "typed_apart.h"

namespace tetradix::testing {
namespace {

using lines = std::vector<std::string>;

const char *const readme = "README.md";
const char *const manual = "src/dialogue/tetradix.1";

std::string source_file(const std::string &path)
{
	const std::optional<std::string> text =
		file_text(std::string(TETRADIX_SOURCE_DIR) + "/" + path);
	EXPECT_TRUE(text) << "cannot read " << path;
	return text.value_or("");
}

// A folder of the test's own, removed with everything in it.
struct scratch_folder : temporary_folder {
	scratch_folder() : temporary_folder("example") {}
};

void write_file(const std::string &path, const std::string &text)
{
	std::ofstream(path, std::ios::binary) << text;
}

// An example's commands run one after the other by bash, as a reader runs
// them: in a folder of their own, with `tetradix` the built program (through
// its launcher, for a cross build), standard error merged into standard
// output. Its lines as_shown; a minute at most.
lines run_example(const document_example &example)
{
	const scratch_folder folder;
	const program_start built = built_program();
	const std::string bin = folder.path() + "/bin";
	mkdir(bin.c_str(), 0755);
	std::string program = "exec ";
	if (!built.launcher.empty())
		program += "'" + built.launcher + "' ";
	program += "'" + built.program + "' \"$@\"\n";
	write_file(bin + "/tetradix", "#!/bin/sh\n" + program);
	chmod((bin + "/tetradix").c_str(), 0755);
	std::string script;
	for (const std::string &command : example.commands)
		script += command + "\n";
	write_file(folder.path() + "/example", script);
	const command_result run =
		run_command("cd '" + folder.path() + "/' && PATH='" + bin +
			    "':\"$PATH\" timeout 60 bash example 2>&1 </dev/null");
	EXPECT_FALSE(exited_with(run.status, 124)) << "it did not end within a minute";
	return as_shown(run.out);
}

// Every example of the document, run; how many there were.
std::size_t expect_every_example_holds(const std::string &path, example_markup markup)
{
	const document_examples found = examples_in(source_file(path), markup, "$ ");
	for (const std::string &problem : found.problems)
		ADD_FAILURE() << path << ": " << problem;
	for (const document_example &example : found.examples) {
		std::string typed;
		for (const std::string &command : example.commands)
			typed += "\n$ " + command;
		SCOPED_TRACE(path + ":" + std::to_string(example.line) + typed);
		EXPECT_EQ(run_example(example), example.output);
	}
	return found.examples.size();
}

TEST(Documents, EveryExampleInTheReadmeIsWhatItPrints)
{
	EXPECT_GE(expect_every_example_holds(readme, example_markup::markdown), 4u);
}

// The man page's examples, and an EXAMPLES section that has some. Its
// --help example holds the README's "The program ignores its arguments".
TEST(Documents, EveryExampleInTheManualIsWhatItPrints)
{
	EXPECT_GE(expect_every_example_holds(manual, example_markup::roff), 10u);
	const std::string page = source_file(manual);
	const std::size_t section = page.find("\n.SH EXAMPLES\n");
	ASSERT_NE(section, std::string::npos) << "no EXAMPLES section";
	const std::size_t next = page.find("\n.SH ", section + 1);
	EXPECT_FALSE(examples_in(page.substr(section, next - section), example_markup::roff, "$ ")
			     .examples.empty())
		<< "the EXAMPLES section has no example";
}

// The README's prose about the program: what comes before "## Build and
// run", and the "## Usage" section, less its fenced blocks. Its session
// screens are held by the session's test, its examples are run; the build
// and install facts are held by tools/check-commands, which runs their
// commands.
std::string readme_prose()
{
	std::string prose;
	bool about_program = true;
	bool fenced = false;
	for (const std::string &line : split_lines(source_file(readme))) {
		if (line.rfind("## ", 0) == 0)
			about_program = line == "## Usage";
		if (line.rfind("```", 0) == 0) {
			fenced = !fenced;
			continue;
		}
		if (about_program && !fenced)
			prose += line + "\n";
	}
	return prose;
}

// The man page's text as man prints it, less its heading line (the
// date and version, held by the version's test) and its examples.
std::string manual_prose()
{
	std::string prose;
	bool example = false;
	for (std::string line : split_lines(source_file(manual))) {
		example = line == ".EX" || (example && line != ".EE");
		if (example || line.rfind(".TH ", 0) == 0)
			continue;
		for (std::size_t at = line.find("\\-"); at != std::string::npos;
		     at = line.find("\\-", at))
			line.replace(at, 2, "-");
		prose += line + "\n";
	}
	return prose;
}

// No number in the prose but one that an example shows, and none in the
// paragraph right before an example or a screen but one that block shows:
// a bound, a status or a digit split changed in a sentence fails here,
// however it is worded. Part of the examples' mechanism
// (document_examples.h), it reads all the prose, not a sentence.
TEST(Documents, EveryNumberInTheProseStandsInAnExample)
{
	const std::pair<std::string, std::pair<const char *, example_markup>> documents[] =
		{{readme_prose(), {readme, example_markup::markdown}},
		 {manual_prose(), {manual, example_markup::roff}}};
	for (const auto &[prose, document] : documents) {
		SCOPED_TRACE(document.first);
		EXPECT_NE(prose.find("digit"), std::string::npos) << "no prose read";
		const document_examples found =
			examples_in(source_file(document.first), document.second, "$ ");
		EXPECT_EQ(numbers_no_example_shows(prose, found.examples), lines{});
		EXPECT_EQ(caption_numbers_not_shown(found.blocks), lines{});
	}
}

// The screens of a session at a terminal that cannot be cleared, where
// each screen begins with a form feed: 5155 at the first prompt, 0 at the
// later one, and a key at the pause, each typed with what it echoes.
std::vector<lines> session_screens()
{
	program_start setup = built_program();
	setup.term = "dumb";
	pty_session terminal(setup);
	EXPECT_TRUE(terminal.wait_for(first_prompt));
	terminal.type("5155\r");
	EXPECT_TRUE(terminal.wait_for(later_prompt));
	terminal.type("0\r");
	EXPECT_TRUE(terminal.wait_for(pause_text));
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

// The README's session: its first two plain fenced blocks (``` alone, not
// the examples' ```console), as a terminal shows them.
std::vector<lines> readme_screens()
{
	std::vector<lines> blocks;
	std::string block;
	enum { outside, plain, other } at = outside;
	for (const std::string &line : split_lines(source_file(readme))) {
		if (at == outside) {
			if (line.rfind("```", 0) == 0)
				at = line == "```" ? plain : other;
			block.clear();
		} else if (line == "```") {
			if (at == plain)
				blocks.push_back(as_shown(block));
			at = outside;
		} else {
			block += line + "\n";
		}
	}
	if (blocks.size() > 2)
		blocks.resize(2);
	return blocks;
}

// The man page's text with its escapes as they print, its quotation marks
// (\(lq and \(rq) as “ and ”.
std::string unescaped(std::string roff)
{
	const std::pair<std::string, std::string> escapes[] = {{"\\-", "-"},    {"\\(aq", "'"},
							       {"\\(lq", "“"},  {"\\(rq", "”"},
							       {"\\(dq", "\""}, {"\\&", ""},
							       {"\\%", ""},     {"\\e", "\\"}};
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
	for (const std::string &line : split_lines(source_file(manual))) {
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

// A font request's words as man prints them: its arguments, each a word or
// a text in double quotes, with blanks between them for one font (.B, .I)
// and none for two alternating (.BR, .RB ...).
std::string font_words(const std::string &request, const std::string &arguments)
{
	std::vector<std::string> words;
	bool quoted = false;
	bool in_word = false;
	for (char ch : arguments) {
		if (ch == '"') {
			quoted = !quoted;
			if (!in_word)
				words.emplace_back();
			in_word = true;
		} else if (ch == ' ' && !quoted) {
			in_word = false;
		} else {
			if (!in_word)
				words.emplace_back();
			in_word = true;
			words.back() += ch;
		}
	}
	const bool alternating = request.size() == 2 && request != "SM";
	std::string printed;
	for (const std::string &word : words)
		printed += (printed.empty() || alternating ? "" : " ") + word;
	return printed;
}

// The man page's prose as man prints it, as one line: its examples and
// screens left out, a font request's words as they print, any other
// request left out, and its escapes unescaped.
std::string prose(const std::string &path)
{
	static const std::set<std::string> fonts = {"B",  "BR", "RB", "I", "IR",
						    "RI", "BI", "IB", "SM"};
	std::string text;
	bool block = false;
	for (std::string line : split_lines(source_file(path))) {
		if (line == ".EX" || line == ".nf" || line == ".EE" || line == ".fi") {
			block = line == ".EX" || line == ".nf";
			continue;
		}
		if (block)
			continue;
		if (!line.empty() && line[0] == '.') {
			const std::size_t blank = line.find(' ');
			const std::string request = line.substr(1, blank - 1);
			if (blank == std::string::npos || fonts.count(request) == 0)
				continue;
			line = font_words(request, line.substr(blank + 1));
		}
		text += unescaped(line) + " ";
	}
	return single_spaced(text);
}

// The texts a document quotes, as it prints them: in the man page
// between “ and ”; in the README, in double quotes outside code. A quote
// given to a font request as words of its own ("tetradix: write error:")
// is read whole: its double quotes and its outer blanks left out.
lines quotes_in(std::string text, example_markup markup)
{
	for (std::size_t open = text.find('`'); open != std::string::npos;
	     open = text.find('`', open)) {
		const std::size_t close = text.find('`', open + 1);
		text.erase(open, close == std::string::npos ? close : close + 1 - open);
	}
	static const std::regex curly("“([^”]*)”");
	static const std::regex straight("\"([^\"]*)\"");
	const std::regex &quoted = markup == example_markup::roff ? curly : straight;
	lines quotes;
	for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it) {
		std::string quote = (*it)[1];
		quote.erase(std::remove(quote.begin(), quote.end(), '"'), quote.end());
		quote = single_spaced(quote);
		if (!quote.empty() && quote.back() == ' ')
			quote.pop_back();
		if (!quote.empty() && quote.front() == ' ')
			quote.erase(0, 1);
		quotes.push_back(quote);
	}
	return quotes;
}

// Every text the prose quotes (a message, a word of the output) stands
// whole in what the examples show, and a quote in a caption in its own
// example: so "combination" changed to "combinations" fails, though other
// examples show that word. Like the numbers' test, it reads all the
// prose, not a sentence.
TEST(Documents, EveryQuoteInTheProseStandsInAnExample)
{
	std::size_t checked = 0;
	const std::pair<std::string, std::pair<const char *, example_markup>> documents[] =
		{{prose(manual), {manual, example_markup::roff}},
		 {readme_prose(), {readme, example_markup::markdown}}};
	for (const auto &[text, document] : documents) {
		SCOPED_TRACE(document.first);
		const document_examples found =
			examples_in(source_file(document.first), document.second, "$ ");
		const lines quotes = quotes_in(text, document.second);
		checked += quotes.size();
		EXPECT_EQ(quotes_no_example_shows(quotes, found.examples), lines{});
		for (const captioned_block &block : found.blocks)
			for (const std::string &quote :
			     quotes_in(document.second == example_markup::roff
					       ? unescaped(block.caption)
					       : block.caption,
				       document.second))
				EXPECT_TRUE(stands_whole(block.shown, quote))
					<< "line " << block.line << ": " << quote;
	}
	EXPECT_GE(checked, 3u) << "the man page's quotes are no longer read";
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

// The man page's "The pause takes the first key and every byte that follows
// it within a tenth of a second of the one before", and "Keys typed as fast
// as that all go to the pause, and none is left for the shell" (which
// held_by_tests holds): bytes typed at 0.4 times the window apart all go
// to the pause; a key three times the window after the pause's key is left
// for the shell. It reads the words "within ... of the one before", in
// that order, and takes the window from them.
TEST(Documents, ThePausesWindowIsTheProgramsOwn)
{
	for (const char *path : {manual}) {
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

// The man page's "At a terminal, Ctrl-D at the start of a line ends the
// input": that key at the first prompt ends the dialogue, as the end of a
// pipe's input does, through the pause. It reads the words "at a
// terminal, Ctrl-X at the start of a line", in that order, and takes the
// key from them.
TEST(Documents, TheKeyThatEndsTheInputEndsIt)
{
	const std::regex key("at a terminal, Ctrl-([A-Z]) at the start of a line",
			     std::regex::icase);
	for (const char *path : {manual}) {
		const std::string text = prose(path);
		std::smatch given;
		ASSERT_TRUE(std::regex_search(text, given, key)) << path << " gives no such key";
		SCOPED_TRACE(std::string(path) + ": " + given.str());
		pty_session terminal;
		ASSERT_TRUE(terminal.wait_for(first_prompt)) << terminal.screen();
		terminal.type(std::string(1, static_cast<char>(given[1].str()[0] - 'A' + 1)));
		ASSERT_TRUE(terminal.wait_for(pause_text)) << terminal.screen();
		ASSERT_TRUE(terminal.wait_for_pause_mode(true));
		terminal.type("x");
		EXPECT_TRUE(exited_with(terminal.next_status(), 0)) << terminal.screen();
	}
}

// The bytes that come before the title, at a terminal of that type (none:
// TERM unset).
std::string clear_under(const std::optional<std::string> &term)
{
	program_start setup = built_program();
	setup.term = term;
	return clear_under(setup);
}

// The man page's "Where the terminal cannot be cleared (TERM unset, unknown
// or dumb), a form feed is written instead": each case named in the
// parenthesis gets a form feed before its title. It reads the words
// "cannot be cleared (TERM ...), a form feed", in that order, and takes
// the cases from the parenthesis.
TEST(Documents, TheTerminalsThatCannotBeClearedGetAFormFeed)
{
	const std::map<std::string, std::optional<std::string>> cases = {{"unset", std::nullopt},
									 {"unknown",
									  "no-such-terminal"},
									 {"dumb", "dumb"}};
	std::smatch given;
	const std::string text = prose(manual);
	ASSERT_TRUE(std::regex_search(text, given,
				      std::regex("cannot be cleared \\(TERM ([a-z, ]+)\\), a form "
						 "feed is written instead")));
	std::string named = std::regex_replace(std::string(given[1]), std::regex(",| or"), " ");
	std::istringstream words(named);
	std::size_t checked = 0;
	for (std::string word; words >> word; ++checked) {
		SCOPED_TRACE(word);
		ASSERT_TRUE(cases.count(word)) << "no way to hold TERM " << word;
		EXPECT_EQ(clear_under(cases.at(word)), "\f");
	}
	EXPECT_EQ(checked, cases.size());
}

// The man page's "xterm's entry can; screen's and vt100's cannot", after
// "Where the terminal's terminfo entry can clear the scrollback (its E3
// capability), that is cleared too" (which held_by_tests holds): the
// entries named first have an E3, and the program's clear writes it; the
// others have none. It reads the words "X's entry can; Y's and Z's
// cannot", in that order, and takes the names from them.
TEST(Documents, TheScrollbackIsClearedWhereTheEntryCan)
{
	std::smatch given;
	const std::string text = prose(manual);
	ASSERT_TRUE(std::regex_search(text, given,
				      std::regex("([a-z0-9]+)'s entry can; ([a-z0-9]+)'s and "
						 "([a-z0-9]+)'s cannot")));
	for (std::size_t named = 1; named < given.size(); ++named) {
		const std::string term = given[named];
		SCOPED_TRACE(term);
		const std::string e3 = output_of("tput -T '" + term + "' E3 2>/dev/null");
		if (named == 1) {
			ASSERT_NE(e3, "");
			EXPECT_NE(clear_under(term).find(e3), std::string::npos);
		} else {
			EXPECT_EQ(e3, "");
		}
	}
}

// The man page's "SIGKILL cannot be caught, so the program cannot put the
// terminal back": with no shell to put it back, it stays in the pause's
// mode. held_by_tests below holds those words.
TEST(Documents, SigkillLeavesThePausesMode)
{
	pty_session terminal;
	ASSERT_NO_FATAL_FAILURE(reach_pause(terminal));
	ASSERT_EQ(kill(terminal.program(), SIGKILL), 0);
	EXPECT_TRUE(ended_by(terminal.next_status(), SIGKILL));
	EXPECT_EQ(terminal.settings().c_lflag & (ICANON | ECHO), 0u) << "not the pause's mode";
	EXPECT_FALSE(same_settings(terminal.settings(), terminal.settings_before()));
}

// The man page's "A signal that was ignored when the program started stays
// ignored." (held_by_tests below holds the sentence). No example at a
// pipe can show it: the pause, where the program catches signals, needs a
// terminal. Terminal/IgnoredAtStart holds the same for more signals.
TEST(Documents, ASignalIgnoredAtTheStartStaysIgnored)
{
	program_start setup = built_program();
	setup.ignored_signals = {SIGTERM};
	pty_session terminal(setup);
	ASSERT_NO_FATAL_FAILURE(reach_pause(terminal));
	ASSERT_EQ(kill(terminal.program(), SIGTERM), 0);
	EXPECT_FALSE(terminal.next_status(300)) << "ended by a signal ignored at the start";
	terminal.type("x");
	EXPECT_TRUE(exited_with(terminal.next_status(), 0));
}

// The man page's facts that no example can show (a terminal's mode, a
// signal, a loss only a library can make), each as the words of its
// sentence that state it, with the test that shows the fact; that test's
// comment names its sentence. The rest of each sentence may be reworded
// freely; these words changed fail here: read the test again, and give
// the row the new words. The tests above that read a sentence's own words
// (the pause's window, Ctrl-D, the TERMs that get a form feed, the entries
// named for E3) are not listed.
const char *const terminal_tests = "tests/dialogue/terminal_test.cpp";
const char *const documents_tests = "tests/dialogue/documents_test.cpp";
const char *const pause_key_test = "PauseKey.IsTakenWholeWithoutEnterAndTheSettingsComeBack";
const char *const ctrl_z_test =
	"Terminal.CtrlZDuringThePauseStopsWithTheSettingsRestoredAndPausesAgainOnContinuing";
const char *const ending_signal_test =
	"EndingSignal.DuringThePauseRestoresTheSettingsThenEndsByThatSignal";

const held_sentence held_by_tests[] = {
	{"cleared as clear(1) clears it", terminal_tests, "ClearAsClearDoes.ForItsTerminalType"},
	{"says how a screen is cleared", terminal_tests, "ClearAsClearDoes.ForItsTerminalType"},
	{"also looks for the terminal's description", terminal_tests,
	 "PaddedClear.IsWhatClearWrites"},
	{"can clear the scrollback (its E3 capability), that is cleared too", documents_tests,
	 "Documents.TheScrollbackIsClearedWhereTheEntryCan"},
	{"the pause waits for a key before the program ends", terminal_tests, pause_key_test},
	{"reads keys without Enter and without echo", terminal_tests, pause_key_test},
	{"counts once, even when its bytes come apart", terminal_tests, pause_key_test},
	{"all go to the pause, and none is left for the shell", documents_tests,
	 "Documents.ThePausesWindowIsTheProgramsOwn"},
	{"put back exactly as it was before the program ends", terminal_tests, pause_key_test},
	{"also put back before Ctrl-Z stops the program", terminal_tests, ctrl_z_test},
	{"the pause takes up its mode again", terminal_tests, ctrl_z_test},
	{"and waits for its key", terminal_tests, ctrl_z_test},
	{"shows its message again where standard output is the terminal", terminal_tests,
	 ctrl_z_test},
	{"as SIGTERM or Ctrl-C does", terminal_tests, ending_signal_test},
	{"puts the terminal back too, and then ends the program by that same signal",
	 terminal_tests, ending_signal_test},
	{"ignored when the program started stays ignored", documents_tests,
	 "Documents.ASignalIgnoredAtTheStartStaysIgnored"},
	{"SIGKILL cannot be caught, so the program cannot put the terminal back", documents_tests,
	 "Documents.SigkillLeavesThePausesMode"},
	{"at the choice to exit or at the end of the input", documents_tests,
	 "Documents.TheExitStatusSectionIsTheProgramsOwn"},
	{"When standard input is not a terminal, the pause writes nothing and does not wait",
	 terminal_tests, "MixedStreams.InputAPipeOutputATerminal"},
	{"The pause's message and its line end count as output", terminal_tests,
	 "LostAtExit.IsReportedWithItsOwnReason"},
	{"where the message cannot be written, the program ends at once", terminal_tests,
	 "LostAtExit.IsReportedWithItsOwnReason"},
	{"A failed close of standard output at the exit counts too",
	 "tests/dialogue/interrupted_write_test.cpp",
	 "LostAtClose.IsReportedWithItsOwnReasonAfterTheWholeOutput"},
};

// The README's one such fact, outside the parts whose examples it runs:
// its build section says the program ignores its arguments, which the man
// page's --help example shows.
const held_sentence readme_held_by_tests[] = {{"The program ignores its arguments", documents_tests,
					       "Documents.EveryExampleInTheManualIsWhatItPrints"}};

TEST(Documents, EverySentenceNoExampleCanShowHasItsTest)
{
	const std::pair<std::string, std::vector<held_sentence>> documents[] =
		{{prose(manual), {std::begin(held_by_tests), std::end(held_by_tests)}},
		 {source_file(readme),
		  {std::begin(readme_held_by_tests), std::end(readme_held_by_tests)}}};
	for (const auto &[text, held] : documents) {
		lines sources;
		for (const held_sentence &row : held)
			sources.push_back(source_file(row.test_file));
		EXPECT_EQ(unheld_sentences(text, held, sources), lines{});
	}
}

// The man page's EXIT STATUS section: ".TP", a status, then what ends
// with it. It holds "0 The dialogue ended, at the choice to exit or at
// the end of the input." (its status, and that both end so; held_by_tests
// holds the sentence), and "1 Output
// could not be written, and the message “tetradix: write error:”..." and
// "Or standard input could not be read, and the message “tetradix: read
// error:”..." (each message under its status): the statuses given are the
// program's, and each message stands under the status the program ends
// with after writing it.
TEST(Documents, TheExitStatusSectionIsTheProgramsOwn)
{
	const std::map<std::string, program_run> failures =
		{{"write", run_program("1234\n0\n", output_to::dev_full)},
		 {"read", run_from(input_from::directory)}};
	const lines page = split_lines(source_file(manual));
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
	EXPECT_EQ(statuses, (std::set<int>{exit_status(run_program("1234\n0\n")), 1}));
	EXPECT_EQ(exit_status(run_program("1234\n")), exit_status(run_program("1234\n0\n")))
		<< "the end of the input ends otherwise than the choice to exit";
	for (const auto &[kind, run] : failures) {
		SCOPED_TRACE(kind);
		ASSERT_TRUE(status_of_message.count(kind)) << "its message is under no status";
		EXPECT_EQ(status_of_message[kind], exit_status(run));
		EXPECT_EQ(run.err.rfind("tetradix: " + kind + " error: ", 0), 0u) << run.err;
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
