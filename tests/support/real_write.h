// For the libraries put in front of the C library's write: the write they
// stand in front of, looked up once.
#ifndef TETRADIX_TESTS_REAL_WRITE_H
#define TETRADIX_TESTS_REAL_WRITE_H

#include <dlfcn.h>
#include <unistd.h>

namespace tetradix::testing {

inline ssize_t real_write(int descriptor, const void *bytes, size_t size)
{
	using write_function = ssize_t (*)(int, const void *, size_t);
	static const auto real = reinterpret_cast<write_function>(dlsym(RTLD_NEXT, "write"));
	return real(descriptor, bytes, size);
}

}  // namespace tetradix::testing

#endif
