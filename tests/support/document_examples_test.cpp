// The documents' check, fed what it must refuse as well as what it must
// accept: a check that passes a changed fact holds none.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "document_examples.h"

namespace tetradix::testing {
namespace {

using lines = std::vector<std::string>;

// What a program prints for each example's commands, as a fixture gives it.
using printed_for = std::map<std::string, std::string>;

example_runner runs_as(const printed_for &truth)
{
	return [truth](const std::vector<document_example> &examples) {
		std::vector<std::string> printed;
		for (const document_example &example : examples) {
			std::string typed;
			for (const std::string &command : example.commands)
				typed += command + "\n";
			const auto found = truth.find(typed);
			printed.push_back(found == truth.end() ? "no such command\n"
							       : found->second);
		}
		return printed;
	};
}

// The program as the fixture documents describe it.
const printed_for program = {
	{"printf '9999\\n' | tetradix | grep -o 'Total.*'\n", "Total number of combination : 1\n"},
	{"printf -- '-15\\n' | tetradix | grep -c 00-1-5\n", "1\n"},
	{"tetradix < /; echo $?\n", "tetradix: read error: Is a directory\n1\n"},
	{"printf '1234\\n0\\n' | tetradix > transcript\necho $?\n", "0\n"},
};

const std::string page = "Tetradix lists 9999 once, and -15 as 00-1-5. Its total says\n"
			 "\"combination\".\n"
			 "\n"
			 "```console\n"
			 "$ printf '9999\\n' | tetradix | grep -o 'Total.*'\n"
			 "Total number of combination : 1\n"
			 "$ printf -- '-15\\n' | tetradix | grep -c 00-1-5\n"
			 "1\n"
			 "$ tetradix < /; echo $?\n"
			 "tetradix: read error: Is a directory\n"
			 "1\n"
			 "```\n"
			 "## Build\n"
			 "It builds in 20 to 40 minutes.\n";

std::vector<std::string> failures_of(const std::string &text)
{
	return document_failures(text, example_markup::markdown, "$ ", runs_as(program));
}

std::string replaced(std::string text, const std::string &from, const std::string &to)
{
	const std::size_t at = text.find(from);
	EXPECT_NE(at, std::string::npos) << from;
	return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(DocumentExamples, FindsEveryExampleOfABlockWithWhatItPrints)
{
	const document_text found = read_document(page, example_markup::markdown, "$ ");
	ASSERT_EQ(found.examples.size(), 3u);
	EXPECT_EQ(found.examples[0].commands,
		  lines{"printf '9999\\n' | tetradix | grep -o 'Total.*'"});
	EXPECT_EQ(found.examples[0].output, lines{"Total number of combination : 1"});
	EXPECT_EQ(found.examples[2].line, 9u);
	EXPECT_EQ(found.examples[2].output, (lines{"tetradix: read error: Is a directory", "1"}));
	EXPECT_EQ(found.quotes, lines{"combination"});
	EXPECT_EQ(found.problems, lines{});
}

TEST(DocumentExamples, AsShownForgivesOnlyWhatItStates)
{
	EXPECT_EQ(as_shown("\fTetradix\r\n\tx  \n\n"), (lines{"Tetradix", "        x"}));
	EXPECT_EQ(as_shown("a\fb\n"), (lines{"a", "b"}));
	EXPECT_NE(as_shown("a b\n"), as_shown("a  b\n"));
	EXPECT_NE(as_shown("a\n\nb\n"), as_shown("a\nb\n"));
}

TEST(DocumentFailures, NoneForADocumentThatIsTheProgramsOwn)
{
	EXPECT_EQ(failures_of(page), lines{});
}

// Each case is the fixture with one fact changed, in an example or in the
// prose, and the check must refuse it. The last example of its block, and
// a status shown by `echo $?`, are among them.
TEST(DocumentFailures, RefuseEachChangedFact)
{
	const struct {
		const char *name;
		const char *from;
		const char *to;
	} changes[] = {
		{"an output line", "combination : 1\n$", "combination : 2\n$"},
		{"the last example's output", "Is a directory\n", "Not a directory\n"},
		{"a status", "directory\n1\n", "directory\n0\n"},
		{"a quote", "\"combination\"", "\"combinations\""},
		{"a digit in the prose", "lists 9999", "lists 9998"},
		{"a sign in the prose", "and -15", "and 15"},
		{"a digit split in the prose", "as 00-1-5", "as 00-1-6"},
	};
	for (const auto &change : changes) {
		SCOPED_TRACE(change.name);
		EXPECT_EQ(failures_of(replaced(page, change.from, change.to)).size(), 1u);
	}
}

// A screen shows what it holds, as an example does: a quote of it stands,
// and a quote of neither does not.
TEST(DocumentFailures, AcceptAQuoteThatAScreenShows)
{
	const std::string screen = "```\n"
				   "Press any key to continue . . .\n"
				   "```\n";
	const std::string quoted = "It shows \"Press any key to continue . . .\".\n\n";
	EXPECT_EQ(failures_of(quoted + screen + page), lines{});
	EXPECT_EQ(failures_of(replaced(quoted, "any key", "a key") + screen + page).size(), 1u);
}

// Two commands in a row are one example, their output together; its last
// command an echo of the status, which must be what the run printed.
TEST(DocumentFailures, RefuseAWrongStatusAfterConsecutiveCommands)
{
	const std::string block = "```console\n"
				  "$ printf '1234\\n0\\n' | tetradix > transcript\n"
				  "$ echo $?\n"
				  "0\n"
				  "```\n";
	EXPECT_EQ(failures_of(block), lines{});
	EXPECT_EQ(failures_of(replaced(block, "0\n```", "1\n```")).size(), 1u);
}

TEST(DocumentFailures, ReportWhatTheExampleShowsAndWhatItPrints)
{
	EXPECT_EQ(failures_of(replaced(page, "Is a directory\n", "Not a directory\n")),
		  lines{"line 9:\n$ tetradix < /; echo $?\nshows:\n"
			"  tetradix: read error: Not a directory\n  1\n"
			"prints:\n  tetradix: read error: Is a directory\n  1\n"});
}

TEST(DocumentFailures, ReadOnlyTheProseOfSectionsThatShowSomething)
{
	// The build section's 20 and 40 are no example's, and free.
	EXPECT_EQ(failures_of(replaced(page, "## Build", "Built in 20 minutes.\n## Build")),
		  lines{"a number in no example: 20"});
}

TEST(Numbers, AreRunsOfDigitsWithTheirSignNotPartsOfWords)
{
	EXPECT_EQ(numbers_in("-2147483648 to 9999. -15 lists 00-1-5, and 12345 is refused."),
		  (std::set<std::string>{"-15", "-2147483648", "00-1-5", "12345", "9999"}));
	EXPECT_EQ(numbers_in("E3, 32-bit, x86-64, MinGW-w64, clear(1), four digits, a tenth"),
		  std::set<std::string>{});
	EXPECT_EQ(numbers_in("Tetradix 1.0.0 (1) and 0.4"), (std::set<std::string>{"0", "1", "4"}));
}

TEST(Quotes, StandWholeOrAreOneOfTheTextsNoExampleCanShow)
{
	const std::string windows = "It writes \"tetradix: write error: REASON\", and \"Press any "
				    "key\".\n"
				    "\n"
				    "    C:\\>echo 9999| tetradix.exe | find \"Total\"\n"
				    "    Total number of combination : 1\n";
	const example_runner run = [](const std::vector<document_example> &) {
		return std::vector<std::string>{"Total number of combination : 1\r\n"};
	};
	EXPECT_EQ(document_failures(windows, example_markup::indented, "C:\\>", run,
				    {"tetradix: write error:", "Press any key"}),
		  lines{});
	EXPECT_EQ(document_failures(windows, example_markup::indented, "C:\\>", run,
				    {"tetradix: read error:", "Press any key"}),
		  lines{"quoted, and in no example: \"tetradix: write error: REASON\""});
	EXPECT_FALSE(stands_whole("Total number of combinations : 12", "combination"));
	EXPECT_FALSE(stands_whole("Total number of combinations : 12", "combinations : 1"));
}

// Roff as man prints it: in examples, screens and prose alike.
TEST(Roff, IsReadAsManPrintsIt)
{
	const std::string manual =
		".TH TETRADIX 1 2026-12-17\n"
		".SH DESCRIPTION\n"
		"It lists \\-15 as 00\\-1\\-5; see\n"
		".BR clear (1).\n"
		"Its total says\n"
		".RB \\(lq \"combination\" \\(rq.\n"
		".PP\n"
		".nf\n"
		"| Tetradix\n"
		".fi\n"
		".EX\n"
		"$ printf \\-\\- \\(aq\\-15\\en\\(aq | tetradix | grep \\-c 00\\-1\\-5\n"
		"1\n"
		".EE\n";
	const document_text found = read_document(manual, example_markup::roff, "$ ");
	EXPECT_EQ(found.problems, lines{});
	ASSERT_EQ(found.examples.size(), 1u);
	EXPECT_EQ(found.examples[0].commands,
		  lines{"printf -- '-15\\n' | tetradix | grep -c 00-1-5"});
	EXPECT_EQ(found.screens, std::vector<lines>{lines{"Tetradix"}});
	EXPECT_EQ(found.quotes, lines{"combination"});
	EXPECT_EQ(found.prose, "DESCRIPTION\nIt lists -15 as 00-1-5; see\nclear(1).\nIts total "
			       "says\n“combination”.\n");
	EXPECT_EQ(document_failures(manual, example_markup::roff, "$ ", runs_as(program)).size(),
		  1u)
		<< "the quote is in no example";
	EXPECT_EQ(read_document(".EX\n$ echo \\*(xx\n.EE\n", example_markup::roff, "$ ").problems,
		  lines{"line 2: an escape the check does not read: \\*(x"});
}

}  // namespace
}  // namespace tetradix::testing
