// What clears the terminal on standard output, in its own language.
#ifndef TETRADIX_TERMINAL_CLEAR_H
#define TETRADIX_TERMINAL_CLEAR_H

#include <string>

namespace tetradix {

// The bytes that clear(1) would write here: the terminal's clear capability,
// then its E3 (clear the scrollback) where it has one, padded as terminfo
// says. Empty when the terminal cannot be cleared: TERM unset, unknown, or
// without a clear capability, as "dumb".
std::string terminal_clear_sequence();

}  // namespace tetradix

#endif
