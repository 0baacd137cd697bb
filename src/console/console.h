// Our stand-in for the command interpreter: the two command lines the
// dialogue issues, interpreted here. No shell runs and nothing is looked up.
#ifndef TETRADIX_CONSOLE_H
#define TETRADIX_CONSOLE_H

namespace tetradix {

// Shaped like std::system: "CLS" clears the screen, "PAUSE" waits for a key.
// Returns 0 when the command line was one of the two, non-zero otherwise.
int console_command(const char *command_line);

}  // namespace tetradix

#endif
