// What the README and the man page show is what the program does: every
// example they give (a command typed at a shell and what it prints) is run
// and compared whole, every text their prose quotes and every number it
// gives stands in an example (document_examples.h), and their screens of a
// session are a session's at a terminal. The facts no example can show
// have tests of their own, each naming its section of the manual.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "command_output.h"
#include "document_examples.h"
#include "exit_status.h"
#include "file_text.h"
#include "program_command.h"
#include "pty_session.h"
#include "session_steps.h"
#include "temporary_files.h"
#include "text_search.h"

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
// output, as it prints it; a minute at most.
std::string run_example(const document_example &example)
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
	return run.out;
}

// Each example of the document, run in turn.
std::vector<std::string> run_each(const std::vector<document_example> &examples)
{
	std::vector<std::string> printed;
	printed.reserve(examples.size());
	for (const document_example &example : examples)
		printed.push_back(run_example(example));
	return printed;
}

const std::pair<const char *, example_markup> documents[] = {
	{readme, example_markup::markdown},
	{manual, example_markup::roff},
};

TEST(Documents, EveryExampleQuoteAndNumberIsTheProgramsOwn)
{
	for (const auto &[path, markup] : documents) {
		SCOPED_TRACE(path);
		for (const std::string &failure :
		     document_failures(source_file(path), markup, "$ ", run_each))
			ADD_FAILURE() << path << ": " << failure;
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

// Each document shows the session's screens, whole and in order; a quote
// or a number may stand in them (document_failures).
TEST(Documents, TheScreensAreASessionsOwn)
{
	const std::vector<lines> program = session_screens();
	ASSERT_EQ(program.size(), 2u);
	for (const auto &[path, markup] : documents) {
		SCOPED_TRACE(path);
		EXPECT_EQ(read_document(source_file(path), markup, "$ ").screens, program);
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
