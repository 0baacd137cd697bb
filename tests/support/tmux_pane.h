// A tmux pane of 100 by 50 running a shell script, whose screen tmux reads
// back as a user would see it, and into which keys are typed.
#ifndef TETRADIX_TESTS_TMUX_PANE_H
#define TETRADIX_TESTS_TMUX_PANE_H

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "command_output.h"
#include "deadline.h"
#include "end_session.h"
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
		char name[] = "/tmp/tetradix-pane-XXXXXX";
		if (mkdtemp(name) == nullptr)
			throw std::runtime_error("mkdtemp");
		directory_ = name;
		socket_ = "tetradix-" + std::to_string(getpid()) + "-" +
			  directory_.substr(directory_.size() - 6);
		std::ofstream(path("run.sh")) << "cd " << shell_quoted(directory_) << "\n"
					      << script;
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
			std::system(("rm -rf " + shell_quoted(directory_)).c_str());
		} catch (...) {
			// Leaves a stray server or directory behind, nothing worse.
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
		return eventually([&] { return occurrences(screen(), text) >= times; });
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

	std::string path(const std::string &file) const { return directory_ + "/" + file; }

private:
	std::string tmux(const std::string &arguments)
	{
		return output_of("tmux -L " + socket_ + " " + arguments + " 2>/dev/null");
	}

	std::string directory_;
	std::string socket_;
	pid_t pane_session_ = -1;
};

}  // namespace tetradix::testing

#endif
