// For the libraries put in front of the C library's write: the calls they
// stand in front of, each looked up once.
#ifndef TETRADIX_TESTS_REAL_WRITE_H
#define TETRADIX_TESTS_REAL_WRITE_H

#include <dlfcn.h>
#include <unistd.h>

namespace tetradix::testing {

// The next definition of the function after this library's own.
template <typename Function>
Function *next_definition(const char *name)
{
	return reinterpret_cast<Function *>(dlsym(RTLD_NEXT, name));
}

inline ssize_t real_write(int descriptor, const void *bytes, size_t size)
{
	static const auto real = next_definition<ssize_t(int, const void *, size_t)>("write");
	return real(descriptor, bytes, size);
}

inline int real_close(int descriptor)
{
	static const auto real = next_definition<int(int)>("close");
	return real(descriptor);
}

}  // namespace tetradix::testing

#endif
