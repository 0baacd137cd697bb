// The benchmarks' entry: every one of them runs pinned to one processor,
// the listing routines' as much as the session's, with or without taskset.
//   tetradix_bench [--light] [Google Benchmark's options]
#include <sched.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <thread>

#include "session_bench.h"

namespace {

// Unpinned, the same pair's medians wander by a fifth from run to run on
// this machine.
bool pin_to_one_processor()
{
	cpu_set_t one;
	CPU_ZERO(&one);
	CPU_SET(std::thread::hardware_concurrency() > 1 ? 1 : 0, &one);
	return sched_setaffinity(0, sizeof one, &one) == 0;
}

}  // namespace

int main(int argc, char **argv)
{
	if (!pin_to_one_processor()) {
		std::perror("tetradix_bench: sched_setaffinity");
		return 1;
	}
	// --light is ours: taken out before the library reads the rest.
	bool light = false;
	int kept = 1;
	for (int i = 1; i < argc; ++i) {
		if (std::strcmp(argv[i], "--light") == 0)
			light = true;
		else
			argv[kept++] = argv[i];
	}
	argc = kept;
	tetradix::bench::register_batch_session(light);
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
		return 1;
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
