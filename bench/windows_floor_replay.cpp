// The Windows floor of a session: replays its output with one WriteFile call
// per flush that wrote, and does nothing else. Its file (floor_file.h) is on
// standard input, with the bytes as the Windows program writes them (CR LF).
// How the file is brought in is the argument, so that the benchmark can
// measure each way side by side and keep the fastest:
//   exact  read whole with one ReadFile into a buffer of the file's size
//   map    map the file, its pages brought in as they are first read
// Linked statically, as every Windows program here is.
#include <windows.h>

#include <cstring>
#include <memory>

#include "floor_file.h"

namespace {

int replay(const char *at, const char *end)
{
	tetradix::bench::floor_writes writes;
	if (!tetradix::bench::open_floor(at, end, writes))
		return 1;
	const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
	const char *bytes;
	tetradix::bench::recorded_length size;
	DWORD written = 0;
	while (tetradix::bench::next_write(writes, bytes, size))
		if (WriteFile(out, bytes, size, &written, nullptr) == 0 || written != size)
			return 1;
	return writes.left == 0 ? 0 : 1;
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
