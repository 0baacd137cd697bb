// The Windows write when WriteFile takes only part of what it is given, as
// a byte-mode pipe that is not blocking does: each call hands on all that
// is left, from where the one before stopped, until none is. WriteFile is
// replaced in this program's import table, through which the write calls
// it, by one that takes at most a given count of each call.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <string>
#include <vector>

#include "crlf.h"
#include "platform_write.h"

// The import table's slots for WriteFile and FormatMessageA, as MinGW-w64's
// linker names them.
extern "C" BOOL(WINAPI *__imp_WriteFile)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);
extern "C" DWORD(WINAPI *__imp_FormatMessageA)(DWORD, LPCVOID, DWORD, DWORD, LPSTR, DWORD,
					       va_list *);

namespace tetradix::testing {
namespace {

struct write_call {
	DWORD asked;
	std::string taken;
};

std::vector<write_call> calls;
DWORD most_taken = 0;
std::size_t left = 0;  // of the bytes the write should hand on

// A call that asks for more than is left fails, taking nothing: a write
// that went on past its bytes would read past them and never end.
BOOL WINAPI taking_part(HANDLE, LPCVOID bytes, DWORD size, LPDWORD written, LPOVERLAPPED)
{
	*written = 0;
	if (size > left) {
		calls.push_back({size, ""});
		SetLastError(ERROR_HANDLE_EOF);
		return FALSE;
	}
	const DWORD taken = std::min(size, most_taken);
	calls.push_back({size, std::string(static_cast<const char *>(bytes), taken)});
	*written = taken;
	left -= taken;
	return TRUE;
}

// WriteFile replaced while it lives, for a write that should hand on
// these bytes.
class partial_write_file {
public:
	partial_write_file(DWORD most, std::size_t bytes)
	{
		calls.clear();
		most_taken = most;
		left = bytes;
		replace(taking_part);
	}
	partial_write_file(const partial_write_file &) = delete;
	partial_write_file &operator=(const partial_write_file &) = delete;
	~partial_write_file() { replace(real); }

private:
	using write_file = decltype(__imp_WriteFile);
	write_file real = __imp_WriteFile;
	static void replace(write_file by)
	{
		DWORD was = 0;
		VirtualProtect(&__imp_WriteFile, sizeof by, PAGE_READWRITE, &was);
		__imp_WriteFile = by;
		VirtualProtect(&__imp_WriteFile, sizeof by, was, &was);
	}
};

struct partial {
	const char *name;
	std::string text;
	DWORD most_taken;
};

void PrintTo(const partial &given, std::ostream *os)
{
	*os << given.name;
}

std::string lines(std::size_t count)
{
	std::string text;
	for (std::size_t i = 0; i < count; ++i)
		text += "line " + std::to_string(i) + "\n";
	return text;
}

class PartialWrites : public ::testing::TestWithParam<partial> {};

// Every byte goes out once, in order, with CR LF for each line end; each
// call asks for exactly what is left.
TEST_P(PartialWrites, EachCallHandsOnWhatIsLeft)
{
	const std::string &text = GetParam().text;
	const std::string bytes = with_crlf(text);
	write_outcome outcome{};
	{
		const partial_write_file replaced(GetParam().most_taken, bytes.size());
		outcome = write_standard_output(text.data(), text.size());
	}
	EXPECT_EQ(outcome.taken, text.size());
	EXPECT_EQ(outcome.error, 0);
	std::string taken;
	for (const write_call &call : calls) {
		ASSERT_EQ(call.asked, bytes.size() - taken.size()) << "after " << taken.size();
		taken += call.taken;
	}
	EXPECT_EQ(taken, bytes);
	const DWORD most = GetParam().most_taken;
	EXPECT_EQ(calls.size(), (bytes.size() + most - 1) / most);
}

INSTANTIATE_TEST_SUITE_P(Windows, PartialWrites,
			 ::testing::Values(partial{"AByteEachTime", lines(40), 1},
					   partial{"SevenBytesEachTime", lines(40), 7},
					   partial{"AllButTheLastByte", lines(40), 349},
					   partial{"AllAtOnce", lines(40), 4096},
					   partial{"AWholeBufferOfLineEnds",
						   std::string(output_capacity, '\n'), 10000}),
			 [](const auto &info) { return std::string(info.param.name); });

// A call that takes nothing is a full device, not a reason to call again.
TEST(PartialWrite, NothingTakenIsADiskFull)
{
	const std::string text = lines(3);
	write_outcome outcome{};
	{
		const partial_write_file replaced(0, with_crlf(text).size());
		outcome = write_standard_output(text.data(), text.size());
	}
	EXPECT_EQ(outcome.taken, 0U);
	EXPECT_EQ(outcome.error, ERROR_DISK_FULL);
	EXPECT_EQ(calls.size(), 1U);
}

// What the stand-in FormatMessageA gives for every error.
const char *message = "";

DWORD WINAPI giving_message(DWORD, LPCVOID, DWORD, DWORD, LPSTR text, DWORD size, va_list *)
{
	const std::string given = message;
	if (given.size() >= size)
		return 0;
	std::copy(given.begin(), given.end(), text);
	text[given.size()] = '\0';
	return static_cast<DWORD>(given.size());
}

// FormatMessageA replaced while it lives.
class given_message {
public:
	explicit given_message(const char *text)
	{
		message = text;
		replace(giving_message);
	}
	given_message(const given_message &) = delete;
	given_message &operator=(const given_message &) = delete;
	~given_message() { replace(real); }

private:
	using format_message = decltype(__imp_FormatMessageA);
	format_message real = __imp_FormatMessageA;
	static void replace(format_message by)
	{
		DWORD was = 0;
		VirtualProtect(&__imp_FormatMessageA, sizeof by, PAGE_READWRITE, &was);
		__imp_FormatMessageA = by;
		VirtualProtect(&__imp_FormatMessageA, sizeof by, was, &was);
	}
};

// A system message ends its line with CR LF, and some with a blank before
// it; the report gives the words alone, and a number where there are none.
TEST(WriteErrorText, IsTheSystemsWordsWithoutTheirLineEnd)
{
	const struct {
		const char *given;
		std::string reported;
	} cases[] = {
		{"Access is denied.\r\n", "Access is denied."},
		{"Access is denied. \r\n", "Access is denied."},
		{"Not enough space on the disk.", "Not enough space on the disk."},
		{"", "system error 112"},
	};
	for (const auto &each : cases) {
		SCOPED_TRACE(each.given);
		std::string reported;
		{
			const given_message replaced(each.given);
			reported = describe_write_error(ERROR_DISK_FULL);
		}
		EXPECT_EQ(reported, each.reported);
	}
}

}  // namespace
}  // namespace tetradix::testing
