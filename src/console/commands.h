// The two command lines the console layer interprets; reached only through
// console_command.
#ifndef TETRADIX_COMMANDS_H
#define TETRADIX_COMMANDS_H

namespace tetradix {

void clear_screen();
void pause_for_key();

// What the pause shows while it waits, as the platform's own pause does.
inline constexpr char pause_message[] = "Press any key to continue . . . ";

}  // namespace tetradix

#endif
