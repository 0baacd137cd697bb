// Records the batch session for the Windows floor: its entries, and its
// write calls in the floor's file with each line end made CR LF, as the
// Windows program's buffer hands them to WriteFile.
//   tetradix_record ENTRIES WRITES
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

#include "batch_session.h"
#include "dialogue_writes.h"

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
	std::string lengths, bytes;
	const auto append_number = [](std::string &to, std::size_t number) {
		const auto value = static_cast<std::uint32_t>(number);
		to.append(reinterpret_cast<const char *>(&value), sizeof value);
	};
	for (const std::string &written : session.writes) {
		std::string with_crlf;
		for (char ch : written)
			with_crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
		append_number(lengths, with_crlf.size());
		bytes += with_crlf;
	}
	std::string replay;
	append_number(replay, session.writes.size());
	replay += lengths + bytes;
	std::ofstream(argv[1], std::ios::binary) << input;
	std::ofstream(argv[2], std::ios::binary) << replay;
	return 0;
}
