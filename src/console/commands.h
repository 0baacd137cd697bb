// The two command lines the console layer interprets; reached only through
// console_command.
#ifndef TETRADIX_COMMANDS_H
#define TETRADIX_COMMANDS_H

namespace tetradix {

void clear_screen();
void pause_for_key();

}  // namespace tetradix

#endif
