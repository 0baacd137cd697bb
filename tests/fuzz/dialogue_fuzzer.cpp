// Feeds arbitrary bytes to the dialogue as its standard input and checks the
// whole session against what the input asks for.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "dialogue.h"
#include "transcript_check.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	// The console layer asks whether descriptors 0 and 1 are a terminal:
	// make sure neither is, so the real terminal is never touched.
	const int null = open("/dev/null", O_RDWR);
	if (null < 0 || dup2(null, STDIN_FILENO) < 0 || dup2(null, STDOUT_FILENO) < 0)
		std::abort();
	if (null > STDERR_FILENO)
		close(null);
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	const std::string input(reinterpret_cast<const char *>(data), size);
	std::istringstream in(input);
	std::ostringstream out;
	std::streambuf *const previous_in = std::cin.rdbuf(in.rdbuf());
	std::streambuf *const previous_out = std::cout.rdbuf(out.rdbuf());
	const int status = tetradix::run_dialogue();
	std::cin.rdbuf(previous_in);
	std::cout.rdbuf(previous_out);

	const std::string wrong = tetradix::testing::check_transcript(input, out.str());
	if (status != 0 || !wrong.empty()) {
		std::fprintf(stderr, "status %d; %s\n", status, wrong.c_str());
		std::abort();
	}
	return 0;
}
