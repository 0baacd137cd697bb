// Folders and files of a test's own, gone with everything in them at the end
// of their scope, however the test ends: the one place the tests make them.
#ifndef TETRADIX_TESTS_TEMPORARY_FILES_H
#define TETRADIX_TESTS_TEMPORARY_FILES_H

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <ftw.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <stdexcept>
#include <string>

#include "file_text.h"

namespace tetradix::testing {

#ifdef _WIN32

// Windows has no mkdtemp: the name is taken from the process and a count,
// and a folder of that name already there is refused, not used again.
class temporary_folder {
public:
	explicit temporary_folder(const std::string &kind = "test")
	{
		static unsigned made = 0;
		char temporary[MAX_PATH];
		if (GetTempPathA(sizeof temporary, temporary) == 0)
			throw std::runtime_error("no temporary folder");
		path_ = std::string(temporary) + "tetradix-" + kind + "-" +
			std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++made);
		if (CreateDirectoryA(path_.c_str(), nullptr) == 0)
			throw std::runtime_error("no temporary folder " + path_);
	}
	~temporary_folder() { remove_all(path_); }
	temporary_folder(const temporary_folder &) = delete;
	temporary_folder &operator=(const temporary_folder &) = delete;

	const std::string &path() const { return path_; }
	std::string path(const std::string &file) const { return path_ + "\\" + file; }

private:
	static void remove_all(const std::string &folder)
	{
		WIN32_FIND_DATAA found;
		const HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
		if (search != INVALID_HANDLE_VALUE) {
			do {
				const std::string name = found.cFileName;
				if (name == "." || name == "..")
					continue;
				const std::string path = folder + "\\" + name;
				if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
				    (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
					remove_all(path);
				else if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
					RemoveDirectoryA(path.c_str());
				else
					DeleteFileA(path.c_str());
			} while (FindNextFileA(search, &found) != 0);
			FindClose(search);
		}
		RemoveDirectoryA(folder.c_str());
	}

	std::string path_;
};

#else

class temporary_folder {
public:
	// Named /tmp/tetradix-KIND-XXXXXX, so that one left behind says whose.
	explicit temporary_folder(const std::string &kind = "test")
	{
		std::string name = "/tmp/tetradix-" + kind + "-XXXXXX";
		if (mkdtemp(name.data()) == nullptr)
			throw std::runtime_error("no temporary folder " + name);
		path_ = name;
	}
	~temporary_folder()
	{
		// Depth first, so that each folder is empty when its turn comes;
		// links are removed, never followed.
		nftw(
			path_.c_str(),
			[](const char *path, const struct stat *, int, FTW *) {
				std::remove(path);
				return 0;
			},
			16, FTW_DEPTH | FTW_PHYS);
	}
	temporary_folder(const temporary_folder &) = delete;
	temporary_folder &operator=(const temporary_folder &) = delete;

	const std::string &path() const { return path_; }
	std::string path(const std::string &file) const { return path_ + "/" + file; }

private:
	std::string path_;
};

// A new empty file, in a folder of its own. Opened anew for each reader and
// writer, so that no one's offset moves another's.
class temporary_file {
public:
	explicit temporary_file(const std::string &kind = "test") : folder_(kind)
	{
		const int fd = open(path().c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
		if (fd < 0)
			throw std::runtime_error("open " + path());
		close(fd);
	}

	std::string path() const { return folder_.path("file"); }
	std::string text() const { return file_text(path()).value_or("(unreadable)"); }

	// A new descriptor open on it, for a standard stream or for reading back.
	int opened(int flags) const
	{
		const int fd = open(path().c_str(), flags);
		if (fd < 0)
			throw std::runtime_error("open " + path());
		return fd;
	}
	// Open for writing at its start.
	int for_writing() const { return opened(O_WRONLY | O_TRUNC); }

private:
	temporary_folder folder_;
};

#endif

}  // namespace tetradix::testing

#endif
