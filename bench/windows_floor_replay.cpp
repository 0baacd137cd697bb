// The Windows floor of a session: replays its output with one WriteFile call
// per flush that wrote, and does nothing else. The file on standard input is
// the Linux floor's, with the bytes as the Windows program writes them (CR
// LF): the number of writes, each write's length, then all their bytes.
// How the file is brought in is the argument, so that the benchmark can
// measure each way side by side and keep the fastest:
//   exact  read whole with one ReadFile into a buffer of the file's size
//   map    map the file, its pages brought in as they are first read
// Linked statically, as every Windows program here is.
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

std::uint32_t number_at(const char *at)
{
	std::uint32_t number;
	std::memcpy(&number, at, sizeof number);
	return number;
}

int replay(const char *at, const char *end)
{
	constexpr std::size_t number_size = sizeof(std::uint32_t);
	if (end - at < static_cast<std::ptrdiff_t>(number_size))
		return 1;
	const std::uint32_t count = number_at(at);
	const char *length = at + number_size;
	const char *bytes = length + std::size_t{count} * number_size;
	if (bytes > end)
		return 1;
	const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
	for (std::uint32_t write_number = 0; write_number < count; ++write_number) {
		const std::uint32_t size = number_at(length);
		length += number_size;
		DWORD written = 0;
		if (static_cast<std::size_t>(end - bytes) < size ||
		    WriteFile(out, bytes, size, &written, nullptr) == 0 || written != size)
			return 1;
		bytes += size;
	}
	return 0;
}

int replay_exact(HANDLE in)
{
	LARGE_INTEGER size;
	if (GetFileSizeEx(in, &size) == 0)
		return 1;
	const auto bytes = static_cast<DWORD>(size.QuadPart);
	const std::unique_ptr<char[]> writes(new char[bytes]);
	DWORD got = 0;
	if (ReadFile(in, writes.get(), bytes, &got, nullptr) == 0)
		return 1;
	return replay(writes.get(), writes.get() + got);
}

int replay_mapped(HANDLE in)
{
	LARGE_INTEGER size;
	if (GetFileSizeEx(in, &size) == 0)
		return 1;
	const HANDLE mapping = CreateFileMappingA(in, nullptr, PAGE_READONLY, 0, 0, nullptr);
	if (mapping == nullptr)
		return 1;
	const void *const view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
	if (view == nullptr)
		return 1;
	const char *const at = static_cast<const char *>(view);
	return replay(at, at + size.QuadPart);
}

}  // namespace

int main(int argc, char **argv)
{
	const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
	if (argc > 1 && std::strcmp(argv[1], "exact") == 0)
		return replay_exact(in);
	return replay_mapped(in);
}
