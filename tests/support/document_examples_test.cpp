// The documents' own checks, each fed what it must refuse as well as what
// it must accept: a documents test that passes a changed fact holds none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document_examples.h"

namespace tetradix::testing {
namespace {

using lines = std::vector<std::string>;

const std::string page = "Some prose.\n"
			 "```console\n"
			 "$ printf '9999\\n' | tetradix | grep -o 'Total.*'\n"
			 "Total number of combination : 1\n"
			 "```\n";

TEST(DocumentExamples, FindsTheCommandAndWhatItPrints)
{
	const document_examples found = examples_in(page, example_markup::markdown, "$ ");
	ASSERT_EQ(found.examples.size(), 1u);
	EXPECT_EQ(found.examples[0].commands,
		  lines{"printf '9999\\n' | tetradix | grep -o 'Total.*'"});
	EXPECT_EQ(found.examples[0].output, lines{"Total number of combination : 1"});
}

TEST(DocumentExamples, AsShownForgivesOnlyWhatItStates)
{
	EXPECT_EQ(as_shown("\fTetradix\r\n\tx  \n\n"), (lines{"Tetradix", "        x"}));
	EXPECT_EQ(as_shown("a\fb\n"), (lines{"a", "b"}));
	EXPECT_NE(as_shown("a b\n"), as_shown("a  b\n"));
	EXPECT_NE(as_shown("a\n\nb\n"), as_shown("a\nb\n"));
}

TEST(DocumentExamples, QuotesStandWholeInAnExampleOrAreReported)
{
	const std::vector<document_example> examples =
		examples_in(page, example_markup::markdown, "$ ").examples;
	EXPECT_EQ(quotes_no_example_shows({"combination", "Total number of combination : 1"},
					  examples),
		  lines{});
	EXPECT_EQ(quotes_no_example_shows({"combinations", "combination : 12", "Tota",
					   "ombination"},
					  examples),
		  (lines{"combinations", "combination : 12", "Tota", "ombination"}));
}

TEST(DocumentExamples, NumbersAndDigitCountsMustStandInAnExample)
{
	const std::vector<document_example> examples =
		examples_in(page, example_markup::markdown, "$ ").examples;
	EXPECT_EQ(numbers_no_example_shows("9999 has one arrangement.", examples), lines{});
	EXPECT_EQ(numbers_no_example_shows("Up to 9998, or -9999.", examples),
		  (lines{"-9999", "9998"}));
	EXPECT_EQ(numbers_no_example_shows("It takes five digits.", examples), lines{"5 digit"});
}

// The caption's numbers stand in what its example types: 1 is refused
// though the output shows it.
TEST(DocumentExamples, ACaptionsNumbersStandInItsCommands)
{
	const auto captioned = [](const std::string &caption) {
		return caption_numbers_not_shown(
			examples_in(caption + "\n" + page.substr(page.find("```")),
				    example_markup::markdown, "$ ")
				.blocks);
	};
	EXPECT_EQ(captioned("Here 9999 alone:"), lines{});
	EXPECT_EQ(captioned("Here 1 alone:"), lines{"line 2: 1"});
	EXPECT_EQ(captioned("Here 9998 alone:"), lines{"line 2: 9998"});
}

const std::string test_source = "TEST(Console, AKeyEndsIt)\n{\n}\n"
				"TEST_P(PauseKey, EndsIt)\n{\n}\n";

TEST(HeldSentences, AcceptAnUnchangedSentenceAndItsDefinedTest)
{
	const std::vector<held_sentence> held = {{"A key ends the pause at once.", "a_test.cpp",
						  "Console.AKeyEndsIt"},
						 {"Each key counts.", "a_test.cpp",
						  "PauseKey.EndsIt"}};
	EXPECT_EQ(unheld_sentences("So it goes.  A key ends\nthe pause at once. Each key counts.",
				   held, {test_source, test_source}),
		  lines{});
}

TEST(HeldSentences, RefuseAChangedSentenceOrAMissingTest)
{
	const std::vector<held_sentence> held =
		{{"A key ends the pause at once.", "a_test.cpp", "Console.AKeyEndsIt"},
		 {"Each key counts.", "a_test.cpp", "Console.NoSuchTest"},
		 {"Each key counts.", "a_test.cpp", "Console.AKeyEnds"}};
	const lines problems = unheld_sentences("A key is ignored by the pause. Each key counts.",
						held, {test_source, test_source, test_source});
	EXPECT_EQ(problems,
		  (lines{"no longer said: \"A key ends the pause at once.\"; Console.AKeyEndsIt "
			 "holds it",
			 "a_test.cpp defines no Console.NoSuchTest",
			 "a_test.cpp defines no Console.AKeyEnds"}));
}

}  // namespace
}  // namespace tetradix::testing
