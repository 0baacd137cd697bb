// Bytes typed at a terminal some time apart, and what of them the program
// may rightly leave for the shell: a loaded machine can stretch a gap past
// the key window, and from such a gap on the bytes belong to no key.
#ifndef TETRADIX_TESTS_SUPPORT_TYPED_APART_H
#define TETRADIX_TESTS_SUPPORT_TYPED_APART_H

#include <termios.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "deadline.h"
#include "pty_session.h"

namespace tetradix::testing {

// The tenth of a second after a byte within which the next belongs to the
// same key.
inline constexpr std::chrono::milliseconds key_window(100);

struct typed_apart {
	bool each_read = true;  // the program took each piece before the next
	// How many bytes may be left unread: none, or all typed from a piece
	// whose gap before it reached the window.
	std::vector<int> may_be_left{0};
	std::string gaps_made;  // as measured, for a failure's message
};

// Types the pieces, each once the program has taken the one before and the
// gap has passed, for a program whose key window is the one given. The
// program reads a piece only after it was typed, so a gap measured between
// two writes is at least the gap the program saw.
inline typed_apart type_apart(pty_session &terminal, const std::vector<std::string> &pieces,
			      std::chrono::milliseconds gap,
			      std::chrono::milliseconds window = key_window)
{
	typed_apart typed;
	int not_yet_typed = 0;
	for (const std::string &piece : pieces)
		not_yet_typed += static_cast<int>(piece.size());
	std::chrono::steady_clock::time_point typed_before;
	for (std::size_t at = 0; at < pieces.size(); ++at) {
		if (at > 0) {
			if (!terminal.wait_until_read()) {
				typed.each_read = false;
				return typed;
			}
			std::this_thread::sleep_for(gap);
		}
		const auto typing = std::chrono::steady_clock::now();
		terminal.type(pieces[at]);
		if (at > 0) {
			const auto made = std::chrono::duration_cast<std::chrono::milliseconds>(
				std::chrono::steady_clock::now() - typed_before);
			typed.gaps_made += std::to_string(made.count()) + " ms ";
			if (made >= window)
				typed.may_be_left.push_back(not_yet_typed);
		}
		not_yet_typed -= static_cast<int>(pieces[at].size());
		typed_before = typing;
	}
	return typed;
}

inline bool may_be_left(const typed_apart &typed, int left)
{
	return std::find(typed.may_be_left.begin(), typed.may_be_left.end(), left) !=
	       typed.may_be_left.end();
}

// What the ended program left for the shell. A byte typed after its end
// reaches the terminal's input a moment later, so where some may be left,
// wait a while for a count that may be.
inline int left_for_the_shell(const pty_session &terminal, const typed_apart &typed)
{
	int left = terminal.unread_input();
	if (typed.may_be_left.size() > 1)
		eventually(
			[&] {
				return (left = terminal.unread_input()) != 0 &&
				       may_be_left(typed, left);
			},
			1000);
	return left;
}

// A byte as the terminal echoes it under these settings: a control byte
// as ^ and its letter where ECHOCTL says so.
inline std::string echo_of(char byte, const termios &settings)
{
	const auto code = static_cast<unsigned char>(byte);
	if ((settings.c_lflag & ECHOCTL) != 0 && (code < 0x20 || code == 0x7f) && byte != '\t' &&
	    byte != '\n')
		return {'^', static_cast<char>(code ^ 0x40)};
	return std::string(1, byte);
}

// Whether the screen after the pause's message may be this, with the last
// left of the typed bytes left for the shell. It holds the program's line
// end, and the echo of the left bytes that came while the settings were
// back: those that came earlier, in the pause's mode, stand unechoed, and
// the echo of those that came after the terminal's end was read is not on
// the screen. Each byte is echoed as it comes, while the line end is
// written after the restore and may reach the screen later still, so it
// may stand anywhere among the echoes. With nothing left, the line end
// alone.
inline bool may_follow_the_pause(const std::string &shown, const std::string &typed, int left,
				 const termios &settings)
{
	if (left < 0 || static_cast<std::size_t>(left) > typed.size())
		return false;
	std::vector<std::string> echoes;
	for (std::size_t at = typed.size() - static_cast<std::size_t>(left); at < typed.size();
	     ++at)
		echoes.push_back(echo_of(typed[at], settings));
	for (std::size_t first = 0; first <= echoes.size(); ++first)
		for (std::size_t end = first; end <= echoes.size(); ++end)
			for (std::size_t line_end = first; line_end <= end; ++line_end) {
				std::string may;
				for (std::size_t at = first; at < end; ++at) {
					if (at == line_end)
						may += "\r\n";
					may += echoes[at];
				}
				if (line_end == end)
					may += "\r\n";
				if (shown == may)
					return true;
			}
	return false;
}

}  // namespace tetradix::testing

#endif
