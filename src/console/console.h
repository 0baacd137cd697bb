// Our stand-in for the command interpreter: the two command lines the
// dialogue issues, interpreted here. No shell runs and nothing is looked up.
#ifndef TETRADIX_CONSOLE_H
#define TETRADIX_CONSOLE_H

namespace tetradix {

// Shaped like std::system, and given only the dialogue's two command lines:
// "CLS" clears the screen and "PAUSE" waits for a key, each returning 0. Any
// other line is the caller's fault: nothing is done, and the status is 1.
int console_command(const char *command_line);

}  // namespace tetradix

#endif
