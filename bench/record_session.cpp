// Records the batch session for the Windows floor: its entries, and its
// write calls in the floor's file with each line end made CR LF, as the
// Windows program's buffer hands them to WriteFile.
//   tetradix_record ENTRIES WRITES
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "batch_session.h"
#include "crlf.h"
#include "dialogue_writes.h"
#include "floor_file.h"

int main(int argc, char **argv)
{
	if (argc != 3) {
		std::cerr << "usage: tetradix_record ENTRIES WRITES\n";
		return 2;
	}
	const std::string input = tetradix::bench::batch_input();
	const tetradix::testing::dialogue_output session =
		tetradix::testing::dialogue_writes(input);
	if (!session.unflushed.empty()) {
		std::cerr << "tetradix_record: bytes left unflushed\n";
		return 1;
	}
	std::vector<std::string> writes;
	for (const std::string &written : session.writes)
		writes.push_back(tetradix::testing::with_crlf(written));
	const std::string replay = tetradix::bench::floor_file(writes);
	std::ofstream(argv[1], std::ios::binary) << input;
	std::ofstream(argv[2], std::ios::binary) << replay;
	return 0;
}
