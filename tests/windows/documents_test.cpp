// What the ZIP's README and manual tell a Windows user, held against
// tetradix.exe: every listing they give ("N lists ..."), every entry they
// quote ("X" lists N, and then ends or not), every key said to end the
// input, every bound, every text and message they quote, every screen they
// show, every command said to end by itself, and that they give no time,
// since nothing the Windows program does waits for one.
//   documents_tests PROGRAM SOURCE_FOLDER
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "crlf.h"
#include "file_text.h"
#include "run_program.h"
#include "start_windows_program.h"
#include "text_search.h"

namespace tetradix::testing {
namespace {

std::string program;
std::string source_folder;

using lines = std::vector<std::string>;

struct handle {
	HANDLE value = nullptr;
	handle() = default;
	handle(const handle &) = delete;
	handle &operator=(const handle &) = delete;
	~handle() { close(); }
	void close()
	{
		if (value != nullptr && value != INVALID_HANDLE_VALUE)
			CloseHandle(value);
		value = nullptr;
	}
};

std::string read_all(HANDLE from)
{
	std::string text;
	char chunk[4096];
	DWORD got = 0;
	while (ReadFile(from, chunk, sizeof chunk, &got, nullptr) != 0 && got > 0)
		text.append(chunk, got);
	return text;
}

// A pipe whose one end the program inherits and the other the test keeps.
void make_pipe(handle &reading, handle &writing, bool program_reads)
{
	SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
	ASSERT_NE(CreatePipe(&reading.value, &writing.value, &inherited, 1 << 16), 0);
	SetHandleInformation(program_reads ? writing.value : reading.value, HANDLE_FLAG_INHERIT, 0);
}

program_run run(const std::string &input, output_to where = output_to::pipe,
		input_from source = input_from::pipe)
{
	program_run result;
	if (where != output_to::pipe && where != output_to::closed &&
	    where != output_to::broken_pipe) {
		ADD_FAILURE() << "no such output here";
		return result;
	}
	handle in_reading, in_writing, out_reading, out_writing, err_reading, err_writing;
	make_pipe(in_reading, in_writing, true);
	make_pipe(err_reading, err_writing, false);
	if (where != output_to::closed)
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
	if (!start_windows_program(program, "",
				   source == input_from::pipe ? in_reading.value : in_writing.value,
				   out_writing.value, err_writing.value, started)) {
		ADD_FAILURE() << program << ": " << GetLastError();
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
	WaitForSingleObject(started.hProcess, INFINITE);
	DWORD status = 0;
	GetExitCodeProcess(started.hProcess, &status);
	result.status = static_cast<int>(status);
	CloseHandle(started.hProcess);
	return result;
}

// The numbers whose listings a session shows, in order.
std::vector<std::string> listed(const program_run &session)
{
	static const std::regex heading("\fCombinations for number (-?[0-9]+)\r\n");
	std::vector<std::string> numbers;
	for (std::sregex_iterator it(session.out.begin(), session.out.end(), heading), end;
	     it != end; ++it)
		numbers.push_back((*it)[1]);
	return numbers;
}

// The rows of the listing of one entry, each row's arrangements in order.
std::vector<lines> listing_rows(const std::string &entry)
{
	const std::optional<std::vector<lines>> rows =
		listing_rows_in(crlf_as_lf(run(entry + "\r\n").out), entry);
	EXPECT_TRUE(rows) << entry << " is not listed";
	return rows.value_or(std::vector<lines>{});
}

std::string source_file(const std::string &path)
{
	const std::optional<std::string> text = file_text(source_folder + "/" + path);
	EXPECT_TRUE(text) << "cannot read " << path;
	return text.value_or("");
}

// A document's prose as one line: its lines joined, their indents left out.
std::string prose(const std::string &path)
{
	std::string text;
	for (std::string line : split_lines(crlf_as_lf(source_file(path)))) {
		line.erase(0, line.find_first_not_of(' '));
		text += line + " ";
	}
	return text;
}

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

// The C runtime's words for a read of a handle open only for writing.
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
	return {
		{"standard output closed", run("1234\r\n0\r\n", output_to::closed),
		 write_failure_of(nullptr)},
		{"a pipe whose reader has gone", run("1234\r\n0\r\n", output_to::broken_pipe),
		 write_failure_of(writing.value)},
		{"standard input open only for writing",
		 run("", output_to::pipe, input_from::write_only), read_failure_words()},
	};
}

// Whether the failure writes the quoted message, REASON standing for its
// reason.
bool writes(const failure &failed, std::string quoted)
{
	quoted.replace(quoted.find("REASON"), 6, failed.reason);
	return failed.session.err == quoted + "\r\n";
}

struct document {
	const char *path;
	std::size_t listings;  // at least this many "N lists ..."
	std::size_t entries;   // quoted entries
	bool lower_bound;      // gives the lowest number listed
	bool every_failure;    // quotes the message of every failure
	std::size_t screens;   // screens shown
	std::size_t commands;  // commands said to end by themselves
};

const document documents[] = {
	{"windows/tetradix.txt", 8, 3, true, true, 2, 1},
	{"windows/README.txt", 0, 2, true, false, 0, 0},
};

class Document : public ::testing::TestWithParam<document> {};

void PrintTo(const document &given, std::ostream *os)
{
	*os << given.path;
}

TEST_P(Document, EveryListingIsTheProgramsOwn)
{
	const std::string text = prose(GetParam().path);
	const std::regex given("(-?[0-9]+) lists ((?:(?:-?[0-9][-0-9]*|/|\\.\\.\\.) ?)+)");
	std::size_t checked = 0;
	for (std::sregex_iterator it(text.begin(), text.end(), given), end; it != end; ++it) {
		SCOPED_TRACE(it->str());
		const std::vector<lines> stated = rows_of((*it)[2]);
		const std::vector<lines> rows = listing_rows((*it)[1]);
		ASSERT_EQ(stated.size(), rows.size());
		for (std::size_t r = 0; r < rows.size(); ++r)
			EXPECT_TRUE(row_matches(stated[r], rows[r], "..."))
				<< "row " << r + 1 << " is " << ::testing::PrintToString(rows[r]);
		++checked;
	}
	EXPECT_GE(checked, GetParam().listings);
}

// "X" lists N, what follows the entry's line being read or not: another
// number after it must be listed unless "and then ends".
TEST_P(Document, EveryQuotedEntryListsWhatItSays)
{
	const std::string text = prose(GetParam().path);
	const std::regex entry("\"([^\"]*)\"( and then Ctrl-Z)? lists (-?[0-9]+)( and then ends)?");
	std::size_t checked = 0;
	for (std::sregex_iterator it(text.begin(), text.end(), entry), end; it != end; ++it) {
		SCOPED_TRACE(it->str());
		const std::string line_end = (*it)[2].matched ? "\x1a" : "\r\n";
		const program_run session = run(std::string((*it)[1]) + line_end + "5678\r\n");
		std::vector<std::string> expected{(*it)[3]};
		if (!(*it)[4].matched)
			expected.push_back("5678");
		EXPECT_EQ(listed(session), expected);
		EXPECT_EQ(session.status, 0);
		++checked;
	}
	EXPECT_GE(checked, GetParam().entries);
}

// The key said to end the input, on a line of its own between two numbers:
// the second must not be read, and the program ends as after 0.
TEST_P(Document, TheKeyThatEndsTheInputEndsIt)
{
	const std::string text = prose(GetParam().path);
	const std::regex ends("Ctrl-([A-Z])(?: and then Enter)? ends the input");
	std::size_t checked = 0;
	for (std::sregex_iterator it(text.begin(), text.end(), ends), end; it != end; ++it) {
		SCOPED_TRACE(it->str());
		const char key = static_cast<char>(std::string((*it)[1])[0] - 'A' + 1);
		const program_run session = run("1234\r\n" + std::string(1, key) + "\r\n5678\r\n");
		EXPECT_EQ(listed(session), std::vector<std::string>{"1234"});
		EXPECT_EQ(session.status, 0);
		EXPECT_EQ(session.err, "");
		++checked;
	}
	EXPECT_GE(checked, 1U);
}

bool lists(std::int64_t number)
{
	return listed(run(std::to_string(number) + "\r\n")) ==
	       std::vector<std::string>{std::to_string(number)};
}

// "above N" and "up to N": N is listed and the next is not; "down to N": N
// is listed and the one below is not.
TEST_P(Document, EveryBoundIsTheProgramsOwn)
{
	const std::string text = prose(GetParam().path);
	const std::regex upper("(?:[Uu]p to|above) ([0-9]+)");
	const std::regex lower("[Dd]own to (-[0-9]+)");
	std::size_t uppers = 0, lowers = 0;
	for (std::sregex_iterator it(text.begin(), text.end(), upper), end; it != end; ++it) {
		SCOPED_TRACE(it->str());
		const std::int64_t bound = std::stoll((*it)[1]);
		EXPECT_TRUE(lists(bound));
		EXPECT_FALSE(lists(bound + 1));
		++uppers;
	}
	for (std::sregex_iterator it(text.begin(), text.end(), lower), end; it != end; ++it) {
		SCOPED_TRACE(it->str());
		const std::int64_t bound = std::stoll((*it)[1]);
		EXPECT_TRUE(lists(bound));
		EXPECT_FALSE(lists(bound - 1));
		++lowers;
	}
	EXPECT_GE(uppers, 1U);
	EXPECT_GE(lowers, GetParam().lower_bound ? 1U : 0U);
}

// Every quoted message with REASON in it is what the program writes on
// standard error at one of its failures, the reason in the words the test
// finds for it; the manual quotes the message of every failure.
TEST_P(Document, EveryMessageIsTheProgramsOwn)
{
	const std::string text = prose(GetParam().path);
	const std::regex quoted("\"([^\"]*REASON[^\"]*)\"");
	const std::vector<failure> failures = reported_failures();
	std::vector<bool> quoted_failure(failures.size());
	std::size_t checked = 0;
	for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it) {
		SCOPED_TRACE(it->str());
		bool found = false;
		for (std::size_t f = 0; f < failures.size(); ++f) {
			if (writes(failures[f], (*it)[1])) {
				found = quoted_failure[f] = true;
				EXPECT_EQ(failures[f].session.status, 1) << failures[f].name;
			}
		}
		EXPECT_TRUE(found) << "no failure writes it";
		++checked;
	}
	EXPECT_GE(checked, 1U);
	for (std::size_t f = 0; f < failures.size(); ++f) {
		if (GetParam().every_failure) {
			EXPECT_TRUE(quoted_failure[f])
				<< failures[f].name << ": " << failures[f].session.err;
		}
	}
}

// Every other quoted text that is no entry is a line the program writes (or
// its start, before the count, when it ends with a colon), or the pause's
// message, which a pipe never gets: that stands in the program itself.
TEST_P(Document, EveryQuotedTextIsTheProgramsOwn)
{
	const std::string text = prose(GetParam().path);
	const std::regex quoted("\"([^\"]*)\"( lists| and then)?");
	std::string transcript;
	for (const char *entry : {"1234", "1123", "1212", "5155", "7777"})
		transcript += run(std::string(entry) + "\r\n0\r\n").out;
	const lines written = split_lines(crlf_as_lf(transcript));
	const std::optional<std::string> image = file_text(program);
	ASSERT_TRUE(image) << "cannot read " << program;
	for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it) {
		const std::string quote = (*it)[1];
		if ((*it)[2].matched || quote.find("REASON") != std::string::npos)
			continue;
		SCOPED_TRACE(quote);
		const bool a_line =
			std::any_of(written.begin(), written.end(), [&](std::string line) {
				line.erase(line.find_last_not_of(' ') + 1);
				return line == quote || (!quote.empty() && quote.back() == ':' &&
							 line.rfind(quote + " ", 0) == 0);
			});
		const bool in_the_program = transcript.find(quote) == std::string::npos &&
					    image->find(quote) != std::string::npos;
		EXPECT_TRUE(a_line || in_the_program);
	}
}

// A screen a document shows: after a line of prose that ends with a colon
// and a blank line, the lines indented by eight blanks or more, and the
// blank lines among them. (Commands and file lists are indented by less.)
std::vector<lines> screens_of(const std::string &path)
{
	const lines given = split_lines(crlf_as_lf(source_file(path)));
	std::vector<lines> screens;
	for (std::size_t i = 0; i + 1 < given.size(); ++i) {
		if (given[i].empty() || given[i].back() != ':' || !given[i + 1].empty() ||
		    given[i].find_first_not_of(' ') >= 8)
			continue;
		lines screen;
		for (std::size_t j = i + 2; j < given.size(); ++j) {
			if (given[j].empty())
				screen.push_back("");
			else if (given[j].compare(0, 8, std::string(8, ' ')) == 0)
				screen.push_back(given[j].substr(8));
			else
				break;
		}
		while (!screen.empty() && screen.back().empty())
			screen.pop_back();
		if (!screen.empty())
			screens.push_back(screen);
	}
	return screens;
}

// Each screen shown is there, line for line, in a session's transcript,
// each form feed taken for the start of a line, and blanks at the ends of
// lines left out.
TEST_P(Document, EveryScreenIsTheProgramsOwn)
{
	std::string transcript = run("1234\r\n0\r\n").out;
	std::replace(transcript.begin(), transcript.end(), '\f', '\n');
	lines written = split_lines(crlf_as_lf(transcript));
	for (std::string &line : written)
		line.erase(line.find_last_not_of(' ') + 1);
	const std::vector<lines> screens = screens_of(GetParam().path);
	for (const lines &screen : screens) {
		SCOPED_TRACE(::testing::PrintToString(screen));
		EXPECT_NE(std::search(written.begin(), written.end(), screen.begin(), screen.end()),
			  written.end());
	}
	EXPECT_GE(screens.size(), GetParam().screens);
}

// "So COMMAND ends by itself with status N": the command run by the
// command interpreter in a folder of its own, with the program's path for
// its name, must end within the deadline with that status, the file it
// writes holding the session.
TEST_P(Document, EveryCommandEndsAsItSays)
{
	const std::string text = prose(GetParam().path);
	// The command stands on a line of its own: a blank line on each side.
	const std::regex command("So  ([^ ]+(?: [^ ]+)*)  ends by itself with status ([0-9]+)");
	std::string path = program;
	std::replace(path.begin(), path.end(), '/', '\\');
	char temporary[MAX_PATH];
	ASSERT_NE(GetTempPathA(sizeof temporary, temporary), 0U);
	const std::string folder = std::string(temporary) + "tetradix-documents-" +
				   std::to_string(GetCurrentProcessId());
	std::size_t checked = 0;
	for (std::sregex_iterator it(text.begin(), text.end(), command), end; it != end; ++it) {
		SCOPED_TRACE(it->str());
		ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr) != 0 ||
			    GetLastError() == ERROR_ALREADY_EXISTS);
		std::string line = (*it)[1];
		line.replace(line.find("tetradix.exe"), 12, "\"" + path + "\"");
		line = "cmd.exe /c " + line;
		// Not start_windows_program: the command's redirection wants the
		// command interpreter, and the file it writes a folder of its own.
		STARTUPINFOA startup{};
		startup.cb = sizeof startup;
		PROCESS_INFORMATION started{};
		ASSERT_NE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
					 folder.c_str(), &startup, &started),
			  0)
			<< GetLastError();
		CloseHandle(started.hThread);
		const bool ended = WaitForSingleObject(started.hProcess, 60000) == WAIT_OBJECT_0;
		if (!ended)
			TerminateProcess(started.hProcess, 99);
		DWORD status = 99;
		GetExitCodeProcess(started.hProcess, &status);
		CloseHandle(started.hProcess);
		EXPECT_TRUE(ended) << "still running";
		EXPECT_EQ(std::to_string(status), std::string((*it)[2]));
		std::smatch written;
		const std::string given = (*it)[1];
		ASSERT_TRUE(std::regex_search(given, written, std::regex("> *([^ ]+)")));
		const std::string file = folder + "\\" + std::string(written[1]);
		EXPECT_NE(file_text(file).value_or("").find("\fCombinations for number "),
			  std::string::npos);
		DeleteFileA(file.c_str());
		++checked;
	}
	RemoveDirectoryA(folder.c_str());
	EXPECT_GE(checked, GetParam().commands);
}

// The total lines the manual quotes: the one listing of a single
// arrangement's whole ("N lists N alone, and its total line reads ..."),
// and every other listing's up to its count.
TEST_P(Document, EveryTotalLineIsTheProgramsOwn)
{
	const std::string text = prose(GetParam().path);
	const auto total_line = [](const std::string &entry) {
		const std::string out = crlf_as_lf(run(entry + "\r\n").out);
		const std::size_t at = out.find("Total number of combination");
		return at == std::string::npos ? std::string()
					       : out.substr(at, out.find('\n', at) - at);
	};
	std::size_t checked = 0;
	const std::regex alone("(-?[0-9]+) lists \\1 alone, and its total line reads \"([^\"]*)\"");
	for (std::sregex_iterator it(text.begin(), text.end(), alone), end; it != end;
	     ++it, ++checked)
		EXPECT_EQ(total_line((*it)[1]), std::string((*it)[2])) << it->str();
	const std::regex others("Every other listing ends with \"([^\"]*)\" and the count");
	for (std::sregex_iterator it(text.begin(), text.end(), others), end; it != end;
	     ++it, ++checked)
		for (const char *entry : {"1234", "1123", "5155", "1212", "-5"}) {
			SCOPED_TRACE(entry);
			EXPECT_EQ(total_line(entry),
				  std::string((*it)[1]) + " " +
					  std::to_string(all_of(listing_rows(entry)).size()));
		}
	EXPECT_EQ(checked, GetParam().listings > 0 ? 2U : 0U);
}

// "CR LF is read as a line end" (", and so is LF alone"): numbers ended by
// each line end the document names are each listed.
TEST_P(Document, EveryLineEndReadIsOne)
{
	const std::string text = prose(GetParam().path);
	std::smatch said;
	ASSERT_TRUE(std::regex_search(text, said,
				      std::regex("CR LF is read as a line end(?:, and so is ([^ "
						 "]+) alone)?")))
		<< "no line end read that the test reads";
	std::vector<std::string> line_ends{"\r\n"};
	if (said[1].matched) {
		ASSERT_EQ(said[1], "LF") << "a line end the test cannot type";
		line_ends.emplace_back("\n");
	}
	for (const std::string &end : line_ends) {
		SCOPED_TRACE(end.size() == 2 ? "CR LF" : "LF");
		EXPECT_EQ(listed(run("1234" + end + "5678" + end + "0" + end)),
			  (std::vector<std::string>{"1234", "5678"}));
	}
}

// "At the very end of the input, with no line end after it, a sign alone or
// a number beyond the 32-bit range ends the program": the prompt once,
// status 0; and, with a line end, the prompt again.
TEST_P(Document, TheEndOfInputAfterNoNumberEndsIt)
{
	const std::string text = prose(GetParam().path);
	const std::string sentence =
		"At the very end of the input, with no line end after it, a sign alone or a "
		"number beyond the 32-bit range ends the program instead";
	if (GetParam().listings == 0)
		return;
	ASSERT_NE(text.find(sentence), std::string::npos);
	for (const char *entry : {"-", "+", "99999999999"}) {
		SCOPED_TRACE(entry);
		const program_run at_the_end = run(entry);
		EXPECT_EQ(prompts(at_the_end.out), 1U);
		EXPECT_EQ(at_the_end.status, 0);
		EXPECT_EQ(prompts(run(std::string(entry) + "\r\n").out), 2U) << "asked again";
	}
}

// The status each failure's message is given with: in the README, "exits
// with status N" after it; in the manual's EXIT STATUS, the status it is
// listed under, and 0 for the dialogue's own end.
TEST_P(Document, EveryExitStatusIsTheProgramsOwn)
{
	const std::vector<failure> failures = reported_failures();
	const auto status_of = [&](const std::string &quoted) {
		for (const failure &failed : failures)
			if (writes(failed, quoted))
				return failed.session.status;
		ADD_FAILURE() << "no failure writes " << quoted;
		return -1;
	};
	std::size_t checked = 0;
	const std::string text = prose(GetParam().path);
	const std::regex after("\"([^\"]*REASON[^\"]*)\"[^\"]*? exits with status ([0-9]+)");
	for (std::sregex_iterator it(text.begin(), text.end(), after), end; it != end;
	     ++it, ++checked)
		EXPECT_EQ(std::to_string(status_of((*it)[1])), std::string((*it)[2])) << it->str();

	// The manual's section: "    N   " begins what ends with status N.
	const lines page = split_lines(crlf_as_lf(source_file(GetParam().path)));
	const auto section = std::find(page.begin(), page.end(), "EXIT STATUS");
	if (section != page.end()) {
		std::string item;
		int status = -1;
		std::set<int> statuses;
		const auto close_item = [&] {
			const std::regex quoted("\"([^\"]*REASON[^\"]*)\"");
			for (std::sregex_iterator it(item.begin(), item.end(), quoted), end;
			     it != end; ++it, ++checked)
				EXPECT_EQ(status_of((*it)[1]), status) << (*it)[1];
			item.clear();
		};
		const std::regex begins("^    ([0-9]+)   (.*)");
		for (auto line = section + 1;
		     line != page.end() && (line->empty() || (*line)[0] == ' '); ++line) {
			std::smatch number;
			if (std::regex_match(*line, number, begins)) {
				close_item();
				status = std::stoi(number[1]);
				statuses.insert(status);
				item = number[2];
			} else {
				item += " " + line->substr(std::min(line->find_first_not_of(' '),
								    line->size()));
			}
		}
		close_item();
		EXPECT_EQ(statuses, (std::set<int>{0, 1}));
		EXPECT_EQ(run("1234\r\n0\r\n").status, 0);
	}
	EXPECT_GE(checked, 1U);
}

// Nothing the Windows program does waits for a time: a time given would be
// one that holds elsewhere. ("second" is never an ordinal in these texts.)
TEST_P(Document, GivesNoTime)
{
	const std::string text = prose(GetParam().path);
	const std::regex time("\\b(?:milli)?seconds?\\b|\\bminutes?\\b", std::regex::icase);
	std::smatch found;
	EXPECT_FALSE(std::regex_search(text, found, time)) << found.str();
}

INSTANTIATE_TEST_SUITE_P(Zip, Document, ::testing::ValuesIn(documents), [](const auto &info) {
	return std::string(std::strchr(info.param.path, 'R') ? "Readme" : "Manual");
});

}  // namespace
}  // namespace tetradix::testing

int main(int argc, char **argv)
{
	::testing::InitGoogleTest(&argc, argv);
	if (argc != 3) {
		std::fprintf(stderr, "usage: documents_tests PROGRAM SOURCE_FOLDER\n");
		return 2;
	}
	// Paths of the build machine, as CTest gives them: Wine's drive Z: is
	// its root.
	const auto on_wine = [](const char *path) {
		return path[0] == '/' ? std::string("Z:") + path : std::string(path);
	};
	tetradix::testing::program = on_wine(argv[1]);
	tetradix::testing::source_folder = on_wine(argv[2]);
	return RUN_ALL_TESTS();
}
