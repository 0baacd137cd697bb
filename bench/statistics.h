// The median and quantiles of a benchmark's times and ratios: the same for
// the Linux benchmark and the Windows one.
#ifndef TETRADIX_BENCH_STATISTICS_H
#define TETRADIX_BENCH_STATISTICS_H

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tetradix::bench {

// The value below which the given share of the values lie.
inline double quantile(std::vector<double> values, double share)
{
	std::sort(values.begin(), values.end());
	return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

inline double median(std::vector<double> values)
{
	std::sort(values.begin(), values.end());
	return values[values.size() / 2];
}

}  // namespace tetradix::bench

#endif
