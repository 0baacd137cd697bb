// The program's one way of reporting a failure.
#ifndef TETRADIX_FAILURE_H
#define TETRADIX_FAILURE_H

#include <string>

namespace tetradix {

// Writes "tetradix: what: reason" on standard error and exits with status 1;
// without ": reason" when the reason is empty or 0.
[[noreturn]] void fail(const char *what, const std::string &reason);
[[noreturn]] void fail(const char *what, int error_number);

// Flushes standard output and fails when anything written to it was lost.
void exit_if_output_lost();

// At the exit: the same, then closes standard output and fails when the
// close reports an error, as a lost write.
void close_output_or_fail();

}  // namespace tetradix

#endif
