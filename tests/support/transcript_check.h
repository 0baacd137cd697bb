// Checks a whole transcript of a session whose standard output is no
// terminal: title screens, then listing screens each followed by prompt
// blocks, then the exit; every listing right for its heading's number.
#ifndef TETRADIX_TESTS_TRANSCRIPT_CHECK_H
#define TETRADIX_TESTS_TRANSCRIPT_CHECK_H

#include <cstdint>
#include <cstdlib>
#include <string>

#include "expected_text.h"
#include "listing_check.h"

namespace tetradix::testing {

// Returns an empty string or what is wrong, with where.
inline std::string check_transcript(const std::string &out)
{
	std::size_t at = 0;
	const auto skip_all = [&](const std::string &text) {
		std::size_t times = 0;
		for (; out.compare(at, text.size(), text) == 0; at += text.size())
			++times;
		return times;
	};
	const std::string heading_start = clear + "Combinations for number ";

	if (skip_all(title_screen) == 0)
		return "no title screen";
	for (;;) {
		if (out.compare(at, std::string::npos, exit_text) == 0)
			return "";
		if (out.compare(at, heading_start.size(), heading_start) != 0)
			return "unexpected text at " + std::to_string(at);
		at += heading_start.size();
		const std::size_t heading_end = out.find("\n\n", at);
		if (heading_end == std::string::npos)
			return "unfinished heading at " + std::to_string(at);
		const std::string shown = out.substr(at, heading_end - at);
		char *end = nullptr;
		const long long entry = std::strtoll(shown.c_str(), &end, 10);
		if (shown.empty() || *end != '\0' || entry > 9999 || entry < INT32_MIN ||
		    std::to_string(entry) != shown)
			return "bad number in heading: " + shown;
		at = heading_end + 2;

		const std::size_t listing_end = out.find(prompt_block, at);
		if (listing_end == std::string::npos)
			return "no prompt block after the listing of " + shown;
		std::size_t count = 0;
		const std::string wrong = check_listing(digits_of(static_cast<std::int32_t>(entry)),
							out.substr(at, listing_end - at), count);
		if (!wrong.empty())
			return "listing of " + shown + ": " + wrong;
		at = listing_end;
		skip_all(prompt_block);
	}
}

}  // namespace tetradix::testing

#endif
