// Each platform's part of the pause, under the opening that both share.
#ifndef TETRADIX_PAUSE_WAIT_H
#define TETRADIX_PAUSE_WAIT_H

namespace tetradix {

// Whether standard input is a console or terminal, where a key can be
// pressed: the pause waits nowhere else.
bool pause_can_wait();

// Waits for one key at standard input, and leaves the console or terminal
// as it found it.
void wait_for_key();

}  // namespace tetradix

#endif
