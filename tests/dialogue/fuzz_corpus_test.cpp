// The fuzzer's seed corpus as an ordinary test, so that each seed also runs
// through the real program, on every machine the suite runs on (the arm64
// emulator's included), and not only under libFuzzer on the host.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "file_text.h"
#include "run_program.h"
#include "transcript_check.h"

namespace tetradix::testing {
namespace {

std::vector<std::filesystem::path> corpus_files()
{
	std::vector<std::filesystem::path> files;
	for (const auto &entry : std::filesystem::directory_iterator(TETRADIX_FUZZ_CORPUS))
		if (entry.is_regular_file())
			files.push_back(entry.path());
	std::sort(files.begin(), files.end());
	return files;
}

TEST(FuzzCorpus, EverySeedEndsCleanlyAsTheModelSays)
{
	const std::vector<std::filesystem::path> files = corpus_files();
	// An empty or misplaced folder would pass without checking anything.
	ASSERT_GE(files.size(), 5u) << TETRADIX_FUZZ_CORPUS;
	for (const std::filesystem::path &file : files) {
		SCOPED_TRACE(file.filename().string());
		const std::optional<std::string> input = file_text(file.string());
		ASSERT_TRUE(input.has_value());
		const program_run run = run_program(*input);
		ASSERT_FALSE(run.timed_out) << "the session did not end within its time";
		EXPECT_EQ(exit_status(run), 0);
		EXPECT_EQ(run.err, "");
		const std::string wrong = check_transcript(*input, run.out);
		EXPECT_TRUE(wrong.empty()) << wrong;
	}
}

}  // namespace
}  // namespace tetradix::testing
