// The floor of a session: replays its output with one write call per flush
// that wrote, and does nothing else. Standard input holds the writes, each as
// a 4-byte length in native byte order and then its bytes.
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

int main()
{
	std::vector<char> writes;
	char buffer[1 << 16];
	for (ssize_t n; (n = read(STDIN_FILENO, buffer, sizeof buffer)) > 0;)
		writes.insert(writes.end(), buffer, buffer + n);

	const char *at = writes.data();
	const char *const end = at + writes.size();
	while (end - at >= 4) {
		std::uint32_t size;
		std::memcpy(&size, at, sizeof size);
		at += sizeof size;
		if (write(STDOUT_FILENO, at, size) != static_cast<ssize_t>(size))
			return 1;
		at += size;
	}
	return 0;
}
