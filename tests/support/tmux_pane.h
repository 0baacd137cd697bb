// A tmux pane of 100 by 50 running a shell script, whose screen tmux reads
// back as a user would see it, and into which keys are typed.
#ifndef TETRADIX_TESTS_TMUX_PANE_H
#define TETRADIX_TESTS_TMUX_PANE_H

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "command_output.h"
#include "deadline.h"
#include "end_session.h"
#include "temporary_files.h"
#include "text_search.h"

namespace tetradix::testing {

inline std::string shell_quoted(const std::string &text)
{
	std::string out = "'";
	for (char ch : text)
		out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
	return out + "'";
}

class tmux_pane {
public:
	// script: run by sh in a directory of its own, which path() names.
	explicit tmux_pane(const std::string &script)
	{
		const std::string &directory = folder_.path();
		socket_ = "tetradix-" + std::to_string(getpid()) + "-" +
			  directory.substr(directory.size() - 6);
		std::ofstream(path("run.sh")) << "cd " << shell_quoted(directory) << "\n" << script;
		tmux("new-session -d -x 100 -y 50 " + shell_quoted("sh " + path("run.sh")));
		// The pane's first process leads a session of its own, which
		// holds whatever the script starts.
		std::istringstream pane(tmux("display -p '#{pane_pid}'"));
		pane >> pane_session_;
	}
	// Killing the server alone would leave a program that ignores SIGHUP,
	// or is stopped, running after a failed test: the pane's session is
	// ended first.
	~tmux_pane()
	{
		try {
			end_session(pane_session_);
			tmux("kill-server");
		} catch (...) {
			// Leaves a stray server behind, nothing worse.
		}
	}
	tmux_pane(const tmux_pane &) = delete;
	tmux_pane &operator=(const tmux_pane &) = delete;

	// Keys as tmux names them, each a separate key: "Enter", "C-c", "x".
	void press(const std::string &keys) { tmux("send-keys " + keys); }
	void type(const std::string &text) { tmux("send-keys -l " + shell_quoted(text)); }

	// The screen as shown, trailing blanks of each line dropped.
	std::string screen() { return tmux("capture-pane -p"); }
	std::string first_line()
	{
		const std::string shown = screen();
		return shown.substr(0, shown.find('\n'));
	}
	bool shows(const std::string &text, std::size_t times = 1)
	{
		return until([&](const std::string &shown) {
			return occurrences(shown, text) >= times;
		});
	}
	// Waits until the screen is as asked, for as long as a loaded machine
	// may take to start the shell and draw, but only while the pane's first
	// process lives (unknown, it ended before it was asked): once it has
	// ended, nothing more comes.
	bool until(const std::function<bool(const std::string &)> &holds)
	{
		bool held = false;
		eventually(
			[&] {
				held = holds(screen());
				return held || pane_session_ <= 0 || kill(pane_session_, 0) != 0;
			},
			loaded_machine_ms);
		return held;
	}
	std::pair<int, int> cursor()
	{
		std::istringstream at(tmux("display -p '#{cursor_x} #{cursor_y}'"));
		std::pair<int, int> xy{-1, -1};
		at >> xy.first >> xy.second;
		return xy;
	}
	// The pane's terminal device.
	std::string terminal()
	{
		const std::string name = tmux("display -p '#{pane_tty}'");
		return name.substr(0, name.find('\n'));
	}

	std::string path(const std::string &file) const { return folder_.path(file); }

	// For a screen read after the program's end: tmux reads the terminal
	// on its own time, and a process that outlives the program may still
	// write to it. Waits until no process but the pane's first holds the
	// terminal, then until tmux has drawn a title set through it after all
	// the rest: everything written before is on the screen then.
	bool drawn_to_the_end(int timeout_ms = loaded_machine_ms)
	{
		const std::string device = terminal();
		if (!eventually([&] { return only_holder_of(device, pane_session_); }, timeout_ms))
			return false;
		const std::string title = "drawn " + std::to_string(++marks_);
		const int fd = open(device.c_str(), O_WRONLY | O_NOCTTY);
		if (fd < 0)
			return false;
		const std::string set_title = "\x1b]2;" + title + "\x1b\\";
		const bool written = write(fd, set_title.data(), set_title.size()) ==
				     static_cast<ssize_t>(set_title.size());
		close(fd);
		return written && eventually([&] { return pane_title() == title; }, timeout_ms);
	}

private:
	std::string pane_title()
	{
		const std::string title = tmux("display -p '#{pane_title}'");
		return title.substr(0, title.find('\n'));
	}

	// No process but the one given has the device open.
	static bool only_holder_of(const std::string &device, pid_t allowed)
	{
		DIR *const processes = opendir("/proc");
		if (processes == nullptr)
			return false;
		bool only = true;
		while (const dirent *entry = readdir(processes)) {
			char *end = nullptr;
			const long process = std::strtol(entry->d_name, &end, 10);
			if (end != entry->d_name && *end == '\0' && process != allowed &&
			    holds(static_cast<pid_t>(process), device))
				only = false;
		}
		closedir(processes);
		return only;
	}

	static bool holds(pid_t process, const std::string &device)
	{
		const std::string folder = "/proc/" + std::to_string(process) + "/fd";
		DIR *const descriptors = opendir(folder.c_str());
		if (descriptors == nullptr)
			return false;
		bool held = false;
		while (const dirent *entry = readdir(descriptors)) {
			char target[256];
			const std::string link = folder + "/" + entry->d_name;
			const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
			if (n > 0 && device.compare(0, std::string::npos, target,
						    static_cast<std::size_t>(n)) == 0)
				held = true;
		}
		closedir(descriptors);
		return held;
	}

	std::string tmux(const std::string &arguments)
	{
		return output_of("tmux -L " + socket_ + " " + arguments + " 2>/dev/null");
	}

	const temporary_folder folder_{"pane"};
	std::string socket_;
	pid_t pane_session_ = -1;
	int marks_ = 0;
};

}  // namespace tetradix::testing

#endif
