// Times the Windows program over the batch session under Wine, next to the
// Windows floor's two ways, into a file, into a pipe and to the NUL device;
// tools/windows-benchmark builds and records what it needs and calls it:
//   tetradix_windows_bench WINE_RUN PROGRAM FLOOR WITH_NUL ENTRIES WRITES OUT ROUNDS OUTPUT...
// OUT is the file written into; OUTPUT is file, pipe or nul. Each output's
// report goes to standard output, a line each.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "exit_status.h"
#include "must.h"
#include "start_program.h"
#include "statistics.h"

namespace {

using clock_type = std::chrono::steady_clock;

using tetradix::bench::median;
using tetradix::bench::quantile;
using tetradix::testing::must;

struct paths {
	std::string wine_run, program, floor, with_nul, entries, writes, out;
};

// The program, then the floor's ways: the report names them in this order.
struct candidate {
	const char *name;
	const char *way;  // the floor's argument; none for the program
};
const candidate candidates[] = {{"program", nullptr},
				{"floor_exact", "exact"},
				{"floor_map", "map"}};
constexpr std::size_t candidate_count = std::size(candidates);
constexpr std::size_t program = 0, floor_exact = 1, floor_map = 2;

bool is_program(std::size_t candidate)
{
	return candidate == program;
}

// The path as a Windows program under Wine finds it: on drive Z:, which
// holds the whole file system.
std::string windows_path(const std::string &path)
{
	char resolved[PATH_MAX];
	must(realpath(path.c_str(), resolved) != nullptr, "cannot find " + path);
	std::string windows = std::string("Z:") + resolved;
	for (char &c : windows)
		if (c == '/')
			c = '\\';
	return windows;
}

// Drains the pipe as a reader at its end would, the bytes unkept.
void discard_to_end(int fd)
{
	char buffer[1 << 16];
	while (read(fd, buffer, sizeof buffer) > 0) {
	}
}

// One run of the candidate, its output into a file, a pipe or NUL; its
// time in seconds, from its start under Wine to its end.
double timed_run(const paths &files, std::size_t candidate, const std::string &output)
{
	const std::string &exe = is_program(candidate) ? files.program : files.floor;
	tetradix::testing::program_start start;
	start.launcher = files.wine_run.c_str();
	start.program = exe.c_str();
	if (!is_program(candidate))
		start.arguments.emplace_back(candidates[candidate].way);
	if (output == "nul") {
		// with_nul gives it NUL, and it writes nothing itself.
		start.program = files.with_nul.c_str();
		start.arguments.insert(start.arguments.begin(), {"output", windows_path(exe)});
	}
	const std::string &input = is_program(candidate) ? files.entries : files.writes;
	const int in = open(input.c_str(), O_RDONLY);
	must(in >= 0, "cannot open " + input);
	int pipe_ends[2] = {-1, -1};
	int out = -1;
	if (output == "file") {
		out = open(files.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
	} else if (output == "pipe") {
		must(pipe(pipe_ends) == 0, "pipe");
		out = pipe_ends[1];
	} else {
		out = open("/dev/null", O_WRONLY);
	}
	must(out >= 0, "cannot open the output");
	start.in = in;
	start.out = out;

	const auto started = clock_type::now();
	const pid_t pid = tetradix::testing::start_program(start);
	close(out);
	if (output == "pipe") {
		discard_to_end(pipe_ends[0]);
		close(pipe_ends[0]);
	}
	int status = 0;
	waitpid(pid, &status, 0);
	const double seconds = std::chrono::duration<double>(clock_type::now() - started).count();
	close(in);
	must(tetradix::testing::exited_with(status, 0),
	     std::string(candidates[candidate].name) + " into " + output + " ended with status " +
		     std::to_string(tetradix::testing::exit_code(status)));
	return seconds;
}

std::string file_bytes(const std::string &path)
{
	std::ifstream file(path, std::ios::binary);
	std::ostringstream bytes;
	bytes << file.rdbuf();
	return bytes.str();
}

// Every way of the floor writes exactly the program's bytes.
void check_bytes(const paths &files)
{
	timed_run(files, program, "file");
	const std::string expected = file_bytes(files.out);
	for (std::size_t candidate = 0; candidate < candidate_count; ++candidate) {
		if (is_program(candidate))
			continue;
		timed_run(files, candidate, "file");
		must(file_bytes(files.out) == expected,
		     std::string(candidates[candidate].name) +
			     " writes other bytes than the program");
	}
}

// The median of times in seconds, in whole milliseconds cut off.
long median_ms(const std::vector<double> &seconds)
{
	return static_cast<long>(median(seconds) * 1e3);
}

// Rounds in which every candidate runs once, one right after the other, in
// an order that turns from round to round. The machine's speed drifts, so
// the program is held against the faster way of the floor in its own round.
void report(const paths &files, int rounds, const std::string &output)
{
	std::vector<std::vector<double>> times(candidate_count);
	for (int round = 0; round < rounds; ++round)
		for (std::size_t slot = 0; slot < candidate_count; ++slot) {
			const std::size_t candidate =
				(slot + static_cast<std::size_t>(round)) % candidate_count;
			times[candidate].push_back(timed_run(files, candidate, output));
		}
	const std::size_t fastest =
		median(times[floor_map]) < median(times[floor_exact]) ? floor_map : floor_exact;
	std::vector<double> ratios;
	for (std::size_t round = 0; round < times[program].size(); ++round)
		ratios.push_back(times[program][round] / times[fastest][round]);
	std::printf("%s: program %ld ms, floor_exact %ld ms, floor_map %ld ms; against %s: ratio "
		    "%.3f (quartiles %.6g %.6g)\n",
		    output.c_str(), median_ms(times[program]), median_ms(times[floor_exact]),
		    median_ms(times[floor_map]), candidates[fastest].name, median(ratios),
		    quantile(ratios, 0.25), quantile(ratios, 0.75));
	std::fflush(stdout);
}

}  // namespace

int main(int argc, char **argv)
{
	if (argc < 10) {
		std::cerr
			<< "usage: tetradix_windows_bench WINE_RUN PROGRAM FLOOR WITH_NUL ENTRIES "
			   "WRITES OUT ROUNDS OUTPUT...\n";
		return 2;
	}
	const paths files{argv[1], argv[2], argv[3], argv[4], argv[5], argv[6], argv[7]};
	const int rounds = std::atoi(argv[8]);
	const std::vector<std::string> outputs(argv + 9, argv + argc);
	try {
		must(rounds > 0, "ROUNDS must be a whole number above 0");
		for (const std::string &output : outputs)
			must(output == "file" || output == "pipe" || output == "nul",
			     "no output " + output + ": file, pipe or nul");
		check_bytes(files);
		for (const std::string &output : outputs)
			report(files, rounds, output);
	} catch (const std::exception &failure) {
		std::cerr << "tetradix_windows_bench: " << failure.what() << "\n";
		return 1;
	}
	return 0;
}
