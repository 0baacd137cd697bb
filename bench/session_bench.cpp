// The whole batch session through the real program, next to its floor: a
// program that makes the same write calls with the same bytes and nothing
// else. Reported as the median ratio of repeated pairs of runs.
#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "batch_session.h"
#include "descriptors.h"
#include "dialogue_writes.h"
#include "exit_status.h"
#include "floor_file.h"
#include "must.h"
#include "peak_memory.h"
#include "session_bench.h"
#include "start_program.h"
#include "statistics.h"

namespace {

using clock_type = std::chrono::steady_clock;

using tetradix::bench::batch_entries;
using tetradix::bench::closing_entry;
using tetradix::bench::median;
using tetradix::bench::quantile;
using tetradix::testing::must;

pid_t spawn(const char *program, int in, int out, const char *argument = nullptr)
{
	tetradix::testing::program_start start;
	start.program = program;
	if (argument != nullptr)
		start.arguments.emplace_back(argument);
	start.in = in;
	start.out = out;
	return tetradix::testing::start_program(start);
}

// Seconds from start to end of one run, input from a file, output discarded.
double timed_run(const char *program, const std::string &input_path, const char *argument = nullptr)
{
	const int in = open(input_path.c_str(), O_RDONLY);
	const int out = open("/dev/null", O_WRONLY);
	const auto start = clock_type::now();
	const pid_t pid = spawn(program, in, out, argument);
	int status = 0;
	waitpid(pid, &status, 0);
	const double seconds = std::chrono::duration<double>(clock_type::now() - start).count();
	close(in);
	close(out);
	must(tetradix::testing::exited_with(status, 0), std::string(program) + " failed");
	return seconds;
}

std::string output_of(const char *program, const std::string &input_path,
		      const char *argument = nullptr)
{
	int result[2];
	must(pipe(result) == 0, "pipe");
	const int in = open(input_path.c_str(), O_RDONLY);
	const pid_t pid = spawn(program, in, result[1], argument);
	close(in);
	close(result[1]);
	std::string out = tetradix::testing::read_to_end(result[0]);
	close(result[0]);
	waitpid(pid, nullptr, 0);
	return out;
}

// The program's peak resident memory over the session: taken while it waits
// for the closing entry, having written its answer to all the others.
long peak_memory_kib(const std::string &entries, std::size_t answer_size)
{
	int in[2], out[2];
	must(pipe(in) == 0 && pipe(out) == 0, "pipe");
	const pid_t pid = spawn(TETRADIX_PROGRAM, in[0], out[1]);
	close(in[0]);
	close(out[1]);
	std::thread feed([&] { tetradix::testing::write_all(in[1], entries); });
	std::size_t answered = 0;
	char buffer[1 << 16];
	while (answered < answer_size) {
		const ssize_t n = read(out[0], buffer, sizeof buffer);
		must(n > 0, "the program stopped answering");
		answered += static_cast<std::size_t>(n);
	}
	feed.join();
	const long peak = tetradix::testing::peak_memory_kib(pid);
	must(tetradix::testing::write_all(in[1], closing_entry), "closing entry");
	close(in[1]);
	tetradix::testing::read_to_end(out[0]);
	close(out[0]);
	waitpid(pid, nullptr, 0);
	return peak;
}

struct batch_files {
	std::string directory, entries, writes;
	std::size_t write_calls = 0;
	std::string output;

	batch_files()
	{
		char name[] = "/tmp/tetradix-bench-XXXXXX";
		must(mkdtemp(name) != nullptr, "mkdtemp");
		directory = name;
		entries = directory + "/entries";
		writes = directory + "/writes";
		const std::string input = batch_entries() + closing_entry;
		const tetradix::testing::dialogue_output session =
			tetradix::testing::dialogue_writes(input);
		must(session.unflushed.empty(), "bytes left unflushed");
		for (const std::string &written : session.writes)
			output += written;
		const std::string replay = tetradix::bench::floor_file(session.writes);
		std::ofstream(entries, std::ios::binary) << input;
		std::ofstream(writes, std::ios::binary) << replay;
		must(output == output_of(TETRADIX_PROGRAM, entries),
		     "the recorded writes are not the program's output");
		write_calls = session.writes.size();
	}
	~batch_files()
	{
		std::remove(entries.c_str());
		std::remove(writes.c_str());
		rmdir(directory.c_str());
	}
	batch_files(const batch_files &) = delete;
	batch_files &operator=(const batch_files &) = delete;
};

// The candidates for the floor: each way of bringing the file in, linked
// dynamically and statically. The fastest is the floor.
struct floor_way {
	const char *name;
	const char *program;
	const char *argument;
};
const floor_way floor_ways[] = {
	{"copy", TETRADIX_FLOOR, "copy"},
	{"exact", TETRADIX_FLOOR, "exact"},
	{"map", TETRADIX_FLOOR, "map"},
	{"populate", TETRADIX_FLOOR, "populate"},
	{"static_copy", TETRADIX_FLOOR_STATIC, "copy"},
	{"static_exact", TETRADIX_FLOOR_STATIC, "exact"},
	{"static_map", TETRADIX_FLOOR_STATIC, "map"},
	{"static_populate", TETRADIX_FLOOR_STATIC, "populate"},
};
constexpr std::size_t floor_way_count = std::size(floor_ways);

// Rounds in which every way of the floor runs once, in an order that turns
// from round to round. The machine's speed drifts over seconds, so each way
// is scored by its time against the median of its round, and the way with
// the lowest median score is the floor. Set where the benchmark is
// registered.
int choosing_rounds = 15;

double timed_floor_run(const floor_way &way, const batch_files &files)
{
	return timed_run(way.program, files.writes, way.argument);
}

std::size_t fastest_floor_way(const batch_files &files, benchmark::State &state)
{
	std::vector<std::vector<double>> scores(floor_way_count);
	for (int round = 0; round < choosing_rounds; ++round) {
		std::vector<double> times(floor_way_count);
		for (std::size_t slot = 0; slot < floor_way_count; ++slot) {
			const std::size_t way = (slot + round) % floor_way_count;
			times[way] = timed_floor_run(floor_ways[way], files);
		}
		const double round_median = median(times);
		for (std::size_t way = 0; way < floor_way_count; ++way)
			scores[way].push_back(times[way] / round_median);
	}
	std::size_t fastest = 0;
	for (std::size_t way = 0; way < floor_way_count; ++way) {
		state.counters[std::string("floor_") + floor_ways[way].name] = median(scores[way]);
		if (median(scores[way]) < median(scores[fastest]))
			fastest = way;
	}
	return fastest;
}

// First the floor is chosen; then each iteration is a pair, the program and
// the floor run one right after the other, which of them first alternating.
// The ratio is the median of the pairs' ratios.
void batch_session(benchmark::State &state)
{
	const batch_files files;
	// Every candidate must write exactly what the program writes.
	for (const floor_way &way : floor_ways)
		must(output_of(way.program, files.writes, way.argument) == files.output,
		     std::string("the floor's way ") + way.name + " writes other bytes");
	const floor_way &floor = floor_ways[fastest_floor_way(files, state)];
	const auto run_floor = [&] { return timed_floor_run(floor, files); };
	const auto run_program = [&] { return timed_run(TETRADIX_PROGRAM, files.entries); };

	std::vector<double> program, floor_times, ratios;
	bool program_first = true;
	for (auto _ : state) {
		double program_seconds, floor_seconds;
		if (program_first) {
			program_seconds = run_program();
			floor_seconds = run_floor();
		} else {
			floor_seconds = run_floor();
			program_seconds = run_program();
		}
		program_first = !program_first;
		state.SetIterationTime(program_seconds);
		program.push_back(program_seconds);
		floor_times.push_back(floor_seconds);
		ratios.push_back(program_seconds / floor_seconds);
	}
	state.counters["ratio_to_floor"] = median(ratios);
	// How widely one pair's ratio scatters.
	state.counters["ratio_q1"] = quantile(ratios, 0.25);
	state.counters["ratio_q3"] = quantile(ratios, 0.75);
	state.counters["program_ms"] = median(program) * 1e3;
	state.counters["floor_ms"] = median(floor_times) * 1e3;
	state.counters["write_calls"] = static_cast<double>(files.write_calls);
	// All but the exit's line end answers the entries before the closing one.
	state.counters["peak_KiB"] =
		static_cast<double>(peak_memory_kib(batch_entries(), files.output.size() - 1));
	state.SetLabel(std::string("floor: ") + floor.name);
}

}  // namespace

namespace tetradix::bench {

void register_batch_session(bool light)
{
	// One pair's ratio scatters widely (docs/benchmark.md gives its
	// quartiles); the median of 101 pairs moves little from run to run.
	// Light, it only shows that every part runs.
	choosing_rounds = light ? 1 : 15;
	benchmark::RegisterBenchmark("batch_session", batch_session)
		->UseManualTime()
		->Iterations(light ? 3 : 101)
		->Unit(benchmark::kMillisecond);
}

}  // namespace tetradix::bench
