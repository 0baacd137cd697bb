// The two command lines the console layer interprets: the program reaches
// them through console_command, the Windows screen test calls clear_screen
// itself.
#ifndef TETRADIX_COMMANDS_H
#define TETRADIX_COMMANDS_H

namespace tetradix {

void clear_screen();
void pause_for_key();

// What the pause shows while it waits, as the platform's own pause does.
inline constexpr char pause_message[] = "Press any key to continue . . . ";

}  // namespace tetradix

#endif
