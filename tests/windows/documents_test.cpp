// What the ZIP's manual and README tell a Windows user, held against
// tetradix.exe. Every example they give is typed into Command Prompt as a
// reader types it, and what it prints is held whole (document_examples.h
// says how it is compared). The few facts that no example can show (the
// console's keys and clear, the bytes the comparison forgives, the
// failures) stand in the table of held sentences below, each with the test
// that shows it; that test's comment names the sentence.
//   documents_tests PROGRAM SOURCE_FOLDER
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "crlf.h"
#include "document_examples.h"
#include "file_text.h"
#include "run_program.h"
#include "text_search.h"
#include "windows_program.h"

namespace tetradix::testing {
namespace {

std::string program;
std::string source_folder;

using lines = std::vector<std::string>;

// A file on a disk that is always full: the build machine's /dev/full,
// where every write fails as on a full disk.
HANDLE full_disk(bool inherited)
{
	SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, inherited ? TRUE : FALSE};
	const HANDLE file = CreateFileA(on_wine("/dev/full").c_str(), GENERIC_WRITE,
					FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes,
					OPEN_EXISTING, 0, nullptr);
	EXPECT_NE(file, INVALID_HANDLE_VALUE) << GetLastError();
	return file;
}

// What is started, and where: tetradix.exe by itself, or the command
// interpreter with a command line, in a folder of its own.
struct started_as {
	std::string name;
	std::string arguments;
	std::string folder;
	bool errors_in_output = false;  // one pipe for both, as a console shows them
};

program_run run_as(const started_as &what, const std::string &input,
		   output_to where = output_to::pipe, input_from source = input_from::pipe)
{
	program_run result;
	if (where != output_to::pipe && where != output_to::closed &&
	    where != output_to::broken_pipe && where != output_to::dev_full) {
		ADD_FAILURE() << "no such output here";
		return result;
	}
	handle in_reading, in_writing, out_reading, out_writing, err_reading, err_writing;
	make_pipe(in_reading, in_writing, true);
	make_pipe(err_reading, err_writing, false);
	if (where == output_to::dev_full)
		out_writing.value = full_disk(true);
	else if (where != output_to::closed)
		make_pipe(out_reading, out_writing, false);
	if (where == output_to::broken_pipe)
		out_reading.close();
	DWORD written = 0;
	// Small enough for the pipe's buffer: written whole before the start.
	if (!input.empty())
		WriteFile(in_writing.value, input.data(), static_cast<DWORD>(input.size()),
			  &written, nullptr);
	if (source == input_from::pipe)
		in_writing.close();
	else
		SetHandleInformation(in_writing.value, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);

	PROCESS_INFORMATION started;
	if (!start_windows_program(what.name, what.arguments,
				   source == input_from::pipe ? in_reading.value : in_writing.value,
				   out_writing.value,
				   what.errors_in_output ? out_writing.value : err_writing.value,
				   started, what.folder)) {
		ADD_FAILURE() << not_started(what.name);
		return result;
	}
	CloseHandle(started.hThread);
	// Only the program holds the writing ends now, so their ends are its end.
	out_writing.close();
	err_writing.close();
	in_reading.close();
	if (where == output_to::pipe)
		result.out = read_all(out_reading.value);
	result.err = read_all(err_reading.value);
	result.status = static_cast<int>(
		exit_code_within(started.hProcess, INFINITE).value_or(static_cast<DWORD>(-1)));
	CloseHandle(started.hProcess);
	return result;
}

// tetradix.exe by itself, in the test's folder.
program_run run(const std::string &input, output_to where = output_to::pipe,
		input_from source = input_from::pipe)
{
	return run_as({program, "", "", false}, input, where, source);
}

// The numbers whose listings a session shows, in order.
std::vector<std::string> listed(const program_run &session)
{
	static const std::regex heading(clear + heading_words + "(-?[0-9]+)\r\n");
	std::vector<std::string> numbers;
	for (std::sregex_iterator it(session.out.begin(), session.out.end(), heading), end;
	     it != end; ++it)
		numbers.push_back((*it)[1]);
	return numbers;
}

std::string source_file(const std::string &path)
{
	const std::optional<std::string> text = file_text(source_folder + "/" + path);
	EXPECT_TRUE(text) << "cannot read " << path;
	return text.value_or("");
}

// A folder of the test's own, removed with all it holds at the end.
struct own_folder {
	std::string path;
	own_folder()
	{
		char temporary[MAX_PATH];
		EXPECT_NE(GetTempPathA(sizeof temporary, temporary), 0U);
		path = std::string(temporary) + "tetradix-documents-" +
		       std::to_string(GetCurrentProcessId());
		// One left by a run that was stopped is used again.
		EXPECT_TRUE(CreateDirectoryA(path.c_str(), nullptr) != 0 ||
			    GetLastError() == ERROR_ALREADY_EXISTS)
			<< path;
	}
	own_folder(const own_folder &) = delete;
	own_folder &operator=(const own_folder &) = delete;
	~own_folder()
	{
		WIN32_FIND_DATAA found;
		const HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
		if (search != INVALID_HANDLE_VALUE) {
			do
				DeleteFileA((path + "\\" + found.cFileName).c_str());
			while (FindNextFileA(search, &found) != 0);
			FindClose(search);
		}
		RemoveDirectoryA(path.c_str());
	}
};

// What each example prints, typed one after another into one Command
// Prompt, as a reader types them: a status line reads the status that the
// example before it left. They run in a folder of their own that holds
// tetradix.exe, as the folder a reader starts it in. A line that marks
// each example's end tells apart what each printed; echo leaves the status
// as it is.
struct examples_run {
	std::vector<std::string> printed;
	std::string whole;  // as written, CR LF and form feeds kept
};

examples_run run_examples(const std::vector<document_example> &examples)
{
	const std::string marker = "-- end of example " + std::to_string(GetCurrentProcessId());
	own_folder folder;
	EXPECT_NE(CopyFileA(program.c_str(), (folder.path + "\\tetradix.exe").c_str(), FALSE), 0)
		<< GetLastError();
	std::string script = "@echo off\r\n";
	for (const document_example &example : examples) {
		for (const std::string &command : example.commands)
			script += command + "\r\n";
		script += "echo " + marker + "\r\n";
	}
	// Beside the folder, not in it: the examples see only what a reader's
	// folder holds.
	const std::string script_path = folder.path + ".cmd";
	{
		std::ofstream file(script_path, std::ios::binary);
		file << script;
	}
	const program_run typed =
		run_as({command_interpreter(), "/c \"" + script_path + "\"", folder.path, true},
		       "");
	DeleteFileA(script_path.c_str());
	examples_run result;
	result.whole = typed.out;
	std::string printed;
	for (const std::string &line : split_lines(crlf_as_lf(typed.out))) {
		if (line == marker) {
			result.printed.push_back(printed);
			printed.clear();
		} else {
			printed += line + "\n";
		}
	}
	EXPECT_EQ(printed, "") << "after the last example";
	return result;
}

struct document {
	const char *path;
	std::size_t examples;  // at least this many
};

const document documents[] = {
	{"windows/tetradix.txt", 13},
	{"windows/README.txt", 1},
};

const std::string pause_message = shown_pause_text;

class Document : public ::testing::TestWithParam<document> {};

void PrintTo(const document &given, std::ostream *os)
{
	*os << given.path;
}

// Every example, run: what it prints, whole, and the status it shows. They
// run in a folder that holds tetradix.exe alone, so they hold the manual's
// "tetradix.exe needs no file besides itself." and the README's "It needs
// no file besides those in this folder."
TEST_P(Document, EveryExampleIsTheProgramsOwn)
{
	const document_examples found = examples_in(crlf_as_lf(source_file(GetParam().path)),
						    example_markup::indented, "C:\\>");
	EXPECT_EQ(found.problems, lines{});
	ASSERT_GE(found.examples.size(), GetParam().examples);
	const examples_run typed = run_examples(found.examples);
	ASSERT_EQ(typed.printed.size(), found.examples.size()) << typed.whole;
	for (std::size_t i = 0; i < found.examples.size(); ++i) {
		const document_example &example = found.examples[i];
		SCOPED_TRACE(std::string(GetParam().path) + ":" + std::to_string(example.line) +
			     ": " + example.commands.front());
		EXPECT_EQ(as_shown(typed.printed[i]), example.output);
	}
}

// A sentence gives no number that no example shows, and the paragraph
// right before an example none that this example does not show: a bound,
// a count or a digit changed in the prose fails here, however the
// sentence is worded.
// It reads the whole text, as part of the examples' mechanism
// (document_examples.h), not any one sentence.
TEST_P(Document, EveryNumberStandsInAnExample)
{
	const std::string text = crlf_as_lf(source_file(GetParam().path));
	const document_examples found = examples_in(text, example_markup::indented, "C:\\>");
	EXPECT_EQ(numbers_no_example_shows(text, found.examples), lines{});
	EXPECT_EQ(caption_numbers_not_shown(found.blocks), lines{});
}

// A document's text as one line: its lines joined, their indents left out.
std::string joined(const std::string &path)
{
	std::string text;
	for (const std::string &line : split_lines(crlf_as_lf(source_file(path))))
		text += line.substr(std::min(line.find_first_not_of(' '), line.size())) + " ";
	return text;
}

// The texts the documents quote stand in what their examples show: a
// message or a word of the output changed in the prose fails here. Like
// the numbers' test, it reads all the prose, beside the examples. The
// failures' messages and the pause's, which no example shows, have tests
// below.
TEST(Zip, EveryQuoteStandsInAnExample)
{
	std::size_t checked = 0;
	for (const document &given : documents) {
		SCOPED_TRACE(given.path);
		const std::string shown = shown_by(examples_in(crlf_as_lf(source_file(given.path)),
							       example_markup::indented, "C:\\>")
							   .examples);
		const std::string text = joined(given.path);
		const std::regex quoted("\"([^\"]*)\"");
		for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end;
		     ++it) {
			const std::string quote = (*it)[1];
			if (quote.find("REASON") != std::string::npos || quote == pause_message)
				continue;
			EXPECT_TRUE(stands_whole(shown, quote)) << quote << " stands in no example";
			++checked;
		}
	}
	EXPECT_GE(checked, 3U);
}

// The facts that no example can show, each as the words of its sentence
// that state it, held by the test named beside it, whose comment names the
// sentence. The rest of a sentence may be reworded freely; these words
// changed fail here until the table gives the new words and its test is
// read again. Tests of tetradix.exe at a console are in terminal_test.cpp,
// run from the build machine in a terminal that Wine draws the console on.
struct held_in {
	const char *document;
	held_sentence held;
};

const std::string at_a_console = "tests/windows/terminal_test.cpp";
const std::string here = "tests/windows/documents_test.cpp";
const char *const manual = "windows/tetradix.txt";
const char *const failures_test = "Manual.EveryFailureEndsAsTheExitStatusSays";

const held_in held_sentences[] = {
	{manual,
	 {"CR LF is read as a line end, and so is LF alone", here,
	  "Manual.LfAloneIsReadAsALineEnd"}},
	{manual, {"Ctrl-Z and then Enter ends the input", here, "Manual.CtrlZEndsTheInput"}},
	{manual,
	 {"a Ctrl-Z character ends the input wherever it stands", here,
	  "Manual.CtrlZEndsTheInput"}},
	{manual, {"Nothing after it is read", here, "Manual.CtrlZEndsTheInput"}},
	{manual,
	 {"with no line end after it, a sign alone ends the program without asking "
	  "again",
	  here, "Manual.TheEndOfInputAfterNoNumberEndsIt"}},
	{manual,
	 {"So does a number below -2147483648 or above 2147483647", here,
	  "Manual.TheEndOfInputAfterNoNumberEndsIt"}},
	{manual,
	 {"Every line end is written as CR LF", here,
	  "Manual.LineEndsTabsAndClearsAreWrittenAsSaid"}},
	{manual,
	 {"tabs separate the arrangements in a row", here,
	  "Manual.LineEndsTabsAndClearsAreWrittenAsSaid"}},
	{manual,
	 {"When standard output is a file or a pipe, a form feed stands for each "
	  "screen clear",
	  here, "Manual.LineEndsTabsAndClearsAreWrittenAsSaid"}},
	{manual,
	 {"each new screen is cleared as CLS clears it", at_a_console,
	  "Console.ClearsTheScreenForEachNewScreenAndPausesForOneKey"}},
	{manual,
	 {"made blank in its current colours, the lines scrolled out of the window too",
	  "tests/windows/clear_screen_test.cpp",
	  "ScreenClear.LeavesEveryCellBlankInTheCurrentColoursWithTheCursorHome"}},
	{manual,
	 {"The cursor goes to the top left", "tests/windows/clear_screen_test.cpp",
	  "ScreenClear.LeavesEveryCellBlankInTheCurrentColoursWithTheCursorHome"}},
	{manual,
	 {"When standard input is a console, the program pauses before it ends", at_a_console,
	  "MixedStreams.InputAConsoleOutputAFile"}},
	{manual, {"waits for a key", at_a_console, "MixedStreams.InputAConsoleOutputAFile"}},
	{manual, {"Enter is not needed", at_a_console, "MixedStreams.InputAConsoleOutputAFile"}},
	{manual,
	 {"Shift, Ctrl, Alt, Caps Lock, Num Lock and Scroll Lock do not count alone",
	  "tests/windows/key_press_test.cpp", "PauseKeys.KeyUpsModifiersAndOtherEventsDoNot"}},
	{manual,
	 {"nor does a mouse click or a change of focus", "tests/windows/key_press_test.cpp",
	  "PauseKeys.KeyUpsModifiersAndOtherEventsDoNot"}},
	{manual,
	 {"A key typed before the message appeared ends the pause at once", at_a_console,
	  "Console.AKeyTypedAheadOfThePauseEndsIt"}},
	{manual,
	 {"Ctrl-C during the pause ends the program at once", at_a_console,
	  "Console.CtrlCDuringThePauseEndsTheProgramByTheConsolesHandler"}},
	{manual,
	 {"nothing more is written", at_a_console,
	  "Console.CtrlCDuringThePauseEndsTheProgramByTheConsolesHandler"}},
	{manual,
	 {"When standard input is not a console, there is no pause, even with standard "
	  "output at the console",
	  at_a_console, "MixedStreams.InputAPipeOutputAConsole"}},
	{manual,
	 {"the disk is full, standard output was closed, or a pipe's reader has gone", here,
	  failures_test}},
	{manual, {"REASON being Windows' own message for the error", here, failures_test}},
	{manual,
	 {"Then it ends at once, with no pause", at_a_console,
	  "LostAtThePause.IsReportedAtOnceWithoutWaiting"}},
	{manual, {"REASON being the C runtime's message for the error", here, failures_test}},
	{manual,
	 {"tetradix.exe needs no file besides itself", here,
	  "Document.EveryExampleIsTheProgramsOwn"}},
	{"windows/README.txt",
	 {"It needs no file besides those in this folder", here,
	  "Document.EveryExampleIsTheProgramsOwn"}},
};

// Each held sentence still stands in its document, and its test in its
// file.
TEST(Zip, EveryHeldSentenceIsSaidAndItsTestDefined)
{
	for (const document &given : documents) {
		SCOPED_TRACE(given.path);
		std::vector<held_sentence> held;
		std::vector<std::string> sources;
		for (const held_in &row : held_sentences) {
			if (std::strcmp(row.document, given.path) != 0)
				continue;
			held.push_back(row.held);
			sources.push_back(source_file(row.held.test_file));
		}
		EXPECT_FALSE(held.empty());
		EXPECT_EQ(unheld_sentences(crlf_as_lf(source_file(given.path)), held, sources),
			  lines{});
	}
}

INSTANTIATE_TEST_SUITE_P(Zip, Document, ::testing::ValuesIn(documents), [](const auto &info) {
	return std::string(std::strchr(info.param.path, 'R') ? "Readme" : "Manual");
});

// The system's own words for a write that fails with this error, as a
// message box would give them, without the line end.
std::string system_words(DWORD error)
{
	char text[512];
	DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
				      nullptr, error, 0, text, sizeof text, nullptr);
	while (length > 0 && std::strchr("\r\n ", text[length - 1]) != nullptr)
		--length;
	return std::string(text, length);
}

std::string write_failure_of(HANDLE output)
{
	DWORD written = 0;
	EXPECT_EQ(WriteFile(output, "x", 1, &written, nullptr), 0);
	return system_words(GetLastError());
}

// The C runtime's words for a read of standard input that cannot be read:
// a handle open only for writing.
std::string read_failure_words()
{
	handle reading, writing;
	make_pipe(reading, writing, true);
	const int descriptor =
		_open_osfhandle(reinterpret_cast<intptr_t>(writing.value), _O_RDONLY);
	writing.value = nullptr;  // the descriptor has it now
	char byte = 0;
	errno = 0;
	EXPECT_EQ(_read(descriptor, &byte, 1), -1);
	const std::string words = std::strerror(errno);
	_close(descriptor);
	return words;
}

// Each failure the program reports, what it writes on standard error, with
// the reason as the test finds it by doing what the program did.
struct failure {
	const char *name;
	program_run session;
	std::string reason;
};

std::vector<failure> reported_failures()
{
	handle reading, writing;
	make_pipe(reading, writing, false);
	reading.close();
	const handle full(full_disk(false));
	return {
		{"a full disk", run("1234\r\n0\r\n", output_to::dev_full),
		 write_failure_of(full.value)},
		{"standard output closed", run("1234\r\n0\r\n", output_to::closed),
		 write_failure_of(nullptr)},
		{"a pipe whose reader has gone", run("1234\r\n0\r\n", output_to::broken_pipe),
		 write_failure_of(writing.value)},
		{"standard input that cannot be read",
		 run("", output_to::pipe, input_from::write_only), read_failure_words()},
	};
}

// What a failure did, for a message where it is not what the manual says.
std::string described(const failure &failed)
{
	return failed.name + std::string(" ends with ") + std::to_string(failed.session.status) +
	       " after writing \"" + failed.session.err + "\" (its reason: \"" + failed.reason +
	       "\")";
}

// Whether the failure writes the quoted message, REASON standing for its
// reason.
bool writes(const failure &failed, std::string quoted)
{
	quoted.replace(quoted.find("REASON"), 6, failed.reason);
	return failed.session.err == quoted + "\r\n";
}

// The manual's EXIT STATUS section: its items, each "    N   " and what
// follows up to the next, joined into one line.
std::vector<std::pair<int, std::string>> exit_statuses()
{
	const lines page = split_lines(crlf_as_lf(source_file("windows/tetradix.txt")));
	std::vector<std::pair<int, std::string>> items;
	const std::regex begins("^    ([0-9]+)   (.*)");
	auto line = std::find(page.begin(), page.end(), "EXIT STATUS");
	EXPECT_NE(line, page.end()) << "no EXIT STATUS section";
	for (line = line == page.end() ? line : line + 1;
	     line != page.end() && (line->empty() || (*line)[0] == ' '); ++line) {
		std::smatch number;
		if (std::regex_match(*line, number, begins))
			items.emplace_back(std::stoi(number[1]), number[2]);
		else if (!items.empty())
			items.back().second +=
				" " +
				line->substr(std::min(line->find_first_not_of(' '), line->size()));
	}
	return items;
}

// The manual's EXIT STATUS: "Output could not be written: say, the disk
// is full, standard output was closed, or a pipe's reader has gone. The
// program then writes "tetradix: write error: REASON" on standard error,
// REASON being Windows' own message for the error." And "Or standard input
// could not be read. The program then writes "tetradix: read error:
// REASON" on standard error, REASON being the C runtime's message for the
// error." No example can make a write or a read fail. Each failure named
// is made here, and writes the message quoted under the status it ends
// with, REASON found by doing what the program did; every failure's
// message is quoted. The statuses are 0 and 1 alone (the examples show 0).
TEST(Manual, EveryFailureEndsAsTheExitStatusSays)
{
	const std::vector<failure> failures = reported_failures();
	std::vector<bool> quoted_failure(failures.size());
	std::set<int> statuses;
	const std::regex quoted("\"([^\"]*REASON[^\"]*)\"");
	for (const auto &[status, item] : exit_statuses()) {
		statuses.insert(status);
		for (std::sregex_iterator it(item.begin(), item.end(), quoted), end; it != end;
		     ++it) {
			SCOPED_TRACE(it->str());
			bool found = false;
			for (std::size_t f = 0; f < failures.size(); ++f) {
				if (writes(failures[f], (*it)[1])) {
					found = quoted_failure[f] = true;
					EXPECT_EQ(failures[f].session.status, status)
						<< failures[f].name;
				}
			}
			if (!found)
				for (const failure &each : failures)
					ADD_FAILURE()
						<< "no failure writes it; " << described(each);
		}
	}
	EXPECT_EQ(statuses, (std::set<int>{0, 1}));
	for (std::size_t f = 0; f < failures.size(); ++f)
		EXPECT_TRUE(quoted_failure[f]) << described(failures[f]);
}

// The manual's "It shows "Press any key to continue . . ." and waits for
// a key". A pipe never gets the pause's message, so no example shows it:
// the quote stands in the program itself. (The console tests see it on
// the screen, and the wait.)
TEST(Manual, ThePausesMessageIsTheProgramsOwn)
{
	EXPECT_NE(joined("windows/tetradix.txt").find("\"" + pause_message + "\""),
		  std::string::npos);
	const std::optional<std::string> image = file_text(program);
	ASSERT_TRUE(image) << "cannot read " << program;
	EXPECT_NE(image->find(pause_message), std::string::npos);
	EXPECT_EQ(run("1234\r\n0\r\n").out.find(pause_message), std::string::npos) << "in a pipe";
}

// What tetradix.exe writes for the input into a file, as Command Prompt's
// "tetradix.exe > transcript.txt" has it: the file, as type shows it.
std::string written_into_a_file(const std::string &input)
{
	own_folder folder;
	EXPECT_NE(CopyFileA(program.c_str(), (folder.path + "\\tetradix.exe").c_str(), FALSE), 0)
		<< GetLastError();
	return run_as({command_interpreter(),
		       "/c tetradix.exe > transcript.txt && type transcript.txt", folder.path,
		       false},
		      input)
		.out;
}

// The manual's "Every line end is written as CR LF, and tabs separate the
// arrangements in a row. When standard output is a file or a pipe, a form
// feed stands for each screen clear." The examples' comparison forgives
// all three (document_examples.h); here they are the bytes written, into a
// pipe and into a file: no LF without its CR, a row of tabs, and a form
// feed before each of the two screens, the title's and the listing's.
TEST(Manual, LineEndsTabsAndClearsAreWrittenAsSaid)
{
	const std::string input = "1234\r\n0\r\n";
	const std::pair<const char *, std::string> outputs[] = {{"a pipe", run(input).out},
								{"a file",
								 written_into_a_file(input)}};
	for (const auto &[where, out] : outputs) {
		SCOPED_TRACE(where);
		EXPECT_EQ(occurrences(out, "\n"), occurrences(out, "\r\n"));
		EXPECT_GE(occurrences(out, "\r\n"), 20U);
		EXPECT_NE(out.find("\r\n1234\t1243\t1324\t1342\t1423\t1432\t"), std::string::npos);
		EXPECT_EQ(occurrences(out, "\f"), 2U);
		EXPECT_EQ(out.find("\fTetradix\r\n"), 0U);
		EXPECT_NE(out.find(" : \fCombinations for number 1234\r\n"), std::string::npos);
	}
}

// The manual's "CR LF is read as a line end, and so is LF alone." Every
// example types CR LF; here LF alone ends each number.
TEST(Manual, LfAloneIsReadAsALineEnd)
{
	EXPECT_EQ(listed(run("1234\n5678\n0\n")), (lines{"1234", "5678"}));
}

// The manual's "At the console, Ctrl-Z and then Enter ends the input. In
// a file or a pipe, a Ctrl-Z character ends the input wherever it stands.
// Nothing after it is read." No example can type a Ctrl-Z: on a line of
// its own, and right after a number, it ends the input, and what follows
// is never listed. Ctrl-Z and then Enter at the console reach the program
// as the first (Wine's console drawn on a terminal does not pass them on).
TEST(Manual, CtrlZEndsTheInput)
{
	for (const char *input : {"1234\r\n\x1a\r\n5678\r\n", "1234\x1a"
							      "5678\r\n"}) {
		SCOPED_TRACE(::testing::PrintToString(std::string(input)));
		const program_run session = run(input);
		EXPECT_EQ(listed(session), lines{"1234"});
		EXPECT_EQ(session.status, 0);
		EXPECT_EQ(session.err, "");
	}
}

// The manual's "At the very end of the input, with no line end after it, a
// sign alone ends the program without asking again. So does a number below
// -2147483648 or above 2147483647." Command Prompt's echo always ends its
// line, so no example shows it: the prompt once, status 0; and, with a line
// end, the prompt again.
TEST(Manual, TheEndOfInputAfterNoNumberEndsIt)
{
	for (const char *entry : {"-", "+", "99999999999", "-99999999999"}) {
		SCOPED_TRACE(entry);
		const program_run at_the_end = run(entry);
		EXPECT_EQ(prompts(at_the_end.out), 1U);
		EXPECT_EQ(at_the_end.status, 0);
		EXPECT_EQ(prompts(run(std::string(entry) + "\r\n").out), 2U) << "asked again";
	}
}

}  // namespace
}  // namespace tetradix::testing

int main(int argc, char **argv)
{
	::testing::InitGoogleTest(&argc, argv);
	if (argc != 3) {
		std::fprintf(stderr, "usage: documents_tests PROGRAM SOURCE_FOLDER\n");
		return 2;
	}
	tetradix::testing::program = tetradix::testing::on_wine(argv[1]);
	tetradix::testing::source_folder = tetradix::testing::on_wine(argv[2]);
	return RUN_ALL_TESTS();
}
