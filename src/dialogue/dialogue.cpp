#include "dialogue.h"

#include "console.h"
#include "engine.h"
#include "failure.h"
#include "output.h"
#include "read_entry.h"

namespace tetradix {

namespace {

// The dialogue's two command lines are fixed: one the console does not know
// is a fault of the program's own, stopped here rather than passed over.
void run_console_command(const char *command_line)
{
	if (console_command(command_line) != 0)
		fail("unknown console command", command_line);
}

void show_title_screen()
{
	run_console_command("CLS");
	write_text("Tetradix");
	line_end_with_flush();
	line_end_with_flush();
	line_end_with_flush();
	write_text("Enter a 4 digit number : ");
}

void show_listing_screen()
{
	run_console_command("CLS");
	write_text("Combinations for number ");
	write_integer(number);
	line_end_with_flush();
	line_end_with_flush();
	extract();
	combination_type();
}

void show_prompt_block()
{
	line_end_with_flush();
	write_text("  Press 0 and Enter to exit");
	line_end_with_flush();
	line_end_with_flush();
	write_text("            OR             ");
	line_end_with_flush();
	line_end_with_flush();
	write_text("Enter another 4 digit number : ");
}

// What was written must have arrived before the dialogue waits for anything.
read_result read_after_prompt()
{
	exit_if_output_lost();
	return read_entry();
}

// The pause's message and its line end are output like any other: when
// either is lost, that is reported at once, with its write's reason.
int leave()
{
	line_end_with_flush();
	exit_if_output_lost();
	run_console_command("PAUSE");
	exit_if_output_lost();
	return 0;
}

// Only the upper bound: a negative number is listed too. Anything that is
// not a number is refused as an entry above the bound is.
bool accepted(read_result got)
{
	return got == read_result::number_read && number <= 9999;
}

}  // namespace

// The title screen is shown until an entry passes the bound; after that each
// accepted entry gets its listing screen, and 0 at the later prompt ends.
int run_dialogue()
{
	read_result got;
	do {
		show_title_screen();
		got = read_after_prompt();
		if (got == read_result::end_of_input)
			return leave();
	} while (!accepted(got));

	for (;;) {
		show_listing_screen();
		do {
			show_prompt_block();
			got = read_after_prompt();
			if (got == read_result::end_of_input ||
			    (got == read_result::number_read && number == 0))
				return leave();
		} while (!accepted(got));
	}
}

}  // namespace tetradix
