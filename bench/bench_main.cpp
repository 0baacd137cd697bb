// The benchmarks' entry: every one of them runs pinned to one processor,
// the listing routines' as much as the session's, with or without taskset.
#include <sched.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <thread>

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
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
		return 1;
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
