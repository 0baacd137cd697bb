#include "standard_output.h"

namespace tetradix {

// The runtime's text mode turns each line end into CR LF on its way to the
// descriptor: std::cout keeps the library's buffer, which goes through it.
void carry_standard_output() {}

}  // namespace tetradix
