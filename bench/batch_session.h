// The batch session that every benchmark runs: every entry from -9999 to
// 9999 listed once, then 0.
#ifndef TETRADIX_BENCH_BATCH_SESSION_H
#define TETRADIX_BENCH_BATCH_SESSION_H

#include <string>

namespace tetradix::bench {

// 0 comes first, since 0 at the later prompt ends the session.
inline std::string batch_entries()
{
	std::string entries = "0\n";
	for (int entry = -9999; entry <= 9999; ++entry)
		if (entry != 0)
			entries += std::to_string(entry) + "\n";
	return entries;
}

inline const std::string closing_entry = "0\n";

// The whole input, the closing entry included.
inline std::string batch_input()
{
	return batch_entries() + closing_entry;
}

}  // namespace tetradix::bench

#endif
