// Each listing routine, writing into a stream that discards its bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iostream>
#include <streambuf>

#include "engine.h"

namespace {

// Accepts every write and keeps nothing: single characters and runs alike report success, so
// std::cout never enters a failed state during the loop.
class discard_buffer : public std::streambuf {
protected:
	int_type overflow(int_type ch) override { return traits_type::not_eof(ch); }
	std::streamsize xsputn(const char *, std::streamsize n) override { return n; }
};

void listing(benchmark::State &state, void (*routine)(), std::int32_t entry)
{
	discard_buffer discard;
	std::streambuf *const previous = std::cout.rdbuf(&discard);
	// The entry is set and extract called once, before the timed loop, so each iteration measures
	// the routine alone.
	tetradix::number = entry;
	tetradix::extract();
	for (auto _ : state)
		routine();
	// Restored so output after this benchmark reaches the real stream again.
	std::cout.rdbuf(previous);
}

BENCHMARK_CAPTURE(listing, combination_allsame, tetradix::combination_allsame, 7777);
BENCHMARK_CAPTURE(listing, combination_2_same, tetradix::combination_2_same, 1123);
BENCHMARK_CAPTURE(listing, combination_3_same, tetradix::combination_3_same, 5155);
BENCHMARK_CAPTURE(listing, combination_2pair, tetradix::combination_2pair, 1221);
BENCHMARK_CAPTURE(listing, combination_diff, tetradix::combination_diff, 1234);

}  // namespace
