// The conversation with the user, from the title screen to the exit.
#ifndef TETRADIX_DIALOGUE_H
#define TETRADIX_DIALOGUE_H

namespace tetradix {

// Runs the whole dialogue on the standard streams; returns the exit status.
int run_dialogue();

}  // namespace tetradix

#endif
