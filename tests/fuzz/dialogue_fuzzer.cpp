// Feeds arbitrary bytes to the dialogue as its standard input and checks the
// whole session against what the input asks for.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dialogue_in_process.h"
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
	const tetradix::testing::dialogue_session run = tetradix::testing::run_dialogue_on(input);
	const std::string wrong = tetradix::testing::check_transcript(input, run.out);
	if (run.status != 0 || !wrong.empty()) {
		// The input whole when it is short; the artifact holds it anyway.
		const std::string shown = tetradix::testing::escaped(input.substr(0, 2000));
		std::fprintf(stderr, "The session of input \"%s\"%s ended with status %d.\n",
			     shown.c_str(), input.size() > 2000 ? "..." : "", run.status);
		std::fprintf(stderr, "Its transcript %s\n",
			     wrong.empty() ? "is right." : wrong.c_str());
		std::abort();
	}
	return 0;
}
