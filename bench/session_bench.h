// The batch session's benchmark, registered by the benchmarks' entry.
#ifndef TETRADIX_BENCH_SESSION_BENCH_H
#define TETRADIX_BENCH_SESSION_BENCH_H

namespace tetradix::bench {

// Light: one round to choose the floor and three pairs, in seconds.
void register_batch_session(bool light);

}  // namespace tetradix::bench

#endif
