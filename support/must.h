// A step that cannot fail but for the machine: where it does, the run
// stops with what failed.
#ifndef TETRADIX_SUPPORT_MUST_H
#define TETRADIX_SUPPORT_MUST_H

#include <stdexcept>
#include <string>

namespace tetradix::testing {

inline void must(bool ok, const std::string &what)
{
	if (!ok)
		throw std::runtime_error(what);
}

}  // namespace tetradix::testing

#endif
