// What the ZIP's manual and README tell a Windows user, held against
// tetradix.exe. Every example they give is typed into Command Prompt as a
// reader types it, and what it prints is held whole; every text their prose
// quotes and every number it gives stands in an example (document_examples.h
// says how). The facts that no example can show have tests below and in
// the console's tests, each naming its section of the manual.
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
#include "temporary_files.h"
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
	const temporary_folder folder("documents");
	EXPECT_NE(CopyFileA(program.c_str(), (folder.path() + "\\tetradix.exe").c_str(), FALSE), 0)
		<< GetLastError();
	std::string script = "@echo off\r\n";
	for (const document_example &example : examples) {
		for (const std::string &command : example.commands)
			script += command + "\r\n";
		script += "echo " + marker + "\r\n";
	}
	// Beside the folder, not in it: the examples see only what a reader's
	// folder holds.
	const std::string script_path = folder.path() + ".cmd";
	{
		std::ofstream file(script_path, std::ios::binary);
		file << script;
	}
	const program_run typed =
		run_as({command_interpreter(), "/c \"" + script_path + "\"", folder.path(), true},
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
};

const document documents[] = {{"windows/tetradix.txt"}, {"windows/README.txt"}};

// The program's texts that no example in Command Prompt can show: the
// pause's message, which a pipe never gets, and the failures' messages,
// which no command there can make. The tests below hold each.
const std::string pause_message = shown_pause_text;
const std::string write_error = "tetradix: write error:";
const std::string read_error = "tetradix: read error:";

class Document : public ::testing::TestWithParam<document> {};

void PrintTo(const document &given, std::ostream *os)
{
	*os << given.path;
}

// Every example, run: what it prints, whole, and the status it shows; and
// the prose's quotes and numbers. They run in a folder that holds
// tetradix.exe alone, so they hold that it needs no file besides itself
// (tetradix.txt, FILES).
TEST_P(Document, EveryExampleQuoteAndNumberIsTheProgramsOwn)
{
	const auto run = [](const std::vector<document_example> &examples) {
		const examples_run typed = run_examples(examples);
		EXPECT_EQ(typed.printed.size(), examples.size()) << typed.whole;
		return typed.printed;
	};
	for (const std::string &failure :
	     document_failures(crlf_as_lf(source_file(GetParam().path)), example_markup::indented,
			       "C:\\>", run, {pause_message, write_error, read_error}))
		ADD_FAILURE() << GetParam().path << ": " << failure;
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
	std::string message;
	std::string reason;
};

std::vector<failure> reported_failures()
{
	handle reading, writing;
	make_pipe(reading, writing, false);
	reading.close();
	const handle full(full_disk(false));
	return {
		{"a full disk", run("1234\r\n0\r\n", output_to::dev_full), write_error,
		 write_failure_of(full.value)},
		{"standard output closed", run("1234\r\n0\r\n", output_to::closed), write_error,
		 write_failure_of(nullptr)},
		{"a pipe whose reader has gone", run("1234\r\n0\r\n", output_to::broken_pipe),
		 write_error, write_failure_of(writing.value)},
		{"standard input that cannot be read",
		 run("", output_to::pipe, input_from::write_only), read_error,
		 read_failure_words()},
	};
}

// Each failure writes its message on standard error, the reason found by
// doing what the program did, and ends with status 1; no example can make
// a write or a read fail. tetradix.txt, EXIT STATUS.
TEST(Manual, EveryFailureEndsWithItsMessageAndStatus1)
{
	for (const failure &failed : reported_failures()) {
		SCOPED_TRACE(failed.name);
		EXPECT_EQ(failed.session.err, failed.message + " " + failed.reason + "\r\n");
		EXPECT_EQ(failed.session.status, 1);
	}
}

// The pause's message, which a pipe never gets, is the program's own: in
// its image, and not in a pipe. (The console tests see it on the screen,
// and the wait.) tetradix.txt, DESCRIPTION.
TEST(Manual, ThePausesMessageIsTheProgramsOwn)
{
	const std::optional<std::string> image = file_text(program);
	ASSERT_TRUE(image) << "cannot read " << program;
	EXPECT_NE(image->find(pause_message), std::string::npos);
	EXPECT_EQ(run("1234\r\n0\r\n").out.find(pause_message), std::string::npos) << "in a pipe";
}

// What tetradix.exe writes for the input into a file, as Command Prompt's
// "tetradix.exe > transcript.txt" has it: the file, as type shows it.
std::string written_into_a_file(const std::string &input)
{
	const temporary_folder folder("documents");
	EXPECT_NE(CopyFileA(program.c_str(), (folder.path() + "\\tetradix.exe").c_str(), FALSE), 0)
		<< GetLastError();
	return run_as({command_interpreter(),
		       "/c tetradix.exe > transcript.txt && type transcript.txt", folder.path(),
		       false},
		      input)
		.out;
}

// Every line end is written as CR LF, tabs separate a row's arrangements,
// and a form feed stands for each screen clear in a file or a pipe
// (tetradix.txt, DESCRIPTION). The examples' comparison forgives all three
// (document_examples.h); here they are the bytes written, into a pipe and
// into a file: no LF without its CR, a row of tabs, and a form feed before
// each of the two screens, the title's and the listing's.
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

// CR LF is read as a line end, and so is LF alone (tetradix.txt,
// DESCRIPTION). Every example types CR LF; here LF alone ends each number.
TEST(Manual, LfAloneIsReadAsALineEnd)
{
	EXPECT_EQ(listed(run("1234\n5678\n0\n")), (lines{"1234", "5678"}));
}

// At the very end of the input, with no line end after it, a sign alone or
// a number out of range ends the program without asking again
// (tetradix.txt, DESCRIPTION). Command Prompt's echo always ends its line,
// so no example shows it: the prompt once, status 0; and, with a line end,
// the prompt again.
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
